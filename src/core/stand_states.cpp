// The stand-state pass: which stands are occupied, assigned, blocked and
// limited, from the radar targets, the received assignments and parked
// flights, the stands file's BLOCKS and LIMITS rules and the maps switched on.
//
// The stands store's index finds the stands a target stands on and the
// records a BLOCKS or LIMITS line, a map or an assignment names, so that the
// pass never tests every target against every stand.
#include "core/stand_states.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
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

// A target's newest report, read once per pass, and the stands it stands on
// (ascending, a range of StandStatePass::standsUnder).
struct TargetReport {
  CRadarTarget target;
  std::string callsign;
  CPosition position;
  int heading = 0;
  std::size_t firstStand = 0;
  std::size_t endStand = 0;
};

struct LimitPair {
  double wingspan = 999.9;
  double length = 999.9;
};

constexpr std::size_t kNoTarget = SIZE_MAX;

// The working data of one pass: the four sets of state texts, and per stand
// (by index) what the phases found for it.
struct StandStatePass {
  StandStatePass(std::vector<Stand>& s, const StandIndex& i)
      : stands(s),
        index(i),
        firstTargetOn(s.size(), kNoTarget),
        assignedTo(s.size(), nullptr),
        blockedByNeighbour(s.size(), false),
        blockedByMap(s.size(), false),
        limited(s.size(), false),
        limits(s.size()) {}

  std::vector<Stand>& stands;
  const StandIndex& index;
  std::vector<TargetReport> targets;
  std::vector<std::uint32_t> standsUnder;
  std::set<std::string> occupiedSet;
  std::set<std::string> assignedSet;
  std::set<std::string> blockedSet;
  std::set<std::string> limitedSet;
  // The first target in host order that stands on the stand.
  std::vector<std::size_t> firstTargetOn;
  // The callsign of the first assignment that names the stand.
  std::vector<const std::string*> assignedTo;
  std::vector<bool> blockedByNeighbour;
  std::vector<bool> blockedByMap;
  // Lowest limits that neighbours and maps set.
  std::vector<bool> limited;
  std::vector<LimitPair> limits;

  std::span<const std::uint32_t> StandsUnder(const TargetReport& t) const {
    return std::span(standsUnder).subspan(t.firstStand, t.endStand - t.firstStand);
  }
  // Every record with the state text of `icao` and `name`.
  std::span<const std::uint32_t> Named(const std::string& icao, const std::string& name) const {
    return index.WithStateText(icao + "/" + name);
  }
  void Lower(std::uint32_t i, const LimitPair& limit) {
    limited[i] = true;
    limits[i].wingspan = std::min(limits[i].wingspan, limit.wingspan);
    limits[i].length = std::min(limits[i].length, limit.length);
  }
};

void ReadTargets(CPlugIn& plugin, StandStatePass& pass) {
  for (CRadarTarget t = plugin.RadarTargetSelectFirst(); t.IsValid(); t = plugin.RadarTargetSelectNext(t)) {
    const EuroScopePlugIn::CRadarTargetPositionData report = t.GetPosition();
    pass.targets.push_back({t, t.GetCallsign(), report.GetPosition(), report.GetReportedHeadingTrueNorth()});
  }
}

// Which stands each target stands on, and the first target on each stand.
void FindStandsUnderTargets(StandStatePass& pass) {
  std::vector<std::uint32_t> nearby;
  for (std::size_t t = 0; t < pass.targets.size(); ++t) {
    TargetReport& target = pass.targets[t];
    target.firstStand = pass.standsUnder.size();
    pass.index.Candidates(target.position, nearby);
    for (std::uint32_t i : nearby) {
      if (!pass.stands[i].ContainsPosition(target.position, target.heading)) continue;
      pass.standsUnder.push_back(i);
      if (pass.firstTargetOn[i] == kNoTarget) pass.firstTargetOn[i] = t;
    }
    target.endStand = pass.standsUnder.size();
  }
}

void OccupyByPosition(StandStatePass& pass) {
  std::unordered_set<std::string_view> parked;
  for (const Stand& stand : pass.stands) {
    if (!stand.parkedCallsign.empty()) parked.insert(stand.parkedCallsign);
  }
  for (const TargetReport& t : pass.targets) {
    const auto under = pass.StandsUnder(t);
    if (under.empty()) continue;  // nothing to occupy: its speed need not be known
    if (CalcGS(t.target) > gSettings.System_Unblock_GS) continue;
    if (parked.contains(t.callsign)) continue;
    auto on = std::find_if(under.begin(), under.end(), [&pass](std::uint32_t i) {
      return !pass.stands[i].occupied && !pass.stands[i].area;
    });
    if (on == under.end()) continue;
    const Stand& stand = pass.stands[*on];
    const std::string& text = pass.index.StateText(*on);
    pass.occupiedSet.insert(text);
    // Copies of the stand (same airport and name) are occupied with it.
    for (std::uint32_t i : pass.index.WithStateText(text)) {
      Stand& copy = pass.stands[i];
      if (copy.icao == stand.icao && copy.name == stand.name) copy.occupied = true;
    }
  }
}

