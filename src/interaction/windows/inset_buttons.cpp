// The frame buttons of the APP and TSW inset windows: the title brings the
// window to the front (left) or sends it back (right), the close button
// closes it, the zoom buttons zoom its picture in or out.
#include <optional>

#include "interaction/input/click_dispatch.h"
#include "interaction/windows/family_window_clicks.h"
#include "interaction/windows/frame_clicks.h"
#include "interaction/windows/inset_view_moves.h"
#include "settings/display_data.h"
#include "shared/host_ids.h"

namespace {

bool HandleInsetFrameClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click,
                           bool approach) {
  std::vector<DisplayWindow>& windows = approach ? display.ApproachWindows : display.TowerWindows;
  const std::optional<WindowObject> object = DecodeFamilyWindow(click.Type);
  const std::size_t index = object ? static_cast<std::size_t>(object->Index) : windows.size();
  const bool left = click.Button == EuroScopePlugIn::BUTTON_LEFT;
  const int step = ZoomButtonStep(click.Id);
  const bool frame = click.Id == FrameIds::Title || click.Id == FrameIds::Close || step != 0;
  if (index >= windows.size()) return false;
  if (!left && click.Button != EuroScopePlugIn::BUTTON_RIGHT) return frame;
  DisplayWindow& window = windows[index];
  const auto close = [&] {
    window.Open = false;
    HideWindowId(display.ZOrder, click.Type);
  };
  if (WindowFrameClick(display, click, close)) return true;
  if (left && step != 0) ZoomInsetWindow(screen, display, click.Type, step);
  return frame;
}

}  // namespace

bool HandleApproachInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  return HandleInsetFrameClick(screen, display, click, true);
}

bool HandleTowerInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  return HandleInsetFrameClick(screen, display, click, false);
}
