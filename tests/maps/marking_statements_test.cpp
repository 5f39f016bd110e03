// RWY_AREA, RWY_ARROWS, RWY_XS and STOPBAR.
#include <gtest/gtest.h>

#include "geometry_test_support.h"
#include "maps/map_geometry.h"
#include "shared/geodesy.h"

namespace {

// Distances in the geodesy calls are in nautical miles, and one nautical mile is 1852 m.
constexpr double kMetre = 1.0 / 1852.0;  // NM

// Brings a bearing such as b - 90 back into the range from 0 to 360, as used for the side offsets
// below.
double Wrap(double angle) { return WrapAngle(angle, 0.0, 360.0); }

// A runway of 3000 m from (55.6, 12.6) on a bearing of 30 degrees, as the
// four fields lat 1, lon 1, lat 2, lon 2.
const CPosition kStart = Pos(55.6, 12.6);
// The end is built from the start with the geodesy code, so the runway is exactly 3000 m long and
// the spacing counts in the tests below come out whole.
const CPosition kEnd = GeoDestination(kStart, 30, 3000 * kMetre, false);
// The end is written with MapCoordinateText, the same way the map text would give it, so the read
// runway ends at kEnd as closely as that text allows.
std::string RunwayFields() {
  return "55.6:12.6:" + MapCoordinateText(kEnd.m_Latitude) + ":" + MapCoordinateText(kEnd.m_Longitude);
}

// The first command, which is the header of a marking.
std::string Header(const MapRecord& map) { return map.commands.empty() ? "" : Joined(*map.commands.begin()); }

TEST(MarkingStatements, HeadersAndProblems) {
  // Without a style the header shows auto/auto. A refused line stores nothing, yet ReadInMap's
  // following OTHER_MAP_ACT line keeps the map, so the one-map assertion still holds. Coordinates,
  // width, offsets, spacing and factors are each checked, and an arrow row packed too tightly
  // along a long runway is refused like a bad spacing.
  ExpectStatementCases({
      {"RWY_AREA:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_AREA|auto/auto", ""},
      {"RWY_AREA/X/50:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_AREA|5/12", ""},
      {"RWY_AREA/O/100:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_AREA|-1/53", ""},
      {"RWY_AREA/X:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_AREA|5/", ""},
      {"RWY_AREA/-/E31:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_AREA|0/31", ""},
      {"RWY_AREA/:55.6:12.6:55.61:12.62:45m", "COORDTYPE|RWY_AREA|auto/auto", ""},
      {"RWY_XS/+/E0:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_XS|4/0", ""},
      {"RWY_ARROWS:EKCH04L:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_ARROWS/auto/255|EKCH04L", ""},
      {"RWY_ARROWS/128:EKCH04L:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_ARROWS/auto/128|EKCH04L", ""},
      {"RWY_ARROWS/0:EKCH04L:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_ARROWS/-1/|EKCH04L", ""},
      {"RWY_ARROWS/X/20:EKCH04L:55.6:12.6:55.61:12.62:45", "COORDTYPE|RWY_ARROWS/5/8|EKCH04L", ""},
      {"RWY_AREA/Q/50:55.6:12.6:55.61:12.62:45", "", " (Problem: Invalid hatch type)"},
      {"RWY_AREA/-/E53:55.6:12.6:55.61:12.62:45", "", " (Problem: Invalid fill type)"},
      {"RWY_AREA/-/E:55.6:12.6:55.61:12.62:45", "", " (Problem: Invalid fill type)"},
      {"RWY_AREA:55.6:12.6:55.61:12.62", "", " (Problem: Line is missing some of the required elements)"},
      {"RWY_AREA:95:12.6:55.61:12.62:45", "", " (Problem: Invalid start latitude coordinate)"},
      {"RWY_AREA:55.6:181:55.61:12.62:45", "", " (Problem: Invalid start longitude coordinate)"},
      {"RWY_XS:55.6:12.6:x:12.62:45", "", " (Problem: Invalid end latitude coordinate)"},
      {"RWY_XS:55.6:12.6:55.61:-181:45", "", " (Problem: Invalid end longitude coordinate)"},
      {"RWY_AREA:55.6:12.6:55.61:12.62:1000", "", " (Problem: Width value out of range)"},
      {"RWY_AREA:55.6:12.6:55.61:12.62:wide", "", " (Problem: Width value out of range)"},
      {"RWY_AREA:55.6:12.6:55.61:12.62:45:10000", "", " (Problem: Offset value out of range)"},
      {"RWY_AREA:55.6:12.6:55.61:12.62:45:0:-10000", "", " (Problem: Offset value out of range)"},
      {"RWY_AREA:55.6:12.6:55.61:12.62:45:2000:-1000", "", " (Problem: Offset values greater than runway length)"},
      {"RWY_ARROWS:ABCD:55.6:12.6:55.61:12.62:45", "", " (Problem: Invalid runway id)"},
      {"RWY_ARROWS:ABCD00:55.6:12.6:55.61:12.62:45", "", " (Problem: Invalid runway id)"},
      {"RWY_ARROWS:ABCD37:55.6:12.6:55.61:12.62:45", "", " (Problem: Invalid runway id)"},
      {"RWY_ARROWS:ABCD09L:55.6:12.6:55.61:12.62", "", " (Problem: Line is missing some of the required elements)"},
      {"RWY_ARROWS:ABCD09L:55.6:12.6:55.61:12.62:45:0:0:270", "", " (Problem: Spacing value out of range)"},
      {"RWY_ARROWS:ABCD09L:55.6:12.6:55.61:12.62:45:0:0:0.15:0.05", "",
       " (Problem: Length factor value out of range)"},
      {"RWY_XS:55.6:12.6:55.61:12.62:45:0:0:0.15:1.5", "", " (Problem: Thickness factor value out of range)"},
      {"RWY_XS:55.6:12.6:55.61:12.62:45:0:0:0", "", " (Problem: Spacing value out of range)"},
      // A row of markings this close along a runway this long is refused.
      {"RWY_ARROWS:ABCD09L:55:12:57:12:45:0:0:0.001", "", " (Problem: Spacing value out of range)"},
      {"STOPBAR:2:55.6:12.6:90", "STOPBAR|2|0.866025", ""},
      {"STOPBAR:1:55.6:12.6:90:30:25:90", "STOPBAR|1|1.666667", ""},
      {"STOPBAR:3:55.6:12.6:90:5000", "STOPBAR|3|0.00866", ""},
      // A bar of no width has no leg ratio.
      {"STOPBAR:1:55.6:12.6:90:0", "STOPBAR|1|0", ""},
      {"STOPBAR:x:55.6:12.6:90", "", " (Problem: Invalid stopbar type)"},
      {"STOPBAR:4:55.6:12.6:90", "", " (Problem: Stopbar type out of range)"},
      {"STOPBAR:1:95:12.6:east", "", " (Problem: Invalid heading)"},
      {"STOPBAR:1:95:12.6:90", "", " (Problem: Invalid latitude value)"},
      {"STOPBAR:1:55.6:181:90", "", " (Problem: Invalid longitude value)"},
      {"STOPBAR:1:55.6:12.6:361", "", " (Problem: Heading out of range)"},
      {"STOPBAR:1:55.6:12.6:90:w", "", " (Problem: Invalid width)"},
      {"STOPBAR:1:55.6:12.6:90:-1", "", " (Problem: Width out of range)"},
      {"STOPBAR:1:55.6:12.6:90:30:s", "", " (Problem: Invalid sides length)"},
      {"STOPBAR:1:55.6:12.6:90:30:1000", "", " (Problem: Sides length out of range)"},
      {"STOPBAR:1:55.6:12.6:90:30:25:a", "", " (Problem: Invalid angle)"},
      {"STOPBAR:1:55.6:12.6:90:30:25:5", "", " (Problem: Angle out of range)"},
      {"STOPBAR:1:55.6:12.6", "", " (Problem: Line is missing some of the required elements)"},
  }, &Header);
}

TEST(MarkingStatements, StyleIsReadBeforeTheMapAndBadOnesAreAlwaysSkipped) {
  // With no MAP line at all, a bad hatch is reported, while a line with a good style gets "No map
  // name defined"; so the style is checked before the map name.
  EXPECT_EQ(ReadMapsForTest("RWY_AREA/Q:1").problem, "Line 1 : RWY_AREA/Q:1 (Problem: Invalid hatch type)");
  EXPECT_EQ(ReadMapsForTest("RWY_XS:1").problem, "Line 1 : RWY_XS:1 (Problem: No map name defined)");
  EXPECT_EQ(ReadMapsForTest("STOPBAR:1").problem, "Line 1 : STOPBAR:1 (Problem: No map name defined)");
  // What a line stores does not depend on whether another line was bad.
  const MapStore store = ReadMapsForTest(InMap(
      "ZOOM:0\nRWY_AREA/Q/50:55.6:12.6:55.61:12.62:45\nRWY_XS/X/15:55.6:12.6:55.61:12.62:45\nLINE:A:B\n"));
  // The ZOOM line's problem alone is kept, although the bad hatch on the next line is also a
  // problem.
  EXPECT_EQ(store.problem, "Line 3 : ZOOM:0 (Problem: Invalid zoom level)");
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"LINE|<!>|A|<!>|B"});
}

