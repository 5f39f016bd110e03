// The label of an aircraft on the main display: whether it is shown, its
// offset and layout, its size from a measuring pass, the leader line, the
// movable screen object, the emphasised aircraft's translucent box, and its
// lines drawn from the top.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "display/screen.h"
#include "display/traffic_drawing.h"
#include "interaction/interaction_state.h"
#include "platform/gdiplus.h"
#include "settings/label_layout.h"
#include "settings/settings_state.h"
#include "shared/kinematics.h"
#include "stands/ground_state.h"

namespace {

constexpr int LabelLines = 4;

// The ground filters hide labels of stationary traffic only, and none while
// the pointer is over the top bar.
bool GroundLabelShown(const CAXscreen& d, const TrafficTarget& t) {
  if (CalcGS(t.Target) >= 1.0 || gInteraction.TopBarHoverCleared) return true;
  if (d.GroundLabel_Filter_Stby && t.RadarFlags < 2) return false;
  const bool planValid = t.Plan.IsValid();
  if (d.GroundLabel_Filter_Squawk_Error && (t.ModeAShown || t.ModeSShown) && planValid) {
    const std::string assigned = HostLabelText(t.Plan.GetControllerAssignedData().GetSquawk());
    if (!assigned.empty() && HostLabelText(t.Position.GetSquawk()) != assigned) return false;
  }
  if (t.Category != TrafficCategory::Arrival && planValid) {
    const std::string state = GroundStateWord(t.Plan);
    if (d.GroundLabel_Filter_NoState && (state.empty() || state == "NSTS")) return false;
    if (d.GroundLabel_Filter_OnFreq && state == "ONFREQ") return false;
  }
  return !(d.GroundLabel_Filter_Parked && planValid && HostLabelText(t.Plan.GetGroundState()) == "PARK");
}

// Tower labels stay within the altitude window and need a secondary return.
bool TowerLabelShown(const CAXscreen& d, const TrafficTarget& t) {
  const int low = d.System_TowerMode_AltFilter_Low;
  const int high = d.System_TowerMode_AltFilter_High;
  const int transition = d.TransitionAltitude;
  const int pressureAltitude = t.Position.GetPressureAltitude();
  const int flightLevel = t.Position.GetFlightLevel();
  if ((transition < low ? flightLevel : pressureAltitude) < low) return false;
  if ((transition < high ? flightLevel : pressureAltitude) > high) return false;
  return t.RadarFlags >= 2;
}

POINT OffsetOfLabel(const CAXscreen& d, const std::string& callsign, bool ground, double scale) {
  const auto placed = d.LabelPlacements.find(callsign);
  if (placed != d.LabelPlacements.end()) return placed->second[ground ? 0 : 1];
  const LabelOffset& base = d.LabelOffsets[ground ? 0 : 2];
  return POINT{RoundedPixels(base.dx * scale), RoundedPixels(base.dy * scale)};
}

int LayoutCategory(const TrafficTarget& t) {
  if (!t.Plan.IsValid()) return LayoutCategoryUnc;
  switch (t.Category) {
    case TrafficCategory::Arrival: return LayoutCategoryArr;
    case TrafficCategory::Departure: return LayoutCategoryDep;
    case TrafficCategory::Other: break;
  }
  return LayoutCategoryOth;
}

// The translucent box of the emphasised label.
void Emphasise(const CAXscreen& d, const TrafficDrawingSet& set, const RECT& r, bool ground) {
  const int fill = ground ? d.GroundLabel_Transparency_Bg : d.TowerLabel_Transparency_Bg;
  const int border = ground ? d.GroundLabel_Transparency_Bd : d.TowerLabel_Transparency_Bd;
  const COLORREF fillColour = ground ? d.Color_SelectedLabelFill_Gnd : d.Color_SelectedLabelFill_Twr;
  const COLORREF borderColour = ground ? d.Color_SelectedLabelBorder_Gnd : d.Color_SelectedLabelBorder_Twr;
  const auto argb = [](int alpha, COLORREF c) {
    return Gdiplus::MakeARGB(static_cast<BYTE>(std::clamp(alpha, 0, 255)), static_cast<BYTE>(GetRValue(c)),
                             static_cast<BYTE>(GetGValue(c)), static_cast<BYTE>(GetBValue(c)));
  };
  SetTextAlign(set.Dc, set.EntryTextAlign);
  GpGraphics* graphics = nullptr;
  GdipCreateFromHDC(set.Dc, &graphics);
  if (fill >= 1) {
    GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(argb(fill, fillColour), &brush);
    GdipFillRectangleI(graphics, brush, r.left, r.top, r.right - r.left, r.bottom - r.top);
    GdipDeleteBrush(brush);
  }
  if (border >= 1) {
    GpPen* pen = nullptr;
    GdipCreatePen1(argb(border, borderColour), static_cast<REAL>(set.S1), Gdiplus::UnitPixel, &pen);
    GdipDrawRectangleI(graphics, pen, r.left, r.top, r.right - r.left, r.bottom - r.top);
    GdipDeletePen(pen);
  }
  GdipDeleteGraphics(graphics);
  SetTextAlign(set.Dc, TA_LEFT | TA_BASELINE);
}

}  // namespace

