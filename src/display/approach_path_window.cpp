// The approach-path window (99000 + i): one approach path of the display's
// airport as a profile (altitude over distance from the threshold) above a
// top view (lateral offset over distance), every aircraft on the approach
// placed on both with history, prediction and label, and the approach-path
// monitoring of the path, whose alerts the refresh collects.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "display/approach_monitoring.h"
#include "display/drawing_objects.h"
#include "display/label_lines.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/tool_window_drawing.h"
#include "interaction/labels/aircraft_info.h"
#include "interaction/interaction_state.h"
#include "display/window_frame.h"
#include "maps/symbol_programs.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/host_ids.h"
#include "shared/kinematics.h"
#include "shared/state.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CRadarTarget;
using EuroScopePlugIn::CRadarTargetPositionData;

namespace {

// A window smaller than this (body pixels each way) is kept at this size, so
// the scales of the picture never divide by zero.
constexpr int MinimumBodySize = 15;

// The scales of one window's picture (all pixel values truncated toward zero).
struct ApwGeometry {
  // Window rectangle, title height H, and sx/sy, which map a 370 × 185 design grid onto the body.
  // sigma mirrors the picture when the threshold sits on the right. p is signed pixels per NM
  // along the distance axis. k sets how far the top view widens per NM. X0 is the threshold's x,
  // and Y0 is the baseline 30 grid units above the bottom.
  ApwGeometry(const ApproachPath& path, int maxDistance) : Path(path), M(maxDistance) {
    L = path.windowLeft;
    T = path.windowTop;
    R = path.windowRight;
    B = path.windowBottom;
    H = W(15);
    sx = (R - L) / 370.0;
    sy = (B - T - H) / 185.0;
    sigma = path.leftSide ? 1 : -1;
    k = 20.0 * sigma / M;
    p = (R - L - X(40)) * sigma / static_cast<double>(M);
    X0 = path.leftSide ? L + X(10) : R - X(10);
    X1 = path.leftSide ? R - X(10) : L + X(10);
    Y0 = B - Y(30);
    // F is the distance axis span (R - L - X(20)) / |p| NM, in feet. v then makes a climb at
    // verticalAngle degrees over F rise exactly from Y0 to T + H + Y(50). That is the path line
    // DrawBackground draws. Amax is the highest altitude the body height holds at scale v.
    const double F = (R - L - X(20)) * 6076.115485564304 / std::fabs(p);
    v = (B - T - H - Y(80)) / (std::tan(path.verticalAngle * DegToRad) * F);
    Amax = static_cast<int>(((B - T) - 45 * sy) / v) + path.thresholdAltitude;
  }

  const ApproachPath& Path;
  double Sw = gSettings.System_GUI_Scale_Windows;
  int M;
  int L, T, R, B, H;
  double sx, sy, k, p, v;
  int sigma, X0, X1, Y0, Amax;

  // W scales by the window GUI scale, X and Y by the picture scales.
  int W(double value) const { return ScaledPixels(value * Sw); }
  int X(double value) const { return ScaledPixels(value * sx); }
  int Y(double value) const { return ScaledPixels(value * sy); }

