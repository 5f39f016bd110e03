// BLOCKS, LIMITS, RESTRICTION, RWYCLOSEDARR, RWYCLOSEDDEP and AIRPORT.
#include <gtest/gtest.h>

#include "maps_test_support.h"

namespace {

// What a map keeps of one statement line, as a text.
std::string RestrictionsOf(const MapRecord& map) {
  // The parts go in a fixed order: blocks, limits, one part per command, closed arrival runways,
  // closed departure runways, then airports, all joined with " / ". Empty containers add no part,
  // so the expected strings in the tables below name only what a line stored.
  std::vector<std::string> parts;
  if (!map.blocks.empty()) parts.push_back("blocks " + DumpLists(map.blocks));
  if (!map.limits.empty()) parts.push_back("limits " + DumpLists(map.limits));
  // Each stored command becomes a part of its own, while every other container is folded into a
  // single part.
  for (const MapCommandView command : map.commands) parts.push_back(Joined(command));
  if (!map.closedArrivalRunways.empty()) parts.push_back("arr " + Joined(map.closedArrivalRunways));
  if (!map.closedDepartureRunways.empty()) parts.push_back("dep " + Joined(map.closedDepartureRunways));
  // Airports are joined in sorted order, so an expectation does not depend on the order of the
  // AIRPORT lines: "ESSA,ESSB" followed by "ESGG" reads "ESGG,ESSA,ESSB".
  if (!map.airports.empty()) parts.push_back("airports " + SortedJoined(map.airports));
  return Joined(parts, " / ");
}

TEST(RestrictionStatements, StoredEntriesAndProblems) {
  // Each case gives a statement line, the text RestrictionsOf should give afterwards, and the
  // problem text that should follow the line. An empty text means nothing was stored. As the
  // LIMITS cases show, code letter C stores wingspan 35.999 with length 999, and a wingspan of -1
  // stores 999. A NOTATYP line naming an undefined group still keeps its other types and reports
  // the problem.
  ExpectStatementCases({
      {"BLOCKS:ESSA:A1,A2,,A3", "blocks [ESSA|A1|A2|A3]", ""},
      {"BLOCKS:ESA:A1", "", " (Problem: Invalid airport ICAO code)"},
      {"BLOCKS:ESSA", "", " (Problem: Line is missing some of the required elements)"},
      {"LIMITS:ESSA:A1,A2:C", "limits [ESSA|35.999000|999.000000|A1|A2]", ""},
      {"LIMITS:ESSA:A1:-1:40", "limits [ESSA|999.000000|40.000000|A1]", ""},
      {"LIMITS:ESSA:A1:14.999m:3.5", "limits [ESSA|14.999000|3.500000|A1]", ""},
      {"LIMITS:ESSA:A1:F", "limits [ESSA|79.999000|999.000000|A1]", ""},
      {"LIMITS:ESSA:A1:c", "", " (Problem: Invalid wingspan, code letter or length)"},
      {"LIMITS:ESSA:A1:36:x", "", " (Problem: Invalid wingspan, code letter or length)"},
      {"LIMITS:ESSA:A1:0", "", " (Problem: Wingspan or length out of limits)"},
      {"LIMITS:ESSA:A1:36:1000", "", " (Problem: Wingspan or length out of limits)"},
      {"LIMITS:ESS:A1:36", "", " (Problem: Invalid airport ICAO code)"},
      {"LIMITS:ESSA:A1", "", " (Problem: Line is missing some of the required elements)"},
      {"RESTRICTION:MAXCODE:D:x", "RESTRICTION|MAXWINGSPAN|51.999", ""},
      {"RESTRICTION:MAXCODE:G", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXWTC:M:note", "RESTRICTION|MAXWTC|M|note", ""},
      {"RESTRICTION:MAXWTC:MH", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXWTC:m", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXWEIGHT:999999.9", "RESTRICTION|MAXWEIGHT|999999.9", ""},
      {"RESTRICTION:MAXWEIGHT:80000kg", "RESTRICTION|MAXWEIGHT|80000kg", ""},
      {"RESTRICTION:MAXWEIGHT:0", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXWEIGHT:1000000", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXWEIGHT:heavy", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXWINGSPAN:36", "RESTRICTION|MAXWINGSPAN|36", ""},
      {"RESTRICTION:MAXWINGSPAN:1000", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXENGINECOUNT:2", "RESTRICTION|MAXENGINECOUNT|2", ""},
      {"RESTRICTION:MAXENGINECOUNT:0", "", " (Problem: Invalid data)"},
      {"RESTRICTION:MAXENGINECOUNT:100", "", " (Problem: Invalid data)"},
      {"RESTRICTION:NOTENGINETYPES:PPT", "RESTRICTION|NOTENGINETYPES|PPT", ""},
      {"RESTRICTION:NOTENGINETYPES:PX", "", " (Problem: Invalid data)"},
      {"RESTRICTION:NOTATYP:GROUP_NONE,A320", "RESTRICTION|NOTATYP|A320", " (Problem: Group NONE not defined)"},
      {"RESTRICTION:NOTATYP:GROUP_NONE", "", " (Problem: Group NONE not defined)"},
      {"RESTRICTION:MAXSPEED:200", "", " (Problem: Invalid restriction type)"},
      {"RESTRICTION:MAXWTC", "", " (Problem: Line is missing some of the required elements)"},
      {"RWYCLOSEDARR:ESSA:01L,19R", "arr ESSA|01L|19R", ""},
      {"RWYCLOSEDDEP:X:08", "dep X|08", ""},
      {"RWYCLOSEDARR:ESSA:01L:19R", "", " (Problem: Too many elements)"},
      {"RWYCLOSEDDEP:ESSA", "", " (Problem: Line is missing some of the required elements)"},
      {"AIRPORT:ESSA,ESSB:ignored", "airports ESSA,ESSB", ""},
      {"AIRPORT", "", " (Problem: Airport code can not be empty)"},
  }, &RestrictionsOf);
}

TEST(RestrictionStatements, LaterLinesReplaceRunwaysAndAddAirports) {
  // Both RWYCLOSEDARR lines name ESSA, and only the later list survives. The two AIRPORT lines and
  // the two BLOCKS lines add to what is already there.
  const MapRecord map = ReadMapsForTest(
                            "MAP:M\nFOLDER:F\nRWYCLOSEDARR:ESSA:01L,19R\nRWYCLOSEDARR:ESSA:08\n"
                            "AIRPORT:ESSA,ESSB\nAIRPORT:ESGG\nBLOCKS:ESSA:A1\nBLOCKS:ESSB:B1\n")
                            .maps.at(0);
  // "arr ESSA|08" shows that 01L and 19R were replaced. The airports are the union of both AIRPORT
  // lines, sorted, and each BLOCKS line keeps its own list.
  EXPECT_EQ(RestrictionsOf(map), "blocks [ESSA|A1] [ESSB|B1] / arr ESSA|08 / airports ESGG,ESSA,ESSB");
}

TEST(RestrictionStatements, AllNeedAMap) {
  // The missing map is reported even for incomplete lines such as "BLOCKS" and "RWYCLOSEDDEP", so
  // the map check must come before the element count is checked.
  for (const char* line : {"BLOCKS", "LIMITS:ESSA:A1:C", "RESTRICTION:MAXWTC:M", "RWYCLOSEDARR:ESSA:01L",
                           "RWYCLOSEDDEP", "AIRPORT:ESSA"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadMapsForTest(line).problem, "Line 1 : " + std::string(line) + " (Problem: No map name defined)");
  }
}

}  // namespace
