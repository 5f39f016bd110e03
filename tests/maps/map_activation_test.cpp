/*
 * Exercises the map activation module through its static entry points. ScheduleHolds is checked
 * against ACTIVE lines at fixed UTC times. The runway, id, callsign and stand matchers are checked
 * against one fixture's inputs. Evaluate and ApplyActions are checked against a store of maps
 * built in the test. Evaluate reads the time from gShared.CurrentTimeUtc, so the fixture resets
 * shared state before each test, and every test sets or keeps that time before calling it.
 */
#include "maps/map_activation.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "shared/state.h"

namespace {

// Builds a broken-down time from calendar fields only; tm_wday and tm_yday stay zero, so the
// weekday cases depend on ScheduleHolds working from the date fields, and tm_isdst -1 leaves
// daylight saving undecided.
std::tm Utc(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return t;
}

// Fields of an ACTIVE line in order: start date, end date, weekday digits, window start time,
// window end time; the cases use weekdays "0" for windows that hold on any day.
std::vector<std::string> Schedule(const char* start, const char* end, const char* weekdays, const char* from,
                                  const char* to) {
  return {"ACTIVE", start, end, weekdays, from, to};
}

// Traced example: the Friday night window ("5", 2200 to 0600) holds on Saturday 15 March at 03:00
// because it opened on Friday, stops at 06:00 sharp, and does not reach Sunday 03:00 because
// Saturday is not listed. An end of 2359 keeps the window open until midnight, 23:59:30 included,
// while 2358 closes at 23:58:00.
TEST(MapSchedule, EachFormAcrossMidnightAndYearEnds) {
  struct Case {
    const char* what;
    std::vector<std::string> line;
    std::tm now;
    bool holds;
  } const cases[] = {
      // Periods: start included, end excluded.
      {"YYMMDD period over new year, inside", Schedule("241231", "250101", "0", "2200", "0600"), Utc(2025, 1, 1, 3, 0), true},
      {"YYMMDD period, at its start", Schedule("241231", "250101", "0", "2200", "0600"), Utc(2024, 12, 31, 22, 0), true},
      {"YYMMDD period, just before", Schedule("241231", "250101", "0", "2200", "0600"), Utc(2024, 12, 31, 21, 59, 59), false},
      {"YYMMDD period, at its end", Schedule("241231", "250101", "0", "2200", "0600"), Utc(2025, 1, 1, 6, 0), false},
      {"YYMMDD period is not repeated", Schedule("240601", "240630", "0", "0000", "2359"), Utc(2025, 6, 15, 12, 0), false},
      {"MMDD 1201-0228, late December", Schedule("1201", "0228", "0", "0000", "2359"), Utc(2024, 12, 20, 12, 0), true},
      {"MMDD 1201-0228, February after", Schedule("1201", "0228", "0", "0000", "2359"), Utc(2025, 2, 10, 12, 0), true},
      {"MMDD 1201-0228, March", Schedule("1201", "0228", "0", "0000", "2359"), Utc(2025, 3, 1, 0, 0), false},
      {"MMDD 1201-0228, November", Schedule("1201", "0228", "0", "0000", "2359"), Utc(2025, 11, 30, 23, 0), false},
      {"MMDD period recurs this year", Schedule("0601", "0630", "0", "0000", "2359"), Utc(2025, 6, 15, 12, 0), true},
      {"MMDD period ends at its end time", Schedule("0101", "1231", "0", "0000", "2359"), Utc(2025, 12, 31, 23, 59, 30), false},
      // Weekly windows: the window that opened yesterday counts today.
      {"Friday night window, Saturday 03:00", Schedule("0101", "1231", "5", "2200", "0600"), Utc(2025, 3, 15, 3, 0), true},
      {"Friday night window, Friday 23:00", Schedule("0101", "1231", "5", "2200", "0600"), Utc(2025, 3, 14, 23, 0), true},
      {"Friday night window, Friday 21:59", Schedule("0101", "1231", "5", "2200", "0600"), Utc(2025, 3, 14, 21, 59), false},
      {"Friday night window, Saturday 06:00", Schedule("0101", "1231", "5", "2200", "0600"), Utc(2025, 3, 15, 6, 0), false},
      {"Friday night window, Sunday 03:00", Schedule("0101", "1231", "5", "2200", "0600"), Utc(2025, 3, 16, 3, 0), false},
      {"weekdays window on Sunday", Schedule("0101", "1231", "12345", "0600", "2200"), Utc(2025, 3, 16, 12, 0), false},
      {"Sunday is 7", Schedule("0101", "1231", "7", "0600", "2200"), Utc(2025, 3, 16, 12, 0), true},
      {"2359 stays open after 23:59", Schedule("0101", "1231", "1234567", "0800", "2359"), Utc(2025, 3, 16, 23, 59, 30), true},
      {"2359 window closed at midnight", Schedule("0101", "1231", "1234567", "0800", "2359"), Utc(2025, 3, 17, 0, 0), false},
      {"other end times close on the minute", Schedule("0101", "1231", "1234567", "0800", "2358"), Utc(2025, 3, 16, 23, 58, 0), false},
      {"MMDD range over new year, night of 31st", Schedule("1230", "0102", "1234567", "2200", "0600"), Utc(2025, 1, 1, 3, 0), true},
      // Once the MMDD range has ended it moves to the next year, also for the
      // tail of the night that opened on its last day.
      {"MMDD range, the morning after it", Schedule("1230", "0102", "1234567", "2200", "0600"), Utc(2025, 1, 3, 3, 0), false},
      {"MMDD range, its last night", Schedule("1230", "0102", "1234567", "2200", "0600"), Utc(2025, 1, 2, 23, 0), true},
      {"MMDD range over new year, a day later", Schedule("1230", "0102", "1234567", "2200", "0600"), Utc(2025, 1, 4, 3, 0), false},
      {"window opened before the range", Schedule("250301", "250331", "1234567", "2200", "0600"), Utc(2025, 3, 1, 3, 0), false},
      {"window opened on the range's last day", Schedule("250301", "250331", "1234567", "2200", "0600"), Utc(2025, 4, 1, 3, 0), true},
      {"YYMMDD range over new year", Schedule("241230", "250102", "1234567", "2200", "0600"), Utc(2025, 1, 1, 3, 0), true},
      {"leap day", Schedule("240229", "240229", "4", "0000", "2359"), Utc(2024, 2, 29, 12, 0), true},
      // Malformed lines never hold.
      {"too few fields", {"ACTIVE", "0101", "1231", "0", "0000"}, Utc(2025, 3, 16, 12, 0), false},
      {"month 13", Schedule("1301", "1231", "0", "0000", "2359"), Utc(2025, 3, 16, 12, 0), false},
      {"letters in a time", Schedule("0101", "1231", "0", "00x0", "2359"), Utc(2025, 3, 16, 12, 0), false},
  };
  // The case label goes into the failure message, since the table shares one EXPECT.
  for (const Case& c : cases) EXPECT_EQ(MapActivation::ScheduleHolds(c.line, c.now), c.holds) << c.what;
}

class MapActivationTest : public ::testing::Test {
 protected:
  // Resets shared state first so values from earlier tests, such as active runways, cannot leak
  // into Evaluate.
  void SetUp() override {
    ResetSharedState();
    gShared.CurrentTimeUtc = Utc(2025, 3, 14, 12, 0);  // a Friday
    // Arrivals on 18R and 06, departures on 24; the runway cases below depend on 24 being only a
    // departure runway.
    arrivals_ = {{"EHAM", {"18R", "06"}}};
    departures_ = {{"EHAM", {"24"}}};
    ids_ = {"TWR", "GND"};
    callsigns_ = {"EHAM_TWR", "EHAM_GND"};
    inputs_.airport = "EHAM";
    inputs_.arrivalRunways = &arrivals_;
    inputs_.departureRunways = &departures_;
    inputs_.onlineControllerIds = &ids_;
    inputs_.onlineControllerCallsigns = &callsigns_;
    inputs_.myPositionId = "TWR";
    inputs_.myCallsign = "EHAM_TWR";
    store_.maps.reserve(16);  // the tests keep references to maps they add
  }