  // Along-course distance to the threshold, lateral offset (right of the
  // course positive) and their angle, of a position.
  struct Offsets {
    double Distance, Delta, Along, Lateral;
  };
  // Along is d·cos(delta) and Lateral is d·sin(delta). A delta beyond ±90° makes Along negative.
  Offsets Measure(const CPosition& position) const {
    const double d = position.DistanceTo(Path.position);
    const double delta = AngleDifference(false, InitialBearing(position, Path.position, true), Path.course);
    return {d, delta, std::cos(delta * DegToRad) * d, std::sin(delta * DegToRad) * d};
  }
  // Profile point and top-view point of a position at an altitude.
  struct Plot {
    POINT Profile, Top;
  };
  Plot Project(const CPosition& position, int altitude) const {
    const Offsets o = Measure(position);
    // The lateral offset is divided by the larger half-width and mirrored with sigma. With widths
    // 1 and 2, an offset of 1 NM gives ∓0.5.
    const double n = o.Lateral * -sigma / std::max(Path.widthLeft, Path.widthRight);
    Plot plot;
    plot.Profile = {X0 + ScaledPixels(o.Along * p), Y0 - ScaledPixels((altitude - Path.thresholdAltitude) * v)};
    // The top view widens with Along exactly like the grid's spread j·k·sx. It is centred on Y0,
    // where n = ±1 lands 20 grid units off.
    plot.Top = {plot.Profile.x + ScaledPixels(n * o.Along * k * sx), Y0 + ScaledPixels(20 * sy * n)};
    return plot;
  }
};

// Keeps the window's rectangle at least the minimum size, giving a window
// without a corner of its own the default size.
void SizeWindow(ApproachPath& path, int titleHeight) {
  // Both corners at -1 mean no stored size, so the default size applies.
  if (path.windowRight == -1 && path.windowBottom == -1) {
    path.windowRight = path.windowLeft + gSettings.Window_APW_DefSize.x;
    path.windowBottom = path.windowTop + gSettings.Window_APW_DefSize.y;
  }
  // Enforced after the default, so a stored size smaller than the minimum is enlarged too.
  path.windowRight = std::max(path.windowRight, path.windowLeft + MinimumBodySize);
  path.windowBottom = std::max(path.windowBottom, path.windowTop + titleHeight + MinimumBodySize);
}

// The objects the window draws with, made and released with it.
struct ApwTools {
  // The four symbol slots follow KindOf: 0 selected, 1 arrival, 2 departure, 3 other. The selected
  // fill is SelectedSymbolColors[2].
  ApwTools(const CAXscreen& d, PhaseObjects& own, int s)
      : Grid(own.Pen(s, d.Color_AppPath_Grid)),
        Grid5(own.Pen(s, d.Color_AppPath_Grid5)),
        Path(own.Pen(s, d.Color_AppPath_Path)),
        Selected(own.Pen(s, d.Color_Selected)),
        Track(own.Pen(s, d.Color_AppPath_Track)),
        FillH(own.Brush(d.Color_AppPath_Fill_H)),
        FillV(own.Brush(d.Color_AppPath_Fill_V)),
        TrackBrush(own.Brush(d.Color_AppPath_Track)) {
    // Symbol pens and brushes: the selection, then the categories.
    const COLORREF colours[] = {d.Color_Selected, d.Color_Arrival, d.Color_Departure, d.Color_Unknown};
    const COLORREF fills[] = {d.SelectedSymbolColors[2], d.Color_Arrival, d.Color_Departure, d.Color_Unknown};
    for (int i = 0; i < 4; ++i) {
      SymbolPens[i] = own.Pen(1, colours[i]);
      SymbolBrushes[i] = own.Brush(fills[i]);
      SymbolColours[i] = fills[i];
    }
  }
  HPEN Grid, Grid5, Path, Selected, Track;
  HBRUSH FillH, FillV, TrackBrush;
  HPEN SymbolPens[4];
  HBRUSH SymbolBrushes[4];
  COLORREF SymbolColours[4];
};

constexpr int SelectedKind = 0;
// Other, and any value not listed, gives kind 3.
int KindOf(TrafficCategory c) {
  switch (c) {
    case TrafficCategory::Arrival: return 1;
    case TrafficCategory::Departure: return 2;
    case TrafficCategory::Other: break;
  }
  return 3;
}

void Line(HDC dc, POINT a, POINT b) {
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}

// A dot of `size` pixels around a point, or one pixel when it is smaller than 2.
void Dot(HDC dc, POINT at, int size, COLORREF colour, HBRUSH brush) {
  if (size < 2) {
    SetPixel(dc, at.x, at.y, colour);
    return;
  }
  // An even size extends right and down. Size 4 covers x-1..x+2, and size 3 covers x-1..x+1.
  RECT r{at.x - (size - 1) / 2, at.y - (size - 1) / 2, at.x + size / 2 + 1, at.y + size / 2 + 1};
  FillRect(dc, &r, brush);
}

void DrawBackground(HDC dc, const ApwGeometry& g, const ApwTools& tools) {
  const int M = g.M;
  // The shading runs from 0.6 NM to just past the last grid line at M NM.
  const double farEnd = M + 0.2;
  SelectObject(dc, static_cast<HPEN>(GetStockObject(NULL_PEN)));
  SelectObject(dc, tools.FillH);
  const POINT band[] = {
      {g.X0 + ScaledPixels(0.6 * g.p) - ScaledPixels(0.12 * g.k * g.sx), g.Y0 - g.Y(4)},
      {g.X0 + ScaledPixels(farEnd * g.p) - ScaledPixels(farEnd * 0.7 * g.k * g.sx), g.Y0 - g.Y(14)},
      {g.X0 + ScaledPixels(farEnd * g.p) + ScaledPixels(farEnd * 0.7 * g.k * g.sx), g.Y0 + g.Y(14)},
      {g.X0 + ScaledPixels(0.6 * g.p) + ScaledPixels(0.12 * g.k * g.sx), g.Y0 + g.Y(4)}};
  Polygon(dc, band, 4);
  for (int j = 0; j <= M; ++j) {
    const int x = g.X0 + ScaledPixels(j * g.p);
    const int spread = ScaledPixels(j * g.k * g.sx);
    // Each fifth NM, not the threshold line, uses the heavier grid pen.
    SelectObject(dc, j > 0 && j % 5 == 0 ? tools.Grid5 : tools.Grid);
    Line(dc, {x - spread, g.B - g.Y(50)}, {x + spread, g.B - g.Y(10)});
  }
  SelectObject(dc, static_cast<HPEN>(GetStockObject(NULL_PEN)));
  SelectObject(dc, tools.FillV);
  const POINT wedge[] = {{g.X0 + ScaledPixels(0.6 * g.p), g.Y0 - g.Y(20)},
                         {g.X0 + ScaledPixels(farEnd * g.p), g.T + g.H + g.Y(15)},
                         {g.X0 + ScaledPixels(farEnd * g.p), g.T + g.H + g.Y(80)},
                         {g.X0 + ScaledPixels(0.6 * g.p), g.Y0 - g.Y(2)}};
  Polygon(dc, wedge, 4);
  for (int j = 0; j <= M; ++j) {
    const int x = g.X0 + ScaledPixels(j * g.p);
    SelectObject(dc, j > 0 && j % 5 == 0 ? tools.Grid5 : tools.Grid);
    Line(dc, {x, g.T + g.W(20)}, {x, g.Y0});
  }
  SelectObject(dc, tools.Grid);
  Line(dc, {g.X0, g.T + g.W(20)}, {g.X0, g.B - g.Y(10)});
  Line(dc, {g.X1, g.Y0}, {g.X0, g.Y0});
  SelectObject(dc, tools.Path);
  // This line matches the glide path, because v was derived for this end point.
  Line(dc, {g.X0, g.Y0}, {g.X1, g.T + g.H + g.Y(50)});
}

// Everything one refresh of one window works with.
class ApproachPathPass {
 public:
  ApproachPathPass(CAXscreen& d, HDC dc, WindowDrawingSet& set, int windowId, ApproachPath& path,
                   const ApwGeometry& g, const ApwTools& tools, AlertMap& alerts)
      : d_(d), dc_(dc), set_(set), id_(windowId), path_(path), g_(g), tools_(tools), alerts_(alerts) {}

