// APP and TSW inset windows of a ground display: the records built at the
// airport set-up and rebuilt at a settings reload, the window pass with its
// objects and traffic, the pictures, the frame buttons and the right-click
// menus with their entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interaction/windows/inset_pictures.h"
#include "settings/settings_loader.h"
#include "traffic_test_support.h"

namespace display_test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

class InsetWindowsTest : public TrafficTest {
 protected:
  void LoadGlobals() {
    SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
    SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  }
  // A ground display of EHAM whose airport section holds `section`.
  void OpenWithSection(const std::string& section, const char* mode = "GroundMode") {
    Write("AXpluginSettings.txt", "[EHAM]\n" + section);
    LoadGlobals();
    OpenDisplay(mode);
  }
  // Phase 3 of display 0 on a fresh recording surface.
  void DrawWindows() { DrawPhases({EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS}); }
  void Click(int type, const std::string& id, int button = 1) {
    ASSERT_TRUE(Sim().Click(0, type, id, button)) << type << " " << id;
  }
};

void Rect(const DisplayWindow& w, int left, int top, int right, int bottom) {
  EXPECT_EQ(w.Left, left);
  EXPECT_EQ(w.Top, top);
  EXPECT_EQ(w.Right, right);
  EXPECT_EQ(w.Bottom, bottom);
}

TEST_F(InsetWindowsTest, RecordsFollowTheSectionAtSetUpAndAgainAtEveryReload) {
  AddAirport();
  Write("AXpluginSettings.txt",
        "Window_TSW_DefPos = 40,50\n"
        "Window_APP_Scale = 15\n"
        "[EHAM]\n"
        "Window_APP_Number = 2\n"
        "Window_APP_Scale = 20\n"
        "Window_APP = 2,1,10,20\n"
        "Window_APP_Scale = 2,50\n"
        "Window_TSW_Rotation = 30\n"
        "Window_TSW_CenterPos = 1,N052.18.36.000,E004.45.00.000\n");
  Write("AXpluginSettingsLocal.txt", "[EHAM]\nWindow_APP_AltFilter = 1,5000\n");
  LoadGlobals();
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().Start();
  CAXscreen& d = Screen();
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());

  const auto checkBuilt = [&] {
    ASSERT_EQ(d.ApproachWindows.size(), 2u);
    ASSERT_EQ(d.TowerWindows.size(), 1u);
    const DisplayWindow& app1 = d.ApproachWindows[0];
    const DisplayWindow& app2 = d.ApproachWindows[1];
    const DisplayWindow& tsw = d.TowerWindows[0];
    EXPECT_FALSE(app1.Open);
    Rect(app1, 100, 100, -1, -1);
    EXPECT_EQ(app1.Scale, 20.0);
    EXPECT_EQ(app1.AltFilter, 5000);
    EXPECT_EQ(app1.Centre.m_Latitude, 52.30);  // the airport's reference point
    EXPECT_TRUE(app2.Open);
    Rect(app2, 10, 20, 210, 220);
    EXPECT_EQ(app2.Scale, 50.0);
    EXPECT_EQ(app2.AltFilter, 99900);
    EXPECT_EQ(tsw.Number, 2);
    Rect(tsw, 40, 50, -1, -1);
    EXPECT_EQ(tsw.Scale, 100.0);
    EXPECT_FALSE(tsw.AutoRotation);
    EXPECT_EQ(tsw.Rotation, 30.0);
    EXPECT_DOUBLE_EQ(tsw.Centre.m_Latitude, 52.31);
    EXPECT_THAT(d.ZOrder, Contains(99301));
  };
  checkBuilt();

  // What the mouse changed is lost at a reload; the section applies anew.
  d.ApproachWindows[1].Open = false;
  d.ApproachWindows[0].Scale = 77.0;
  d.TowerWindows[0].Rotation = 5.0;
  ++gSettings.SettingsGeneration;
  Sim().Refresh(0);
  checkBuilt();

  // The section now closes APP window 2 and opens the TSW window.
  Write("AXpluginSettings.txt",
        "[EHAM]\nWindow_APP_Number = 2\nWindow_APP = 2,0\nWindow_TSW = 1,1,0,0,300,300\n");
  ++gSettings.SettingsGeneration;
  const std::size_t backgrounds = Sim().transcript().Events("refreshMapContent").size();
  Sim().Refresh(0);
  ASSERT_EQ(d.ApproachWindows.size(), 2u);
  EXPECT_FALSE(d.ApproachWindows[1].Open);
  Rect(d.ApproachWindows[1], 100, 100, 300, 300);
  EXPECT_EQ(d.ApproachWindows[1].Scale, 20.0);  // the display's own value stays
  EXPECT_TRUE(d.TowerWindows[0].Open);
  // The rebuilt open window has its picture in the refresh that rebuilt it,
  // and the background is asked for anew.
  EXPECT_EQ(d.TowerWindows[0].Buffer.Width, 300);
  EXPECT_EQ(d.TowerWindows[0].Buffer.Height, 300 - 14);
  EXPECT_EQ(Sim().transcript().Events("refreshMapContent").size(), backgrounds + 1);
  EXPECT_THAT(d.ZOrder, Not(Contains(99301)));
  EXPECT_EQ(d.ZOrder.back(), 99400);
}

