// The display's function ids 101 to 146: answers of the popup edits of the
// menus (settings values of the display and its inset windows, text notes,
// the flight-plan search) and the functions that act on the selected
// aircraft (aircraft_popup.h).
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;

// `itemString` is the edited text or the chosen entry's text. Ids 118, 141,
// 142 and ids outside 101 to 146 do nothing.
void RunDisplayFunction(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int functionId,
                        const char* itemString, POINT point, RECT area);
