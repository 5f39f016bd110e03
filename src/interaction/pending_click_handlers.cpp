// Handlers of windows and menus that the display does not offer yet: a click
// on them changes nothing (the dispatch still asks for a redraw).
#include "interaction/click_handlers.h"
#include "interaction/tool_window_clicks.h"
#include "settings/display_windows.h"

void HandleTopBarClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleInsetWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  if (HandleApproachPathOrWindRoseClick(display, click)) return;
  if (click.Type >= InboundWindowIdBase && click.Type < OutboundWindowIdBase + 100)
    HandleRunwayEndWindowClick(screen, display, click);
}

void RenderInsetPictureAnew(EuroScopePlugIn::CRadarScreen&, DisplayData&, int) {}
