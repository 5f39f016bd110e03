/*
 * Derives motion from the host's chain of position reports, walking back from the current report
 * with GetPreviousPosition. Ground speed is either the plausible reported speed or a mean of
 * speeds between consecutive usable reports. Track is the initial great-circle bearing between the
 * last two positions, and vertical speed a running mean of altitude changes. MotionOf turns speed
 * and track into north and east knots, and the range-rate functions project velocity onto the
 * bearing between two positions. Settings are read from gShared on every call and nothing is kept
 * between calls.
 */
#include "shared/kinematics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/geodesy.h"
#include "shared/state.h"

using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CRadarTarget;
using EuroScopePlugIn::CRadarTargetPositionData;

namespace {

// The ground-speed samples use their own earth radius.
constexpr double kGsEarthRadiusNM = 3438.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr int kMinReportedGS = 1;
constexpr int kMaxReportedGS = 9999;
// A sample above this, or a negative one, ends sampling; the samples gathered so far are still
// averaged.
constexpr double kMaxSampleGS = 10000.0;
// Reports without radar flags bridged between two samples.
constexpr int kMaxSkippedReports = 6;
// Age limits of the first, second and third earlier report.
constexpr int kVsAgeLimits[] = {20, 30, 40};
constexpr double kMaxVerticalSpeed = 99999.0;
constexpr double kMinRangeRateDistanceNM = 1e-4;

// Speed between two reports in knots: distance over the difference of ages.
// The law-of-cosines term is kept within [-1, 1] so that a target standing
// still measures 0, not "not a number".
double SampleSpeed(const CRadarTargetPositionData& older, const CRadarTargetPositionData& newer) {
  const CPosition o = older.GetPosition();
  const CPosition n = newer.GetPosition();
  const double phiO = o.m_Latitude * DegToRad;
  const double phiN = n.m_Latitude * DegToRad;
  const double dLambda = (o.m_Longitude - n.m_Longitude) * DegToRad;
  const double term = std::cos(dLambda) * std::cos(phiO) * std::cos(phiN) + std::sin(phiO) * std::sin(phiN);
  // The angular distance times the radius gives nautical miles, and times 3600 gives miles per
  // hour once divided by seconds. For example, 1 NM over 10 s gives 3600 / 10 = 360 kt.
  const double d = std::acos(std::clamp(term, -1.0, 1.0)) * kGsEarthRadiusNM * kSecondsPerHour;
  // Received times grow with a report's age (compare the age limits), so dt is positive. Equal
  // ages give 0/0, which is NaN, for a target that stayed put, or infinity for one that moved;
  // infinity then ends sampling.
  const double dt = static_cast<double>(older.GetReceivedTime()) - static_cast<double>(newer.GetReceivedTime());
  return d / dt;
}

// With System_GS_DeleteMinMax and at least 3 samples, the smallest and largest are dropped: 300,
// 310 and 500 give 310. The caller's vector is sorted in place.
double MeanGS(std::vector<double>& samples) {
  const std::size_t n = samples.size();
  if (n == 0) return 0.0;
  double sum = 0.0;
  if (n >= 3 && gShared.System_GS_DeleteMinMax) {
    std::sort(samples.begin(), samples.end());
    for (std::size_t i = 1; i + 1 < n; ++i) sum += samples[i];
    return sum / static_cast<double>(n - 2);
  }
  for (double s : samples) sum += s;
  return sum / static_cast<double>(n);
}

bool SamePlace(const CPosition& a, const CPosition& b) {
  return a.m_Latitude == b.m_Latitude && a.m_Longitude == b.m_Longitude;
}

// (g·cos c, g·sin c): north and east components of a target's velocity.
// The velocity (knots north, east) projected on the bearing beta (radians)
// over the distance d, the distance floored so that coinciding positions give
// a rate near 0.
double ProjectedRate(double north, double east, double d, double beta) {
  // For example, north 100, east 0, beta 0 and d 5 give (100·5·1 + 0) / 5 = 100. When d is below
  // 1e-4, the numerator shrinks with d while the divisor stays fixed, so the rate tends to 0.
  return (north * d * std::cos(beta) + east * d * std::sin(beta)) / std::max(kMinRangeRateDistanceNM, d);
}

}  // namespace

double CalcGS(const CRadarTarget& target) {
  const CRadarTargetPositionData current = target.GetPosition();
  // A missing report, or one with radar flags below 1, gives 0.
  if (!current.IsValid() || current.GetRadarFlags() < 1) return 0.0;

  if (gShared.System_UseReportedGS) {
    const int reported = current.GetReportedGS();
    // A reported speed from 1 to 9999 is returned as it is. Otherwise a target without a previous
    // report, or at the same place as its previous report, gives 0, and any other target falls
    // through to the computed mean.
    if (reported >= kMinReportedGS && reported <= kMaxReportedGS) return reported;
    const CRadarTargetPositionData previous = target.GetPreviousPosition(current);
    if (!previous.IsValid()) return 0.0;
    if (SamePlace(previous.GetPosition(), current.GetPosition())) return 0.0;
  }

  std::vector<double> samples;
  // The counter starts at 1, so at most System_GS_Samples - 1 samples are taken; 5 gives up to 4.
  int counter = 1;
  CRadarTargetPositionData newer = current;
  while (counter < gShared.System_GS_Samples) {
    CRadarTargetPositionData older = target.GetPreviousPosition(newer);
    // Up to 6 reports without radar flags are bridged to reach an older usable one. If the 7th
    // earlier report is still unusable, sampling ends.
    for (int skips = 0; older.IsValid() && older.GetRadarFlags() < 1 && skips < kMaxSkippedReports; ++skips) {
      older = target.GetPreviousPosition(older);
    }
    if (!older.IsValid() || older.GetRadarFlags() < 1) break;

    const double sample = SampleSpeed(older, newer);
    // NaN fails both comparisons, so it passes this check and is dropped below instead.
    if (sample < 0.0 || sample > kMaxSampleGS) break;
    // Two reports at one place in the same second say nothing about speed:
    // the pair is passed over.
    if (!std::isnan(sample)) {
      samples.push_back(sample);
      ++counter;
    }
    newer = older;
  }
  return MeanGS(samples);
}

