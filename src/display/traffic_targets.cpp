// Phase 2: every radar target on the main display, in ground or tower
// drawing: history dots, the heading line or the prediction, the symbol, its
// screen object and the label; the aircraft under the pointer comes last.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/label_lines.h"
#include "display/traffic_drawing.h"
#include "interaction/aircraft_info.h"
#include "interaction/interaction_state.h"
#include "maps/symbol_programs.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/geodesy.h"
#include "shared/kinematics.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace {

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CRadarTarget;
using EuroScopePlugIn::CRadarTargetPositionData;

bool InArea(POINT p, const RECT& area) {
  return p.x >= area.left && p.x < area.right && p.y >= area.top && p.y < area.bottom;
}

const std::vector<SymbolOp>& Symbol(SymbolKind kind) { return gStands.TargetSymbols.Of(kind); }

class AircraftPass {
 public:
  AircraftPass(CAXscreen& display, PhaseObjects& objects)
      : d_(display), set_(display, objects), dc_(set_.Dc), host_(display.GetPlugIn()) {}

  void Run() {
    const InteractionState& ui = gInteraction;
    if (ui.GroundModeActive && d_.GroundLabel) {
      ground_ = true;
    } else if (!ui.TowerModeActive) {
      return;
    }
    if (!host_) return;
    if (ground_ && d_.Track_Heading_Line) {
      // Bearing of the screen's up direction, for the heading lines.
      screenUp_ = InitialBearing(d_.ConvertCoordFromPixelToPosition(POINT{100, 100}),
                                 d_.ConvertCoordFromPixelToPosition(POINT{100, 0}), true);
    }
    const std::string emphasised = ui.HoveredCallsign;
    for (CRadarTarget t = host_->RadarTargetSelectFirst(); t.IsValid(); t = host_->RadarTargetSelectNext(t)) {
      if (!emphasised.empty() && emphasised == HostLabelText(t.GetCallsign())) continue;
      Handle(t, false);
    }
    if (emphasised.empty()) return;
    const CRadarTarget t = host_->RadarTargetSelect(emphasised.c_str());
    if (t.IsValid()) Handle(t, true);
  }

  // The top bar fills with the background brush, which symbols may have
  // replaced.
  void End() { SelectObject(dc_, set_.BackgroundBrush); }

 private:
  void Handle(const CRadarTarget& t, bool emphasised) {
    TrafficTarget target;
    target.Target = t;
    target.Emphasised = emphasised;
    target.Callsign = HostLabelText(t.GetCallsign());
    target.Position = t.GetPosition();
    target.RadarFlags = target.Position.GetRadarFlags();
    target.Pixel = d_.ConvertCoordFromPositionToPixel(target.Position.GetPosition());
    const CFlightPlan byCallsign = host_->FlightPlanSelect(target.Callsign.c_str());
    modeSCapable_ = HasModeS(byCallsign) || target.RadarFlags >= 4;
    if (ground_) {
      target.Plan = byCallsign;
      DrawGround(target);
    } else {
      target.Plan = t.GetCorrelatedFlightPlan();
      DrawTower(target);
    }
  }

  // ---- Ground drawing ----

