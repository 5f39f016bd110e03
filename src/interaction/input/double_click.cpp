#include "interaction/input/double_click.h"

#include <optional>
#include <string_view>
#include <vector>

#include "interaction/input/click_handlers.h"
#include "interaction/windows/frame_clicks.h"
#include "interaction/windows/inset_view_moves.h"
#include "interaction/windows/list_rows.h"
#include "settings/display_data.h"
#include "settings/setting_forms.h"
#include "shared/state.h"
#include "shared/host_ids.h"

namespace {

// The arrows move a row, the slider's track above and below the thumb a
// page, as a left click does.
void ScrollList(DisplayData& display, int windowId, std::string_view id) {
  if (const std::optional<ScrollableList> list = ScrollableListOf(display, windowId))
    ScrollListByClick(*list, id, EuroScopePlugIn::BUTTON_LEFT, 0);
}

// Row n of outbound window i (OutboundListIds::Row + n) removes row n of
// the runway end's departed rows.
void RemoveDepartedRow(int windowIndex, std::string_view id) {
  constexpr std::string_view prefix = OutboundListIds::Row;
  if (!id.starts_with(prefix)) return;
  std::vector<std::vector<DepartedRow>>& lists = gShared.OutboundLists;
  if (static_cast<std::size_t>(windowIndex) >= lists.size()) return;
  std::vector<DepartedRow>& rows = lists[static_cast<std::size_t>(windowIndex)];
  const int row = ReadLenientInteger(id.substr(prefix.size()));
  if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) rows.erase(rows.begin() + row);
}

// The zoom buttons zoom one step; a double click on the picture brings the
// clicked point to its centre.
void ZoomOrRecentre(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, DisplayWindow& window, int type,
                    std::string_view id, POINT point) {
  if (const int step = ZoomButtonStep(id)) {
    ZoomInsetWindow(screen, display, type, step);
    return;
  }
  if (id != BodyIds::InsetPicture) return;
  const POINT centre = InsetContentCentre(window);
  window.Centre = InsetCentreMovedBy(window, window.Centre, centre.x - point.x, centre.y - point.y);
  RenderInsetPictureAnew(screen, display, type);
}

}  // namespace

void HandleScreenObjectDoubleClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                                   const char* objectId, POINT point, RECT, int button) {
  const std::string_view id = objectId ? objectId : "";
  if (button == EuroScopePlugIn::BUTTON_LEFT) {
    if (objectType == StandsWindowId || objectType == MapSelectionWindowId) {
      ScrollList(display, objectType, id);
    } else if (const std::optional<WindowObject> window = DecodeFamilyWindow(objectType);
               window && window->Family == WindowFamily::Outbound) {
      RemoveDepartedRow(window->Index, id);
    } else if (DisplayWindow* window = InsetWindowOfFrame(display, objectType)) {
      ZoomOrRecentre(screen, display, *window, objectType, id, point);
    }
  }
  screen.RequestRefresh();
}
