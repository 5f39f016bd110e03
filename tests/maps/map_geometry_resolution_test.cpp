// The refresh's resolution of named points and deferred constructions, and
// the gathering of shapes.
#include "maps/map_geometry_resolution.h"

#include <map>

#include <gtest/gtest.h>

#include "geometry_test_support.h"
#include "maps/map_geometry.h"
#include "shared/geodesy.h"

namespace {

// The only two positions the fake lookup knows; every expected point below is derived from them or
// from literal coordinates.
const CPosition kWpt = Pos(52.0, 13.0);
const CPosition kVor = Pos(52.1, 13.1);

// The sector file as the display's lookup sees it: two names, and every
// identifier asked for, in order.
class FakeLocations {
 public:
  // The returned lookup captures this, so the fake must outlive every call made through it; each
  // identifier is recorded before it is answered.
  MapLocationLookup Lookup() {
    return [this](const std::string& identifier) {
      asked.push_back(identifier);
      if (identifier == "WPT") return kWpt;
      if (identifier == "VOR") return kVor;
      // Names are compared exactly, so "wpt" is unknown; the tests below expect this unresolved
      // answer to reach stored commands as latitude 91 and longitude 0.
      return Pos(91.0, 181.0);
    };
  }
  // Every identifier asked, in call order and with duplicates, so tests can count lookups and
  // check their order.
  std::vector<std::string> asked;
};

// Parses the lines as one map and checks that resolution clears the flag the reader set; without a
// fake from the caller, a local one serves, which is enough because the lookup is only used during
// the call.
MapRecord Resolved(const std::string& lines, double variation = 0.0, FakeLocations* locations = nullptr) {
  FakeLocations own;
  FakeLocations& used = locations != nullptr ? *locations : own;
  MapRecord map = FirstMap(InMap(lines));
  EXPECT_TRUE(map.needsLocationResolution);
  ResolveMapCommands(map, used.Lookup(), variation);
  EXPECT_FALSE(map.needsLocationResolution);
  return map;
}

// A coordinate as a stored command shows it.
std::string Text(double degrees) { return JoinedMapCommand(*MapCommandList{{MapCoordinate(degrees)}}.begin()); }

// Each named operand is replaced by its two coordinate operands; a coordinate-shaped name is still
// offered to the lookup first and parsed only when the lookup fails.
TEST(MapGeometryResolution, NamedPointsOfLinesSymbolsTextsAndCoords) {
  FakeLocations locations;
  const MapRecord map = Resolved(
      "LINE:WPT:VOR\nSYMBOL:S:wpt:L:1:2\nTEXT/T:NOPE:Hi\nCOORD:VOR\nLINE:N52.5E013.25:WPT\n", 0, &locations);
  const std::string wpt = Text(kWpt.m_Latitude) + "|" + Text(kWpt.m_Longitude);
  const std::string vor = Text(kVor.m_Latitude) + "|" + Text(kVor.m_Longitude);
  EXPECT_EQ(JoinedCommands(map.commands),
            (std::vector<std::string>{
                "LINE|" + wpt + "|" + vor,
                // The lookup compares as it likes; this one knows no lower case.
                "SYMBOL|S|91|0|L|1|2",
                "TEXT|91|0|Hi|0|0|8",
                "COORD|" + vor,
                // Not in the sector file, but a coordinate.
                "LINE|52.5|13.25|" + wpt,
            }));
  // Seven asks for seven named operands, in the order the commands appear.
  EXPECT_EQ(locations.asked, (std::vector<std::string>{"WPT", "VOR", "wpt", "NOPE", "VOR", "N52.5E013.25", "WPT"}));
}

// Each construction starts from the point before it, so every expected point is computed from
// expected.back(); for example COORD_FC:090:2 is 2 units on bearing 90 from the WPT.
TEST(MapGeometryResolution, ConstructionsBuildOnThePreviousPoint) {
  const MapRecord map = Resolved(
      "COORD:WPT\nCOORD_FC:090:2\nCOORD_FD:000:VOR:3\nLINE:52:13:52.02:13.01\nCOORD_CR:270:VOR:225\n"
      "COORD_PBD:VOR:090:5\nCOORD_PBX:WPT:045:VOR:315\nCOORD_CD:180:52:13:4\nCOORD_CI:270:52:13:000\n");
  std::vector<CPosition> expected{kWpt};
  expected.push_back(GeoDestination(expected.back(), 90, 2, false));
  expected.push_back(CourseCircleCrossing(kVor, 3, expected.back(), 0));
  // A line's end is the previous point too.
  expected.push_back(CourseIntersection(Pos(52.02, 13.01), 270, kVor, 225));
  expected.push_back(GeoDestination(kVor, 90, 5, false));
  expected.push_back(CourseIntersection(kWpt, 45, kVor, 315));
  expected.push_back(CourseCircleCrossing(kWpt, 4, expected.back(), 180));
  expected.push_back(CourseIntersection(expected.back(), 270, kWpt, 0));
  ExpectPoints(PointsOf(map), expected);
  // A construction before any point starts from the host's default position.
  ExpectPoints(PointsOf(Resolved("COORD_FC:090:60\n")), {GeoDestination(Pos(0, 0), 90, 60, false)});
}

// With a variation of 3 each M angle gains 3 degrees: 090M becomes 93, 045M becomes 48, 359M
// becomes 2 for the arc's end, and 267M becomes 270, which is why the holding is compared with its
// plain 270 form.
TEST(MapGeometryResolution, MagneticAnglesGetTheVariationOfTheRefresh) {
  const MapRecord map = Resolved(
      "COORD:WPT\nCOORD_FC:090M:2\nCOORD_PBD:52:13:045M:3\nCOORD_TURN:1:30:090M:90\n"
      "COORD_AF:51:1:2:30:359M:>:90\nCOORD_HM:52:13:267M:R:4:1:45\n",
      3);
  std::vector<CPosition> expected{kWpt, GeoDestination(kWpt, 93, 2, false), GeoDestination(kWpt, 48, 3, false)};
  const std::vector<CPosition> turn = OnCircle(GeoDestination(expected.back(), 183, 1, false), 1, {3, 33, 63, 93});
  expected.insert(expected.end(), turn.begin(), turn.end());
  // The arc runs clockwise from 2 to 90 in steps of 30, giving 2, 32, 62 and the end 90.
  const std::vector<CPosition> arc = OnCircle(Pos(51, 1), 2, {2, 32, 62, 90});
  expected.insert(expected.end(), arc.begin(), arc.end());
  const std::vector<CPosition> holding = PointsOf(FirstMap(InMap("COORD_HM:52:13:270:R:4:1:45\n")));
  expected.insert(expected.end(), holding.begin(), holding.end());
  ExpectPoints(PointsOf(map), expected);
}

// An anticlockwise arc from 90 to 180 in steps of 30 yields ten points; the circle closes by
// repeating 0.
TEST(MapGeometryResolution, NamedArcsCirclesAndHoldingsAsTheirCoordinateForms) {
  const MapRecord map =
      Resolved("COORD_AF:WPT:2:30:90:<:180\nCOORD_CIRCLE:WPT:1.5:120\nCOORD_HM:WPT:270:L:1MIN:180KTS:45\n");
  std::vector<CPosition> expected = OnCircle(kWpt, 2, {90, 60, 30, 0, 330, 300, 270, 240, 210, 180});
  const std::vector<CPosition> circle = OnCircle(kWpt, 1.5, {0, 120, 240, 0});
  expected.insert(expected.end(), circle.begin(), circle.end());
  const std::vector<CPosition> holding = PointsOf(FirstMap(InMap("COORD_HM:52:13:270:L:1MIN:180KTS:45\n")));
  EXPECT_EQ(holding.size(), 11u);
  expected.insert(expected.end(), holding.begin(), holding.end());
  // The holding's leg and radius went through their six-decimal texts.
  ASSERT_EQ(PointsOf(map).size(), expected.size());
  const std::vector<CPosition> actual = PointsOf(map);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The first 14 points (ten of the arc, four of the circle) match tightly; the holding's points
    // only to 1e-7 because its lengths went through six-decimal texts.
    EXPECT_NEAR(actual[i].m_Latitude, expected[i].m_Latitude, i < 14 ? 1e-9 : 1e-7) << i;
    EXPECT_NEAR(actual[i].m_Longitude, expected[i].m_Longitude, i < 14 ? 1e-9 : 1e-7) << i;
  }
}

