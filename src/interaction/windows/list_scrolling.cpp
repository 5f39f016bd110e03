/*
 * Computes the first row a list window shows after a click on its scroll bar, and the pixel travel
 * of its thumb that right clicks and drags are measured against. The two travel functions derive
 * that span from the window frame and the GUI scales. FirstRowAtTrackPoint turns a height on the
 * span into a row. ScrolledFirstRow picks the step by object id and button. Every result stays
 * within 0 and the last full page.
 */
#include "interaction/windows/list_scrolling.h"

#include <algorithm>
#include <cmath>

#include "host/api/EuroScopePlugIn.h"
#include "settings/display_windows.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"

namespace {

// At most the last page, never below the first row.
int LastPageAtMost(int firstRow, int rows, int shown) { return std::max(0, std::min(firstRow, rows - shown)); }

}  // namespace

// Example: travel 100 to 300, pointY 200 gives share 0.5. With 40 rows that is row 20, and with 10
// shown it becomes first row 15. A zero or inverted travel treats every point as the top. The
// clamp keeps far-off points bounded before rounding.
int FirstRowAtTrackPoint(int pointY, int rows, int shown, const SliderTravel& travel) {
  const double length = travel.Bottom - travel.Top;
  double share = length > 0 ? (pointY - travel.Top) / length : 0.0;
  share = std::clamp(share, -1.0, 2.0);
  const int row = static_cast<int>(std::lround(share * rows));
  return LastPageAtMost(row - shown / 2, rows, shown);
}

SliderTravel ListSliderTravel(const WindowFrame& frame) {
  const double w = gSettings.System_GUI_Scale_Windows;
  const double l = gSettings.System_GUI_Scale_Lists;
  return SliderTravel{
      static_cast<double>(frame.Top + ScaledPixels(15 * w) - ScaledPixels(-16 * l) + 1 + ScaledPixels(18 * w)),
      static_cast<double>(frame.Bottom - ScaledPixels(18 * w) - 2)};
}

SliderTravel MapSelectionSliderTravel(const WindowFrame& frame) {
  const double w = gSettings.System_GUI_Scale_Windows;
  return SliderTravel{static_cast<double>(frame.Top + 2 + ScaledPixels(18 * w) + ScaledPixels(15 * w)),
                      static_cast<double>(frame.Bottom - ScaledPixels(18 * w) - 2)};
}

std::optional<int> ScrolledFirstRow(std::string_view id, int button, int pointY, int firstRow, int rows, int shown,
                                    const SliderTravel& travel) {
  const bool left = button == EuroScopePlugIn::BUTTON_LEFT;
  const bool right = button == EuroScopePlugIn::BUTTON_RIGHT;
  const bool slider = id == ScrollBarIds::PageUp || id == ScrollBarIds::PageDown;
  // A right click only acts on the track. Any other object with the right button, and every other
  // button, gives nothing.
  if (slider && right) return FirstRowAtTrackPoint(pointY, rows, shown, travel);
  if (!left) return std::nullopt;
  // Steps are taken in 64 bits: a first row near the int limit cannot wrap.
  const long long f = firstRow;
  // Example: PageUp from first row 4 with 10 shown gives max(0, -6) = 0.
  if (id == ScrollBarIds::Up) return static_cast<int>(std::max(0LL, f - 1));
  if (id == ScrollBarIds::PageUp) return static_cast<int>(std::max(0LL, f - shown));
  // The step is capped at `rows`, then at the last page. Example: first 20, 30 rows, 10 shown:
  // Down gives 21, which becomes 20, so the list stays put.
  if (id == ScrollBarIds::Down) return LastPageAtMost(static_cast<int>(std::min(f + 1, 0LL + rows)), rows, shown);
  if (id == ScrollBarIds::PageDown) {
    return LastPageAtMost(static_cast<int>(std::min(f + shown, 0LL + rows)), rows, shown);
  }
  return std::nullopt;
}
