// The inbound and outbound windows of a runway end: their columns and size,
// the approach rows nearest first, the departed rows kept up to date from
// their flight plans (the wrong-squawk mark recomputed every time), alert
// shades and when a window is drawn at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/lists/list_window_frame.h"
#include "lists_test_support.h"

namespace display_test {
namespace {

// Inbound window 27 is opened directly, while outbound window 09 is only set to open by itself.
// Each colour is unique, so ColourOf tells the warning, warning-text, caution-text, foreground and
// new-stand marks apart.
class RunwayEndWindowsTest : public ListsTest {
 protected:
  // The ids are a base plus the runway end's index. End 27 is at 1 and end 09 at 0, the same
  // indices used for InboundLists and OutboundLists below.
  static constexpr int Inbound27 = InboundWindowIdBase + 1;
  static constexpr int Outbound09 = OutboundWindowIdBase + 0;

  void SetUp() override {
    ListsTest::SetUp();
    OpenDisplay();
    CAXscreen& d = Screen();
    d.InboundWindows.at("27").Open = true;
    d.OutboundWindows.at("09").AutoOpen = true;
    d.Color_Warning = RGB(200, 0, 0);
    d.Color_WarningText = RGB(1, 0, 0);
    d.Color_CautionText = RGB(2, 0, 0);
    d.Color_WForeground = RGB(3, 0, 0);
    d.Color_New_Stand = RGB(4, 0, 0);
  }
  // Time to go, squawk and stand are fixed, so the rows differ only in callsign and distance,
  // which decide the order.
  static ApproachRow Approach(const std::string& callsign, double distance) {
    ApproachRow row;
    row.targetCallsign = row.callsign = callsign;
    row.distanceToGo = distance;
    row.timeToGo = "02:00 ";
    row.squawk = "1234";
    row.stand = "D4";
    return row;
  }
  // The departure time counts back from the shared current time, so the elapsed column shows the
  // given age: 65 seconds reads "01:05".
  static DepartedRow Departed(const std::string& callsign, std::int64_t secondsAgo) {
    DepartedRow row;
    row.displayCallsign = row.targetCallsign = row.callsign = callsign;
    row.departureTime = gShared.CurrentTime - secondsAgo;
    return row;
  }
  void DrawInbound() { DrawWindow(&DrawInboundWindow, Inbound27); }
  void DrawOutbound() { DrawWindow(&DrawOutboundWindow, Outbound09); }
};

TEST_F(RunwayEndWindowsTest, InboundRowsNearestFirstWithTheirColumns) {
  CAXscreen& d = Screen();
  d.List_Inbound_DTT = d.List_Inbound_SSR = true;
  // The distances are out of order on purpose. In the expected output, -1.0 shows as " 0.0", 4.25
  // as " 4.2" and 120.3 as "99.9".
  gShared.InboundLists.at(1) = {Approach("FAR1", 120.3), Approach("NEAR2", -1.0), Approach("MID3", 4.25)};
  gShared.InboundLists[1][2].squawkMismatch = true;
  // The marks are set by index before drawing: the squawk mark goes to MID3 and the changed-stand
  // mark to NEAR2.
  gShared.InboundLists[1][1].standChanged = true;
  DrawInbound();
  std::vector<std::string> texts = Texts();
  const std::vector<std::string> expected{"27 INBOUND", "TTT",   "C/S",  "DTT",    "SSR",   "STAND",
                                          "02:00 ",     "NEAR2", " 0.0", "1234",   "D4",    "02:00 ",
                                          "MID3",       " 4.2",  "1234", "D4",     "02:00 ", "FAR1",
                                          "99.9",       "1234",  "D4"};
  EXPECT_EQ(texts, expected);
  // Drawing sorts the shared list itself, so afterwards index 0 holds NEAR2 and index 2 holds
  // FAR1.
  const std::vector<std::string> sorted{gShared.InboundLists[1][0].callsign, gShared.InboundLists[1][2].callsign};
  EXPECT_EQ(sorted, (std::vector<std::string>{"NEAR2", "FAR1"}));
  // The squawk of MID3 and the stand of NEAR2 are marked.
  const auto records = Drawn(platform::DrawOp::Text);
  // Records 0 to 5 are the header, and each row then adds five texts. Records 9 and 10 are NEAR2's
  // squawk and stand, and record 14 is MID3's squawk.
  EXPECT_EQ(records[14].textColor, RGB(200, 0, 0));
  EXPECT_EQ(records[10].textColor, RGB(4, 0, 0));
  EXPECT_EQ(records[9].textColor, RGB(3, 0, 0));

  const ListScale s = ListScale::Current();
  const RunwayEndWindow& w = d.InboundWindows.at("27");
  // DTT sits at column 17 under its caption at 18.
  EXPECT_EQ(TextRecord("DTT")->points[0].x, w.Left + s.W(5) + s.C(18));
  EXPECT_EQ(TextRecord("99.9")->points[0].x, w.Left + s.W(5) + s.C(17));
  EXPECT_EQ(Ids(Inbound27), (std::vector<std::string>{"title", "close", "IW"}));

  // No rows: the header strip only.
  gShared.InboundLists[1].clear();
  // With DTT and SSR shown and no rows, the body is one row deep below the title. Its width is the
  // sum of the column widths.
  DrawInbound();
  const auto* body = Object(Inbound27, "IW");
  EXPECT_EQ(body->area.bottom - w.Top, s.TitleHeight() + s.RowHeight());
  EXPECT_EQ(body->area.right - w.Left, s.C(16) + s.W(10) + 2 * s.C(5) + s.C(6));
}

TEST_F(RunwayEndWindowsTest, DrawnOnlyWhenShownOnAGroundDisplayOfTheCurrentAirport) {
  gShared.InboundLists.at(1) = {Approach("KLM1", 3)};
  DrawInbound();
  EXPECT_NE(TextRecord("KLM1"), nullptr);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Each case breaks one condition for drawing. The window, mode, view settings and row lists are
  // copied before the change and put back after it, so every case starts from a window that is
  // drawn.
  const Case cases[] = {
      {"closed", [&] { Screen().InboundWindows.at("27").Open = false; }},
      {"tower display", [&] { gInteraction.GroundModeActive = false; }},
      {"another airport's runways", [&] { gSettings.CurrentViewSettings.Runways.pop_back(); }},
      {"no row list for the end", [&] { gShared.InboundLists.resize(1); }},
  };
  for (const Case& c : cases) {
    const RunwayEndWindow window = Screen().InboundWindows.at("27");
    const bool ground = gInteraction.GroundModeActive;
    const ViewSettings view = gSettings.CurrentViewSettings;
    const auto lists = gShared.InboundLists;
    c.change();
    DrawInbound();
    EXPECT_TRUE(Objects(Inbound27).empty()) << c.what;
    Screen().InboundWindows.at("27") = window;
    gInteraction.GroundModeActive = ground;
    gSettings.CurrentViewSettings = view;
    gShared.InboundLists = lists;
  }
}

TEST_F(RunwayEndWindowsTest, DepartedRowsFollowTheirFlightPlans) {
  CAXscreen& d = Screen();
  d.List_Outbound_TYPE = d.List_Outbound_SSR = d.List_Outbound_RULE = d.List_Outbound_SID =
      d.List_Outbound_ADES = true;
  // With at most three characters, the SID "ARNEM1E" shows as "ARN".
  gSettings.CurrentViewSettings.List_Outbound_SID_MaxChars = 3;
  AddTarget("KLM1", 0, 0).squawk = "4321";
  hostsim::FlightPlanRecord& plan = Plan("KLM1");
  plan.aircraftType = "B7378";
  plan.route = "ARNEM IFR UL620";
  plan.sid = "ARNEM1E";
  plan.destination = "LEMD";
  plan.squawk = "1234";
  // The host knows KLM1's plan, but not GONE2's. GONE2's cells stay empty except for its stored
  // squawk. Its age of 6000 seconds reads "100:00", because the minutes do not wrap at 60.
  gShared.OutboundLists.at(0) = {Departed("KLM1", 65), Departed("GONE2", 6000)};
  gShared.OutboundLists[0][1].squawk = "7000";
  DrawOutbound();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"09 OUTBOUND", "DT", "C/S", "TYPE", "SSR", "RULE", "SID", "ADES",
                                               "01:05", "KLM1", "ZZZZ", "1234", "Z", "ARN", "LEMD", "100:00",
                                               "GONE2", "", "7000", "", "", ""}));
  // The target replies with another code; the plan the host no longer has
  // is old enough to count as never coupled.
  EXPECT_EQ(ColourOf("1234"), RGB(200, 0, 0));
  EXPECT_EQ(ColourOf("7000"), RGB(200, 0, 0));
  // Each departed row registers a "line:" object numbered by its position in the list.
  EXPECT_EQ(Ids(Outbound09), (std::vector<std::string>{"title", "close", "OW", "line:0", "line:1"}));

  // The code is put right: the mark goes at the next drawing.
  plan.squawk = "4321";
  // The mismatch flag stored in the row is worked out again at this drawing and comes out false.
  // The code is then drawn in the foreground colour.
  DrawOutbound();
  EXPECT_EQ(ColourOf("4321"), RGB(3, 0, 0));
  EXPECT_FALSE(gShared.OutboundLists[0][0].squawkMismatch);
}

TEST_F(RunwayEndWindowsTest, AnInformationAlertNeverHidesAnEmergency) {
  gShared.InboundLists.at(1) = {Approach("KLM1", 3), Approach("BAW2", 4)};
  gShared.AlertMap_RMCA_Info["KLM1"] = "KLM1";
  gStands.EmergencySquawks["KLM1"] = {"KLM1", "7700"};
  gShared.AlertMap_No_Contact_Info["BAW2"] = "BAW2";
  // KLM1 has an RMCA information alert and emergency squawk 7700, and is shown in the warning text
  // colour. BAW2 has only a no-contact information alert, and is shown in the caution text colour.
  DrawInbound();
  EXPECT_EQ(ColourOf("KLM1"), RGB(1, 0, 0));
  EXPECT_EQ(ColourOf("BAW2"), RGB(2, 0, 0));
}

}  // namespace
}  // namespace display_test
