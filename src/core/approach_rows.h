// Rows of the runway-end windows: the approach sequence (aircraft captured
// on a final or long final) and the departed aircraft. The alert evaluation
// decides when a row is made and adds its distance and time or its
// departure time; the texts follow the traffic-list rules.
#pragma once

#include <cstdint>
#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "shared/traffic_rows.h"

// An approach row named `shownName`, with the plan's texts when its data is
// received; the squawk is judged against `target` as in the arrival list.
// Distance 0, time and target callsign empty: the caller sets them.
ApproachRow BuildApproachRow(std::string shownName, const EuroScopePlugIn::CFlightPlan& plan,
                             const EuroScopePlugIn::CRadarTarget& target);

// A departed row named `shownName`; departure time 0 and target callsign
// empty: the caller sets them.
DepartedRow BuildDepartedRow(std::string shownName, const EuroScopePlugIn::CFlightPlan& plan);

// The time to go over `distanceNm` at `groundSpeedKnots`: whole seconds and
// the text "mm:ss " (minutes held at 99); 9999 and "--:-- " below 10.8 kt.
struct TimeToGo {
  std::int64_t seconds = 9999;
  std::string text = "--:-- ";
};
TimeToGo ApproachTimeToGo(double distanceNm, double groundSpeedKnots);