// From the WPT on track 000 a right turn has its centre on bearing 90; the WPT lies at 270 from
// the centre, and one 30 degree step moves to 300, that is -60.
TEST(MapGeometryResolution, TurnsFromThePreviousPoint) {
  // Right from north towards the VOR (about 31 degrees): one step of 30
  // degrees brings the track within one spacing of it.
  ExpectPoints(PointsOf(Resolved("COORD:WPT\nCOORD_DF:000:R:1:30:VOR\n")),
               {kWpt, GeoDestination(GeoDestination(kWpt, 90, 1, false), -60, 1, false), kVor});
  // A 60 degree step already overshoots the VOR, so no intermediate point is written.
  ExpectPoints(PointsOf(Resolved("COORD:WPT\nCOORD_DF:000:L:1:60:VOR\n")), {kWpt, kVor});
  // A magnetic course is corrected for the turn's centre as well.
  ExpectPoints(PointsOf(Resolved("COORD:WPT\nCOORD_DF:000M:R:1:30:52.1:13.1\n", -20)),
               {kWpt, GeoDestination(GeoDestination(kWpt, 70, 1, false), 280, 1, false), kVor});

  // Each turn's centre lies 90 degrees off the start track on the turning side, and its points are
  // the circle angles from start to finish in steps of the given size.
  const MapRecord turns = Resolved("COORD:WPT\nCOORD_TURN:1:30:90:90\nCOORD_TURN:1:45:0:-90\nCOORD_TURN:1:10:45:0\n");
  std::vector<CPosition> expected{kWpt};
  const std::vector<CPosition> right = OnCircle(GeoDestination(kWpt, 180, 1, false), 1, {0, 30, 60, 90});
  expected.insert(expected.end(), right.begin(), right.end());
  const std::vector<CPosition> left = OnCircle(GeoDestination(right.back(), -90, 1, false), 1, {90, 45, 0});
  expected.insert(expected.end(), left.begin(), left.end());
  // No change of track: only the start again.
  expected.push_back(GeoDestination(GeoDestination(left.back(), -45, 1, false), 135, 1, false));
  ExpectPoints(PointsOf(turns), expected);
}

