/*
 * Checks how window positions are pulled into a screen area: ClampWindowPosition moves one corner
 * so that a window of a given size fits, and PlaceDisplayWindows applies this to the windows of a
 * DisplayData. Each PlaceDisplayWindows test resets the settings and shared state before and after
 * it, so scales and row lists set in one test do not reach another. Fixed windows keep their
 * stored size. Runway-end windows are sized from the list scale, a measure argument and their
 * rows, and wind roses from the window scale and their layout. The closed windows in these tests
 * are left where they are.
 */
#include <gtest/gtest.h>

#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "settings/window_placement.h"
#include "shared/state.h"

namespace {

// Left 0, top 30, right 1000, bottom 700: an area 1000 wide and 670 high whose top starts 30 down.
constexpr RECT kArea{0, 30, 1000, 700};

// One clamp input, a corner and a size, with the corner expected back.
struct ClampCase {
  const char* what;
  int x, y, width, height;
  int wantX, wantY;
};

TEST(WindowPlacementTest, ClampKeepsTheWindowInsideTheArea) {
  // Worked: 900 + 200 passes the right edge of 1000, so x becomes 800. A width of 1200 cannot fit,
  // so the right edges are lined up instead, giving x = -200. A negative size is only moved in at
  // the left and top. The last row checks that INT_MAX values do not overflow x + width.
  const ClampCase cases[] = {
      {"inside stays", 100, 100, 200, 100, 100, 100},
      {"left of the area", -50, 100, 200, 100, 0, 100},
      {"above the area", 100, 0, 200, 100, 100, 30},
      {"past the right edge", 900, 100, 200, 100, 800, 100},
      {"past the bottom", 100, 650, 200, 100, 100, 600},
      {"wider: right edge on the area's right edge", 0, 100, 1200, 100, -200, 100},
      {"taller: top on the area's top", 100, 100, 200, 900, 100, 30},
      {"never drawn (negative size): only pulled in at left and top", -5, -5, -101, -101, 0, 30},
      {"huge position and size do not overflow", 2147483647, 2147483647, -2147483647, 2147483647, 2147483647, 30},
  };
  for (const ClampCase& c : cases) {
    int x = c.x;
    int y = c.y;
    // The corner is passed by reference and changed in place.
    ClampWindowPosition(x, y, c.width, c.height, kArea);
    EXPECT_EQ(x, c.wantX) << c.what;
    EXPECT_EQ(y, c.wantY) << c.what;
  }
}

class PlaceDisplayWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both states are reset so that gSettings scales and gShared row lists start from their
    // defaults.
    ResetSettingsState();
    ResetSharedState();
    // A nonzero reference latitude; the map-selection test shows that a zero latitude, like a
    // false ground flag, limits placement to the map selection window.
    display_.View.Airport_Refpoint.m_Latitude = 52.3;
  }
  void TearDown() override {
    // Reset again so a test's changes do not reach later tests.
    ResetSettingsState();
    ResetSharedState();
  }
  DisplayData display_;
};

TEST_F(PlaceDisplayWindowsTest, StoredRectanglesKeepTheirSize) {
  WindowFrame& arrivals = display_.ArrivalsWindow.Frame;
  display_.ArrivalsWindow.Open = true;
  // A 200 by 100 frame at 950,680 reaches past both edges; it moves to 800,600 and Right and
  // Bottom follow the kept size.
  arrivals = {950, 680, 1150, 780};
  WindowFrame& clock = display_.ClockWindow.Frame;
  display_.ClockWindow.Open = true;
  clock = {10, 40, 110, 90};
  // A closed window stays where it is.
  display_.StandsWindow.Frame = {-500, -500, -400, -400};

  PlaceDisplayWindows(display_, kArea, true, 0.0);

  EXPECT_EQ(arrivals.Left, 800);
  EXPECT_EQ(arrivals.Top, 600);
  EXPECT_EQ(arrivals.Right, 1000);
  EXPECT_EQ(arrivals.Bottom, 700);
  EXPECT_EQ(arrivals.Width, 200);
  EXPECT_EQ(arrivals.Height, 100);
  EXPECT_EQ(clock.Left, 10);
  EXPECT_EQ(clock.Top, 40);
  EXPECT_EQ(clock.Width, 100);
  EXPECT_EQ(clock.Height, 50);
  EXPECT_EQ(display_.StandsWindow.Frame.Left, -500);
}

