// The plug-in object's stand and ground-state menus: function ids 1 to 28 of
// the host's popups, popup edits and tag functions. Every change of a stand
// or a state is broadcast through the scratch pad; the flight is the host's
// selected (ASEL) flight, except for ids 8 and 9 whose item text names it.
//
//  1 stand menu ("Stand Assignment"), 2 Auto, 3 Manual (deferred "Stand"
//  list), 4 "[---]" of that list, 5 Clear, 6 Publish, 7 a stand of the list,
//  8 / 9 a callsign of the Parked / Inbound list, 10 / 11 the departure
//  "Stand" list, 12 departure stand typed, 13 / 27 departure state menu
//  (capitals / as set), 14 to 24 the state entries, 25 / 28 arrival state
//  menu (as set / capitals), 26 arrival stand typed.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

// Ids outside 1 to 28 are ignored. `area` is where a menu or edit opens.
void RunStandMenuFunction(EuroScopePlugIn::CPlugIn& plugin, int functionId, const char* itemString, POINT point,
                          RECT area);

// Whether this controller may change the flight's stand or state: it tracks
// the flight, or it is a controller and nobody tracks the flight.
bool MayEditStandRoad(EuroScopePlugIn::CPlugIn& plugin, const EuroScopePlugIn::CFlightPlan& flightPlan);
