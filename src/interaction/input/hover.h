// The display's hover callback: keeps the cursor point, the window under
// the cursor, the highlighted menu entry or map-selection row and the
// aircraft and label item under the cursor, which the refresh, the label
// items, the window frames and the keyboard shortcuts read.
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;

// The mouse rests on a registered object; asks for a redraw only when
// something it keeps changed.
void HandleScreenObjectHover(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                             const char* objectId, POINT point, RECT area);

// The cursor in client coordinates of the window under it.
POINT CursorClientPoint();

// The window id that an object of `objectType` belongs to, for
// WindowUnderCursor (0 none).
int WindowOfObject(int objectType);
