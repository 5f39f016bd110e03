#include "shared/geodesy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "host/sim/world.h"
#include "shared/state.h"

namespace {

using EuroScopePlugIn::CPosition;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// One degree of a great circle.
constexpr double kDegreeNM = EarthRadiusNM * DegToRad;
constexpr double kMetre = 1.0 / 1852.0;

CPosition Pos(double lat, double lon) { return hostsim::MakePosition(lat, lon); }

TEST(Geodesy, AngleWrapping) {
  struct Case {
    double angle, lo, hi, expected;
  };
  const Case wraps[] = {
      {-10, 0, 360, 350}, {360, 0, 360, 360}, {725, -180, 180, 5}, {-540, -180, 180, -180},
      {1e20, 0, 360, std::fmod(1e20, 360.0)},  // would never end by steps of 360
      {-7.2e6 - 10, 0, 360, 350},
  };
  for (const Case& c : wraps) EXPECT_DOUBLE_EQ(WrapAngle(c.angle, c.lo, c.hi), c.expected) << c.angle;
  EXPECT_TRUE(std::isnan(WrapAngle(kNaN, 0, 360)));
  EXPECT_EQ(WrapAngle(kInf, 0, 360), kInf);

  struct Diff {
    bool absolute;
    double a, b, expected;
  };
  const Diff diffs[] = {
      {false, 350, 10, 20}, {false, 10, 350, -20}, {false, 0, 180, -180}, {true, 0, 180, 180},
      {true, 10, 350, 20},  {false, -720, 90, 90},
  };
  for (const Diff& d : diffs) EXPECT_DOUBLE_EQ(AngleDifference(d.absolute, d.a, d.b), d.expected) << d.a << " " << d.b;
}

TEST(Geodesy, InitialBearing) {
  struct Case {
    CPosition from, to;
    double degrees;
  };
  const Case cases[] = {
      {Pos(50, 8), Pos(50, 8), 0},        {Pos(50, 8), Pos(51, 8), 0},   {Pos(0, 8), Pos(0, 9), 90},
      {Pos(0, 8), Pos(0, 7), 270},        {Pos(10, 8), Pos(9, 8), 180},  {Pos(0, 179.5), Pos(0, -179.5), 90},
      {Pos(0, -179.5), Pos(0, 179.5), 270},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(InitialBearing(c.from, c.to, true), c.degrees, 1e-9);
    EXPECT_NEAR(InitialBearing(c.from, c.to, false), c.degrees * DegToRad, 1e-9);
  }
}

TEST(Geodesy, GeoDistance) {
  struct Case {
    CPosition a, b;
    bool rhumb;
    double expected;
  };
  const Case cases[] = {
      {Pos(50, 8), Pos(50, 8), false, 0},
      {Pos(50, 8), Pos(50, 8), true, 0},
      {Pos(50, 8), Pos(51, 8), false, kDegreeNM},
      {Pos(50, 8), Pos(51, 8), true, kDegreeNM},
      // Across the antimeridian.
      {Pos(0, 179.5), Pos(0, -179.5), false, kDegreeNM},
      {Pos(0, 179.5), Pos(0, -179.5), true, kDegreeNM},
      {Pos(0, 190), Pos(0, -170), false, 0},
      // A rhumb line along a parallel shrinks with the cosine of the latitude.
      {Pos(60, 10), Pos(60, 11), true, kDegreeNM * std::cos(60 * DegToRad)},
      // At a pole only the latitudes count.
      {Pos(90, 0), Pos(89, 123), false, 60},
      {Pos(89, -40), Pos(90, 0), true, 60},
      {Pos(90, 0), Pos(-90, 77), false, 10800},
      // Antipodes.
      {Pos(30, 0), Pos(-30, 180), false, 180 * kDegreeNM},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GeoDistance(c.a, c.b, c.rhumb), c.expected, 1e-9)
        << c.a.m_Latitude << "," << c.a.m_Longitude << " " << c.b.m_Latitude << "," << c.b.m_Longitude;
  }
  // The great circle is never longer than the rhumb line.
  EXPECT_LT(GeoDistance(Pos(50, -5), Pos(40, -74), false), GeoDistance(Pos(50, -5), Pos(40, -74), true));
}

