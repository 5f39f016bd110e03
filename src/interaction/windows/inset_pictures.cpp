/*
 * Draws the pictures of the APP and TSW inset windows into each window's own buffer.
 * RenderInsetPictureAnew decodes a window id and gives a window with inverted edges its family's
 * default size. It then rebuilds the buffer at the window's size, below the title strip, and fills
 * it. TSW windows get their background and the maps. APP windows get their background, runways
 * with extended centre lines, the maps, and then the range scale and north mark in the scale
 * colour. RedrawMapPictures does this for every window of both families, then has the screen
 * refresh its map content once.
 */
#include "interaction/windows/inset_pictures.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <optional>

#include "interaction/input/click_handlers.h"
#include "maps/map_renderer.h"
#include "maps/projection.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/host_ids.h"

namespace {

using EuroScopePlugIn::CPosition;

// Width and height of the picture: the window below a title strip of 14
// scaled pixels; none for a window without a size.
SIZE PictureSize(const DisplayWindow& w) {
  // 64-bit arithmetic keeps far-apart edges from overflowing int. The title strip grows with the
  // windows' GUI scale.
  const std::int64_t width = std::int64_t{w.Right} - w.Left;
  const std::int64_t height =
      std::int64_t{w.Bottom} - w.Top - ScaledPixels(14 * gSettings.System_GUI_Scale_Windows);
  // An empty, inverted or oversized picture counts as none, e.g. 400 by 300 with a strip of 20
  // scaled pixels gives 400 by 280.
  if (width <= 0 || height <= 0 || width > 100000 || height > 100000) return SIZE{0, 0};
  return SIZE{static_cast<int>(width), static_cast<int>(height)};
}

// Makes the picture anew; false when the window has no size.
bool CreatePicture(DisplayWindow& w, SIZE& size) {
  size = PictureSize(w);
  // A window without a picture size has its buffer released, so it keeps no picture of an earlier
  // size.
  if (size.cx == 0) {
    w.Buffer.Release();
    return false;
  }
  w.Buffer.Create(size.cx, size.cy);
  return true;
}

void FillPicture(HDC dc, SIZE size, COLORREF colour) {
  // The brush is deleted right after the fill, so each fill leaves no GDI object behind.
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, size.cx, size.cy};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
}

// The APP picture's own drawing on top of its background.
class ApproachPicture {
 public:
  // The constructor keeps references, so display and window must outlive the object. The
  // projection puts the window's drawing kind on the middle of the picture.
  ApproachPicture(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, const DisplayWindow& window,
                  SIZE size)
      : d_(display), w_(window), dc_(window.Buffer.Dc), size_(size), s_(gSettings.System_GUI_Scale_Windows),
        project_(screen, display, DrawingKindApproachBase + window.Number, size.cx / 2, size.cy / 2) {}

  void DrawRunways() {
    // Both pens are made once for all runways. The pen selected before is put back and both are
    // deleted at the end.
    HPEN runwayPen = CreatePen(PS_SOLID, ScaledPixels(s_), d_.Color_APP_Runway);
    HPEN extensionPen = CreatePen(PS_SOLID, ScaledPixels(s_), d_.Color_APP_RunwayExtension);
    HPEN previous = SelectObject(dc_, runwayPen);
    for (const AirportRunway& runway : d_.View.Runways) {
      SelectObject(dc_, runwayPen);
      const POINT a = project_(runway.end1);
      const POINT b = project_(runway.end2);
      MoveToEx(dc_, a.x, a.y, nullptr);
      LineTo(dc_, b.x, b.y);
      // LineTo leaves out its last pixel, so that pixel is set by hand to close the runway at
      // end2.
      SetPixelV(dc_, b.x, b.y, d_.Color_APP_Runway);
      // With no extensions only the runways themselves are drawn.
      if (w_.Extensions <= 0) continue;
      SelectObject(dc_, extensionPen);
      // Each centre line runs away from the runway, from its threshold.
      DrawExtension(runway.threshold1, runway.heading2);
      DrawExtension(runway.threshold2, runway.heading1);
    }
    SelectObject(dc_, previous);
    DeleteObject(runwayPen);
    DeleteObject(extensionPen);
  }

