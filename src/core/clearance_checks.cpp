// Clearance monitoring: what an aircraft does against what its flight plan,
// its host state and its ground state allow. First-pass checks of the alert
// evaluation, while the current display's System_CBM is on.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/alert_evaluation.h"
#include "shared/geodesy.h"
#include "shared/host_values.h"
#include "shared/kinematics.h"
#include "shared/state.h"
#include "stands/ground_state.h"

namespace {

// Ground states in which a departure has no clearance to move yet.
constexpr std::array<std::string_view, 5> kBeforeTaxiStates{"", "NSTS", "ONFREQ", "DEICE", "STUP"};

// Only CheckTransfer gates on these two facility types.
bool IsTowerOrGround(int facility) {
  return facility == FACILITY_GROUND || facility == FACILITY_TOWER;
}

}  // namespace

// Only an assumed departure from the view's airport: above the transfer height, or farther than
// the larger of the airport radius and the transfer distance, it enters the transfer info map with
// its plan callsign.
void CheckTransfer(const AlertRun& run, const AlertTarget& t) {
  if (!IsTowerOrGround(run.facility) || run.cbm <= 0) return;
  if (!t.planValid || t.plan.GetState() != EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED || !t.DepartsFrom(run.airport())) return;
  const ViewSettings& view = run.view;
  if (t.height > view.Airport_Dep_Transfer_Height ||
      t.distance > std::max(view.Airport_Radius, view.Airport_Dep_Transfer_Dist)) {
    gShared.AlertMap_Transfer_Info[t.callsign] = t.planCallsign;
  }
}

void CheckNoContact(const AlertRun& run, const AlertTarget& t, const Capture& capture) {
  // Only a flight being handed to this position and captured on an approach qualifies.
  if (!capture.captured || run.cbm <= 0 || !t.planValid || t.plan.GetState() != EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED) return;
  // Either limit alone is enough: distance to go under the distance limit or time to go under the
  // time limit.
  if (run.view.System_CMAC_NoContact_Distance_Info > capture.distanceToGo ||
      capture.timeToGo < run.view.System_CMAC_NoContact_Time_Info) {
    gShared.AlertMap_No_Contact_Info[t.callsign] = t.TargetForm();
  }
}

// Arrivals only mark stationary aircraft. A departure lands in at most one map, first match wins:
// aligned faster than the take-off limit without DEPA, PUSH faster than the taxi limit, or a
// before-taxi state above 1 kt.
void CheckGroundClearances(const AlertRun& run, const AlertTarget& t, const GroundFlags& flags) {
  if (run.cbm <= 0) return;
  const ViewSettings& view = run.view;
  const double gs = t.groundSpeed;
  if (t.ArrivesAt(run.airport())) {
    if (flags.stationary) gShared.AlertMap_Stationary_RPA[t.callsign] = t.planCallsign;
  } else if (t.DepartsFrom(run.airport())) {
    const std::string word = GroundStateWord(t.plan);
    AlertMap* map = nullptr;
    if (flags.aligned && word != "DEPA" && gs > view.System_CMAC_NoTakeOffClr_Speed) {
      map = &gShared.AlertMap_No_Takeoff_Clr;
    } else if (word == "PUSH" && gs > view.System_CMAC_NoTaxiClr_Speed_Info) {
      map = &gShared.AlertMap_No_Taxi_Clr_Info;
    } else if (std::find(kBeforeTaxiStates.begin(), kBeforeTaxiStates.end(), word) != kBeforeTaxiStates.end() &&
               gs > 1.0) {
      const double heading = t.report.GetReportedHeadingTrueNorth();
      // Heading within 90 degrees of track means moving forwards, read as taxiing; otherwise
      // moving backwards, read as pushing.
      const bool forwards = AngleDifference(true, heading, t.track) < 90;
      map = forwards ? &gShared.AlertMap_No_Taxi_Clr_Info : &gShared.AlertMap_No_Push_Clr_Info;
    }
    if (map != nullptr) (*map)[t.callsign] = t.planCallsign;
  }
  const double radius = view.Airport_Radius;
  // Speed checks skip aircraft on a runway and those outside the airport radius; a radius of 0
  // means no radius limit.
  if (flags.onRunway || !(radius > t.distance || radius == 0.0)) return;
  // The alert level is tested first, so a fast aircraft never also gets the info entry.
  if (gs > view.System_CMAC_HighSpeed) {
    gShared.AlertMap_High_Speed[t.callsign] = t.TargetForm();
  } else if (gs > view.System_CMAC_HighSpeed_Info) {
    gShared.AlertMap_High_Speed_Info[t.callsign] = t.TargetForm();
  }
}
