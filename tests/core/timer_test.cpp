/*
 * Drives the plugin's timer handler one tick at a time through OnTimer and checks what each tick
 * does to the shared state, the open display and the recorded host transcript. Each test loads the
 * plugin and sets globals such as gShared, gSettings, gStands and gMaps directly. It then takes a
 * transcript mark and counts or reads the events logged after it. The tests pass in the tick
 * counters themselves, so gaps and multiples are chosen to sit just on either side of each
 * threshold.
 */
#include "core_test_support.h"
#include "platform/clock.h"

namespace {

using core_test::PluginTest;

// Tick passes the counter straight to OnTimer, so a test can jump, repeat or go back to any
// counter value.
class TimerTest : public PluginTest {
 protected:
  // Runs one tick of the driver with the given counter.
  void Tick(int counter) { plugin().OnTimer(counter); }
};

TEST_F(TimerTest, NewDisplayIsRedrawnAndMapsEvaluatedAtItsFirstTick) {
  Load();
  CAXscreen& screen = OpenDisplay();
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  gShared.NextMapActivationCheck = 500;  // not due by itself
  gShared.RefreshRequested = false;
  // Only refreshMapContent events after this mark are counted, so any redraw caused by OpenDisplay
  // is left out.
  const std::size_t mark = Mark();
  Tick(1);
  EXPECT_EQ(Count("refreshMapContent", mark), 1u);
  EXPECT_EQ(screen.TimerCounterSeen, 1);
  // Evaluated in the same tick: the next check moved to the next minute.
  EXPECT_GT(gShared.NextMapActivationCheck, 1);
  EXPECT_LT(gShared.NextMapActivationCheck, 500);
}

TEST_F(TimerTest, DisplayNotCurrentForMoreThanFiveTicksIsRedrawn) {
  Load();
  CAXscreen& screen = OpenDisplay();
  gShared.RefreshRequested = false;
  struct Case {
    int lastTick;
    int counter;
    bool redrawn;
  };
  // Gaps of 5 and 6 ticks bracket the limit: 100 to 105 keeps the display, 100 to 106 redraws it,
  // and 105 to 106 is a plain next tick. TimerCounterSeen follows the counter in every case.
  for (Case c : {Case{100, 105, false}, Case{100, 106, true}, Case{105, 106, false}}) {
    screen.TimerCounterSeen = c.lastTick;
    screen.TimerCounterAtRefresh = c.lastTick;
    const std::size_t mark = Mark();
    Tick(c.counter);
    EXPECT_EQ(Count("refreshMapContent", mark), c.redrawn ? 1u : 0u) << c.lastTick << " -> " << c.counter;
    EXPECT_EQ(screen.TimerCounterSeen, c.counter);
  }
}

TEST_F(TimerTest, WheelTargetDroppedWhenNoRefreshSinceThePreviousTick) {
  Load();
  CAXscreen& screen = OpenDisplay();
  screen.TimerCounterSeen = 40;
  screen.TimerCounterAtRefresh = 40;
  gShared.WheelTarget = 10001;
  // At 41 the last refresh, 40, is the previous tick, so the target stays. At 42 the previous tick
  // was 41 and the refresh is still 40, so it is cleared.
  Tick(41);
  EXPECT_EQ(gShared.WheelTarget.load(), 10001);
  Tick(42);
  EXPECT_EQ(gShared.WheelTarget.load(), 0);
}

TEST_F(TimerTest, LabelOffsetsOfVanishedTargetsDroppedOnTheMinute) {
  Load();
  hostsim::RadarTargetRecord& target = sim().AddRadarTarget("KLM1");
  sim().AddReport(target, 0, 52.3, 4.76);
  CAXscreen& screen = OpenDisplay();
  // GONE has no radar target, while KLM1 has one with the report added above.
  screen.LabelPlacements = {{"KLM1", {}}, {"GONE", {}}};
  // Counter 59 leaves both entries, and 60 drops the one without a target.
  Tick(59);
  EXPECT_EQ(screen.LabelPlacements.size(), 2u);
  Tick(60);
  EXPECT_EQ(screen.LabelPlacements.size(), 1u);
  EXPECT_TRUE(screen.LabelPlacements.contains("KLM1"));
}

TEST_F(TimerTest, ListsRebuiltEverySixthTickOrAtTheNextTickAfterARequest) {
  Load();
  std::vector<int> rebuilt;
  // Setting NextListRebuild to zero is a request, and the loop spots a rebuild by the mark
  // changing.
  for (int counter = 1; counter <= 20; ++counter) {
    if (counter == 16) gShared.NextListRebuild = 0;  // a request
    const int before = gShared.NextListRebuild;
    Tick(counter);
    if (gShared.NextListRebuild != before) rebuilt.push_back(counter);
    // BlinkPhase flips every tick: true on even counters, false on odd ones.
    EXPECT_EQ(gShared.BlinkPhase, counter % 2 == 0);
  }
  // The expectations fit a mark set five past each rebuild's counter, with the next rebuild at the
  // first counter beyond it: 1, 7 and 13 are six apart, and the request at 16 rebuilds at once and
  // leaves 16 + 5 = 21.
  EXPECT_EQ(rebuilt, (std::vector<int>{1, 7, 13, 16}));
  EXPECT_EQ(gShared.NextListRebuild, 21);
}

TEST_F(TimerTest, MapActivationReturnsToSecondTwoOfEachMinute) {
  Load();
  OpenDisplay();
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  // The next check after an evaluation at UTC second s.
  struct Case {
    int second;
    int next;
  };
  const std::int64_t minute = 1717243200;  // a whole minute
  // Each expected value is the counter plus the seconds to the next second 2, less one. Second 30
  // gives 100 + 32 - 1 = 131 and second 59 gives 100 + 3 - 1 = 102. Second 1 waits for the
  // following minute: 100 + 61 - 1 = 160.
  for (Case c : {Case{0, 101}, Case{1, 160}, Case{30, 131}, Case{59, 102}}) {
    platform::SetCurrentSeconds(minute + c.second);
    gShared.NextMapActivationCheck = -1;
    Tick(100);
    EXPECT_EQ(gShared.NextMapActivationCheck, c.next) << "second " << c.second;
  }

  // A forced evaluation at second 30, then one at second 2 of each minute.
  gShared.NextMapActivationCheck = -1;
  std::vector<int> evaluatedAtSecond;
  // Counters 1000 to 1149 run through seconds 30 to 179 past the minute, one second per tick.
  // Evaluations fall at counter 1000 (second 30), then at 1032 and 1092 (second 2); the next would
  // need counter 1152.
  for (int counter = 1000; counter < 1150; ++counter) {
    platform::SetCurrentSeconds(minute + 30 + (counter - 1000));
    const int before = gShared.NextMapActivationCheck;
    Tick(counter);
    if (gShared.NextMapActivationCheck != before) evaluatedAtSecond.push_back(gShared.CurrentTimeUtc.tm_sec);
  }
  EXPECT_EQ(evaluatedAtSecond, (std::vector<int>{30, 2, 2}));
}

TEST_F(TimerTest, MapActivationWaitsForADisplayWithAnAirport) {
  Load();
  gShared.NextMapActivationCheck = -1;
  // No display is open yet, so the -1 stays.
  Tick(5);
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  OpenDisplay();
  Tick(6);
  // A display whose view has no airport ICAO code still does not trigger an evaluation.
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  Tick(7);
  EXPECT_NE(gShared.NextMapActivationCheck, -1);
}

TEST_F(TimerTest, SettingsProblemsShownOnceInOrder) {
  Load();
  // The unrecognized and invalid items are added interleaved, yet the expected messages list all
  // unrecognized items first, each group in its own order.
  AddSettingsUnrecognizedItem("Foo=1");
  AddSettingsInvalidItem("System_RIM (7)");
  AddSettingsUnrecognizedItem("Bar=2");
  AddSettingsInvalidItem("Color_Arrival (1,2)");
  const std::size_t mark = Mark();
  Tick(1);
  const std::string prefix = "File AXpluginSettings.txt or AXpluginSettingsLocal.txt contains ";
  EXPECT_EQ(Texts("message", mark),
            (std::vector<std::string>{prefix + "an unrecognized item: \"Foo=1\"",
                                      prefix + "an unrecognized item: \"Bar=2\"",
                                      prefix + "invalid data for item System_RIM (7)",
                                      prefix + "invalid data for item Color_Arrival (1,2)"}));
  // Every settings message goes to the AXplugin handler with an empty sender.
  for (const auto& e : sim().transcript().Events("message")) {
    if (e.Text("text").starts_with(prefix)) {
      EXPECT_EQ(e.Text("handler"), "AXplugin");
      EXPECT_EQ(e.Text("sender"), "");
    }
  }
  const std::size_t second = Mark();
  // A second tick shows nothing, because the problems are reported only once.
  Tick(2);
  EXPECT_EQ(Count("message", second), 0u);
}

TEST_F(TimerTest, StandRebroadcastWhenAFlightLeavesState5) {
  Load();
  auto& leaving = sim().AddFlightPlan("KLM1");
  auto& staying = sim().AddFlightPlan("KLM2");
  auto& unassigned = sim().AddFlightPlan("KLM3");
  for (auto* plan : {&leaving, &staying, &unassigned}) plan->state = EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
  leaving.SetScratchPad("OLD");
  gStands.StandAssignments["KLM1"] = {"EHAM", "D7", false};
  gStands.StandAssignments["KLM2"] = {"EHAM", "B12", false};
  // Tick 1 runs with all three flights assumed; only the state changes made before tick 2 should
  // send anything.
  Tick(1);
  leaving.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_NON_CONCERNED;
  unassigned.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_NON_CONCERNED;
  const std::size_t mark = Mark();
  Tick(2);
  // KLM1 gets the stand text AXP/S/D7 and then its own scratch pad OLD back. KLM3 left too but had
  // no stand assignment, so nothing is sent for it.
  EXPECT_EQ(Texts("scratchPad", mark), (std::vector<std::string>{"AXP/S/D7", "OLD"}));
  // Only KLM2, still assumed, stays in the watch.
  EXPECT_EQ(gShared.RebroadcastWatch, (std::unordered_set<std::string>{"KLM2"}));
  const std::size_t later = Mark();
  Tick(3);
  // KLM1 is no longer watched, so tick 3 sends nothing more.
  EXPECT_EQ(Count("scratchPad", later), 0u);
}

TEST_F(TimerTest, ClosedRunwaysNeedArrivalAndDepartureClosure) {
  Load();
  // Each closure list starts with the airport ICAO code, followed by its runways.
  auto addMap = [](bool on, std::vector<std::string> arr, std::vector<std::string> dep) {
    MapRecord map;
    map.activeManual = on;
    map.closedArrivalRunways = std::move(arr);
    map.closedDepartureRunways = std::move(dep);
    gMaps.mapStore.maps.push_back(std::move(map));
  };
  addMap(true, {"EHAM", "18R", "09"}, {});
  addMap(true, {}, {"EHAM", "18R", "24"});
  addMap(false, {}, {"EHAM", "09"});       // switched off: closes nothing
  addMap(true, {"EDDF", "25C"}, {"EDDF", "25C"});
  gShared.ClosedRunways["LOWW"].insert("16");  // rebuilt from scratch
  Tick(1);
  // EHAM 18R is closed for both arrivals and departures by two maps. EHAM 09 and 24 each have only
  // one side, and the EHAM departure closure of 09 comes from a map that is switched off. EDDF 25C
  // has both sides on one map. The LOWW entry set before the tick is gone.
  EXPECT_EQ(gShared.ClosedRunways, (RunwaySetsByAirport{{"EDDF", {"25C"}}, {"EHAM", {"18R"}}}));
}

TEST_F(TimerTest, StaleRawVideoAndDepartedRowsArePurged) {
  Load();
  const std::int64_t now = sim().world().startEpoch + 10;
  platform::SetCurrentSeconds(now);
  auto track = [](const char* callsign, std::int64_t newest) {
    RawVideoTrack t;
    t.callsign = callsign;
    t.times[0] = newest;
    return t;
  };
  // Tracks are aged by times[0]: A at 31 s and C at 100 s are removed, while B at exactly 30 s and
  // D at 0 s stay.
  gStands.RawVideoTracks = {track("A", now - 31), track("B", now - 30), track("C", now - 100), track("D", now)};
  gSettings.CurrentViewSettings.List_Outbound_ExpiryTime = 600;
  auto row = [](const char* callsign, std::int64_t time) {
    DepartedRow r;
    r.targetCallsign = callsign;
    r.departureTime = time;
    return r;
  };
  // Newest first; the walk from the back stops at the first younger row.
  gShared.OutboundLists = {{row("N", now - 10), row("O", now - 599), row("X", now - 600), row("Y", now - 900)},
                           {row("Z", now - 700), row("M", now - 1)}};
  Tick(1);
  std::vector<std::string> kept;
  for (const auto& t : gStands.RawVideoTracks) kept.push_back(t.callsign);
  EXPECT_EQ(kept, (std::vector<std::string>{"B", "D"}));
  // Walking list 0 from the back drops Y (900 s) and X (exactly 600 s) and stops at O (599 s).
  // List 1 ends with M, one second old, so its walk stops at once and Z at 700 s stays.
  ASSERT_EQ(gShared.OutboundLists.size(), 2u);
  ASSERT_EQ(gShared.OutboundLists[0].size(), 2u);
  EXPECT_EQ(gShared.OutboundLists[0][1].targetCallsign, "O");
  EXPECT_EQ(gShared.OutboundLists[1].size(), 2u);
}

TEST_F(TimerTest, MapRebuildRequestWaitsForADisplay) {
  Load();
  gShared.RefreshRequested = true;
  Tick(1);
  // Without a display the request is kept for a later tick.
  EXPECT_TRUE(gShared.RefreshRequested);
  CAXscreen& screen = OpenDisplay();
  screen.TimerCounterSeen = 2;  // not stale: only the request redraws
  screen.MapSelectionWindow.Rows = {MapSelectionRow(0, "Apron", "Lights", false, 0)};
  const std::size_t mark = Mark();
  // Tick 3 is only one after the seen counter 2, so the redraw comes from the request alone, which
  // also empties the map selection rows.
  Tick(3);
  EXPECT_FALSE(gShared.RefreshRequested);
  EXPECT_TRUE(screen.MapSelectionWindow.Rows.empty());
  EXPECT_EQ(Count("refreshMapContent", mark), 1u);
}

}  // namespace
