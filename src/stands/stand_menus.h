// The plug-in object's stand and ground-state menus: its function ids
// (PluginFunction in shared/host_ids.h) of the host's popups, popup edits and
// tag functions. Every change of a stand or a state is broadcast through the
// scratch pad; the flight is the host's selected (ASEL) flight, except for
// the Parked and Inbound lists' choices, whose item text names it.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

// The entries of the stand lists that the timer opens (core/popups.cpp) and
// whose choice comes back here: "[---]" types a stand, "Clear" frees the
// departure stand.
inline constexpr const char* TypeStandEntryText = "[---]";
inline constexpr const char* ClearStandEntryText = "Clear";

// Other ids are ignored. `area` is where a menu or edit opens.
void RunStandMenuFunction(EuroScopePlugIn::CPlugIn& plugin, int functionId, const char* itemString, POINT point,
                          RECT area);

// Whether this controller may change the flight's stand or state: it tracks
// the flight, or it is a controller and nobody tracks the flight.
bool MayEditStandRoad(EuroScopePlugIn::CPlugIn& plugin, const EuroScopePlugIn::CFlightPlan& flightPlan);
