/*
 * Converts positions to pixels for one drawing surface. The main display uses the host's own
 * conversion. An inset window places each point at its great-circle bearing and distance from the
 * window centre, scaled and rotated. SurfaceProjection looks its window up once, when it is built,
 * and reuses that view for every point; PositionToPixel builds a fresh one for each call.
 */
#include "maps/projection.h"

#include <cmath>
#include <numbers>

#include "settings/display_data.h"
#include "settings/settings_state.h"

using EuroScopePlugIn::CPosition;

namespace {

// A pixel offset rounded half away from zero; offsets far outside any
// surface are held where the sum with a centre pixel stays representable.
long RoundedOffset(double offset) {
  // A NaN offset also fails this test, so NaN and minus infinity both clamp to the low bound.
  if (!(offset > -1e9)) return -1000000000L;
  if (offset > 1e9) return 1000000000L;
  return std::lround(offset);
}

}  // namespace

const DisplayWindow* FindDrawingWindow(const DisplayData& display, int kind) {
  if (IsMainDisplayKind(kind)) return nullptr;
  const auto& windows = kind < DrawingKindTowerBase ? display.ApproachWindows : display.TowerWindows;
  // For example, kind 205 looks for Number 5 among the TSW windows.
  const int number = kind % 100;
  for (const DisplayWindow& window : windows) {
    if (window.Number == number) return &window;
  }
  return nullptr;
}

InsetWindowView InsetViewOf(const DisplayWindow& window) {
  return InsetWindowView{window.Centre, window.Scale * gSettings.System_GUI_Scale_Windows, window.Rotation};
}

POINT ProjectToInsetWindow(const InsetWindowView& view, const CPosition& position, int cx, int cy) {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double lat1 = view.centre.m_Latitude * kRadians;
  const double lat2 = position.m_Latitude * kRadians;
  const double dlon = (position.m_Longitude - view.centre.m_Longitude) * kRadians;
  // The initial great-circle bearing from the centre to the position, in radians north-based and
  // clockwise; the floor step folds it into [0, 2π), so -π/2 becomes 3π/2.
  double bearing = std::atan2(std::sin(dlon) * std::cos(lat2),
                              std::sin(lat2) * std::cos(lat1) - std::sin(lat1) * std::cos(lat2) * std::cos(dlon));
  bearing -= std::floor(bearing / kTurn) * kTurn;
  const double angle = (bearing / kRadians + view.rotation) * kRadians;
  const double radius = view.pixelsPerNm * view.centre.DistanceTo(position);
  // Screen y grows downward, so the cosine is subtracted and bearing 0 lands straight above the
  // centre pixel.
  return POINT{static_cast<std::int32_t>(cx + RoundedOffset(std::sin(angle) * radius)),
               static_cast<std::int32_t>(cy - RoundedOffset(std::cos(angle) * radius))};
}

SurfaceProjection::SurfaceProjection(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, int kind,
                                     int cx, int cy)
    : screen_(&screen), main_(IsMainDisplayKind(kind)), cx_(cx), cy_(cy) {
  if (main_) return;
  window_ = FindDrawingWindow(display, kind);
  if (window_) view_ = InsetViewOf(*window_);
}

POINT SurfaceProjection::operator()(const CPosition& position) const {
  if (main_) return screen_->ConvertCoordFromPositionToPixel(position);
  // The window vanished since lookup or never existed; every point collapses to the origin.
  if (!window_) return POINT{0, 0};
  return ProjectToInsetWindow(view_, position, cx_, cy_);
}

POINT PositionToPixel(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, const CPosition& position,
                      int kind, int cx, int cy) {
  return SurfaceProjection(screen, display, kind, cx, cy)(position);
}
