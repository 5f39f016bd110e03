// Clicks on the tool windows (runway configuration, RVR, QNH, METAR, clock).
// The frames of the approach-path windows and the wind roses are answered
// here too, as their families' handlers (family_window_clicks.h): stacking,
// closing and the wind rose's layout switch.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "interaction/input/click_handlers.h"

struct DisplayData;

// Types 23 to 27: stacking, closing, and the QFE and unit switches of the
// QNH window.
bool HandleToolWindowClick(DisplayData& display, const ScreenClick& click);

// The QNH window's unit mode after a click on its unit (D before, the
// Window_QNH_Units value U, and whether clicks step through single units).
int NextQnhDisplayUnits(int displayUnits, int units, bool switchUnits);
