// Handlers of windows and menus that the display does not offer yet: a click
// on them changes nothing (the dispatch still asks for a redraw).
#include "interaction/click_handlers.h"
#include "interaction/tool_window_clicks.h"
#include "settings/display_windows.h"

void HandleTopBarClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleListWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  if (click.Type >= RunwayConfigWindowId) HandleToolWindowClick(display, click);
}

void HandleInsetWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  if (HandleApproachPathOrWindRoseClick(display, click)) return;
}

void RenderInsetPictureAnew(EuroScopePlugIn::CRadarScreen&, DisplayData&, int) {}
