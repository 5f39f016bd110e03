// Label fields of alerts: ALRT (the one most important alert of the
// aircraft), MALRT (the manual alerts of the scratch pad) and A_FLAG (one
// letter standing for them).
#include <array>
#include <string>
#include <string_view>

#include "interaction/labels/label_field_rules.h"
#include "settings/alert_texts.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace {

// Field code passed to LabelFieldFlagSet: with this flag set, MALRT option 1 shows the manual
// alerts and A_FLAG stays empty; unset, A_FLAG shows the letter instead unless the label is
// hovered.
constexpr int MALRT = 33;

// One step of the alert chain: an alert map, or an emergency code, with the
// kind whose label text it shows.
struct AlertStep {
  // Member pointer into gShared, null for the emergency-code steps, which match Code against the
  // aircraft's stored emergency code instead.
  AlertMap SharedState::*Map;
  std::string_view Code;
  int Kind;  // position in AlertKinds
  bool Warning;
};

// Tried from the top; the first step that holds chooses the text.
constexpr std::array<AlertStep, 25> AlertChain{{
    {&SharedState::AlertMap_RMCA, {}, 0, true},
    {&SharedState::AlertMap_RMCA_Info, {}, 1, false},
    {&SharedState::AlertMap_No_Takeoff_Clr, {}, 2, true},
    {&SharedState::AlertMap_RIM, {}, 3, true},
    {nullptr, "7500", 4, true},
    {nullptr, "7600", 5, true},
    {nullptr, "7601", 6, true},
    {nullptr, "7700", 7, true},
    {&SharedState::AlertMap_Rwy_Closed, {}, 8, true},
    {&SharedState::AlertMap_Rwy_Type, {}, 9, true},
    {&SharedState::AlertMap_Twy_Type, {}, 10, true},
    {&SharedState::AlertMap_APM, {}, 11, true},
    {&SharedState::AlertMap_APW, {}, 12, true},
    {&SharedState::AlertMap_RVM, {}, 13, true},
    {&SharedState::AlertMap_Twy_Closed, {}, 14, true},
    {&SharedState::AlertMap_High_Speed, {}, 15, true},
    {&SharedState::AlertMap_Stationary_RPA, {}, 23, true},
    {&SharedState::AlertMap_Rwy_Closed_Info, {}, 16, false},
    {&SharedState::AlertMap_Rwy_Type_Info, {}, 17, false},
    {&SharedState::AlertMap_No_Contact_Info, {}, 18, false},
    {&SharedState::AlertMap_Transfer_Info, {}, 22, false},
    {&SharedState::AlertMap_High_Speed_Info, {}, 19, false},
    {&SharedState::AlertMap_No_Taxi_Clr_Info, {}, 20, false},
    {&SharedState::AlertMap_No_Push_Clr_Info, {}, 21, false},
    {&SharedState::AlertMap_ICM_Info, {}, 24, false},
}};

// An empty configured text returns no field, and AlertField still returns at that step, so a
// matched alert with an empty text also hides the steps below it and the stand check.
FieldResult AlertText(const std::string& text, bool warning) {
  if (text.empty()) return {};
  FieldResult result = FieldText(text, warning ? TextClass::WarningText : TextClass::CautionText);
  result.Fill = warning ? FillClass::Warning : FillClass::Caution;
  return result;
}

// An arrival's assigned stand holds another aircraft.
bool AssignedStandOccupied(const LabelItemContext& c) {
  // The check runs only when the OSM system setting is above zero, and only for arrivals with a
  // valid plan.
  if (c.Display.System_OSM <= 0 || c.Category != TrafficCategory::Arrival || !c.PlanValid) return false;
  LabelPassMemo& memo = c.PassMemo();
  // The pass memo tells whether any stand is held at all, so the assignment lookup is skipped for
  // every label when none is.
  if (!memo.AnyStandHeld()) return false;
  const StandAssignment* assignment = gStands.StandAssignments.Find(HostText(c.Plan.GetCallsign()));
  if (!assignment) return false;
  // The first stand of the assigned airport and name decides.
  const auto held = memo.HeldStand(assignment->airport, assignment->stand);
  if (!held) return false;
  const Stand& stand = gStands.Store.stands[*held];
  // The stand counts as taken when a different callsign is parked on it, or when it is marked
  // occupied and this target is not inside it.
  if (!stand.parkedCallsign.empty() && stand.parkedCallsign != c.TargetCallsign) return true;
  return stand.occupied && !stand.ContainsTarget(c.Target);
}

