// The window procedure a display puts on the host window so that the
// keyboard shortcuts reach the plug-in; everything it does not take goes
// on to the procedure the window had before (gShared.HostWindowProc).
#pragma once

#include "platform/user.h"

LRESULT DisplayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