  // The range scale at the top right: a bar of 50, 10, 5 or 1 NM by how far
  // the picture reaches; returns its anchor x, or -1 when not drawn.
  int DrawRangeScale() {
    if (!d_.View.Window_APP_Draw_Scale) return -1;
    const double z = w_.Scale * s_;
    // Reach is the distance in NM from the centre to a side edge, because z is pixels per NM. E.g.
    // width 600, Scale 10, s 1 gives a reach of 30, so the 10 NM bar with a tick every 5.
    const double reach = size_.cx * 0.5 / z;
    struct Bar {
      const char* label;
      int length;
      int tick;  // inner tick spacing, 0 none
    };
    const Bar bar = reach > 50 ? Bar{"50nm", 50, 10} : reach > 10 ? Bar{"10nm", 10, 5}
                    : reach > 5 ? Bar{"5nm", 5, 1} : Bar{"1nm", 1, 0};
    SIZE text{};
    GetTextExtentPoint32A(dc_, bar.label, &text);
    // The bar's right end sits 10 scaled pixels plus the label width in from the right edge; the
    // label starts 5 pixels right of it.
    const int xR = size_.cx - ScaledPixels(10 * s_) - text.cx;
    const int top = ScaledPixels(8 * s_);
    const int base = ScaledPixels(12 * s_);
    TextOutA(dc_, xR + ScaledPixels(5 * s_), ScaledPixels(5 * s_), bar.label);
    // Ticks are clamped at the left edge, so a bar longer than the room to its left stops at x 0.
    const auto tickAt = [&](double nm) { return std::max(0L, std::lround(xR - nm * z)); };
    MoveToEx(dc_, xR, top, nullptr);
    LineTo(dc_, xR, base);
    const int left = static_cast<int>(tickAt(bar.length));
    LineTo(dc_, left, base);
    LineTo(dc_, left, top);
    // The 1 NM bar has tick 0 and gets no inner ticks; the 50 NM bar gets ticks at 10, 20, 30 and
    // 40.
    for (int k = bar.tick; bar.tick > 0 && k < bar.length; k += bar.tick) {
      const int x = static_cast<int>(tickAt(k));
      MoveToEx(dc_, x, top, nullptr);
      LineTo(dc_, x, base);
    }
    return xR;
  }

  // "N" and an arrow pointing to north when the picture is turned.
  void DrawNorthMark(int scaleAnchor) {
    // No mark when it is switched off or the rotation is exactly 0.
    if (!d_.View.Window_APP_Draw_NorthRef || w_.Rotation == 0) return;
    int anchor = scaleAnchor;
    // Without a range scale, the mark takes the bar's place, anchored by the width of "N" alone.
    if (anchor < 0) {
      SIZE text{};
      GetTextExtentPoint32A(dc_, "N", &text);
      anchor = size_.cx - ScaledPixels(10 * s_) - text.cx;
    }
    // Placed lower, at 30 instead of 15, when the scale is above it.
    const int baseY = ScaledPixels((scaleAnchor >= 0 ? 30 : 15) * s_);
    TextOutA(dc_, anchor + ScaledPixels(5 * s_), baseY - ScaledPixels(7 * s_), "N");
    const int x0 = anchor - ScaledPixels(10 * s_);
    const double rot = w_.Rotation * DegToRad;
    // Screen y grows downward, so angle 0 points up and angles turn clockwise.
    const auto along = [&](POINT from, double angle, double length) {
      return POINT{static_cast<int>(from.x + std::lround(std::sin(angle) * length * s_)),
                   static_cast<int>(from.y + std::lround(-std::cos(angle) * length * s_))};
    };
    // The tail starts 7.5 units behind the base point, so the 15-long arrow is centred on it.
    const POINT tail = along(POINT{x0, baseY}, rot + M_PI, 7.5);
    const POINT tip = along(tail, rot, 15);
    MoveToEx(dc_, tail.x, tail.y, nullptr);
    LineTo(dc_, tip.x, tip.y);
    // The two head strokes, 5 long, point back from the tip at 225 and 135 degrees off the arrow's
    // direction.
    for (double head : {225.0, 135.0}) {
      const POINT end = along(tip, rot + head * DegToRad, 5);
      MoveToEx(dc_, tip.x, tip.y, nullptr);
      LineTo(dc_, end.x, end.y);
    }
  }

 private:
  // From `start` along `bearing`, one tick across every whole mile.
  void DrawExtension(const CPosition& start, double bearing) {
    const POINT from = project_(start);
    MoveToEx(dc_, from.x, from.y, nullptr);
    // Whole miles 1 to Extensions−1 each get a tick; the last mile only ends the line. E.g.
    // Extensions 3 gives ticks at 1 and 2 and a line to 3.
    for (int i = 1; i < w_.Extensions; ++i) {
      const CPosition mile = GeoDestination(start, bearing, i, false);
      const POINT p = project_(mile);
      LineTo(dc_, p.x, p.y);
      // The tick reaches TickWidth on each side, at right angles to the bearing.
      const POINT a = project_(GeoDestination(mile, bearing - 90, w_.TickWidth, false));
      const POINT b = project_(GeoDestination(mile, bearing + 90, w_.TickWidth, false));
      MoveToEx(dc_, a.x, a.y, nullptr);
      LineTo(dc_, b.x, b.y);
      SetPixelV(dc_, b.x, b.y, d_.Color_APP_RunwayExtension);
      // The pen goes back to the centre line, so the next segment continues from the mile point.
      MoveToEx(dc_, p.x, p.y, nullptr);
    }
    const POINT end = project_(GeoDestination(start, bearing, w_.Extensions, false));
    LineTo(dc_, end.x, end.y);
  }

