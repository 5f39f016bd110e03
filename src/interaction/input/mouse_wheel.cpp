/*
 * Serves wheel turns recorded by the mouse hook. ServeWheelRequest empties the count in one
 * exchange, so turns recorded meanwhile wait for the next call, and ApplyWheelNotches then scrolls
 * a list or zooms an inset window.
 */
#include "interaction/input/mouse_wheel.h"

#include <optional>

#include "interaction/windows/inset_view_moves.h"
#include "interaction/windows/list_rows.h"
#include "settings/display_data.h"
#include "shared/host_ids.h"
#include "shared/state.h"

void ApplyWheelNotches(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int target, int notches) {
  // The list wheel targets run in window-id order, so the second one scrolls window StandsWindowId
  // + 1.
  if (target >= StandsListWheel && target <= MapSelectionWheel) {
    // The lists' targets follow their window ids.
    const std::optional<ScrollableList> list = ScrollableListOf(display, StandsWindowId + target - StandsListWheel);
    // Turning the wheel away from the user moves up the list.
    if (list) ScrollListBy(*list, -notches);
    return;
  }
  const std::optional<WindowObject> window = DecodeWindowObject(target);
  if (window && (window->Family == WindowFamily::ApproachInset || window->Family == WindowFamily::TowerInset)) {
    ZoomInsetWindow(screen, display, target, notches);
  }
}

bool ServeWheelRequest(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display) {
  const int notches = gShared.WheelRequestNotches.exchange(0);
  if (notches == 0) return false;
  ApplyWheelNotches(screen, display, gShared.WheelRequestTarget, notches);
  gShared.WheelBusy = false;
  return true;
}