  void DrawGround(TrafficTarget& target) {
    const ViewSettings& view = d_.View;
    const int flags = target.RadarFlags;
    bool psr = true;
    target.ModeAShown = target.ModeSShown = true;
    if (gShared.Equip_ProMode) {
      psr = view.Airport_SMR_Track == 2 || (view.Airport_SMR_Track == 1 && flags > 0 && flags % 2 == 1);
      target.ModeAShown = (view.Airport_ModeA == 2 && (target.Position.GetTransponderC() || Spi(target))) ||
                          (view.Airport_ModeA == 1 && flags >= 2);
      target.ModeSShown = ModeSShown(flags);
    }
    if (!psr && !target.ModeAShown && !target.ModeSShown) return;
    if (gShared.Equip_ProMode && !target.ModeSShown) target.Plan = target.Target.GetCorrelatedFlightPlan();
    target.Category = TrafficCategoryOf(target.Plan, gInteraction.CurrentScreenAirport);

    const int ceiling = view.Airport_Elevation + d_.System_GroundMode_AltFilter_AAL;
    DrawGroundHistory(target, ceiling);
    if (target.Position.GetPressureAltitude() > ceiling || !InArea(target.Pixel, gInteraction.RadarArea)) return;

    const int kind = ChooseColourKind(target, d_.GroundLabel_UseSelColor, d_.Color_Selected);
    const POINT p = target.Pixel;
    if (target.ModeSShown || target.ModeAShown) {
      const auto& symbol = Symbol(Spi(target) ? SymbolKind::GND_SSR_SPI : SymbolKind::GND_SSR);
      if (!symbol.empty()) {
        DrawKindSymbol(symbol, kind, p);
      } else {
        const int s4 = set_.S4;
        MoveToEx(dc_, p.x - s4, p.y - s4, nullptr);
        LineTo(dc_, p.x + s4, p.y - s4);
        LineTo(dc_, p.x + s4, p.y + s4);
        LineTo(dc_, p.x - s4, p.y + s4);
        LineTo(dc_, p.x - s4, p.y - s4 - 1);
      }
    } else {
      const auto& symbol = Symbol(SymbolKind::GND_PRIMARY);
      if (!symbol.empty()) {
        DrawKindSymbol(symbol, kind, p);
      } else {
        Circle(p, set_.S5);
      }
    }

    // The ground's plan is the one the host selects by the target's callsign.
    if (target.ModeSShown) {
      AddSymbolObject(target, 1002, target.Callsign, BuildAircraftInfoText(d_, d_, target.Plan), target.Callsign);
    } else if (target.Plan.IsValid()) {
      const std::string callsign = HostLabelText(target.Plan.GetCallsign());
      AddSymbolObject(target, 1002, callsign, BuildAircraftInfoText(d_, d_, target.Plan), callsign);
    } else {
      AddSymbolObject(target, 1001, HostLabelText(target.Target.GetSystemID()), "Unassociated track", std::nullopt);
    }

    if (d_.Track_Heading_Line) {
      const double a = (target.Position.GetReportedHeadingTrueNorth() - screenUp_) * DegToRad;
      MoveToEx(dc_, p.x, p.y, nullptr);
      LineTo(dc_, RoundedPixels(p.x + 11 * set_.Scale * std::sin(a)),
             RoundedPixels(p.y - 11 * set_.Scale * std::cos(a)));
    }
    DrawTrafficLabel(d_, set_, target, true);
  }

  bool ModeSShown(int flags) const {
    const int modeS = d_.View.Airport_ModeS;
    return modeSCapable_ && (modeS == 2 || (modeS == 1 && flags >= 4));
  }

  // Earlier positions whose sources are shown and that are low enough, in
  // the colour of other traffic.
  void DrawGroundHistory(const TrafficTarget& target, int ceiling) {
    const ViewSettings& view = d_.View;
    const bool filtered = gShared.Equip_ProMode && view.Airport_SMR_Track != 2;
    const auto& symbol = Symbol(SymbolKind::GND_HISTORY);
    const COLORREF colour = d_.Color_Unknown;
    CRadarTargetPositionData position = target.Position;
    for (int i = 0; i < d_.Track_HistoryDots_GND; ++i) {
      position = target.Target.GetPreviousPosition(position);
      if (!position.IsValid()) break;
      const int flags = position.GetRadarFlags();
      if (filtered && !((view.Airport_SMR_Track == 1 && flags > 0 && flags % 2 == 1) || view.Airport_ModeA == 2 ||
                        (view.Airport_ModeA == 1 && flags >= 2) || ModeSShown(flags))) {
        continue;
      }
      if (position.GetPressureAltitude() >= ceiling) continue;
      const POINT p = d_.ConvertCoordFromPositionToPixel(position.GetPosition());
      if (!symbol.empty()) {
        DrawKindSymbol(symbol, static_cast<int>(TrafficCategory::Other), p);
      } else if (set_.S1 >= 2) {
        FillSquare(p, set_.S1, colour);
      } else {
        SetPixelV(dc_, p.x, p.y, colour);
      }
    }
  }

  // ---- Tower drawing ----

