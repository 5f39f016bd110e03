// Handlers of windows and menus that the display does not offer yet: a click
// on them changes nothing (the dispatch still asks for a redraw).
#include "interaction/click_handlers.h"
#include "interaction/family_window_clicks.h"
#include "interaction/tool_window_clicks.h"
#include "settings/display_windows.h"

void HandleListWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  if (click.Type >= RunwayConfigWindowId) HandleToolWindowClick(display, click);
}

void HandleInboundWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleOutboundWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}
