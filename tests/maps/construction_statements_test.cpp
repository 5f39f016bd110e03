// COORD and its constructions: points computed at load, deferred forms and
// problems.
#include <gtest/gtest.h>

#include "geometry_test_support.h"
#include "shared/geodesy.h"

namespace {

TEST(ConstructionStatements, StoredCommandsAndProblems) {
  // Coordinates are stored as decimal degrees, so N52.5E013.25 becomes 52.5 and 13.25. Anything
  // that is not a full coordinate pair, such as WPT or a lone 1.5, is kept for resolution.
  // COORD_TF is stored as COORD, COORD_CD as COORD_FD and COORD_CI as COORD_CR. COORD_TF's extra
  // field is dropped, while COORD_PBX keeps its sixth. COORD_PBD tests the latitude before the
  // bearing, but COORD_CD tests the bearing first. COORD_LIST names its own separators; an entry
  // it cannot read is reported and ends the list, keeping the points before it.
  ExpectStatementCases({
      {"COORD:51.5:-0.25", "COORD|51.5|-0.25", ""},
      {"COORD_TF:51.5:-0.25:x", "COORD|51.5|-0.25", ""},
      {"COORD:N52.5E013.25", "COORD|52.5|13.25", ""},
      {"COORD_IF:WPT", "COORD|WPT +resolve", ""},
      {"COORD:1.5", "COORD|1.5 +resolve", ""},
      {"COORD", "", " (Problem: COORD line missing any position data)"},
      {"COORD:95:1", "", " (Problem: Invalid latitude coordinate)"},
      {"COORD:-95:1", "", " (Problem: Invalid latitude coordinate)"},
      {"COORD:51:181", "", " (Problem: Invalid longitude coordinate)"},
      {"COORD_PBD:WPT:090:2.5", "COORD_PBD|WPT|090|2.5 +resolve", ""},
      {"COORD_PBD:WPT:090M:2.5", "COORD_PBD|WPT|090M|2.5 +resolve", ""},
      // A magnetic bearing waits for the variation of the refresh.
      {"COORD_PBD:51:1:090M:2:x", "COORD_PBD|51|1|090M|2 +resolve", ""},
      {"COORD_PBD:WPT:090", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_PBD:WPT:east:2", "", " (Problem: Invalid bearing)"},
      {"COORD_PBD:WPT:361:2", "", " (Problem: Bearing value out of range)"},
      {"COORD_PBD:WPT:-1:2", "", " (Problem: Bearing value out of range)"},
      {"COORD_PBD:WPT:90:far", "", " (Problem: Invalid distance)"},
      {"COORD_PBD:51:1:90:0.05", "", " (Problem: Distance value out of range)"},
      {"COORD_PBD:51:1:90:10000", "", " (Problem: Distance value out of range)"},
      {"COORD_PBD:95:1:x:0", "", " (Problem: Invalid latitude coordinate)"},
      {"COORD_PBX:A:10:B:20", "COORD_PBX|A|10|B|20 +resolve", ""},
      {"COORD_PBX:A:10:B:20:unread", "COORD_PBX|A|10|B|20|unread +resolve", ""},
      {"COORD_PBX:51:0:45M:51:1:315", "COORD_PBX|51|0|45M|51|1|315 +resolve", ""},
      {"COORD_PBX:A:400:B:x", "", " (Problem: Invalid bearing)"},
      {"COORD_PBX:A:10:B:400", "", " (Problem: Bearing value out of range)"},
      {"COORD_PBX:51:0:45:51:181:315", "", " (Problem: Invalid longitude coordinate)"},
      {"COORD_PBX:A:10:B", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_FC:090:3", "COORD_FC|090|3 +resolve", ""},
      {"COORD_FC:090:0", "", " (Problem: Distance value out of range)"},
      {"COORD_FC:090", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_CD:270:51.5:0.1:3", "COORD_FD|270|51.5|0.1|3 +resolve", ""},
      {"COORD_FD:270:WPT:3", "COORD_FD|270|WPT|3 +resolve", ""},
      {"COORD_CD:400:95:0:3", "", " (Problem: Bearing value out of range)"},
      {"COORD_FD:270:95:0:3", "", " (Problem: Invalid latitude coordinate)"},
      {"COORD_FD:270:WPT:0", "", " (Problem: Distance value out of range)"},
      {"COORD_FD:x:WPT:3", "", " (Problem: Invalid bearing)"},
      {"COORD_CI:abc:WPT:90", "COORD_CR|abc|WPT|90 +resolve", ""},
      {"COORD_CR:10:51:1:20", "COORD_CR|10|51|1|20 +resolve", ""},
      {"COORD_CR:361:WPT:90", "", " (Problem: Course value out of range)"},
      {"COORD_CR:10:WPT:-1", "", " (Problem: Radial value out of range)"},
      {"COORD_CR:361:95:1:20", "", " (Problem: Course value out of range)"},
      {"COORD_CR:10:51:200:400", "", " (Problem: Invalid longitude coordinate)"},
      {"COORD_CR:10:WPT", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_LIST:;: :51.1 1.1;WPT;52 2", "COORD|51.1|1.1 / COORD|WPT / COORD|52|2 +resolve", ""},
      {"COORD_LIST:;: :51.1 1.1;52 2 3;53 3", "COORD|51.1|1.1",
       " (Problem: Unidentified data) (52 2 3)"},
      {"COORD_LIST:;: :51.1 1.1;52 2:7", "COORD|51.1|1.1",
       " (Problem: Unidentified data) (52 2:7)"},
      {"COORD_LIST:;: :95 1", "", " (Problem: Unidentified data) (95 1)"},
      {"COORD_LIST:;: ", "", " (Problem: Line is missing some of the required elements)"},
  }, &StoredForResolution);
}

TEST(ConstructionStatements, StatementsNeedAMap) {
  // Each command here has too few fields, yet the reported problem is the missing map, so that
  // check comes first.
  for (const char* line : {"COORD", "COORD_PBD:A", "COORD_PBX:A", "COORD_FC:1:2", "COORD_CD:1", "COORD_CI:1",
                           "COORD_LIST:;"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadMapsForTest(line).problem, "Line 1 : " + std::string(line) + " (Problem: No map name defined)");
  }
}

TEST(ConstructionStatements, PointsGivenByCoordinatesAreComputedAtLoad) {
  // 45.5X is read as 45.5 degrees with no magnetic correction. COORD_PBX's point is where the 45
  // degree course from 51,0 crosses the 315 degree course from 51,1.
  const MapRecord map = FirstMap(InMap(
      "COORD_PBD:51.5:-0.25:090:2.5\n"
      "COORD_PBD:51.5:-0.25:45.5X:10\n"
      "COORD_PBX:51:0:45:51:1:315\n"));
  // Every point here is given by coordinates and true bearings, so nothing is left for resolution.
  EXPECT_FALSE(map.needsLocationResolution);
  ExpectPoints(PointsOf(map), {GeoDestination(Pos(51.5, -0.25), 90, 2.5, false),
                               GeoDestination(Pos(51.5, -0.25), 45.5, 10, false),
                               CourseIntersection(Pos(51, 0), 45, Pos(51, 1), 315)});
}

}  // namespace