  void DrawTower(TrafficTarget& target) {
    const int flags = target.RadarFlags;
    const bool planValid = target.Plan.IsValid();
    target.ModeAShown = true;
    target.ModeSShown = modeSCapable_;
    target.Category = TrafficCategoryOf(target.Plan, gInteraction.CurrentScreenAirport);
    const int kind = ChooseColourKind(target, d_.TowerLabel_UseSelColor, d_.SelectedSymbolColors[1]);

    DrawTowerHistory(target, kind);
    const POINT p = target.Pixel;
    if (!InArea(p, gInteraction.RadarArea)) return;

    if (flags >= 1) DrawPrediction(target);

    const bool spi = Spi(target);
    // A secondary return without a correlated plan has a shape of its own.
    const int shape = flags >= 2 && flags <= 7 && !planValid ? -1 : flags;
    switch (shape) {
      case 1:
        DrawTowerSymbol(SymbolKind::TWR_PRIMARY, kind, p, [&] { Circle(p, set_.S5); });
        break;
      case 2:
      case 4:
      case 6:
        DrawTowerSymbol(spi ? SymbolKind::TWR_SSR_SPI : SymbolKind::TWR_SSR, kind, p, [&] { Diamond(p); });
        break;
      case 3:
      case 5:
        DrawTowerSymbol(spi ? SymbolKind::TWR_PSR_SSR_SPI : SymbolKind::TWR_PSR_SSR, kind, p, [&] {
          Circle(p, set_.S3);
          Diamond(p);
        });
        break;
      case 7:
        DrawTowerSymbol(spi ? SymbolKind::TWR_ADSB_SPI : SymbolKind::TWR_ADSB, kind, p, [&] {
          Circle(p, set_.S3);
          Diamond(p);
        });
        break;
      case -1:
        DrawTowerSymbol(spi ? SymbolKind::TWR_UNCORR_SPI : SymbolKind::TWR_UNCORR, kind, p, [&] {
          const int s4 = set_.S4;
          MoveToEx(dc_, p.x - s4, p.y - s4, nullptr);
          LineTo(dc_, p.x - s4, p.y + s4);
          LineTo(dc_, p.x + s4, p.y + s4);
          LineTo(dc_, p.x + s4, p.y - s4 - 1);
        });
        break;
      default: break;
    }

    if (planValid) {
      const std::string callsign = HostLabelText(target.Plan.GetCallsign());
      AddSymbolObject(target, 1002, callsign, BuildAircraftInfoText(d_, d_, callsign), callsign);
    } else if (flags >= 1) {
      AddSymbolObject(target, 1001, HostLabelText(target.Target.GetSystemID()), "Unassociated track", std::nullopt);
    }
    DrawTrafficLabel(d_, set_, target, false);
  }

  template <class BuiltIn>
  void DrawTowerSymbol(SymbolKind symbolKind, int colourKind, POINT p, BuiltIn builtIn) {
    const auto& symbol = Symbol(symbolKind);
    if (symbol.empty()) {
      builtIn();
    } else {
      DrawKindSymbol(symbol, colourKind, p);
    }
  }

  void DrawTowerHistory(const TrafficTarget& target, int kind) {
    const auto& symbol = Symbol(SymbolKind::TWR_HISTORY);
    CRadarTargetPositionData position = target.Position;
    for (int i = 0; i < d_.Track_HistoryDots_TWR; ++i) {
      position = target.Target.GetPreviousPosition(position);
      if (!position.IsValid()) break;
      if (position.GetRadarFlags() < 1) continue;
      const POINT p = d_.ConvertCoordFromPositionToPixel(position.GetPosition());
      if (!symbol.empty()) {
        DrawKindSymbol(symbol, kind, p);
      } else if (d_.Track_HistoryDots_TWR_Type != 0) {
        FillSquare(p, std::max(1, RoundedPixels(2 * set_.Scale)), GetTextColor(dc_));
      } else {
        const int s1 = set_.S1;
        MoveToEx(dc_, p.x - s1, p.y, nullptr);
        LineTo(dc_, p.x + s1 + 1, p.y);
        MoveToEx(dc_, p.x, p.y - s1, nullptr);
        LineTo(dc_, p.x, p.y + s1 + 1);
      }
    }
  }

  // Dashes of nine tenths of a minute, each ending at a whole minute ahead.
  void DrawPrediction(const TrafficTarget& target) {
    const int minutes = d_.Track_PredictionLine_TWR;
    if (minutes <= 0) return;
    const double track = CalcTrack(target.Target, true);
    const double perMinute = CalcGS(target.Target) / 60.0;
    const CPosition start = target.Position.GetPosition();
    for (int i = 1; i <= minutes; ++i) {
      const POINT end = d_.ConvertCoordFromPositionToPixel(GeoDestination(start, track, i * perMinute, false));
      const POINT begin =
          d_.ConvertCoordFromPositionToPixel(GeoDestination(start, track, (i - 0.9) * perMinute, false));
      MoveToEx(dc_, end.x, end.y, nullptr);
      LineTo(dc_, begin.x, begin.y);
    }
  }

  // ---- Shared ----

  static bool Spi(const TrafficTarget& target) { return target.Position.GetTransponderI(); }

  // Selects the colour kind's wide pen and the label's text colour.
  int ChooseColourKind(const TrafficTarget& target, bool useSelectionColour, COLORREF selectedText) {
    int kind = static_cast<int>(TrafficCategory::Other);
    COLORREF text = d_.Color_Unknown;
    if (target.Emphasised && useSelectionColour) {
      kind = SelectedColourKind;
      text = selectedText;
    } else if (target.Category == TrafficCategory::Arrival || target.Category == TrafficCategory::Departure) {
      const bool arrival = target.Category == TrafficCategory::Arrival;
      kind = static_cast<int>(target.Category);
      text = arrival ? d_.Color_Arrival : d_.Color_Departure;
      if (d_.Label_Use_Assumed_Other_Colors &&
          !(target.Plan.IsValid() && target.Plan.GetTrackingControllerIsMe())) {
        text = d_.Color_Unknown;
      }
    }
    SetTextColor(dc_, text);
    SelectObject(dc_, set_.WidePens[kind]);
    return kind;
  }