// Every failing construction below still leaves one point, so the point count stays in step with
// the commands.
TEST(MapGeometryResolution, UnresolvedReferencesGiveTheUnresolvedPoint) {
  FakeLocations locations;
  const MapRecord map = Resolved(
      "COORD:WPT\nCOORD_PBX:WPT:090:NOPE:000\nCOORD_FC:090:1\nCOORD_CIRCLE:NOPE:1:90\nCOORD_FC:090:1\n"
      "COORD_PBD:NOPE:090:1\nCOORD_AF:NOPE:1:90:0:>:90\nCOORD_HM:NOPE:0:R:1:1:90\nCOORD_DF:000:R:1:30:NOPE\n"
      "COORD_FD:000:NOPE:1\nCOORD_CR:000:NOPE:90\nCOORD:NOPE\n",
      0, &locations);
  const CPosition fromWpt = GeoDestination(kWpt, 90, 1, false);
  const CPosition unresolved = Pos(91, 0);
  // Point 1 of a failed COORD_PBX and the point before a failed circle stay
  // the previous point.
  ExpectPoints(PointsOf(map), {kWpt, unresolved, fromWpt, unresolved, GeoDestination(fromWpt, 90, 1, false),
                               unresolved, unresolved, unresolved, unresolved, unresolved, unresolved, unresolved});
  const std::vector<std::string> commands = JoinedCommands(map.commands);
  // A failed construction stores the unresolved point as texts, while a plain COORD with an
  // unknown name stores numbers, hence "91.0|0.0" against "91|0".
  EXPECT_EQ(commands[1], "COORD|91.0|0.0");
  EXPECT_EQ(commands.back(), "COORD|91|0");
  // Eleven asks: one for the first COORD, two for COORD_PBX and one for each of the nine other
  // commands naming NOPE.
  EXPECT_EQ(locations.asked.size(), 11u);

  // Forms of other lengths than the reader writes.
  MapRecord odd;
  // Wrong operand counts also end as the unresolved point; the temporary fake lives until the end
  // of the full expression, which covers the resolution call.
  odd.commands = {{"COORD_FD", "1", "2", "3", "4", "5"}, {"COORD_CR", "1", "2"}, {"COORD_DF", "1", "R", "1", "10"},
                  {"COORD_PBD", "A"}, {"COORD_HM"}};
  ResolveMapCommands(odd, FakeLocations().Lookup(), 0);
  EXPECT_EQ(JoinedCommands(odd.commands), std::vector<std::string>(5, "COORD|91.0|0.0"));
}