  const DisplayData& d_;
  const DisplayWindow& w_;
  HDC dc_;
  SIZE size_;
  double s_;
  SurfaceProjection project_;
};

}  // namespace

// Only a window with an inverted edge pair is resized. Right and Bottom become Left and Top plus
// the family default, capped at the int maximum.
void SizeInsetWindow(DisplayWindow& window, bool approach) {
  if (window.Right >= window.Left && window.Bottom >= window.Top) return;
  const SIZE size = approach ? gSettings.Window_APP_DefSize : gSettings.Window_TSW_DefSize;
  constexpr std::int64_t Largest = std::numeric_limits<int>::max();
  window.Right = static_cast<int>(std::min(Largest, std::int64_t{window.Left} + size.cx));
  window.Bottom = static_cast<int>(std::min(Largest, std::int64_t{window.Top} + size.cy));
}

void RenderTowerWindow(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, DisplayWindow& window,
                       MapPixelCache* mapPixels) {
  SIZE size{};
  if (!CreatePicture(window, size)) return;
  // When Color_TSW_Background holds 999999999, Color_WBackground2 is used instead.
  const COLORREF background =
      display.Color_TSW_Background == 999999999 ? display.Color_WBackground2 : display.Color_TSW_Background;
  FillPicture(window.Buffer.Dc, size, background);
  DrawMaps(screen, display, true, window.Buffer.Dc, DrawingKindTowerBase + window.Number, RECT{0, 0, size.cx, size.cy},
           size.cx / 2, size.cy / 2, mapPixels);
}

void RenderApproachWindow(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, DisplayWindow& window,
                          MapPixelCache* mapPixels) {
  SIZE size{};
  if (!CreatePicture(window, size)) return;
  HDC dc = window.Buffer.Dc;
  const double s = gSettings.System_GUI_Scale_Windows;
  const FontSpec& f = display.System_Windows_Font;
  // The font is made per picture at the GUI scale and used for the range and north labels.
  HFONT font = CreateFontA(ScaledPixels(f.size * s), 0, 0, 0, f.weight, f.italic, f.underline, f.strikeout,
                           ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                           f.face.c_str());
  HFONT previousFont = SelectObject(dc, font);
  FillPicture(dc, size, display.Color_APP_Background);

  ApproachPicture picture(screen, display, window, size);
  // Runways are drawn before the maps, so the maps lie over them.
  if (display.View.Window_APP_Draw_Runways) picture.DrawRunways();
  DrawMaps(screen, display, true, dc, DrawingKindApproachBase + window.Number, RECT{0, 0, size.cx, size.cy},
           size.cx / 2, size.cy / 2, mapPixels);

  SetTextColor(dc, display.Color_APP_Scale);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  HPEN scalePen = CreatePen(PS_SOLID, ScaledPixels(s), display.Color_APP_Scale);
  HPEN previousPen = SelectObject(dc, scalePen);
  // Transparent mode keeps the labels from painting a box over the picture.
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  // The scale is drawn first; its anchor tells the north mark where to sit.
  picture.DrawNorthMark(picture.DrawRangeScale());
  // Mode, pen and font are restored before the new pen and font are deleted.
  SetBkMode(dc, previousMode);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousFont);
  DeleteObject(scalePen);
  DeleteObject(font);
}

void RenderInsetPictureAnew(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int windowId) {
  const std::optional<WindowObject> window = DecodeFamilyWindow(windowId);
  const bool approach = window && window->Family == WindowFamily::ApproachInset;
  const bool tower = window && window->Family == WindowFamily::TowerInset;
  // Any id that is not an APP or TSW window is ignored.
  if (!approach && !tower) return;
  std::vector<DisplayWindow>& windows = approach ? display.ApproachWindows : display.TowerWindows;
  const std::size_t index = static_cast<std::size_t>(window->Index);
  // A stale index draws nothing.
  if (index >= windows.size()) return;
  SizeInsetWindow(windows[index], approach);
  if (approach) {
    RenderApproachWindow(screen, display, windows[index]);
  } else {
    RenderTowerWindow(screen, display, windows[index]);
  }
}

void RedrawMapPictures(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display) {
  for (std::size_t i = 0; i < display.ApproachWindows.size(); ++i)
    RenderInsetPictureAnew(screen, display, ApproachInsetWindowIdBase + static_cast<int>(i));
  for (std::size_t i = 0; i < display.TowerWindows.size(); ++i)
    RenderInsetPictureAnew(screen, display, TowerInsetWindowIdBase + static_cast<int>(i));
  // Asked once, after every picture is rebuilt.
  screen.RefreshMapContent();
}
