#include "stands/stand_lookup.h"

#include <algorithm>
#include <string>

#include "stands/stands_state.h"

const Stand* StandOfTarget(const EuroScopePlugIn::CRadarTarget& target) {
  std::vector<std::uint32_t> scratch;
  return StandOfTarget(target, gStands.Store.CurrentIndex(), scratch);
}

const Stand* StandOfTarget(const EuroScopePlugIn::CRadarTarget& target, const StandIndex& index,
                           std::vector<std::uint32_t>& scratch) {
  if (!target.IsValid()) return nullptr;
  const char* text = target.GetCallsign();
  const std::string callsign = text ? text : "";
  const auto& stands = gStands.Store.stands;
  const auto parked = std::find_if(stands.begin(), stands.end(), [&](const Stand& s) {
    return !s.parkedCallsign.empty() && s.parkedCallsign == callsign;
  });
  if (parked != stands.end()) return &*parked;
  index.Candidates(target.GetPosition().GetPosition(), scratch);
  for (std::uint32_t i : scratch) {
    if (i < stands.size() && stands[i].ContainsTarget(target)) return &stands[i];
  }
  return nullptr;
}
