#include "interaction/display_window_proc.h"

#include "shared/state.h"

LRESULT DisplayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The shortcut keys are taken here once the shortcut handler exists.
  return CallWindowProcA(gShared.HostWindowProc, window, message, wParam, lParam);
}
