// The aircraft passes: every radar target on the main display (phase 2), in
// ground or tower drawing, and in the APP and TSW inset windows (phase 3):
// history dots, the heading line or the prediction, the symbol, its screen
// object and the label; the aircraft under the pointer comes last. A TSW
// window draws as the ground drawing does, with the window's own values.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/label_lines.h"
#include "display/traffic_drawing.h"
#include "settings/label_layout.h"
#include "interaction/labels/aircraft_info.h"
#include "interaction/interaction_state.h"
#include "maps/symbol_programs.h"
#include "settings/settings_state.h"
#include "shared/flightplan_lookups.h"
#include "shared/geodesy.h"
#include "shared/host_ids.h"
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

const SymbolProgram& Symbol(SymbolKind kind) { return gStands.TargetSymbols.Of(kind); }

// Which drawing a pass does.
enum class PassKind { Ground, Tower, Approach };

// What the ground drawing reads: the display's values or a TSW window's
// copies.
struct GroundValues {
  int HistoryDots = 0;
  bool HeadingLine = false;
  int AltFilterAal = 0;
  GroundLabelFilters Filters{};
  // Degrees added to a reported heading for its line on the surface.
  double HeadingTurn = 0.0;
};

class AircraftPass {
 public:
  AircraftPass(CAXscreen& display, const TrafficDrawingSet& set, const SurfaceProjection& project, const RECT& area,
               PassKind kind, const InsetTrafficSurface* inset)
      : d_(display), set_(set), dc_(set_.Dc), host_(display.GetPlugIn()), project_(project), area_(area),
        kind_(kind), inset_(inset) {
    for (std::size_t k = 0; k < scaledOffsets_.size(); ++k) {
      const LabelOffset& base = d_.LabelOffsets[k];
      scaledOffsets_[k] = POINT{RoundedPixels(base.dx * set_.Scale), RoundedPixels(base.dy * set_.Scale)};
    }
  }

  void SetGroundValues(const GroundValues& values) { ground_ = values; }

