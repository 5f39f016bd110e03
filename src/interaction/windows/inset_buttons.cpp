// The frame buttons of the APP and TSW inset windows: the title brings the
// window to the front (left) or sends it back (right), the close button
// closes it, the zoom buttons zoom its picture in or out.
#include "interaction/input/click_dispatch.h"
#include "interaction/windows/family_window_clicks.h"
#include "interaction/windows/inset_view_moves.h"
#include "settings/display_data.h"
#include "shared/host_ids.h"

namespace {

void HandleInsetFrameClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click,
                           bool approach) {
  std::vector<DisplayWindow>& windows = approach ? display.ApproachWindows : display.TowerWindows;
  const std::size_t index = static_cast<std::size_t>(click.Type % 10);
  const bool left = click.Button == EuroScopePlugIn::BUTTON_LEFT;
  if (index >= windows.size() || (!left && click.Button != EuroScopePlugIn::BUTTON_RIGHT)) return;
  DisplayWindow& window = windows[index];
  if (click.Id == FrameIds::Title) {
    if (left) {
      BringWindowToFront(display, click.Type);
    } else {
      SendWindowToBack(display, click.Type);
    }
    return;
  }
  if (!left) return;
  if (click.Id == FrameIds::Close) {
    window.Open = false;
    HideWindowId(display.ZOrder, click.Type);
  } else if (click.Id == FrameIds::ZoomIn || click.Id == FrameIds::ZoomOut) {
    ZoomInsetWindow(screen, display, click.Type, click.Id == FrameIds::ZoomIn ? 1 : -1);
  }
}

}  // namespace

void HandleApproachInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  HandleInsetFrameClick(screen, display, click, true);
}

void HandleTowerInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  HandleInsetFrameClick(screen, display, click, false);
}