  // A symbol of the symbols file, with the colour kind's thin pen, which
  // stays selected for the lines that follow.
  void DrawKindSymbol(const std::vector<SymbolOp>& symbol, int kind, POINT p) {
    DrawTargetSymbol(dc_, symbol, set_.ThinPens[kind], set_.Brushes[kind], set_.Colours[kind], p.x, p.y);
  }

  void Circle(POINT p, int radius) {
    MoveToEx(dc_, p.x + radius, p.y, nullptr);
    AngleArc(dc_, p.x, p.y, static_cast<DWORD>(std::max(radius, 0)), 0.0f, 360.0f);
  }

  void Diamond(POINT p) {
    const int s5 = set_.S5;
    MoveToEx(dc_, p.x - s5, p.y, nullptr);
    LineTo(dc_, p.x, p.y + s5);
    LineTo(dc_, p.x + s5, p.y);
    LineTo(dc_, p.x, p.y - s5);
    LineTo(dc_, p.x - s5 - 1, p.y - 1);
  }

  // A filled square of `side` pixels around the point, in a brush made for it.
  void FillSquare(POINT p, int side, COLORREF colour) {
    const int left = p.x - (side - 1) / 2;
    const int top = p.y - (side - 1) / 2;
    const RECT square{left, top, left + side, top + side};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &square, brush);
    DeleteObject(brush);
  }

  // The symbol's object; its information text, built for `builtFor` (none:
  // unassociated), is kept for the label, whose objects mostly carry the same.
  void AddSymbolObject(TrafficTarget& target, int type, const std::string& id, std::string tooltip,
                       std::optional<std::string> builtFor) {
    const POINT p = target.Pixel;
    const int s5 = set_.S5;
    d_.AddScreenObject(type, id.c_str(), RECT{p.x - s5, p.y - s5, p.x + s5, p.y + s5}, false, tooltip.c_str());
    target.ObjectMessage = std::move(tooltip);
    target.ObjectMessageFor = std::move(builtFor);
  }

  CAXscreen& d_;
  TrafficDrawingSet set_;
  HDC dc_;
  EuroScopePlugIn::CPlugIn* host_;
  bool ground_ = false;
  bool modeSCapable_ = false;
  double screenUp_ = 0.0;
};

}  // namespace

TrafficDrawingSet::TrafficDrawingSet(CAXscreen& display, PhaseObjects& objects) : Dc(objects.Dc()) {
  const double s = gSettings.System_GUI_Scale_Tracks;
  Scale = s;
  S1 = ScaledPixels(s);
  S3 = ScaledPixels(3 * s);
  S4 = ScaledPixels(4 * s);
  S5 = ScaledPixels(5 * s);
  EntryTextAlign = GetTextAlign(Dc);

  GroundLabelFont = objects.Font(display.GroundLabel_Font, s);
  TowerLabelFont = objects.Font(display.TowerLabel_Font, s);
  objects.Select(gInteraction.GroundModeActive ? GroundLabelFont : TowerLabelFont);
  SIZE cell{};
  GetTextExtentPoint32A(Dc, "X", &cell);
  CellHeight = cell.cy;

  Colours = {gInteraction.GroundModeActive ? display.Color_Selected : display.SelectedSymbolColors[1],
             display.Color_Departure, display.Color_Arrival, display.Color_Unknown};
  for (std::size_t k = 0; k < Colours.size(); ++k) {
    WidePens[k] = objects.Pen(S1, Colours[k]);
    ThinPens[k] = objects.Pen(1, Colours[k]);
    Brushes[k] = objects.Brush(Colours[k]);
  }
  // The pass changes pens as it goes; the first selection keeps the
  // context's own pen for the end of the phase.
  objects.Select(ThinPens[static_cast<std::size_t>(TrafficCategory::Other)]);
  BackgroundBrush = objects.Brush(display.Color_WBackground);
  objects.Select(BackgroundBrush);
  SetTextAlign(Dc, TA_LEFT | TA_BASELINE);
}

void DrawAircraft(CAXscreen& display, PhaseObjects& objects) {
  // Labels show the picture between their letters.
  const int previousMode = SetBkMode(objects.Dc(), TRANSPARENT);
  AircraftPass pass(display, objects);
  pass.Run();
  pass.End();
  SetBkMode(objects.Dc(), previousMode);
}
