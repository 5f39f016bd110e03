// Phase 1 drawings over the background: the airport-data overlay (what the
// airport set-up and the stands data hold, for checking them) and raw video
// (the outlines of the radar returns, fading with their age).
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/traffic_drawing.h"
#include "interaction/interaction_state.h"
#include "interaction/labels/label_items.h"
#include "platform/gdiplus.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace {

using EuroScopePlugIn::CPosition;

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
// Length of a polygon stand's heading line: 30 metres.
constexpr double StandHeadingLineNm = 0.016198704103671708;

// Draw creates a font and six pens, selects them into the device context, draws the reference
// point, the runways, the intersections and then every stand, and deletes them again at the end.
// The helper methods draw with those pen members, so they are only valid while Draw is running.
class AirportDataOverlay {
 public:
  AirportDataOverlay(CAXscreen& display, HDC dc) : d_(display), dc_(dc) {}

  void Draw() {
    const ViewSettings& view = gSettings.CurrentViewSettings;
    const UINT previousAlign = GetTextAlign(dc_);
    const int previousMode = SetBkMode(dc_, TRANSPARENT);
    // A negative height asks GDI for that character height in pixels, scaled by the screen GUI
    // scale.
    HFONT font = CreateFontA(-ScaledPixels(9 * gSettings.System_GUI_Scale_Screen), 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "EuroScope");
    HFONT previousFont = SelectObject(dc_, font);
    redSolid_ = CreatePen(PS_SOLID, 3, Red);
    redDotted_ = CreatePen(PS_DOT, 1, Red);
    yellowSolid_ = CreatePen(PS_SOLID, 3, Yellow);
    yellowDotted_ = CreatePen(PS_DOT, 1, Yellow);
    greenDotted_ = CreatePen(PS_DOT, 1, Green);
    greenSolid_ = CreatePen(PS_SOLID, 1, Green);
    HPEN previousPen = SelectObject(dc_, greenSolid_);

    // Reference point, airport radius, name and elevation.
    const POINT ref = Pixel(view.Airport_Refpoint);
    // A cross 21 pixels wide and tall marks the reference point.
    MoveToEx(dc_, ref.x - 10, ref.y, nullptr);
    LineTo(dc_, ref.x + 11, ref.y);
    MoveToEx(dc_, ref.x, ref.y - 10, nullptr);
    LineTo(dc_, ref.x, ref.y + 11);
    // An arc whose start and end points are the same is drawn as a full circle, here with radius 5
    // pixels.
    Arc(dc_, ref.x - 5, ref.y - 5, ref.x + 5, ref.y + 5, ref.x, ref.y - 5, ref.x, ref.y - 5);
    SelectObject(dc_, greenDotted_);
    Ellipse(view.Airport_Refpoint, view.Airport_Radius);
    SetTextAlign(dc_, TA_LEFT | TA_BASELINE);
    SetTextColor(dc_, Green);
    TextOutA(dc_, ref.x + 5, ref.y - 6, view.AirportIcao);
    TextOutA(dc_, ref.x + 5, ref.y + 14, fmt::format("{:d} ft", view.Airport_Elevation));
    SetTextAlign(dc_, TA_CENTER | TA_BASELINE);

    for (const AirportRunway& runway : view.Runways) DrawRunway(runway);
    SelectObject(dc_, redSolid_);
    for (const RunwayIntersection& crossing : view.Intersections) {
      const POINT p = Pixel(crossing.position);
      MoveToEx(dc_, p.x - 5, p.y - 5, nullptr);
      LineTo(dc_, p.x + 5, p.y + 5);
      MoveToEx(dc_, p.x + 5, p.y - 5, nullptr);
      LineTo(dc_, p.x - 5, p.y + 5);
    }
    for (const Stand& stand : gStands.Store.stands) DrawStand(stand);

    // The previous pen and font are selected back before the created ones are deleted, because GDI
    // does not delete an object that is still selected into a device context.
    SelectObject(dc_, previousPen);
    SelectObject(dc_, previousFont);
    for (HPEN pen : {redSolid_, redDotted_, yellowSolid_, yellowDotted_, greenDotted_, greenSolid_}) DeleteObject(pen);
    DeleteObject(font);
    SetBkMode(dc_, previousMode);
    // Raw video draws next, with the alignment the refresh found.
    SetTextAlign(dc_, previousAlign);
  }

 private:
  POINT Pixel(const CPosition& position) { return d_.ConvertCoordFromPositionToPixel(position); }

