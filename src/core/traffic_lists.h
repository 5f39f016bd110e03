// The arrival and departure lists: rebuilt and sorted by the periodic
// driver when a rebuild is due, from every flight plan the host knows,
// against the airport of the current view settings.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "shared/traffic_rows.h"

// Empties gShared.ArrivalList and DepartureList, adds a row for every flight
// arriving at the airport and every flight on the ground at it as its
// origin, and sorts both by the current display's sort modes. The driver
// calls it when a rebuild is due.
void RebuildTrafficLists();

// The row of a flight; a plan without received data gives a row with its
// callsign only. The target may be one the host reports as not valid.
ArrivalRow BuildArrivalRow(std::string callsign, const EuroScopePlugIn::CRadarTarget& target,
                           const EuroScopePlugIn::CFlightPlan& plan);
DepartureRow BuildDepartureRow(std::string callsign, const EuroScopePlugIn::CRadarTarget& target,
                               const EuroScopePlugIn::CFlightPlan& plan);

// True when `a` goes before `b` in the current display's List_Arrival_Sort
// or List_Departure_Sort mode (mode 1 without a current display).
bool CompareArrivalRows(const ArrivalRow& a, const ArrivalRow& b);
bool CompareDepartureRows(const DepartureRow& a, const DepartureRow& b);
