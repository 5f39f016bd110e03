/*
 * Calls SelectStand on flight plans held by the simulated host and checks which stand name comes
 * back, with an empty string when none is chosen. Stands are added through AddStand into
 * gStands.Store, and settings, type records and operator data are set directly on the global
 * state, which the fixture resets. The tests cover the flight data the choice needs, the order of
 * the ranking tiers, the filters that exclude a stand, the defaults taken from the wake category,
 * Schengen origins, remark, route and engine preferences, the use letters as operators change
 * them, event stands inside their time window, and weighted draws among operator lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "stand_road_support.h"
#include "stands/stand_selection.h"

namespace {

using stand_road_test::AddStand;
using stand_road_test::StandRoadTest;

class StandSelectionTest : public StandRoadTest {
 protected:
  // Builds the host's flight-plan handle for the callsign and returns the chosen stand name.
  std::string Select(const std::string& callsign = "KLM123") { return SelectStand(Plan(callsign)); }
};

TEST_F(StandSelectionTest, NothingWithoutTheFlightsTypeRouteOrData) {
  AddStand("EHAM", "A1");
  // Each case takes away one piece of a fresh arrival whose callsign is built from the case text,
  // so the plans never collide.
  const std::vector<std::pair<const char*, std::function<void(hostsim::FlightPlanRecord&)>>> cases = {
      {"data not received", [](auto& p) { p.received = false; }},
      {"no type", [](auto& p) { p.aircraftType.clear(); }},
      {"no origin", [](auto& p) { p.origin.clear(); }},
      {"no destination", [](auto& p) { p.destination.clear(); }},
  };
  for (const auto& [what, change] : cases) {
    hostsim::FlightPlanRecord& plan = AddArrival(std::string("C") + what);
    change(plan);
    EXPECT_EQ(Select(plan.callsign), "") << what;
  }
  // A complete arrival gets A1, which shows that the stand itself was never the reason for the
  // empty results.
  AddArrival("KLM123");
  EXPECT_EQ(Select(), "A1");
}

// Each case holds stands of which exactly one is in the best tier that is
// not empty; that one must be chosen, whatever the draw.
TEST_F(StandSelectionTest, FirstNonEmptyTierWins) {
  struct Case {
    const char* what;
    std::function<void()> stands;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"an operator list beats a higher priority outside it",
       [] {
         AddStand("EHAM", "OUT").priority = 3;
         AddStand("EHAM", "LIST").priority = -3;
         // The stand names in a list record are written between commas.
         gStands.Store.standLists.push_back({"EHAM", "KLM", "0", ",LIST,"});
       },
       "LIST"},
      {"a matching callsign list beats no list",
       [] {
         AddStand("EHAM", "ANY").priority = 3;
         AddStand("EHAM", "KLMONLY").callsign = {"KLM"};
       },
       "KLMONLY"},
      {"no callsign list beats a list for others",
       [] {
         AddStand("EHAM", "OTHERS").callsign = {"DLH"};
         AddStand("EHAM", "ANY").priority = -3;
       },
       "ANY"},
      {"higher priority within a tier",
       [] {
         AddStand("EHAM", "P0");
         AddStand("EHAM", "P1").priority = 1;
       },
       "P1"},
      {"a free stand failing a preference beats an occupied one",
       [] {
         AddStand("EHAM", "BUSY").occupied = true;
         AddStand("EHAM", "NOTFROMEDDF").notAdep = {"ED"};
       },
       "NOTFROMEDDF"},
      {"an occupied stand when nothing else qualifies",
       [] {
         AddStand("EHAM", "MANUAL").manual = true;
         AddStand("EHAM", "BUSY").occupied = true;
       },
       "BUSY"},
      {"an occupied callsign stand before other occupied stands",
       [] {
         Stand& plain = AddStand("EHAM", "BUSY");
         plain.occupied = true;
         plain.priority = 3;
         Stand& own = AddStand("EHAM", "BUSYKLM");
         own.occupied = true;
         own.priority = -1;
         own.callsign = {"KLM1"};
       },
       "BUSYKLM"},
      {"a stand failing ADEP only when nothing passes",
       [] {
         AddStand("EHAM", "ONLYEG").adep = {"EG"};
         AddStand("EHAM", "ANY").priority = -3;
       },
       "ANY"},
  };
  // One arrival serves every case; ResetStandsState empties the stands between cases.
  AddArrival("KLM123");
  for (const Case& c : cases) {
    ResetStandsState();
    c.stands();
    // Five draws per case: a tiered choice must give the same stand whatever the random draw.
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(Select(), c.expected) << c.what;
  }
}

TEST_F(StandSelectionTest, ExcludedStandsAreNeverChosen) {
  AddArrival("KLM123");  // A320, no type record: wingspan 35 by its wake category M
  const std::vector<std::pair<const char*, std::function<void(Stand&)>>> cases = {
      {"manual", [](Stand& s) { s.manual = true; }},
      {"assigned", [](Stand& s) { s.assigned = true; }},
      {"blocked", [](Stand& s) { s.blocked = true; }},
      {"too narrow", [](Stand& s) { s.maxWingspan = 34; }},
      {"limited by an occupied neighbour", [](Stand& s) { s.wingspanLimit = 30; }},
      {"too short for a minimum wingspan", [](Stand& s) { s.minWingspan = 36; }},
      {"minimum MTOW above the default", [](Stand& s) { s.minMtow = 8000; }},
      {"wake category not listed", [](Stand& s) { s.wtc = "LH"; }},
      {"wake category refused", [](Stand& s) { s.notWtc = "M"; }},
      {"type not listed", [](Stand& s) { s.atyp = {"B7*", "A321"}; }},
      {"type refused by a wildcard", [](Stand& s) { s.notAtyp = {"A32*"}; }},
      {"helicopter stand", [](Stand& s) { s.use = "HI"; }},
  };
  for (const auto& [what, change] : cases) {
    // An EGLL stand is added every time, so an empty result also shows that a stand at another
    // airport is never offered.
    gStands.Store.stands.clear();
    AddStand("EGLL", "OTHERAIRPORT");
    change(AddStand("EHAM", "X"));
    EXPECT_EQ(Select(), "") << what;
  }
  // The wildcard needs at least the letters before it; 999 and above is no limit.
  gStands.Store.stands.clear();
  Stand& open = AddStand("EHAM", "OPEN");
  open.atyp = {"A320*"};
  open.maxWingspan = 999;
  EXPECT_EQ(Select(), "OPEN");
}

TEST_F(StandSelectionTest, TypeMissingFromTheTableTakesWakeCategoryDefaults) {
  // For wake category M, 34.9 is below the wingspan of 35 and 7000.0005 is below the MTOW of
  // 7000.001. The medium flight therefore gets HEAVYONLY, while the light one (MTOW 0) fails it
  // and fits NARROW.
  AddStand("EHAM", "NARROW").maxWingspan = 34.9;
  AddStand("EHAM", "HEAVYONLY").minMtow = 7000.0005;
  Stand& narrow = gStands.Store.stands[0];
  Stand& heavy = gStands.Store.stands[1];
  AddArrival("MED1");  // wake category M: wingspan 35, MTOW 7000.001
  EXPECT_EQ(Select("MED1"), "HEAVYONLY");
  AddArrival("LIGHT1").wtc = 'L';  // wingspan 14, MTOW 0
  EXPECT_EQ(Select("LIGHT1"), "NARROW");

  // A type in the table brings its own size.
  gShared.AircraftTypeDb["A320"].wingspan = 34.1;
  gShared.AircraftTypeDb["A320"].MTOW = 78000;
  narrow.maxWingspan = 34.5;
  heavy.maxWingspan = 30;
  EXPECT_EQ(Select("MED1"), "NARROW");
}

TEST_F(StandSelectionTest, SchengenOriginByPrefixesAndExclusions) {
  struct Case {
    std::vector<std::string> prefixes;
    std::vector<std::string> exclusions;
    std::string origin;
    std::string expected;
  };
  const Case cases[] = {
      {{}, {}, "EDDF", "NONSCHENGEN"},  // no prefixes: every origin is non-Schengen
      {{"ED", "EN"}, {"ENSB"}, "EDDF", "SCHENGEN"},
      {{"ED", "EN"}, {"ENSB"}, "ENSB", "NONSCHENGEN"},
      {{"ED"}, {}, "EGLL", "NONSCHENGEN"},
  };
  // Schengen flights can use only SCHENGEN, and non-Schengen flights only NONSCHENGEN.
  AddStand("EHAM", "SCHENGEN").allowsNonSchengen = false;      // a SCHENGEN line
  AddStand("EHAM", "NONSCHENGEN").allowsSchengen = false;      // a NON-SCHENGEN line
  for (const Case& c : cases) {
    gSettings.SchengenPrefixes = c.prefixes;
    gSettings.SchengenExclusions = c.exclusions;
    // The callsign joins the origin and the number of prefixes, giving for example FEDDF0 and
    // FEDDF2, so each case has its own plan.
    hostsim::FlightPlanRecord& plan = AddArrival("F" + c.origin + std::to_string(c.prefixes.size()));
    plan.origin = c.origin;
    // Three draws, so a fixed origin must always give the same side.
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(Select(plan.callsign), c.expected) << c.origin;
  }
}

TEST_F(StandSelectionTest, RemarksGroupsAndRouteAndEngine) {
  struct Case {
    const char* what;
    std::function<void(Stand&)> preference;
    std::string remarks;
    bool passes;
  };
  const std::vector<Case> cases = {
      {"lower-case remark matches an upper-case group", [](Stand& s) { s.remarks = {{"CARGO"}}; }, "rmk/cargo", true},
      {"every word of one group", [](Stand& s) { s.remarks = {{"CARGO", "DG"}, {"VIP"}}; }, "CARGO ONLY", false},
      {"another group holds", [](Stand& s) { s.remarks = {{"CARGO", "DG"}, {"VIP"}}; }, "VIP FLIGHT", true},
      {"a refused group needs one of its words", [](Stand& s) { s.notRemarks = {{"VIP", "STATE"}}; }, "STATE", false},
      {"refused only when every group has a word", [](Stand& s) { s.notRemarks = {{"VIP"}, {"DG"}}; }, "VIP", true},
      {"route point listed", [](Stand& s) { s.via = {"ARTIP"}; }, "", true},
      {"route point refused", [](Stand& s) { s.notVia = {"ARTIP"}; }, "", false},
      {"engine type listed", [](Stand& s) { s.engineType = "TP"; }, "", false},
      {"callsign refused", [](Stand& s) { s.notCallsign = {"KL"}; }, "", false},
      {"use letters do not meet", [](Stand& s) { s.use = "C"; }, "", false},
  };
  hostsim::FlightPlanRecord& plan = AddArrival("KLM123");
  // ARTIP is a point of the flight's route, for the via and not-via cases.
  plan.points = {{"ARTIP", stand_road_test::At(52.5, 5.5)}, {"EHAM", stand_road_test::At(52.3, 4.76)}};
  for (const Case& c : cases) {
    gStands.Store.stands.clear();
    plan.remarks = c.remarks;
    c.preference(AddStand("EHAM", "PREF"));
    // A stand for other callsigns ranks below a passing PREF and above a failing one.
    AddStand("EHAM", "FALLBACK").callsign = {"XYZ"};
    // A passing preference keeps PREF above FALLBACK, and a failing one puts it below.
    EXPECT_EQ(Select(), c.passes ? "PREF" : "FALLBACK") << c.what;
  }
}

TEST_F(StandSelectionTest, OperatorsTurnTheUseLetters) {
  gShared.AircraftTypeDb["C130"].Use = "A";
  gShared.AircraftTypeDb["AT76"].Use = "I";
  gShared.AircraftTypeDb["B744"].Use = "AP";
  // Operator records pair a callsign prefix with a kind: military, civil, or its own use letters.
  gStands.OperatorInfo = {{"RCH", "Mil"}, {"KLC", "Civ"}, {"MPH", "C"}};
  struct Case {
    std::string callsign;
    std::string type;
    std::string remarks;
    std::string use;  // the stand that takes exactly these letters
  };
  const Case cases[] = {
      {"RCH123", "C130", "RMK/CARGO", "T"},  // military with cargo
      {"RCH124", "C130", "", "M"},           // military, wake category M
      {"KLC77", "AT76", "", "H"},            // civil takes the civil side of H/I
      {"MPH5", "B744", "", "C"},             // own letters replace foreign ones
      {"ABC1", "B744", "cargo", "C"},        // no operator: the cargo remark
  };
  // One stand per use letter, named USE followed by the letter, so the name shows which letters
  // the flight ended up with.
  for (const char* use : {"T", "M", "H", "C", "A"}) AddStand("EHAM", std::string("USE") + use).use = use;
  for (const Case& c : cases) {
    hostsim::FlightPlanRecord& plan = AddArrival(c.callsign, c.type);
    plan.remarks = c.remarks;
    EXPECT_EQ(Select(c.callsign), "USE" + c.use) << c.callsign;
  }
}

TEST_F(StandSelectionTest, EventStandWhileTheEventRunsAndNoStandIsHeld) {
  Stand& event = AddStand("EHAM", "E7");
  event.manual = true;  // filters do not apply to an event stand
  AddStand("EHAM", "A1");
  AddArrival("KLM123");
  // The event gives KLM123 stand E7 at EHAM; the times show that the window includes both 1000 and
  // 2000.
  gStands.Store.eventEntries = {{"KLM123", "EHAM", "E7"}};
  gStands.Store.eventStart = 1000;
  gStands.Store.eventEnd = 2000;
  const std::pair<std::int64_t, std::string> times[] = {{999, "A1"}, {1000, "E7"}, {2000, "E7"}, {2001, "A1"}};
  for (const auto& [now, expected] : times) {
    gShared.CurrentTime = now;
    EXPECT_EQ(Select(), expected) << now;
  }
  gShared.CurrentTime = 1500;
  // Once the flight already holds E7, the event stand is no longer offered and A1 is chosen.
  gStands.StandAssignments["KLM123"] = {"EHAM", "E7", false};
  EXPECT_EQ(Select(), "A1");
}

// Two lists of 3 and 1 points: the first comes first in about three draws
// of four; a list without points comes after both.
TEST_F(StandSelectionTest, OperatorListsAreOrderedByWeightedDraws) {
  AddStand("EHAM", "L3");
  AddStand("EHAM", "L1");
  AddStand("EHAM", "L0");
  // KLM123 matches the KLM lists of weight 0 and 3 and the KL list of weight 1, but not the DLH
  // list. 3 of 4 points gives the expected share of 0.75.
  gStands.Store.standLists = {{"EHAM", "KLM", "0", ",L0,"}, {"EHAM", "KLM", "3", ",L3,"}, {"EHAM", "KL", "1", ",L1,"},
                              {"EHAM", "DLH", "100", ",L0,"}};
  AddArrival("KLM123");
  // A fixed seed makes the 4000 draws repeat the same way on every run.
  platform::SeedRandom(2024);
  std::map<std::string, int> picks;
  for (int i = 0; i < 4000; ++i) ++picks[Select()];
  EXPECT_EQ(picks.count("L0"), 0u);
  EXPECT_NEAR(picks["L3"] / 4000.0, 0.75, 0.03);
  EXPECT_EQ(picks["L3"] + picks["L1"], 4000);

  // Removing the weighted KLM and KL lists leaves only the zero-weight list that holds L0, so L0
  // is chosen.
  gStands.Store.standLists.erase(gStands.Store.standLists.begin() + 1, gStands.Store.standLists.begin() + 3);
  EXPECT_EQ(Select(), "L0");
}

}  // namespace
