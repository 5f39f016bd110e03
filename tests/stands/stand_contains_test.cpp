/*
 * Checks Stand::ContainsPosition and Stand::ContainsTarget against hand-built stands near one
 * point: a circle of a given heading and tolerance, and a small square polygon. The first test
 * runs a table of cases, each pairing a stand, a position and a reported heading with whether the
 * stand should hold it. The cases probe the edges of the heading tolerance, the turn from 359 to 0
 * degrees and a heading set on a polygon. The second test builds host radar-target records with
 * two reports each, so that only the newest one decides.
 */
#include <gtest/gtest.h>

#include <deque>

#include "host/sim/access.h"
#include "host/sim/world.h"
#include "stands/stands_data.h"

namespace {

using EuroScopePlugIn::CPosition;

CPosition At(double lat, double lon) {
  CPosition p;
  p.m_Latitude = lat;
  p.m_Longitude = lon;
  return p;
}

Stand Circle(double heading, double tolerance) {
  Stand s;
  s.geometry = {At(51.47, -0.45)};
  // 30 m written in nautical miles, so the point 44 m north falls outside while the one about 11 m
  // away stays inside.
  s.radius = 30.0 / 1852.0;
  s.heading = heading;
  s.headingTolerance = tolerance;
  return s;
}

Stand Square() {
  Stand s;
  s.geometry = {At(51.470, -0.451), At(51.471, -0.451), At(51.471, -0.450), At(51.470, -0.450)};
  return s;
}

struct ContainsCase {
  const char* what;
  Stand stand;
  CPosition position;
  int reportedHeading;
  bool inside;
};

TEST(StandContainsTest, HeadingThenCircleOrPolygon) {
  const CPosition onCircle = At(51.4701, -0.45);  // about 11 m from the centre
  const ContainsCase cases[] = {
      {"circle, inside", Circle(-1, 20), onCircle, 0, true},
      {"circle, 44 m out", Circle(-1, 20), At(51.4704, -0.45), 0, false},
      {"polygon, inside", Square(), At(51.4705, -0.4505), 0, true},
      {"polygon, north of it", Square(), At(51.4715, -0.4505), 0, false},
      {"heading 10, reported 350: 20 off, at the tolerance", Circle(10, 20), onCircle, 350, true},
      {"heading 10, reported 349", Circle(10, 20), onCircle, 349, false},
      {"heading 10, reported 30", Circle(10, 20), onCircle, 30, true},
      {"heading 10, reported 31", Circle(10, 20), onCircle, 31, false},
      {"heading 360, reported 0", Circle(360, 0), onCircle, 0, true},
      {"heading 0, reported 359, no tolerance", Circle(0, 0), onCircle, 359, false},
      {"heading fits, outside the circle", Circle(10, 20), At(51.4704, -0.45), 10, false},
      {"heading test on a polygon", [] {
         // The position lies inside the square, but a heading of 180 against a reported 90 is 90
         // degrees off, so the heading test on its own makes the stand refuse it.
         Stand s = Square();
         s.heading = 180;
         return s;
       }(),
       At(51.4705, -0.4505), 90, false},
  };
  for (const ContainsCase& c : cases) {
    EXPECT_EQ(c.stand.ContainsPosition(c.position, c.reportedHeading), c.inside) << c.what;
  }
}

// The target's newest report gives the position and the heading.
TEST(StandContainsTest, TargetIsTestedByItsNewestReport) {
  std::deque<hostsim::RadarTargetRecord> targets;
  auto target = [&](CPosition older, CPosition newest, int heading) {
    hostsim::RadarTargetRecord& t = targets.emplace_back();
    for (CPosition p : {older, newest}) {
      hostsim::RadarReport& r = t.reports.emplace_back();
      // The first report gets time -1 and the second gets 0, so the position pushed second is the
      // newest.
      r.time = static_cast<std::int64_t>(t.reports.size()) - 2;
      r.position = p;
      r.heading = heading;
    }
    // Marks every report as already received by the host, so the newest report is the one the
    // stand reads.
    t.received = t.reports.size();
    return EuroScopePlugIn::CPlugInHost::ForTarget(&t);
  };
  const Stand stand = Circle(10, 20);
  const CPosition on = At(51.4701, -0.45);
  const CPosition off = At(51.48, -0.45);
  // The newest report is on the circle at 350, which is 20 degrees from 10, so it is inside even
  // though the older report is off the circle.
  EXPECT_TRUE(stand.ContainsTarget(target(off, on, 350)));
  // The older report is on the circle but the newest is off it, so the target is outside.
  EXPECT_FALSE(stand.ContainsTarget(target(on, off, 10)));
  // Both reports are on the circle, but 40 is 30 degrees from 10, beyond the tolerance of 20.
  EXPECT_FALSE(stand.ContainsTarget(target(on, on, 40)));
}

}  // namespace
