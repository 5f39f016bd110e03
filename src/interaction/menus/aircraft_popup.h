// The display functions that act on the selected (ASEL) aircraft: the
// aircraft popup and its entries, correlation of a target with a typed
// callsign, manual transfer, the remark edit, and the menus of the plug-in
// object and the host that the next refresh starts.
#pragma once

#include <string_view>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

// Runs function 112 to 117, 120, 121, 135, 137, 143 or 144 and returns
// true; false for any other id. None of them asks for a redraw.
bool RunAircraftFunction(EuroScopePlugIn::CRadarScreen& screen, int functionId, std::string_view itemString,
                         POINT point, RECT area);