  // The ellipse of a radius in nautical miles around a position, its pixel
  // scale measured there.
  void Ellipse(const CPosition& centre, double radiusNm) {
    // Measures how many nautical miles 100 pixels span in x and in y at the centre and turns the
    // radius into pixels on each axis. Example: 100 px spanning 0.5 nm gives 0.005 nm per pixel,
    // so a 0.1 nm radius becomes 20 px. A zero span draws nothing.
    const POINT c = Pixel(centre);
    const CPosition at = d_.ConvertCoordFromPixelToPosition(c);
    const double dy = at.DistanceTo(d_.ConvertCoordFromPixelToPosition(POINT{c.x, c.y + 100}));
    const double dx = at.DistanceTo(d_.ConvertCoordFromPixelToPosition(POINT{c.x + 100, c.y}));
    if (dx <= 0 || dy <= 0) return;
    const double rx = radiusNm / (dx / 100);
    const double ry = radiusNm / (dy / 100);
    const int top = ScaledPixels(c.y - ry);
    Arc(dc_, ScaledPixels(c.x - rx), top, ScaledPixels(c.x + rx), ScaledPixels(c.y + ry), c.x, top, c.x, top);
  }

  void DrawArea(const AirportRunway& r, const std::vector<CPosition>& polygon, double halfWidthMetres, HPEN pen) {
    SelectObject(dc_, pen);
    // A given polygon is drawn closed: the pen starts at its last vertex and then visits every
    // vertex.
    if (!polygon.empty()) {
      const POINT last = Pixel(polygon.back());
      MoveToEx(dc_, last.x, last.y, nullptr);
      for (const CPosition& p : polygon) LineToPosition(p);
      return;
    }
    // A stadium around the centreline, half circles in 15-degree steps.
    const double d = halfWidthMetres / 1852.0;
    const double h = r.heading1;
    const POINT start = Pixel(GeoDestination(r.end1, h - 90, d, false));
    MoveToEx(dc_, start.x, start.y, nullptr);
    LineToPosition(GeoDestination(r.end2, h - 90, d, false));
    for (int a = 15; a <= 180; a += 15) LineToPosition(GeoDestination(r.end2, h - 90 + a, d, false));
    LineToPosition(GeoDestination(r.end1, h + 90, d, false));
    for (int a = 15; a <= 180; a += 15) LineToPosition(GeoDestination(r.end1, h + 90 + a, d, false));
  }

  void LineToPosition(const CPosition& position) {
    const POINT p = Pixel(position);
    LineTo(dc_, p.x, p.y);
  }

  void Label(const CPosition& position, const std::string& text) {
    const POINT p = Pixel(position);
    TextOutA(dc_, p.x, p.y + 4, text);
  }

  void DrawRunway(const AirportRunway& r) {
    // The buffer areas are yellow and the runway areas red, solid for the normal ones and dotted
    // for the LVP ones. Designators are labelled in yellow at the runway ends and in red at the
    // thresholds.
    DrawArea(r, r.bufferPolygon, r.bufferHalfWidth, yellowSolid_);
    DrawArea(r, r.areaPolygon, r.areaHalfWidth, redSolid_);
    DrawArea(r, r.bufferPolygonLvp, r.bufferHalfWidthLvp, yellowDotted_);
    DrawArea(r, r.areaPolygonLvp, r.areaHalfWidthLvp, redDotted_);
    SetTextColor(dc_, Yellow);
    Label(r.end1, r.designator1);
    Label(r.end2, r.designator2);
    SetTextColor(dc_, Red);
    Label(r.threshold1, r.designator1);
    Label(r.threshold2, r.designator2);
  }

  void DrawStand(const Stand& stand) {
    COLORREF colour = Green;
    HPEN pen = greenSolid_;
    // The colour follows a fixed priority: occupied or blocked is red, else assigned is yellow,
    // else manual is a dotted green outline, else solid green.
    if (stand.occupied || stand.blocked) {
      colour = Red;
      pen = redSolid_;
    } else if (stand.assigned) {
      colour = Yellow;
      pen = yellowSolid_;
    } else if (stand.manual) {
      pen = greenDotted_;
    }
    SelectObject(dc_, pen);
    SetTextColor(dc_, colour);
    // A stand with a radius is a circle around its first geometry point, or around its centre when
    // it has no geometry, and its heading line is as long as the radius.
    if (stand.radius > 0) {
      const CPosition centre = stand.geometry.empty() ? stand.centre : stand.geometry.front();
      Ellipse(centre, stand.radius);
      if (stand.heading >= 0) HeadingLine(centre, stand.heading, stand.radius);
      Label(centre, stand.name);
      return;
    }
    if (!stand.geometry.empty()) {
      std::vector<POINT> outline;
      outline.reserve(stand.geometry.size() + 1);
      for (const CPosition& p : stand.geometry) outline.push_back(Pixel(p));
      // The first point is added again at the end so Polyline closes the outline.
      outline.push_back(outline.front());
      Polyline(dc_, outline.data(), static_cast<int>(outline.size()));
    }
    if (stand.heading >= 0) HeadingLine(stand.centre, stand.heading, StandHeadingLineNm);
    Label(stand.centre, stand.name);
  }

