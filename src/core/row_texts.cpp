#include "core/row_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace {

// The first `keep` characters and the mark when `text` is longer than `limit`.
std::string Shortened(std::string_view text, std::size_t limit, std::size_t keep) {
  if (text.size() <= limit) return std::string(text);
  std::string out(text.substr(0, keep));
  out += ListTextMark;
  return out;
}

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string ListCallsign(std::string_view callsign) { return Shortened(callsign, 10, 9); }

std::string ListCodeText(std::string_view text) { return text.size() <= 4 ? std::string(text) : "ZZZZ"; }

std::string ListFlightRules(const EuroScopePlugIn::CFlightPlanData& data) {
  std::string route(HostText(data.GetRoute()));
  route += ' ';
  if (route.size() >= 5 && route.find(" IFR ") != std::string::npos) return "Z";
  if (route.size() >= 5 && route.find(" VFR ") != std::string::npos) return "Y";
  return std::string(HostText(data.GetPlanType()));
}

std::string RunwayInUse(std::string_view filed, const std::vector<std::string>& activeEnds) {
  if (filed.empty() && activeEnds.size() == 1) return activeEnds.front();
  return std::string(filed);
}

std::string ListRunwayText(std::string_view filed, const std::vector<std::string>& activeEnds) {
  return Shortened(RunwayInUse(filed, activeEnds), 3, 3);
}

std::string ListStandText(std::string_view stand) { return Shortened(stand, 5, 4); }

std::string FixedWidthText(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
  out.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return out;
}

std::string ListEtaText(const std::tm& now, std::int64_t minutesAhead) {
  const std::int64_t minutes = std::int64_t{now.tm_min} + minutesAhead;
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
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}
