// The area and runway alerts of a position update: areas of the active maps
// (apron warning, closed runway and taxiway, restricted areas and taxiways),
// runways that active maps or the airport's settings close, and runways
// whose aircraft limits the aircraft breaks.
#include <algorithm>
#include <array>
#include <string_view>

#include "maps/map_store.h"
#include "settings/display_data.h"
#include "settings/runway_records.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/numbers.h"
#include "shared/state.h"
#include "shared/text.h"
#include "stands/aircraft_size.h"
#include "stands/position_processing.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CPosition;

namespace {

// What the checks know of the update beyond PositionUpdate.
struct AreaCheck {
  const PositionUpdate& update;
  const ViewSettings& view;
  // The position is taken once, so every check tests the same point.
  CPosition position;
  AircraftProfile aircraft;
  std::string arrivalRunway;    // in use, empty when none
  std::string departureRunway;  // in use, empty when none

  const std::string& airport() const { return view.AirportIcao; }
  // An empty airport never matches, so no flight counts as arriving or departing.
  bool Arrives() const { return !airport().empty() && update.destination == airport(); }
  bool Departs() const { return !airport().empty() && update.origin == airport(); }
};

// Aircraft limits of a runway, a runway direction or a map's restriction.
struct AircraftLimits {
  // The defaults limit nothing. 'J' is the top of the wake order, the large numbers are never
  // reached, and a null type list names no type.
  char maxWtc = 'J';
  double maxWeight = 999999.9;
  double maxWingspan = 999999.9;
  int maxEngines = 999999;
  std::string_view notEngineTypes;
  const std::vector<std::string>* notTypes = nullptr;
};

int WakeRank(char letter) {
  constexpr std::string_view order = "LMHJ";
  const std::size_t at = order.find(letter);
  // For example, 'H' ranks 3 and 'M' ranks 2, so ExceedsWake('H','M') is true. A maximum outside
  // "LMHJ" ranks 0, so any known category exceeds it.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// A larger category exceeds a maximum; '?' exceeds nothing.
bool ExceedsWake(char letter, char maximum) {
  const int rank = WakeRank(letter);
  return rank != 0 && rank > WakeRank(maximum);
}

bool Violates(const AircraftProfile& a, const AircraftLimits& limits) {
  // Only values above a limit violate it; a value equal to the limit passes.
  if (ExceedsWake(a.wakeCategory, limits.maxWtc) || a.mtow > limits.maxWeight || a.wingspan > limits.maxWingspan ||
      a.engineCount > limits.maxEngines) {
    return true;
  }
  // An engine-type letter of 0 skips the engine-type test.
  if (a.engineType != 0 && limits.notEngineTypes.find(a.engineType) != std::string_view::npos) return true;
  return limits.notTypes && std::find(limits.notTypes->begin(), limits.notTypes->end(), a.designator) !=
                                limits.notTypes->end();
}

bool MapActive(const MapRecord& map, const DisplayData& display) {
  if (map.activeByRule || map.activeManual) return true;
  // A screen-specific map is active only when this display lists its "folder\name".
  return map.screenSpecific && display.ActiveMaps.contains(map.folder + "\\" + map.name);
}

// The polygon of a COORDTYPE area; null when the map has none of that
// index (a map whose geometry was not resolved as expected).
const std::vector<CPosition>* AreaPolygon(const MapRecord& map, const MapCommandView& command) {
  if (command.size() < 4) return nullptr;
  const std::optional<std::int32_t> index =
      command.IsNumber(3) ? std::optional<std::int32_t>(command.Int(3)) : TextToInt32(command.Text(3));
  // Field 3 holds the geometry index, as a number or as text. A negative index, an index past the
  // end or an unreadable index gives null, and the point then counts as outside.
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= map.resolvedGeometry.size()) return nullptr;
  return &map.resolvedGeometry[static_cast<std::size_t>(*index)];
}

bool InsideArea(const MapRecord& map, const MapCommandView& command, const CPosition& position) {
  const std::vector<CPosition>* polygon = AreaPolygon(map, command);
  return polygon != nullptr && PointInPolygon(position, *polygon);
}

bool IsArea(const MapCommandView& command, std::string_view kind) {
  return command.size() >= 2 && command.Keyword() == "COORDTYPE" && command.Text(1) == kind;
}

void SetIf(AlertMap& map, const std::string& callsign, const std::string& shown, bool set) {
  // Entries are only ever set here; each check erases its own entries first, so a false result
  // leaves none.
  if (set) map[callsign] = shown;
}

// Check A: inside an apron-warning, closed-runway or closed-taxiway area.
void CheckWarningAreas(const AreaCheck& c) {
  const PositionUpdate& u = c.update;
  for (AlertMap* map : {&gShared.AlertMap_APW, &gShared.AlertMap_Rwy_Closed, &gShared.AlertMap_Twy_Closed}) {
    // Erasing first clears the alerts once the aircraft leaves an area or the checks stop
    // applying.
    map->erase(u.callsign);
  }
  // The negated comparisons also end the check when a height or distance compares false, such as
  // NaN.
  if (u.display->System_APW <= 0 || !(u.heightAboveAirport < 50) || !(u.distanceToAirport < 10)) return;
  constexpr std::array<std::string_view, 3> kinds{"APW", "RWYCLOSED", "TWYCLOSED"};
  std::array<bool, 3> found{};
  for (const MapRecord& map : gMaps.mapStore.maps) {
    const std::array<bool, 3> has{map.hasApw != 0, map.hasRwyClosed != 0, map.hasTwyClosed != 0};
    bool wanted = false;
    // A map is scanned only if it holds a kind of area not yet found, so maps with nothing new to
    // offer are skipped.
    for (std::size_t k = 0; k < kinds.size(); ++k) wanted = wanted || (has[k] && !found[k]);
    if (!wanted || !MapActive(map, *u.display)) continue;
    for (const MapCommandView command : map.commands) {
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (IsArea(command, kinds[k]) && InsideArea(map, command, c.position)) found[k] = true;
      }
    }
  }
  // An acknowledgement silences only the apron warning, not closed runways or taxiways.
  const bool acknowledged = gStands.AcknowledgedAreaAlerts.contains(u.callsign);
  SetIf(gShared.AlertMap_APW, u.callsign, u.labelText, found[0] && !acknowledged);
  SetIf(gShared.AlertMap_Rwy_Closed, u.callsign, u.labelText, found[1]);
  SetIf(gShared.AlertMap_Twy_Closed, u.callsign, u.labelText, found[2]);
}

