/*
 * Checks how ApplyWheelNotches zooms inset windows and scrolls lists, and how ServeWheelRequest
 * carries out one queued wheel request held in gShared. Each notch scales a window's Scale or
 * moves a list's FirstRow, and both are clamped to the limits the cases pin down.
 */
#include "interaction/input/mouse_wheel.h"

#include <gtest/gtest.h>

#include "interaction/click_test_support.h"

namespace {

using click_test::ClickTest;

class WheelTest : public ClickTest {
 protected:
  // Appends an approach or tower window with the given Scale and returns a reference into that
  // vector, which is valid only until the same vector grows again.
  DisplayWindow& AddInset(bool approach, double scale) {
    auto& family = approach ? Screen().ApproachWindows : Screen().TowerWindows;
    family.push_back(approach ? DisplayWindow::Approach(1) : DisplayWindow::Tower(2));
    family.back().Scale = scale;
    return family.back();
  }
};

TEST_F(WheelTest, NotchesZoomInsetWindowsWithinTheirLimits) {
  // The expectations fit a factor of 1.25 per notch: 90 up one notch would be 112.5 and is held at
  // 100, and 2 down three notches is 2 × 0.8³ = 1.024, while three more would fall below 1 and
  // stop there.
  DisplayWindow& app = AddInset(true, 90);
  ApplyWheelNotches(Screen(), Screen(), 99300, 1);
  EXPECT_DOUBLE_EQ(app.Scale, 100);
  ApplyWheelNotches(Screen(), Screen(), 99300, 1);
  EXPECT_DOUBLE_EQ(app.Scale, 100);
  app.Scale = 2;
  ApplyWheelNotches(Screen(), Screen(), 99300, -3);
  EXPECT_NEAR(app.Scale, 1.024, 1e-12);
  ApplyWheelNotches(Screen(), Screen(), 99300, -3);
  EXPECT_DOUBLE_EQ(app.Scale, 1);

  // Two notches up from 90000 would reach 140625, which is held at 100000; 99401 and 99301 then
  // hit no window, so the scale stays.
  DisplayWindow& tsw = AddInset(false, 90000);
  ApplyWheelNotches(Screen(), Screen(), 99400, 2);
  EXPECT_DOUBLE_EQ(tsw.Scale, 100000);
  ApplyWheelNotches(Screen(), Screen(), 99401, 2);
  ApplyWheelNotches(Screen(), Screen(), 99301, -2);
  EXPECT_DOUBLE_EQ(tsw.Scale, 100000) << "a window the display does not have";
}

TEST_F(WheelTest, NotchesScrollTheListsNeverBelowTheTop) {
  click_test::ClickScreen& d = Screen();
  // With 25 alerts and 10 shown, FirstRow stays in 0..15 and a positive notch moves it up: 5 with
  // 2 gives 3, 12 with −5 is held at 15, and 5 with 9 is held at 0.
  gShared.AlertList.resize(25);
  d.List_Alerts_Items = 10;
  struct Case {
    int first, notches, expected;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{5, 2, 3}, Case{5, -3, 8}, Case{12, -5, 15}, Case{5, 9, 0}}) {
    d.AlertsWindow.FirstRow = c.first;
    ApplyWheelNotches(d, d, 10004, c.notches);
    EXPECT_EQ(d.AlertsWindow.FirstRow, c.expected) << c.first << " " << c.notches;
  }
  // With only three stand rows there is no room to scroll down, so FirstRow stays 0.
  d.StandsWindow.RowCount = 3;
  ApplyWheelNotches(d, d, 10001, -1);
  EXPECT_EQ(d.StandsWindow.FirstRow, 0) << "fewer rows than shown";
  // Thirty map rows leave room for four notches down, so FirstRow reaches 4.
  d.MapSelectionWindow.Rows.resize(30);
  ApplyWheelNotches(d, d, 10005, -4);
  EXPECT_EQ(d.MapSelectionWindow.FirstRow, 4);
}

TEST_F(WheelTest, AWaitingRequestIsServedOnceAndFreesTheHook) {
  DisplayWindow& app = AddInset(true, 10);
  // Without WheelBusy there is nothing to serve and the call reports false.
  EXPECT_FALSE(ServeWheelRequest(Screen(), Screen()));
  gShared.WheelBusy = true;
  gShared.WheelRequestTarget = 99300;
  gShared.WheelRequestNotches = 1;
  gShared.WheelTarget = 0;  // the cursor moved on since: the request keeps its target
  // The request's own target and notch count are used, giving 10 × 1.25 = 12.5; WheelBusy is
  // cleared, so a second call finds nothing.
  EXPECT_TRUE(ServeWheelRequest(Screen(), Screen()));
  EXPECT_DOUBLE_EQ(app.Scale, 12.5);
  EXPECT_FALSE(gShared.WheelBusy.load());
  EXPECT_FALSE(ServeWheelRequest(Screen(), Screen()));
  EXPECT_DOUBLE_EQ(app.Scale, 12.5);
}

}  // namespace