TEST(Geodesy, GeoDestination) {
  // There and back again, by either kind of line.
  for (bool rhumb : {false, true}) {
    const CPosition start = Pos(50.03, 8.57);
    for (double bearing : {0.0, 45.0, 135.0, 250.0}) {
      const CPosition end = GeoDestination(start, bearing, 12.5, rhumb);
      EXPECT_NEAR(GeoDistance(start, end, rhumb), 12.5, 1e-9);
      if (!rhumb) {
        EXPECT_NEAR(InitialBearing(start, end, true), bearing, 1e-9);
      }
    }
  }
  // Across the antimeridian the longitude comes back in [-180, 180).
  for (bool rhumb : {false, true}) {
    const CPosition end = GeoDestination(Pos(0, 179.5), 90, kDegreeNM, rhumb);
    EXPECT_NEAR(end.m_Latitude, 0, 1e-9);
    EXPECT_NEAR(end.m_Longitude, -179.5, 1e-9);
  }
  EXPECT_EQ(GeoDestination(Pos(0, 180), 0, 0, false).m_Longitude, -180);

  // From a pole, or by rhumb line over a pole, the start comes back.
  const CPosition pole = Pos(90, 10);
  EXPECT_EQ(GeoDestination(pole, 180, 60, false).m_Latitude, 90);
  const CPosition nearPole = Pos(89.5, 10);
  const CPosition over = GeoDestination(nearPole, 0, 60, true);
  EXPECT_EQ(over.m_Latitude, 89.5);
  EXPECT_EQ(over.m_Longitude, 10);
  EXPECT_NEAR(GeoDestination(nearPole, 0, 60, false).m_Latitude, 89.5, 0.01);  // the great circle crosses it
}

TEST(Geodesy, CourseIntersection) {
  const CPosition x = CourseIntersection(Pos(0, 0), 45, Pos(0, 1), 315);
  EXPECT_NEAR(x.m_Longitude, 0.5, 1e-9);
  EXPECT_NEAR(x.m_Latitude, 0.5, 1e-3);
  EXPECT_NEAR(InitialBearing(Pos(0, 0), x, true), 45, 1e-9);
  EXPECT_NEAR(InitialBearing(Pos(0, 1), x, true), 315, 1e-9);

  // Across the antimeridian.
  const CPosition y = CourseIntersection(Pos(10, 179.5), 90, Pos(9, -179.9), 0);
  EXPECT_NEAR(y.m_Longitude, -179.9, 1e-9);
  EXPECT_GT(y.m_Latitude, 9.9);

  // No single answer: p1 comes back.
  struct Case {
    CPosition p1;
    double b1;
    CPosition p2;
    double b2;
  };
  const Case degenerate[] = {
      {Pos(0, 0), 90, Pos(0, 1), 90},     // one great circle
      {Pos(0, 0), 135, Pos(0, 1), 45},    // diverging courses
      {Pos(90, 0), 180, Pos(0, 1), 0},    // a pole
      {Pos(0, 0), 45, Pos(-90, 1), 315},  // a pole
  };
  for (const Case& c : degenerate) {
    const CPosition r = CourseIntersection(c.p1, c.b1, c.p2, c.b2);
    EXPECT_EQ(r.m_Latitude, c.p1.m_Latitude);
    EXPECT_EQ(r.m_Longitude, c.p1.m_Longitude);
  }
}

TEST(Geodesy, CourseCircleCrossing) {
  const CPosition centre = Pos(0, 0);
  const double radius = kDegreeNM;
  struct Case {
    CPosition start;
    double bearing;
    CPosition expected;
  };
  const Case cases[] = {
      {Pos(0, 0), 90, Pos(0, 1)},      // from inside: where the course leaves
      {Pos(0, 0.5), 270, Pos(0, -1)},  // inside, heading across
      {Pos(0, -2), 90, Pos(0, -1)},    // from outside: the nearer crossing ahead
      {Pos(-3, 0), 0, Pos(-1, 0)},
      {Pos(0, -2), 270, Pos(0, -2)},   // both crossings behind
      {Pos(2, -2), 90, Pos(2, -2)},    // misses the circle
      {Pos(-90, 0), 0, Pos(-90, 0)},   // start at a pole
  };
  for (const Case& c : cases) {
    const CPosition r = CourseCircleCrossing(centre, radius, c.start, c.bearing);
    EXPECT_NEAR(r.m_Latitude, c.expected.m_Latitude, 1e-9) << c.start.m_Latitude << "," << c.start.m_Longitude;
    EXPECT_NEAR(r.m_Longitude, c.expected.m_Longitude, 1e-9) << c.start.m_Latitude << "," << c.start.m_Longitude;
  }
  // An oblique course ends on the circle.
  const CPosition r = CourseCircleCrossing(Pos(50, 8), 3, Pos(49.9, 7.8), 45);
  EXPECT_NEAR(GeoDistance(r, Pos(50, 8), false), 3, 1e-9);
  EXPECT_NEAR(InitialBearing(Pos(49.9, 7.8), r, true), 45, 1e-9);
  EXPECT_LT(GeoDistance(Pos(49.9, 7.8), r, false), GeoDistance(Pos(49.9, 7.8), Pos(50, 8), false));
}