TEST_F(InsetWindowsTest, WindowsShowTheirTitlesAndObjectsOnAGroundDisplayOnly) {
  OpenWithSection("Window_APP_Number = 2\nWindow_APP = 2,1,10,20,300,200\nWindow_TSW = 1,1,400,20,300,200\n");
  DrawWindows();
  EXPECT_THAT(Texts(), Contains("APP2"));
  EXPECT_THAT(Texts(), Contains("TSW2"));
  for (const char* id : {"title", "close", "offset", "resize"}) {
    EXPECT_NE(Object(99301, id), nullptr) << id;
    EXPECT_NE(Object(99400, id), nullptr) << id;
  }
  EXPECT_EQ(Object(99300, "title"), nullptr);  // closed
  EXPECT_EQ(Object(99301, "scale+"), nullptr);
  const hostsim::ScreenObject* grip = Object(99400, "resize");
  EXPECT_EQ(grip->area.left, 700 - 14);
  EXPECT_EQ(grip->area.bottom, 220);

  // Under the pointer: the scale buttons, the wheel target and, with the
  // airport data shown, the window's settings lines (the TSW index from 1).
  gInteraction.WindowUnderCursor = 99400;
  gInteraction.ShowAirportData = true;
  Screen().DisplayStyle = 1;
  DrawWindows();
  EXPECT_NE(Object(99400, "scale+"), nullptr);
  EXPECT_NE(Object(99400, "debug"), nullptr);
  EXPECT_EQ(gShared.WheelTarget.load(), 99400);
  EXPECT_THAT(Texts(), Contains("CTR(2)"));
  EXPECT_THAT(Texts(), Contains("APP(2)"));
  EXPECT_THAT(Texts(), Contains("Window_TSW=1,1,400,20,300,200"));
}

TEST_F(InsetWindowsTest, TowerModeDisplayDrawsNoWindow) {
  OpenWithSection("Window_TSW = 1,1,400,20,300,200\n", "TowerMode");
  ++gSettings.SettingsGeneration;  // a tower display builds its windows at a reload
  Sim().Refresh(0);
  ASSERT_TRUE(Screen().TowerWindows.at(0).Open);
  DrawWindows();
  EXPECT_TRUE(Objects(99400).empty());
}

