// Keeps a display's windows inside its radar area: each background refresh
// shifts every open window that lies partly outside back in, keeping its
// size.
#pragma once

#include "platform/types.h"

struct DisplayData;

// Moves the rectangle whose top-left corner is (x, y) into `area`. A window
// wider than the area ends with its right edge on the area's right edge, a
// taller one with its top on the area's top.
void ClampWindowPosition(int& x, int& y, int width, int height, const RECT& area);

// Places the open windows of `display`. In ground mode with a known airport
// reference point every window; otherwise only the map selection window.
// `listCharWidth` is the mean character width of the list font from the
// last phase 3 (0 before it), which sizes the runway-end windows.
void PlaceDisplayWindows(DisplayData& display, const RECT& area, bool groundMode, double listCharWidth);
