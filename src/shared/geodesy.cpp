#include "shared/geodesy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shared/state.h"

using EuroScopePlugIn::CPosition;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
// Below this difference of Mercator latitudes a rhumb line counts as a parallel.
constexpr double kRhumbFlatness = 1e-11;
// Beyond this many turns WrapAngle reduces with fmod instead of stepping.
constexpr double kWrapStepLimit = 360.0 * 10000.0;
// Segments shorter than this are measured to their first end.
constexpr double kShortSegmentNM = 0.1;

CPosition MakePosition(double lat, double lon) {
  CPosition p;
  p.m_Latitude = lat;
  p.m_Longitude = lon;
  return p;
}

bool AtPole(const CPosition& p) { return std::fabs(p.m_Latitude) >= 90.0; }

// Wraps into [-period/2, period/2).
double WrapHalfOpen(double x, double half, double period) { return (x + half) - std::floor((x + half) / period) * period - half; }

// Rounding can push a sine or cosine product a hair past 1.
double ClampUnit(double x) { return std::clamp(x, -1.0, 1.0); }

// Haversine of the angular distance between two latitudes (radians) that
// differ in longitude by dLambda.
double Haversine(double phi1, double phi2, double dLambda) {
  const double sinHalfPhi = std::sin((phi2 - phi1) / 2);
  const double sinHalfLambda = std::sin(dLambda / 2);
  return std::min(1.0, sinHalfPhi * sinHalfPhi + std::cos(phi2) * std::cos(phi1) * sinHalfLambda * sinHalfLambda);
}

// Initial bearing in radians, in [0, 2*pi); the arguments in radians.
double BearingRad(double phi1, double lambda1, double phi2, double lambda2) {
  const double dLambda = lambda2 - lambda1;
  const double theta = std::atan2(std::sin(dLambda) * std::cos(phi2),
                                  std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda));
  return theta - std::floor(theta / kTwoPi) * kTwoPi;
}

// Great-circle destination from (phi1, lambda1) along theta over the angular
// distance delta, all radians; the longitude wrapped into [-pi, pi).
CPosition DestinationRad(double phi1, double lambda1, double theta, double delta) {
  const double phi2 = std::asin(ClampUnit(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta)));
  const double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                              std::cos(delta) - std::sin(phi1) * std::sin(phi2));
  return MakePosition(phi2 / DegToRad, WrapHalfOpen(lambda2, kPi, kTwoPi) / DegToRad);
}

// The stretch factor of a rhumb line between two latitudes (radians).
double RhumbQ(double phi1, double phi2) {
  const double dPsi = std::log(std::tan(phi2 / 2 + kQuarterPi) / std::tan(phi1 / 2 + kQuarterPi));
  return std::fabs(dPsi) > kRhumbFlatness ? (phi2 - phi1) / dPsi : std::cos(phi1);
}

}  // namespace

double WrapAngle(double angle, double lo, double hi) {
  if (!std::isfinite(angle)) return angle;
  // Stepping through a huge angle would take forever (or never end once 360
  // is below its precision).
  if (std::fabs(angle) > kWrapStepLimit) angle = std::fmod(angle, 360.0);
  while (lo > angle) angle += 360.0;
  while (angle > hi) angle -= 360.0;
  return angle;
}

double AngleDifference(bool absolute, double a, double b) {
  const double x = WrapHalfOpen(b - a, 180.0, 360.0);
  return absolute ? std::fabs(x) : x;
}

double InitialBearing(const CPosition& from, const CPosition& to, bool inDegrees) {
  const double theta = BearingRad(from.m_Latitude * DegToRad, from.m_Longitude * DegToRad, to.m_Latitude * DegToRad,
                                  to.m_Longitude * DegToRad);
  return inDegrees ? theta / DegToRad : theta;
}

double GeoDistance(const CPosition& a, const CPosition& b, bool rhumb) {
  if (AtPole(a) || AtPole(b)) {
    return 60.0 * std::fabs(WrapHalfOpen(b.m_Latitude - a.m_Latitude, 180.0, 360.0));
  }
  const double phi1 = a.m_Latitude * DegToRad;
  const double phi2 = b.m_Latitude * DegToRad;
  const double lambda1 = WrapAngle(a.m_Longitude, -180.0, 180.0) * DegToRad;
  const double lambda2 = WrapAngle(b.m_Longitude, -180.0, 180.0) * DegToRad;
  const double dPhi = phi2 - phi1;
  const double dLambda = lambda2 - lambda1;
  if (rhumb) {
    const double q = RhumbQ(phi1, phi2);
    const double dl = WrapHalfOpen(dLambda, kPi, kTwoPi);
    return std::sqrt(q * q * dl * dl + dPhi * dPhi) * EarthRadiusNM;
  }
  const double h = Haversine(phi1, phi2, dLambda);
  return 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h)) * EarthRadiusNM;
}

CPosition GeoDestination(const CPosition& start, double bearing, double distance, bool rhumb) {
  if (AtPole(start)) return start;
  const double lambda1 = WrapHalfOpen(start.m_Longitude, 180.0, 360.0) * DegToRad;
  const double phi1 = start.m_Latitude * DegToRad;
  const double theta = bearing * DegToRad;
  const double delta = distance / EarthRadiusNM;
  if (!rhumb) return DestinationRad(phi1, lambda1, theta, delta);

  const double phi2 = phi1 + delta * std::cos(theta);
  if (std::fabs(phi2) > kHalfPi) return start;
  const double lambda2 = lambda1 + delta * std::sin(theta) / RhumbQ(phi1, phi2);
  return MakePosition(phi2 / DegToRad, WrapHalfOpen(lambda2, kPi, kTwoPi) / DegToRad);
}

