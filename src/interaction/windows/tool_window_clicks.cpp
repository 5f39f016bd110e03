/*
 * Answers clicks on the fixed tool windows, the approach-path windows and the wind roses. Each
 * handler first maps the click's window type to its window and returns false when the type is not
 * its own. It then lets WindowFrameClick take frame clicks with a close action, and finally
 * handles that window's own buttons. Returning true means the click was handled here.
 */
#include "interaction/windows/tool_window_clicks.h"

#include "interaction/input/click_dispatch.h"
#include "interaction/windows/family_window_clicks.h"
#include "interaction/windows/frame_clicks.h"
#include "settings/display_data.h"
#include "shared/host_ids.h"

namespace {

constexpr int Left = EuroScopePlugIn::BUTTON_LEFT;

// The tool windows' ids run from the runway configuration to the clock.
FixedWindow* ToolWindow(DisplayData& d, int type) {
  // Any other type yields null, and HandleToolWindowClick then declines the click.
  return type >= RunwayConfigWindowId && type <= ClockWindowId ? FixedWindowOf(d, type) : nullptr;
}

}  // namespace

int NextQnhDisplayUnits(int displayUnits, int units, bool switchUnits) {
  // Without stepping, the mode toggles between 0 and 3. With stepping and units 3, it cycles
  // 0→1→2→0. With units 1 it goes 0→1→0, and with units 2 it goes 0→2→0.
  if (!switchUnits) return displayUnits == 0 ? 3 : 0;
  if (displayUnits == 0) return units == 1 || units == 3 ? 1 : units == 2 ? 2 : 0;
  if (displayUnits == 1) return units == 3 ? 2 : 0;
  return 0;
}

bool HandleToolWindowClick(DisplayData& display, const ScreenClick& click) {
  FixedWindow* window = ToolWindow(display, click.Type);
  if (!window) return false;
  // Closing only clears Open; unlike the other two handlers, it does not call HideWindowId.
  if (WindowFrameClick(display, click, [window] { window->Open = false; })) return true;
  const bool qfe = click.Type == QnhWindowId && click.Id == ToolButtonIds::QnhQfe;
  const bool unit = click.Type == QnhWindowId && click.Id == ToolButtonIds::QnhUnit;
  // Other buttons on QFE or unit are claimed but change nothing. Clicks on any other id return
  // false.
  if (click.Button != Left) return qfe || unit;
  if (qfe) {
    display.Window_QNH_ShowQFE = !display.Window_QNH_ShowQFE;
  } else if (unit) {
    display.Window_QNH_DisplayUnits =
        NextQnhDisplayUnits(display.Window_QNH_DisplayUnits, display.Window_QNH_Units, display.Window_QNH_SwitchUnits);
  }
  return qfe || unit;
}

bool HandleApproachPathWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  // Window types are the base plus the list index; anything outside the list is not this
  // handler's.
  const int index = click.Type - ApproachPathWindowIdBase;
  if (index < 0 || static_cast<std::size_t>(index) >= display.ApproachPathWindows.size()) return false;
  ApproachPath& path = display.ApproachPathWindows[static_cast<std::size_t>(index)];
  // This window has only its frame. Closing also clears autoOpenRunway and removes the id from
  // ZOrder.
  return WindowFrameClick(display, click, [&] {
    path.windowOpen = false;
    path.autoOpenRunway.clear();
    HideWindowId(display.ZOrder, click.Type);
  });
}

bool HandleWindRoseWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  const int index = click.Type - WindRoseWindowIdBase;
  if (index < 0 || static_cast<std::size_t>(index) >= display.WindRoseWindows.size()) return false;
  WindRoseWindow& rose = display.WindRoseWindows[static_cast<std::size_t>(index)];
  const auto close = [&] {
    rose.Open = rose.AutoArrival = rose.AutoDeparture = false;
    HideWindowId(display.ZOrder, click.Type);
  };
  if (WindowFrameClick(display, click, close)) return true;
  const bool layout = click.Id == ToolButtonIds::WindRoseLayout;
  // The layout button is claimed for any button but toggles only on a left click.
  if (layout && click.Button == Left) rose.Wide = !rose.Wide;
  return layout;
}
