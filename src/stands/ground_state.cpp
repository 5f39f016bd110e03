/*
 * Picks the ground-state word a flight is shown and judged by, preferring the plug-in's word from
 * GroundStateMap over the host's, and maps a word to its display text from the settings.
 */
#include "stands/ground_state.h"

#include <utility>

#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "stands/stands_state.h"

std::string CurrentGroundState(const EuroScopePlugIn::CFlightPlan& flightPlan) {
  auto it = gStands.GroundStateMap.find(flightPlan.GetCallsign());
  if (it != gStands.GroundStateMap.end()) {
    // Both distances are 0 for a route of fewer than 2 points.
    if (DistanceToRouteStart(flightPlan) <= 5.0 || DistanceToRouteEnd(flightPlan) <= 5.0) return it->second;
    // Once erased, the flight shows the host's state even if it comes back near an end, until a
    // new scratch-pad word is received.
    gStands.GroundStateMap.erase(it);
  }
  return flightPlan.GetGroundState();
}

std::string GroundStateWord(const EuroScopePlugIn::CFlightPlan& flightPlan) {
  const char* callsign = flightPlan.GetCallsign();
  // Unlike CurrentGroundState, this neither checks distances nor erases, and it reads a null
  // callsign or host state as empty.
  auto it = gStands.GroundStateMap.find(callsign ? callsign : "");
  if (it != gStands.GroundStateMap.end()) return it->second;
  const char* host = flightPlan.GetGroundState();
  return host ? host : "";
}

std::string GroundStateText(const std::string& word) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"ONFREQ", &gSettings.System_State_OnFreq}, {"DEICE", &gSettings.System_State_DeIce},
      {"STUP", &gSettings.System_State_StartUp},  {"PUSH", &gSettings.System_State_Push},
      {"TAXI", &gSettings.System_State_Taxi_Out}, {"LINEUP", &gSettings.System_State_LineUp},
      {"DEPA", &gSettings.System_State_Depa},     {"TXIN", &gSettings.System_State_Taxi_In},
      {"PARK", &gSettings.System_State_Parked},
  };
  // The match is exact and case-sensitive: "Taxi" gives empty text.
  for (const auto& [name, text] : texts) {
    if (word == name) return *text;
  }
  return {};
}