TEST_F(InsetWindowsTest, TrafficOfEachWindowWithItsOwnObjectTypesAndClippedLabels) {
  // Both windows centred on the airport, 400 x 300 pixels.
  OpenWithSection(
      "Window_APP = 1,1,0,0,400,300\nWindow_TSW = 1,1,600,0,400,300\nWindow_TSW_Scale = 2000\n"
      "Window_TSW_Rotation = 0\n");
  hostsim::RadarReport& air = AddTarget("KLM1", 0, -200);
  air.pressureAltitude = air.flightLevel = 1500;
  AddTarget("KLM2", 0, 0).radarFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY;
  Sim().Step();
  DrawWindows();
  // APP: every target (no airport radius), labels of type + 10.
  EXPECT_FALSE(Labels(99310).empty());
  const hostsim::ScreenObject* label = Object(99310, "KLM1");
  ASSERT_NE(label, nullptr);
  EXPECT_GE(label->area.top, 15);
  EXPECT_LE(label->area.right, 400);
  // TSW: the ground target's symbol and its label (Mode S shown: + 30); the
  // one at 1500 ft is above the window's altitude filter.
  EXPECT_NE(Object(1002, "KLM2"), nullptr);
  EXPECT_NE(Object(99430, "KLM2"), nullptr);
  EXPECT_EQ(Object(99430, "KLM1"), nullptr);

  // A label dragged in the TSW window keeps its offset there only.
  Screen().TowerWindows[0].LabelOffsetMap["KLM2"] = POINT{-100, 50};
  DrawWindows();
  const hostsim::ScreenObject* moved = Object(99430, "KLM2");
  ASSERT_NE(moved, nullptr);
  EXPECT_LT(moved->area.right, 800);
  EXPECT_GT(moved->area.top, 150);

  // Once a minute of this display's own timer (whatever the current display
  // is), offsets of aircraft that have gone are dropped.
  Screen().TowerWindows[0].LabelOffsetMap["GONE"] = POINT{1, 1};
  gDisplay.CurrentScreen = nullptr;
  Screen().TimerCounterSeen = 120;
  DrawWindows();
  EXPECT_EQ(Screen().TowerWindows[0].LabelOffsetMap.count("GONE"), 0u);
  EXPECT_EQ(Screen().TowerWindows[0].LabelOffsetMap.count("KLM2"), 1u);

  // The APP window's traffic near the airport belongs to the ground picture.
  Screen().View.Airport_Radius = 5.0;
  Screen().View.Airport_Elevation = 1500;
  DrawWindows();
  EXPECT_EQ(Object(99310, "KLM1"), nullptr);
}

TEST_F(InsetWindowsTest, ApproachPictureChoosesItsRangeScale) {
  OpenWithSection("Window_APP = 1,1,0,0,200,214\n");
  DisplayWindow& w = Screen().ApproachWindows[0];
  struct Case {
    double scale;
    const char* label;
  } cases[] = {{10, "5nm"}, {9.9, "10nm"}, {1.9, "50nm"}, {25, "1nm"}};
  for (const Case& c : cases) {
    w.Scale = c.scale;
    RenderApproachWindow(Screen(), Screen(), w);
    ASSERT_EQ(w.Buffer.Width, 200);
    ASSERT_EQ(w.Buffer.Height, 200);
    std::vector<std::string> texts;
    for (const auto& r : platform::Records(w.Buffer.Dc)) {
      if (r.op == platform::DrawOp::Text) texts.push_back(r.text);
    }
    EXPECT_THAT(texts, Contains(c.label)) << c.scale;
  }
}

TEST_F(InsetWindowsTest, FrameButtonsZoomCloseAndOrderTheWindows) {
  OpenWithSection("Window_APP = 1,1,0,0,300,300\nWindow_TSW = 1,1,400,0,300,300\n");
  CAXscreen& d = Screen();
  // The scale buttons are there while the pointer is over the window.
  const auto hover = [&](int type) {
    gInteraction.WindowUnderCursor = type;
    Sim().Refresh(0);
  };
  struct Case {
    int type;
    double before;
    const char* id;
    double after;
  } cases[] = {{99300, 90, "scale+", 100}, {99300, 1.1, "scale-", 1.0}, {99300, 10, "scale-", 8}};
  for (const Case& c : cases) {
    d.ApproachWindows[0].Scale = c.before;
    hover(c.type);
    Click(c.type, c.id);
    EXPECT_DOUBLE_EQ(d.ApproachWindows[0].Scale, c.after) << c.id << " " << c.before;
  }
  hover(99400);
  d.TowerWindows[0].Scale = 90;
  Click(99400, "scale+");
  EXPECT_DOUBLE_EQ(d.TowerWindows[0].Scale, 112.5);

  Click(99300, "title", 3);
  EXPECT_EQ(d.ZOrder.front(), 99300);
  Click(99300, "title");
  EXPECT_EQ(d.ZOrder.back(), 99300);
  Click(99300, "close", 3);  // a right click leaves it open
  EXPECT_TRUE(d.ApproachWindows[0].Open);
  Click(99300, "close");
  EXPECT_FALSE(d.ApproachWindows[0].Open);
  EXPECT_THAT(d.ZOrder, Not(Contains(99300)));
}