// Whether a RWYCLOSEDARR / RWYCLOSEDDEP list of the airport names `runway`.
bool ListCloses(const std::vector<std::string>& list, const std::string& airport, const std::string& runway) {
  // The first entry is the airport and the rest are runway names. An empty runway never matches.
  return !list.empty() && list.front() == airport && !runway.empty() &&
         std::find(list.begin() + 1, list.end(), runway) != list.end();
}

// Check B: a runway in use that an active map closes.
void CheckClosedByMaps(const AreaCheck& c) {
  const PositionUpdate& u = c.update;
  gShared.AlertMap_Rwy_Closed_Info.erase(u.callsign);
  if (u.display->System_APW <= 0 || !u.received) return;
  // Arrivals count only above 50 over the airport; departures only within 5 of it and below 50.
  const bool arriving = c.Arrives() && u.heightAboveAirport > 50;
  const bool departing = c.Departs() && u.distanceToAirport < 5 && u.heightAboveAirport < 50;
  for (const MapRecord& map : gMaps.mapStore.maps) {
    if (map.closedArrivalRunways.empty() && map.closedDepartureRunways.empty()) continue;
    if (!MapActive(map, *u.display)) continue;
    // The first active map that closes the runway in use sets the alert and ends the search.
    if ((arriving && ListCloses(map.closedArrivalRunways, c.airport(), c.arrivalRunway)) ||
        (departing && ListCloses(map.closedDepartureRunways, c.airport(), c.departureRunway))) {
      gShared.AlertMap_Rwy_Closed_Info[u.callsign] = u.labelText;
      return;
    }
  }
}

AircraftLimits RunwayLimits(const AirportRunway& r) {
  // Whole-runway limits set no engine count.
  return {r.maxWtc, r.maxWeight, r.maxWingspan, 999999, r.notEngineTypes, &r.notTypes};
}

