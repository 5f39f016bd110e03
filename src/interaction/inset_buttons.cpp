// The frame buttons of the APP and TSW inset windows: the title brings the
// window to the front (left) or sends it back (right), "close" closes it,
// the scale buttons zoom its picture in or out.
#include <algorithm>

#include "interaction/click_dispatch.h"
#include "interaction/family_window_clicks.h"
#include "interaction/inset_pictures.h"
#include "settings/display_data.h"

namespace {

constexpr double ZoomIn = 1.25;
constexpr double ZoomOut = 0.8;
constexpr double MinimumScale = 1.0;

void HandleInsetFrameClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click,
                           bool approach) {
  std::vector<DisplayWindow>& windows = approach ? display.ApproachWindows : display.TowerWindows;
  const std::size_t index = static_cast<std::size_t>(click.Type % 10);
  const bool left = click.Button == EuroScopePlugIn::BUTTON_LEFT;
  if (index >= windows.size() || (!left && click.Button != EuroScopePlugIn::BUTTON_RIGHT)) return;
  DisplayWindow& window = windows[index];
  if (click.Id == "title") {
    if (left) {
      BringWindowToFront(display, click.Type);
    } else {
      SendWindowToBack(display, click.Type);
    }
    return;
  }
  if (!left) return;
  if (click.Id == "close") {
    window.Open = false;
    HideWindowId(display.ZOrder, click.Type);
  } else if (click.Id == "scale+" || click.Id == "scale-") {
    const double largest = approach ? 100.0 : 100000.0;
    window.Scale = click.Id == "scale+" ? std::min(window.Scale * ZoomIn, largest)
                                        : std::max(window.Scale * ZoomOut, MinimumScale);
    RenderInsetPictureAnew(screen, display, click.Type);
  }
}

}  // namespace

void HandleApproachInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  HandleInsetFrameClick(screen, display, click, true);
}

void HandleTowerInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  HandleInsetFrameClick(screen, display, click, false);
}
