// Handlers of windows and menus that the display does not offer yet: a click
// on them changes nothing (the dispatch still asks for a redraw).
#include "interaction/click_handlers.h"

void HandleListWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleMapSelectionClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleInsetWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void RenderInsetPictureAnew(EuroScopePlugIn::CRadarScreen&, DisplayData&, int) {}
