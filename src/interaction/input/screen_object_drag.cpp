/*
 * Handles dragging on the display, with one host call per mouse move and a released flag on the
 * last. HandleScreenObjectMove routes labels to DragLabel, and by object id routes title bars,
 * slider thumbs, resize handles and inset pictures. Each drag keeps its start state in the dragged
 * window's own fields (Dragging with its grab, Resizing, Panning). That state is set on the first
 * call and cleared on release. The background map content is redrawn on release, and a redraw is
 * requested on every call.
 */
#include "interaction/input/screen_object_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interaction/input/click_dispatch.h"
#include "interaction/input/click_handlers.h"
#include "interaction/windows/inset_view_moves.h"
#include "interaction/interaction_state.h"
#include "interaction/input/label_drag.h"
#include "interaction/windows/list_rows.h"
#include "interaction/windows/list_scrolling.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"

using EuroScopePlugIn::CRadarScreen;

namespace {

// Both ends are included.
bool InRange(int value, int first, int last) { return value >= first && value <= last; }

// A length at the windows' GUI scale, truncated toward zero.
int W(double length) { return ScaledPixels(length * gSettings.System_GUI_Scale_Windows); }

// Sums and differences are taken in 64 bits and saturated, so extreme coordinates clamp instead of
// wrapping.
int Minus(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }
int Plus(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }

// A window moved by its top-left corner only.
struct CornerDrag {
  // References into a window's own fields let one routine move every kind of window.
  int& Left;
  int& Top;
  int& GrabX;
  int& GrabY;
  bool& Dragging;
};

// The corner follows the cursor with the grab taken when the drag began.
void MoveCorner(const CornerDrag& w, POINT point, bool released) {
  // The grab is taken on the first call: Left 200 and cursor 230 give GrabX 30, and a later cursor
  // at 300 puts Left at 270.
  if (!released && !w.Dragging) {
    w.GrabX = Minus(point.x, w.Left);
    w.GrabY = Minus(point.y, w.Top);
    w.Dragging = true;
  }
  w.Left = Minus(point.x, w.GrabX);
  w.Top = Minus(point.y, w.GrabY);
  // Clearing Dragging makes the next drag measure its grab afresh.
  if (released) w.Dragging = false;
}

// A window with a rectangle: it keeps the size it had when the drag began.
struct RectangleDrag {
  CornerDrag Corner;
  int& Right;
  int& Bottom;
  int& Width;
  int& Height;
};

void MoveRectangle(const RectangleDrag& w, POINT point, bool released) {
  // The size must be measured before MoveCorner sets Dragging, or it would never be measured.
  if (!released && !w.Corner.Dragging) {
    w.Width = Minus(w.Right, w.Corner.Left);
    w.Height = Minus(w.Bottom, w.Corner.Top);
  }
  MoveCorner(w.Corner, point, released);
  w.Right = Plus(w.Corner.Left, w.Width);
  w.Bottom = Plus(w.Corner.Top, w.Height);
}

RectangleDrag DragOf(WindowFrame& f) {
  return {{f.Left, f.Top, f.DragDx, f.DragDy, f.Dragging}, f.Right, f.Bottom, f.Width, f.Height};
}
RectangleDrag DragOf(DisplayWindow& w) {
  return {{w.Left, w.Top, w.DragDx, w.DragDy, w.Dragging}, w.Right, w.Bottom, w.Width, w.Height};
}
RectangleDrag DragOf(ApproachPath& p) {
  return {{p.windowLeft, p.windowTop, p.dragOffsetX, p.dragOffsetY, p.dragging},
          p.windowRight,
          p.windowBottom,
          p.dragWidth,
          p.dragHeight};
}

template <class Family>
auto* Member(Family& family, int index) {
  // A negative or too large index gives null.
  return index >= 0 && static_cast<std::size_t>(index) < family.size() ? &family[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

// Every runway-end window of the family at runway end `index`.
void MoveRunwayEndWindows(std::map<std::string, RunwayEndWindow>& family, int index, POINT point, bool released) {
  // Every window of the family with this runway-end Index moves, each with its own grab.
  for (auto& [end, w] : family) {
    if (w.Index == index) MoveCorner({w.Left, w.Top, w.DragDx, w.DragDy, w.Dragging}, point, released);
  }
}

// A title drag; tells whether the background is to be drawn anew.
bool DragTitle(DisplayData& d, int type, POINT point, bool released) {
  // Fixed windows are tried before the window families.
  if (FixedWindow* fixed = FixedWindowOf(d, type)) {
    MoveRectangle(DragOf(fixed->Frame), point, released);
    // Returning released redraws the background once, when the drag ends.
    return released;
  }
  const std::optional<WindowObject> window = DecodeFamilyWindow(type);
  if (!window) return false;
  switch (window->Family) {
    case WindowFamily::ApproachPath:
      // Approach-path windows never ask for a background redraw.
      if (ApproachPath* path = Member(d.ApproachPathWindows, window->Index)) MoveRectangle(DragOf(*path), point, released);
      return false;
    case WindowFamily::Inbound:
    case WindowFamily::Outbound:
      MoveRunwayEndWindows(window->Family == WindowFamily::Inbound ? d.InboundWindows : d.OutboundWindows,
                           window->Index, point, released);
      return released;
    case WindowFamily::ApproachInset:
    case WindowFamily::TowerInset: {
      DisplayWindow* inset = InsetWindowOfFrame(d, type);
      if (!inset) return false;
      MoveRectangle(DragOf(*inset), point, released);
      return released;
    }
    case WindowFamily::WindRose: {
      WindRoseWindow* rose = Member(d.WindRoseWindows, window->Index);
      if (!rose) return false;
      MoveCorner({rose->Left, rose->Top, rose->DragDx, rose->DragDy, rose->Dragging}, point, released);
      return released;
    }
  }
  // Any other family or a failed lookup changes nothing.
  return false;
}

// The slider's grabbed point becomes the middle of the rows shown.
void DragSlider(DisplayData& d, int type, POINT point) {
  const std::optional<ScrollableList> list = ScrollableListOf(d, type);
  // The list's FirstRow is set from the thumb's y, its rows, items and track travel.
  if (list) *list->FirstRow = FirstRowAtTrackPoint(point.y, list->Rows, list->Items, list->Travel);
}

// The bottom-right corner follows the cursor 7 pixels beyond it, keeping a
// least size.
void ResizeCorner(int left, int top, int& right, int& bottom, POINT point, int leastWidth, int leastHeight) {
  // At scale 1, left 100, least width 50 and cursor x 120 give right max(127, 150) = 150.
  right = std::max(Plus(point.x, W(7)), Plus(left, W(leastWidth)));
  bottom = std::max(Plus(point.y, W(7)), Plus(top, W(leastHeight)));
}

void Resize(CRadarScreen& screen, DisplayData& d, int type, POINT point, bool released) {
  if (type == MetarWindowId) {
    WindowFrame& f = d.MetarWindow.Frame;
    ResizeCorner(f.Left, f.Top, f.Right, f.Bottom, point, 50, 30);
    // The METAR window's background is redrawn only once the mouse is let go.
    if (released) screen.RefreshMapContent();
    return;
  }
  const std::optional<WindowObject> window = DecodeFamilyWindow(type);
  if (window && window->Family == WindowFamily::ApproachPath) {
    if (ApproachPath* p = Member(d.ApproachPathWindows, window->Index))
      ResizeCorner(p->windowLeft, p->windowTop, p->windowRight, p->windowBottom, point, 150, 100);
    // An approach-path window only moves its corner and renders nothing.
    return;
  }
  DisplayWindow* w = InsetWindowOfFrame(d, type);
  if (!w) return;
  // The start size is recorded once per resize, on the first call.
  if (!w->Resizing) {
    w->ResizeStartWidth = Minus(w->Right, w->Left);
    w->ResizeStartHeight = Minus(w->Bottom, w->Top);
    w->Resizing = true;
  }
  ResizeCorner(w->Left, w->Top, w->Right, w->Bottom, point, 100, 100);
  if (released) {
    // The picture is made for the new size only once the mouse is let go.
    w->Resizing = false;
    RenderInsetPictureAnew(screen, d, type);
    screen.RefreshMapContent();
  }
}

// The picture follows the cursor; it is rendered anew when let go, and
// drawn shifted until then.
void Pan(CRadarScreen& screen, DisplayData& d, int type, POINT point, bool released) {
  DisplayWindow* w = InsetWindowOfFrame(d, type);
  if (!w) return;
  if (!w->Panning) {
    w->Panning = true;
    w->PanStartX = point.x;
    w->PanStartY = point.y;
    w->PanStartCentre = w->Centre;
  }
  // Each call measures from the pan's start point and start centre, so moves don't add up step by
  // step.
  w->PanDx = Minus(point.x, w->PanStartX);
  w->PanDy = Minus(point.y, w->PanStartY);
  w->Centre = InsetCentreMovedBy(*w, w->PanStartCentre, w->PanDx, w->PanDy);
  if (released) {
    w->Panning = false;
    RenderInsetPictureAnew(screen, d, type);
  }
}

}  // namespace

void HandleScreenObjectMove(CRadarScreen& screen, DisplayData& display, int objectType, const char* objectId,
                            POINT point, RECT, bool released) {
  // DragActive stays true until the release call.
  gInteraction.DragActive = !released;
  const std::string_view id = objectId ? objectId : "";
  // Label objects are recognised by type first, since their ids are callsigns and not frame ids.
  if (const std::optional<LabelSource> source = LabelSourceOf(objectType, display)) {
    DragLabel(screen, display, objectType, *source, id, point, released);
  } else if (id == FrameIds::Title) {
    if (DragTitle(display, objectType, point, released)) screen.RefreshMapContent();
  } else if (id == ScrollBarIds::Thumb) {
    // Only the list windows from StandsWindowId to MapSelectionWindowId have a draggable slider.
    if (InRange(objectType, StandsWindowId, MapSelectionWindowId)) DragSlider(display, objectType, point);
  } else if (id == FrameIds::Resize) {
    Resize(screen, display, objectType, point, released);
  } else if (id == BodyIds::InsetPicture) {
    Pan(screen, display, objectType, point, released);
  }
  screen.RequestRefresh();
}
