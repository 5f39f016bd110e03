// The background pictures of the APP and TSW inset windows, rendered into
// each window's off-screen buffer, which the refresh copies into the window:
// the background colour, for APP windows the runways with their extended
// centre lines, the range scale and the north mark, and the window's maps.
// Runs on the host's thread only.
#pragma once

#include "host/api/EuroScopePlugIn.h"

struct DisplayData;
struct DisplayWindow;
class MapPixelCache;

// Re-creates the window's picture at its current size (below the title
// strip) and draws it. A caller that keeps the pixels of the maps' points for
// the window passes them (maps/map_pixel_cache.h).
void RenderApproachWindow(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, DisplayWindow& window,
                          MapPixelCache* mapPixels = nullptr);
void RenderTowerWindow(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, DisplayWindow& window,
                       MapPixelCache* mapPixels = nullptr);

// A window opened without a size gets its kind's default size.
void SizeInsetWindow(DisplayWindow& window, bool approach);
