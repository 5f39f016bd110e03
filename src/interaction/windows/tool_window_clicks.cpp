#include "interaction/windows/tool_window_clicks.h"

#include "interaction/input/click_dispatch.h"
#include "interaction/windows/family_window_clicks.h"
#include "settings/display_data.h"
#include "shared/host_ids.h"

namespace {

constexpr int Left = EuroScopePlugIn::BUTTON_LEFT;
constexpr int Right = EuroScopePlugIn::BUTTON_RIGHT;

// The title: a left click brings the window to the front, a right click
// sends it to the back. True when the click was on the title.
bool StackWindow(DisplayData& display, const ScreenClick& click) {
  if (click.Id != FrameIds::Title) return false;
  if (click.Button == Left) BringWindowToFront(display, click.Type);
  if (click.Button == Right) SendWindowToBack(display, click.Type);
  return true;
}

// The tool windows' ids run from the runway configuration to the clock.
FixedWindow* ToolWindow(DisplayData& d, int type) {
  return type >= RunwayConfigWindowId && type <= ClockWindowId ? FixedWindowOf(d, type) : nullptr;
}

}  // namespace

int NextQnhDisplayUnits(int displayUnits, int units, bool switchUnits) {
  if (!switchUnits) return displayUnits == 0 ? 3 : 0;
  if (displayUnits == 0) return units == 1 || units == 3 ? 1 : units == 2 ? 2 : 0;
  if (displayUnits == 1) return units == 3 ? 2 : 0;
  return 0;
}

void HandleToolWindowClick(DisplayData& display, const ScreenClick& click) {
  FixedWindow* window = ToolWindow(display, click.Type);
  if (!window || StackWindow(display, click) || click.Button != Left) return;
  if (click.Id == FrameIds::Close) {
    window->Open = false;
  } else if (click.Type == QnhWindowId && click.Id == ToolButtonIds::QnhQfe) {
    display.Window_QNH_ShowQFE = !display.Window_QNH_ShowQFE;
  } else if (click.Type == QnhWindowId && click.Id == ToolButtonIds::QnhUnit) {
    display.Window_QNH_DisplayUnits =
        NextQnhDisplayUnits(display.Window_QNH_DisplayUnits, display.Window_QNH_Units, display.Window_QNH_SwitchUnits);
  }
}

void HandleApproachPathWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  const int index = click.Type - ApproachPathWindowIdBase;
  if (index < 0 || static_cast<std::size_t>(index) >= display.ApproachPathWindows.size()) return;
  if (StackWindow(display, click) || click.Button != Left || click.Id != FrameIds::Close) return;
  ApproachPath& path = display.ApproachPathWindows[static_cast<std::size_t>(index)];
  path.windowOpen = false;
  path.autoOpenRunway.clear();
  HideWindowId(display.ZOrder, click.Type);
}

void HandleWindRoseWindowClick(EuroScopePlugIn::CRadarScreen&, DisplayData& display, const ScreenClick& click) {
  const int index = click.Type - WindRoseWindowIdBase;
  if (index < 0 || static_cast<std::size_t>(index) >= display.WindRoseWindows.size()) return;
  if (StackWindow(display, click) || click.Button != Left) return;
  WindRoseWindow& rose = display.WindRoseWindows[static_cast<std::size_t>(index)];
  if (click.Id == FrameIds::Close) {
    rose.Open = rose.AutoArrival = rose.AutoDeparture = false;
    HideWindowId(display.ZOrder, click.Type);
  } else if (click.Id == ToolButtonIds::WindRoseLayout) {
    rose.Wide = !rose.Wide;
  }
}