double CalcTrack(const CRadarTarget& target, bool inDegrees) {
  const CRadarTargetPositionData current = target.GetPosition();
  const CRadarTargetPositionData earlier = target.GetPreviousPosition(current);
  const CPosition n = current.GetPosition();
  const CPosition o = earlier.GetPosition();
  // Without an earlier report, or with no movement since it, the reported true heading stands in
  // for the track.
  if (!earlier.IsValid() || (o.m_Latitude == n.m_Latitude && n.m_Longitude - o.m_Longitude == 0.0)) {
    const double heading = current.GetReportedHeadingTrueNorth();
    return inDegrees ? heading : heading * DegToRad;
  }
  const double phiO = o.m_Latitude * DegToRad;
  const double phiN = n.m_Latitude * DegToRad;
  const double dLambda = (n.m_Longitude - o.m_Longitude) * DegToRad;
  // Initial great-circle bearing, north 0 and clockwise. For example, moving east along the
  // equator gives phiO = phiN = 0, so atan2(sin dLambda, 0) = pi/2.
  const double track =
      std::atan2(std::sin(dLambda), std::cos(phiO) * std::tan(phiN) - std::sin(phiO) * std::cos(dLambda));
  return inDegrees ? track / DegToRad : track;
}

double CalcVerticalSpeed(const CRadarTarget& target) {
  CRadarTargetPositionData newer = target.GetPosition();
  double result = 0.0;
  for (int i = 1; i <= 3; ++i) {
    const CRadarTargetPositionData older = target.GetPreviousPosition(newer);
    // Stops at a missing report, one with radar flags of 1 or less, or an i-th earlier report aged
    // 20, 30 or 40 seconds or more.
    if (!older.IsValid() || older.GetRadarFlags() <= 1 || older.GetReceivedTime() >= kVsAgeLimits[i - 1]) break;
    const double dt = static_cast<double>(older.GetReceivedTime()) - static_cast<double>(newer.GetReceivedTime());
    // Feet per minute: a gain of 500 ft over 10 s gives 60 / 10 · 500 = 3000.
    const double v = 60.0 / dt *
                     (static_cast<double>(newer.GetPressureAltitude()) - static_cast<double>(older.GetPressureAltitude()));
    // Running equal-weight mean: after two steps (v1 + v2) / 2, after three (v1 + v2 + v3) / 3.
    if (i == 1) {
      result = v;
    } else if (i == 2) {
      result = result * 0.5 + v * 0.5;
    } else {
      result = result * 2 / 3 + v / 3;
    }
    newer = older;
  }
  // A magnitude of 99999 or more gives 0, as do infinite or NaN values from two reports of equal
  // age.
  return std::fabs(result) < kMaxVerticalSpeed ? result : 0.0;
}

TargetMotion MotionFrom(const CPosition& position, double groundSpeed, double trackRadians) {
  // Track 0 is north, so north = gs·cos(track) and east = gs·sin(track); for example, 100 kt on
  // pi/2 gives north 0 and east 100.
  return {position, groundSpeed * std::cos(trackRadians), groundSpeed * std::sin(trackRadians)};
}

TargetMotion MotionOf(const CRadarTarget& target) {
  return MotionFrom(target.GetPosition().GetPosition(), CalcGS(target), CalcTrack(target, false));
}

double RangeRate(const TargetMotion& a, const TargetMotion& b) {
  // The difference of the two velocities, a minus b, is projected on the bearing between the two
  // positions and scaled by their distance.
  return ProjectedRate(a.north - b.north, a.east - b.east, a.position.DistanceTo(b.position),
                       InitialBearing(b.position, a.position, false));
}

double RangeRateToPoint(const TargetMotion& a, const CPosition& position) {
  return ProjectedRate(a.north, a.east, a.position.DistanceTo(position), InitialBearing(position, a.position, false));
}

double CalcRangeRate(const CRadarTarget& target1, const CRadarTarget& target2) {
  // Each MotionOf reads the host's history again. For many pairs, take the motions once with
  // MotionOf and call RangeRate.
  return RangeRate(MotionOf(target1), MotionOf(target2));
}

double CalcRangeRateToPoint(const CRadarTarget& target, const CPosition& position) {
  return RangeRateToPoint(MotionOf(target), position);
}
