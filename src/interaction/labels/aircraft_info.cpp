/*
 * Builds a flight's description text from the host's flight plan, its correlated radar target and
 * its extracted route. The two overloads that return a string funnel into the one that fills a
 * caller's string, so a caller drawing many aircraft can reuse one buffer. The text grows in a
 * fixed order. It stops after the callsign and airline telephony when the host has received no
 * flight plan data for the flight.
 */
#include "interaction/labels/aircraft_info.h"

#include <algorithm>
#include <iterator>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "interaction/labels/label_field_rules.h"
#include "settings/display_data.h"
#include "stands/stands_state.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                                  const std::string& callsign) {
  EuroScopePlugIn::CPlugIn* host = screen.GetPlugIn();
  // Without the plug-in object no flight plan can be selected, so the text is empty.
  if (!host) return {};
  return BuildAircraftInfoText(screen, display, host->FlightPlanSelect(callsign.c_str()));
}

std::string BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                                  EuroScopePlugIn::CFlightPlan plan) {
  std::string text;
  BuildAircraftInfoText(screen, display, plan, text);
  return text;
}

void BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                           EuroScopePlugIn::CFlightPlan plan, std::string& text) {
  text.clear();
  if (!screen.GetPlugIn() || !plan.IsValid()) return;

  // Built for every aircraft drawn: the host's texts are appended where they
  // are, without a string of their own.
  text.reserve(128);  // room for the usual text, grown once
  text.append(HostText(plan.GetCallsign()));
  const auto append = [&text](const char* hostText) -> std::string& { return text.append(HostText(hostText)); };
  // A three-letter prefix followed by a digit is looked up as an airline code: "ABC123" looks up
  // "ABC", while "ABCD1" has 'D' at position 3 and is not looked up.
  if (text.size() > 3 && IsDigit(text[3])) {
    const auto airline = gStands.AirlineCallsigns.find(text.substr(0, 3));
    if (airline != gStands.AirlineCallsigns.end()) text.append(" (").append(airline->second).append(")");
  }
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  // Without received plan data only the callsign and any telephony are returned.
  if (!data.IsReceived()) return;

  const std::string_view pilot = HostText(plan.GetPilotName());
  if (!pilot.empty()) text.append(" (").append(pilot).append(")");
  text.append(": ");
  append(data.GetAircraftFPType()).append(" ");
  append(data.GetPlanType());

  // Kept: the host may reuse its buffer in the calls that follow.
  const std::string trackSquawk = HostLabelText(plan.GetFPTrackPosition().GetSquawk());
  const EuroScopePlugIn::CRadarTarget target = plan.GetCorrelatedRadarTarget();
  text.append(":");
  if (target.IsValid()) {
    append(target.GetPosition().GetSquawk());
  } else {
    text.append(trackSquawk);
  }
  const std::string assigned = HostLabelText(plan.GetControllerAssignedData().GetSquawk());
  // The assigned code is added in parentheses only when it is set and differs from the track's
  // code, whatever code the correlated target reports.
  if (!assigned.empty() && assigned != trackSquawk) text.append(" (").append(assigned).append(")");

  text.append(" ");
  append(data.GetOrigin()).append("==>");
  append(data.GetDestination()).append(" (");
  append(data.GetAlternate()).append(")");

  // Formatted into a buffer and appended at once, not character by character.
  const int finalAltitude = data.GetFinalAltitude();
  char altitude[16];
  // Above the display's transition altitude the level shows as a flight level in hundreds, so
  // 35000 gives " at FL350". At or below it the level shows in feet, so 5000 gives " at 5000ft".
  // The clamps keep both forms within the 16-byte buffer, which is appended by length because
  // format_to writes no terminator.
  const char* const altitudeEnd =
      finalAltitude > display.TransitionAltitude
          ? fmt::format_to(altitude, FMT_COMPILE(" at FL{:03d}"), std::clamp(finalAltitude / 100, 0, 999))
          : fmt::format_to(altitude, FMT_COMPILE(" at {:d}ft"), std::clamp(finalAltitude, 0, 99999));
  text.append(altitude, static_cast<std::size_t>(altitudeEnd - altitude));

  text += " Route:";
  const EuroScopePlugIn::CFlightPlanExtractedRoute route = plan.GetExtractedRoute();
  // Only points from the calculated index onward are listed, so earlier route points are left out,
  // and a negative index lists none.
  const int first = route.GetPointsCalculatedIndex();
  if (first >= 0) {
    for (int i = first; i < route.GetPointsNumber(); ++i) {
      text.append(" ");
      append(route.GetPointName(i));
    }
  }
}