  // The hovered aircraft is skipped in the loop and drawn last, on top, where its profile point is
  // recorded.
  void Run(EuroScopePlugIn::CPlugIn& host) {
    const std::string& hovered = gInteraction.HoveredCallsign;
    for (CRadarTarget t = host.RadarTargetSelectFirst(); t.IsValid(); t = host.RadarTargetSelectNext(t)) {
      if (!hovered.empty() && HostLabelText(t.GetCallsign()) == hovered) continue;
      Aircraft(t, false);
    }
    if (hovered.empty()) return;
    const CRadarTarget t = host.RadarTargetSelect(hovered.c_str());
    if (t.IsValid()) Aircraft(t, true);
  }

 private:
  void Leave(const std::string& callsign) { path_.monitored.erase(callsign); }

  void Aircraft(const CRadarTarget& target, bool hovered) {
    const std::string callsign = HostLabelText(target.GetCallsign());
    const CRadarTargetPositionData position = target.GetPosition();
    const int flags = position.GetRadarFlags();
    // Each early return below both hides the aircraft and removes it from monitoring.
    if (flags < 1) return Leave(callsign);
    const int pressureAltitude = position.GetPressureAltitude();
    // The aircraft must fit below the profile's top, Amax, and fly at least 50 ft above the
    // airport elevation.
    if (pressureAltitude > g_.Amax || pressureAltitude < gSettings.CurrentViewSettings.Airport_Elevation + 50) {
      return Leave(callsign);
    }
    const CPosition where = position.GetPosition();
    const ApwGeometry::Offsets o = g_.Measure(where);
    if (o.Distance > g_.M + 1) return Leave(callsign);
    // A Delta over 90° puts the aircraft behind the threshold, with Along negative.
    if (std::fabs(o.Delta) > 90) return Leave(callsign);
    const double trackError = AngleDifference(true, CalcTrack(target, true), path_.course);
    if (trackError > 60) return Leave(callsign);

    // The same rounding, 25 ft when flags reach 4 and else 100 ft, serves the plot, the history
    // and the monitoring.
    const bool to25 = flags >= 4;
    const int altitude = RoundAltitude(pressureAltitude, to25);
    const CFlightPlan plan = target.GetCorrelatedFlightPlan();
    MonitoredAircraft monitored{callsign,
                                plan.IsValid() ? HostLabelText(plan.GetCallsign())
                                               : HostLabelText(position.GetSquawk()),
                                where,
                                altitude,
                                o.Distance,
                                trackError,
                                CalcVerticalSpeed(target) > gSettings.System_APM_MissedApp_ROC,
                                to25};
    // Beyond the lateral limits the aircraft is not drawn; a monitored one
    // still deviating inside the monitoring's bands keeps its lateral alert.
    if (o.Lateral < -path_.widthLeft || o.Lateral > path_.widthRight) {
      if (d_.System_APM >= 1) {
        MonitorLateralExit(path_, monitored, alerts_);
      } else {
        Leave(callsign);
      }
      return;
    }

    const ApwGeometry::Plot plot = g_.Project(where, altitude);
    if (hovered) {
      path_.selectedPlotX = plot.Profile.x;
      path_.selectedPlotY = plot.Profile.y;
    }
    const TrafficCategory category = TrafficCategoryOf(plan, gInteraction.CurrentScreenAirport);
    const bool selectedColours = hovered && d_.ApwLabel_UseSelColor;
    const int kind = selectedColours ? SelectedKind : KindOf(category);
    HPEN categoryPen = CategoryPen(kind);

    // The order is history, prediction and top-view marker. Then, only with flags of 2 or more:
    // monitoring, symbol and label.
    History(target, position, to25);
    Prediction(target, where, altitude, plot, flags, categoryPen);
    const int z = ScaledPixels(gSettings.System_GUI_Scale_Tracks);
    RECT marker{plot.Top.x - 2 * z, plot.Top.y - 2 * z, plot.Top.x + 2 * z + 1, plot.Top.y + 2 * z + 1};
    FillRect(dc_, &marker, tools_.TrackBrush);
    // With flags of 1 the aircraft appears in the top view only and leaves monitoring.
    if (flags < 2) return Leave(callsign);

    // Monitoring does not depend on what the label shows.
    if (d_.System_APM >= 1) MonitorApproach(path_, monitored, gShared.AlertMap_APM, alerts_);

    SetTextColor(dc_, TextColour(kind, plan));
    Symbol(position, plot.Profile, kind, categoryPen);
    Label(target, plan, category, hovered, flags, plot.Profile);
  }

