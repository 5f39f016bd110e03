#include "stands/stand_lookup.h"

#include <algorithm>
#include <string>

#include "stands/stands_state.h"

const Stand* StandOfTarget(const EuroScopePlugIn::CRadarTarget& target) {
  if (!target.IsValid()) return nullptr;
  const char* text = target.GetCallsign();
  const std::string callsign = text ? text : "";
  const auto& stands = gStands.Store.stands;
  auto it = std::find_if(stands.begin(), stands.end(), [&](const Stand& s) { return s.parkedCallsign == callsign; });
  if (it == stands.end()) {
    it = std::find_if(stands.begin(), stands.end(), [&](const Stand& s) { return s.ContainsTarget(target); });
  }
  return it != stands.end() ? &*it : nullptr;
}
