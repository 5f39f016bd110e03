// Automatic choice of an arrival stand for a flight at its destination.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"

// A stand name for the flight at its destination, or "" when its data is not
// received, its type, origin or destination is empty, or no stand qualifies.
// An event stand booked for the flight wins while the event runs; otherwise
// the destination's stands are ranked (operator lists, callsign preference,
// priority, free before failed preferences before occupied) and the first
// non-empty rank gives a random pick. Draws from the platform generator
// (value mod n where a count n is drawn from): once per weighted operator
// list, then once for the pick. Changes no stored state.
std::string SelectStand(const EuroScopePlugIn::CFlightPlan& flightPlan);