  HPEN CategoryPen(int kind) const {
    switch (kind) {
      case SelectedKind: return tools_.Selected;
      case 1: return set_.ArrivalPen;
      case 2: return set_.DeparturePen;
      default: return set_.UnknownPen;
    }
  }

  // With Label_Use_Assumed_Other_Colors, an arrival or departure not tracked by this controller
  // takes the unknown colour.
  COLORREF TextColour(int kind, const CFlightPlan& plan) const {
    if (kind == SelectedKind) return tools_.SymbolColours[SelectedKind];
    if (kind == 3) return d_.Color_Unknown;
    const COLORREF own = kind == 1 ? d_.Color_Arrival : d_.Color_Departure;
    if (!d_.Label_Use_Assumed_Other_Colors) return own;
    return plan.IsValid() && plan.GetTrackingControllerIsMe() ? own : d_.Color_Unknown;
  }

  // position is a copy, so the walk back changes only this routine's value. Skipped positions
  // still count toward historyDots, and the walk stops at the first invalid one.
  void History(const CRadarTarget& target, CRadarTargetPositionData position, bool to25) {
    const int z = ScaledPixels(gSettings.System_GUI_Scale_Tracks);
    const SymbolProgram& symbol = gStands.TargetSymbols.Of(SymbolKind::GND_HISTORY);
    for (int step = 0; step < path_.historyDots; ++step) {
      position = target.GetPreviousPosition(position);
      if (!position.IsValid()) break;
      const int flags = position.GetRadarFlags();
      if (flags < 1) continue;
      const ApwGeometry::Plot plot =
          g_.Project(position.GetPosition(), RoundAltitude(position.GetPressureAltitude(), to25));
      Dot(dc_, plot.Top, z, d_.Color_AppPath_Track, tools_.TrackBrush);
      if (flags < 2) continue;
      if (symbol.empty()) {
        Dot(dc_, plot.Profile, z, d_.Color_Unknown, tools_.SymbolBrushes[3]);
      } else {
        DrawTargetSymbol(dc_, symbol, tools_.SymbolPens[3], tools_.SymbolBrushes[3], d_.Color_Unknown, plot.Profile.x,
                         plot.Profile.y);
      }
    }
  }