  // A map of folder `folder` named `name`; with groups it follows its rules.
  MapRecord& AddMap(const std::string& folder, const std::string& name, std::vector<ActivationGroup> groups = {}) {
    MapRecord map;
    map.folder = folder;
    map.name = name;
    map.groups = std::move(groups);
    // A map with groups is both ruled and automatic, which Evaluate needs before it will touch
    // activeByRule.
    map.hasActivationRules = map.autoActivation = !map.groups.empty();
    store_.maps.push_back(std::move(map));
    return store_.maps.back();
  }

  // One runway rule with only its first list, the runways that must be active for arrival, filled.
  static ActivationGroup RunwayGroup(std::vector<std::string> arrivalActive) {
    ActivationGroup group;
    group.runwayRules.push_back(RunwayRule{std::move(arrivalActive), {}, {}, {}});
    return group;
  }

  MapStore store_;
  MapActivationInputs inputs_;
  MapActivationRunways arrivals_, departures_;
  MapActivationControllers ids_, callsigns_;
};

// Runway items are the airport code followed by the runway, so "EHA" is too short to name anything
// and "EDDF25C" names an airport with no entry in the inputs. The four lists of a rule are active
// for arrival, active for departure, inactive for arrival and inactive for departure. Every item
// of every list must hold.
TEST_F(MapActivationTest, RuleMatchersTestEveryListOfARule) {
  struct Case {
    const char* what;
    RunwayRule rule;
    bool holds;
  } const runwayCases[] = {
      {"active for arrival", {{"EHAM18R", "EHAM06"}, {}, {}, {}}, true},
      {"one not active", {{"EHAM18R", "EHAM24"}, {}, {}, {}}, false},
      {"airport without entry", {{"EDDF25C"}, {}, {}, {}}, false},
      {"inactive for arrival", {{}, {}, {"EHAM24"}, {}}, true},
      {"active for departure", {{}, {"EHAM24"}, {}, {}}, true},
      {"must be inactive for departure", {{}, {}, {}, {"EHAM24"}}, false},
      {"arrival set is not the departure set", {{}, {"EHAM18R"}, {}, {}}, false},
      {"short item", {{"EHA"}, {}, {}, {}}, false},
  };
  for (const Case& c : runwayCases) EXPECT_EQ(MapActivation::MatchRunwayRules({c.rule}, inputs_), c.holds) << c.what;
  // An empty rule list imposes nothing and holds.
  EXPECT_TRUE(MapActivation::MatchRunwayRules({}, inputs_));

  struct IdCase {
    const char* what;
    IdRule rule;
    bool holds;
  } const idCases[] = {
      {"own id among", {{"APP", "TWR"}, {}, {}, {}}, true},
      {"own id not among", {{"APP"}, {}, {}, {}}, false},
      {"all online", {{}, {"TWR", "GND"}, {}, {}}, true},
      {"one offline", {{}, {"TWR", "DEL"}, {}, {}}, false},
      {"own id excluded", {{}, {}, {"TWR"}, {}}, false},
      {"none online", {{}, {}, {}, {"DEL", "APP"}}, true},
      {"one online", {{}, {}, {}, {"DEL", "GND"}}, false},
  };
  // The id lists are: own id among, all online, own id not among, none online.
  for (const IdCase& c : idCases) EXPECT_EQ(MapActivation::MatchIdRules({c.rule}, inputs_), c.holds) << c.what;
  // Callsign rules test the callsigns, not the ids.
  CallsignRule byCallsign;
  byCallsign.ownAny = {"EHAM_TWR"};
  byCallsign.allOnline = {"EHAM_GND"};
  EXPECT_TRUE(MapActivation::MatchCallsignRules({byCallsign}, inputs_));
  // The same lists read as ids fail, since "EHAM_TWR" is a callsign and not an id.
  EXPECT_FALSE(MapActivation::MatchIdRules({IdRule(byCallsign)}, inputs_));
  // Without online sets nobody is online.
  inputs_.onlineControllerIds = nullptr;
  // With the online id set null, "TWR" counts as offline even though it is also the own id.
  EXPECT_FALSE(MapActivation::MatchIdRules({IdRule{{}, {"TWR"}, {}, {}}}, inputs_));

  store_.occupiedStands = {"EHAM/A1"};
  store_.blockedStands = {"EHAM/B2"};
  StandRule stands;
  stands.occupiedAll = {"EHAM/A1"};
  stands.blockedNone = {"EHAM/B3"};
  // A1 is occupied and B3 is not blocked, so the rule holds.
  EXPECT_TRUE(MapActivation::MatchStandRules(store_, {stands}));
  stands.limitedAll = {"EHAM/A1"};
  // A1 is occupied but not limited, so requiring it limited fails.
  EXPECT_FALSE(MapActivation::MatchStandRules(store_, {stands}));
  stands.limitedAll.clear();
  stands.blockedNone.push_back("EHAM/B2");
  // B2 is blocked, so listing it under blockedNone fails.
  EXPECT_FALSE(MapActivation::MatchStandRules(store_, {stands}));
}

TEST_F(MapActivationTest, GroupsNeedAConditionAndSchedulesNarrowThem) {
  MapRecord& byRunway = AddMap("Rwy", "18R", {RunwayGroup({"EHAM18R"})});
  ActivationGroup limited = RunwayGroup({"EHAM18R"});
  limited.schedules = {Schedule("0101", "1231", "1", "0000", "0600"), Schedule("0101", "1231", "5", "1100", "1300")};
  AddMap("Rwy", "18R day", {limited});
  ActivationGroup nothing;
  AddMap("Rwy", "never", {nothing});
  ActivationGroup otherAirport;
  otherAirport.lvpOnAirports = {"EDDF"};
  AddMap("Lvp", "other airport", {otherAirport});
  ActivationGroup lvpHere;
  lvpHere.lvpOnAirports = {"EHAM"};
  AddMap("Lvp", "here", {lvpHere});

  // At Friday 12:00, map 0 holds by runway, and map 1 holds through its Friday 1100 to 1300 line.
  // Map 2's empty group has neither a condition nor a schedule. Map 4 waits for LVP, which the
  // inputs leave off.
  EXPECT_TRUE(MapActivation::Evaluate(store_, inputs_));
  EXPECT_TRUE(store_.maps[0].activeByRule);
  EXPECT_TRUE(store_.maps[1].activeByRule);   // the second schedule line holds
  EXPECT_FALSE(store_.maps[2].activeByRule);  // no condition and no schedule
  EXPECT_TRUE(store_.maps[3].activeByRule);   // LVP elsewhere sets no condition
  EXPECT_FALSE(store_.maps[4].activeByRule);

  // Nothing changed: rules were evaluated, but the result is false.
  EXPECT_FALSE(MapActivation::Evaluate(store_, inputs_));

  // At 14:00 both schedule lines of map 1 fail, and LVP now holds for the group naming EHAM.
  gShared.CurrentTimeUtc = Utc(2025, 3, 14, 14, 0);
  inputs_.lvp = true;
  EXPECT_TRUE(MapActivation::Evaluate(store_, inputs_));
  EXPECT_TRUE(byRunway.activeByRule);
  EXPECT_FALSE(store_.maps[1].activeByRule);
  EXPECT_TRUE(store_.maps[4].activeByRule);

  // Maps switched to manual are left alone.
  store_.maps[4].autoActivation = false;
  inputs_.lvp = false;
  EXPECT_FALSE(MapActivation::Evaluate(store_, inputs_));
  EXPECT_TRUE(store_.maps[4].activeByRule);
}

TEST_F(MapActivationTest, MapRulesLookOnlyAtEarlierGlobalMaps) {
  // Targets are written "Folder\\Name". Maps 0 to 2 are the ones the rules look at: Lights on by
  // hand, Dark off, and Screen, which is screen-specific and on by hand.
  AddMap("Apron", "Lights").activeManual = true;
  AddMap("Apron", "Dark");
  MapRecord& screen = AddMap("Apron", "Screen");
  screen.screenSpecific = true;
  screen.activeManual = true;

  const auto group = [](std::vector<std::string> on, std::vector<std::string> off) {
    ActivationGroup g;
    g.mapsOn = std::move(on);
    g.mapsOff = std::move(off);
    return g;
  };
  AddMap("Rule", "any on", {group({"Apron\\Dark", "Apron\\Lights"}, {})});
  AddMap("Rule", "none on", {group({"Apron\\Dark"}, {})});
  AddMap("Rule", "blocked", {group({}, {"Apron\\Lights"})});
  AddMap("Rule", "screen map", {group({"Apron\\Screen"}, {})});
  AddMap("Rule", "later map", {group({"Late\\Map"}, {})});
  AddMap("Rule", "later blocks nothing", {group({}, {"Late\\Map"})});
  // A rule map on by this very pass counts for the maps after it.
  AddMap("Rule", "chained", {group({"Rule\\any on"}, {})});
  AddMap("Late", "Map").activeManual = true;

  EXPECT_TRUE(MapActivation::Evaluate(store_, inputs_));
  // In order: "any on" holds through Lights, "none on" fails on Dark, and "blocked" fails because
  // Lights is on. "screen map" fails because screen-specific maps are not counted. "later map"
  // fails because Late\\Map comes after it, and for the same reason "later blocks nothing" holds.
  // "chained" holds through map 3.
  const std::vector<bool> expected = {true, false, false, false, false, true, true};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(store_.maps[3 + i].activeByRule, expected[i]) << store_.maps[3 + i].name;
  }
}

