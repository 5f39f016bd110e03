// Which stand an aircraft stands on, as the lists and tag items show it.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "stands/stands_data.h"

// The first stand, in store order, that the target's callsign declared itself
// parked on through the scratch pad; else the first stand the target stands
// on. Null when there is none or the target is not valid.
const Stand* StandOfTarget(const EuroScopePlugIn::CRadarTarget& target);
