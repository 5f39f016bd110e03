// The frame every window shares, clicked through the display's dispatch for
// each kind of window: the title stacks it, a left click on the close
// button closes it and a right click does not. And the scroll bar of each
// scrollable window: a right click on the track puts the rows where a drag
// of the thumb to the same height does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interaction/click_test_support.h"
#include "interaction/input/screen_object_drag.h"
#include "shared/host_ids.h"

namespace click_test {
namespace {

// L and R are the host's left and right button values, used for every click below.
constexpr int L = EuroScopePlugIn::BUTTON_LEFT;
constexpr int R = EuroScopePlugIn::BUTTON_RIGHT;

class FrameClicksTest : public ClickTest {};

// Each case pairs a window's type with a function returning a reference to its open flag, so the
// test can set and read the same flag. With ZOrder {1, type, 2}, a left title click gives {1, 2,
// type} and a right click gives {type, 1, 2}.
TEST_F(FrameClicksTest, EveryWindowsTitleStacksItAndItsCloseButtonClosesIt) {
  ClickScreen& d = Screen();
  d.ApproachPathWindows.resize(1);
  d.InboundWindows["27"] = RunwayEndWindow(1, POINT{});
  d.OutboundWindows["09"] = RunwayEndWindow(0, POINT{});
  d.ApproachWindows.push_back(DisplayWindow::Approach(1));
  d.TowerWindows.push_back(DisplayWindow::Tower(2));
  d.WindRoseWindows.resize(1);
  struct Case {
    int type;
    std::function<bool&()> open;
  };
  const Case cases[] = {
      {StandsWindowId, [&]() -> bool& { return d.StandsWindow.Open; }},
      {DeparturesWindowId, [&]() -> bool& { return d.DeparturesWindow.Open; }},
      {AlertsWindowId, [&]() -> bool& { return d.AlertsWindow.Open; }},
      {MapSelectionWindowId, [&]() -> bool& { return d.MapSelectionWindow.Open; }},
      {ClockWindowId, [&]() -> bool& { return d.ClockWindow.Open; }},
      {ApproachPathWindowIdBase, [&]() -> bool& { return d.ApproachPathWindows[0].windowOpen; }},
      {InboundWindowIdBase + 1, [&]() -> bool& { return d.InboundWindows["27"].Open; }},
      {OutboundWindowIdBase, [&]() -> bool& { return d.OutboundWindows["09"].Open; }},
      {ApproachInsetWindowIdBase, [&]() -> bool& { return d.ApproachWindows[0].Open; }},
      {TowerInsetWindowIdBase, [&]() -> bool& { return d.TowerWindows[0].Open; }},
      {WindRoseWindowIdBase, [&]() -> bool& { return d.WindRoseWindows[0].Open; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    d.ZOrder = {1, c.type, 2};
    ClickOn(c.type, FrameIds::Title, L);
    EXPECT_EQ(d.ZOrder, (std::vector<int>{1, 2, c.type}));
    ClickOn(c.type, FrameIds::Title, R);
    EXPECT_EQ(d.ZOrder, (std::vector<int>{c.type, 1, 2}));

    c.open() = true;
    ClickOn(c.type, FrameIds::Close, R);
    EXPECT_TRUE(c.open());
    ClickOn(c.type, FrameIds::Close, L);
    EXPECT_FALSE(c.open());
  }
}

// Each window has 60 rows, shows 10 and has a frame from 100 to 400. For each height, the thumb is
// dragged there and the first row noted. The row is then reset and a right click on the track is
// made at the same height. Objects are set and refreshed so the simulated click can hit PageDown.
TEST_F(FrameClicksTest, RightClickOnTheTrackPutsTheRowsWhereTheThumbsDragDoes) {
  ClickScreen& d = Screen();
  d.StandsWindow.RowCount = 60;
  gShared.ArrivalList.resize(60);
  d.MapSelectionWindow.Rows.resize(60);
  d.List_Stand_Items = d.List_Arrival_Items = d.Window_Maps_Items = 10;
  const struct {
    int type;
    int& firstRow;
    WindowFrame& frame;
  } windows[] = {
      {StandsWindowId, d.StandsWindow.FirstRow, d.StandsWindow.Frame},
      {ArrivalsWindowId, d.ArrivalsWindow.FirstRow, d.ArrivalsWindow.Frame},
      {MapSelectionWindowId, d.MapSelectionWindow.FirstRow, d.MapSelectionWindow.Frame},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.type);
    w.frame.Top = 100;
    w.frame.Bottom = 400;
    for (const int y : {200, 260, 350}) {
      w.firstRow = 0;
      HandleScreenObjectMove(d, d, w.type, ScrollBarIds::Thumb, POINT{0, y}, RECT{}, true);
      const int dragged = w.firstRow;
      w.firstRow = 0;
      Screen().Objects = {{w.type, ScrollBarIds::PageDown}};
      Sim().Refresh(0);
      ASSERT_TRUE(Sim().Click(0, w.type, ScrollBarIds::PageDown, R, POINT{0, y}));
      EXPECT_EQ(w.firstRow, dragged) << y;
      // A first row above 0 at every height shows the check compares real jumps, not two untouched
      // rows.
      EXPECT_GT(dragged, 0) << y;
    }
  }
}

}  // namespace
}  // namespace click_test
