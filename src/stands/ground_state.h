// The ground state a flight is shown with: the word the plug-in received
// through the scratch pad while the flight is near either end of its route,
// else the host's own.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"

// The plug-in's word of the flight (GroundStateMap) while its route has fewer
// than 2 points or its track position lies at most 5 NM from the route's
// first or last point; beyond that the plug-in's word is dropped from the map
// and the host's ground state is the answer.
std::string CurrentGroundState(const EuroScopePlugIn::CFlightPlan& flightPlan);

// The plug-in's word of the flight (GroundStateMap) wherever the flight is,
// else the host's ground state; what the alert checks and label filters
// judge by.
std::string GroundStateWord(const EuroScopePlugIn::CFlightPlan& flightPlan);

// The display text of a ground-state word (the System_State_ settings of
// ONFREQ, DEICE, STUP, PUSH, TAXI, LINEUP, DEPA, TXIN and PARK); empty for any
// other word.
std::string GroundStateText(const std::string& word);
