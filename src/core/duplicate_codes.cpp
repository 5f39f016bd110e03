// The identity-code monitor: two aircraft near the airport replying with
// the same transponder code. A first-pass check of the alert evaluation,
// while the current display's System_ICM is on.
#include <unordered_map>

#include "core/alert_evaluation.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/state.h"

namespace {

constexpr double kMonitorRange = 100.0;  // NM from the airport

bool CallsignShowsModeS(const AlertRun& run, const AlertTarget& t) {
  return HasModeS(run.plugin.FlightPlanSelect(t.callsign.c_str()));
}

// Another aircraft's reply counts: outside pro mode always; in pro mode with
// a Mode A/C or Mode S reply, or Mode S equipment inside the airport's
// radius where Mode S is shown.
bool CountsAsDuplicate(const AlertRun& run, const AlertTarget& u) {
  if (!gShared.Equip_ProMode || u.radarFlags >= 2) return true;
  return run.view.Airport_ModeS == 2 && run.view.Airport_Radius > u.distance && CallsignShowsModeS(run, u);
}

}  // namespace

void CheckDuplicateCodes(const AlertRun& run, const std::vector<AlertTarget>& targets) {
  if (run.icm <= 0) return;
  // The targets within range by code, in the host's order.
  std::unordered_map<std::string, std::vector<const AlertTarget*>> byCode;
  for (const AlertTarget& u : targets) {
    if (u.distance <= kMonitorRange) byCode[u.squawk].push_back(&u);
  }
  for (const AlertTarget& t : targets) {
    if (!(t.distance < kMonitorRange) || !t.planValid || gSettings.System_NoDupeCodes.contains(t.squawk)) continue;
    if (gShared.Equip_ProMode && t.radarFlags < 2 && !(run.view.Airport_ModeS == 2 && CallsignShowsModeS(run, t))) {
      continue;
    }
    for (const AlertTarget* u : byCode[t.squawk]) {
      if (u->callsign == t.callsign || !CountsAsDuplicate(run, *u)) continue;
      gShared.AlertMap_ICM_Info[t.callsign] = t.planCallsign;
      break;
    }
  }
}
