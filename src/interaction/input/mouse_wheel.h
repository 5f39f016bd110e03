// The mouse wheel over the plug-in's lists and inset windows. The mouse
// hook only records a request (gShared.WheelRequestTarget and
// WheelRequestNotches, WheelBusy while one waits); the host's thread serves
// it at the display's next refresh or timer tick, so the display's data is
// never touched from another thread.
#pragma once

#include "host/api/EuroScopePlugIn.h"

struct DisplayData;

// Turns the wheel `notches` (positive away from the user) over `target`:
// the wheel targets of the stands, arrivals, departures, alerts and
// map-selection lists scroll them, an APP or TSW window's id zooms the window
// and renders its picture anew; anything else changes nothing.
void ApplyWheelNotches(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int target, int notches);

// Takes the waiting request, if any, applies it to the display and clears
// WheelBusy; tells whether there was one (the caller asks for a redraw
// unless it is drawing already).
bool ServeWheelRequest(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display);