// The assignment that names a stand: same airport, and the stand's name as
// written or in upper case; the first entry met wins. The same entry marks
// the stand assigned and gives the size its neighbours are blocked and
// limited by.
void FindAssignments(StandStatePass& pass) {
  for (const auto& [callsign, assignment] : gStands.StandAssignments) {
    const std::string text = assignment.airport + "/" + assignment.stand;
    for (std::uint32_t i : pass.index.WithStateText(text)) {
      const Stand& s = pass.stands[i];
      if (pass.assignedTo[i] == nullptr && s.icao == assignment.airport && s.name == assignment.stand) {
        pass.assignedTo[i] = &callsign;
      }
    }
    for (std::uint32_t i : pass.index.WithUpperCaseText(text)) {
      const Stand& s = pass.stands[i];
      if (pass.assignedTo[i] == nullptr && s.icao == assignment.airport &&
          pass.index.UpperCaseName(i) == assignment.stand) {
        pass.assignedTo[i] = &callsign;
      }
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

void ApplyRulesOf(CPlugIn& plugin, std::uint32_t i, StandStatePass& pass) {
  Stand& stand = pass.stands[i];
  if (!stand.parkedCallsign.empty()) {
    stand.occupied = true;
    pass.occupiedSet.insert(pass.index.StateText(i));
  }
  const std::string* assignedTo = pass.assignedTo[i];
  if (assignedTo != nullptr) {
    stand.assigned = true;
    pass.assignedSet.insert(pass.index.StateText(i));
  }
  if ((stand.blocks.empty() && stand.limits.empty()) || (!stand.occupied && !stand.assigned)) return;

  double wingspan = 0.1;
  double length = 0.1;
  if (stand.occupied) {
    const std::size_t on = pass.firstTargetOn[i];
    StandAircraftSize size;
    if (on != kNoTarget && SizeOfFlight(plugin, pass.targets[on].callsign, size)) {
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
      for (std::uint32_t n : pass.Named(stand.icao, rule[0])) pass.blockedByNeighbour[n] = true;
    }
  }
  for (const LimitRule& rule : stand.limits) {
    if (rule.size() < 5) continue;
    if (wingspan > StandsToDoubleOr0(rule[1]) || length > StandsToDoubleOr0(rule[3])) {
      const LimitPair limit{StandsToDoubleOr0(rule[2]), StandsToDoubleOr0(rule[4])};
      for (std::uint32_t n : pass.Named(stand.icao, rule[0])) pass.Lower(n, limit);
    }
  }
}

bool SwitchedOn(const MapRecord& map) { return map.activeByRule || map.activeManual; }

void ApplyBlocksAndLimits(StandStatePass& pass) {
  // What the maps switched on block and limit, by state text.
  for (const MapRecord& map : gMaps.mapStore.maps) {
    if (!SwitchedOn(map)) continue;
    for (const auto& entry : map.blocks) {
      for (std::size_t k = 1; k < entry.size(); ++k) {
        for (std::uint32_t i : pass.Named(entry[0], entry[k])) pass.blockedByMap[i] = true;
      }
    }
    for (const auto& entry : map.limits) {
      if (entry.size() < 3) continue;
      const LimitPair limit{StandsToDoubleOr0(entry[1]), StandsToDoubleOr0(entry[2])};
      for (std::size_t k = 3; k < entry.size(); ++k) {
        for (std::uint32_t i : pass.Named(entry[0], entry[k])) pass.Lower(i, limit);
      }
    }
  }
  for (std::uint32_t i = 0; i < pass.stands.size(); ++i) {
    Stand& stand = pass.stands[i];
    if (stand.blockedByHand || pass.blockedByNeighbour[i] || pass.blockedByMap[i]) {
      stand.blocked = true;
      pass.blockedSet.insert(pass.index.StateText(i));
    }
    if (pass.limited[i]) {
      stand.wingspanLimit = std::min(stand.wingspanLimit, pass.limits[i].wingspan);
      stand.lengthLimit = std::min(stand.lengthLimit, pass.limits[i].length);
      pass.limitedSet.insert(pass.index.StateText(i));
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
  std::vector<Stand>& stands = gStands.Store.stands;
  for (Stand& stand : stands) {
    stand.occupied = false;
    stand.assigned = false;
    stand.blocked = false;
    stand.wingspanLimit = 999.9;
    stand.lengthLimit = 999.9;
  }
  StandStatePass pass(stands, gStands.Store.CurrentIndex());
  ReadTargets(*plugin, pass);
  FindStandsUnderTargets(pass);
  OccupyByPosition(pass);
  FindAssignments(pass);
  for (std::uint32_t i = 0; i < stands.size(); ++i) {
    if (!stands[i].area) ApplyRulesOf(*plugin, i, pass);
  }
  ApplyBlocksAndLimits(pass);

  MapStore& store = gMaps.mapStore;
  Publish(store.usesOccupied, store.occupiedStands, pass.occupiedSet);
  Publish(store.usesAssigned, store.assignedStands, pass.assignedSet);
  Publish(store.usesBlocked, store.blockedStands, pass.blockedSet);
  Publish(store.usesLimited, store.limitedStands, pass.limitedSet);
}