// The drags of the mouse and the window pass together: the picture moves
// with a pan and stays centred in a growing window until the mouse is let
// go, then it is drawn anew for the new centre or size; a moved window
// takes its picture along.
TEST_F(InsetWindowsTest, PictureFollowsItsWindowThroughPanResizeAndMove) {
  OpenWithSection("Window_TSW = 1,1,400,20,300,200\n");
  DisplayWindow& w = Screen().TowerWindows.at(0);
  const auto drag = [&](const char* id, POINT to, bool released) {
    Screen().OnMoveScreenObject(99400, id, to, RECT{}, released);
  };
  // Where phase 3 copies the picture to, at the picture's size.
  const auto expectPicture = [&](int left, int top, int right, int bottom) {
    DrawWindows();
    const std::vector<platform::DrawRecord> blits = Drawn(platform::DrawOp::Blit);
    ASSERT_EQ(blits.size(), 1u);
    const RECT r = blits[0].rect;
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
  };
  expectPicture(400, 34, 700, 220);

  const double longitude = w.Centre.m_Longitude;
  drag("offset", {500, 100}, false);
  drag("offset", {530, 100}, false);
  expectPicture(430, 34, 730, 220);
  drag("offset", {530, 100}, true);
  expectPicture(400, 34, 700, 220);
  EXPECT_LT(w.Centre.m_Longitude, longitude);

  drag("resize", {693, 213}, false);
  drag("resize", {793, 263}, false);
  expectPicture(450, 59, 750, 245);
  drag("resize", {793, 263}, true);
  expectPicture(400, 34, 800, 270);

  drag("title", {450, 27}, false);
  drag("title", {350, 127}, true);
  expectPicture(300, 134, 700, 370);
}

TEST_F(InsetWindowsTest, MenuEntriesChangeTheWindowOrEveryTowerWindowWhileTheyFollowTheDisplay) {
  OpenWithSection("Window_TSW_Number = 2\nWindow_TSW = 1,1,0,0,300,300\nWindow_TSW = 2,1,400,0,300,300\n");
  CAXscreen& d = Screen();
  Click(99400, "offset", 3);
  EXPECT_EQ(gInteraction.WindowMenuOwner, 99490);
  Click(99490, "WindowMenuDisplay");
  EXPECT_TRUE(gInteraction.DisplaySubmenuOpen);
  Sim().Refresh(0);

  // Following the display: the heading lines go on everywhere.
  d.TowerWindows[1].HeadingLine = true;
  Click(99490, "WindowMenuDisplayHDGline");
  EXPECT_TRUE(d.Track_Heading_Line);
  EXPECT_TRUE(d.TowerWindows[0].HeadingLine);
  EXPECT_TRUE(d.TowerWindows[1].HeadingLine);

  // On its own: one window's filter; tracks stay on while raw video is off,
  // raw video stays on while tracks are off.
  gSettings.Window_TSW_Sync_Display = false;
  gSettings.Window_TSW_Sync_RawVideo = false;
  Click(99490, "WindowMenuDisplayGndFilterParked");
  EXPECT_TRUE(d.TowerWindows[0].LabelFilters[4]);
  EXPECT_FALSE(d.TowerWindows[1].LabelFilters[4]);
  EXPECT_FALSE(d.GroundLabel_Filter_Parked);
  d.TowerWindows[0].RawVideo = false;
  Click(99490, "WindowMenuDisplayTracks");
  EXPECT_TRUE(d.TowerWindows[0].ShowTraffic);
  d.TowerWindows[0].RawVideo = true;
  Click(99490, "WindowMenuDisplayTracks");
  EXPECT_FALSE(d.TowerWindows[0].ShowTraffic);
  Click(99490, "WindowMenuRawVideo");
  EXPECT_TRUE(gInteraction.RawVideoSubmenuOpen);
  EXPECT_FALSE(gInteraction.DisplaySubmenuOpen);
  Sim().Refresh(0);
  Click(99490, "WindowMenuRawVideoX");
  EXPECT_TRUE(d.TowerWindows[0].RawVideo);

  // Maps: with a map for TSW windows, the map selection window opens for
  // this window and the menu closes.
  gMaps.mapStore.maps.emplace_back();
  Sim().Refresh(0);
  Click(99490, "WindowMenuMaps");
  EXPECT_EQ(gInteraction.WindowMenuOwner, 0);
  EXPECT_TRUE(d.MapSelectionWindow.Open);
  EXPECT_EQ(d.MapSelectionWindow.Target, 1);
  EXPECT_EQ(d.ZOrder.back(), MapSelectionWindowId);
}