  void Prediction(const CRadarTarget& target, const CPosition& where, int altitude, const ApwGeometry::Plot& plot,
                  int flags, HPEN categoryPen) {
    const int t = path_.predictionSeconds;
    if (t < 1) return;
    // The point lies t/3600 hours ahead along the track at CalcGS's speed. The altitude changes by
    // t/60 times CalcVerticalSpeed, so t = 90 adds 1.5 times the vertical speed.
    const CPosition ahead = GeoDestination(where, CalcTrack(target, true), t / 3600.0 * CalcGS(target), false);
    const int aheadAltitude = altitude + static_cast<int>(std::lround(t / 60.0 * CalcVerticalSpeed(target)));
    const ApwGeometry::Plot predicted = g_.Project(ahead, aheadAltitude);
    SelectObject(dc_, tools_.Track);
    Line(dc_, plot.Top, predicted.Top);
    // The profile part of the prediction needs flags of 2 or more, like the symbol.
    if (flags < 2) return;
    SelectObject(dc_, categoryPen);
    Line(dc_, plot.Profile, predicted.Profile);
  }

  void Symbol(const CRadarTargetPositionData& position, POINT at, int kind, HPEN categoryPen) {
    // The SPI program is chosen when GetTransponderI is set.
    const SymbolProgram& symbol =
        gStands.TargetSymbols.Of(position.GetTransponderI() ? SymbolKind::GND_SSR_SPI : SymbolKind::GND_SSR);
    if (!symbol.empty()) {
      DrawTargetSymbol(dc_, symbol, tools_.SymbolPens[kind], tools_.SymbolBrushes[kind], tools_.SymbolColours[kind],
                       at.x, at.y);
      return;
    }
    const int q = ScaledPixels(4 * gSettings.System_GUI_Scale_Tracks);
    SelectObject(dc_, categoryPen);
    MoveToEx(dc_, at.x - q, at.y - q, nullptr);
    LineTo(dc_, at.x + q, at.y - q);
    LineTo(dc_, at.x + q, at.y + q);
    LineTo(dc_, at.x - q, at.y + q);
    // GDI LineTo leaves out its end point, so ending one pixel past the start corner closes the
    // square.
    LineTo(dc_, at.x - q, at.y - q - 1);
  }

  POINT OffsetOfLabel(const std::string& callsign) const {
    const auto placed = path_.labelOffsets.find(callsign);
    // A label moved for this callsign keeps its stored offset. Otherwise slot 3's offset is scaled
    // by the track scale and mirrored in x when leftSide.
    if (placed != path_.labelOffsets.end()) return POINT{placed->second.first, placed->second.second};
    const double St = gSettings.System_GUI_Scale_Tracks;
    const ::LabelOffset& base = d_.LabelOffsets[3];
    return POINT{RoundedPixels((path_.leftSide ? -base.dx : base.dx) * St), RoundedPixels(base.dy * St)};
  }

