/*
 * Exercises HandleScreenObjectMove for title drags that move windows, slider drags that scroll
 * lists, resizing, panning an inset's map and dragging aircraft labels. A drag is a run of moves
 * with released false followed by one with released true. gInteraction.DragActive holds between
 * them, and the tests check that Dragging, Resizing, Panning and DragSide are cleared on release.
 * Transcript counts show that each move asks for a redraw, and that the background map is redrawn
 * only on release and only for windows drawn over it. LabelDragTest adds a flight and measures
 * cursor points from its aircraft's pixel.
 */
#include "interaction/input/screen_object_drag.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "interaction/click_test_support.h"
#include "interaction/input/label_drag.h"
#include "shared/geodesy.h"

namespace {

using click_test::ClickTest;

class DragTest : public ClickTest {
 protected:
  // Forwards one cursor move with an empty RECT; released marks the final move of a drag.
  void Move(int type, const std::string& id, POINT point, bool released) {
    HandleScreenObjectMove(Screen(), Screen(), type, id.c_str(), point, RECT{}, released);
  }
  // A drag from `from` to `to`: a first move, then the release.
  void Drag(int type, const std::string& id, POINT from, POINT to) {
    // The transcript is cleared after Screen(), so the counts checked here and by
    // BackgroundRedraws cover this drag alone.
    Screen();
    Sim().transcript().Clear();
    Move(type, id, from, false);
    EXPECT_TRUE(gInteraction.DragActive);
    EXPECT_EQ(Count("refreshMapContent"), 0u) << "nothing is drawn anew before the release";
    Move(type, id, to, true);
    EXPECT_FALSE(gInteraction.DragActive);
    EXPECT_EQ(Count("requestRefresh"), 2u) << "every move asks for a redraw";
  }
  // Counts background redraws since the last clear; with no Drag in between, the count keeps
  // adding up.
  std::size_t BackgroundRedraws() { return Count("refreshMapContent"); }
};

template <class Window>
void Place(Window& w) {
  // Gives a window the 200 by 150 frame (100,100)–(300,250) that the expected coordinates below
  // start from.
  w.Left = 100, w.Top = 100, w.Right = 300, w.Bottom = 250;
}

TEST_F(DragTest, TitleDragsMoveEveryKindOfWindowKeepingItsSize) {
  DisplayData& d = Screen();
  // A title drag adds the cursor's travel to all four sides: (150,105) to (250,205) is (100,100),
  // so the frame becomes (200,200)–(400,350).
  Place(d.ArrivalsWindow.Frame);
  Drag(18, "title", {150, 105}, {250, 205});
  const WindowFrame& f = d.ArrivalsWindow.Frame;
  EXPECT_EQ((std::array{f.Left, f.Top, f.Right, f.Bottom}), (std::array{200, 200, 400, 350}));
  EXPECT_FALSE(f.Dragging);
  EXPECT_EQ(BackgroundRedraws(), 1u);

  d.ApproachWindows.push_back(DisplayWindow::Approach(1));
  Place(d.ApproachWindows[0]);
  // A travel of (−10,−10) moves the approach window's left to 90 and its bottom to 240.
  Drag(99300, "title", {150, 105}, {140, 95});
  EXPECT_EQ((std::array{d.ApproachWindows[0].Left, d.ApproachWindows[0].Bottom}), (std::array{90, 240}));
  EXPECT_EQ(BackgroundRedraws(), 1u);

  d.ApproachPathWindows.resize(1);
  ApproachPath& path = d.ApproachPathWindows[0];
  path.windowLeft = 100, path.windowTop = 100, path.windowRight = 300, path.windowBottom = 250;
  // Approach-path windows keep their own window* fields; a travel of (10,20) moves them to
  // (110,120)–(310,270).
  Drag(99000, "title", {150, 105}, {160, 125});
  EXPECT_EQ((std::array{path.windowLeft, path.windowTop, path.windowRight, path.windowBottom}),
            (std::array{110, 120, 310, 270}));
  EXPECT_EQ(BackgroundRedraws(), 0u) << "an approach-path window has its own picture";

  // Both windows of a designator that occurs twice move together.
  d.OutboundWindows.emplace("09", RunwayEndWindow(3, POINT{100, 100}));
  d.OutboundWindows.emplace("09L", RunwayEndWindow(3, POINT{400, 100}));
  d.OutboundWindows.emplace("27", RunwayEndWindow(4, POINT{100, 100}));
  // The travel from (110,110) to (130,100) is (20,−10): 09 goes from (100,100) to (120,90), 09L
  // from 400 to 420, and 27 stays put.
  Drag(99203, "title", {110, 110}, {130, 100});
  EXPECT_EQ((std::array{d.OutboundWindows["09"].Left, d.OutboundWindows["09"].Top}), (std::array{120, 90}));
  EXPECT_EQ(d.OutboundWindows["09L"].Left, 420);
  EXPECT_EQ(d.OutboundWindows["27"].Left, 100);

  // The wind rose ends this drag with its top-left at the release point (150,160).
  d.WindRoseWindows.emplace_back("09", 90.0);
  Drag(99500, "title", {100, 100}, {150, 160});
  EXPECT_EQ((std::array{d.WindRoseWindows[0].Left, d.WindRoseWindows[0].Top}), (std::array{150, 160}));

  // 99501 and 22 match no window here; Drag still sees the drag begin and end, but nothing moves
  // or redraws.
  Drag(99501, "title", {100, 100}, {150, 160});
  Drag(22, "title", {100, 100}, {150, 160});
  EXPECT_EQ(BackgroundRedraws(), 0u) << "windows that do not exist";
}

TEST_F(DragTest, TheSliderMakesTheGrabbedRowTheMiddleOfTheList) {
  DisplayData& d = Screen();
  // 100 arrivals with 10 shown allow FirstRow from 0 to 90.
  gShared.ArrivalList.resize(100);
  d.List_Arrival_Items = 10;
  Place(d.ArrivalsWindow.Frame);
  d.ArrivalsWindow.Frame.Bottom = 400;
  // The track runs from 150 (title, header, up arrow) to 380.
  struct Case {
    int y;
    int first;
  };
  // The grabbed row is its share of the 230-pixel track times the list length, less half the shown
  // rows: 265 is 115/230 of the way, row 50, giving 45; 380 gives 100 − 5 = 95, held at 90; points
  // beyond either end are clamped.
  for (const Case& c : {Case{265, 45}, Case{150, 0}, Case{140, 0}, Case{380, 90}, Case{500, 90}}) {
    Move(18, "vslider", {0, c.y}, false);
    EXPECT_EQ(d.ArrivalsWindow.FirstRow, c.first) << c.y;
  }
  // A list shorter than the window stays at its top.
  gShared.ArrivalList.resize(4);
  Move(18, "vslider", {0, 380}, true);
  EXPECT_EQ(d.ArrivalsWindow.FirstRow, 0);
  // A window too small for a track shows the list from its top.
  gShared.ArrivalList.resize(100);
  // A bottom of 170 leaves no room for a track that starts at 150, and the earlier FirstRow of 3
  // is reset.
  d.ArrivalsWindow.Frame.Bottom = 170;
  d.ArrivalsWindow.FirstRow = 3;
  Move(18, "vslider", {0, 160}, false);
  EXPECT_EQ(d.ArrivalsWindow.FirstRow, 0);

  // The map-selection window has no header row: its track runs from 135.
  d.MapSelectionWindow.Rows.resize(50);
  d.Window_Maps_Items = 12;
  Place(d.MapSelectionWindow.Frame);
  d.MapSelectionWindow.Frame.Bottom = 400;
  // 122 pixels down a 245-pixel track is about row 25 of 50; less half of the 12 shown rows, this
  // gives 19.
  Move(21, "vslider", {0, 135 + 245 / 2}, true);
  EXPECT_EQ(d.MapSelectionWindow.FirstRow, 19);
}

TEST_F(DragTest, ResizingStopsAtTheLeastSizeAndRedrawsOnRelease) {
  DisplayData& d = Screen();
  d.ApproachWindows.push_back(DisplayWindow::Approach(1));
  DisplayWindow& w = d.ApproachWindows[0];
  Place(w);
  // The cursor travels (−130,−120), which would leave a 70 by 30 window; it stops at 100 by 100,
  // while ResizeStartWidth and ResizeStartHeight keep the 200 by 150 it had when the resize began.
  Drag(99300, "resize", {250, 240}, {120, 120});
  EXPECT_EQ((std::array{w.Right, w.Bottom}), (std::array{200, 200}));
  EXPECT_EQ((std::array{w.ResizeStartWidth, w.ResizeStartHeight}), (std::array{200, 150}));
  EXPECT_FALSE(w.Resizing);
  EXPECT_EQ(BackgroundRedraws(), 1u);

  Place(d.MetarWindow.Frame);
  // For MetarWindow the release point sets the corner: a drag ending at (400,300) gives (407,307).
  Drag(26, "resize", {0, 0}, {400, 300});
  EXPECT_EQ((std::array{d.MetarWindow.Frame.Right, d.MetarWindow.Frame.Bottom}), (std::array{407, 307}));
  // With System_GUI_Scale_Windows at 2, a drag to (0,0) ends at (200,160), a 100 by 60 frame from
  // its (100,100) corner.
  gSettings.System_GUI_Scale_Windows = 2;
  Drag(26, "resize", {0, 0}, {0, 0});
  EXPECT_EQ((std::array{d.MetarWindow.Frame.Right, d.MetarWindow.Frame.Bottom}), (std::array{200, 160}));
}

TEST_F(DragTest, PanningTheContentRightMovesTheCentreWest) {
  DisplayData& d = Screen();
  d.TowerWindows.push_back(DisplayWindow::Tower(2));
  DisplayWindow& w = d.TowerWindows[0];
  Place(w);
  // At Scale 20 a 40-pixel pan moves the centre 40 / 20 = 2.0 in GeoDistance's units, westward
  // because the content moves right.
  w.Scale = 20;
  w.Centre.m_Latitude = 52.3;
  w.Centre.m_Longitude = 4.76;
  const EuroScopePlugIn::CPosition start = w.Centre;
  Screen();
  // The first move only records the start; the second, 40 pixels to the right, is what pans,
  // giving PanDx 40.
  Move(99400, "offset", {150, 150}, false);
  Move(99400, "offset", {190, 150}, false);
  EXPECT_TRUE(w.Panning);
  EXPECT_EQ((std::array{w.PanDx, w.PanDy}), (std::array{40, 0}));
  EXPECT_NEAR(GeoDistance(start, w.Centre, false), 2.0, 1e-6);
  EXPECT_NEAR(InitialBearing(start, w.Centre, true), 270.0, 0.1);
  Move(99400, "offset", {150, 150}, true);
  EXPECT_FALSE(w.Panning);
  EXPECT_NEAR(GeoDistance(start, w.Centre, false), 0.0, 1e-9) << "back where it began";
}

class LabelDragTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    AddFlight("ABC");
    // anchor_ is the aircraft's pixel on this display, so At() turns offsets from the aircraft
    // into cursor points.
    anchor_ = Screen().ConvertCoordFromPositionToPixel(
        gShared.PluginInstance->RadarTargetSelect("ABC").GetPosition().GetPosition());
  }
  POINT At(int dx, int dy) const { return POINT{anchor_.x + dx, anchor_.y + dy}; }
  // The tests read index 0 of a LabelPlacements entry as the ground offset and index 1 as the
  // tower offset.
  POINT GroundOffset(const std::string& callsign) { return Screen().LabelPlacements.at(callsign)[0]; }

  POINT anchor_{};
};

