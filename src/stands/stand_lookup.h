// Which stand an aircraft stands on, as the lists and tag items show it.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stands/stand_index.h"
#include "stands/stands_data.h"

// The first stand, in store order, that the target's callsign declared itself
// parked on through the scratch pad; else the first stand the target stands
// on. Null when there is none or the target is not valid.
const Stand* StandOfTarget(const EuroScopePlugIn::CRadarTarget& target);

// The same for many look-ups in a row (a list rebuild): the stands' index
// (StandsData::CurrentIndex) and the parked callsigns are taken once, when
// the finder is made; the store must not change while it is used.
class TargetStandFinder {
 public:
  TargetStandFinder();
  const Stand* Find(const EuroScopePlugIn::CRadarTarget& target);

 private:
  const StandIndex& index_;
  std::vector<std::uint32_t> scratch_;
  // The first stand of each parked callsign.
  std::unordered_map<std::string_view, const Stand*> parked_;
};
