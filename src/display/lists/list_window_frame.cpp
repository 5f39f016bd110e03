/*
 * Shared geometry and drawing for the list windows, sized through ListScale from the global GUI
 * scales and the last measured character width. Callers go in a fixed order: LayOutList clamps the
 * first row, sizes the frame and writes its right and bottom edges back; DrawListFrame draws frame
 * and header strip; rows go through ForEachShownRow; FinishList adds the scroll bar when more rows
 * exist than fit and registers the window's wheel target.
 */
#include "display/lists/list_window_frame.h"

#include <algorithm>
#include <cmath>

#include "display/drawing_objects.h"
#include "interaction/interaction_state.h"
#include "display/window_frame.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/state.h"

ListScale ListScale::Current() {
  return ListScale{gSettings.System_GUI_Scale_Windows, gSettings.System_GUI_Scale_Lists,
                   gInteraction.ListCharWidth};
}

// Each product goes through ScaledPixels on its own, so W(a) + W(b) can differ from W(a + b).
int ListScale::W(double pixels) const { return ScaledPixels(pixels * Windows); }
int ListScale::L(double pixels) const { return ScaledPixels(pixels * Lists); }
int ListScale::C(double chars) const { return ScaledPixels(chars * Char); }

int DrawnCorner(int coordinate) {
  // 1 << 24 is 16777216 pixels.
  constexpr int kFar = 1 << 24;
  return std::clamp(coordinate, -kFar, kFar);
}

// With 10 rows, 4 shown and firstRow 8 this gives min(8, 6) = 6; with 3 rows and 4 shown, rows -
// shown is −1 and the max brings it to 0.
int ClampFirstRow(int firstRow, int rows, int shown) { return std::max(0, std::min(firstRow, rows - shown)); }

void DrawListFrame(HDC dc, EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, WindowDrawingSet& set,
                   int windowId, const char* title, const char* bodyId, const RECT& window, int stripTop,
                   int stripBottom) {
  // Texts of the lists lie on the window's own fills.
  SetBkMode(dc, TRANSPARENT);
  // The frame and title use the window font; the list font is then left selected for the header
  // strip and rows.
  set.Objects.Select(set.WindowFont);
  DrawWindowFrame(screen, display, dc, windowId, title, windowId, bodyId, window.left, window.top, window.right,
                  window.bottom, false, false, false);
  set.Objects.Select(set.ListFont);
  RECT strip{window.left + 1, stripTop, window.right - 1, stripBottom};
  FillRect(dc, &strip, set.BackgroundBrush);
  DrawEdge(dc, &strip, BDR_RAISEDOUTER, BF_RECT);
  SetTextColor(dc, display.Color_WForeground);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
}

void DrawRowSeparator(HDC dc, WindowDrawingSet& set, const ListScale& scale, int left, int right, int baseline) {
  set.Objects.Select(set.ListBackgroundPen);
  // 13 list pixels above the baseline: at scale 1 the baseline sits 12 below a row's top, so the
  // line falls one pixel above that row.
  const int y = baseline - scale.L(13);
  MoveToEx(dc, left + 1, y, nullptr);
  LineTo(dc, right, y);
}

namespace {

// A button of the scroll bar: a rounded box with a filled triangle.
void DrawScrollButton(HDC dc, WindowDrawingSet& set, const RECT& box, int corner, const POINT (&triangle)[3]) {
  set.Objects.Select(set.Foreground2Pen);
  set.Objects.Select(set.BackgroundBrush);
  RoundRect(dc, box.left, box.top, box.right, box.bottom, corner, corner);
  set.Objects.Select(set.ForegroundPen);
  set.Objects.Select(set.ForegroundBrush);
  Polygon(dc, triangle, 3);
}

}  // namespace