TEST_F(LabelDragTest, ALabelFollowsTheCursorAndChangesSidesAcrossItsAircraft) {
  Screen();
  Sim().transcript().Clear();
  // Grabbed 30 right of and 10 above the aircraft; the label starts at its
  // default (15, 15), so the grab is (15, -25).
  Move(1202, "ABC:6", At(30, -10), false);
  EXPECT_EQ(gInteraction.DragSide, 1);
  ASSERT_EQ(Count("asel"), 1u);
  EXPECT_EQ(Events("asel")[0].Text("callsign"), "ABC");
  EXPECT_EQ(GroundOffset("ABC").x, 15);

  // The grab of (15,−25) is kept, so the cursor at (40,0) puts the label at 40 − 15 = 25 across
  // and 0 + 25 = 25 down.
  Move(1202, "ABC:6", At(40, 0), false);
  EXPECT_EQ((std::array{GroundOffset("ABC").x, GroundOffset("ABC").y}), (std::array{25, 25}));
  // On the left the grab's x is mirrored: −40 + 15 = −25.
  Move(1202, "ABC:6", At(-40, 0), false);
  EXPECT_EQ(GroundOffset("ABC").x, -25) << "on the left, the grab mirrored";
  // −10 + 15 would be 5, on the wrong side, so the offset is held at −1.
  Move(1202, "ABC:6", At(-10, 0), false);
  EXPECT_EQ(GroundOffset("ABC").x, -1) << "a label on the left keeps at least 1 pixel";
  Move(1202, "ABC:6", At(0, 0), true);
  EXPECT_EQ(GroundOffset("ABC").x, 0) << "straight above the aircraft";
  EXPECT_EQ(gInteraction.DragSide, 0);
  EXPECT_EQ(Count("asel"), 1u) << "selected once, when the drag began";
  EXPECT_EQ(Screen().LabelPlacements.at("ABC")[1].x, 5) << "the tower offset starts at its default";
}