TEST(Geodesy, DistanceToSegment) {
  // A runway of 1 NM heading 045 at 60N: a point 40 m abeam its middle is 40 m
  // away, not 46 m as in unscaled degrees.
  const CPosition a = Pos(60, 10);
  const CPosition b = GeoDestination(a, 45, 1, false);
  const CPosition middle = GeoDestination(a, 45, 0.5, false);
  for (double side : {135.0, 315.0}) {
    const CPosition p = GeoDestination(middle, side, 40 * kMetre, false);
    EXPECT_NEAR(DistanceToSegment(a, b, p), 40 * kMetre, 0.5 * kMetre);
  }
  // Beyond either end the distance is to that end.
  const CPosition before = GeoDestination(a, 225, 0.3, false);
  EXPECT_DOUBLE_EQ(DistanceToSegment(a, b, before), a.DistanceTo(before));
  const CPosition after = GeoDestination(b, 80, 0.3, false);
  EXPECT_DOUBLE_EQ(DistanceToSegment(a, b, after), b.DistanceTo(after));
  // A segment shorter than 0.1 NM is measured to its first end.
  const CPosition shortEnd = GeoDestination(a, 45, 0.09, false);
  const CPosition p = GeoDestination(shortEnd, 0, 0.5, false);
  EXPECT_DOUBLE_EQ(DistanceToSegment(a, shortEnd, p), a.DistanceTo(p));
}

TEST(Geodesy, PointInPolygon) {
  EXPECT_FALSE(PointInPolygon(Pos(0, 0), std::vector<CPosition>{}));
  EXPECT_FALSE(PointInPolygon(Pos(0, 0), std::vector<CPosition>{Pos(0, 0)}));

  // A square holds its centre whichever corner comes first, in either direction.
  const std::vector<CPosition> corners = {Pos(50, 8), Pos(50, 9), Pos(51, 9), Pos(51, 8)};
  for (std::size_t first = 0; first < 4; ++first) {
    for (int step : {1, 3}) {
      std::vector<CPosition> square;
      for (std::size_t k = 0; k < 4; ++k) square.push_back(corners[(first + k * step) % 4]);
      EXPECT_TRUE(PointInPolygon(Pos(50.5, 8.5), square)) << first << " " << step;
      EXPECT_FALSE(PointInPolygon(Pos(50.5, 9.5), square)) << first << " " << step;
      EXPECT_FALSE(PointInPolygon(Pos(51.5, 8.5), square)) << first << " " << step;
    }
  }
  // A concave polygon (a U open to the north): the notch is outside.
  const std::vector<CPosition> u = {Pos(0, 0), Pos(0, 3), Pos(3, 3), Pos(3, 2), Pos(1, 2), Pos(1, 1), Pos(3, 1), Pos(3, 0)};
  EXPECT_TRUE(PointInPolygon(Pos(2, 0.5), u));
  EXPECT_TRUE(PointInPolygon(Pos(0.5, 1.5), u));
  EXPECT_FALSE(PointInPolygon(Pos(2, 1.5), u));
}

TEST(Geodesy, PressureRatioAndMagneticVariation) {
  EXPECT_EQ(PressureRatio(0), 1.0);
  EXPECT_NEAR(PressureRatio(36089), 22632.0 / 101325.0, 1e-4);  // ISA tropopause
  EXPECT_GT(PressureRatio(-1000), 1.0);

  ResetSharedState();
  EXPECT_EQ(GetMagneticVariation(), 0.0);
  gShared.MagneticVariation = -2.5;
  EXPECT_EQ(GetMagneticVariation(), -2.5);
  ResetSharedState();
}

}  // namespace
