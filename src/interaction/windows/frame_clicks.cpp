/*
 * Handles the clicks that every window frame shares, and turns a zoom button's id into the scale
 * step of an APP or TSW window.
 */
#include "interaction/windows/frame_clicks.h"

#include "settings/z_order.h"
#include "shared/host_ids.h"

bool WindowFrameClick(DisplayWindowState& display, const ScreenClick& click, const std::function<void()>& close) {
  if (click.Id == FrameIds::Title) {
    if (click.Button == EuroScopePlugIn::BUTTON_LEFT) BringWindowToFront(display, click.Type);
    if (click.Button == EuroScopePlugIn::BUTTON_RIGHT) SendWindowToBack(display, click.Type);
    // Any other button on the title or the close button still claims the click, so it changes
    // nothing but goes no further.
    return true;
  }
  if (click.Id == FrameIds::Close) {
    if (click.Button == EuroScopePlugIn::BUTTON_LEFT) close();
    return true;
  }
  return false;
}

int ZoomButtonStep(std::string_view id) {
  if (id == FrameIds::ZoomIn) return 1;
  if (id == FrameIds::ZoomOut) return -1;
  return 0;
}
