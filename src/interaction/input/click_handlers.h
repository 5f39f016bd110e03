// The handlers that the display's click dispatch hands a click to, one per
// family of clickable objects, and the redraw of an inset window's picture
// that some display functions ask for. Each handler tells whether the click
// reached code that knows its object, whatever the button made that do; a
// drawn object that no handler knows is a fault the tests look for.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;

// One click on a registered screen object, as the host reported it.
struct ScreenClick {
  int Type = 0;
  std::string Id;
  POINT Point{};
  RECT Area{};
  // 1 left, 3 right; other values match no button test.
  int Button = 0;
};

// The top bar and its SETTINGS, WINDOW, FUNCTIONS and DEV menus (type 15),
// also the Labels entries that a window's right-click menu borrows.
bool HandleTopBarClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
// The fixed list and tool windows: stands, arrivals, departures, alerts,
// runway configuration, RVR, QNH, METAR and clock (types 17 to 20, 23 to 27).
// The lists are handled there; the tool windows go on to
// HandleToolWindowClick (tool_window_clicks.h).
bool HandleListWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
// The map-selection window: its frame and scroll objects (21), folder rows
// (2101) and map rows (2102).
bool HandleMapSelectionClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
// The family windows: approach-path, inbound, outbound, APP, TSW and
// wind-rose frames and buttons, and the entries of the APP, TSW and
// approach-path windows' right-click menus.
bool HandleInsetWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);

// Renders the picture of APP window 99300 + i or TSW window 99400 + i anew,
// after its rotation or runway extensions changed.
void RenderInsetPictureAnew(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int windowId);
// Every inset picture made anew and the host's map content refreshed: after
// new maps.
void RedrawMapPictures(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display);
