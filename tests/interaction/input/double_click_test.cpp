/*
 * Calls HandleScreenObjectDoubleClick directly on the ClickTest display rather than through the
 * simulator's click path, and requires each double click to leave exactly one redraw request. The
 * cases cover list scrolling and its limits, zoom steps of inset windows and their bounds,
 * recentring an inset picture on the clicked point, and removing lines from outbound lists.
 */
#include "interaction/input/double_click.h"

#include <gtest/gtest.h>

#include <string>

#include "interaction/click_test_support.h"
#include "shared/geodesy.h"

namespace {

using click_test::ClickTest;

class DoubleClickTest : public ClickTest {
 protected:
  void DoubleClick(int type, const std::string& id, POINT point = {0, 0}, int button = 1) {
    Screen();
    Sim().transcript().Clear();
    HandleScreenObjectDoubleClick(Screen(), Screen(), type, id.c_str(), point, RECT{}, button);
    EXPECT_EQ(Count("requestRefresh"), 1u) << "every double click asks for a redraw";
  }
  DisplayWindow& AddInset(bool approach, double scale) {
    // Each inset added here has a frame 200 wide and 214 high, centred on 52.3, 4.76.
    auto& family = approach ? Screen().ApproachWindows : Screen().TowerWindows;
    family.push_back(approach ? DisplayWindow::Approach(1) : DisplayWindow::Tower(2));
    DisplayWindow& w = family.back();
    w.Left = 100, w.Top = 100, w.Right = 300, w.Bottom = 314;
    w.Scale = scale;
    w.Centre.m_Latitude = 52.3;
    w.Centre.m_Longitude = 4.76;
    return w;
  }
};

TEST_F(DoubleClickTest, ArrowsAndTrackScrollTheStandsListNeverBelowTheTop) {
  struct Case {
    int rows, items, first;
    const char* id;
    int expected;
  };
  // Arrows move the first row by one and the slider track by one page of items (10). The first row
  // stays between 0 and rows minus items, here 30 − 10 = 20.
  const Case cases[] = {
      {30, 10, 5, "up", 4},         {30, 10, 0, "up", 0},          {30, 10, 5, "down", 6},
      {30, 10, 20, "down", 20},     {30, 10, 15, "sliderup", 5},   {30, 10, 5, "sliderup", 0},
      {30, 10, 5, "sliderdown", 15}, {30, 10, 15, "sliderdown", 20},
      {3, 10, 0, "down", 0},  // fewer rows than shown: the first row stays 0
      {30, 10, 5, "title", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " from " + std::to_string(c.first));
    Screen().StandsWindow.RowCount = c.rows;
    Screen().List_Stand_Items = c.items;
    Screen().StandsWindow.FirstRow = c.first;
    DoubleClick(17, c.id);
    EXPECT_EQ(Screen().StandsWindow.FirstRow, c.expected);
  }
  // The map-selection window scrolls alike; the other lists do not.
  Screen().MapSelectionWindow.Rows.resize(20);
  Screen().Window_Maps_Items = 12;
  DoubleClick(21, "sliderdown");
  EXPECT_EQ(Screen().MapSelectionWindow.FirstRow, 8);
  gShared.ArrivalList.resize(30);
  DoubleClick(18, "down");
  EXPECT_EQ(Screen().ArrivalsWindow.FirstRow, 0);
}

TEST_F(DoubleClickTest, ZoomButtonsZoomOneStepWithinTheKindsLimits) {
  struct Case {
    bool approach;
    double scale;
    const char* id;
    double expected;
  };
  // Each step multiplies or divides the scale by 1.25 (10 → 12.5, 10 → 8). Approach insets stop at
  // 100 and tower insets at 100000; both stop at 1 going down.
  const Case cases[] = {
      {true, 90, "scale+", 100},         {true, 10, "scale+", 12.5},     {true, 1.1, "scale-", 1},
      {true, 10, "scale-", 8},           {false, 90, "scale+", 112.5},   {false, 90000, "scale+", 100000},
      {false, 1.1, "scale-", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.scale));
    Screen().ApproachWindows.clear();
    Screen().TowerWindows.clear();
    DisplayWindow& w = AddInset(c.approach, c.scale);
    DoubleClick(c.approach ? 99300 : 99400, c.id);
    EXPECT_DOUBLE_EQ(w.Scale, c.expected);
  }
  // The last case left the tower inset at scale 1, so any change here would show.
  DisplayWindow& w = Screen().TowerWindows.back();
  DoubleClick(99400, "scale+", {0, 0}, 3);
  EXPECT_DOUBLE_EQ(w.Scale, 1) << "only the left button acts";
  DoubleClick(99401, "scale+");
  EXPECT_DOUBLE_EQ(w.Scale, 1) << "no second TSW window";
}

TEST_F(DoubleClickTest, ADoubleClickOnThePictureBringsThePointToItsCentre) {
  gSettings.System_GUI_Scale_Windows = 2;
  DisplayWindow& w = AddInset(true, 10);
  const EuroScopePlugIn::CPosition before = w.Centre;
  // The picture's centre is (200, 221) (title strip 28 high at scale 2); 40
  // pixels right of it at 20 pixels a mile are 2 miles east.
  DoubleClick(99300, "offset", {240, 221});
  EXPECT_NEAR(GeoDistance(before, w.Centre, false), 2.0, 1e-6);
  EXPECT_NEAR(InitialBearing(before, w.Centre, true), 90.0, 0.1);

  w.Rotation = 90;  // the picture is turned clockwise: north is on its right
  const EuroScopePlugIn::CPosition turned = w.Centre;
  DoubleClick(99300, "offset", {240, 221});
  // The same click right of centre now moves the centre due north, to within 0.1 degree.
  EXPECT_NEAR(AngleDifference(true, 0.0, InitialBearing(turned, w.Centre, true)), 0.0, 0.1);
}

TEST_F(DoubleClickTest, ALineOfAnOutboundWindowIsRemoved) {
  gShared.OutboundLists.resize(2);
  auto& rows = gShared.OutboundLists[1];
  rows.resize(3);
  rows[0].callsign = "A";
  rows[1].callsign = "B";
  rows[2].callsign = "C";
  // "line:1" removes the second row, so "C" follows "A"; "line:x" then removes "A".
  DoubleClick(99201, "line:1");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].callsign, "C");
  DoubleClick(99201, "line:x");  // no number reads as 0
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].callsign, "C");
  // An index past the end, and type 99205, both leave the single row in place.
  DoubleClick(99201, "line:5");
  DoubleClick(99205, "line:0");
  EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
