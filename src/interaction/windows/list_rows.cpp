#include "interaction/windows/list_rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "settings/display_windows.h"
#include "shared/state.h"

namespace {

int CountOf(std::size_t size) {
  return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

// The last first row that still fills the list, never below 0.
std::int64_t LastFirstRow(const ScrollableList& list) {
  return std::max<std::int64_t>(0, std::int64_t{list.Rows} - list.Items);
}

}  // namespace

std::optional<ScrollableList> ScrollableListOf(DisplayWindowState& d, int windowId) {
  switch (windowId) {
    case StandsWindowId: return ScrollableList{&d.StandsWindow.FirstRow, d.StandsWindow.RowCount, d.List_Stand_Items};
    case ArrivalsWindowId:
      return ScrollableList{&d.ArrivalsWindow.FirstRow, CountOf(gShared.ArrivalList.size()), d.List_Arrival_Items};
    case DeparturesWindowId:
      return ScrollableList{&d.DeparturesWindow.FirstRow, CountOf(gShared.DepartureList.size()),
                            d.List_Departure_Items};
    case AlertsWindowId:
      return ScrollableList{&d.AlertsWindow.FirstRow, CountOf(gShared.AlertList.size()), d.List_Alerts_Items};
    case MapSelectionWindowId:
      return ScrollableList{&d.MapSelectionWindow.FirstRow, CountOf(d.MapSelectionWindow.Rows.size()),
                            d.Window_Maps_Items};
    default: return std::nullopt;
  }
}

void ScrollListBy(const ScrollableList& list, int rows) {
  std::int64_t first = std::int64_t{*list.FirstRow} + rows;
  // Scrolling down stops at the last full page; up, only at the top.
  if (rows > 0) first = std::min(first, LastFirstRow(list));
  *list.FirstRow = static_cast<int>(std::clamp<std::int64_t>(first, 0, std::numeric_limits<int>::max()));
}
