// Small questions about a host flight plan: transponder kind, distance to the
// ends of its route and its wake category in a chosen scheme.
#pragma once

#include "host/api/EuroScopePlugIn.h"

// Mode S: "CODE/" in the remarks, else the first surveillance letter of an
// ICAO equipment text (A320/M-SDFGIRWY/LB1), else the host's capability letter
// against Equip_ModeS. False without received flight-plan data.
bool HasModeS(const EuroScopePlugIn::CFlightPlan& flightPlan);

// A transponder without altitude reporting: the ICAO surveillance letter, else
// the host's capability letter against Equip_NonAlt.
bool IsNonAltitudeTransponder(const EuroScopePlugIn::CFlightPlan& flightPlan);

// Distance (NM) from the flight's track position to the first and to the last
// point of its extracted route; 0 for a route of fewer than 2 points.
double DistanceToRouteStart(const EuroScopePlugIn::CFlightPlan& flightPlan);
double DistanceToRouteEnd(const EuroScopePlugIn::CFlightPlan& flightPlan);

// Wake category letter: scheme 1 RECAT-EU, 2 WTG (both from AircraftTypeDb, '?'
// for an unknown type), any other the host's wake category.
char GetWakeCategory(const EuroScopePlugIn::CFlightPlanData& flightPlanData, int scheme);
