// ACTIVE, AND_ACTIVE and OTHER_MAP_ACT: the rules and groups they store and
// the problems they report.
#include <gtest/gtest.h>

#include "maps_test_support.h"

namespace {

// The groups a map holds after one line; a stored rule also puts the map
// under rule control.
std::string RulesOf(const MapRecord& map) {
  // An empty dump means no rule was stored, and then both flags must be false too, so a refused
  // line leaves the map neither rule-controlled nor auto-activating.
  const std::string groups = DumpGroups(map);
  const bool ruled = !groups.empty();
  EXPECT_EQ(map.hasActivationRules, ruled);
  EXPECT_EQ(map.autoActivation, ruled);
  return groups;
}

// Each case gives the line, the expected group dump and the problem text appended to it. RulesOf
// also checks the two flags for every case.
void ExpectRuleCases(std::initializer_list<StatementCase> cases) { ExpectStatementCases(cases, &RulesOf); }

TEST(ActivationStatements, RunwayRules) {
  // The dump lists the first ARR field, the first DEP field, then the second ARR and second DEP
  // fields, so A1,,A2:B1:DEP:C1:D1,D2 gives [A1|A2] [C1] [B1] [D1|D2]. Empty comma entries are
  // dropped and * stands for an empty field. The second fields may be left out, but ARR has to
  // come before DEP.
  ExpectRuleCases({
      {"ACTIVE:RWY:ARR:EDDF25C:*:DEP:*:*", "  group\n    rwy [EDDF25C] [] [] []\n", ""},
      {"ACTIVE:RWY:ARR:EDDF25C:DEP:EDDF18", "  group\n    rwy [EDDF25C] [EDDF18] [] []\n", ""},
      {"ACTIVE:RWY:ARR:A1,,A2:B1:DEP:C1:D1,D2", "  group\n    rwy [A1|A2] [C1] [B1] [D1|D2]\n", ""},
      {"ACTIVE:RWY:ARR:*:DEP:*", "", " (Problem: All RWY fields cannot be empty)"},
      {"ACTIVE:RWY:ARR:EDDF25C", "", " (Problem: Line is missing some of the required elements)"},
      {"ACTIVE:RWY:DEP:EDDF25C:ARR:X", "", " (Problem: Line is missing some of the required elements)"},
  });
}

TEST(ActivationStatements, ControllerAndLvpRules) {
  // ID and CALLSIGN fields are dumped in the same first, third, second, fourth order, so A:B:C:D
  // gives [A] [C] [B] [D]. An LVP value of 1 fills lvpOn, 0 fills lvpOff, and any other value is
  // refused.
  ExpectRuleCases({
      {"ACTIVE:ID:*:*:*:*", "", " (Problem: All ID fields cannot be empty)"},
      {"ACTIVE:ID:*:*:EDDF_TWR:*", "  group\n    id [] [EDDF_TWR] [] []\n", ""},
      {"ACTIVE:ID:A:B:C:D", "  group\n    id [A] [C] [B] [D]\n", ""},
      {"ACTIVE:ID:A:B:C", "", " (Problem: Line is missing some of the required elements)"},
      {"ACTIVE:CALLSIGN:*:*:*:*", "", " (Problem: All CALLSIGN fields cannot be empty)"},
      {"ACTIVE:CALLSIGN:EDDF_TWR:*:*:EDDF_GND", "  group\n    callsign [EDDF_TWR] [] [] [EDDF_GND]\n", ""},
      {"ACTIVE:LVP:EDDF,EDDM:1", "  group\n    lvpOn EDDF,EDDM\n", ""},
      {"ACTIVE:LVP:EDDF:0", "  group\n    lvpOff EDDF\n", ""},
      {"ACTIVE:LVP:EDDF:2", "", " (Problem: Value must be 0 or 1)"},
      {"ACTIVE:LVP:EDDF", "", " (Problem: Line is missing some of the required elements)"},
  });
  // A later LVP line of the group moves an airport to the other set.
  const MapStore store = ReadInMap("ACTIVE:LVP:EDDF,EDDM:1\nAND_ACTIVE:LVP:EDDF:0");
  // EDDF leaves lvpOn when the AND_ACTIVE line puts it under lvpOff, while EDDM stays where it
  // was.
  EXPECT_EQ(DumpGroups(store.maps.at(0)), "  group\n    lvpOn EDDM\n    lvpOff EDDF\n");
}

TEST(ActivationStatements, MapAndStandRules) {
  // = fills mapsOn and ! fills mapsOff; the map needs a folder, a backslash and a non-empty name.
  // Of the eight stand slots, BLOCKED's first field fills the third and LIMITED's second field the
  // eighth. A stand without its airport, or a rule with every field *, is refused.
  ExpectRuleCases({
      {"ACTIVE:MAP:=:Apron\\Lights", "  group\n    mapsOn Apron\\Lights\n", ""},
      {"ACTIVE:MAP:!:Apron\\Lights", "  group\n    mapsOff Apron\\Lights\n", ""},
      {"ACTIVE:MAP:=:Lights", "", " (Problem: Map must be defined as \"folder\\name\")"},
      {"ACTIVE:MAP:=:Lights\\", "", " (Problem: Map must be defined as \"folder\\name\")"},
      {"ACTIVE:MAP:?:A\\B", "", " (Problem: Invalid activation type)"},
      {"ACTIVE:MAP:=", "", " (Problem: Line is missing some of the required elements)"},
      {"ACTIVE:STAND:FREE:EDDF/V100", "", " (Problem: \"FREE\" is not a valid type)"},
      {"ACTIVE:STAND:OCCUPIED:V100", "", " (Problem: Stand format must be \"airporticao/standname\")"},
      {"ACTIVE:STAND:OCCUPIED:*:V100", "", " (Problem: Stand format must be \"airporticao/standname\")"},
      {"ACTIVE:STAND:OCCUPIED:*:*", "", " (Problem: No stands specified)"},
      {"ACTIVE:STAND:BLOCKED:EDDF/A1,EDDF/A2", "  group\n    stand [] [] [EDDF/A1|EDDF/A2] [] [] [] [] []\n", ""},
      {"ACTIVE:STAND:LIMITED:*:EDDF/B1", "  group\n    stand [] [] [] [] [] [] [] [EDDF/B1]\n", ""},
  });
  // Only a stored STAND rule asks the timer for its stand set.
  const MapStore store = ReadInMap("ACTIVE:STAND:ASSIGNED:EDDF/A1:EDDF/A2\nACTIVE:STAND:OCCUPIED:*:*");
  // The digits are occupied, assigned, blocked and limited. The ASSIGNED line is stored and sets
  // its flag, while the refused OCCUPIED line leaves its flag at 0.
  EXPECT_EQ(std::to_string(store.usesOccupied) + std::to_string(store.usesAssigned) +
                std::to_string(store.usesBlocked) + std::to_string(store.usesLimited),
            "0100");
}

TEST(ActivationStatements, Schedules) {
  // Dates are MMDD or YYMMDD, so month 13, day 00 and a letter O are refused. Weekdays are digits
  // up to 7, and 0 alone is accepted while 01 is not. Times are HHMM with hours below 24 and
  // minutes below 60, and a negative time is refused. A stored schedule keeps its raw fields
  // joined by |.
  ExpectRuleCases({
      {"ACTIVE:0101:1231:12345:0600:2200", "  group\n    schedule ACTIVE|0101|1231|12345|0600|2200\n", ""},
      {"ACTIVE:240101:241231:0:0000:2359", "  group\n    schedule ACTIVE|240101|241231|0|0000|2359\n", ""},
      {"ACTIVE:0231:0101:7:0000:2359", "  group\n    schedule ACTIVE|0231|0101|7|0000|2359\n", ""},
      {"ACTIVE:1301:0101:0:0000:2359", "", " (Problem: Invalid schedule start date)"},
      {"ACTIVE:0100:0101:0:0000:2359", "", " (Problem: Invalid schedule start date)"},
      {"ACTIVE:241301:0101:0:0000:2359", "", " (Problem: Invalid schedule start date)"},
      {"ACTIVE:01O1:0101:0:0000:2359", "", " (Problem: Invalid schedule start date)"},
      {"ACTIVE:0101:0132:0:0000:2359", "", " (Problem: Invalid schedule end date)"},
      {"ACTIVE:0101:1231:8:0000:2359", "", " (Problem: Invalid schedule weekdays)"},
      {"ACTIVE:0101:1231:01:0000:2359", "", " (Problem: Invalid schedule weekdays)"},
      {"ACTIVE:0101:1231:0:2400:2359", "", " (Problem: Invalid activation start time)"},
      {"ACTIVE:0101:1231:0:0930:1260", "", " (Problem: Invalid activation end time)"},
      {"ACTIVE:0101:1231:0:0930:-100", "", " (Problem: Invalid activation end time)"},
      {"ACTIVE:0101:1231:0:0930", "", " (Problem: Line is missing some of the required elements)"},
      {"ACTIVE", "", " (Problem: Line is missing some of the required elements)"},
  });
}

TEST(ActivationStatements, GroupsFollowActiveLines) {
  // Each ACTIVE line opens a new group and each AND_ACTIVE line adds its rule to the group opened
  // last, so the two pairs give two groups of two rules.
  const MapStore store = ReadInMap(
      "ACTIVE:RWY:ARR:A:DEP:*\nAND_ACTIVE:LVP:ESSA:1\n"
      "ACTIVE:ID:X:*:*:*\nAND_ACTIVE:MAP:=:F\\B");
  EXPECT_EQ(DumpGroups(store.maps.at(0)),
            "  group\n    rwy [A] [] [] []\n    lvpOn ESSA\n"
            "  group\n    id [X] [] [] []\n    mapsOn F\\B\n");
  // A refused ACTIVE line still closes the group before it.
  EXPECT_EQ(DumpGroups(ReadInMap("ACTIVE:LVP:A:1\nACTIVE:LVP:B:7\nAND_ACTIVE:LVP:C:1").maps.at(0)),
            "  group\n    lvpOn A\n");
}

TEST(ActivationStatements, SequenceProblems) {
  struct Case {
    const char* lines;  // from line 3
    const char* problem;
  };
  const Case cases[] = {
      {"AND_ACTIVE:LVP:A:1", "Line 3 : AND_ACTIVE:LVP:A:1 (Problem: AND_ACTIVE without a previous ACTIVE line)"},
      {"ACTIVE:1\nAND_ACTIVE:LVP:A:1", "Line 4 : AND_ACTIVE:LVP:A:1 (Problem: AND_ACTIVE without a previous ACTIVE line)"},
      {"ACTIVE:1\nACTIVE:LVP:A:1", "Line 4 : ACTIVE:LVP:A:1 (Problem: ACTIVE=1 already defined)"},
      {"ACTIVE:LVP:A:1\nACTIVE:1",
       "Line 4 : ACTIVE:1 (Problem: Map already has one or more activation rules defined)"},
      {"ACTIVE:1\nSCREEN-SPECIFIC",
       "Line 4 : SCREEN-SPECIFIC (Problem: SCREEN-SPECIFIC line not allowed for automatically activating maps)"},
      {"ACTIVE:LVP:A:1\nSCREEN-SPECIFIC",
       "Line 4 : SCREEN-SPECIFIC (Problem: SCREEN-SPECIFIC line not allowed for automatically activating maps)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(ReadInMap(c.lines).problem, c.problem);
  }
  // ACTIVE:1 alone makes the map active by hand, with no group and no automatic activation.
  const MapRecord on = ReadInMap("ACTIVE:1").maps.at(0);
  EXPECT_TRUE(on.activeManual);
  EXPECT_FALSE(on.autoActivation);
  EXPECT_TRUE(on.groups.empty());
  EXPECT_EQ(ReadMapsForTest("ACTIVE:1\n").problem, "Line 1 : ACTIVE:1 (Problem: No map name defined)");
}

TEST(ActivationStatements, ScreenSpecificMapsAndDefaultGlobal) {
  // Rules make a screen-specific map global when it closes.
  const MapRecord kept = ReadInMap("SCREEN-SPECIFIC\nACTIVE:LVP:A:1").maps.at(0);
  // Storing the rule drops the screen-specific flag, so the map ends up global with its one group.
  EXPECT_FALSE(kept.screenSpecific);
  EXPECT_EQ(kept.groups.size(), 1u);
  // After DEFAULT_GLOBAL a screen-specific map refuses its rules.
  const MapStore refused = ReadMapsForTest("DEFAULT_GLOBAL\nMAP:M\nFOLDER:F\nSCREEN-SPECIFIC\nACTIVE:LVP:A:1\nZOOM:1\n");
  EXPECT_EQ(refused.problem,
            "Line 5 : ACTIVE:LVP:A:1 (Problem: ACTIVE line not allowed for screen-specific maps)");
  EXPECT_TRUE(refused.maps.at(0).screenSpecific);
  EXPECT_TRUE(refused.maps.at(0).groups.empty());
}

TEST(ActivationStatements, OtherMapActions) {
  // The last entry, K\K, is the one that ReadInMap adds.
  ExpectStatementCases(
      {
          {"OTHER_MAP_ACT:=:Apron\\Lights:Night", "[=|Apron\\Lights:Night] [=|K\\K]", ""},
          {"OTHER_MAP_ACT:!:Apron\\Lights", "[!|Apron\\Lights] [=|K\\K]", ""},
          {"OTHER_MAP_ACT:x:Apron\\Lights", "[=|K\\K]", " (Problem: Invalid activation type)"},
          {"OTHER_MAP_ACT:=", "[=|K\\K]", " (Problem: Line is missing some of the required elements)"},
      },
      [](const MapRecord& map) { return DumpLists(map.otherMapActions); });
}

}  // namespace
