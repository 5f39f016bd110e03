/*
 * Builds the rows of the runway-end windows from a flight plan, and the time to go along an
 * approach. Both row builders set the callsign first and return at once, with nothing else filled,
 * when the plan is invalid or its data is not received. Otherwise they take the shared plan texts
 * using the current view's inbound or outbound WTC setting and add their own fields.
 */
#include "core/approach_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/row_texts.h"
#include "settings/settings_state.h"
#include "shared/state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CFlightPlanData;

ApproachRow BuildApproachRow(std::string shownName, const CFlightPlan& plan,
                             const EuroScopePlugIn::CRadarTarget& target) {
  ApproachRow row;
  row.callsign = ListCallsign(shownName);
  const CFlightPlanData data = plan.GetFlightPlanData();
  if (!plan.IsValid() || !data.IsReceived()) return row;
  const ViewSettings& view = gSettings.CurrentViewSettings;
  TakePlanTexts(row, plan, data, view.List_Inbound_WTC_Type);
  row.squawkMismatch = ListSquawkMismatch(plan, target);
  // Current UTC time and the index of the last position prediction point go to ListEtaText.
  row.eta = ListEtaText(gShared.CurrentTimeUtc, plan.GetPositionPredictions().GetPointsNumber() - 1);
  TakeAssignedStand(HostText(plan.GetCallsign()), row.stand, row.standChanged);
  return row;
}

DepartedRow BuildDepartedRow(std::string shownName, const CFlightPlan& plan) {
  DepartedRow row;
  row.callsign = ListCallsign(shownName);
  // shownName is moved only after ListCallsign has read it, so both fields come from the same
  // text.
  row.displayCallsign = std::move(shownName);
  const CFlightPlanData data = plan.GetFlightPlanData();
  if (!plan.IsValid() || !data.IsReceived()) return row;
  const ViewSettings& view = gSettings.CurrentViewSettings;
  TakePlanTexts(row, plan, data, view.List_Outbound_WTC_Type);
  row.sid = FixedWidthText(HostText(data.GetSidName()), view.List_Outbound_SID_MaxChars);
  row.destination = ListCodeText(HostText(data.GetDestination()));
  return row;
}

TimeToGo ApproachTimeToGo(double distanceNm, double groundSpeedKnots) {
  TimeToGo result;
  const double perSecond = groundSpeedKnots / 3600.0;
  // Written as !(>=) so a NaN speed also keeps the defaults; 0.003 NM a second is the 10.8 kt
  // floor.
  if (!(perSecond >= 0.003)) return result;
  const double seconds = std::trunc(distanceNm / perSecond);
  // Example: 5 NM at 150 kt is 0.041667 NM a second, so 120 s; the cap before the cast keeps huge
  // quotients inside int64.
  result.seconds = seconds < 1e12 ? static_cast<std::int64_t>(seconds) : std::int64_t{1000000000000};
  char text[16];
  // Minutes stop at 99 to stay two digits: 7200 s gives 120 minutes, printed "99:00 ".
  std::snprintf(text, sizeof text, "%02d:%02d ", static_cast<int>(std::min<std::int64_t>(result.seconds / 60, 99)),
                static_cast<int>(result.seconds % 60));
  result.text = text;
  return result;
}
