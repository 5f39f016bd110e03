/*
 * Maps the object types of APP and TSW inset windows to their DisplayWindow records, and turns
 * drag offsets and wheel notches into a new picture centre or scale. InsetWindowOfObject decodes
 * the type and indexes the display's ApproachWindows or TowerWindows vector, so a pointer it
 * returns lasts only while that vector is unchanged. InsetCentreMovedBy turns pixels into distance
 * through the window's scale times the window GUI scale and walks from the given centre along the
 * opposite bearing. ZoomInsetWindow bounds the new scale and renders the picture again, so the
 * buffer matches the scale.
 */
#include "interaction/windows/inset_view_moves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "interaction/input/click_handlers.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/host_ids.h"

namespace {

// Upper bounds of Scale for each kind; zooming out stops at 1.0 for both.
constexpr double MaxApproachScale = 100.0;
constexpr double MaxTowerScale = 100000.0;

}  // namespace

DisplayWindow* InsetWindowOfObject(DisplayData& display, int objectType) {
  const std::optional<WindowObject> object = DecodeWindowObject(objectType);
  if (!object) return nullptr;
  std::vector<DisplayWindow>* family = nullptr;
  if (object->Family == WindowFamily::ApproachInset) {
    family = &display.ApproachWindows;
  } else if (object->Family == WindowFamily::TowerInset) {
    family = &display.TowerWindows;
  } else {
    return nullptr;
  }
  // A negative index cast to size_t becomes very large and fails the size check, so it yields null
  // rather than an element.
  const std::size_t index = static_cast<std::size_t>(object->Index);
  return index < family->size() ? &(*family)[index] : nullptr;
}

DisplayWindow* InsetWindowOfFrame(DisplayData& display, int objectType) {
  // Labels and menus decode as window objects too, but only types DecodeFamilyWindow accepts reach
  // the lookup here.
  return DecodeFamilyWindow(objectType) ? InsetWindowOfObject(display, objectType) : nullptr;
}

POINT InsetContentCentre(const DisplayWindow& w) {
  // The centre is pushed down by half the title strip. Example: Left 0, Right 400, Top 0, Bottom
  // 300, title 14 gives (200, 157). Sums are taken in 64 bits so large coordinates cannot overflow
  // int.
  const int title = ScaledPixels(14 * gSettings.System_GUI_Scale_Windows);
  return POINT{static_cast<int>((std::int64_t{w.Left} + w.Right) / 2),
               static_cast<int>((std::int64_t{w.Top} + w.Bottom + title) / 2)};
}

EuroScopePlugIn::CPosition InsetCentreMovedBy(const DisplayWindow& window, const EuroScopePlugIn::CPosition& from,
                                              double dx, double dy) {
  const double pixelsPerMile = window.Scale * gSettings.System_GUI_Scale_Windows;
  const double x = dx / pixelsPerMile;
  const double y = dy / pixelsPerMile;
  const double distance = std::sqrt(x * x + y * y);
  // Screen y grows downward, so the bearing points against the drag. Example: dx 0, dy -10 (cursor
  // above centre) gives atan2 = -90, minus 90 = -180, wrapped to 180; dx 10, dy 0 gives 270. The
  // window's rotation is then taken off.
  const double bearing = WrapAngle(std::atan2(y, x) / DegToRad - 90.0 - window.Rotation, 0.0, 360.0);
  return GeoDestination(from, bearing, distance, false);
}

bool ZoomInsetWindow(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int windowId, int notches) {
  DisplayWindow* window = InsetWindowOfObject(display, windowId);
  if (!window) return false;
  // The kind comes from the id's range, not from the decoded family.
  const bool approach = windowId < TowerInsetWindowIdBase;
  const double largest = approach ? MaxApproachScale : MaxTowerScale;
  if (notches > 0) {
    // Example: scale 10, two notches in gives 15.625; one notch out gives 8.
    window->Scale = std::min(window->Scale * std::pow(1.25, notches), largest);
  } else {
    window->Scale = std::max(window->Scale * std::pow(0.8, -notches), 1.0);
  }
  // The optional holds a value here because InsetWindowOfObject only returns a window after
  // decoding the same id.
  RenderInsetPictureAnew(screen, display, DecodeWindowObject(windowId)->WindowId());
  return true;
}
