// The display's function ids (DisplayFunction in host_ids.h): answers of the
// popup edits of the menus (settings values of the display and its inset
// windows, text notes, the flight-plan search) and the functions that act on
// the selected aircraft (aircraft_popup.h).
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;

// The start texts of the FUNCTIONS menu's two text edits; an answer that
// still reads so was not typed and does nothing.
inline constexpr const char* FlightPlanSearchStartText = "Callsign";
inline constexpr const char* NoteStartText = "Note text";

// `itemString` is the edited text or the chosen entry's text. Ids that are
// not the display's do nothing.
void RunDisplayFunction(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int functionId,
                        const char* itemString, POINT point, RECT area);