TEST_F(LabelDragTest, TheTowerOffsetAndTheWindowsTablesAreKeptApart) {
  DisplayData& d = Screen();
  gSettings.System_GUI_Scale_Tracks = 2;
  // Type 1101 moves the tower offset: at track scale 2 its x ends at 20 after the 10-pixel move,
  // and the ground offset is created at 30, twice the default of 15.
  Move(1101, "ABC", At(20, 50), false);
  Move(1101, "ABC", At(30, 50), true);
  EXPECT_EQ((std::array{d.LabelPlacements.at("ABC")[1].x, d.LabelPlacements.at("ABC")[1].y}), (std::array{20, 40}));
  EXPECT_EQ(d.LabelPlacements.at("ABC")[0].x, 30) << "the ground offset at its scaled default";

  d.ApproachPathWindows.resize(1);
  d.ApproachPathWindows[0].leftSide = true;
  d.ApproachPathWindows[0].selectedPlotX = 500;
  d.ApproachPathWindows[0].selectedPlotY = 300;
  // With leftSide set and the aircraft plotted at (500,300), the x offset is held at −1, as with
  // the main display's left-hand labels.
  Move(99700, "ABC", {480, 300}, false);
  EXPECT_EQ(d.ApproachPathWindows[0].labelOffsets.at("ABC"), (std::pair{-1, -40})) << "left of the aircraft";
  // The later move 10 pixels down takes y from −40 to −30.
  Move(99700, "ABC", {470, 310}, true);
  EXPECT_EQ(d.ApproachPathWindows[0].labelOffsets.at("ABC"), (std::pair{-10, -30}));

  // 99701 names no approach-path window and NOSUCH has no radar target, so neither starts a label
  // drag.
  Move(99701, "ABC", {470, 310}, false);
  Move(1202, "NOSUCH", {470, 310}, false);
  EXPECT_EQ(gInteraction.DragSide, 0) << "no window, no target: nothing";
  EXPECT_FALSE(d.LabelPlacements.contains("NOSUCH"));
}

TEST_F(LabelDragTest, AFullTableIsEmptiedBeforeItTakesAnotherCallsign) {
  // 1001 entries is over the limit, so the table is emptied and holds only ABC afterwards; 1000
  // entries take ABC as the 1001st.
  for (const std::size_t size : {std::size_t{1001}, std::size_t{1000}}) {
    SCOPED_TRACE(size);
    auto& table = Screen().LabelPlacements;
    table.clear();
    for (std::size_t i = 0; i < size; ++i) table[std::to_string(i)] = {};
    Move(1202, "ABC", At(30, 30), false);
    Move(1202, "ABC", At(30, 30), true);
    EXPECT_EQ(table.size(), size == 1001 ? 1u : 1001u);
    EXPECT_TRUE(table.contains("ABC"));
  }
}

}  // namespace