CPosition CourseIntersection(const CPosition& p1, double bearing1, const CPosition& p2, double bearing2) {
  if (AtPole(p1) || AtPole(p2)) return p1;
  const double phi1 = p1.m_Latitude * DegToRad;
  const double phi2 = p2.m_Latitude * DegToRad;
  const double lambda1 = WrapAngle(p1.m_Longitude, -180.0, 180.0) * DegToRad;
  const double lambda2 = WrapAngle(p2.m_Longitude, -180.0, 180.0) * DegToRad;
  const double theta13 = bearing1 * DegToRad;
  const double theta23 = bearing2 * DegToRad;

  const double theta12 = BearingRad(phi1, lambda1, phi2, lambda2);
  const double theta21 = BearingRad(phi2, lambda2, phi1, lambda1);
  double alpha1 = WrapHalfOpen(theta13 - theta12, kPi, kTwoPi);
  double alpha2 = WrapHalfOpen(theta21 - theta23, kPi, kTwoPi);
  const double sin1 = std::sin(alpha1);
  const double sin2 = std::sin(alpha2);
  if (sin1 == 0.0 && sin2 == 0.0) return p1;  // one great circle: no single point
  if (sin1 * sin2 < 0.0) return p1;            // ambiguous

  const double delta12 = 2 * std::asin(std::sqrt(Haversine(phi1, phi2, lambda2 - lambda1)));
  alpha1 = std::fabs(alpha1);
  alpha2 = std::fabs(alpha2);
  const double alpha3 =
      std::acos(ClampUnit(-std::cos(alpha1) * std::cos(alpha2) + std::sin(alpha1) * std::sin(alpha2) * std::cos(delta12)));
  const double delta13 = std::atan2(std::sin(delta12) * std::sin(alpha1) * std::sin(alpha2),
                                    std::cos(alpha2) + std::cos(alpha1) * std::cos(alpha3));
  return DestinationRad(phi1, lambda1, theta13, delta13);
}

CPosition CourseCircleCrossing(const CPosition& centre, double radius, const CPosition& start, double bearing) {
  if (AtPole(start)) return start;
  const double beta = InitialBearing(start, centre, true);
  const double delta = GeoDistance(start, centre, false) / EarthRadiusNM;
  const double dTheta = beta * DegToRad - bearing * DegToRad;

  // cos(radius / R) = B * cos(s - C) for the angular distance s along the course.
  const double sinDelta = std::sin(delta);
  const double cosDelta = std::cos(delta);
  const double cosDTheta = std::cos(dTheta);
  const double b = std::sqrt(sinDelta * sinDelta * cosDTheta * cosDTheta + cosDelta * cosDelta);
  const double c = std::atan2(cosDTheta * sinDelta, cosDelta);
  const double d = std::cos(radius / EarthRadiusNM);
  if (d * d > b * b) return start;  // the course never reaches the circle

  const double e = std::acos(ClampUnit(d / b));
  const double s1 = c + e;
  const double s2 = c - e;
  double s = 0.0;
  if (s1 > 0) {
    s = s2 <= 0 ? s1 : std::min(s1, s2);
  } else if (s2 > 0) {
    s = s2;
  } else {
    return start;  // both crossings behind (or no number at all)
  }
  return GeoDestination(start, bearing, s * EarthRadiusNM, false);
}

double DistanceToSegment(const CPosition& a, const CPosition& b, const CPosition& p) {
  if (a.DistanceTo(b) < kShortSegmentNM) return a.DistanceTo(p);
  // The foot point is found in a local plane: longitude differences shrink
  // with the cosine of the latitude, so that right angles stay right angles
  // away from the equator.
  const double scale = std::cos((a.m_Latitude + b.m_Latitude) / 2 * DegToRad);
  const double abLat = b.m_Latitude - a.m_Latitude;
  const double abLon = (b.m_Longitude - a.m_Longitude) * scale;
  const double apLat = p.m_Latitude - a.m_Latitude;
  const double apLon = (p.m_Longitude - a.m_Longitude) * scale;
  const double length2 = abLat * abLat + abLon * abLon;
  const double t = length2 > 0.0 ? (apLon * abLon + apLat * abLat) / length2 : 0.0;
  if (t <= 0) return a.DistanceTo(p);
  if (t >= 1) return b.DistanceTo(p);
  const CPosition foot = MakePosition(a.m_Latitude + t * (b.m_Latitude - a.m_Latitude),
                                      a.m_Longitude + t * (b.m_Longitude - a.m_Longitude));
  return p.DistanceTo(foot);
}

bool PointInPolygon(const CPosition& position, std::span<const CPosition> vertices) {
  bool inside = false;
  const double lat = position.m_Latitude;
  const double lon = position.m_Longitude;
  for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
    const CPosition& vi = vertices[i];
    const CPosition& vj = vertices[j];
    if ((vi.m_Latitude > lat) != (vj.m_Latitude > lat)) {
      const double x = (vj.m_Longitude - vi.m_Longitude) * (lat - vi.m_Latitude) / (vj.m_Latitude - vi.m_Latitude) + vi.m_Longitude;
      if (x > lon) inside = !inside;
    }
  }
  return inside;
}

double GetMagneticVariation() { return gShared.MagneticVariation; }

double PressureRatio(double altitudeFt) {
  return std::pow(1 - altitudeFt * 0.3048 * 2.2557695644629534e-05, 5.255879742475817);
}
