// The map selection window (21): the maps of the map store as a tree of
// folders for the main display, a TSW window or an APP window, each map with
// a tick when it is on and "a" or "m" when it follows activation rules.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "display/drawing_objects.h"
#include "display/lists/list_window_frame.h"
#include "interaction/windows/map_selection_rows.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/interaction_state.h"
#include "display/window_frame.h"
#include "maps/map_store.h"
#include "maps/symbol_programs.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"

namespace {

// The number shown is TargetIndex plus 2 for a TSW window and plus 1 for an APP window. Example:
// Target 1 with index 0 gives "TSW2", or "CTR(2)" in the other style. A single APP window gets no
// number, and the main display (any other Target) never does.
std::string TargetTitle(const CAXscreen& d) {
  const MapSelectionWindowState& w = d.MapSelectionWindow;
  const bool classic = d.DisplayStyle == 0;
  std::string title = classic ? "MAP SELECTION " : "Map Selection ";
  const std::string number = std::to_string(w.TargetIndex + (w.Target == 1 ? 2 : 1));
  switch (w.Target) {
    case 1: return title + (classic ? "TSW" + number : "CTR(" + number + ")");
    case 2:
      if (d.ApproachWindows.size() == 1) return title + "APP";
      return title + (classic ? "APP" + number : "APP(" + number + ")");
    default: return title + (classic ? "TSW" : "CTR");
  }
}

// The classic style marks a hovered row with a raised edge; the other style fills it with the
// selected-item brush.
void Highlight(HDC dc, const CAXscreen& d, WindowDrawingSet& set, RECT area) {
  if (d.DisplayStyle == 0) {
    DrawEdge(dc, &area, BDR_RAISEDOUTER, BF_RECT);
  } else {
    FillRect(dc, &area, set.SelectedItemBrush);
  }
}

}  // namespace

void DrawMapSelectionWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  MapSelectionWindowState& w = display.MapSelectionWindow;
  // A target index past the end of the tower or approach window lists closes the window in place
  // of drawing it for a window that does not exist.
  if ((w.Target == 1 && static_cast<std::size_t>(w.TargetIndex) >= display.TowerWindows.size()) ||
      (w.Target == 2 && static_cast<std::size_t>(w.TargetIndex) >= display.ApproachWindows.size())) {
    w.Open = false;
  }
  if (!w.Open) {
    // Closing resets the target to the main display and drops the expanded folders and rows, so
    // the next opening starts collapsed and rebuilds.
    w.Target = w.TargetIndex = 0;
    w.ExpandedFolders.clear();
    w.Rows.clear();
    return;
  }
  const MapStore& store = gMaps.mapStore;
  // The rows are rebuilt when the store holds fewer maps than at build time or has been loaded
  // again; more maps under the same load count keep the old rows.
  if (!w.Rows.empty() && (store.maps.size() < static_cast<std::size_t>(w.MapCountAtBuild) ||
                          store.loadCount != w.MapLoadAtBuild)) {
    w.Rows.clear();
  }
  if (w.Rows.empty()) {
    RebuildMapSelectionRows(w, store, MapSelectionViewOf(display), display.Window_Maps_Sorting,
                            MapSelectionTargetMaps(display));
  }
  const int shown = display.Window_Maps_Items;
  const int rows = static_cast<int>(w.Rows.size());
  // The first row is clamped again each draw, since the row count can change between draws.
  w.FirstRow = ClampFirstRow(w.FirstRow, rows, shown);

  const double sw = gSettings.System_GUI_Scale_Windows;
  const double wcw = gInteraction.WindowCharWidth;
  const int titleHeight = ScaledPixels(15 * sw);
  const int rowHeight = ScaledPixels(15 * sw);
  const int penWidth = ScaledPixels(sw);
  const std::string title = TargetTitle(display);
  WindowFrame& f = w.Frame;
  // The width is the larger of the title length plus 2 and WidthChars, in character widths, plus
  // 26 scaled units. Example: "MAP SELECTION TSW" has 17 characters, so at least 19 are used.
  f.Right = f.Left + ScaledPixels(std::max<double>(title.size() + 2.0, w.WidthChars) * wcw) + ScaledPixels(26 * sw);
  // The height fits only the rows that are shown, min(shown, rows), under the title.
  f.Bottom = f.Top + titleHeight + rowHeight * std::min(shown, rows) + 5 * penWidth;
  f.Width = f.Right - f.Left;
  f.Height = f.Bottom - f.Top;

  SelectObject(dc, set.WindowFont);
  DrawWindowFrame(display, display, dc, windowId, title.c_str(), windowId, BodyIds::List, f.Left, f.Top, f.Right,
                  f.Bottom, true, false, false);
  SetTextColor(dc, display.Color_WForeground);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);

  const std::set<std::string>& active = MapSelectionTargetMaps(display);
  const int x0 = f.Left + ScaledPixels(5 * sw);
  int y = f.Top + titleHeight + ScaledPixels(12 * sw) + 1;
  const auto tick = [&](HPEN pen, int x) { DrawTick(dc, pen, x, y, sw); };
  // Draws at most `shown` rows starting at FirstRow, moving y one row height each time.
  for (int i = w.FirstRow, drawn = 0; i < rows && drawn < shown; ++i, ++drawn, y += rowHeight) {
    const MapSelectionRow& row = w.Rows[static_cast<std::size_t>(i)];
    if (row.IsFolder) {
      // Folders are indented 2 characters per depth; maps are indented 4 characters further so
      // they sit past the folder's arrow and tick.
      const int x = x0 + ScaledPixels(2 * row.Depth * wcw);
      const RECT area{x - ScaledPixels(0.5 * wcw), y - ScaledPixels(11 * sw), f.Right - ScaledPixels(2 * sw),
                      y + 3 * penWidth + 1};
      if (gInteraction.MouseOverId == MapSelectionIds::FolderHover + row.Path) Highlight(dc, display, set, area);
      display.AddScreenObject(FolderRowObjectType, row.Path.c_str(), area, false, "");
      TextOutA(dc, x, y, w.ExpandedFolders.contains(row.Path) ? "v" : ">");
      const auto state = w.FolderStates.find(row.Path);
      // A folder with no entry in FolderStates gets no tick. State 2 gets the foreground pen, and
      // any other state the dimmer second pen.
      if (state != w.FolderStates.end()) {
        DrawTick(dc, state->second == 2 ? set.WindowForegroundPen : set.WindowForeground2Pen,
                 x + ScaledPixels(2.5 * wcw), y, sw);
      }
      TextOutA(dc, x + ScaledPixels(4 * wcw), y, row.Name);
      continue;
    }
    const int x = x0 + ScaledPixels((2 * row.Depth + 4) * wcw);
    const std::string index = std::to_string(row.MapIndex);
    const RECT area{x - ScaledPixels(wcw), y - ScaledPixels(11 * sw), f.Right - ScaledPixels(2 * sw),
                    y + 3 * penWidth + 1};
    if (gInteraction.MouseOverId == MapSelectionIds::MapHover + index) Highlight(dc, display, set, area);
    display.AddScreenObject(MapRowObjectType, index.c_str(), area, false, "");
    const MapRecord& map = store.maps[static_cast<std::size_t>(row.MapIndex)];
    // A map with activation rules is ticked when it is active by rule or by hand, and shows "a"
    // for automatic or "m" for manual activation. Any other map is ticked when it is on by hand or
    // when the target's active set holds "folder\name".
    if (map.hasActivationRules) {
      if (map.activeByRule || map.activeManual) tick(set.WindowForegroundPen, x - ScaledPixels(0.5 * wcw));
      TextOutA(dc, x, y, map.autoActivation ? "a" : "m");
    } else if (map.activeManual || active.contains(map.folder + "\\" + map.name)) {
      tick(set.WindowForegroundPen, x + ScaledPixels(0.5 * wcw));
    }
    TextOutA(dc, x + ScaledPixels(2 * wcw), y, map.name);
  }
  SelectObject(dc, set.ForegroundPen);

  // The scroll bar is drawn and the wheel is offered only when more rows exist than fit.
  const bool scrollable = shown < rows;
  if (scrollable) {
    DrawScrollBar(dc, display, set, windowId, RECT{f.Left, f.Top, f.Right, f.Bottom}, f.Top + titleHeight + 1,
                  ScrollRows{w.FirstRow, rows, shown});
  }
  OfferWheelTarget(windowId, MapSelectionWheel, scrollable);
}
