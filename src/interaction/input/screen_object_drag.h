// The display's drag callback: moves windows by their title strip, resizes
// the METAR, approach-path, APP and TSW windows, scrolls lists by their
// slider, pans the pictures of the APP and TSW windows and moves aircraft
// labels (label_drag.h). Always ends with the host's redraw request.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;

// Called repeatedly while an object moves, the last time with `released`.
void HandleScreenObjectMove(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                            const char* objectId, POINT point, RECT area, bool released);