  void Run() {
    if (!host_) return;
    const std::string emphasised = gInteraction.HoveredCallsign;
    for (CRadarTarget t = host_->RadarTargetSelectFirst(); t.IsValid(); t = host_->RadarTargetSelectNext(t)) {
      if (!emphasised.empty() && emphasised == HostText(t.GetCallsign())) continue;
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
    target.Callsign = HostText(t.GetCallsign());
    target.Position = t.GetPosition();
    target.RadarFlags = target.Position.GetRadarFlags();
    target.Pixel = project_(target.Position.GetPosition());
    if (kind_ == PassKind::Approach) {
      target.Plan = t.GetCorrelatedFlightPlan();
      return DrawApproach(target);
    }
    // The label reads the stand assignment; its slot is asked for now.
    gStands.StandAssignments.SendFor(target.Callsign);
    const CFlightPlan byCallsign = host_->FlightPlanSelect(target.Callsign.c_str());
    modeSCapable_ = HasModeS(byCallsign) || target.RadarFlags >= 4;
    if (kind_ == PassKind::Ground) {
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

    const int ceiling = view.Airport_Elevation + ground_.AltFilterAal;
    DrawGroundHistory(target, ceiling);
    if (target.Position.GetPressureAltitude() > ceiling || !InArea(target.Pixel, area_)) return;

    const int kind = ChooseColourKind(target, d_.GroundLabel_UseSelColor, d_.Color_Selected);
    const POINT p = target.Pixel;
    DrawGroundSymbol(target, kind, target.ModeSShown || target.ModeAShown);

    // The ground's plan is the one the host selects by the target's callsign.
    if (target.ModeSShown) {
      BuildAircraftInfoText(d_, d_, target.Plan, infoText_);
      AddSymbolObject(target, AircraftObjectType, target.Callsign, infoText_, &target.Callsign);
    } else if (target.Plan.IsValid()) {
      infoTextFor_.assign(HostText(target.Plan.GetCallsign()));
      BuildAircraftInfoText(d_, d_, target.Plan, infoText_);
      AddSymbolObject(target, AircraftObjectType, infoTextFor_, infoText_, &infoTextFor_);
    } else {
      infoText_ = "Unassociated track";
      AddSymbolObject(target, TargetObjectType, HostLabelText(target.Target.GetSystemID()), infoText_, nullptr);
    }

    if (ground_.HeadingLine) {
      const double a = (target.Position.GetReportedHeadingTrueNorth() + ground_.HeadingTurn) * DegToRad;
      MoveToEx(dc_, p.x, p.y, nullptr);
      LineTo(dc_, RoundedPixels(p.x + 11 * set_.Scale * std::sin(a)),
             RoundedPixels(p.y - 11 * set_.Scale * std::cos(a)));
    }
    if (!GroundLabelShown(ground_.Filters, target)) return;
    TrafficLabelFrame frame;
    frame.Kind = LabelKind::Gnd;
    frame.BorderWidth = set_.S1;
    const LabelPlan plan = target.ModeSShown         ? LabelPlan::ByCallsign
                           : target.Plan.IsValid() ? LabelPlan::Correlated
                                                   : LabelPlan::None;
    if (inset_) {
      // The fields' objects are the label's.
      frame.Offset = InsetLabelOffset(target.Callsign, GroundOffsets);
      frame.ObjectType = frame.FieldObjectType = WindowLabelObjectType(inset_->WindowId, plan);
      frame.ClipArea = &inset_->LabelArea;
    } else {
      frame.Offset = MainLabelOffset(target.Callsign, true);
      frame.ObjectType = GroundLabelObjectType(plan);
    }
    DrawTrafficLabel(d_, set_, target, frame, labels_);
  }

  // The ground symbol: a secondary one (with SPI) when `secondary`, else the
  // primary one; a built-in shape in the colour kind's wide pen when the
  // symbols file has none.
  void DrawGroundSymbol(const TrafficTarget& target, int kind, bool secondary) {
    const POINT p = target.Pixel;
    if (secondary) {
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
  }

  // A dragged label keeps its own offset; others take the display's offset
  // of their kind at the track scale.
  POINT MainLabelOffset(const std::string& callsign, bool ground) const {
    const auto placed = d_.LabelPlacements.find(callsign);
    if (placed != d_.LabelPlacements.end()) return placed->second[ground ? 0 : 1];
    return scaledOffsets_[ground ? GroundOffsets : TowerOffsets];
  }
  POINT InsetLabelOffset(const std::string& callsign, int offsetKind) const {
    const auto& dragged = inset_->Window.LabelOffsetMap;
    const auto placed = dragged.find(callsign);
    if (placed != dragged.end()) return placed->second;
    return scaledOffsets_[static_cast<std::size_t>(offsetKind)];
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
    for (int i = 0; i < ground_.HistoryDots; ++i) {
      position = target.Target.GetPreviousPosition(position);
      if (!position.IsValid()) break;
      const int flags = position.GetRadarFlags();
      if (filtered && !((view.Airport_SMR_Track == 1 && flags > 0 && flags % 2 == 1) || view.Airport_ModeA == 2 ||
                        (view.Airport_ModeA == 1 && flags >= 2) || ModeSShown(flags))) {
        continue;
      }
      if (position.GetPressureAltitude() >= ceiling) continue;
      DrawHistoryDot(symbol, colour, project_(position.GetPosition()));
    }
  }

  // One history dot, whatever the category: the symbols file's dot, else a
  // square of the track scale (one pixel below scale 2).
  void DrawHistoryDot(const SymbolProgram& symbol, COLORREF colour, POINT p) {
    if (!symbol.empty()) {
      DrawKindSymbol(symbol, static_cast<int>(TrafficCategory::Other), p);
    } else if (set_.S1 >= 2) {
      FillSquare(p, set_.S1, colour);
    } else {
      SetPixelV(dc_, p.x, p.y, colour);
    }
  }

  // ---- Approach drawing (APP windows) ----

  // Within the airport's radius and below its elevation + 50 ft: traffic of
  // the ground picture, not of an APP window.
  bool NearAirport(const CRadarTargetPositionData& position) const {
    const ViewSettings& view = d_.View;
    return position.GetPosition().DistanceTo(view.Airport_Refpoint) < view.Airport_Radius &&
           position.GetPressureAltitude() < view.Airport_Elevation + 50;
  }

  void DrawApproach(TrafficTarget& target) {
    const DisplayWindow& window = inset_->Window;
    const auto& dot = Symbol(SymbolKind::GND_HISTORY);
    CRadarTargetPositionData position = target.Position;
    for (int i = 0; i < window.HistoryDots; ++i) {
      position = target.Target.GetPreviousPosition(position);
      if (!position.IsValid()) break;
      if (position.GetRadarFlags() < 1 || NearAirport(position)) continue;
      const POINT p = project_(position.GetPosition());
      if (InArea(p, area_)) DrawHistoryDot(dot, d_.Color_Unknown, p);
    }
    if (target.RadarFlags == 0 || NearAirport(target.Position) || !InArea(target.Pixel, area_)) return;

    target.Category = TrafficCategoryOf(target.Plan, gInteraction.CurrentScreenAirport);
    const bool modeC = target.RadarFlags >= 2;
    target.ModeAShown = modeC;
    target.ModeSShown = target.RadarFlags >= 4;
    const int kind = ChooseColourKind(target, d_.AppLabel_UseSelColor, d_.SelectedSymbolColors[0]);
    if (window.PredictionLine >= 1) DrawApproachPrediction(target, window.PredictionLine, kind);
    DrawGroundSymbol(target, kind, modeC);

    const int altitude = modeC && window.AltFilter <= d_.TransitionAltitude ? target.Position.GetPressureAltitude()
                                                                            : target.Position.GetFlightLevel();
    if (altitude >= window.AltFilter + 50) return;
    TrafficLabelFrame frame;
    frame.Kind = LabelKind::App;
    frame.Offset = InsetLabelOffset(target.Callsign, ApproachOffsets);
    frame.ObjectType = frame.FieldObjectType = WindowLabelObjectType(inset_->WindowId, LabelPlan::None);
    frame.ClipArea = &inset_->LabelArea;
    frame.BorderWidth = ScaledPixels(gSettings.System_GUI_Scale_Windows);
    DrawTrafficLabel(d_, set_, target, frame, labels_);
  }

  // The prediction of `minutes` minutes in the pen of the colour kind, by
  // the display's prediction type: minute marks, dashes or a plain line.
  void DrawApproachPrediction(const TrafficTarget& target, int minutes, int kind) {
    const double track = CalcTrack(target.Target, true);
    const double perMinute = CalcGS(target.Target) / 60.0;
    const CPosition start = target.Position.GetPosition();
    const auto ahead = [&](double m) { return project_(GeoDestination(start, track, m * perMinute, false)); };
    const POINT p = target.Pixel;
    switch (d_.Track_PredictionLine_APP_Type) {
      case 0: {
        POINT from = p;
        for (int i = 1; i <= minutes; ++i) {
          if (i >= 2) DrawMinuteMark(from, kind);
          const POINT to = ahead(i);
          MoveToEx(dc_, from.x, from.y, nullptr);
          LineTo(dc_, to.x, to.y);
          from = to;
        }
        break;
      }
      case 1:
        for (int i = 1; i <= minutes; ++i) {
          const POINT end = ahead(i);
          const POINT begin = ahead(i - 0.9);
          MoveToEx(dc_, end.x, end.y, nullptr);
          LineTo(dc_, begin.x, begin.y);
        }
        break;
      default:
        MoveToEx(dc_, p.x, p.y, nullptr);
        for (int i = 1; i <= minutes; ++i) {
          const POINT to = ahead(i);
          LineTo(dc_, to.x, to.y);
        }
        break;
    }
  }

  // The symbols file's minute mark in the kind's wide pen, else a square in
  // the text colour.
  void DrawMinuteMark(POINT p, int kind) {
    const auto& symbol = Symbol(SymbolKind::APP_PREDMIN);
    if (!symbol.empty()) {
      DrawTargetSymbol(dc_, symbol, set_.WidePens[kind], set_.Brushes[kind], set_.Colours[kind], p.x, p.y);
      return;
    }
    const int s1 = set_.S1;
    if (s1 >= 1) {
      const RECT square{p.x - s1 + 1, p.y - s1 + 1, p.x + s1 + 1, p.y + s1 + 1};
      HBRUSH brush = CreateSolidBrush(GetTextColor(dc_));
      FillRect(dc_, &square, brush);
      DeleteObject(brush);
    } else {
      SetPixelV(dc_, p.x, p.y, GetTextColor(dc_));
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
    if (!InArea(p, area_)) return;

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
      infoTextFor_.assign(HostText(target.Plan.GetCallsign()));
      infoText_ = BuildAircraftInfoText(d_, d_, infoTextFor_);
      AddSymbolObject(target, AircraftObjectType, infoTextFor_, infoText_, &infoTextFor_);
    } else if (flags >= 1) {
      infoText_ = "Unassociated track";
      AddSymbolObject(target, TargetObjectType, HostLabelText(target.Target.GetSystemID()), infoText_, nullptr);
    }
    if (!TowerLabelShown(d_, target)) return;
    TrafficLabelFrame frame;
    frame.Kind = LabelKind::Twr;
    frame.Offset = MainLabelOffset(target.Callsign, false);
    frame.ObjectType = TowerLabelObjectType(planValid);
    frame.BorderWidth = set_.S1;
    DrawTrafficLabel(d_, set_, target, frame, labels_);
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
      const POINT p = project_(position.GetPosition());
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
      const POINT end = project_(GeoDestination(start, track, i * perMinute, false));
      const POINT begin = project_(GeoDestination(start, track, (i - 0.9) * perMinute, false));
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
  void DrawKindSymbol(const SymbolProgram& symbol, int kind, POINT p) {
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
  void AddSymbolObject(TrafficTarget& target, int type, const std::string& id, const std::string& tooltip,
                       const std::string* builtFor) {
    const POINT p = target.Pixel;
    const int s5 = set_.S5;
    d_.AddScreenObject(type, id.c_str(), RECT{p.x - s5, p.y - s5, p.x + s5, p.y + s5}, false, tooltip.c_str());
    target.ObjectMessage = &tooltip;
    target.ObjectMessageFor = builtFor;
  }

  CAXscreen& d_;
  const TrafficDrawingSet& set_;
  HDC dc_;
  EuroScopePlugIn::CPlugIn* host_;
  const SurfaceProjection& project_;
  const RECT area_;
  const PassKind kind_;
  const InsetTrafficSurface* inset_;
  GroundValues ground_;
  bool modeSCapable_ = false;
  // The display's label offsets of each kind at the track scale.
  std::array<POINT, std::tuple_size_v<LabelOffsetSet>> scaledOffsets_{};
  // The information text of the target being drawn, and the plan's callsign
  // it was built for when that is not the target's, in one string each for
  // the whole pass.
  std::string infoText_;
  std::string infoTextFor_;
  TrafficLabelScratch labels_;
};

GroundLabelFilters DisplayLabelFilters(const CAXscreen& d) {
  return {d.GroundLabel_Filter_Stby, d.GroundLabel_Filter_Squawk_Error, d.GroundLabel_Filter_NoState,
          d.GroundLabel_Filter_OnFreq, d.GroundLabel_Filter_Parked};
}

}  // namespace

TrafficDrawingSet::TrafficDrawingSet(CAXscreen& display, PhaseObjects& objects, const FontSpec& labelFont,
                                     COLORREF selectedColour)
    : Dc(objects.Dc()) {
  const double s = gSettings.System_GUI_Scale_Tracks;
  Scale = s;
  S1 = ScaledPixels(s);
  S3 = ScaledPixels(3 * s);
  S4 = ScaledPixels(4 * s);
  S5 = ScaledPixels(5 * s);
  EntryTextAlign = GetTextAlign(Dc);

  LabelFont = objects.Font(labelFont, s);
  objects.Select(LabelFont);
  SIZE cell{};
  GetTextExtentPoint32A(Dc, "X", &cell);
  CellHeight = cell.cy;

  Colours = {selectedColour, display.Color_Departure, display.Color_Arrival, display.Color_Unknown};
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
  const InteractionState& ui = gInteraction;
  const bool ground = ui.GroundModeActive;
  const TrafficDrawingSet set(display, objects, ground ? display.GroundLabel_Font : display.TowerLabel_Font,
                              ground ? display.Color_Selected : display.SelectedSymbolColors[1]);
  // Labels show the picture between their letters.
  const int previousMode = SetBkMode(objects.Dc(), TRANSPARENT);
  const SurfaceProjection project(display, display, 0, 0, 0);
  if (ground && display.GroundLabel) {
    AircraftPass pass(display, set, project, ui.RadarArea, PassKind::Ground, nullptr);
    GroundValues values{display.Track_HistoryDots_GND, display.Track_Heading_Line,
                        display.System_GroundMode_AltFilter_AAL, DisplayLabelFilters(display), 0.0};
    if (values.HeadingLine) {
      // Bearing of the screen's up direction.
      values.HeadingTurn = -InitialBearing(display.ConvertCoordFromPixelToPosition(POINT{100, 100}),
                                           display.ConvertCoordFromPixelToPosition(POINT{100, 0}), true);
    }
    pass.SetGroundValues(values);
    pass.Run();
    pass.End();
  } else if (ui.TowerModeActive) {
    AircraftPass pass(display, set, project, ui.RadarArea, PassKind::Tower, nullptr);
    pass.Run();
    pass.End();
  } else {
    SelectObject(objects.Dc(), set.BackgroundBrush);
  }
  SetBkMode(objects.Dc(), previousMode);
}

void DrawInsetTraffic(CAXscreen& display, const TrafficDrawingSet& set, InsetTrafficSurface& surface,
                      bool approach) {
  const int previousMode = SetBkMode(set.Dc, TRANSPARENT);
  AircraftPass pass(display, set, surface.Project, surface.AircraftArea,
                    approach ? PassKind::Approach : PassKind::Ground, &surface);
  if (!approach) {
    const DisplayWindow& w = surface.Window;
    pass.SetGroundValues(GroundValues{w.HistoryDots, w.HeadingLine, w.AltFilterAal, w.LabelFilters, w.Rotation});
  }
  pass.Run();
  SetBkMode(set.Dc, previousMode);
}