TEST_F(PlaceDisplayWindowsTest, NeverDrawnWindowKeepsItsNegativeSize) {
  display_.AlertsWindow.Open = true;
  // Only the corner is set, so the size comes from the default Right and Bottom, as the width and
  // height checks show. That size is kept while the corner moves to 0,30, giving Right 19 and
  // Bottom 30 - 6 = 24.
  display_.AlertsWindow.Frame.Left = -20;
  display_.AlertsWindow.Frame.Top = 5;

  PlaceDisplayWindows(display_, kArea, true, 0.0);

  const WindowFrame& f = display_.AlertsWindow.Frame;
  EXPECT_EQ(f.Left, 0);
  EXPECT_EQ(f.Top, 30);
  EXPECT_EQ(f.Width, 19);   // -1 - (-20)
  EXPECT_EQ(f.Height, -6);  // -1 - 5
  EXPECT_EQ(f.Right, 19);
  EXPECT_EQ(f.Bottom, 24);
}

TEST_F(PlaceDisplayWindowsTest, OnlyTheMapSelectionWindowOutsideGroundModeOrWithoutReferencePoint) {
  for (const bool ground : {false, true}) {
    DisplayData d;
    // Ground mode is off in one pass and the reference latitude is zero in the other; in both
    // passes only the map selection window is pulled in.
    d.View.Airport_Refpoint.m_Latitude = ground ? 0.0 : 52.3;
    d.ClockWindow.Open = true;
    d.ClockWindow.Frame = {-50, 0, 50, 50};
    d.MapSelectionWindow.Open = true;
    d.MapSelectionWindow.Frame = {-50, 0, 50, 50};
    d.ApproachWindows.push_back(DisplayWindow::Approach(1));
    d.ApproachWindows[0].Open = true;
    d.ApproachWindows[0].Left = -50;

    PlaceDisplayWindows(d, kArea, ground, 0.0);

    EXPECT_EQ(d.ClockWindow.Frame.Left, -50) << ground;
    EXPECT_EQ(d.ApproachWindows[0].Left, -50) << ground;
    EXPECT_EQ(d.MapSelectionWindow.Frame.Left, 0) << ground;
    EXPECT_EQ(d.MapSelectionWindow.Frame.Top, 30) << ground;
  }
}

TEST_F(PlaceDisplayWindowsTest, InsetAndApproachPathWindowsArePlacedWhenOpen) {
  display_.TowerWindows.push_back(DisplayWindow::Tower(2));
  DisplayWindow& tsw = display_.TowerWindows[0];
  tsw.Open = true;
  // A 200 by 200 tower window at 900,650 moves to 800,500.
  tsw.Left = 900;
  tsw.Top = 650;
  tsw.Right = 1100;
  tsw.Bottom = 850;
  display_.ApproachPathWindows.resize(2);
  ApproachPath& open = display_.ApproachPathWindows[0];
  open.windowOpen = true;
  // Width 1320 - 950 = 370, so the open path's left becomes 1000 - 370 = 630; the closed second
  // path keeps 950.
  open.windowLeft = 950;
  open.windowRight = 1320;
  display_.ApproachPathWindows[1].windowLeft = 950;

  PlaceDisplayWindows(display_, kArea, true, 0.0);

  EXPECT_EQ(tsw.Left, 800);
  EXPECT_EQ(tsw.Top, 500);
  EXPECT_EQ(tsw.Right, 1000);
  EXPECT_EQ(tsw.Bottom, 700);
  EXPECT_EQ(open.windowLeft, 630);
  EXPECT_EQ(open.windowRight, 1000);
  EXPECT_EQ(display_.ApproachPathWindows[1].windowLeft, 950);
}