// Headers are worked from the end: the last surviving header gets shape 0, and each shape lists
// its points last first.
TEST(MapGeometryResolution, ShapesGatherThePointsAfterEachHeader) {
  const auto point = [](double lat) { return MapCommand{"COORD", MapCoordinate(lat), MapCoordinate(1)}; };
  MapRecord map;
  // The point before the first header belongs to no shape; here the APW header with two points and
  // the second STOPBAR with three go, while the polygon keeps three points gathered across the
  // STYLE command.
  map.commands = {point(0),  {"COORDTYPE", "OTHER", "POLYGON"}, point(1), {"STYLE", "0", "1"}, point(2),
                  point(3),  {"COORDTYPE", "APW", "NONE"},      point(4), point(5),            {"STOPBAR", "1", "0.5"},
                  point(6),  point(7),                          point(8), point(9),            {"STOPBAR", "2", "0.5"},
                  point(10), point(11),                         point(12)};
  GatherMapShapes(map);
  // Headers without enough points go; the last header gets the first shape.
  EXPECT_EQ(JoinedCommands(map.commands),
            (std::vector<std::string>{"COORDTYPE|OTHER|POLYGON|1", "STYLE|0|1", "STOPBAR|1|0.5|0"}));
  ASSERT_EQ(map.resolvedGeometry.size(), 2u);
  ExpectPoints(map.resolvedGeometry[0], {Pos(9, 1), Pos(8, 1), Pos(7, 1), Pos(6, 1)});
  ExpectPoints(map.resolvedGeometry[1], {Pos(3, 1), Pos(2, 1), Pos(1, 1)});
}

// Resolves named points and gathers shapes for every map of the store in one call, guarded by the
// store's flag.
TEST(MapGeometryResolution, StorePassRunsOncePerLoad) {
  MapStore store = ReadMapsForTest(
      InMap("COORDTYPE:OTHER:POLYGON\nCOORD:WPT\nCOORD_FC:090:1\nCOORD_FC:180:1\n") +
      "MAP:Plain\nFOLDER:F\nCOORDTYPE:APW:POLYGON\nCOORD:52:13\nCOORD:52:14\nCOORD:53:14\n");
  store.geometryResolved = false;  // as a load leaves it
  FakeLocations locations;
  // The Plain map has only coordinates, so the single WPT ask comes from the first map.
  ResolveMapGeometry(store, locations.Lookup(), 0);
  EXPECT_TRUE(store.geometryResolved);
  ASSERT_EQ(store.maps.size(), 2u);
  for (const MapRecord& map : store.maps) {
    EXPECT_FALSE(map.needsLocationResolution);
    ASSERT_EQ(map.commands.size(), 1u);
    EXPECT_EQ(JoinedCommands(map.commands)[0], "COORDTYPE|" + std::string(map.name == "Plain" ? "APW" : "OTHER") + "|POLYGON|0");
    EXPECT_EQ(map.resolvedGeometry.size(), 1u);
  }
  const CPosition east = GeoDestination(kWpt, 90, 1, false);
  // The two FC constructions go east then south from the WPT; the shape lists them last first.
  ExpectPoints(store.maps[0].resolvedGeometry[0], {GeoDestination(east, 180, 1, false), east, kWpt});
  ExpectPoints(store.maps[1].resolvedGeometry[0], {Pos(53, 14), Pos(52, 14), Pos(52, 13)});
  // Until the next load nothing runs again.
  ResolveMapGeometry(store, locations.Lookup(), 0);
  // The second call asked nothing, and the shapes were not gathered twice.
  EXPECT_EQ(locations.asked, std::vector<std::string>{"WPT"});
  EXPECT_EQ(store.maps[0].resolvedGeometry.size(), 1u);
}

}  // namespace
