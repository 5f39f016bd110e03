// The label of an aircraft on the main display: whether it is shown, its
// offset and layout, its size from a measuring pass, the leader line, the
// movable screen object, the emphasised aircraft's translucent box, and its
// lines drawn from the top.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "display/label_lines.h"
#include "display/screen.h"
#include "display/traffic_drawing.h"
#include "interaction/interaction_state.h"
#include "settings/label_layout.h"
#include "settings/settings_state.h"
#include "shared/kinematics.h"
#include "stands/ground_state.h"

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

// The translucent box of the emphasised label, in the colours of its family.
void Emphasise(const CAXscreen& d, const TrafficDrawingSet& set, const RECT& r, const TrafficLabelFrame& frame) {
  switch (frame.Kind) {
    case LabelKind::Twr:
      EmphasiseLabelBox(set.Dc, r, d.TowerLabel_Transparency_Bg, d.Color_SelectedLabelFill_Twr,
                        d.TowerLabel_Transparency_Bd, d.Color_SelectedLabelBorder_Twr, frame.BorderWidth,
                        set.EntryTextAlign);
      return;
    case LabelKind::App:
      EmphasiseLabelBox(set.Dc, r, d.AppLabel_Transparency_Bg, d.Color_SelectedLabelFill_App,
                        d.AppLabel_Transparency_Bd, d.Color_SelectedLabelBorder_App, frame.BorderWidth,
                        set.EntryTextAlign);
      return;
    default:
      EmphasiseLabelBox(set.Dc, r, d.GroundLabel_Transparency_Bg, d.Color_SelectedLabelFill_Gnd,
                        d.GroundLabel_Transparency_Bd, d.Color_SelectedLabelBorder_Gnd, frame.BorderWidth,
                        set.EntryTextAlign);
      return;
  }
}

}  // namespace

void DrawTrafficLabel(CAXscreen& display, const TrafficDrawingSet& set, const TrafficTarget& target,
                      const TrafficLabelFrame& frame, TrafficLabelScratch& scratch) {
  HDC dc = set.Dc;
  const int cy = set.CellHeight;
  const POINT offset = frame.Offset;
  const int layoutKind = frame.Kind == LabelKind::Gnd   ? LayoutKindGnd
                         : frame.Kind == LabelKind::App ? LayoutKindApp
                                                        : LayoutKindTwr;
  LabelItemContext context(display, display, frame.Kind, target.Category, target.Target, target.Plan,
                           target.Emphasised, target.ModeAShown, target.ModeSShown, frame.FieldObjectType);
  context.SharePassMemo(scratch.Memo);
  if (target.ObjectMessage) {
    context.OfferObjectMessage(target.ObjectMessageFor, *target.ObjectMessage);
  }

  // Measuring: the widest line is the label's width. The items are worked
  // out once; drawing places them again.
  MeasuredLabel& label = scratch.Label;
  MeasureLabel(context, display.LabelLayouts, layoutKind, LabelLayoutCategory(target.Plan, target.Category), dc,
               label);
  if (label.Width < 1) return;

  const POINT p = target.Pixel;
  MoveToEx(dc, p.x, p.y, nullptr);
  LineTo(dc, p.x + offset.x, p.y + offset.y);
  int ax = p.x + offset.x;
  const int ay = p.y + offset.y - 2;
  if (offset.x < 0) ax -= label.Width + 2;

  const RECT rect = LabelBox(label, ax, ay, cy);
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
  DrawLabelLines(context, label, dc, ax, ay, cy);
}
