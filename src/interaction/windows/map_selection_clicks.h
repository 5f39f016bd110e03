// The map selection window's opening, shared by the FUNCTIONS menu, the
// inset windows' right-click menus and the keyboard shortcut; its clicks
// are HandleMapSelectionClick's (click_handlers.h).
#pragma once

#include "platform/types.h"

struct DisplayData;

// Opens the window for `target` (0 the display, 1 TSW window `targetIndex`,
// 2 APP window `targetIndex`) with its folders closed and its rows built
// anew, its corner a little above and left of `cursor`, on top.
void OpenMapSelectionWindow(DisplayData& display, int target, int targetIndex, POINT cursor);
