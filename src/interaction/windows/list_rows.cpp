/*
 * Gives each list window a ScrollableList view: a pointer to its stored first row, a snapshot of
 * its row and visible-row counts, and its thumb travel. Wheel steps and scroll-bar clicks then
 * move the first row through that pointer. Rows is copied when ScrollableListOf runs, so a list
 * that later grows or shrinks needs a new view.
 */
#include "interaction/windows/list_rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "settings/display_windows.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// Caps a container's size at the int limit, so a huge list cannot wrap to a negative row count.
int CountOf(std::size_t size) {
  return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

// The last first row that still fills the list, never below 0.
std::int64_t LastFirstRow(const ScrollableList& list) {
  // Example: 30 rows with 10 shown gives 20; 5 rows with 10 shown gives 0.
  return std::max<std::int64_t>(0, std::int64_t{list.Rows} - list.Items);
}

}  // namespace

std::optional<ScrollableList> ScrollableListOf(DisplayWindowState& d, int windowId) {
  const auto list = [](ListWindow& w, int rows, int items) {
    // The stands window uses its stored RowCount. Arrivals, departures and alerts count the shared
    // lists at call time.
    return ScrollableList{&w.FirstRow, rows, items, ListSliderTravel(w.Frame)};
  };
  switch (windowId) {
    case StandsWindowId: return list(d.StandsWindow, d.StandsWindow.RowCount, d.List_Stand_Items);
    case ArrivalsWindowId: return list(d.ArrivalsWindow, CountOf(gShared.ArrivalList.size()), d.List_Arrival_Items);
    case DeparturesWindowId:
      return list(d.DeparturesWindow, CountOf(gShared.DepartureList.size()), d.List_Departure_Items);
    case AlertsWindowId: return list(d.AlertsWindow, CountOf(gShared.AlertList.size()), d.List_Alerts_Items);
    case MapSelectionWindowId: {
      MapSelectionWindowState& w = d.MapSelectionWindow;
      return ScrollableList{&w.FirstRow, CountOf(w.Rows.size()), d.Window_Maps_Items,
                            MapSelectionSliderTravel(w.Frame)};
    }
    default: return std::nullopt;
  }
}

void ScrollListBy(const ScrollableList& list, int rows) {
  // The sum is taken in 64 bits so a first row near the int limit plus `rows` cannot overflow.
  // Example: first 18, +5, 30 rows, 10 shown gives 23, cut to 20.
  std::int64_t first = std::int64_t{*list.FirstRow} + rows;
  // Scrolling down stops at the last full page; up, only at the top.
  if (rows > 0) first = std::min(first, LastFirstRow(list));
  *list.FirstRow = static_cast<int>(std::clamp<std::int64_t>(first, 0, std::numeric_limits<int>::max()));
}

bool ScrollListByClick(const ScrollableList& list, std::string_view id, int button, int pointY) {
  const std::optional<int> first =
      ScrolledFirstRow(id, button, pointY, *list.FirstRow, list.Rows, list.Items, list.Travel);
  if (first) *list.FirstRow = *first;
  // True for the four scroll-bar ids even when ScrolledFirstRow moved nothing, for example on a
  // middle click. The click then still counts as taken.
  return id == ScrollBarIds::Up || id == ScrollBarIds::Down || id == ScrollBarIds::PageUp ||
         id == ScrollBarIds::PageDown;
}