// The limits of arrivals (or departures) on end 1 or 2 of a runway.
AircraftLimits DirectionLimits(const AirportRunway& r, bool arrival, int end) {
  if (arrival) {
    return end == 1 ? AircraftLimits{r.maxWtcArr1, r.maxWeightArr1, r.maxWingspanArr1, 999999, r.notEngineTypesArr1,
                                     &r.notTypesArr1}
                    : AircraftLimits{r.maxWtcArr2, r.maxWeightArr2, r.maxWingspanArr2, 999999, r.notEngineTypesArr2,
                                     &r.notTypesArr2};
  }
  return end == 1 ? AircraftLimits{r.maxWtcDep1, r.maxWeightDep1, r.maxWingspanDep1, 999999, r.notEngineTypesDep1,
                                   &r.notTypesDep1}
                  : AircraftLimits{r.maxWtcDep2, r.maxWeightDep2, r.maxWingspanDep2, 999999, r.notEngineTypesDep2,
                                   &r.notTypesDep2};
}

// Check C: runways the airport's settings close, and runway limits.
void CheckRunwayLimits(const AreaCheck& c) {
  const PositionUpdate& u = c.update;
  gShared.AlertMap_Rwy_Type.erase(u.callsign);
  gShared.AlertMap_Rwy_Type_Info.erase(u.callsign);
  if (u.display->System_RVM <= 0 || !u.received) return;
  const bool arriving = c.Arrives() && u.heightAboveAirport > 50;
  // Unlike check B, departures here count within 5 of the airport at any height.
  const bool departing = c.Departs() && u.distanceToAirport < 5;
  bool onRunway = false;
  bool info = false;
  for (const AirportRunway& r : c.view.Runways) {
    const std::array<const std::string*, 2> ends{&r.designator1, &r.designator2};
    std::array<bool, 2> arrivesOn{}, departsFrom{};
    for (int e = 0; e < 2; ++e) {
      arrivesOn[e] = arriving && !c.arrivalRunway.empty() && c.arrivalRunway == *ends[e];
      departsFrom[e] = departing && !c.departureRunway.empty() && c.departureRunway == *ends[e];
    }
    // A closed end in use gives only the info alert.
    if ((arrivesOn[0] && r.closedArr1) || (arrivesOn[1] && r.closedArr2) || (departsFrom[0] && r.closedDep1) ||
        (departsFrom[1] && r.closedDep2)) {
      info = true;
    }
    if (r.restricted && Violates(c.aircraft, RunwayLimits(r))) {
      // Breaking a restricted runway's limits while inside its area, whose extent depends on
      // lvpActive, gives the on-runway alert and ends the scan. Otherwise only a runway in use
      // raises the info alert.
      if (r.AreaContains(c.position, c.view.lvpActive)) {
        onRunway = true;
        break;
      }
      if (arrivesOn[0] || arrivesOn[1] || departsFrom[0] || departsFrom[1]) info = true;
    }
    if (r.restrictedByDirection) {
      for (int e = 0; e < 2; ++e) {
        // Direction limits apply only to the end in use; e = 0 is end 1.
        if ((arrivesOn[e] && Violates(c.aircraft, DirectionLimits(r, true, e + 1))) ||
            (departsFrom[e] && Violates(c.aircraft, DirectionLimits(r, false, e + 1)))) {
          info = true;
        }
      }
    }
  }
  SetIf(gShared.AlertMap_Rwy_Type, u.callsign, u.labelText, onRunway);
  SetIf(gShared.AlertMap_Rwy_Type_Info, u.callsign, u.labelText, info);
}

// A map's RESTRICTION command: one more value of the limits in force.
void TakeRestriction(const MapCommandView& command, AircraftLimits& limits, std::vector<std::string>& notTypes) {
  // A command with fewer than three fields changes nothing.
  if (command.size() < 3) return;
  const std::string_view type = command.Text(1);
  const std::string_view value = command.Text(2);
  if (type == "MAXWTC" && !value.empty()) {
    // Only the first character of the value is kept.
    limits.maxWtc = value[0];
  } else if (type == "MAXWEIGHT") {
    // A value that does not parse keeps the previous limit.
    limits.maxWeight = TextToDecimal(value).value_or(limits.maxWeight);
  } else if (type == "MAXWINGSPAN") {
    limits.maxWingspan = TextToDecimal(value).value_or(limits.maxWingspan);
  } else if (type == "MAXENGINECOUNT") {
    limits.maxEngines = TextToInt32(value).value_or(limits.maxEngines);
  } else if (type == "NOTENGINETYPES") {
    // The view points into the map's command text.
    limits.notEngineTypes = value;
  } else if (type == "NOTATYP") {
    SplitString(value, notTypes, ",", true);
  }
}

