/*
 * Turns each radar-target position update into one PositionUpdate and runs the per-update duties
 * on it. Acknowledged area alerts and parked stands of moving aircraft are cleared, and an arrival
 * stand is assigned once per flight. While a display is current, emergency squawks are recorded
 * before the raw-video outline and area alerts run. The stores written are keyed by the radar
 * callsign.
 */
#include "stands/position_processing.h"

#include <algorithm>

#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/kinematics.h"
#include "shared/messages.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"
#include "stands/scratch_pad.h"
#include "stands/stand_selection.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarTarget;

namespace {

// A host connection of this type never assigns stands automatically.
constexpr int kConnectionWithoutAssignment = 2;

bool IsIdentified(CPlugIn& plugin, const std::string& callsign, int radarFlags) {
  // Outside pro mode every target counts as identified.
  if (!gShared.Equip_ProMode) return true;
  const bool modeS = HasModeS(plugin.FlightPlanSelect(callsign.c_str())) || radarFlags >= 4;
  const int source = gSettings.CurrentViewSettings.Airport_ModeS;
  // Mode S comes from the plan's equipment or from radar flags of 4 or more; the view's
  // Airport_ModeS source 2 accepts it, 1 only with flags above 3, other values never. For example,
  // Mode S equipment with flags 3 and source 1 is not identified.
  return modeS && (source == 2 || (source == 1 && radarFlags > 3));
}

int AutoAssignDistance(const PositionUpdate& update) {
  // A per-airport distance for the destination wins over System_AutoAssignDist, but only for a
  // received plan.
  if (update.received) {
    auto it = gSettings.AutoAssignDistanceByAirport.find(update.destination);
    if (it != gSettings.AutoAssignDistanceByAirport.end()) return it->second;
  }
  return gSettings.System_AutoAssignDist;
}

bool AirportHasStands(const std::string& airport) {
  return std::any_of(gStands.Store.stands.begin(), gStands.Store.stands.end(),
                     [&airport](const Stand& stand) { return stand.icao == airport; });
}

}  // namespace

PositionUpdate DescribePositionUpdate(CPlugIn& plugin, const CRadarTarget& target, const DisplayData* currentDisplay) {
  PositionUpdate u;
  u.target = target;
  u.callsign = target.GetCallsign();
  u.display = currentDisplay;
  const EuroScopePlugIn::CRadarTargetPositionData position = target.GetPosition();
  const int flags = position.GetRadarFlags();
  u.identified = IsIdentified(plugin, u.callsign, flags);
  u.flightPlan = plugin.FlightPlanSelect(u.callsign.c_str());
  // Reached only in pro mode, since outside it every target is identified; the plan used is then
  // the one correlated with the target, not the one named by its callsign.
  if (!u.identified) u.flightPlan = target.GetCorrelatedFlightPlan();
  const EuroScopePlugIn::CFlightPlanData data = u.flightPlan.GetFlightPlanData();
  u.received = u.flightPlan.IsValid() && data.IsReceived();
  if (u.received) {
    u.origin = data.GetOrigin();
    u.destination = data.GetDestination();
  }
  u.groundSpeed = CalcGS(target);
  const ViewSettings& view = gSettings.CurrentViewSettings;
  u.distanceToAirport = position.GetPosition().DistanceTo(view.Airport_Refpoint);
  // Pressure altitude minus elevation: 450 ft at an airport of elevation 300 ft gives 150.
  u.heightAboveAirport = static_cast<double>(position.GetPressureAltitude()) - view.Airport_Elevation;
  u.labelText = u.callsign;
  // An unidentified target is labelled by its correlated callsign, else its squawk when radar
  // flags exceed 1, else four dashes.
  if (!u.identified) {
    const CFlightPlan correlated = target.GetCorrelatedFlightPlan();
    if (correlated.IsValid()) {
      u.labelText = correlated.GetCallsign();
    } else if (flags > 1) {
      u.labelText = position.GetSquawk();
    } else {
      u.labelText = "----";
    }
  }
  return u;
}

