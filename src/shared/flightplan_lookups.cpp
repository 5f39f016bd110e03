/*
 * Answers small questions about a host flight plan from its received data and the shared state
 * gShared. HasModeS and IsNonAltitudeTransponder both require a valid plan with received data,
 * then go through TransponderLetterIn, which prefers the ICAO surveillance letter and falls back
 * to the host's capability letter checked against a letter set from gShared. Both route distances
 * share DistanceToRoutePoint, and GetWakeCategory looks the filed type up in
 * gShared.AircraftTypeDb.
 */
#include "shared/flightplan_lookups.h"

#include <string>
#include <string_view>
#include <vector>

#include "shared/state.h"
#include "shared/text.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CFlightPlanData;

namespace {

// First surveillance letters of an ICAO equipment text.
constexpr std::string_view kIcaoModeSLetters = "EHILPSX";
constexpr std::string_view kIcaoNonAltitudeLetters = "NAIX";
constexpr int kWakeSchemeRecatEu = 1;
constexpr int kWakeSchemeWtg = 2;

std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// A zero character never counts as one of the letters, even when the host reports no capability
// letter.
bool Contains(std::string_view letters, char c) { return c != '\0' && letters.find(c) != std::string_view::npos; }

// Whether the transponder letter of received flight-plan data is one of
// `icaoLetters` (ICAO form "type/wake-equipment/surveillance") or, for any
// other aircraft text, whether the host's capability letter is one of
// `hostLetters`.
bool TransponderLetterIn(const CFlightPlanData& data, std::string_view icaoLetters, std::string_view hostLetters) {
  std::vector<std::string> pieces;
  SplitString(Text(data.GetAircraftInfo()), pieces, "/", true);
  // Example: "A320/M-SDFGIRWY/LB1" gives three pieces; "M-SDFGIRWY" has '-' second, so 'L' of
  // "LB1" decides. Other texts fall through to the capability letter.
  if (pieces.size() > 2) {
    const std::string& equipment = pieces[pieces.size() - 2];
    if (equipment.size() > 2 && equipment[1] == '-') return Contains(icaoLetters, pieces.back().front());
  }
  return Contains(hostLetters, data.GetCapibilities());
}

double DistanceToRoutePoint(const CFlightPlan& flightPlan, bool last) {
  const EuroScopePlugIn::CFlightPlanExtractedRoute route = flightPlan.GetExtractedRoute();
  const int points = route.GetPointsNumber();
  // A route of fewer than two points gives 0 NM.
  if (points < 2) return 0.0;
  return flightPlan.GetFPTrackPosition().GetPosition().DistanceTo(route.GetPointPosition(last ? points - 1 : 0));
}

}  // namespace

bool HasModeS(const CFlightPlan& flightPlan) {
  if (!flightPlan.IsValid()) return false;
  const CFlightPlanData data = flightPlan.GetFlightPlanData();
  if (!data.IsReceived()) return false;
  // "CODE/" in the remarks counts as Mode S before any equipment letter is read.
  if (Text(data.GetRemarks()).find("CODE/") != std::string_view::npos) return true;
  return TransponderLetterIn(data, kIcaoModeSLetters, gShared.Equip_ModeS);
}

bool IsNonAltitudeTransponder(const CFlightPlan& flightPlan) {
  if (!flightPlan.IsValid()) return false;
  const CFlightPlanData data = flightPlan.GetFlightPlanData();
  if (!data.IsReceived()) return false;
  return TransponderLetterIn(data, kIcaoNonAltitudeLetters, gShared.Equip_NonAlt);
}

double DistanceToRouteStart(const CFlightPlan& flightPlan) { return DistanceToRoutePoint(flightPlan, false); }

double DistanceToRouteEnd(const CFlightPlan& flightPlan) { return DistanceToRoutePoint(flightPlan, true); }

char GetWakeCategory(const CFlightPlanData& flightPlanData, int scheme) {
  // Any scheme other than 1 or 2 takes the host's wake category unchanged.
  if (scheme != kWakeSchemeRecatEu && scheme != kWakeSchemeWtg) return flightPlanData.GetAircraftWtc();
  const auto entry = gShared.AircraftTypeDb.find(std::string(Text(flightPlanData.GetAircraftFPType())));
  // A type missing from the table gives '?' in both schemes.
  if (entry == gShared.AircraftTypeDb.end()) return '?';
  return scheme == kWakeSchemeWtg ? entry->second.WTG : entry->second.RECAT_EU;
}