// The expected corners come from the same geodesy calls the reader is checked against, each offset
// half the 45 m width to either side.
TEST(MarkingStatements, RunwayAreaCorners) {
  const CPosition start = Pos(55.6, 12.6);
  const CPosition end = Pos(55.61, 12.62);
  const double half = 45 * kMetre / 2;
  const double b1 = InitialBearing(start, end, true);
  // The end corners use the bearing taken at the end back to the start, because on the globe the
  // course at the far end is not b1 + 180.
  const double b2 = InitialBearing(end, start, true);
  const MapRecord plain = FirstMap(InMap("RWY_AREA:55.6:12.6:55.61:12.62:45\n"));
  // A line of plain coordinates needs no later resolution of named positions.
  EXPECT_FALSE(plain.needsLocationResolution);
  // Start left, end left, end right, start right.
  ExpectPoints(PointsOf(plain), {GeoDestination(start, Wrap(b1 - 90), half, false),
                                 GeoDestination(end, Wrap(b2 + 90), half, false),
                                 GeoDestination(end, Wrap(b2 - 90), half, false),
                                 GeoDestination(start, Wrap(b1 + 90), half, false)});

  // Offsets 100 and -100 leave 2800 m: the start moves on, the end back.
  const CPosition movedStart = GeoDestination(kStart, InitialBearing(kStart, kEnd, true), 100 * kMetre, false);
  const CPosition movedEnd = GeoDestination(kEnd, InitialBearing(kEnd, kStart, true), 100 * kMetre, false);
  const double m1 = InitialBearing(movedStart, movedEnd, true);
  const double m2 = InitialBearing(movedEnd, movedStart, true);
  // Moving each end 100 m towards the other must leave 2800 m, within 1e-9 NM.
  EXPECT_NEAR(GeoDistance(movedStart, movedEnd, false), 2800 * kMetre, 1e-9);
  // An offset of 100 moves the start forward and one of -100 moves the end back, so the corners
  // are those of the shorter runway.
  const MapRecord offset = FirstMap(InMap("RWY_AREA:" + RunwayFields() + ":45:100:-100\n"));
  ExpectPoints(PointsOf(offset), {GeoDestination(movedStart, Wrap(m1 - 90), half, false),
                                  GeoDestination(movedEnd, Wrap(m2 + 90), half, false),
                                  GeoDestination(movedEnd, Wrap(m2 - 90), half, false),
                                  GeoDestination(movedStart, Wrap(m1 + 90), half, false)});
}

