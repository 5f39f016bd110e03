/*
 * Finds the stand a radar target is on. A stand whose parkedCallsign equals the target's callsign
 * wins; otherwise the spatial index narrows the store to candidate indices, and the first
 * candidate whose outline contains the target is taken. StandOfTarget scans the whole store on
 * every call, while TargetStandFinder builds a callsign map once and reuses one scratch vector
 * across Find calls.
 */
#include "stands/stand_lookup.h"

#include <algorithm>
#include <string>

#include "stands/stands_state.h"

namespace {

std::string CallsignOf(const EuroScopePlugIn::CRadarTarget& target) {
  const char* text = target.GetCallsign();
  // A null callsign becomes empty, which never matches a parked stand because both searches ignore
  // stands with an empty parkedCallsign.
  return text ? text : "";
}

// The first stand whose outline holds the target, among the index's candidates.
const Stand* StandUnderTarget(const EuroScopePlugIn::CRadarTarget& target, const StandIndex& index,
                              std::vector<std::uint32_t>& scratch) {
  const auto& stands = gStands.Store.stands;
  index.Candidates(target.GetPosition().GetPosition(), scratch);
  for (std::uint32_t i : scratch) {
    // Candidate indices at or beyond the store's size are skipped.
    if (i < stands.size() && stands[i].ContainsTarget(target)) return &stands[i];
  }
  return nullptr;
}

}  // namespace

const Stand* StandOfTarget(const EuroScopePlugIn::CRadarTarget& target) {
  if (!target.IsValid()) return nullptr;
  const std::string callsign = CallsignOf(target);
  const auto& stands = gStands.Store.stands;
  const auto parked = std::find_if(stands.begin(), stands.end(), [&](const Stand& s) {
    return !s.parkedCallsign.empty() && s.parkedCallsign == callsign;
  });
  if (parked != stands.end()) return &*parked;
  std::vector<std::uint32_t> scratch;
  return StandUnderTarget(target, gStands.Store.CurrentIndex(), scratch);
}

TargetStandFinder::TargetStandFinder() : index_(gStands.Store.CurrentIndex()) {
  for (const Stand& s : gStands.Store.stands) {
    // try_emplace keeps the first stand in store order, as find_if does in StandOfTarget. The keys
    // view the stands' own strings.
    if (!s.parkedCallsign.empty()) parked_.try_emplace(s.parkedCallsign, &s);
  }
}

const Stand* TargetStandFinder::Find(const EuroScopePlugIn::CRadarTarget& target) {
  if (!target.IsValid()) return nullptr;
  if (const auto it = parked_.find(CallsignOf(target)); it != parked_.end()) return it->second;
  return StandUnderTarget(target, index_, scratch_);
}
