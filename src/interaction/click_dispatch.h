// The display's click callback: the right-click menus of the inset windows,
// the dispatch by screen-object type, the clicks on aircraft, targets, label
// items and text notes, and the closing redraw request; and the window
// stacking order that the window handlers change.
#pragma once

#include <string>
#include <string_view>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;
struct DisplayWindowState;

// Everything a click on a registered object does; ends with the host's
// redraw request whatever happened.
void DispatchScreenObjectClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                               const char* objectId, POINT point, RECT area, int button);

// Moves the window to the top of the z-order (the end of the list).
void BringWindowToFront(DisplayWindowState& display, int windowId);
// Moves the window to the bottom of the z-order (the start of the list).
void SendWindowToBack(DisplayWindowState& display, int windowId);

// The id of a label item: the callsign before the first ":", and the field
// code after it (0 when there is no ":" or no number).
struct LabelObjectId {
  std::string Callsign;
  int Code = 0;
};
LabelObjectId SplitLabelObjectId(std::string_view id);
