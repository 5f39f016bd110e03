/*
 * Tests that clicking an item of KLM1's label starts the expected tag function, or opens the
 * expected popup edit, through LabelItemClick with a fixed point and area. ClickItem clears the
 * simulator transcript before each click, so the events read back are only those of that click.
 * Started then turns the recorded startTagFunction events into a short string naming the owner,
 * the function number and any item text, which the case tables compare against.
 */
#include "interaction/labels/label_item_clicks.h"

#include <gtest/gtest.h>

#include <string>

#include "interaction/click_test_support.h"
#include "stands/stands_state.h"

namespace {

using click_test::ClickTest;

class LabelItemClickTest : public ClickTest {
 protected:
  // Clicks the item of KLM1's label and forgets what happened before.
  void ClickItem(int code, int button, bool flightPlanOnly = false) {
    // Screen is called first so that anything it records happens before the transcript is cleared.
    Screen();
    Sim().transcript().Clear();
    LabelItemClick(Screen(), "KLM1", code, click_test::gClickPlugin->FlightPlanSelect("KLM1"), button, flightPlanOnly,
                   POINT{5, 6}, RECT{1, 2, 30, 12});
  }

  // The one tag function started, as "display 112 S" or "host 19".
  std::string Started() {
    const auto started = Events("startTagFunction");
    if (started.empty()) return "none";
    // More than one start fails the test, but the first one is still reported.
    EXPECT_EQ(started.size(), 1u);
    const auto& s = started[0];
    EXPECT_EQ(s.Text("callsign"), "KLM1");
    EXPECT_EQ(s.Text("itemPlugIn"), "");
    EXPECT_EQ(s.Int("item"), 0);
    EXPECT_EQ(s.Ints("area"), (std::vector<std::int64_t>{1, 2, 30, 12}));
    // A function registered under the plug-in's own name counts as the display's; any other owner
    // counts as the host's.
    const std::string owner = s.Text("functionPlugIn") == "Apronis plugin" ? "display " : "host ";
    // The item text follows after a blank only when present: fn 112 with text "S" gives "display
    // 112 S", and fn 19 with no text gives "host 19".
    return owner + std::to_string(s.Int("fn")) + (s.Text("itemText").empty() ? "" : " " + s.Text("itemText"));
  }
};

TEST_F(LabelItemClickTest, EachFieldAndButtonStartsItsFunction) {
  AddFlight("KLM1");
  struct Case {
    int code;
    int button;
    bool flightPlanOnly;
    const char* started;
  };
  // Buttons 1 and 3 both act on some codes: code 21 starts 17 on button 1 and 14 on button 3.
  // Button 2, code 0 and codes 3 and 15 start nothing. flightPlanOnly changes only the item text
  // of code 1, from "-" to "S".
  const Case cases[] = {
      {1, 1, false, "display 112 -"}, {1, 1, true, "display 112 S"}, {2, 1, false, "host 19"},
      {4, 1, false, "host 17"},       {21, 1, false, "host 17"},     {5, 1, false, "host 18"},
      {6, 1, false, "display 117"},   {16, 1, false, "host 11"},     {22, 1, false, "host 14"},
      {21, 3, false, "host 14"},      {1, 3, false, "none"},         {16, 3, false, "none"},
      {6, 3, false, "none"},          {3, 1, false, "none"},         {15, 1, false, "none"},
      {21, 2, false, "none"},         {0, 1, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " button " + std::to_string(c.button));
    ClickItem(c.code, c.button, c.flightPlanOnly);
    EXPECT_EQ(Started(), c.started);
  }
}

TEST_F(LabelItemClickTest, ANewStandIsAcknowledgedBeforeTheMenuOpens) {
  AddFlight("KLM1");
  // The assignment is marked changed, so the first click only clears that mark and starts nothing;
  // the second click opens function 117.
  gStands.StandAssignments["KLM1"] = {"EHAM", "D4", true};
  ClickItem(6, 1);
  EXPECT_EQ(Started(), "none");
  EXPECT_FALSE(gStands.StandAssignments["KLM1"].changed);
  ClickItem(6, 1);
  EXPECT_EQ(Started(), "display 117");
}

TEST_F(LabelItemClickTest, RemarkEditOffersTheScratchPadWithoutMarkers) {
  // The edit offers "DELAYED " with its trailing blank kept and the MISAP_ and WX_ markers
  // removed.
  AddFlight("KLM1").SetScratchPad("MISAP_DELAYED WX_");
  ClickItem(9, 1);
  const auto edits = Events("popupEdit");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].Int("fn"), 144);
  EXPECT_EQ(edits[0].Text("text"), "DELAYED ");
  EXPECT_EQ(edits[0].Ints("area"), (std::vector<std::int64_t>{1, 2, 30, 12}));
}

TEST_F(LabelItemClickTest, GroundStateMenuBySideOfTheFlight) {
  hostsim::FlightPlanRecord& plan = AddFlight("KLM1");
  struct Case {
    const char* origin;
    const char* destination;
    int phase;
    const char* tracking;
    bool received;
    const char* started;
  };
  // EHAM departures in phase 0 get 135, but phase 1 gets nothing unless the destination is also
  // EHAM (137). An EHAM arrival in phase 2 tracked by EHAM_TWR gets 137. Tracking by EHAM_APP,
  // data not received, or empty airports start nothing.
  const Case cases[] = {
      {"EHAM", "EGLL", 0, "", true, "display 135"}, {"EHAM", "EGLL", 1, "", true, "none"},
      {"EHAM", "EHAM", 1, "", true, "display 137"}, {"EGLL", "EHAM", 2, "EHAM_TWR", true, "display 137"},
      {"EGLL", "EHAM", 0, "", true, "none"},        {"EHAM", "EGLL", 0, "EHAM_APP", true, "none"},
      {"EHAM", "EGLL", 0, "", false, "none"},       {"", "", 0, "", true, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.origin) + "-" + c.destination + " phase " + std::to_string(c.phase) + " " + c.tracking);
    // Every case rewrites the same plan record, so each field the menu depends on must be set
    // here.
    plan.origin = c.origin;
    plan.destination = c.destination;
    plan.phase = c.phase;
    plan.trackingCallsign = c.tracking;
    plan.received = c.received;
    ClickItem(32, 1);
    EXPECT_EQ(Started(), c.started);
  }
}

}  // namespace
