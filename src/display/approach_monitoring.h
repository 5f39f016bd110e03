// Approach-path monitoring of one aircraft against one approach path: the
// aircraft enters monitoring inside the path's monitored area with a small
// track error, and a monitored aircraft raises an alert when it deviates
// laterally, or flies below or above the path's vertical limits. Climbing
// away (a missed approach) ends the monitoring instead.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "settings/approach_path.h"
#include "shared/alerts.h"

struct MonitoredAircraft {
  std::string Callsign;   // the target's callsign: the alert's key
  std::string ShownName;  // the flight plan's callsign, else the squawk
  EuroScopePlugIn::CPosition Position;
  int Altitude = 0;        // rounded like the window's altitudes, feet
  double Distance = 0.0;   // to the threshold, NM
  double TrackError = 0.0; // degrees, absolute
  bool Climbing = false;   // vertical speed above System_APM_MissedApp_ROC
  bool RoundTo25 = false;  // altitudes round to 25 ft (Mode S), else 100 ft
};

// Updates the path's monitored callsigns and adds an alert to `alerts`
// (an entry already there stands). `previous` holds the alerts of the last
// refresh: a lateral alert once raised holds while the aircraft stays
// monitored outside the entry limit.
void MonitorApproach(ApproachPath& path, const MonitoredAircraft& aircraft, const AlertMap& previous,
                     AlertMap& alerts);

// The aircraft left the window's lateral limits: a monitored aircraft that
// still flies within the monitoring's altitude and distance bands raises
// the lateral alert and stays monitored; any other leaves monitoring.
void MonitorLateralExit(ApproachPath& path, const MonitoredAircraft& aircraft, AlertMap& alerts);

// An altitude rounded to 25 ft or to 100 ft.
int RoundAltitude(double feet, bool to25);
