// Clicks on the tool windows and on the frames of the approach-path windows
// and the wind roses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interaction/windows/family_window_clicks.h"
#include "interaction/windows/tool_window_clicks.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"

namespace {

using ::testing::ElementsAre;

// Button 1 is the default click, and the tests pass 3 to check what that button leaves alone. The
// two brace-initialised fields stay empty in every click built here.
ScreenClick Click(int type, const char* id, int button = 1) { return ScreenClick{type, id, {}, {}, button}; }

// The cases trace both stepping rules. With switching on and units 3, the value runs 0, 1, 2 and
// back to 0, and 3 also falls to 0. With units 1 it runs 0, 1, 0. With switching off, the value
// jumps from 0 straight to units and from any other value back to 0.
TEST(ToolWindowClicksTest, QnhUnitSteps) {
  struct Case {
    bool switchUnits;
    int units;
    int before;
    int after;
  };
  const Case cases[] = {
      {false, 3, 0, 3}, {false, 3, 3, 0}, {false, 0, 1, 0}, {false, 2, 2, 0},
      {true, 3, 0, 1},  {true, 1, 0, 1},  {true, 2, 0, 2},  {true, 0, 0, 0},
      {true, 3, 1, 2},  {true, 1, 1, 0},  {true, 3, 2, 0},  {true, 3, 3, 0},
  };
  // Streaming the three inputs names the failing case, since one loop checks all twelve.
  for (const Case& c : cases) {
    EXPECT_EQ(NextQnhDisplayUnits(c.before, c.units, c.switchUnits), c.after)
        << c.switchUnits << " " << c.units << " " << c.before;
  }
}

TEST(ToolWindowClicksTest, ToolWindowTitleCloseAndSwitches) {
  ResetSettingsState();
  DisplayData d;
  d.QnhWindow.Open = d.MetarWindow.Open = true;
  // Types 25 and 26 are the QNH and METAR windows, as the qfe and close clicks below show. A left
  // title click moves its window to the end of ZOrder, and a button-3 title click moves it to the
  // front.
  d.ZOrder = {17, 25, 26};
  HandleToolWindowClick(d, Click(25, "title"));
  EXPECT_THAT(d.ZOrder, ElementsAre(17, 26, 25));
  HandleToolWindowClick(d, Click(25, "title", 3));
  EXPECT_THAT(d.ZOrder, ElementsAre(25, 17, 26));

  HandleToolWindowClick(d, Click(25, "qfe"));
  EXPECT_TRUE(d.Window_QNH_ShowQFE);
  // From the reset settings, one left click on the unit button lands on 3.
  HandleToolWindowClick(d, Click(25, "unit"));
  EXPECT_EQ(d.Window_QNH_DisplayUnits, 3);
  HandleToolWindowClick(d, Click(25, "unit", 3));  // right clicks change nothing
  HandleToolWindowClick(d, Click(26, "close", 3));
  EXPECT_EQ(d.Window_QNH_DisplayUnits, 3);
  EXPECT_TRUE(d.MetarWindow.Open);
  HandleToolWindowClick(d, Click(26, "close"));
  EXPECT_FALSE(d.MetarWindow.Open);
  HandleToolWindowClick(d, Click(26, "qfe"));  // only the QNH window has one
  EXPECT_TRUE(d.Window_QNH_ShowQFE);
}

TEST(ToolWindowClicksTest, ApproachPathAndWindRoseFrames) {
  ResetSettingsState();
  DisplayData d;
  // Only element 1 of each list is set up, because types 99001 and 99501 address index 1 of the
  // approach-path and wind-rose lists, as the checks on element 1 show.
  d.ApproachPathWindows.resize(2);
  d.ApproachPathWindows[1].windowOpen = true;
  d.ApproachPathWindows[1].autoOpenRunway = "27";
  d.WindRoseWindows = {WindRoseWindow("09", 90.0), WindRoseWindow("27", 270.0)};
  d.WindRoseWindows[1].Open = d.WindRoseWindows[1].AutoArrival = true;
  d.ZOrder = {99001, 17, 99501};
  // A display outside any host, whose requests go nowhere.
  struct : EuroScopePlugIn::CRadarScreen {
    void OnAsrContentToBeClosed() override {}
  } screen;

  HandleApproachPathWindowClick(screen, d, Click(99001, "title"));
  EXPECT_THAT(d.ZOrder, ElementsAre(17, 99501, 99001));
  // Closing also clears the runway that opened the window by itself and drops its type from
  // ZOrder.
  HandleApproachPathWindowClick(screen, d, Click(99001, "close"));
  EXPECT_FALSE(d.ApproachPathWindows[1].windowOpen);
  EXPECT_EQ(d.ApproachPathWindows[1].autoOpenRunway, "");
  EXPECT_THAT(d.ZOrder, ElementsAre(17, 99501));

  HandleWindRoseWindowClick(screen, d, Click(99501, "mode"));
  EXPECT_TRUE(d.WindRoseWindows[1].Wide);
  HandleWindRoseWindowClick(screen, d, Click(99501, "close", 3));
  EXPECT_TRUE(d.WindRoseWindows[1].Open);
  HandleWindRoseWindowClick(screen, d, Click(99501, "close"));
  const WindRoseWindow& rose = d.WindRoseWindows[1];
  EXPECT_FALSE(rose.Open || rose.AutoArrival || rose.AutoDeparture);
  EXPECT_THAT(d.ZOrder, ElementsAre(17));

  // Windows the display does not have.
  HandleWindRoseWindowClick(screen, d, Click(99507, "close"));
  // Index 5 is past both approach-path windows and index 7 past both wind roses. These calls must
  // return without touching d or reaching outside the lists.
  HandleApproachPathWindowClick(screen, d, Click(99005, "close"));
}

}  // namespace
