/*
 * Drives the plug-in through the host simulator to check four callback paths: a flight-plan
 * disconnect that must purge one callsign from every per-flight store, display creation that
 * accepts one exact type name, runway activity changes that rebuild the active runway sets, and
 * the mouse hook that turns wheel deltas into scroll requests. Each test reads and writes the
 * process-wide state objects directly and relies on the fixture to reset them before and after.
 */
#include "core_test_support.h"
#include "platform/user.h"
#include "platform/worker.h"

namespace {

using core_test::PluginTest;
using CallbacksTest = PluginTest;

// Every per-callsign store that a disconnect clears, filled for two flights.
void FillStores(const std::string& callsign) {
  // Each of the eight alert maps gets one entry keyed by the callsign, which adds eight to the
  // StoresHolding count.
  for (AlertMap* map : {&gShared.AlertMap_APW, &gShared.AlertMap_RVM, &gShared.AlertMap_Rwy_Closed,
                        &gShared.AlertMap_Rwy_Closed_Info, &gShared.AlertMap_Rwy_Type,
                        &gShared.AlertMap_Rwy_Type_Info, &gShared.AlertMap_Twy_Closed, &gShared.AlertMap_Twy_Type}) {
    (*map)[callsign] = callsign;
  }
  // Resizing only when empty means the first call creates the paths and later calls reuse them;
  // the count of 20 asserted below needs exactly two paths here.
  if (gSettings.ApproachPaths.empty()) gSettings.ApproachPaths.resize(2);
  for (ApproachPath& path : gSettings.ApproachPaths) path.labelOffsets[callsign] = {};
  gStands.AcknowledgedAreaAlerts.insert(callsign);
  gStands.StandAssignments[callsign] = {"EHAM", "D7", false};
  gShared.RebroadcastWatch.insert(callsign);
  gStands.AutoAssignDone.insert(callsign);
  gStands.EmergencySquawks[callsign] = {callsign, "7700"};
  gStands.GroundStateMap[callsign] = "TAXI";
  // Each inbound list gets the callsign appended at its end, so the order of FillStores calls
  // decides the row order.
  if (gShared.InboundLists.empty()) gShared.InboundLists.resize(2);
  for (auto& rows : gShared.InboundLists) {
    ApproachRow row;
    row.targetCallsign = callsign;
    rows.push_back(row);
  }
}

// How many of the stores hold the callsign.
int StoresHolding(const std::string& callsign) {
  int n = 0;
  for (const AlertMap* map : {&gShared.AlertMap_APW, &gShared.AlertMap_RVM, &gShared.AlertMap_Rwy_Closed,
                              &gShared.AlertMap_Rwy_Closed_Info, &gShared.AlertMap_Rwy_Type,
                              &gShared.AlertMap_Rwy_Type_Info, &gShared.AlertMap_Twy_Closed,
                              &gShared.AlertMap_Twy_Type}) {
    n += map->contains(callsign);
  }
  for (const ApproachPath& path : gSettings.ApproachPaths) n += path.labelOffsets.contains(callsign);
  n += gStands.AcknowledgedAreaAlerts.contains(callsign) + gStands.StandAssignments.contains(callsign) +
       gShared.RebroadcastWatch.contains(callsign) + gStands.AutoAssignDone.contains(callsign) +
       gStands.EmergencySquawks.contains(callsign) + gStands.GroundStateMap.contains(callsign);
  for (const auto& rows : gShared.InboundLists) {
    for (const ApproachRow& row : rows) n += row.targetCallsign == callsign;
  }
  // Stands are counted by their parked callsign, which FillStores never sets; the test parks
  // flights itself.
  for (const Stand& stand : gStands.Store.stands) n += stand.parkedCallsign == callsign;
  return n;
}

TEST_F(CallbacksTest, DisconnectForgetsTheFlightEverywhereAndKeepsTheOthers) {
  Load();
  sim().AddFlightPlan("KLM1");
  sim().AddFlightPlan("KLM2");
  // Filling KLM2, then KLM1, then KLM10 puts KLM1 in the middle of each inbound list, so the
  // removal has to close a gap.
  FillStores("KLM2");
  FillStores("KLM1");
  FillStores("KLM10");  // a longer callsign with the same start stays
  gStands.Store.stands.resize(4);
  gStands.Store.stands[0].parkedCallsign = "KLM1";
  gStands.Store.stands[1].parkedCallsign = "KLM2";
  gStands.Store.stands[3].parkedCallsign = "KLM1";
  const int otherBefore = StoresHolding("KLM2");
  // 20 = 8 alert maps + 2 approach paths + 6 single stores + 2 inbound lists + 2 stands parked by
  // KLM1.
  ASSERT_EQ(StoresHolding("KLM1"), 20);

  ASSERT_TRUE(sim().DisconnectFlightPlan("KLM1"));
  EXPECT_EQ(StoresHolding("KLM1"), 0);
  EXPECT_EQ(StoresHolding("KLM2"), otherBefore);
  // KLM10 is parked on no stand, so it keeps the 18 entries FillStores gave it.
  EXPECT_EQ(StoresHolding("KLM10"), 18);
  // Remaining inbound rows keep their order.
  std::vector<std::string> rows;
  for (const ApproachRow& row : gShared.InboundLists[0]) rows.push_back(row.targetCallsign);
  EXPECT_EQ(rows, (std::vector<std::string>{"KLM2", "KLM10"}));
}

TEST_F(CallbacksTest, DisplayCreatedOnlyForTheExactTypeName) {
  Load();
  // Lower case, a trailing space, a prefix and the empty string are each refused with a null
  // screen.
  for (const char* name : {"apronis display", "Apronis display ", "Apronis", ""}) {
    EXPECT_EQ(plugin().OnRadarScreenCreated(name, false, true, true, false), nullptr) << name;
  }
  sim().AddDisplay("Apronis display");
  sim().Start();
  const auto created = sim().transcript().Events("displayCreated");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_TRUE(created[0].Flag("accepted"));
  // Its first refresh made it current; closing it clears that.
  ASSERT_NE(gDisplay.CurrentScreen, nullptr);
  sim().CloseDisplay(0);
  EXPECT_EQ(gDisplay.CurrentScreen, nullptr);
}

TEST_F(CallbacksTest, RunwayChangeRebuildsActiveRunways) {
  Load();
  sim().AddRunway("EHAM Schiphol", "18R", "36L", hostsim::MakePosition(52.36, 4.71),
                  hostsim::MakePosition(52.33, 4.71));
  sim().AddRunway("EHAM Schiphol", "06", "24", hostsim::MakePosition(52.29, 4.74),
                  hostsim::MakePosition(52.31, 4.78));
  // The EDDF runway is never made active, so no EDDF key may appear in the sets.
  sim().AddRunway("EDDF", "25C", "07C", hostsim::MakePosition(50.04, 8.58), hostsim::MakePosition(50.03, 8.53));
  // Stale view names are seeded so the test can see the rebuild empty them.
  gSettings.CurrentViewSettings.ArrivalRunwayNames = {"27"};
  gSettings.CurrentViewSettings.DepartureRunwayNames = {"24"};
  gShared.RefreshRequested = false;
  // A pending positive timer value shows that the runway change resets it to -1.
  gShared.NextMapActivationCheck = 400;

  // Without a display the background rebuild waits for the timer.
  ASSERT_TRUE(sim().SetRunwayActivity("EHAM Schiphol", "18R", false, true));
  ASSERT_TRUE(sim().SetRunwayActivity("EHAM Schiphol", "24", true, true));
  EXPECT_EQ(gShared.ActiveArrivalRunways, (RunwaySetsByAirport{{"EHAM", {"18R", "24"}}}));
  EXPECT_EQ(gShared.ActiveDepartureRunways, (RunwaySetsByAirport{{"EHAM", {"24"}}}));
  EXPECT_TRUE(gSettings.CurrentViewSettings.ArrivalRunwayNames.empty());
  EXPECT_TRUE(gSettings.CurrentViewSettings.DepartureRunwayNames.empty());
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  EXPECT_TRUE(gShared.RefreshRequested);

  // With a current display it is asked at once.
  OpenDisplay();
  gShared.RefreshRequested = false;
  const std::size_t mark = Mark();
  ASSERT_TRUE(sim().SetRunwayActivity("EHAM Schiphol", "18R", false, false));
  // With a current display, the map content is refreshed once at once and the flag stays clear,
  // instead of the timer path above.
  EXPECT_EQ(Count("refreshMapContent", mark), 1u);
  EXPECT_FALSE(gShared.RefreshRequested);
  // Clearing both flags of 18R drops it, leaving only 24 for EHAM.
  EXPECT_EQ(gShared.ActiveArrivalRunways, (RunwaySetsByAirport{{"EHAM", {"24"}}}));
}

class MouseHookTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    Load();
  }
  // One wheel event of `delta` units; true when it reached the host.
  bool Wheel(int delta) { return platform::DeliverMouseWheel(delta, POINT{5, 5}, nullptr); }
  // The notches of the waiting request (0 none); the request is then served.
  int TakeRequest() {
    // exchange reads and zeroes the count in one atomic step; clearing WheelBusy afterwards is
    // what lets the next event hand over notches.
    const int notches = gShared.WheelRequestNotches.exchange(0);
    gShared.WheelBusy = false;
    return notches;
  }
};

