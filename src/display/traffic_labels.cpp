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

}  // namespace

// The ground filters hide labels of stationary traffic only, and none while
// the pointer is over the top bar.
bool GroundLabelShown(const GroundLabelFilters& filters, const TrafficTarget& t) {
  const auto [standby, squawkError, noState, onFrequency, parked] = filters;
  if (CalcGS(t.Target) >= 1.0 || gInteraction.TopBarHoverCleared) return true;
  if (standby && t.RadarFlags < 2) return false;
  const bool planValid = t.Plan.IsValid();
  if (squawkError && (t.ModeAShown || t.ModeSShown) && planValid) {
    const std::string assigned = HostLabelText(t.Plan.GetControllerAssignedData().GetSquawk());
    if (!assigned.empty() && HostLabelText(t.Position.GetSquawk()) != assigned) return false;
  }
  if (t.Category != TrafficCategory::Arrival && planValid) {
    const std::string state = GroundStateWord(t.Plan);
    if (noState && (state.empty() || state == "NSTS")) return false;
    if (onFrequency && state == "ONFREQ") return false;
  }
  return !(parked && planValid && HostLabelText(t.Plan.GetGroundState()) == "PARK");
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

namespace {

int LayoutCategory(const TrafficTarget& t) {
  if (!t.Plan.IsValid()) return LayoutCategoryUnc;
  switch (t.Category) {
    case TrafficCategory::Arrival: return LayoutCategoryArr;
    case TrafficCategory::Departure: return LayoutCategoryDep;
    case TrafficCategory::Other: break;
  }
  return LayoutCategoryOth;
}

// The translucent box of the emphasised label, in the colours of its family.
void Emphasise(const CAXscreen& d, const TrafficDrawingSet& set, const RECT& r, const TrafficLabelFrame& frame) {
  int fill = d.GroundLabel_Transparency_Bg;
  int border = d.GroundLabel_Transparency_Bd;
  COLORREF fillColour = d.Color_SelectedLabelFill_Gnd;
  COLORREF borderColour = d.Color_SelectedLabelBorder_Gnd;
  if (frame.Kind == LabelKind::Twr) {
    fill = d.TowerLabel_Transparency_Bg;
    border = d.TowerLabel_Transparency_Bd;
    fillColour = d.Color_SelectedLabelFill_Twr;
    borderColour = d.Color_SelectedLabelBorder_Twr;
  } else if (frame.Kind == LabelKind::App) {
    fill = d.AppLabel_Transparency_Bg;
    border = d.AppLabel_Transparency_Bd;
    fillColour = d.Color_SelectedLabelFill_App;
    borderColour = d.Color_SelectedLabelBorder_App;
  }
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
    GdipCreatePen1(argb(border, borderColour), static_cast<REAL>(frame.BorderWidth), Gdiplus::UnitPixel, &pen);
    GdipDrawRectangleI(graphics, pen, r.left, r.top, r.right - r.left, r.bottom - r.top);
    GdipDeletePen(pen);
  }
  GdipDeleteGraphics(graphics);
  SetTextAlign(set.Dc, TA_LEFT | TA_BASELINE);
}

}  // namespace

void DrawTrafficLabel(CAXscreen& display, const TrafficDrawingSet& set, const TrafficTarget& target,
                      const TrafficLabelFrame& frame) {
  HDC dc = set.Dc;
  const int cy = set.CellHeight;
  const POINT offset = frame.Offset;
  const int layoutKind = frame.Kind == LabelKind::Gnd   ? LayoutKindGnd
                         : frame.Kind == LabelKind::App ? LayoutKindApp
                                                        : LayoutKindTwr;
  const int category = LayoutCategory(target);
  LabelItemContext context(display, display, frame.Kind, target.Category, target.Target, target.Plan,
                           target.Emphasised, target.ModeAShown, target.ModeSShown, frame.FieldObjectType);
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
  // The label's own object carries the information text its fields carry;
  // in an inset window it ends at the window's label area (the emphasis
  // keeps the whole rectangle).
  RECT objectRect = rect;
  if (frame.ClipArea) {
    const RECT& clip = *frame.ClipArea;
    objectRect = RECT{std::max(rect.left, clip.left), std::max(rect.top, clip.top), std::min(rect.right, clip.right),
                      std::min(rect.bottom, clip.bottom)};
  }
  display.AddScreenObject(frame.ObjectType, target.Callsign.c_str(), objectRect, true,
                          context.ObjectMessage().c_str());

  if (target.Emphasised) Emphasise(display, set, rect, frame);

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
