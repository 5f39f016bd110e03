// The map renderer: draws the maps of the map store that a surface shows,
// layer by layer, each map's commands in stored order with the map's own
// drawing state (font, text alignment, pen, colours, the ASR and zoom gates),
// on the main display and in the APP and TSW inset windows.
//
// Callers: the display's background refresh (kind 0, the radar area as clip,
// cx = cy = 0, after ResolveMapGeometry) and the renderers of the inset
// pictures (kind 100 + Number or 200 + Number, clip (0, 0, width, height),
// (cx, cy) = (width / 2, height / 2)). A thread other than the host's holds
// the store's LockForReading() around the call.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"

struct DisplayData;
struct MapRecord;
class MapPixelCache;

// Draws every shown map of `gMaps.mapStore` (and the sector-file data its
// maps name, from the host and from `gMaps.LoadedSectorFile`) into `dc`.
// `groundMode`: the display is in ground mode (it selects the draw flag G, A
// or 2 by kind; otherwise T). Every drawing object made is deleted again, and
// the context gets back its font, pen, brush, text colour and background
// mode; the text alignment is left as the last map set it.
// A caller that keeps a MapPixelCache for the surface (map_pixel_cache.h)
// passes it: the points of the maps are then converted only when the view or
// the maps changed.
void DrawMaps(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, bool groundMode, HDC dc, int kind,
              const RECT& clip, int cx, int cy, MapPixelCache* pixelCache = nullptr);

// Whether `map` is drawn on the surface of `kind` of `display`: its airport,
// its draw flag for the surface, and its state (rule state, else switched on,
// else switched on for the surface as a screen-specific map).
bool MapShownOnSurface(const MapRecord& map, const DisplayData& display, bool groundMode, int kind);