// A manual alert counts only when its configured text is non-empty and its marker appears anywhere
// in the scratch pad.
bool ScratchPadHasManualAlert(const std::string& scratchPad, const ManualAlert& alert) {
  return !alert.Text.empty() && scratchPad.find(alert.Marker) != std::string::npos;
}

}  // namespace

// The four manual alerts in a fixed order, each with its configured text and the scratch-pad
// marker that sets it. This order is the order of the MALRT text and of marker removal.
std::array<ManualAlert, 4> ManualAlerts() {
  const SettingsState& s = gSettings;
  return {{{s.System_Alert_MissedApp, "MISAP_"},
           {s.System_Alert_InbdEst, "EST_"},
           {s.System_Alert_Irregular, "IRREG_"},
           {s.System_Alert_Weather, "WX_"}}};
}

// Only the first occurrence of each marker is erased, so "WX_WX_ABC" becomes "WX_ABC".
std::string RemoveManualAlertMarkers(std::string scratchPad) {
  for (const ManualAlert& alert : ManualAlerts()) {
    const std::size_t at = scratchPad.find(alert.Marker);
    if (at != std::string::npos) scratchPad.erase(at, alert.Marker.size());
  }
  return scratchPad;
}

// True when any map in the chain has an entry or any emergency code is recorded; the emergency
// steps have no map, so EmergencySquawks covers them.
bool AlertsListed() {
  for (const AlertStep& step : AlertChain) {
    if (step.Map && !(gShared.*step.Map).empty()) return true;
  }
  return !gStands.EmergencySquawks.empty();
}

FieldResult AlertField(const LabelItemContext& c, LabelItemOption) {
  const AlertTextBlock& texts = gSettings.CurrentViewSettings.AlertTexts;
  // Mostly no aircraft has an alert: the pass finds that out once.
  if (c.PassMemo().AnyAlertListed()) {
    // Looked up once for all emergency steps, which compare the second member of the stored pair
    // with each step's code.
    const auto emergency = gStands.EmergencySquawks.find(c.TargetCallsign);
    for (const AlertStep& step : AlertChain) {
      // Most alert maps are empty: those are passed without hashing the callsign.
      const bool holds = step.Map ? !(gShared.*step.Map).empty() && (gShared.*step.Map).contains(c.TargetCallsign)
                                  : emergency != gStands.EmergencySquawks.end() && emergency->second.second == step.Code;
      // The first step in chain order decides: an aircraft in both the RIM and the closed-runway
      // maps shows the RIM text, whatever the maps hold further down.
      if (holds) return AlertText(texts[AlertLabelText(step.Kind)], step.Warning);
    }
  }
  // The occupied-stand alert is checked only when no chain step matched, and it always shows as a
  // warning.
  if (AssignedStandOccupied(c)) return AlertText(texts[StandAlertText], true);
  return {};
}

FieldResult ManualAlertField(const LabelItemContext& c, LabelItemOption option) {
  if (!c.PlanValid) return {};
  // With option 1 the field is hidden unless the label is hovered or the MALRT flag is set; any
  // other option shows it whenever a manual alert is present.
  if (option.Value == 1 && !c.Hovered && !LabelFieldFlagSet(c, MALRT)) return {};
  const std::string scratchPad = HostLabelText(c.Plan.GetControllerAssignedData().GetScratchPadString());
  std::string text;
  for (const ManualAlert& alert : ManualAlerts()) {
    if (!ScratchPadHasManualAlert(scratchPad, alert)) continue;
    // Matching alerts are joined by single spaces in ManualAlerts order.
    if (!text.empty()) text += ' ';
    text += alert.Text;
  }
  if (text.empty()) return {};
  FieldResult result = FieldText(std::move(text), TextClass::CautionText);
  result.Fill = FillClass::Caution;
  return result;
}

FieldResult ManualAlertFlagField(const LabelItemContext& c, LabelItemOption) {
  // The letter stands in for MALRT: it shows only when the MALRT flag is unset and the label is
  // not hovered.
  if (!c.PlanValid || c.Hovered || LabelFieldFlagSet(c, MALRT)) return {};
  const std::string scratchPad = HostLabelText(c.Plan.GetControllerAssignedData().GetScratchPadString());
  for (const ManualAlert& alert : ManualAlerts()) {
    if (!ScratchPadHasManualAlert(scratchPad, alert)) continue;
    // One letter is returned however many manual alerts match.
    FieldResult result = FieldText("A", TextClass::CautionText);
    result.Fill = FillClass::Caution;
    return result;
  }
  return {};
}
