// The settings a display carries: its ViewSettings block and its own copies
// of the per-display settings. The display class (CAXscreen) derives from it
// and adds its run-time fields; the settings loader works on this part only.
#pragma once

#include "platform/types.h"
#include "settings/setting_types.h"
#include "settings/view_settings.h"

struct DisplayData {
  // Takes the current global values (the display's creation copy).
  DisplayData();

  ViewSettings View;
  // The display's System_GUI_Version: 0 classic drawing style, 1 flat.
  int DisplayStyle = 0;

  COLORREF Color_Arrival = RGB(255, 255, 64);
  COLORREF Color_WBorder = RGB(160, 160, 160);
  int System_RIM = 1;
  FontSpec GroundLabel_Font{"Lucida Sans Unicode", -13};
  int Track_PredictionLine_APP_Type = 0;
};