void ProcessRadarTargetPosition(CPlugIn& plugin, const CRadarTarget& target, const DisplayData* currentDisplay) {
  const PositionUpdate update = DescribePositionUpdate(plugin, target, currentDisplay);
  // Above 1 kt an acknowledgement is forgotten, so a later area alert has to be acknowledged
  // again.
  if (update.groundSpeed > 1.0) gStands.AcknowledgedAreaAlerts.erase(update.callsign);
  if (update.groundSpeed > gSettings.System_Unblock_GS) {
    for (Stand& stand : gStands.Store.stands) {
      // Every stand naming the moving callsign is freed, not only the first.
      if (stand.parkedCallsign == update.callsign) stand.parkedCallsign.clear();
    }
  }
  // Runs before the display check, so stands are assigned even while no display is current.
  AutoAssignStand(plugin, update);
  if (update.display == nullptr) return;
  RecordEmergencySquawk(update);
  UpdateRawVideoOutline(update);
  EvaluateAreaAlerts(update);
}

void AutoAssignStand(CPlugIn& plugin, const PositionUpdate& update) {
  const CFlightPlan& plan = update.flightPlan;
  const int limit = AutoAssignDistance(update);
  // A distance of 0 or less turns automatic assignment off.
  if (limit <= 0 || plugin.GetConnectionType() == kConnectionWithoutAssignment || !update.received) return;
  if (!plan.GetTrackingControllerIsMe()) return;
  const std::string callsign = plan.GetCallsign();
  // AutoAssignDone is set at the end even when no stand was found, so a failed selection is not
  // retried until DropAssignmentForOldDestination removes the mark.
  if (gStands.AutoAssignDone.contains(callsign)) return;
  // With limit 40, a flight 35 NM from its last point and 120 NM from its first proceeds. A route
  // of fewer than 2 points has both distances 0, so it never qualifies.
  if (!(DistanceToRouteEnd(plan) < limit) || !(DistanceToRouteStart(plan) > 5.0)) return;

  auto held = gStands.StandAssignments.find(callsign);
  // A stand held at another airport is dropped and a new one selected; a stand held at the
  // destination is kept and nothing is sent.
  if (held == gStands.StandAssignments.end() || held->second.airport != update.destination) {
    if (held != gStands.StandAssignments.end()) gStands.StandAssignments.erase(held);
    const std::string stand = StandUpperCase(SelectStand(plan));
    if (!stand.empty()) {
      ShowInformationMessage(callsign + " assigned stand " + stand + " at " + update.destination);
      SendScratchPadMessage(plan, ArrivalStandMessage(stand));
    } else if (AirportHasStands(update.destination)) {
      ShowProblemMessage("Unable to automatically assign a stand for " + callsign + " at " + update.destination);
    }
  }
  gStands.AutoAssignDone.insert(callsign);
}

void RecordEmergencySquawk(const PositionUpdate& update) {
  // Erased first, so the entry disappears as soon as any condition below fails.
  gStands.EmergencySquawks.erase(update.callsign);
  if (update.display == nullptr || update.display->System_ECM <= 0 || !(update.distanceToAirport < 30.0)) return;
  const EuroScopePlugIn::CRadarTargetPositionData position = update.target.GetPosition();
  // In pro mode, an unidentified target with radar flags of 1 or less is ignored.
  if (gShared.Equip_ProMode && position.GetRadarFlags() <= 1 && !update.identified) return;
  const std::string squawk = position.GetSquawk();
  bool record = squawk == "7500" || squawk == "7600" || squawk == "7700";
  // 7601 is recorded only when System_Use_Code_7601 is on and the plan's assigned squawk is not
  // also 7601.
  if (squawk == "7601" && gSettings.System_Use_Code_7601) {
    const CFlightPlan& plan = update.flightPlan;
    record = !(plan.IsValid() && std::string(plan.GetControllerAssignedData().GetSquawk()) == "7601");
  }
  if (record) gStands.EmergencySquawks[update.callsign] = {update.labelText, squawk};
}