void DrawTrafficLabel(CAXscreen& display, const TrafficDrawingSet& set, const TrafficTarget& target, bool ground) {
  if (!(ground ? GroundLabelShown(display, target) : TowerLabelShown(display, target))) return;
  HDC dc = set.Dc;
  const int cy = set.CellHeight;
  const POINT offset = OffsetOfLabel(display, target.Callsign, ground, set.Scale);
  const int layoutKind = ground ? LayoutKindGnd : LayoutKindTwr;
  const int category = LayoutCategory(target);
  LabelItemContext context(display, display, ground ? LabelKind::Gnd : LabelKind::Twr, target.Category,
                           target.Target, target.Plan, target.Emphasised, target.ModeAShown, target.ModeSShown, 0);
  if (target.ObjectMessage) {
    context.OfferObjectMessage(target.ObjectMessageFor ? &*target.ObjectMessageFor : nullptr, *target.ObjectMessage);
  }

  // Measuring: the widest line is the label's width. The items are worked
  // out once; drawing places them again.
  std::array<const LabelLayoutSlot*, LabelLines> lines{};
  std::array<std::vector<LabelItemLayout>, LabelLines> layouts;
  std::array<bool, LabelLines> hasText{};
  int width = 0;
  for (int line = 0; line < LabelLines; ++line) {
    lines[line] = &display.LabelLayouts[LabelLayoutSlotIndex(layoutKind, category, line)];
    layouts[line].reserve(lines[line]->size());
    POINT pen{0, 0};
    int columns = 0;
    for (const LabelItem& item : *lines[line]) {
      layouts[line].push_back(LayOutLabelItem(context, item, dc, columns));
      PlaceLabelItem(context, item, layouts[line].back(), dc, pen, columns, true);
    }
    hasText[line] = columns >= 1;
    width = std::max(width, static_cast<int>(pen.x));
  }
  if (width < 1) return;

  const POINT p = target.Pixel;
  MoveToEx(dc, p.x, p.y, nullptr);
  LineTo(dc, p.x + offset.x, p.y + offset.y);
  int ax = p.x + offset.x;
  const int ay = p.y + offset.y - 2;
  if (offset.x < 0) ax -= width + 2;

  RECT rect{ax - 2, ay - RoundedPixels((hasText[0] ? 1.9 : 0.9) * cy), ax + width + 5,
            ay - RoundedPixels(0.7 * cy) + 1};
  for (int line = 1; line < LabelLines; ++line) {
    if (hasText[line]) rect.bottom += cy;
  }
  // The label's own object carries the information text its fields carry.
  int type = ground ? 1201 : 1101;
  if (ground && target.ModeSShown) {
    type = 1203;
  } else if (target.Plan.IsValid()) {
    type = ground ? 1202 : 1102;
  }
  display.AddScreenObject(type, target.Callsign.c_str(), rect, true, context.ObjectMessage().c_str());

  if (target.Emphasised) Emphasise(display, set, rect, ground);

  // Line 0 stands one line above the leader's end; empty lines below it
  // take no room.
  int y = ay - cy;
  for (int line = 0; line < LabelLines; ++line) {
    if (hasText[line]) {
      POINT pen{ax + 1, y};
      int columns = 0;
      for (std::size_t i = 0; i < lines[line]->size(); ++i) {
        PlaceLabelItem(context, (*lines[line])[i], layouts[line][i], dc, pen, columns, false);
      }
    }
    if (line == 0 || hasText[line]) y += cy;
  }
}