TEST_F(InsetWindowsTest, HistoryTypedIntoAWindowMenuReachesThatWindow) {
  OpenWithSection(
      "Window_APP = 1,1,0,500,300,200\n"
      "Window_TSW_Number = 2\nWindow_TSW = 1,1,0,0,300,300\nWindow_TSW = 2,1,400,0,300,300\n");
  CAXscreen& d = Screen();
  d.TowerWindows[0].HistoryDots = 4;
  // Opens the window's Display page and its History edit; the edit's id and
  // start text.
  const auto openHistory = [&](int window, int menu) {
    gInteraction.WindowMenuOwner = 0;
    Click(window, "offset", 3);
    Click(menu, "WindowMenuDisplay");
    Sim().Refresh(0);
    Click(menu, "WindowMenuDisplayHistory");
    const auto edits = Sim().transcript().Events("popupEdit");
    return edits.empty() ? std::string() : std::to_string(edits.back().Int("fn")) + " " + edits.back().Text("text");
  };
  const auto dots = [&] {
    return std::to_string(d.Track_HistoryDots_GND) + " " + std::to_string(d.TowerWindows[0].HistoryDots) + " " +
           std::to_string(d.TowerWindows[1].HistoryDots);
  };

  // On its own, the window whose menu is open takes the value.
  gSettings.Window_TSW_Sync_Display = false;
  d.Track_HistoryDots_GND = 3;
  d.TowerWindows[1].HistoryDots = 3;
  EXPECT_EQ(openHistory(99400, 99490), "102 4");
  ASSERT_TRUE(Sim().EnterText("7"));
  EXPECT_EQ(dots(), "3 7 3");

  // Following the display (the windows show its value from the next
  // refresh on), the display and every TSW window take it.
  gSettings.Window_TSW_Sync_Display = true;
  EXPECT_EQ(openHistory(99400, 99490), "102 3");
  ASSERT_TRUE(Sim().EnterText("9"));
  EXPECT_EQ(dots(), "9 9 9");

  // An APP window's history stays the APP kind's edit.
  gSettings.Window_APP_Sync_Display = false;
  d.ApproachWindows[0].HistoryDots = 5;
  EXPECT_EQ(openHistory(99300, 99390), "124 5");
  ASSERT_TRUE(Sim().EnterText("7"));
  EXPECT_EQ(d.ApproachWindows[0].HistoryDots, 7);
  EXPECT_EQ(dots(), "9 9 9");
}

TEST_F(InsetWindowsTest, MenuStaysInsideTheRadarAreaAndItsSubmenuOpensOnTheFreeSide) {
  OpenWithSection("Window_APP = 1,1,900,500,300,300\n");
  Sim().Refresh(0);
  Click(99300, "offset", 3);
  InteractionState& ui = gInteraction;
  ui.WindowMenuPos = POINT{ui.RadarArea.right - 10, ui.RadarArea.bottom - 5};
  ui.DisplaySubmenuOpen = true;
  DrawWindows();
  std::vector<RECT> panels;
  for (const auto& o : Objects(99390)) {
    if (o.id == "wmbg") panels.push_back(o.area);
  }
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0].right, ui.RadarArea.right);
  EXPECT_LE(panels[0].bottom, ui.RadarArea.bottom);
  EXPECT_EQ(panels[1].right, panels[0].left + 1);  // the Display submenu on the left
  EXPECT_THAT(Texts(), Contains("APP"));           // the display's only APP window
  EXPECT_THAT(Texts(), Contains("999"));           // its altitude filter in hundreds of feet
  EXPECT_NE(Object(99390, "WindowMenuDisplayRotation"), nullptr);
  EXPECT_EQ(Object(99390, "WindowMenuMaps"), nullptr);  // no map for APP windows

  // The Labels page shows the APP label position at the track scale, the
  // scale the labels are drawn with.
  gSettings.System_GUI_Scale_Tracks = 2.0;
  ui.DisplaySubmenuOpen = false;
  ui.LabelsSubmenuOpen = true;
  DrawWindows();
  EXPECT_NE(Object(15, "TopBarSETmenuLabelsAppPosX"), nullptr);
  EXPECT_THAT(Texts(), Contains(" 30"));
}

}  // namespace
}  // namespace display_test