void DrawScrollBar(HDC dc, EuroScopePlugIn::CRadarScreen& screen, WindowDrawingSet& set, int windowId,
                   const RECT& window, int trackTop, const ScrollRows& rows, int thumbShrink) {
  const ListScale s = ListScale::Current();
  // The track is 16 window pixels wide, the room LayOutList adds for a scrollable list.
  RECT track{window.right - s.W(16), trackTop, window.right - 1, window.bottom - 1};
  FillRect(dc, &track, set.SliderBrush);
  DrawEdge(dc, &track, BDR_SUNKENINNER, BF_RECT);
  const int bl = track.left + 1;
  const int br = track.right - 1;
  const int mid = (bl + br) / 2;
  const int k = s.W(3);
  const int corner = s.W(2);

  const RECT up{bl, track.top + 1, br, track.top + s.W(12) + 1};
  DrawScrollButton(dc, set, up, corner,
                   {{bl + k, up.bottom - k - 1}, {mid, up.top + k - 1}, {br - k - 1, up.bottom - k - 1}});
  screen.AddScreenObject(windowId, ScrollBarIds::Up, up, false, "");

  const RECT down{bl, track.bottom - s.W(12) - 1, br, track.bottom - 1};
  DrawScrollButton(dc, set, down, corner,
                   {{bl + k, down.top + k}, {mid, down.bottom - k - 1}, {br - k - 1, down.top + k}});
  screen.AddScreenObject(windowId, ScrollBarIds::Down, down, true, "");

  // The thumb covers the shown rows' share of the travel.
  const double n = rows.Rows;
  // 36 pixels are left out: the two 12-pixel buttons and the 12-pixel thumb minimum. With a
  // 200-pixel track, 20 rows, first row 5 and 4 shown, travel 164 gives a = 41, b = 74 and a thumb
  // 12 + 33 = 45 pixels tall.
  const double travel = (track.bottom - track.top) - s.W(36) - thumbShrink;
  // With no rows the thumb takes zero travel instead of dividing by zero.
  const auto share = [&](double row) { return n > 0 ? static_cast<int>(std::lround(row / n * travel)) : 0; };
  const int a = share(rows.FirstRow);
  // Capped at the row count, so on the last page the thumb ends at the end of the travel.
  const int b = share(std::min<double>(rows.FirstRow + rows.Shown, n));
  const int thumbTop = track.top + s.W(12) + a + 1;
  // The page-up area runs from under the up button to the thumb; the page-down area below runs
  // from the thumb to the down button.
  screen.AddScreenObject(windowId, ScrollBarIds::PageUp, RECT{bl, track.top + s.W(12), br, thumbTop}, false, "");
  const RECT thumb{bl, thumbTop, br, track.top + s.W(24) + b + 1};
  set.Objects.Select(set.Foreground2Pen);
  set.Objects.Select(set.BackgroundBrush);
  RoundRect(dc, thumb.left, thumb.top, thumb.right, thumb.bottom, corner, corner);
  screen.AddScreenObject(windowId, ScrollBarIds::Thumb, thumb, true, "");
  const RECT pageDown{bl, thumb.bottom, br, track.bottom - s.W(12)};
  screen.AddScreenObject(windowId, ScrollBarIds::PageDown, pageDown, false, "");
}

void OfferWheelTarget(int windowId, int wheelCode, bool scrollable) {
  // Only the window under the cursor sets the wheel target.
  if (gInteraction.WindowUnderCursor != windowId) return;
  // A window that cannot scroll still claims the wheel, under the negated code.
  const int target = scrollable ? wheelCode : -wheelCode;
  gInteraction.HoverKind = target;
  gShared.WheelTarget = target;
}

ListPass LayOutList(ListWindow& window, int rows, int shown, int contentWidth, bool atLeastOneRow) {
  ListPass pass;
  pass.Scale = ListScale::Current();
  // The clamped row is stored back, so the window keeps it on later frames.
  window.FirstRow = ClampFirstRow(window.FirstRow, rows, shown);
  pass.Rows = ScrollRows{window.FirstRow, rows, shown};
  WindowFrame& f = window.Frame;
  const ListScale& s = pass.Scale;
  const int left = DrawnCorner(f.Left);
  const int top = DrawnCorner(f.Top);
  // Height is the title plus one header row plus the rows drawn: with 3 rows at scale 1 that is 15
  // + 4 × 16 = 79 pixels.
  int rowsDrawn = std::min(shown, rows);
  if (atLeastOneRow) rowsDrawn = std::max(rowsDrawn, 1);
  f.Right = left + s.W(pass.Scrollable() ? 26 : 10) + contentWidth;
  f.Bottom = top + s.TitleHeight() + (rowsDrawn + 1) * s.RowHeight();
  pass.Window = RECT{left, top, f.Right, f.Bottom};
  pass.StripTop = top + s.TitleHeight();
  pass.StripBottom = pass.StripTop + s.RowHeight();
  return pass;
}

void FinishList(HDC dc, EuroScopePlugIn::CRadarScreen& screen, WindowDrawingSet& set, int windowId,
                const ListPass& pass, int wheelCode, int thumbShrink) {
  if (pass.Scrollable()) {
    // The track starts below the title and the header strip.
    DrawScrollBar(dc, screen, set, windowId, pass.Window, pass.Window.top + pass.Scale.TitleHeight() +
                  pass.Scale.RowHeight(), pass.Rows, thumbShrink);
  }
  OfferWheelTarget(windowId, wheelCode, pass.Scrollable());
}
