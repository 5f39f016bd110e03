/*
 * Builds the finished texts of the traffic-list rows: runway and stand names cut to a fixed width,
 * an hh:mm time some minutes from a given time, the stand from the current assignments, the
 * squawk-mismatch test and the ground-state capitals. None of these functions writes the shared
 * settings or stand state it reads.
 */
#include "core/row_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "settings/runway_records.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace {

// Division rounded towards minus infinity. C++ truncates towards zero, so one is taken off when a
// remainder is left and the signs differ: -5 / 60 gives -1, not 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string ListRunwayText(std::string_view filed, const std::vector<std::string>& activeEnds) {
  return ShortenedText(RunwayInUse(filed, activeEnds), 3, 3);
}

std::string ListStandText(std::string_view stand) { return ShortenedText(stand, 5, 4); }

std::string ListEtaText(const std::tm& now, std::int64_t minutesAhead) {
  const std::int64_t minutes = std::int64_t{now.tm_min} + minutesAhead;
  // At hour 23, minute 50, 25 minutes ahead gives 75 minutes, hour 24 wrapped to 0, minute 15. At
  // minute 10, -25 ahead gives hour 22, minute 45.
  const std::int64_t hour = ((now.tm_hour + FloorDivide(minutes, 60)) % 24 + 24) % 24;
  const std::int64_t minute = minutes - FloorDivide(minutes, 60) * 60;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(hour), static_cast<int>(minute));
  return text;
}

void TakeAssignedStand(std::string_view callsign, std::string& stand, bool& changed) {
  const auto it = gStands.StandAssignments.find(std::string(callsign));
  if (it == gStands.StandAssignments.end()) return;
  if (it->second.airport != gSettings.CurrentViewSettings.AirportIcao) return;
  stand = ListStandText(it->second.stand);
  changed = it->second.changed;
}

bool ListSquawkMismatch(const EuroScopePlugIn::CFlightPlan& plan, const EuroScopePlugIn::CRadarTarget& target) {
  if (!target.IsValid()) return false;
  const std::string_view assigned = HostText(plan.GetControllerAssignedData().GetSquawk());
  const EuroScopePlugIn::CRadarTargetPositionData position = target.GetPosition();
  if (assigned.empty() || assigned == HostText(position.GetSquawk())) return false;
  if (!gShared.Equip_ProMode) return true;
  return position.GetRadarFlags() >= 2 || (HasModeS(plan) && gSettings.CurrentViewSettings.Airport_ModeS == 2);
}

std::string ListStateText(std::string text) {
  if (gSettings.CurrentViewSettings.System_State_CAPS_Lists) {
    // The cast keeps negative chars out of toupper, which is undefined for them.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}
