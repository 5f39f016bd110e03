// The display's mouse and keyboard callbacks; the interaction folder does
// the work on the display's data.
#include "display/display_state.h"
#include "display/screen.h"
#include "interaction/input/click_dispatch.h"
#include "interaction/menus/display_functions.h"
#include "interaction/input/double_click.h"
#include "interaction/input/hotkeys.h"
#include "interaction/input/hover.h"
#include "interaction/input/screen_object_drag.h"
#include "shared/state.h"

// Each callback hands the same display over twice and passes the host's arguments on unchanged.
void CAXscreen::OnClickScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area, int Button) {
  DispatchScreenObjectClick(*this, *this, ObjectType, sObjectId, Pt, Area, Button);
}

void CAXscreen::OnFunctionCall(int FunctionId, const char* sItemString, POINT Pt, RECT Area) {
  RunDisplayFunction(*this, *this, FunctionId, sItemString, Pt, Area);
}

void CAXscreen::OnOverScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area) {
  HandleScreenObjectHover(*this, *this, ObjectType, sObjectId, Pt, Area);
}

void CAXscreen::OnDoubleClickScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area, int Button) {
  HandleScreenObjectDoubleClick(*this, *this, ObjectType, sObjectId, Pt, Area, Button);
}

void CAXscreen::OnMoveScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area, bool Released) {
  HandleScreenObjectMove(*this, *this, ObjectType, sObjectId, Pt, Area, Released);
}

LRESULT DisplayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only shortcut key messages are offered to the current display's hotkeys; a result of 0 means
  // the key was taken, and the host's procedure never sees it.
  if (IsShortcutKeyMessage(message, lParam)) {
    CAXscreen* screen = gDisplay.CurrentScreen;
    if (HandleHotkey(screen, screen, static_cast<int>(wParam)) == 0) return 0;
  }
  // Every other message, and any key the hotkeys leave, goes to the procedure the window had
  // before `SubclassHostWindow` replaced it.
  return CallWindowProcA(gShared.HostWindowProc, window, message, wParam, lParam);
}