  void Label(const CRadarTarget& target, const CFlightPlan& plan, TrafficCategory category, bool hovered, int flags,
             POINT at) {
    // Flags of 4 or more pick the callsign layout, else a correlated plan, else none.
    const LabelPlan kind = flags >= 4       ? LabelPlan::ByCallsign
                           : plan.IsValid() ? LabelPlan::Correlated
                                            : LabelPlan::None;
    const int type = WindowLabelObjectType(id_, kind);
    LabelItemContext context(d_, d_, LabelKind::Apw, category, target, plan, hovered, flags >= 2, flags >= 4, type);
    context.SharePassMemo(memo_);
    const MeasuredLabel label =
        MeasureLabel(context, d_.LabelLayouts, LayoutKindApw, LabelLayoutCategory(plan, category), dc_);
    // A zero-width label adds neither lines nor a clickable object.
    if (label.Width < 1) return;
    const std::string callsign = HostLabelText(target.GetCallsign());
    const POINT offset = OffsetOfLabel(callsign);
    Line(dc_, at, {at.x + offset.x, at.y + offset.y});
    int ax = at.x + offset.x;
    const int ay = at.y + offset.y - 2;
    // A leftward offset places the label so that it ends 2 px before the leader's end.
    if (offset.x < 0) ax -= label.Width + 2;
    const int cy = set_.ApwLabelExtent.cy;
    RECT box = LabelBox(label, ax, ay, cy);
    if (hovered) {
      EmphasiseLabelBox(dc_, box, d_.ApwLabel_Transparency_Bg, d_.Color_SelectedLabelFill_APW,
                        d_.ApwLabel_Transparency_Bd, d_.Color_SelectedLabelBorder_APW, set_.WindowLineWidth,
                        TA_LEFT | TA_TOP);
    }
    // Only the clickable box is clamped to the body; the drawing is held by the clip region.
    box.left = std::max<LONG>(box.left, g_.L);
    box.top = std::max<LONG>(box.top, g_.T + g_.H);
    box.right = std::min<LONG>(box.right, g_.R);
    box.bottom = std::min<LONG>(box.bottom, g_.B);
    // The tooltip uses the target's callsign when flags reach 4, the plan's callsign when only a
    // plan correlates, and else the fixed text.
    std::string tooltip = "Unassociated track";
    if (flags >= 4) {
      tooltip = BuildAircraftInfoText(d_, d_, callsign);
    } else if (plan.IsValid()) {
      tooltip = BuildAircraftInfoText(d_, d_, HostLabelText(plan.GetCallsign()));
    }
    d_.AddScreenObject(type, callsign.c_str(), box, true, tooltip.c_str());
    DrawLabelLines(context, label, dc_, ax, ay, cy);
  }

