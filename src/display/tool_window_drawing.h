// Pieces the tool windows, the wind roses and the approach-path windows
// share.
#pragma once

#include <ctime>
#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"
#include "settings/display_windows.h"

// The clock window's date line: "Mon 3 Jun 2024".
std::string ClockDateText(const std::tm& utc);

// Right and bottom of a window that sizes itself when drawn (and the width
// and height they give).
void StoreWindowEdges(FixedWindow& window, int right, int bottom);

// The square grip in a window's lower right corner, drawn with `border` and
// `fill` and registered as the movable FrameIds::Resize object of `windowId`.
void DrawResizeGrip(EuroScopePlugIn::CRadarScreen& screen, HDC dc, int windowId, int right, int bottom, HPEN border,
                    HBRUSH fill);
