/*
 * Builds a one-line text about a flight plan: its callsign, then, when plan data has been
 * received, the pilot, aircraft type, plan type, squawk, origin, destination, alternate, final
 * level and route points. The callsign overload looks the plan up through the host and hands it to
 * the plan overload; both return empty text without a plug-in.
 */
#include "interaction/aircraft_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "interaction/label_field_rules.h"
#include "settings/display_data.h"
#include "stands/stands_state.h"

namespace {

// ASCII digits only.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                                  const std::string& callsign) {
  EuroScopePlugIn::CPlugIn* host = screen.GetPlugIn();
  if (!host) return {};
  return BuildAircraftInfoText(screen, display, host->FlightPlanSelect(callsign.c_str()));
}

std::string BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                                  EuroScopePlugIn::CFlightPlan plan) {
  if (!screen.GetPlugIn() || !plan.IsValid()) return {};

  const std::string planCallsign = HostLabelText(plan.GetCallsign());
  std::string text = planCallsign;
  // The airline name is looked up only when a digit follows the first three letters: "ABC123"
  // looks up "ABC", "ABCD12" adds nothing.
  if (planCallsign.size() > 3 && IsDigit(planCallsign[3])) {
    const auto airline = gStands.AirlineCallsigns.find(planCallsign.substr(0, 3));
    if (airline != gStands.AirlineCallsigns.end()) text.append(" (").append(airline->second).append(")");
  }
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  // Without received plan data, only the callsign and airline come back.
  if (!data.IsReceived()) return text;

  const std::string pilot = HostLabelText(plan.GetPilotName());
  if (!pilot.empty()) text.append(" (").append(pilot).append(")");
  text.append(": ").append(HostLabelText(data.GetAircraftFPType())).append(" ").append(HostLabelText(data.GetPlanType()));

  const std::string trackSquawk = HostLabelText(plan.GetFPTrackPosition().GetSquawk());
  const EuroScopePlugIn::CRadarTarget target = plan.GetCorrelatedRadarTarget();
  // The correlated target's squawk is shown if there is one, else the track's. The assigned code
  // follows in brackets only when it is set and differs from the track's squawk.
  text.append(":").append(target.IsValid() ? HostLabelText(target.GetPosition().GetSquawk()) : trackSquawk);
  const std::string assigned = HostLabelText(plan.GetControllerAssignedData().GetSquawk());
  if (!assigned.empty() && assigned != trackSquawk) text.append(" (").append(assigned).append(")");

  text.append(" ").append(HostLabelText(data.GetOrigin())).append("==>").append(HostLabelText(data.GetDestination()));
  text.append(" (").append(HostLabelText(data.GetAlternate())).append(")");

  const int finalAltitude = data.GetFinalAltitude();
  // Above the display's transition altitude the level is in hundreds of feet, so 35000 gives
  // "FL350"; at or below it, 5000 gives "5000ft".
  if (finalAltitude > display.TransitionAltitude) {
    text += fmt::format(" at FL{:03d}", std::clamp(finalAltitude / 100, 0, 999));
  } else {
    text += fmt::format(" at {:d}ft", std::clamp(finalAltitude, 0, 99999));
  }

  text += " Route:";
  const EuroScopePlugIn::CFlightPlanExtractedRoute route = plan.GetExtractedRoute();
  // A negative index leaves nothing after "Route:". Otherwise every point from that index to the
  // end is listed.
  const int first = route.GetPointsCalculatedIndex();
  if (first >= 0) {
    for (int i = first; i < route.GetPointsNumber(); ++i) text.append(" ").append(HostLabelText(route.GetPointName(i)));
  }
  return text;
}