// Check D: restricted areas and taxiways whose restrictions the aircraft
// breaks.
void CheckRestrictedAreas(const AreaCheck& c) {
  const PositionUpdate& u = c.update;
  gShared.AlertMap_RVM.erase(u.callsign);
  gShared.AlertMap_Twy_Type.erase(u.callsign);
  if (u.display->System_RVM <= 0 || !u.received || !(u.heightAboveAirport < 50) || !(u.distanceToAirport < 10)) {
    return;
  }
  bool areaHit = false;
  bool taxiwayHit = false;
  std::vector<std::string> notTypes;
  for (const MapRecord& map : gMaps.mapStore.maps) {
    // Maps with no kind left to find, or inactive maps, are skipped.
    if (!((map.hasAreaType && !areaHit) || (map.hasTwyType && !taxiwayHit)) || !MapActive(map, *u.display)) continue;
    // The limits start afresh for each map, so restrictions never carry over to another map.
    AircraftLimits limits;
    notTypes.clear();
    limits.notTypes = &notTypes;
    // RESTRICTION commands build up the limits. The first area after them computes Violates once,
    // and that result holds for every following area until more RESTRICTION commands appear. For
    // example, "RESTRICTION MAXWTC M" then two AREATYPE areas tests both against M. Limits keep
    // building across groups within a map.
    bool pending = false;
    bool violation = false;
    for (const MapCommandView command : map.commands) {
      if (command.Keyword() == "RESTRICTION") {
        TakeRestriction(command, limits, notTypes);
        pending = true;
        continue;
      }
      const bool area = IsArea(command, "AREATYPE");
      if (!area && !IsArea(command, "TWYTYPE")) continue;
      if (pending) {
        violation = Violates(c.aircraft, limits);
        pending = false;
      }
      // An area counts only after a violation and only when the point is inside it.
      if (violation && InsideArea(map, command, c.position)) (area ? areaHit : taxiwayHit) = true;
    }
  }
  const bool acknowledged = gStands.AcknowledgedAreaAlerts.contains(u.callsign);
  SetIf(gShared.AlertMap_RVM, u.callsign, u.labelText, areaHit && !acknowledged);
  SetIf(gShared.AlertMap_Twy_Type, u.callsign, u.labelText, taxiwayHit);
}

}  // namespace

void EvaluateAreaAlerts(const PositionUpdate& update) {
  // Without a display or resolved geometry nothing runs, not even the erasing, so earlier alert
  // entries stay as they were.
  if (update.display == nullptr || !gMaps.mapStore.geometryResolved) return;
  const ViewSettings& view = gSettings.CurrentViewSettings;
  // Without a received flight plan the aircraft stays empty. Checks B to D then return early, and
  // check A needs only the position.
  AreaCheck check{update, view, update.target.GetPosition().GetPosition(), {}, {}, {}};
  if (update.received) {
    const EuroScopePlugIn::CFlightPlanData data = update.flightPlan.GetFlightPlanData();
    check.aircraft = DescribeAircraft(data);
    const char* arrival = data.GetArrivalRwy();
    const char* departure = data.GetDepartureRwy();
    // For the airport's own arrivals and departures the runway is the one RunwayInUse gives from
    // the view's names. Other flights keep the flight plan's value, and a null value becomes
    // empty.
    if (check.Arrives()) check.arrivalRunway = RunwayInUse(arrival ? arrival : "", view.ArrivalRunwayNames);
    else check.arrivalRunway = arrival ? arrival : "";
    if (check.Departs()) check.departureRunway = RunwayInUse(departure ? departure : "", view.DepartureRunwayNames);
    else check.departureRunway = departure ? departure : "";
  }
  CheckWarningAreas(check);
  CheckClosedByMaps(check);
  CheckRunwayLimits(check);
  CheckRestrictedAreas(check);
}