TEST_F(MouseHookTest, WholeNotchesBecomeARequestAndRemaindersKeepTheirSign) {
  struct Case {
    std::vector<int> deltas;
    int notches;
    int remainder;
  };
  // The cases show a notch of 120 units, truncated toward zero: -150 gives -1 notch and -30 left,
  // and -100 + -100 = -200 gives -1 and -80.
  const Case cases[] = {
      {{40, 40, 40}, 1, 0},  // one notch on the third event
      {{-150}, -1, -30},     // one notch down, -30 left
      {{240}, 2, 0},         // two notches at once
      {{100, -20}, 0, 80},   // never a whole notch
      {{-100, -100}, -1, -80},
  };
  gShared.WheelTarget = 99301;
  for (const Case& c : cases) {
    // Each case starts from a zero sum so remainders do not carry into the next case.
    gCore.WheelDeltaSum = 0;
    for (int delta : c.deltas) EXPECT_FALSE(Wheel(delta)) << "a wheel event over a target is swallowed";
    EXPECT_EQ(gCore.WheelDeltaSum, c.remainder) << c.deltas.front();
    // Busy is set exactly when whole notches were handed over.
    EXPECT_EQ(gShared.WheelBusy.load(), c.notches != 0);
    if (c.notches != 0) {
      EXPECT_EQ(gShared.WheelRequestTarget.load(), 99301);
    }
    EXPECT_EQ(TakeRequest(), c.notches) << c.deltas.front();
  }
}