  CAXscreen& d_;
  HDC dc_;
  WindowDrawingSet& set_;
  int id_;
  ApproachPath& path_;
  const ApwGeometry& g_;
  const ApwTools& tools_;
  AlertMap& alerts_;
  // The window's labels share one font and what is looked up once a pass.
  LabelPassMemo memo_;
};

// The settings line that describes the window, over its top, while the
// airport data is shown and the pointer is over the window.
void DrawDebugStrip(CAXscreen& d, HDC dc, WindowDrawingSet& set, int id, const ApproachPath& path,
                    const ApwGeometry& g) {
  // The strip shows the window as a settings line. The count field is 2 when a runway is linked,
  // else 1. The size is taken after SizeWindow.
  RECT strip{g.L, g.T + g.H, g.R, g.T + g.H + g.W(15)};
  d.AddScreenObject(id, FrameIds::SettingsLines, strip, false, "");
  FillRect(dc, &strip, set.TitleBarBrush);
  SelectObject(dc, set.WindowFont);
  SetTextColor(dc, d.Color_WTitleText);
  const std::string link = path.autoOpenRunway.empty() ? std::string() : "/" + path.autoOpenRunway;
  TextOutA(dc, g.L + g.W(5), g.T + g.H + g.W(12),
           fmt::format("Window_APW={:s}{:s},{:d},{:d},{:d},{:d},{:d}", path.runway, link,
                       path.autoOpenRunway.empty() ? 1 : 2, path.windowLeft, path.windowTop, g.R - g.L, g.B - g.T));
}

void DrawGrip(CAXscreen& d, HDC dc, WindowDrawingSet& set, PhaseObjects& own, int id, const ApwGeometry& g) {
  // Style 0 uses the common grip. Other styles draw diagonal pairs every 4 px, so size 14 gives
  // pairs at 14, 10, 6 and 2.
  if (d.DisplayStyle == 0) {
    DrawResizeGrip(d, dc, id, g.R, g.B, set.BorderPen, set.TitleBarBrush);
    return;
  }
  const int size = g.W(14);
  d.AddScreenObject(id, FrameIds::Resize, RECT{g.R - size, g.B - size, g.R, g.B}, true, "");
  SelectObject(dc, own.Pen(1, d.Color_WTitleBar));
  for (int s = size; s >= 2; s -= 4) {
    Line(dc, {g.R - 1, g.B - s + 1}, {g.R - s, g.B});
    Line(dc, {g.R - 1, g.B - s + 2}, {g.R - s + 1, g.B});
  }
  SelectObject(dc, set.BorderPen);
}

}  // namespace

void DrawApproachPathWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set, AlertMap& apmAlerts) {
  // The window id minus the base gives the path index, and an id out of range draws nothing.
  const std::size_t index = static_cast<std::size_t>(windowId - ApproachPathWindowIdBase);
  if (index >= display.ApproachPathWindows.size()) return;
  ApproachPath& path = display.ApproachPathWindows[index];
  // The window draws only when open, on the current airport, and while ground mode is active.
  if (!path.windowOpen || path.airport != gSettings.CurrentViewSettings.AirportIcao ||
      !gInteraction.GroundModeActive) {
    return;
  }
  EuroScopePlugIn::CPlugIn* host = display.GetPlugIn();
  if (!host) return;

  // Sizing comes first so the geometry sees the minimum size. The title height is 15 scaled
  // pixels.
  SizeWindow(path, ScaledPixels(15 * gSettings.System_GUI_Scale_Windows));
  // The clamp to 1..99 keeps M from reaching zero in k and p.
  const ApwGeometry g(path, std::clamp(display.Window_APW_MaxDist, 1, 99));
  PhaseObjects own(dc);
  const ApwTools tools(display, own, set.WindowLineWidth);

  own.Select(set.WindowFont);
  const std::string title = path.runway + (display.DisplayStyle == 1 ? " Approach Path" : " APPROACH PATH");
  DrawWindowFrame(display, display, dc, windowId, title.c_str(), windowId, BodyIds::ApproachPath, g.L, g.T, g.R, g.B,
                  true, false, false);

  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  // GetClipRgn returns 1 only when a clip region exists. Without one, the clip is restored to
  // none.
  const bool hadClip = GetClipRgn(dc, saved) == 1;
  // Drawing is clipped to the body below the title.
  HRGN clip = CreateRectRgn(g.L + 1, g.T + g.W(14) + 1, g.R, g.B);
  SelectClipRgn(dc, clip);
  own.Select(tools.Grid);
  DrawBackground(dc, g, tools);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  own.Select(set.ApwLabelFont);

  // With System_APM 1, callsigns whose target no longer exists are dropped. Any other value
  // empties the set before the pass.
  if (display.System_APM == 1) {
    std::erase_if(path.monitored, [host](const std::string& c) { return !host->RadarTargetSelect(c.c_str()).IsValid(); });
  } else {
    path.monitored.clear();
  }
  ApproachPathPass(display, dc, set, windowId, path, g, tools, apmAlerts).Run(*host);

  // The earlier clip is restored and both regions are freed before the strip and grip are drawn.
  SelectClipRgn(dc, hadClip ? saved : nullptr);
  DeleteObject(clip);
  DeleteObject(saved);
  if (gInteraction.ShowAirportData && gInteraction.WindowUnderCursor == windowId) {
    DrawDebugStrip(display, dc, set, windowId, path, g);
  }
  DrawGrip(display, dc, set, own, windowId, g);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
}
