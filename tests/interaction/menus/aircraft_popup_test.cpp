/*
 * Exercises the popup opened for a selected flight: its title, its entries as text, function id
 * and check value, and what running those functions does to the plan, the host and shared state.
 * The fixture builds one departure, KLM1, selects it and runs a function id with an item text.
 * Results are read back from the events the simulated host records, such as popupList, popupEntry,
 * popupEdit and handoff calls, and from the globals gSettings, gStands, gShared and gInteraction,
 * which several tests set before a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/click_test_support.h"
#include "settings/settings_state.h"
#include "shared/host_values.h"
#include "stands/stands_state.h"

namespace {

using click_test::ClickTest;

// Every run re-selects KLM1, so a test may change the plan between runs and act on it again.
class AircraftPopupTest : public ClickTest {
 protected:
  // KLM1 departs from EHAM, tracked by us (EHAM_TWR) and coordinated to
  // EHAM_APP, which is online.
  hostsim::FlightPlanRecord& AddDeparture() {
    Sim().AddController("EHAM_APP", "APP", FACILITY_APPROACH, 119.05);
    hostsim::FlightPlanRecord& plan = AddFlight("KLM1");
    plan.origin = "EHAM";
    plan.destination = "EGLL";
    plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
    plan.trackingCallsign = "EHAM_TWR";
    plan.nextController = "EHAM_APP";
    // PUSH is the ground-state word the first entry shows, as "   Push   " while capital menus are
    // off.
    plan.groundState = "PUSH";
    // The WX_ marker is what gives the Weather entry its check value 1; the other marker entries
    // show 0.
    plan.SetScratchPad("WX_RWY 22");
    return plan;
  }
  void SelectAndRun(int id, const std::string& text = "-") {
    Screen();
    Sim().Select("KLM1");
    Function(id, text);
  }
  // The entries of the popup, each as "text|function|check", with "|off"
  // for a disabled one.
  std::vector<std::string> Entries() {
    // Example: a tracked flight's Weather entry becomes "  Weather  |120|1"; the disabled entries
    // in the lists below carry function 0 and a trailing "|off", as in "   Stand   |0|2|off".
    std::vector<std::string> entries;
    for (const auto& e : Events("popupEntry")) {
      entries.push_back(e.Text("text") + "|" + std::to_string(e.Int("fn")) + "|" + std::to_string(e.Int("check")) +
                        (e.Flag("disabled") ? "|off" : ""));
    }
    return entries;
  }
  std::string Title() {
    // Reports the list count instead of a title unless there is exactly one popup list, so a
    // missing or doubled popup fails with a readable value.
    const auto lists = Events("popupList");
    return lists.size() == 1 ? lists[0].Text("title") : "(" + std::to_string(lists.size()) + " lists)";
  }
  std::string ScratchPad() { return Plan("KLM1").ScratchPad(); }
};

TEST_F(AircraftPopupTest, PopupOfATrackedDeparture) {
  AddDeparture();
  SelectAndRun(112);
  EXPECT_EQ(Title(), "KLM1");
  const std::vector<std::string> expected = {
      "   Push   |135|2",  "-----------|0|2|off", "  Assume   |0|2|off", " Trans APP|120|2",
      "  Man Trf  |120|2", "   Free    |120|2",   "    FPL    |143|2",   "   Stand   |0|2|off",
      " MissedApp |120|0", " Inbd Est  |120|0",   " Irregular |120|0",   "  Weather  |120|1",
  };
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(Count("requestRefresh"), 0u);
}

// Traced from the table: phase 0 gives function 135 whatever the word, with TXIN shown as "---";
// destination EHAM in phase 1 or 2 gives 137; phase 1 towards EGLL has no ground-state entry, so
// Assume comes first.
TEST_F(AircraftPopupTest, GroundStateEntryTexts) {
  hostsim::FlightPlanRecord& plan = AddDeparture();
  struct Case {
    const char* word;
    bool capitals;
    int phase;
    const char* destination;
    const char* entry;
  };
  const Case cases[] = {
      {"PUSH", false, 0, "EGLL", "   Push   |135|2"},    {"PUSH", true, 0, "EGLL", "   PUSH   |135|2"},
      {"TXIN", false, 0, "EGLL", "    ---    |135|2"},   {"ONFREQ", false, 0, "EGLL", "  On freq  |135|2"},
      {"PARK", false, 2, "EHAM", "  Parked  |137|2"},    {"PUSH", false, 1, "EHAM", "    ---    |137|2"},
      {"PUSH", false, 1, "EGLL", "  Assume   |0|2|off"},  // no ground-state entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    plan.groundState = c.word;
    plan.phase = c.phase;
    plan.destination = c.destination;
    gSettings.CurrentViewSettings.System_State_CAPS_Menus = c.capitals;
    SelectAndRun(112);
    ASSERT_FALSE(Entries().empty());
    EXPECT_EQ(Entries()[0], c.entry);
  }
}

// The gStands ground state TAXI replaces the plan's PUSH at first; once the last radar report
// moves to 52.0, 3.0, away from both route points, the popup shows PUSH again and the KLM1 map
// entry is erased.
TEST_F(AircraftPopupTest, ScratchPadStateOfAFlightFarFromItsRouteEndsIsDropped) {
  hostsim::FlightPlanRecord& plan = AddDeparture();
  plan.points = {{"EHAM", hostsim::MakePosition(52.30, 4.75)}, {"EGLL", hostsim::MakePosition(51.47, -0.45)}};
  gStands.GroundStateMap["KLM1"] = "TAXI";
  SelectAndRun(112);
  EXPECT_EQ(Entries()[0], "   Taxi   |135|2");

  Sim().world().FindTarget("KLM1")->reports.back().position = hostsim::MakePosition(52.0, 3.0);
  SelectAndRun(112);
  EXPECT_EQ(Entries()[0], "   Push   |135|2");
  EXPECT_FALSE(gStands.GroundStateMap.contains("KLM1"));
}

// Tracked by EHAM_APP with a transfer to us initiated, the popup keeps twelve rows but only Assume
// is active, with function 120; Weather keeps check 1 while disabled. In the NOTIFIED state Assume
// is disabled too.
TEST_F(AircraftPopupTest, FlightOfAnotherControllerCanOnlyBeAssumedWhenOffered) {
  hostsim::FlightPlanRecord& plan = AddDeparture();
  plan.trackingCallsign = "EHAM_APP";
  plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED;
  SelectAndRun(112);
  std::vector<std::string> entries = Entries();
  ASSERT_EQ(entries.size(), 12u);
  EXPECT_EQ(entries[0], "   Push   |0|2|off");
  EXPECT_EQ(entries[2], "  Assume   |120|2");
  EXPECT_EQ(entries[3], " Trans ---|0|2|off");
  EXPECT_EQ(entries[5], "   Free    |0|2|off");
  EXPECT_EQ(entries[11], "  Weather  |0|1|off");

  plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_NOTIFIED;
  SelectAndRun(112);
  EXPECT_EQ(Entries()[2], "  Assume   |0|2|off");
}

// An observer with no tracker gets four rows, only FPL active; with System_Alert_Irregular cleared
// no Irregular row appears.
TEST_F(AircraftPopupTest, ObserverGetsFlightPlanAndMarkersOnly) {
  hostsim::FlightPlanRecord& plan = AddDeparture();
  plan.trackingCallsign.clear();
  Sim().world().myself.controller = false;
  gSettings.System_Alert_Irregular.clear();
  SelectAndRun(112);
  const std::vector<std::string> expected = {"    FPL    |143|2", " MissedApp |0|0|off", " Inbd Est  |0|0|off",
                                             "  Weather  |0|1|off"};
  EXPECT_EQ(Entries(), expected);
}

// In pro mode row 8 becomes Uncorrelate; item text "S" disables it, and function 116 sends one
// uncorrelate for the selected callsign.
TEST_F(AircraftPopupTest, UncorrelateInProModeUnlessTheLabelShowsThePlanAlone) {
  AddDeparture();
  gShared.Equip_ProMode = true;
  SelectAndRun(112, "-");
  EXPECT_EQ(Entries()[8], "Uncorrelate|116|2");
  SelectAndRun(112, "S");
  EXPECT_EQ(Entries()[8], "Uncorrelate|0|2|off");

  SelectAndRun(116);
  ASSERT_EQ(Count("uncorrelate"), 1u);
  EXPECT_EQ(Events("uncorrelate")[0].Text("callsign"), "KLM1");
}

// Function 120 acts by the picked row's item text, spaces included: " Trans APP" hands off to the
// next controller, "  Man Trf  " raises the transfer popup request with its area, and 121 hands
// off to the callsign given as text.
TEST_F(AircraftPopupTest, PopupEntriesActOnTheSelectedFlight) {
  hostsim::FlightPlanRecord& plan = AddDeparture();
  SelectAndRun(120, " Trans APP");
  ASSERT_EQ(Count("initiateHandoff"), 1u);
  EXPECT_EQ(Events("initiateHandoff")[0].Text("target"), "EHAM_APP");

  SelectAndRun(120, "  Man Trf  ");
  EXPECT_TRUE(gShared.TransferPopupRequest);
  EXPECT_EQ(gShared.TransferPopupArea.left, 10);
  EXPECT_EQ(gShared.TransferPopupArea.bottom, 40);

  SelectAndRun(121, "EHAM_GND");
  EXPECT_EQ(Events("initiateHandoff")[0].Text("target"), "EHAM_GND");

  plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
  SelectAndRun(120, "   Free    ");
  EXPECT_EQ(Count("endTracking"), 1u);

  // On an assumed plan Assume starts tracking; on a transfer to us it accepts the handoff instead.
  SelectAndRun(120, "  Assume   ");
  EXPECT_EQ(Count("startTracking"), 1u);
  plan.trackingCallsign = "EHAM_APP";
  plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED;
  SelectAndRun(120, "  Assume   ");
  EXPECT_EQ(Count("acceptHandoff"), 1u);
  EXPECT_EQ(Count("requestRefresh"), 0u);
}

// Weather toggles the WX_ prefix, "WX_RWY 22" to "RWY 22" and back; MissedApp puts MISAP_ in front
// of the markers already there.
TEST_F(AircraftPopupTest, MarkerEntriesToggleTheirMarkerInTheScratchPad) {
  AddDeparture();
  SelectAndRun(120, "  Weather  ");
  EXPECT_EQ(ScratchPad(), "RWY 22");
  SelectAndRun(120, "  Weather  ");
  EXPECT_EQ(ScratchPad(), "WX_RWY 22");
  SelectAndRun(120, " MissedApp ");
  EXPECT_EQ(ScratchPad(), "MISAP_WX_RWY 22");
}

// Function 144 replaces the remark and rewrites the markers in a fixed order: "EST_MISAP_OLD" with
// NEW becomes "MISAP_EST_NEW". Without a selected plan it changes nothing.
TEST_F(AircraftPopupTest, RemarkEditKeepsTheMarkersInTheirOrder) {
  AddDeparture().SetScratchPad("EST_MISAP_OLD");
  SelectAndRun(144, "NEW");
  EXPECT_EQ(ScratchPad(), "MISAP_EST_NEW");

  Sim().world().aselPlan = nullptr;
  Function(144, "OTHER");
  EXPECT_EQ(ScratchPad(), "MISAP_EST_NEW");
}

// These ids do not act at once: each stores a pending id with the callsign, click area and point
// in gInteraction for the next refresh, recording no host event. For 135 and 137 the stored id
// depends on capital menus; the stand assignment must stay unchanged.
TEST_F(AircraftPopupTest, MenusOfThePluginAndTheHostAreLeftForTheNextRefresh) {
  AddDeparture();
  gStands.StandAssignments["KLM1"] = {"EGLL", "512", true};
  struct Case {
    int id;
    bool capitals;
    int pending;
  };
  const Case cases[] = {{117, false, 1},  {135, false, 27}, {135, true, 13},
                        {137, false, 25}, {137, true, 28},  {143, false, -7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    gInteraction.PendingTagFunctionId = 0;
    gSettings.CurrentViewSettings.System_State_CAPS_Menus = c.capitals;
    SelectAndRun(c.id, "");
    EXPECT_EQ(gInteraction.PendingTagFunctionId, c.pending);
    EXPECT_EQ(gInteraction.PendingTagFunctionCallsign, "KLM1");
    EXPECT_EQ(gInteraction.PendingTagFunctionArea.right, 110);
    EXPECT_EQ(gInteraction.PendingTagFunctionPoint.x, 60);
    EXPECT_TRUE(Sim().transcript().Events().empty());
  }
  EXPECT_FALSE(gStands.StandAssignments["KLM1"].changed);

  gInteraction.PendingTagFunctionId = 0;
  Sim().world().aselPlan = nullptr;
  Function(143, "");
  EXPECT_EQ(gInteraction.PendingTagFunctionId, 0);
}

// An uncorrelated target gets a one-row popup titled by its squawk, or "----" once primary only.
// Correlate (114) opens an empty edit bound to 115, which correlates the target with the typed
// callsign in capitals.
TEST_F(AircraftPopupTest, CorrelatingATargetWithATypedCallsign) {
  AddFlight("KLM9", false);
  hostsim::RadarTargetRecord& target = AddTarget("T1");
  target.reports.back().squawk = "4321";
  Screen();
  Sim().Select("T1");
  Function(113, "-");
  EXPECT_EQ(Title(), "4321");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Correlate|114|2"});

  target.reports.back().radarFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY;
  Function(113, "-");
  EXPECT_EQ(Title(), "----");

  Function(114, "Correlate");
  const auto edits = Events("popupEdit");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].Int("fn"), 115);
  EXPECT_EQ(edits[0].Text("text"), "");

  Function(115, "klm9");
  const auto correlations = Events("correlate");
  ASSERT_EQ(correlations.size(), 1u);
  EXPECT_EQ(correlations[0].Text("callsign"), "KLM9");
  EXPECT_TRUE(correlations[0].Flag("ok"));
}

}  // namespace