// Arrows sit every 270 m along the 3000 m runway: 0, 270 ... 2970 m gives 12, since a 13th would
// start at 3240 m. Each arrow has six points: left edge back and front, centre tip, right edge
// front and back, and the centre notch.
TEST(MarkingStatements, RunwayArrowsAlongTheRunwayAndTheirActivation) {
  const MapRecord map = FirstMap(InMap("ACTIVE:RWY:ARR:EKCH22L:DEP:EKCH22R\nRWY_ARROWS:EKCH04L:" + RunwayFields() +
                                       ":45\n"));
  const double b = InitialBearing(kStart, kEnd, true);
  const double length = GeoDistance(kStart, kEnd, false);
  const double width = 45 * kMetre;
  const CPosition left = GeoDestination(kStart, Wrap(b - 90), width / 2, false);
  // The centre point starts half a width ahead of the runway start, so each tip and notch lie half
  // a width further along than the edge points.
  const CPosition centre = GeoDestination(kStart, b, width / 2, false);
  const CPosition right = GeoDestination(kStart, Wrap(b + 90), width / 2, false);
  std::vector<CPosition> expected;
  for (int arrow = 0; arrow < 12; ++arrow) {
    const double back = arrow * 270 * kMetre;  // 0, 270 ... 2970 m
    const double front = back + width;
    // The last arrow's front, 2970 + 45 = 3015 m, is clipped to the runway length for the edges
    // and to length minus half the width for the tip.
    expected.insert(expected.end(), {GeoDestination(left, b, back, false),
                                     GeoDestination(left, b, std::min(front, length), false),
                                     GeoDestination(centre, b, std::min(front, length - width / 2), false),
                                     GeoDestination(right, b, std::min(front, length), false),
                                     GeoDestination(right, b, back, false),
                                     GeoDestination(centre, b, std::min(back, length - width / 2), false)});
  }
  ExpectPoints(PointsOf(map), expected);
  // Each of the 12 arrows is its own command with the same header.
  EXPECT_EQ(HeadersOf(map), std::vector<std::string>(12, "COORDTYPE|RWY_ARROWS/auto/255|EKCH04L"));
  // The ACTIVE line's group comes first; the arrows add one group that turns the map on when
  // EKCH04L is an active arrival runway and one for an active departure runway.
  EXPECT_TRUE(map.hasActivationRules);
  EXPECT_TRUE(map.autoActivation);
  EXPECT_EQ(DumpGroups(map),
            "  group\n    rwy [EKCH22L] [EKCH22R] [] []\n"
            "  group\n    rwy [EKCH04L] [] [] []\n"
            "  group\n    rwy [] [EKCH04L] [] []\n");
}