TEST_F(MapActivationTest, ActionsSwitchFoldersAndNamedMapsWithoutRules) {
  AddMap("Lights", "Stop bars").activeManual = true;
  AddMap("Lights", "Centre line");
  MapRecord& ruled = AddMap("Lights", "Ruled", {RunwayGroup({"EHAM24"})});
  MapRecord& screen = AddMap("Lights", "Screen");
  screen.screenSpecific = true;
  MapRecord& other = AddMap("Other", "Map");
  // Set as if the map were under rules and on, to show that a "!" target is taken out of automatic
  // control.
  other.autoActivation = true;  // switched by hand back to rules earlier
  other.activeByRule = true;

  // A map turning on shows its "=" targets and hides its "!" targets.
  MapActivation::ApplyActions(store_, {{"=", "Lights"}, {"!", "Other\\Map"}}, true, false, nullptr);
  EXPECT_TRUE(store_.maps[0].activeManual);
  EXPECT_TRUE(store_.maps[1].activeManual);
  EXPECT_FALSE(ruled.activeManual);
  EXPECT_FALSE(screen.activeManual);
  EXPECT_FALSE(other.autoActivation);
  EXPECT_FALSE(other.activeByRule);
  EXPECT_FALSE(other.activeManual);

  // Turning off does the reverse.
  MapActivation::ApplyActions(store_, {{"=", "Lights\\Centre line"}, {"!", "Other\\Map"}}, false, false, nullptr);
  // Only Centre line is named this time, so Stop bars stays on.
  EXPECT_TRUE(store_.maps[0].activeManual);
  EXPECT_FALSE(store_.maps[1].activeManual);
  EXPECT_TRUE(other.activeManual);

  // Screen-specific targets live in the display's set, and need one.
  std::set<std::string> displayMaps = {"Lights\\Unknown"};
  // With the screen-specific flag set and no display set given, the call has nothing to change.
  MapActivation::ApplyActions(store_, {{"=", "Lights\\"}}, true, true, nullptr);
  // "Lights\\" with a trailing separator reaches the folder's screen-specific map, which is added
  // to the set. Names already in the set, even ones matching no map, are kept.
  MapActivation::ApplyActions(store_, {{"=", "Lights\\"}}, true, true, &displayMaps);
  EXPECT_EQ(displayMaps, (std::set<std::string>{"Lights\\Screen", "Lights\\Unknown"}));
  MapActivation::ApplyActions(store_, {{"=", "Lights\\Screen"}}, false, true, &displayMaps);
  EXPECT_EQ(displayMaps, (std::set<std::string>{"Lights\\Unknown"}));
}

