/*
 * Runs one alert evaluation and turns its results into the sorted alert list. EvaluateAlerts
 * empties the first-pass maps, builds an AlertRun from the current screen and view settings,
 * clears the runway and intersection working sets, and describes each radar target once. The
 * first-pass checks then run on those descriptions, the runway monitor runs as a second pass, and
 * BuildAlertList gathers the maps and emergency squawks into gShared.AlertList. All of these read
 * and write the global gShared, gSettings, gDisplay and gStands state, so the steps must run in
 * this order within one call.
 */
#include "core/alerts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/alert_evaluation.h"
#include "core/row_texts.h"
#include "display/display_state.h"
#include "display/screen.h"
#include "settings/alert_texts.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/geodesy.h"
#include "shared/kinematics.h"
#include "shared/state.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarTarget;

namespace {

// A source of alert rows: a map, or the emergency squawks with their code.
struct AlertSource {
  // A null map marks an emergency-squawk source, which matches gStands.EmergencySquawks against
  // code instead.
  AlertMap SharedState::*map;
  std::string_view code;
  // Level 0 rows are alerts and level 1 rows are infos; CompareNamedRows sorts level 0 first.
  int kind;  // position in AlertKinds
  int level;
};

// In the order the list is filled.
constexpr std::array<AlertSource, 25> kAlertSources{{
    {&SharedState::AlertMap_RMCA, {}, 0, 0},
    {&SharedState::AlertMap_RMCA_Info, {}, 1, 1},
    {&SharedState::AlertMap_No_Takeoff_Clr, {}, 2, 0},
    {&SharedState::AlertMap_RIM, {}, 3, 0},
    {nullptr, "7500", 4, 0},
    {nullptr, "7600", 5, 0},
    {nullptr, "7601", 6, 0},
    {nullptr, "7700", 7, 0},
    {&SharedState::AlertMap_Rwy_Closed, {}, 8, 0},
    {&SharedState::AlertMap_Rwy_Type, {}, 9, 0},
    {&SharedState::AlertMap_Twy_Type, {}, 10, 0},
    {&SharedState::AlertMap_APM, {}, 11, 0},
    {&SharedState::AlertMap_APW, {}, 12, 0},
    {&SharedState::AlertMap_RVM, {}, 13, 0},
    {&SharedState::AlertMap_Twy_Closed, {}, 14, 0},
    {&SharedState::AlertMap_High_Speed, {}, 15, 0},
    {&SharedState::AlertMap_Rwy_Closed_Info, {}, 16, 1},
    {&SharedState::AlertMap_Rwy_Type_Info, {}, 17, 1},
    {&SharedState::AlertMap_No_Contact_Info, {}, 18, 1},
    {&SharedState::AlertMap_High_Speed_Info, {}, 19, 1},
    {&SharedState::AlertMap_No_Taxi_Clr_Info, {}, 20, 1},
    {&SharedState::AlertMap_No_Push_Clr_Info, {}, 21, 1},
    {&SharedState::AlertMap_Transfer_Info, {}, 22, 1},
    {&SharedState::AlertMap_Stationary_RPA, {}, 23, 0},
    {&SharedState::AlertMap_ICM_Info, {}, 24, 1},
}};

// The maps the first pass fills, emptied at the start of every run.
constexpr std::array<AlertMap SharedState::*, 9> kFirstPassMaps{
    &SharedState::AlertMap_No_Takeoff_Clr,  &SharedState::AlertMap_High_Speed,
    &SharedState::AlertMap_High_Speed_Info, &SharedState::AlertMap_No_Contact_Info,
    &SharedState::AlertMap_No_Taxi_Clr_Info, &SharedState::AlertMap_No_Push_Clr_Info,
    &SharedState::AlertMap_Transfer_Info,   &SharedState::AlertMap_Stationary_RPA,
    &SharedState::AlertMap_ICM_Info};

// Each threshold comes from the LVP or the normal setting, depending on view.lvpActive.
AlertRun StartRun(CPlugIn& plugin, const CAXscreen& screen) {
  ViewSettings& view = gSettings.CurrentViewSettings;
  AlertRun run(plugin, view);
  run.rim = screen.System_RIM;
  run.cbm = screen.System_CBM;
  run.icm = screen.System_ICM;
  run.lvp = view.lvpActive;
  run.alertDistance = run.lvp ? view.System_RMCA_APP_Distance_LVP : view.System_RMCA_APP_Distance;
  run.infoDistance = run.lvp ? view.System_RMCA_APP_Distance_LVP_Info : view.System_RMCA_APP_Distance_Info;
  run.alertTime = run.lvp ? view.System_RMCA_APP_Time_LVP : view.System_RMCA_APP_Time;
  run.infoTime = run.lvp ? view.System_RMCA_APP_Time_LVP_Info : view.System_RMCA_APP_Time_Info;
  run.closure = run.lvp ? view.System_RMCA_RWY_Closure_LVP : view.System_RMCA_RWY_Closure;
  run.infoClosure = run.lvp ? view.System_RMCA_RWY_Closure_LVP_Info : view.System_RMCA_RWY_Closure_Info;
  run.bufferSpeed = run.lvp ? view.System_RMCA_rwy_div_LVP : view.System_RMCA_rwy_div;
  run.facility = plugin.ControllerMyself().GetFacility();
  // Entry i of runwayBounds belongs to view.Runways[i], and its box depends on the LVP state.
  for (const AirportRunway& r : view.Runways) run.runwayBounds.push_back(BoundsOf(r, run.lvp));
  return run;
}

// Empties last run's occupants, arrival sets, intersection closing sets and inbound lists, so that
// the checks only add this run's entries.
void ClearWorkingSets(ViewSettings& view) {
  for (AirportRunway& r : view.Runways) {
    r.occupants.clear();
    for (auto* set : {&r.arrivalsAlert, &r.arrivalsAlertDir1, &r.arrivalsAlertDir2, &r.arrivalsInfo,
                      &r.arrivalsInfoDir1, &r.arrivalsInfoDir2}) {
      set->clear();
    }
  }
  for (RunwayIntersection& x : view.Intersections) {
    for (auto* set : {&x.closingOnA, &x.closingOnB, &x.arrivalsAlertA, &x.arrivalsAlertB, &x.arrivalsInfoA,
                      &x.arrivalsInfoB}) {
      set->clear();
    }
  }
  for (auto& rows : gShared.InboundLists) rows.clear();
}

// Height is pressure altitude minus airport elevation: 1500 ft at an airport of 500 ft gives 1000.
// Origin and destination are filled only for a valid plan with received data.
AlertTarget DescribeTarget(CPlugIn& plugin, const ViewSettings& view, const CRadarTarget& target) {
  AlertTarget t;
  t.target = target;
  t.callsign = HostText(target.GetCallsign());
  t.report = target.GetPosition();
  t.position = t.report.GetPosition();
  t.distance = t.position.DistanceTo(view.Airport_Refpoint);
  t.height = t.report.GetPressureAltitude() - view.Airport_Elevation;
  t.radarFlags = t.report.GetRadarFlags();
  t.squawk = HostText(t.report.GetSquawk());
  t.plan = AlertPlanOf(plugin, target, t.callsign);
  t.planValid = t.plan.IsValid();
  if (t.planValid) {
    t.planCallsign = HostText(t.plan.GetCallsign());
    const EuroScopePlugIn::CFlightPlanData data = t.plan.GetFlightPlanData();
    t.received = data.IsReceived();
    if (t.received) {
      t.origin = HostText(data.GetOrigin());
      t.destination = HostText(data.GetDestination());
    }
  }
  // Outside the volume, ground speed, track and motion keep their defaults, and the airborne and
  // ground checks skip the target.
  t.inVolume = t.height < 5000 && t.distance < 30.0;
  if (t.inVolume) {
    t.groundSpeed = CalcGS(target);
    // CalcTrack's value goes unchanged to MotionFrom, while t.track stores it divided by DegToRad,
    // in degrees.
    const double track = CalcTrack(target, false);
    t.track = track / DegToRad;
    t.motion = MotionFrom(t.position, t.groundSpeed, track);
  }
  return t;
}

}  // namespace

