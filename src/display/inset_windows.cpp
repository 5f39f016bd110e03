// Phase 3: the APP and TSW inset windows of a ground display. Each draws
// its frame, copies its picture, draws (TSW) raw video and its aircraft
// clipped to its body, and adds the debug lines, the resize grip and its
// border; its fonts, pens and brushes live for the one window.
#include <string>

#include <fmt/format.h>

#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/traffic_drawing.h"
#include "interaction/interaction_state.h"
#include "display/window_frame.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"

namespace {

// The window of `windowId` among `windows`, or null.
DisplayWindow* WindowOf(std::vector<DisplayWindow>& windows, int windowId) {
  const std::optional<WindowObject> window = DecodeWindowObject(windowId);
  // A failed decode makes the index equal to size(), and that index, like any other out of range,
  // yields null.
  const std::size_t index = window ? static_cast<std::size_t>(window->Index) : windows.size();
  return index < windows.size() ? &windows[index] : nullptr;
}

// Dragged label offsets of aircraft the host no longer has go once a minute.
void DropGoneLabelOffsets(CAXscreen& display, DisplayWindow& w) {
  // Pruning runs only when TimerCounterSeen is a multiple of 60, including 0. Without a host, the
  // offsets are kept.
  if (display.TimerCounterSeen % 60 != 0) return;
  EuroScopePlugIn::CPlugIn* host = display.GetPlugIn();
  if (!host) return;
  std::erase_if(w.LabelOffsetMap,
                [host](const auto& entry) { return !host->RadarTargetSelect(entry.first.c_str()).IsValid(); });
}

// While the sync switches are on, a TSW window takes the display's label,
// track and raw-video values at every refresh.
void FollowDisplay(const CAXscreen& d, DisplayWindow& w) {
  // The two switches act independently: one copies the label and track values, the other copies
  // the raw-video values.
  if (gSettings.Window_TSW_Sync_Display) {
    w.ShowTraffic = d.GroundLabel;
    w.HistoryDots = d.Track_HistoryDots_GND;
    w.HeadingLine = d.Track_Heading_Line;
    w.AltFilterAal = d.System_GroundMode_AltFilter_AAL;
    w.LabelFilters = {d.GroundLabel_Filter_Stby, d.GroundLabel_Filter_Squawk_Error, d.GroundLabel_Filter_NoState,
                      d.GroundLabel_Filter_OnFreq, d.GroundLabel_Filter_Parked};
  }
  if (gSettings.Window_TSW_Sync_RawVideo) {
    w.RawVideo = d.RawVideo;
    w.RawVideoBrightness = d.RawVideo_Brightness;
    w.RawVideoAfterglow = d.RawVideo_Afterglow;
    w.RawVideoMaxHistory = d.RawVideo_MaxHistory;
  }
}

std::string InsetWindowTitle(const CAXscreen& d, const DisplayWindow& w, bool approach) {
  if (approach) {
    if (d.ApproachWindows.size() == 1) return "APP";
    // With one approach window the title has no number. Otherwise, for Number 2, style 0 gives
    // "APP2" and any other style gives "APP(2)"; tower windows give "TSW2" or "CTR(2)".
    return fmt::format(fmt::runtime(d.DisplayStyle != 0 ? "APP({:d})" : "APP{:d}"), w.Number);
  }
  return fmt::format(fmt::runtime(d.DisplayStyle != 0 ? "CTR({:d})" : "TSW{:d}"), w.Number);
}

// The four settings lines that would set this window's place, centre,
// rotation and scale.
void DrawDebugLines(CAXscreen& d, HDC dc, const DisplayWindow& w, int windowId, bool approach,
                    const WindowDrawingSet& set) {
  const double s = gSettings.System_GUI_Scale_Windows;
  const int t5 = ScaledPixels(5 * s);
  const int t12 = ScaledPixels(12 * s);
  const int t15 = ScaledPixels(15 * s);
  // The panel lies just below the title bar and is four rows of t15 high; it is registered as the
  // window's SettingsLines object.
  const RECT area{w.Left, w.Top + t15, w.Right, w.Top + t15 + 4 * t15};
  d.AddScreenObject(windowId, FrameIds::SettingsLines, area, false, "");
  FillRect(dc, &area, set.TitleBarBrush);
  SelectObject(dc, set.WindowFont);
  SetTextColor(dc, d.Color_WTitleText);
  const char* key = approach ? "Window_APP" : "Window_TSW";
  // Tower windows write Number minus one, so TSW window 1 prints "Window_TSW=0,1,...". Width and
  // height are derived from the edges.
  const int n = approach ? w.Number : w.Number - 1;
  const std::string lines[] = {
      fmt::format("{}={:d},1,{:d},{:d},{:d},{:d}", key, n, w.Left, w.Top, w.Right - w.Left, w.Bottom - w.Top),
      fmt::format("{}_CenterPos={:d},{:.9f},{:.9f}", key, n, w.Centre.m_Latitude, w.Centre.m_Longitude),
      w.AutoRotation ? fmt::format("{}_Rotation={:d},Auto", key, n)
                     : fmt::format("{}_Rotation={:d},{:.3f}", key, n, w.Rotation),
      fmt::format("{}_Scale={:d},{:.3f}", key, n, w.Scale),
  };
  // The first baseline is t12 below the title bar, and each following line is t15 lower.
  int y = w.Top + t15 + t12;
  for (const std::string& line : lines) {
    TextOutA(dc, w.Left + t5, y, line);
    y += t15;
  }
}

// The resize grip at the lower right corner: a box in the classic style,
// diagonal line pairs in the flat one.
void DrawResizeGrip(CAXscreen& d, HDC dc, const DisplayWindow& w, int windowId, const WindowDrawingSet& set) {
  const int t14 = ScaledPixels(14 * gSettings.System_GUI_Scale_Windows);
  // The grip is registered as a t14 square in the lower right corner in both styles.
  d.AddScreenObject(windowId, FrameIds::Resize, RECT{w.Right - t14, w.Bottom - t14, w.Right, w.Bottom}, true, "");
  if (d.DisplayStyle == 0) {
    SelectObject(dc, set.BorderPen);
    SelectObject(dc, set.TitleBarBrush);
    Rectangle(dc, w.Right - t14, w.Bottom - t14, w.Right, w.Bottom);
    return;
  }
  HPEN pen = CreatePen(PS_SOLID, 1, d.Color_WTitleBar);
  SelectObject(dc, pen);
  // Each pass draws two adjacent diagonals one pixel apart, stepping 4 pixels inward; with t14=14
  // that gives k = 14, 10, 6 and 2, which is four pairs.
  for (int k = t14; k >= 2; k -= 4) {
    MoveToEx(dc, w.Right - 1, w.Bottom - k + 1, nullptr);
    LineTo(dc, w.Right - k, w.Bottom);
    MoveToEx(dc, w.Right - 1, w.Bottom - k + 2, nullptr);
    LineTo(dc, w.Right - k + 1, w.Bottom);
  }
  // BorderPen is selected before the local pen is deleted, so the deleted pen is never left
  // selected.
  SelectObject(dc, set.BorderPen);
  DeleteObject(pen);
}

void DrawInsetWindow(HDC dc, int windowId, CAXscreen& d, WindowDrawingSet& set, bool approach) {
  InteractionState& ui = gInteraction;
  DisplayWindow* window = WindowOf(approach ? d.ApproachWindows : d.TowerWindows, windowId);
  // Nothing is drawn unless the id maps to an existing, open window while ground mode is active.
  if (!window || !window->Open || !ui.GroundModeActive) return;
  DisplayWindow& w = *window;
  DropGoneLabelOffsets(d, w);
  if (!approach) FollowDisplay(d, w);

  const double s = gSettings.System_GUI_Scale_Windows;
  const int t14 = ScaledPixels(14 * s);
  const int t15 = ScaledPixels(15 * s);
  // objects and traffic live only for this call, so whatever TrafficDrawingSet makes through
  // objects is deleted, and the replaced selections are restored, when this function returns.
  PhaseObjects objects(dc);
  const TrafficDrawingSet traffic(d, objects, approach ? d.AppLabel_Font : d.GroundLabel_Font,
                                  approach ? d.SelectedSymbolColors[0] : d.Color_Selected);

  SelectObject(dc, set.WindowFont);
  const bool hovered = ui.WindowUnderCursor == windowId;
  const std::string title = InsetWindowTitle(d, w, approach);
  DrawWindowFrame(d, d, dc, windowId, title.c_str(), windowId, BodyIds::InsetPicture, w.Left, w.Top, w.Right, w.Bottom,
                  true, true, hovered);
  // Only the hovered window sets HoverKind, to its own id.
  if (hovered) ui.HoverKind = windowId;

  const int cx = (w.Left + w.Right) / 2;
  // cy is the middle of the body below the title bar; for example, with Top 100, Bottom 300 and
  // t14 14 it is 207.
  const int cy = (t14 + w.Top + w.Bottom) / 2;
  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  // GetClipRgn returns 1 only when the context has a clip region, so hadClip decides below between
  // putting that region back and removing clipping with null.
  const bool hadClip = GetClipRgn(dc, saved) == 1;
  // The body region starts one pixel inside the left edge and below the title line, so the picture
  // and traffic cannot overwrite the frame.
  HRGN body = CreateRectRgn(w.Left + 1, w.Top + t14 + 1, w.Right, w.Bottom);
  SelectClipRgn(dc, body);

  int pictureX = w.Left;
  int pictureY = w.Top + t14;
  if (w.Panning) {
    pictureX += w.PanDx;
    pictureY += w.PanDy;
  } else if (w.Resizing) {
    pictureX += (w.Right - w.Left - w.ResizeStartWidth) / 2;
    pictureY += (w.Bottom - w.Top - w.ResizeStartHeight) / 2;
  }
  // A window whose buffer has no context gets no picture copied.
  if (w.Buffer.Dc) BitBlt(dc, pictureX, pictureY, w.Buffer.Width, w.Buffer.Height, w.Buffer.Dc, 0, 0, SRCCOPY);

  const int kind = (approach ? DrawingKindApproachBase : DrawingKindTowerBase) + w.Number;
  InsetTrafficSurface surface{w, windowId, SurfaceProjection(d, d, kind, cx, cy),
                              RECT{w.Left, w.Top + (approach ? t15 : 0), w.Right, w.Bottom},
                              RECT{w.Left, w.Top + (approach ? t15 : t14), w.Right, w.Bottom}};
  if (!approach && w.RawVideo) {
    DrawRawVideoOutlines(d, dc, RawVideoLook{w.RawVideoBrightness, w.RawVideoAfterglow, w.RawVideoMaxHistory},
                         surface.Project);
  }
  SelectObject(dc, traffic.LabelFont);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  // Approach windows always draw traffic; tower windows draw it only when ShowTraffic is on.
  if (approach || w.ShowTraffic) DrawInsetTraffic(d, traffic, surface, approach);

  // The clip is restored before the debug lines, grip and border, which lie outside or on the edge
  // of the body.
  SelectClipRgn(dc, hadClip ? saved : nullptr);
  DeleteObject(saved);
  DeleteObject(body);

  if (gInteraction.ShowAirportData && hovered) DrawDebugLines(d, dc, w, windowId, approach, set);
  DrawResizeGrip(d, dc, w, windowId, set);
  SelectObject(dc, set.BorderPen);
  // The border runs along the title line and the right and bottom edges at minus one, so it stays
  // inside the window rectangle.
  MoveToEx(dc, w.Left, w.Top + t14, nullptr);
  LineTo(dc, w.Right - 1, w.Top + t14);
  LineTo(dc, w.Right - 1, w.Bottom - 1);
  LineTo(dc, w.Left, w.Bottom - 1);
  LineTo(dc, w.Left, w.Top + t14);
}

}  // namespace

void DrawApproachInsetWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  // Transparent mode stops the window's text from filling its background; the previous mode is
  // restored after drawing.
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  DrawInsetWindow(dc, windowId, display, set, true);
  SetBkMode(dc, previousMode);
}

void DrawTowerInsetWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set) {
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  DrawInsetWindow(dc, windowId, display, set, false);
  SetBkMode(dc, previousMode);
}
