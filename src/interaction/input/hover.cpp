#include "interaction/input/hover.h"

#include <optional>
#include <string>
#include <string_view>

#include "interaction/input/click_dispatch.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/label_fields_menu.h"
#include "settings/display_data.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// The window that an open right-click menu belongs to.
int WindowOfMenuOwner(int owner) {
  const std::optional<WindowObject> menu = DecodeWindowObject(owner);
  return menu ? menu->WindowId() : TopBarObjectType;
}

// Labels of aircraft on the display and in the windows, and the objects of
// the approach-path windows, which draw their aircraft.
bool IsAircraftObject(int type) {
  if (MainLabelPlan(type)) return true;
  const std::optional<WindowObject> object = DecodeWindowObject(type);
  return object && (object->Part == WindowPart::Label ||
                    (object->Part == WindowPart::Window && object->Family == WindowFamily::ApproachPath));
}

// Sets `field` to `value`; tells whether it changed.
template <class T, class V>
bool Update(T& field, const V& value) {
  if (field == value) return false;
  field = value;
  return true;
}

// What one hover call does; `Refresh` collects whether a redraw is due.
class Hover {
 public:
  Hover(DisplayData& display, int type, std::string_view id) : display_(display), type_(type), id_(id) {}

  bool Run() {
    InteractionState& ui = gInteraction;
    ui.CursorPoint = CursorClientPoint();
    ui.LastOverPoint = ui.CursorPoint;
    refresh_ |= Update(ui.WindowUnderCursor, WindowUnderCursor());
    if (ByObject()) LeaveAircraft();
    return refresh_;
  }

 private:
  bool IsBackground() const { return type_ == BackgroundObjectType && id_ == BackgroundIds::RadarArea; }

  // Over the background no window is under the cursor; over the top bar
  // the open window menu's window stays the one under it.
  int WindowUnderCursor() const {
    if (IsBackground()) return 0;
    const int owner = gInteraction.WindowMenuOwner;
    return type_ == TopBarObjectType && owner != 0 ? WindowOfMenuOwner(owner) : WindowOfObject(type_);
  }

  // Returns whether the hovered aircraft is to be forgotten.
  bool ByObject() {
    InteractionState& ui = gInteraction;
    if (IsBackground()) {
      ui.HoverKind = 0;
      gShared.WheelTarget = 0;
    } else if (type_ == BackgroundObjectType && id_ == BackgroundIds::TopBarArea && !ui.TopBarHoverCleared) {
      ui.MouseOverId.clear();
      ui.TopBarHoverCleared = true;
      refresh_ = true;
      return true;
    } else if (type_ == TopBarObjectType) {
      // A hidden bar is only revealed by the first hover.
      if (ui.WindowMenuOwner != 0 || display_.TopBarOpen) {
        refresh_ |= Update(ui.MouseOverId, id_);
      } else {
        display_.TopBarOpen = true;
        refresh_ = true;
      }
      return true;
    } else if (type_ == FolderRowObjectType || type_ == MapRowObjectType) {
      const char* prefix = type_ == FolderRowObjectType ? MapSelectionIds::FolderHover : MapSelectionIds::MapHover;
      refresh_ |= Update(ui.MouseOverId, std::string(prefix).append(id_));
      return true;
    }
    ui.MouseOverId.clear();
    if (IsAircraftObject(type_)) {
      const std::string_view callsign = LabelObjectCallsign(id_);
      if (ui.HoveredCallsign.empty() || ui.HoveredCallsign != callsign || ui.HoveredLabelItem != id_) {
        ui.HoveredCallsign = callsign;
        ui.HoveredLabelItem = id_;
        refresh_ = true;
      }
      ui.WindowMenuOwner = 0;
      return false;
    }
    if (IsWindowMenuObjectType(type_)) {
      ui.MouseOverId = id_;
      refresh_ = true;
      return false;
    }
    return true;
  }

  // Nothing of an aircraft is under the cursor any more; the window menu
  // closes unless its Labels page borrows the hovered top-bar entry.
  void LeaveAircraft() {
    InteractionState& ui = gInteraction;
    if (!ui.HoveredCallsign.empty()) {
      ui.HoveredCallsign.clear();
      ui.HoveredLabelItem.clear();
      ui.DragSide = 0;
      refresh_ = true;
    }
    if (!(ui.LabelsSubmenuOpen && id_.starts_with(LabelsPageIdPrefix))) ui.WindowMenuOwner = 0;
  }

  DisplayData& display_;
  int type_;
  std::string_view id_;
  bool refresh_ = false;
};

}  // namespace

void HandleScreenObjectHover(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                             const char* objectId, POINT, RECT) {
  if (Hover(display, objectType, objectId ? objectId : "").Run()) screen.RequestRefresh();
}

POINT CursorClientPoint() {
  POINT point{};
  GetCursorPos(&point);
  if (HWND window = WindowFromPoint(point)) ScreenToClient(window, &point);
  return point;
}

int WindowOfObject(int type) {
  if (type == FolderRowObjectType || type == MapRowObjectType) return MapSelectionWindowId;
  const std::optional<WindowObject> object = DecodeWindowObject(type);
  return object ? object->WindowId() : type;
}