CFlightPlan AlertPlanOf(CPlugIn& plugin, const CRadarTarget& target, const std::string& callsign) {
  CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  // In pro mode the correlated plan replaces the callsign's plan whenever that plan shows no Mode
  // S, even if the correlated plan is invalid.
  if (gShared.Equip_ProMode && !HasModeS(plan)) plan = target.GetCorrelatedFlightPlan();
  return plan;
}

std::string AlertTarget::RowForm() const {
  if (planValid) return planCallsign;
  // With no valid plan, radarFlags 1 or 0 gives "----", and 2 or more gives the squawk.
  return radarFlags > 1 ? squawk : "----";
}

std::string AlertTarget::TargetForm() const { return gShared.Equip_ProMode ? RowForm() : callsign; }

// An empty airport never matches, so a blank destination cannot equal a blank airport ICAO.
bool AlertTarget::ArrivesAt(const std::string& airport) const { return received && !airport.empty() && destination == airport; }

bool AlertTarget::DepartsFrom(const std::string& airport) const { return received && !airport.empty() && origin == airport; }

std::string ConflictForm(CPlugIn& plugin, const AlertTarget& t) {
  // Unlike RowForm, this asks for Mode S on the callsign's own plan and uses the correlated plan
  // only when it is valid.
  if (!gShared.Equip_ProMode || HasModeS(plugin.FlightPlanSelect(t.callsign.c_str()))) return t.callsign;
  const CFlightPlan correlated = t.target.GetCorrelatedFlightPlan();
  if (correlated.IsValid()) return std::string(HostText(correlated.GetCallsign()));
  return t.radarFlags > 1 ? t.squawk : "----";
}

