/*
 * Keeps, per approach path, the set of monitored callsigns and decides whether one aircraft raises
 * an approach-monitoring alert. MonitorApproach handles an aircraft inside the window's lateral
 * limits. MonitorLateralExit handles one outside them. Both add alerts to a map that collects the
 * refresh's alerts.
 */
#include "display/approach_monitoring.h"

#include <cmath>

#include "shared/geodesy.h"

namespace {

// About 6076.1 feet per nautical mile.
constexpr double FeetPerNm = 1852.0 / 0.3048;

// Both distance bounds are strict, and the altitude must be strictly below the ceiling.
bool InBands(const ApproachPath& path, const MonitoredAircraft& a) {
  return a.Altitude < path.monitorCeiling && a.Distance > path.rangeMin && a.Distance < path.rangeMax;
}

}  // namespace

int RoundAltitude(double feet, bool to25) {
  const double step = to25 ? 25.0 : 100.0;
  // Rounding is to nearest, with halves away from zero. For 1237 ft: 25-ft steps give 49.48 → 49 →
  // 1225, and 100-ft steps give 12.37 → 12 → 1200.
  return static_cast<int>(std::lround(feet / step) * static_cast<long>(step));
}

void MonitorApproach(ApproachPath& path, const MonitoredAircraft& a, const AlertMap& previous, AlertMap& alerts) {
  std::set<std::string>& monitored = path.monitored;
  if (!InBands(path, a)) {
    monitored.erase(a.Callsign);
    return;
  }
  bool alert = false;
  if (PointInPolygon(a.Position, path.apmArea)) {
    // An aircraft enters monitoring only inside the area and within the track limit.
    if (a.TrackError <= path.trackLimit) {
      monitored.insert(a.Callsign);
    } else if (path.alertLateral && monitored.contains(a.Callsign)) {
      if (a.Climbing) {
        monitored.erase(a.Callsign);
      } else {
        // Between trackLimit and trackLimit + trackLimitExtra no new alert starts, but an alert
        // from the last refresh holds.
        alert = a.TrackError > path.trackLimit + path.trackLimitExtra || previous.contains(a.Callsign);
      }
    }
    if (!alert && monitored.contains(a.Callsign) && path.alertBelow && a.Altitude < path.belowCheckCeiling) {
      // angleLow is taken as radians. With threshold 300, tolerance 100, 2.5° (tan 0.0437) and 5
      // NM: 200 + 0.0437 × 30380 ≈ 1527, which rounds to 1500.
      const int lower = RoundAltitude((path.thresholdAltitude - path.verticalTolerance) +
                                          std::tan(path.angleLow) * a.Distance * FeetPerNm,
                                      a.RoundTo25);
      if (a.Altitude < lower) {
        if (a.Climbing) {
          monitored.erase(a.Callsign);
        } else {
          alert = true;
        }
      }
    }
    // An upper angle of π/2 or more, where the tangent grows without bound, turns the above check
    // off.
    if (!alert && monitored.contains(a.Callsign) && path.alertAbove && path.angleHigh < std::acos(0.0)) {
      const int upper = RoundAltitude((path.thresholdAltitude + path.verticalTolerance) +
                                          std::tan(path.angleHigh) * a.Distance * FeetPerNm,
                                      a.RoundTo25);
      if (a.Altitude > upper) {
        if (a.Climbing) {
          monitored.erase(a.Callsign);
        } else {
          alert = true;
        }
      }
    }
  } else if (path.alertLateral && monitored.contains(a.Callsign)) {
    if (a.Climbing) {
      monitored.erase(a.Callsign);
    } else {
      alert = true;
    }
  } else {
    monitored.erase(a.Callsign);
  }
  // emplace keeps an entry already present.
  if (alert) alerts.emplace(a.Callsign, a.ShownName);
}

void MonitorLateralExit(ApproachPath& path, const MonitoredAircraft& a, AlertMap& alerts) {
  if (path.alertLateral && !a.Climbing && InBands(path, a) && path.monitored.contains(a.Callsign)) {
    alerts.emplace(a.Callsign, a.ShownName);
    return;
  }
  path.monitored.erase(a.Callsign);
}
