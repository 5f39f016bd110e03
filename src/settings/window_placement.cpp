/*
 * Clamps a display's windows into its radar area. Windows with a stored rectangle go through
 * PlaceRectangle, which keeps the size and rebuilds right and bottom from the moved corner.
 * Runway-end and wind-rose windows store only a corner, so their size is computed here from the
 * list scale, the window scale and the list font's character width before ClampWindowPosition
 * moves them.
 */
#include "settings/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"

namespace {

// Positions come from settings and drags; the sums are taken in 64 bits and
// saturated (SaturateToInt), so no value can overflow.
// A window with a stored rectangle: its size is kept, its corner moves.
void PlaceRectangle(int& left, int& top, int& right, int& bottom, int& width, int& height, const RECT& area) {
  // The size comes from the stored edges before the move: left 700 and right 900 in an area 800
  // pixels wide give width 200, then left 600 and right 800.
  width = SaturateToInt(std::int64_t{right} - left);
  height = SaturateToInt(std::int64_t{bottom} - top);
  ClampWindowPosition(left, top, width, height, area);
  right = SaturateToInt(std::int64_t{left} + width);
  bottom = SaturateToInt(std::int64_t{top} + height);
}

void PlaceFrame(FixedWindow& window, const RECT& area) {
  // A closed frame keeps its stored rectangle untouched.
  if (!window.Open) return;
  WindowFrame& f = window.Frame;
  PlaceRectangle(f.Left, f.Top, f.Right, f.Bottom, f.Width, f.Height, area);
}

// Rows of the runway end at `index`; an index without a list has none.
template <class Lists>
std::int64_t RowsAt(const Lists& lists, int index) {
  // A negative or too large index counts as an empty list, so the window gets only its header
  // height.
  if (index < 0 || static_cast<std::size_t>(index) >= lists.size()) return 0;
  return static_cast<std::int64_t>(lists[static_cast<std::size_t>(index)].size());
}

}  // namespace

void ClampWindowPosition(int& x, int& y, int width, int height, const RECT& area) {
  // Max then min lets the right edge win: in area 0 to 800 with width 200, x 700 becomes 600, and
  // with width 1000 x becomes -200. For y the order is reversed, so the top edge wins.
  const std::int64_t newX = std::min(std::max<std::int64_t>(x, area.left), std::int64_t{area.right} - width);
  const std::int64_t newY = std::max(std::min(std::int64_t{y}, std::int64_t{area.bottom} - height),
                                     std::int64_t{area.top});
  x = SaturateToInt(newX);
  y = SaturateToInt(newY);
}

void PlaceDisplayWindows(DisplayData& d, const RECT& area, bool groundMode, double listCharWidth) {
  const double ls = gSettings.System_GUI_Scale_Lists;
  const double ws = gSettings.System_GUI_Scale_Windows;
  const double c = listCharWidth;
  const std::int64_t rowHeight = ScaledPixels(16 * ls);

  // A reference point at latitude exactly 0 counts as no airport set up.
  if (groundMode && d.View.Airport_Refpoint.m_Latitude != 0) {
    for (auto* family : {&d.ApproachWindows, &d.TowerWindows}) {
      for (DisplayWindow& w : *family) {
        if (w.Open) PlaceRectangle(w.Left, w.Top, w.Right, w.Bottom, w.Width, w.Height, area);
      }
    }
    for (FixedWindow* window : {static_cast<FixedWindow*>(&d.ArrivalsWindow),
                                static_cast<FixedWindow*>(&d.DeparturesWindow), &d.RunwayConfigWindow, &d.RvrWindow,
                                static_cast<FixedWindow*>(&d.StandsWindow), &d.QnhWindow, &d.MetarWindow,
                                &d.ClockWindow, static_cast<FixedWindow*>(&d.AlertsWindow)}) {
      PlaceFrame(*window, area);
    }
    for (ApproachPath& path : d.ApproachPathWindows) {
      if (path.windowOpen) {
        PlaceRectangle(path.windowLeft, path.windowTop, path.windowRight, path.windowBottom, path.dragWidth,
                       path.dragHeight, area);
      }
    }

    const std::int64_t headerHeight = ScaledPixels(15 * ls);
    // Every runway-end list is at least 16 characters plus a 10-pixel margin wide, and each shown
    // column adds its characters. Before the first phase 3, c is 0, so the character terms are
    // scaled from zero.
    const std::int64_t baseWidth = std::int64_t{ScaledPixels(16 * c)} + ScaledPixels(10 * ls);
    std::int64_t inboundWidth = baseWidth;
    if (d.List_Inbound_DTT) inboundWidth += ScaledPixels(5 * c);
    if (d.List_Inbound_TYPE) inboundWidth += ScaledPixels(5 * c);
    if (d.List_Inbound_WTC) inboundWidth += ScaledPixels(2 * c);
    if (d.List_Inbound_ETA) inboundWidth += ScaledPixels(6 * c);
    if (d.List_Inbound_STAND) inboundWidth += ScaledPixels(6 * c);
    for (auto& [end, w] : d.InboundWindows) {
      if (!w.Open && !w.AutoOpen) continue;
      // Height follows the list: the header plus one row per entry in the runway end's list.
      const std::int64_t height = headerHeight + RowsAt(gShared.InboundLists, w.Index) * rowHeight;
      ClampWindowPosition(w.Left, w.Top, SaturateToInt(inboundWidth), SaturateToInt(height), area);
    }

    std::int64_t outboundWidth = baseWidth;
    if (d.List_Outbound_TYPE) outboundWidth += ScaledPixels(5 * c);
    if (d.List_Outbound_WTC) outboundWidth += ScaledPixels(2 * c);
    // The SID column is List_Outbound_SID_MaxChars plus one characters wide.
    if (d.List_Outbound_SID) outboundWidth += ScaledPixels((d.View.List_Outbound_SID_MaxChars + 1.0) * c);
    if (d.List_Outbound_ADES) outboundWidth += ScaledPixels(5 * c);
    for (auto& [end, w] : d.OutboundWindows) {
      if (!w.Open && !w.AutoOpen) continue;
      const std::int64_t height = headerHeight + RowsAt(gShared.OutboundLists, w.Index) * rowHeight;
      ClampWindowPosition(w.Left, w.Top, SaturateToInt(outboundWidth), SaturateToInt(height), area);
    }

    for (WindRoseWindow& w : d.WindRoseWindows) {
      // Windows that can open by themselves are clamped while closed too.
      if (!w.Open && !w.AutoArrival && !w.AutoDeparture) continue;
      ClampWindowPosition(w.Left, w.Top, ScaledPixels((w.Wide ? 410 : 210) * ws), ScaledPixels(215 * ws), area);
    }
  }

  // Placed in every mode, ground or not.
  PlaceFrame(d.MapSelectionWindow, area);
}