TEST_F(MapActivationTest, AChangedMapAppliesItsActions) {
  MapRecord& ruled = AddMap("Rwy", "18R", {RunwayGroup({"EHAM18R"})});
  ruled.otherMapActions = {{"=", "Lights\\Approach"}, {"!", "Lights\\Taxi"}};
  AddMap("Lights", "Approach");
  AddMap("Lights", "Taxi").activeManual = true;

  // Evaluate switches "18R" on by rule, and that change runs its actions: Approach is shown and
  // Taxi hidden.
  EXPECT_TRUE(MapActivation::Evaluate(store_, inputs_));
  EXPECT_TRUE(store_.maps[1].activeManual);
  EXPECT_FALSE(store_.maps[2].activeManual);

  // No change, no actions: a later manual switch stays.
  store_.maps[2].activeManual = true;
  EXPECT_FALSE(MapActivation::Evaluate(store_, inputs_));
  EXPECT_TRUE(store_.maps[2].activeManual);

  // Dropping 18R turns the ruled map off, which runs the same actions in reverse: Approach is
  // hidden and Taxi shown again, over the manual switch made above.
  arrivals_["EHAM"].erase("18R");
  EXPECT_TRUE(MapActivation::Evaluate(store_, inputs_));
  EXPECT_FALSE(ruled.activeByRule);
  EXPECT_FALSE(store_.maps[1].activeManual);
  EXPECT_TRUE(store_.maps[2].activeManual);
}

}  // namespace