TEST_F(MouseHookTest, NotchesWaitWhileARequestIsUnserved) {
  gShared.WheelTarget = 10002;
  EXPECT_FALSE(Wheel(120));
  // While the first request is unserved, 150 and then 120 only add up: 0 + 150 + 120 = 270.
  EXPECT_FALSE(Wheel(150));
  EXPECT_FALSE(Wheel(120));
  EXPECT_EQ(gCore.WheelDeltaSum, 270);
  EXPECT_EQ(TakeRequest(), 1) << "the waiting request keeps its own notches";
  // The first event after it was served hands over every whole notch.
  EXPECT_FALSE(Wheel(10));
  // 270 + 10 = 280 holds two whole notches, 240, and leaves 40.
  EXPECT_EQ(gCore.WheelDeltaSum, 40);
  EXPECT_EQ(TakeRequest(), 2);
  EXPECT_EQ(platform::RunningModuleWorkers(reinterpret_cast<const void*>(&MouseHookProc)), 0u)
      << "the wheel starts no thread";
}

TEST_F(MouseHookTest, EventsOutsideATargetClearTheSum) {
  gCore.WheelDeltaSum = 70;
  gShared.WheelTarget = 0;
  EXPECT_TRUE(Wheel(120));  // no target: the host scrolls
  EXPECT_EQ(gCore.WheelDeltaSum, 0);
  gCore.WheelDeltaSum = 70;
  gShared.WheelTarget = -1;
  EXPECT_FALSE(Wheel(120));  // a plug-in area that must not scroll
  EXPECT_EQ(gCore.WheelDeltaSum, 0);
}

TEST_F(MouseHookTest, OtherMessagesAndSwitchedOffWheelReachTheHost) {
  gShared.WheelTarget = 99301;
  gCore.WheelDeltaSum = 70;
  constexpr UINT kHorizontalWheel = 0x020E;
  constexpr UINT kMouseMove = 0x0200;
  // Neither the horizontal wheel nor a mouse move touches the 70 already summed.
  EXPECT_TRUE(platform::DeliverMouseMessage(kHorizontalWheel, POINT{5, 5}, 120u << 16, nullptr));
  EXPECT_TRUE(platform::DeliverMouseMessage(kMouseMove, POINT{5, 5}, 0, nullptr));
  // With the wheel setting off, even a vertical wheel event over a target reaches the host and
  // leaves the sum alone.
  gSettings.System_UseMouseWheel = false;
  EXPECT_TRUE(Wheel(120));
  EXPECT_EQ(gCore.WheelDeltaSum, 70);
}

}  // namespace
