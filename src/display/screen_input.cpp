// The display's click and function-id callbacks; the interaction folder does
// the work on the display's data.
#include "display/screen.h"
#include "interaction/click_dispatch.h"
#include "interaction/display_functions.h"

void CAXscreen::OnClickScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area, int Button) {
  DispatchScreenObjectClick(*this, *this, ObjectType, sObjectId, Pt, Area, Button);
}

void CAXscreen::OnFunctionCall(int FunctionId, const char* sItemString, POINT Pt, RECT Area) {
  RunDisplayFunction(*this, *this, FunctionId, sItemString, Pt, Area);
}