// The runway-end windows are sized from the list font and their rows; only
// their corner is written back.
TEST_F(PlaceDisplayWindowsTest, RunwayEndWindowsAreSizedByColumnsAndRows) {
  gSettings.System_GUI_Scale_Lists = 1.5;  // header 22, rows 24, base 15
  // The second argument is the stored corner; 2000,2000 lies past the area, so each placed window
  // is pulled to the right and bottom edges.
  display_.InboundWindows["09"] = RunwayEndWindow(0, {2000, 2000});
  display_.InboundWindows["27"] = RunwayEndWindow(1, {2000, 2000});
  // Auto-open without Open is still placed, as this window's moved top shows.
  display_.InboundWindows["27"].AutoOpen = true;
  display_.InboundWindows["09"].Open = true;
  // An index past the row lists (a designator that occurs twice) has no rows.
  display_.InboundWindows["18"] = RunwayEndWindow(5, {2000, 2000});
  display_.InboundWindows["18"].Open = true;
  display_.InboundWindows["36"] = RunwayEndWindow(2, {2000, 2000});  // closed
  display_.OutboundWindows["09"] = RunwayEndWindow(0, {2000, 2000});
  display_.OutboundWindows["09"].Open = true;
  display_.List_Outbound_SID = true;
  display_.View.List_Outbound_SID_MaxChars = 7;
  // Inbound row list 0 is empty and list 1 has three rows; outbound list 0 has one row.
  gShared.InboundLists.resize(2);
  gShared.InboundLists[1].resize(3);
  gShared.OutboundLists.resize(1);
  gShared.OutboundLists[0].resize(1);

  // The last argument, 8.0, is the measure each column count below is multiplied by; 0.0 in the
  // next test leaves only the base width.
  PlaceDisplayWindows(display_, kArea, true, 8.0);

  // Inbound: 16 x 8 + 15, plus 6 x 8 for the STAND column shown by default.
  const int inboundWidth = 128 + 15 + 48;
  // A width of 128 + 15 + 48 = 191 gives a left of 809; window 09 has no rows, so its height is
  // the header alone.
  EXPECT_EQ(display_.InboundWindows["09"].Left, 1000 - inboundWidth);
  EXPECT_EQ(display_.InboundWindows["09"].Top, 700 - 22);
  // Window 27's three rows make its height 22 + 72 = 94, so its top is 606.
  EXPECT_EQ(display_.InboundWindows["27"].Top, 700 - 22 - 3 * 24);
  EXPECT_EQ(display_.InboundWindows["18"].Top, 700 - 22);
  EXPECT_EQ(display_.InboundWindows["36"].Left, 2000);
  // Outbound: base plus (7 + 1) x 8 for the SID column.
  EXPECT_EQ(display_.OutboundWindows["09"].Left, 1000 - (128 + 15 + 64));
  EXPECT_EQ(display_.OutboundWindows["09"].Top, 700 - 22 - 24);
}

TEST_F(PlaceDisplayWindowsTest, BeforeTheFirstListFontMeasureRunwayEndWindowsHaveTheBaseWidth) {
  display_.OutboundWindows["04"] = RunwayEndWindow(0, {995, 100});
  display_.OutboundWindows["04"].Open = true;
  PlaceDisplayWindows(display_, kArea, true, 0.0);
  // A corner of 995 with the base width puts the left edge at 990, so the base is 10 here, against
  // 15 at the list scale of 1.5 above.
  EXPECT_EQ(display_.OutboundWindows["04"].Left, 990);
}

TEST_F(PlaceDisplayWindowsTest, WindRosesAreSizedByTheirLayout) {
  // At window scale 2.0 a plain rose is 420 by 430 and a wide one 820 wide.
  gSettings.System_GUI_Scale_Windows = 2.0;
  display_.WindRoseWindows = {WindRoseWindow("09", 90.0), WindRoseWindow("27", 270.0), WindRoseWindow("18", 180.0)};
  for (WindRoseWindow& w : display_.WindRoseWindows) w.Left = w.Top = 5000;
  display_.WindRoseWindows[0].Open = true;
  // Auto-departure gets this closed rose placed; the third rose, neither open nor automatic, keeps
  // 5000.
  display_.WindRoseWindows[1].AutoDeparture = true;
  display_.WindRoseWindows[1].Wide = true;

  PlaceDisplayWindows(display_, kArea, true, 0.0);

  EXPECT_EQ(display_.WindRoseWindows[0].Left, 1000 - 420);
  EXPECT_EQ(display_.WindRoseWindows[0].Top, 700 - 430);
  EXPECT_EQ(display_.WindRoseWindows[1].Left, 1000 - 820);
  EXPECT_EQ(display_.WindRoseWindows[2].Left, 5000);
}

}  // namespace
