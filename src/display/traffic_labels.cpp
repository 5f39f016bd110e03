// The label of an aircraft on the main display: whether it is shown, its
// offset and layout, its size from a measuring pass, the leader line, the
// movable screen object, the emphasised aircraft's translucent box, and its
// lines drawn from the top.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "display/screen.h"
#include "display/label_lines.h"
#include "display/traffic_drawing.h"
#include "interaction/interaction_state.h"
#include "settings/label_layout.h"
#include "settings/settings_state.h"
#include "shared/kinematics.h"
#include "stands/ground_state.h"

namespace {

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

}  // namespace

void DrawTrafficLabel(CAXscreen& display, const TrafficDrawingSet& set, const TrafficTarget& target, bool ground) {
  if (!(ground ? GroundLabelShown(display, target) : TowerLabelShown(display, target))) return;
  HDC dc = set.Dc;
  const int cy = set.CellHeight;
  const POINT offset = OffsetOfLabel(display, target.Callsign, ground, set.Scale);
  const int layoutKind = ground ? LayoutKindGnd : LayoutKindTwr;
  LabelItemContext context(display, display, ground ? LabelKind::Gnd : LabelKind::Twr, target.Category,
                           target.Target, target.Plan, target.Emphasised, target.ModeAShown, target.ModeSShown, 0);
  if (target.ObjectMessage) {
    context.OfferObjectMessage(target.ObjectMessageFor ? &*target.ObjectMessageFor : nullptr, *target.ObjectMessage);
  }

  // Measuring: the widest line is the label's width. The items are worked
  // out once; drawing places them again.
  const MeasuredLabel label =
      MeasureLabel(context, display.LabelLayouts, layoutKind, LabelLayoutCategory(target.Plan, target.Category), dc);
  if (label.Width < 1) return;

  const POINT p = target.Pixel;
  MoveToEx(dc, p.x, p.y, nullptr);
  LineTo(dc, p.x + offset.x, p.y + offset.y);
  int ax = p.x + offset.x;
  const int ay = p.y + offset.y - 2;
  if (offset.x < 0) ax -= label.Width + 2;
  const RECT rect = LabelBox(label, ax, ay, cy);

  // The label's own object carries the information text its fields carry.
  int type = ground ? 1201 : 1101;
  if (ground && target.ModeSShown) {
    type = 1203;
  } else if (target.Plan.IsValid()) {
    type = ground ? 1202 : 1102;
  }
  display.AddScreenObject(type, target.Callsign.c_str(), rect, true, context.ObjectMessage().c_str());

  if (target.Emphasised) {
    EmphasiseLabelBox(dc, rect, ground ? display.GroundLabel_Transparency_Bg : display.TowerLabel_Transparency_Bg,
                      ground ? display.Color_SelectedLabelFill_Gnd : display.Color_SelectedLabelFill_Twr,
                      ground ? display.GroundLabel_Transparency_Bd : display.TowerLabel_Transparency_Bd,
                      ground ? display.Color_SelectedLabelBorder_Gnd : display.Color_SelectedLabelBorder_Twr, set.S1,
                      set.EntryTextAlign);
  }

  // Line 0 stands one line above the leader's end; empty lines below it
  // take no room.
  DrawLabelLines(context, label, dc, ax, ay, cy);
}