void EvaluateAlerts() {
  const CAXscreen* screen = gDisplay.CurrentScreen;
  CPlugIn* plugin = gShared.PluginInstance;
  if (screen == nullptr || plugin == nullptr) return;
  // Cleared before the run starts, because the first-pass checks below only add entries.
  for (AlertMap SharedState::*map : kFirstPassMaps) (gShared.*map).clear();
  AlertRun run = StartRun(*plugin, *screen);
  ClearWorkingSets(run.view);

  std::vector<AlertTarget> targets;
  for (CRadarTarget target = plugin->RadarTargetSelectFirst(); target.IsValid();
       target = plugin->RadarTargetSelectNext(target)) {
    targets.push_back(DescribeTarget(*plugin, run.view, target));
  }
  // Duplicate codes are checked over the whole target list before any per-target check.
  CheckDuplicateCodes(run, targets);
  for (const AlertTarget& t : targets) {
    CheckTransfer(run, t);
    if (!t.inVolume) continue;
    // A target at exactly 50 ft above the airport is treated as a ground target.
    if (t.height > 50) {
      CheckNoContact(run, t, EvaluateAirborne(run, t));
    } else {
      CheckGroundClearances(run, t, EvaluateGround(run, t));
    }
  }

  // These maps are emptied only after the first pass. With run.rim at 0 they stay empty, because
  // RunRunwayMonitor is the only step that fills them.
  gShared.AlertMap_RMCA.clear();
  gShared.AlertMap_RMCA_Info.clear();
  gShared.AlertMap_RIM.clear();
  if (run.rim > 0) RunRunwayMonitor(run, targets);
  BuildAlertList();
}

void BuildAlertList() {
  std::vector<AlertEntry>& list = gShared.AlertList;
  list.clear();
  const AlertTextBlock& texts = gSettings.CurrentViewSettings.AlertTexts;
  // Rows are added in kAlertSources order; the sort at the end then reorders them.
  for (const AlertSource& source : kAlertSources) {
    const std::string& text = texts[AlertWindowText(source.kind)];
    // A kind whose alert text is empty adds no rows at all.
    if (text.empty()) continue;
    if (source.map != nullptr) {
      for (const auto& [callsign, shown] : gShared.*source.map) {
        list.push_back({source.level, shown, text, source.kind});
      }
      continue;
    }
    // Each entry pairs the shown callsign with its code; only entries whose code equals this
    // source's code are added.
    for (const auto& [callsign, entry] : gStands.EmergencySquawks) {
      if (entry.second == source.code) list.push_back({source.level, entry.first, text, source.kind});
    }
  }
  std::sort(list.begin(), list.end(), CompareNamedRows);
}

bool CompareNamedRows(const AlertEntry& a, const AlertEntry& b) {
  // Ordered by level, then shown callsign, then text. Rows equal in all three may come out in any
  // order, since std::sort is not stable.
  if (a.level != b.level) return a.level < b.level;
  if (a.displayCallsign == b.displayCallsign) return a.text < b.text;
  return a.displayCallsign < b.displayCallsign;
}