TEST(MarkingStatements, ArrowsOfAnEmptyRunwayStillActivateTheMap) {
  // A runway of zero length draws no arrows, so the first command is the following LINE, but the
  // two activation groups are still added.
  const MapRecord map = FirstMap(InMap("RWY_ARROWS:EKCH04L:55.6:12.6:55.6:12.6:45\nLINE:A:B\n"));
  EXPECT_EQ(HeadersOf(map), std::vector<std::string>{"LINE|<!>|A|<!>|B"});
  EXPECT_EQ(DumpGroups(map), "  group\n    rwy [EKCH04L] [] [] []\n  group\n    rwy [] [EKCH04L] [] []\n");
  // A refused line adds no groups.
  const MapStore refused = ReadMapsForTest(InMap("RWY_ARROWS:EKCH04L:55.6:12.6:55.6:12.6:1000\nLINE:A:B\n"));
  ASSERT_EQ(refused.maps.size(), 1u);
  EXPECT_TRUE(refused.maps[0].groups.empty());
}

TEST(MarkingStatements, RunwayCrosses) {
  const MapRecord map = FirstMap(InMap("RWY_XS:" + RunwayFields() + ":45\n"));
  const double b = InitialBearing(kStart, kEnd, true);
  const double width = 45 * kMetre;
  // Each bar of a cross is a fifth of the runway width, 9 m for 45 m.
  const double bar = width / 5;
  const CPosition left = GeoDestination(kStart, Wrap(b - 90), width / 2, false);
  const CPosition right = GeoDestination(kStart, Wrap(b + 90), width / 2, false);
  std::vector<CPosition> expected;
  // Each cross runs one width, 45 m, along the runway from its start point.
  for (int cross = 0; cross < 11; ++cross) {  // at 0, 270 ... 2700 m; one at 2970 m would not end in time
    const auto corners = [&](const CPosition& edge) {
      const CPosition p1 = GeoDestination(edge, b, cross * 270 * kMetre, false);
      const CPosition p3 = GeoDestination(p1, b, width, false);
      return std::vector<CPosition>{p1, GeoDestination(p1, b, bar, false), p3, GeoDestination(p3, b, bar, false)};
    };
    const std::vector<CPosition> l = corners(left);
    const std::vector<CPosition> r = corners(right);
    // The eight points are the two diagonal bars of an X: left back to right front, then right
    // back to left front.
    expected.insert(expected.end(), {l[0], l[1], r[3], r[2], r[0], r[1], l[3], l[2]});
  }
  ExpectPoints(PointsOf(map), expected);
  // Eleven crosses give 22 commands, two for each cross.
  EXPECT_EQ(HeadersOf(map), std::vector<std::string>(22, "COORDTYPE|RWY_XS|auto/auto"));
  // A runway not longer than one cross gets none.
  const MapStore none = ReadMapsForTest(InMap("RWY_XS:55.6:12.6:55.6:12.6:45\nLINE:A:B\n"));
  // A runway of zero length is not a problem; it just gets no crosses.
  EXPECT_EQ(none.problem, "");
  EXPECT_EQ(CommandsOf(none), std::vector<std::string>{"LINE|<!>|A|<!>|B"});
}

TEST(MarkingStatements, StopBarCorners) {
  const MapRecord map = FirstMap(InMap("STOPBAR:2:55.6:12.6:90\n"));
  const double half = 25 * kMetre;
  // With heading 90 the bar runs north and south, 25 m to each side of the position.
  const CPosition leftEnd = GeoDestination(Pos(55.6, 12.6), 0, half, false);
  const CPosition rightEnd = GeoDestination(Pos(55.6, 12.6), 180, half, false);
  // Each end gets a 25 m leg, drawn at bearing 300 from the northern end and at 240 from the
  // southern one, both 30 degrees from 270, the direction opposite the heading.
  ExpectPoints(PointsOf(map), {GeoDestination(leftEnd, 300, 25 * kMetre, false), leftEnd, rightEnd,
                               GeoDestination(rightEnd, 240, 25 * kMetre, false)});
}

}  // namespace
