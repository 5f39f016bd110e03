#include "interaction/input/hover.h"

#include <string>
#include <string_view>

#include "interaction/interaction_state.h"
#include "settings/display_data.h"
#include "shared/state.h"

namespace {

constexpr int TopBarObjectType = 15;
constexpr int BackgroundObjectType = 99;
constexpr int FolderRowObjectType = 2101;
constexpr int MapRowObjectType = 2102;

bool InRange(int value, int first, int last) { return value >= first && value <= last; }

// The window that an open right-click menu belongs to.
int WindowOfMenuOwner(int owner) {
  if (InRange(owner, 99300, 99399)) return ApproachInsetWindowIdBase + owner % 10;
  if (InRange(owner, 99400, 99499)) return TowerInsetWindowIdBase + owner % 10;
  if (InRange(owner, 99900, 99999)) return ApproachPathWindowIdBase + owner % 100;
  return TopBarObjectType;
}

// Labels and symbols of aircraft on the display and in the windows.
bool IsAircraftObject(int type) {
  return InRange(type, 1101, 1102) || InRange(type, 1201, 1203) || InRange(type, 99000, 99099) ||
         InRange(type, 99310, 99319) || InRange(type, 99410, 99439) || InRange(type, 99600, 99899);
}

bool IsWindowMenuEntry(int type) {
  return InRange(type, 99390, 99399) || InRange(type, 99490, 99499) || InRange(type, 99900, 99999);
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
  bool IsBackground() const { return type_ == BackgroundObjectType && id_ == "rwbg"; }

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
    } else if (type_ == BackgroundObjectType && id_ == "TopBarArea" && !ui.TopBarHoverCleared) {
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
      refresh_ |= Update(ui.MouseOverId, std::string(type_ == FolderRowObjectType ? "MWF:" : "MWM:").append(id_));
      return true;
    }
    ui.MouseOverId.clear();
    if (IsAircraftObject(type_)) {
      const std::string_view callsign = id_.substr(0, id_.find(':'));
      if (ui.HoveredCallsign.empty() || ui.HoveredCallsign != callsign || ui.HoveredLabelItem != id_) {
        ui.HoveredCallsign = callsign;
        ui.HoveredLabelItem = id_;
        refresh_ = true;
      }
      ui.WindowMenuOwner = 0;
      return false;
    }
    if (IsWindowMenuEntry(type_)) {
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
    if (!(ui.LabelsSubmenuOpen && id_.starts_with("TopBarSETmenuLabels"))) ui.WindowMenuOwner = 0;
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
  if (InRange(type, 99310, 99399)) return ApproachInsetWindowIdBase + type % 10;
  if (InRange(type, 99410, 99499)) return TowerInsetWindowIdBase + type % 10;
  if (InRange(type, 99600, 99999)) return ApproachPathWindowIdBase + type % 100;
  return type;
}
