// The display's double-click callback: scrolls the stands and map-selection
// lists, removes rows of an outbound window, and zooms or recentres the APP
// and TSW inset windows. Left button only; always ends with the host's
// redraw request.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;

void HandleScreenObjectDoubleClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                                   const char* objectId, POINT point, RECT area, int button);
