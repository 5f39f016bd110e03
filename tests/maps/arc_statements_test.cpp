// Arcs, circles, turns and holdings: points computed at load, deferred forms
// and problems.
#include <gtest/gtest.h>

#include "geometry_test_support.h"
#include "maps/map_geometry.h"
#include "shared/geodesy.h"
#include "shared/state.h"

namespace {

TEST(ArcStatements, TurnRadiusAndSpeed) {
  // Between 169.99 and 170 kt the radius jumps from 0.90182 to 0.90280 NM, far more than the slope
  // on either side. So speeds below 170 kt and speeds from 170 kt get their radius by different
  // rules.
  const std::pair<double, double> radii[] = {{120, 0.63662}, {169.99, 0.90182}, {170, 0.90280}, {250, 1.95243}};
  for (const auto& [speed, radius] : radii) EXPECT_NEAR(TurnRadiusForSpeed(speed), radius, 5e-6) << speed;
  // SpeedForTurnRadius goes the other way. 1 NM gives 178.917 kt and 2 NM gives 253.028 kt, close
  // to the 250 kt that gave 1.95243 NM.
  const std::pair<double, double> speeds[] = {{0.5, 94.248}, {1, 178.917}, {2, 253.028}};
  for (const auto& [radius, speed] : speeds) EXPECT_NEAR(SpeedForTurnRadius(radius), speed, 5e-4) << radius;
}

TEST(ArcStatements, StoredCommandsAndProblems) {
  // COORD_RF is stored as COORD_AF, and COORD_HA and COORD_HF as COORD_HM. A KTS value becomes a
  // radius, so 180KTS is stored as 1.012137 NM. COORD_HA turns 1MIN with radius 1 into 2.981958
  // NM, which is one minute at the 178.917 kt that SpeedForTurnRadius gives for 1 NM. COORD_HF
  // stores 1MIN at 180 kt as 3 NM. A field after the last one COORD_HM reads, such as x, is
  // dropped. With coordinates, COORD_DF tests the latitude before the course.
  ExpectStatementCases({
      {"COORD_AF:WPT:0.05:10:0:>:90", "COORD_AF|WPT|0.05|10|0|>|90 +resolve", ""},
      {"COORD_RF:WPT:2:10:350M:<:90", "COORD_AF|WPT|2|10|350M|<|90 +resolve", ""},
      {"COORD_AF:WPT:0:10:0:>:90", "", " (Problem: Radius value out of range)"},
      {"COORD_AF:51:1:0.05:10:0:>:90", "", " (Problem: Radius value out of range)"},
      {"COORD_AF:WPT:2:0.05:0:>:90", "", " (Problem: Spacing value out of range)"},
      {"COORD_AF:WPT:2:10:361:^:90", "", " (Problem: Arc starting angle value out of range)"},
      {"COORD_AF:WPT:2:10:0:^:400", "", " (Problem: Arc ending angle value out of range)"},
      {"COORD_AF:WPT:2:10:0:^:90", "", " (Problem: Invalid arc direction)"},
      // By coordinates the direction is tested before the end angle.
      {"COORD_AF:51:1:2:10:0:^:400", "", " (Problem: Invalid arc direction)"},
      {"COORD_AF:51:1:2:10:0:>:400", "", " (Problem: Arc ending angle value out of range)"},
      {"COORD_AF:51:181:2:10:0:>:90", "", " (Problem: Invalid longitude coordinate)"},
      {"COORD_AF:WPT:2:10:0:>", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_CIRCLE:WPT:1.5:30", "COORD_CIRCLE|WPT|1.5|30 +resolve", ""},
      {"COORD_CIRCLE:WPT:0:30", "", " (Problem: Radius value out of range)"},
      {"COORD_CIRCLE:51:1:1:121", "", " (Problem: Spacing value out of range)"},
      {"COORD_CIRCLE:WPT:1", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_DF:090:R:180KTS:10:WPT", "COORD_DF|090|R|1.012137|10|WPT +resolve", ""},
      {"COORD_DF:090M:L:160KTS:10:51:1", "COORD_DF|090M|L|0.848826|10|51|1 +resolve", ""},
      {"COORD_DF:090:X:1:10:WPT", "COORD_DF|090|X|1|10|WPT +resolve", ""},
      {"COORD_DF:090:R:10KTS:10:WPT", "", " (Problem: Turn radius value out of range)"},
      {"COORD_DF:090:R:1500:10:WPT", "", " (Problem: Turn radius value out of range)"},
      {"COORD_DF:361:R:1:10:WPT", "", " (Problem: Initial course value out of range)"},
      {"COORD_DF:361:R:1:10:95:1", "", " (Problem: Invalid latitude coordinate)"},
      {"COORD_DF:090:R:1:0:WPT", "", " (Problem: Spacing value out of range)"},
      {"COORD_DF:090:R:1:10", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_TURN:1500:10:90:-90", "COORD_TURN|1500|10|90|-90 +resolve", ""},
      {"COORD_TURN:250KTS:10:090M:45", "COORD_TURN|1.952425|10|090M|45 +resolve", ""},
      {"COORD_TURN:1:10:361:45", "", " (Problem: Initial track value out of range)"},
      {"COORD_TURN:1:10:90:-361", "", " (Problem: Track change value out of range)"},
      {"COORD_TURN:1:word:90:45", "", " (Problem: Spacing value out of range)"},
      {"COORD_TURN:10000:10:90:45", "", " (Problem: Radius value out of range)"},
      {"COORD_TURN:1:10:90", "", " (Problem: Line is missing some of the required elements)"},
      {"COORD_HA:WPT:270:R:1MIN:1:10", "COORD_HM|WPT|270|R|2.981958|1|10 +resolve", ""},
      {"COORD_HF:WPT:270:L:1MIN:180KTS:10", "COORD_HM|WPT|270|L|3|1.012137|10 +resolve", ""},
      // A magnetic course waits for the variation of the refresh.
      {"COORD_HM:51:1:270M:R:4:1:45:x", "COORD_HM|51|1|270M|R|4|1|45 +resolve", ""},
      {"COORD_HM:WPT:270:r:1:1:10", "", " (Problem: Invalid turn direction value)"},
      {"COORD_HM:WPT:361:x:1:1:10", "", " (Problem: Inbound course value out of range)"},
      {"COORD_HM:WPT:270:R:1000:1:10", "", " (Problem: Length value out of range)"},
      {"COORD_HM:WPT:270:R:1:1000:10", "", " (Problem: Radius value out of range)"},
      {"COORD_HM:WPT:270:R:1:1:0", "", " (Problem: Spacing value out of range)"},
      {"COORD_HM:95:1:270:R:1:1:0", "", " (Problem: Invalid latitude coordinate)"},
      {"COORD_HM:WPT:270:R:1:1", "", " (Problem: Line is missing some of the required elements)"},
  }, &StoredForResolution);
}

TEST(ArcStatements, ArcsGivenByCoordinatesAreComputedAtLoad) {
  // The expected points lie on the 2 NM circle round the centre at the listed bearings. > steps
  // clockwise by the spacing and < anticlockwise, crossing north where needed, so 350 > 10 runs
  // -10 to 10 and 10 < 350 runs 370 down to 350. Equal start and end give a single point.
  const CPosition centre = Pos(51, 1);
  struct ArcCase {
    const char* line;
    std::initializer_list<double> angles;
  } cases[] = {
      {"COORD_AF:51:1:2:30:90:>:180", {90, 120, 150, 180}},
      {"COORD_RF:51:1:2:30:90:<:180", {90, 60, 30, 0, 330, 300, 270, 240, 210, 180}},
      {"COORD_AF:51:1:2:5:350:>:10", {-10, -5, 0, 5, 10}},
      {"COORD_AF:51:1:2:5:10:<:350", {370, 365, 360, 355, 350}},
      {"COORD_AF:51:1:2:5:40:>:40", {40}},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.line);
    const MapRecord map = FirstMap(InMap(std::string(c.line) + "\n"));
    // Given by coordinates and true angles, the arc needs no later resolution.
    EXPECT_FALSE(map.needsLocationResolution);
    ExpectPoints(PointsOf(map), OnCircle(centre, 2, c.angles));
  }
}

TEST(ArcStatements, CirclesGivenByCoordinatesCloseTheRing) {
  // At spacing 120 the ring is 0, 120, 240 and 0 again; the first point is repeated to close it.
  ExpectPoints(PointsOf(FirstMap(InMap("COORD_CIRCLE:51:1:1.5:120\n"))), OnCircle(Pos(51, 1), 1.5, {0, 120, 240, 0}));
  // 0, 7 ... 357 and 0 again.
  EXPECT_EQ(PointsOf(FirstMap(InMap("COORD_CIRCLE:51:1:1.5:7\n"))).size(), 53u);
}

TEST(ArcStatements, ArcAnglesAreNotCorrectedWithTheVariationOfTheLoad) {
  // The variation is set only while the map loads and is reset before the checks. Even with it
  // known, the 359M angle is not turned into a true one, so the arc stays deferred with its text
  // unchanged.
  ResetSharedState();
  gShared.MagneticVariation = 5;
  const MapRecord map = FirstMap(InMap("COORD_AF:51:1:2:30:359M:>:90\n"));
  ResetSharedState();
  EXPECT_TRUE(map.needsLocationResolution);
  EXPECT_EQ(StoredForResolution(map), "COORD_AF|51|1|2|30|359M|>|90 +resolve");
}

// The racetrack as the holding is flown: half a turn from the fix, the
// outbound leg, half a turn, and back to the fix.
std::vector<CPosition> Racetrack(const CPosition& fix, double course, double sign, double leg, double radius,
                                 double spacing) {
  // side is the bearing from the fix to the first turn centre, right of the course for sign 1 and
  // left for -1, and back is the reverse. So the first half turn starts at bearing back from that
  // centre, which is the fix itself.
  const double side = course + sign * 90;
  const double back = course - sign * 90;
  std::vector<CPosition> points;
  const CPosition centre1 = GeoDestination(fix, side, radius, false);
  // The loop turns from 0 up to but not including 180 in steps of spacing, so spacing 45 gives 0,
  // 45, 90 and 135. The turn's end is added on its own after the loop.
  for (double turned = 0; turned < 180; turned += spacing) {
    points.push_back(GeoDestination(centre1, back + sign * turned, radius, false));
  }
  const CPosition turnEnd = GeoDestination(centre1, side, radius, false);
  points.push_back(turnEnd);
  // The second centre is found from the turn's end by flying the leg outbound, at course plus 180,
  // and then stepping one radius back toward the inbound course.
  const CPosition centre2 = GeoDestination(GeoDestination(turnEnd, course + 180, leg, false), back, radius, false);
  for (double turned = 0; turned < 180; turned += spacing) {
    points.push_back(GeoDestination(centre2, side + sign * turned, radius, false));
  }
  // The second half turn ends at bearing back from its centre, on the inbound course, and the fix
  // closes the track.
  points.push_back(GeoDestination(centre2, back, radius, false));
  points.push_back(fix);
  return points;
}

TEST(ArcStatements, HoldingsGivenByCoordinatesAreComputedAtLoad) {
  const MapRecord right = FirstMap(InMap("COORD_HA:51:1:270:R:4:1:45\n"));
  EXPECT_FALSE(right.needsLocationResolution);
  // Racetrack(fix, 270, 1, 4, 1, 45) is a right-hand hold with inbound course 270, a 4 NM leg, a 1
  // NM radius and 45 degree spacing, matching the line's fields.
  ExpectPoints(PointsOf(right), Racetrack(Pos(51, 1), 270, 1, 4, 1, 45));
  // One minute at 180 kt is 3 NM.
  const MapRecord left = FirstMap(InMap("COORD_HF:51:1:090:L:1MIN:180KTS:10\n"));
  ExpectPoints(PointsOf(left), Racetrack(Pos(51, 1), 90, -1, 3, TurnRadiusForSpeed(180), 10));
  // Spacing 10 gives 18 points per half turn, plus each turn's end and the fix: 18 + 1 + 18 + 1 +
  // 1 = 39.
  EXPECT_EQ(PointsOf(left).size(), 39u);
}

}  // namespace
