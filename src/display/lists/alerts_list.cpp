// The alerts list (window 20): one row per alert of AlertList, the callsign
// on the alert's field and the alert's window text. Rows of area-penetration
// and restriction alerts can be clicked to acknowledge them. Drawn in every
// display mode.
#include <string>

#include "display/drawing_objects.h"
#include "display/lists/list_window_frame.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "settings/alert_texts.h"
#include "shared/list_texts.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// The kinds whose rows the controller acknowledges in the window.
bool IsAcknowledgeable(const AlertEntry& alert) {
  return alert.kind == AlertKindIndex("APW") || alert.kind == AlertKindIndex("RVM");
}

}  // namespace

void DrawAlertsList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  ListWindow& window = display.AlertsWindow;
  if (!window.Open) return;
  const std::vector<AlertEntry>& alerts = gShared.AlertList;
  const ListScale s = ListScale::Current();
  const ListPass pass = LayOutList(window, static_cast<int>(alerts.size()), display.List_Alerts_Items, s.C(34), true);
  DrawListFrame(dc, display, display, set, windowId, display.DisplayStyle == 0 ? "ALERTS" : "Alerts", BodyIds::List,
                pass.Window, pass.StripTop, pass.StripBottom);
  TextOutA(dc, pass.X0(), pass.CaptionBaseline(), "C/S");
  TextOutA(dc, pass.Column(12), pass.CaptionBaseline(), "ALERT");

  ForEachShownRow(pass.Rows, [&](int index, int place) {
    const AlertEntry& alert = alerts[static_cast<std::size_t>(index)];
    const int y = pass.Baseline(place);
    if (place > 0) DrawRowSeparator(dc, set, s, pass.Window.left, pass.SeparatorRight(s.W(17)), y);
    RECT cell{pass.X0() + s.C(-0.33), y - s.L(11), pass.X0() + s.C(10.33) + 1, y + s.L(2) + 1};
    const bool warning = alert.level == 0;
    FillRect(dc, &cell, warning ? set.WarningBrush : set.CautionBrush);
    SetTextColor(dc, warning ? display.Color_WarningText : display.Color_CautionText);
    TextOutA(dc, pass.X0(), y, ListCallsign(alert.displayCallsign));
    SetTextColor(dc, display.Color_WForeground);
    TextOutA(dc, pass.Column(12), y, alert.text);
    if (IsAcknowledgeable(alert)) {
      cell.right = pass.Window.right - s.C(0.5);
      display.AddScreenObject(windowId, (AlertsListIds::Callsign + alert.displayCallsign).c_str(), cell, false, "");
    }
  });
  FinishList(dc, display, set, windowId, pass, AlertsListWheel);
}
