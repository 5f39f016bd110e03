// Zooming and moving the picture of an APP or TSW inset window: shared by
// the double click, the pan drag and the mouse wheel.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;
struct DisplayWindow;

// The APP or TSW window that an object type belongs to (the window's own
// objects, its labels and its menu); none when the display has no such
// window.
DisplayWindow* InsetWindowOfObject(DisplayData& display, int objectType);

// The same for the window's own objects only (title, picture, buttons,
// resize handle).
DisplayWindow* InsetWindowOfFrame(DisplayData& display, int objectType);

// The centre of the window's picture: its area less the title strip.
POINT InsetContentCentre(const DisplayWindow& window);

// The position shown `dx`, `dy` pixels from the picture's centre moved to
// the centre: the picture's centre moved against (dx, dy) from `from`.
EuroScopePlugIn::CPosition InsetCentreMovedBy(const DisplayWindow& window, const EuroScopePlugIn::CPosition& from,
                                              double dx, double dy);

// Zooms an APP or TSW window by wheel notches (positive: in, by
// 1.25 a notch up to 100 for APP and 100000 for TSW windows; otherwise out
// by 0.8 a notch down to 1) and renders its picture anew. Tells whether
// the window exists.
bool ZoomInsetWindow(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int windowId, int notches);
