// Automatic map activation: maps of the maps file switch on and off by their
// rule groups (low-visibility procedures, active runways, controllers online,
// stand states, other maps, UTC schedules), and a map that changes state
// switches other maps by its actions.
#pragma once

#include <ctime>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "maps/map_store.h"

// Runways active per airport code (the first four characters of the host's
// airport name).
using MapActivationRunways = std::unordered_map<std::string, std::unordered_set<std::string>>;
// Position ids or callsigns of the controllers online.
using MapActivationControllers = std::unordered_set<std::string>;

// What an evaluation reads besides the store and the clock
// (`gShared.CurrentTimeUtc`). Absent sets count as empty.
struct MapActivationInputs {
  // The current display's airport and whether it is in low-visibility procedures.
  std::string airport;
  bool lvp = false;
  const MapActivationRunways* arrivalRunways = nullptr;
  const MapActivationRunways* departureRunways = nullptr;
  const MapActivationControllers* onlineControllerIds = nullptr;
  const MapActivationControllers* onlineControllerCallsigns = nullptr;
  std::string myPositionId;
  std::string myCallsign;
};

namespace MapActivation {

// Evaluates every map whose `autoActivation` is set into `activeByRule`,
// applies the actions of each map that changed, and tells whether any did.
bool Evaluate(MapStore& store, const MapActivationInputs& inputs);

// Each is true when every rule of the list holds (so for an empty list).
bool MatchRunwayRules(const std::vector<RunwayRule>& rules, const MapActivationInputs& inputs);
bool MatchIdRules(const std::vector<IdRule>& rules, const MapActivationInputs& inputs);
bool MatchCallsignRules(const std::vector<CallsignRule>& rules, const MapActivationInputs& inputs);
bool MatchStandRules(const MapStore& store, const std::vector<StandRule>& rules);

// Whether one schedule line (keyword, start date, end date, weekdays, start
// time, end time) holds at `nowUtc`. A malformed line never holds.
bool ScheduleHolds(const std::vector<std::string>& line, const std::tm& nowUtc);

// Applies a map's actions ("=" or "!" and a folder, optionally "\" and a
// name) after it switched to `mode`: "=" targets follow the map, "!" targets
// take the opposite state. Only maps without activation rules whose
// `screenSpecific` equals `screenSpecificTargets` are switched: global maps
// by their record (leaving rule control), screen-specific ones in
// `displayMaps` (folder\name texts), which they need.
void ApplyActions(MapStore& store, const std::vector<std::vector<std::string>>& actions, bool mode,
                  bool screenSpecificTargets, std::set<std::string>* displayMaps);

}  // namespace MapActivation
