// Handlers of windows and menus that the display does not offer yet: a click
// on them changes nothing (the dispatch still asks for a redraw).
#include "interaction/click_handlers.h"
#include "interaction/family_window_clicks.h"

void HandleTopBarClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleListWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleMapSelectionClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleApproachPathWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleInboundWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleOutboundWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}

void HandleWindRoseWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData&, const ScreenClick&) {}
