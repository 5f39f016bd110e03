// The stand-state pass: which stands are occupied, assigned, blocked and
// limited, from the radar targets, the received assignments and parked
// flights, the stands file's BLOCKS and LIMITS rules and the maps switched on.
#include "core/stand_states.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "maps/map_store.h"
#include "settings/settings_state.h"
#include "shared/kinematics.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"
#include "stands/data_file.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CRadarTarget;

namespace {

std::string StateText(const Stand& stand) { return stand.icao + "/" + stand.name; }

// A target's newest report, read once per pass.
struct TargetReport {
  CRadarTarget target;
  std::string callsign;
  CPosition position;
  int heading = 0;
};

struct LimitPair {
  double wingspan = 999.9;
  double length = 999.9;
};

// The working sets of one pass, in the forms the phases look them up by.
struct StandStatePass {
  std::set<std::string> occupied;
  std::set<std::string> assigned;
  std::set<std::string> blocked;
  std::set<std::string> limited;
  // State texts of the stands a neighbour blocks, and the lowest limits a
  // neighbour sets per state text.
  std::unordered_set<std::string> blockedByNeighbour;
  std::unordered_map<std::string, LimitPair> limitedByNeighbour;
};

std::vector<TargetReport> ReadTargets(CPlugIn& plugin) {
  std::vector<TargetReport> targets;
  for (CRadarTarget t = plugin.RadarTargetSelectFirst(); t.IsValid(); t = plugin.RadarTargetSelectNext(t)) {
    const EuroScopePlugIn::CRadarTargetPositionData report = t.GetPosition();
    targets.push_back({t, t.GetCallsign(), report.GetPosition(), report.GetReportedHeadingTrueNorth()});
  }
  return targets;
}

bool StandsHas(const Stand& stand, const TargetReport& target) {
  return stand.ContainsPosition(target.position, target.heading);
}

void OccupyByPosition(const std::vector<TargetReport>& targets, StandStatePass& pass) {
  std::unordered_set<std::string> parked;
  for (const Stand& stand : gStands.Store.stands) {
    if (!stand.parkedCallsign.empty()) parked.insert(stand.parkedCallsign);
  }
  auto& stands = gStands.Store.stands;
  for (const TargetReport& t : targets) {
    if (CalcGS(t.target) > gSettings.System_Unblock_GS) continue;
    if (parked.contains(t.callsign)) continue;
    auto on = std::find_if(stands.begin(), stands.end(), [&t](const Stand& s) {
      return !s.occupied && !s.area && StandsHas(s, t);
    });
    if (on == stands.end()) continue;
    pass.occupied.insert(StateText(*on));
    // Copies of the stand (same airport and name) are occupied with it.
    for (Stand& s : stands) {
      if (s.icao == on->icao && s.name == on->name) s.occupied = true;
    }
  }
}

// The size of the flight filed under `callsign`; false when the host knows
// no plan with received data under it.
bool SizeOfFlight(CPlugIn& plugin, const std::string& callsign, StandAircraftSize& size) {
  const CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  if (!plan.IsValid() || !plan.GetFlightPlanData().IsReceived()) return false;
  size = AircraftSizeForStands(plan.GetFlightPlanData());
  return true;
}

// The assignment that names the stand: same airport, and the stand's name as
// written or in upper case. The same entry marks the stand assigned and gives
// the size its neighbours are blocked and limited by.
const std::string* AssignedCallsign(const Stand& stand) {
  const std::string upper = StandUpperCase(stand.name);
  for (const auto& [callsign, assignment] : gStands.StandAssignments) {
    if (assignment.airport == stand.icao && (assignment.stand == stand.name || assignment.stand == upper)) {
      return &callsign;
    }
  }
  return nullptr;
}

void ApplyRulesOf(CPlugIn& plugin, Stand& stand, const std::vector<TargetReport>& targets, StandStatePass& pass) {
  if (!stand.parkedCallsign.empty()) {
    stand.occupied = true;
    pass.occupied.insert(StateText(stand));
  }
  const std::string* assignedTo = AssignedCallsign(stand);
  if (assignedTo != nullptr) {
    stand.assigned = true;
    pass.assigned.insert(StateText(stand));
  }
  if ((stand.blocks.empty() && stand.limits.empty()) || (!stand.occupied && !stand.assigned)) return;

  double wingspan = 0.1;
  double length = 0.1;
  if (stand.occupied) {
    auto on = std::find_if(targets.begin(), targets.end(), [&stand](const TargetReport& t) { return StandsHas(stand, t); });
    StandAircraftSize size;
    if (on != targets.end() && SizeOfFlight(plugin, on->callsign, size)) {
      wingspan = size.wingspan;
      length = size.length;
    }
  }
  if (stand.assigned) {
    StandAircraftSize size;
    if (SizeOfFlight(plugin, *assignedTo, size)) {
      wingspan = std::max(wingspan, size.wingspan);
      length = std::max(length, size.length);
    }
  }
  for (const BlockRule& rule : stand.blocks) {
    if (rule.size() < 3) continue;
    if (wingspan > StandsToDoubleOr0(rule[1]) || length > StandsToDoubleOr0(rule[2])) {
      pass.blockedByNeighbour.insert(stand.icao + "/" + rule[0]);
    }
  }
  for (const LimitRule& rule : stand.limits) {
    if (rule.size() < 5) continue;
    if (wingspan > StandsToDoubleOr0(rule[1]) || length > StandsToDoubleOr0(rule[3])) {
      LimitPair& limit = pass.limitedByNeighbour.try_emplace(stand.icao + "/" + rule[0]).first->second;
      limit.wingspan = std::min(limit.wingspan, StandsToDoubleOr0(rule[2]));
      limit.length = std::min(limit.length, StandsToDoubleOr0(rule[4]));
    }
  }
}

bool SwitchedOn(const MapRecord& map) { return map.activeByRule || map.activeManual; }

void ApplyBlocksAndLimits(StandStatePass& pass) {
  // What the maps switched on block and limit, by state text.
  std::unordered_set<std::string> blockedByMaps;
  std::unordered_map<std::string, std::vector<LimitPair>> limitedByMaps;
  for (const MapRecord& map : gMaps.mapStore.maps) {
    if (!SwitchedOn(map)) continue;
    for (const auto& entry : map.blocks) {
      for (std::size_t i = 1; i < entry.size(); ++i) blockedByMaps.insert(entry[0] + "/" + entry[i]);
    }
    for (const auto& entry : map.limits) {
      if (entry.size() < 3) continue;
      const LimitPair limit{StandsToDoubleOr0(entry[1]), StandsToDoubleOr0(entry[2])};
      for (std::size_t i = 3; i < entry.size(); ++i) limitedByMaps[entry[0] + "/" + entry[i]].push_back(limit);
    }
  }
  for (Stand& stand : gStands.Store.stands) {
    const std::string text = StateText(stand);
    if (stand.blockedByHand || pass.blockedByNeighbour.contains(text) || blockedByMaps.contains(text)) {
      stand.blocked = true;
      pass.blocked.insert(text);
    }
    auto lower = [&](const LimitPair& limit) {
      stand.wingspanLimit = std::min(stand.wingspanLimit, limit.wingspan);
      stand.lengthLimit = std::min(stand.lengthLimit, limit.length);
      pass.limited.insert(text);
    };
    if (auto it = pass.limitedByNeighbour.find(text); it != pass.limitedByNeighbour.end()) lower(it->second);
    if (auto it = limitedByMaps.find(text); it != limitedByMaps.end()) {
      for (const LimitPair& limit : it->second) lower(limit);
    }
  }
}

// The map store keeps a set only while some STAND rule tests that state.
void Publish(bool used, std::set<std::string>& published, std::set<std::string>& working) {
  if (!used || published == working) return;
  published.swap(working);
  gShared.NextMapActivationCheck = -1;
}

}  // namespace

void UpdateStandStates() {
  CPlugIn* plugin = gShared.PluginInstance;
  if (plugin == nullptr) return;
  for (Stand& stand : gStands.Store.stands) {
    stand.occupied = false;
    stand.assigned = false;
    stand.blocked = false;
    stand.wingspanLimit = 999.9;
    stand.lengthLimit = 999.9;
  }
  const std::vector<TargetReport> targets = ReadTargets(*plugin);
  StandStatePass pass;
  OccupyByPosition(targets, pass);
  for (Stand& stand : gStands.Store.stands) {
    if (!stand.area) ApplyRulesOf(*plugin, stand, targets, pass);
  }
  ApplyBlocksAndLimits(pass);

  MapStore& store = gMaps.mapStore;
  Publish(store.usesOccupied, store.occupiedStands, pass.occupied);
  Publish(store.usesAssigned, store.assignedStands, pass.assigned);
  Publish(store.usesBlocked, store.blockedStands, pass.blocked);
  Publish(store.usesLimited, store.limitedStands, pass.limited);
}