  void HeadingLine(const CPosition& from, double heading, double lengthNm) {
    const POINT start = Pixel(from);
    MoveToEx(dc_, start.x, start.y, nullptr);
    LineToPosition(GeoDestination(from, heading, lengthNm, false));
  }

  CAXscreen& d_;
  HDC dc_;
  HPEN redSolid_ = nullptr, redDotted_ = nullptr, yellowSolid_ = nullptr, yellowDotted_ = nullptr,
       greenDotted_ = nullptr, greenSolid_ = nullptr;
};

}  // namespace

void DrawAirportDataOverlay(CAXscreen& display, HDC dc) {
  if (gInteraction.ShowAirportData) AirportDataOverlay(display, dc).Draw();
}

void DrawRawVideoOutlines(const CAXscreen& display, HDC dc, const RawVideoLook& look,
                          const SurfaceProjection& project) {
  // Nothing is drawn when there are no tracks or when a GDI+ graphics object cannot be created for
  // the device context.
  if (gStands.RawVideoTracks.empty()) return;
  GpGraphics* graphics = nullptr;
  if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return;
  const std::array<int, 3> latest{GetRValue(display.Color_RawVideo), GetGValue(display.Color_RawVideo),
                                  GetBValue(display.Color_RawVideo)};
  const std::array<int, 3> older{GetRValue(display.Color_RawVideoHistory), GetGValue(display.Color_RawVideoHistory),
                                 GetBValue(display.Color_RawVideoHistory)};
  // Brightness is capped at 100 and turned into a factor from 0 to 1. The fade time is Afterglow
  // times 0.5 plus 5 seconds, so an afterglow of 10 gives 10 s. History is limited to 0 to 10
  // steps.
  const double brightness = std::min(look.Brightness, 100) / 100.0;
  const double fadeSeconds = look.Afterglow * 0.5 + 5;
  const int maxHistory = std::clamp(look.MaxHistory, 0, 10);
  std::array<int, 3> colour = older;
  std::vector<GpPoint> points;
  // Oldest outlines first, so the newest lies on top.
  for (int h = maxHistory; h >= 0; --h) {
    // Without the gradient, older outlines use the history colour and step 0 uses the latest
    // colour. With the gradient, each outline's colour is set below from its own fade factor.
    if (h == 0 && !display.RawVideo_Gradient) colour = latest;
    for (const RawVideoTrack& track : gStands.RawVideoTracks) {
      const double age = static_cast<double>(gShared.CurrentTime - track.times[h]);
      // Example: an outline 5 s old with a 10 s fade gives f = 0.5; at brightness 80 the alpha is
      // 0.5 × 0.8 × 255 + 0.5 = 102.5, truncated to 102. Outlines with alpha of 10 or less, or
      // with no points, are skipped.
      const double f = std::max(0.0, 1.0 - age / fadeSeconds);
      const int alpha = static_cast<int>(f * brightness * 255 + 0.5);
      if (alpha <= 10 || track.outlines[h].empty()) continue;
      points.clear();
      for (const CPosition& p : track.outlines[h]) {
        const POINT pixel = project(p);
        points.push_back(GpPoint{pixel.x, pixel.y});
      }
      if (display.RawVideo_Gradient) {
        for (std::size_t c = 0; c < colour.size(); ++c) {
          // f = 1 gives the latest colour and f = 0 the history colour, so outlines move toward
          // the history colour as they age.
          colour[c] = older[c] + static_cast<int>((latest[c] - older[c]) * f);
        }
      }
      GpSolidFill* brush = nullptr;
      // A brush is created and deleted for every outline, since the alpha and colour change from
      // one outline to the next.
      GdipCreateSolidFill(Gdiplus::MakeARGB(static_cast<BYTE>(std::min(alpha, 255)), static_cast<BYTE>(colour[0]),
                                            static_cast<BYTE>(colour[1]), static_cast<BYTE>(colour[2])),
                          &brush);
      GdipFillPolygonI(graphics, brush, points.data(), static_cast<INT>(points.size()), Gdiplus::FillModeAlternate);
      GdipDeleteBrush(brush);
    }
  }
  GdipDeleteGraphics(graphics);
}

void DrawRawVideo(CAXscreen& display, HDC dc) {
  // Nothing is drawn while the display is inactive or raw video is switched off.
  if (gInteraction.DisplayInactive || !display.RawVideo) return;
  const RawVideoLook look{display.RawVideo_Brightness, display.RawVideo_Afterglow, display.RawVideo_MaxHistory};
  DrawRawVideoOutlines(display, dc, look, SurfaceProjection(display, display, 0, 0, 0));
}
