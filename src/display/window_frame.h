// The frame of every movable window of a display (lists, tool windows,
// inbound and outbound windows, APW, APP and TSW windows): title strip with
// its text, close button, optional zoom buttons and the body, and the
// clickable objects the frame registers with the host. The display's
// System_GUI_Version chooses the look: 0 classic with raised edges, any other
// value rounded.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"

struct DisplayData;

// Draws the frame of the window at (left, top, right, bottom) and registers
// its title (movable), close button and, with `zoomButtons`, its zoom
// buttons (FrameIds) under `frameType`, and the body under `bodyType` and `bodyId`. The body is
// filled in Color_WBackground2, or with `useKindColour` in the colour of the
// window family that `frameType` belongs to (APW, APP, TSW; others
// Color_WBackground4). The title is written with the font the caller has
// selected. The context gets back its pen and brush; the text colour is the
// title's afterwards and the text alignment left and baseline.
void DrawWindowFrame(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, HDC dc, int frameType,
                     const char* title, int bodyType, const char* bodyId, int left, int top, int right, int bottom,
                     bool useKindColour, bool bodyMovable, bool zoomButtons);
