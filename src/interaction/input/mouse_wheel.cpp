#include "interaction/input/mouse_wheel.h"

#include <optional>

#include "interaction/windows/inset_view_moves.h"
#include "interaction/windows/list_rows.h"
#include "settings/display_data.h"
#include "shared/state.h"

namespace {

constexpr int FirstListTarget = 10001;
constexpr int LastListTarget = 10005;

}  // namespace

void ApplyWheelNotches(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int target, int notches) {
  if (target >= FirstListTarget && target <= LastListTarget) {
    // The lists' targets follow their window ids 17 to 21.
    const std::optional<ScrollableList> list = ScrollableListOf(display, StandsWindowId + target - FirstListTarget);
    // Turning the wheel away from the user moves up the list.
    if (list) ScrollListBy(*list, -notches);
    return;
  }
  if ((target >= ApproachInsetWindowIdBase && target < ApproachInsetWindowIdBase + 100) ||
      (target >= TowerInsetWindowIdBase && target < TowerInsetWindowIdBase + 100)) {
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
