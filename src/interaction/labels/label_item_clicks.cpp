/*
 * Turns a click on a label field into the menu, tag function or edit that field asks for.
 * LabelItemClick packs the screen, plan, point and area into a ClickTarget, sends left clicks
 * through LeftClick by field code, and sends a right click on DEP to the heading menu. Functions
 * owned by the display go through StartDisplayTagFunction, which passes this plug-in's name and
 * the item text. Host functions go through StartHostTagFunction, which passes no plug-in name.
 * STAND and RMK clicks are handled here, against the shared stand assignments and the plug-in's
 * popup edit.
 */
#include "interaction/labels/label_item_clicks.h"

#include <string>
#include <string_view>

#include "interaction/interaction_state.h"
#include "interaction/labels/label_items.h"
#include "shared/builtin.h"
#include "shared/host_ids.h"
#include "shared/host_values.h"
#include "shared/label_fields.h"
#include "shared/state.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CRadarScreen;

namespace {

// Holds references, so it is valid only during one click. Plan refers to LabelItemClick's by-value
// parameter.
struct ClickTarget {
  CRadarScreen& Screen;
  const CFlightPlan& Plan;
  POINT Point;
  RECT Area;
};

void StartDisplayFunction(const ClickTarget& t, int function, const char* itemText) {
  StartDisplayTagFunction(t.Screen, t.Plan, function, itemText, t.Point, t.Area);
}

void StartHostFunction(const ClickTarget& t, int function) {
  StartHostTagFunction(t.Screen, t.Plan, function, t.Point, t.Area);
}

// A stand that arrived since it was last looked at is acknowledged by the
// first click; only a click on a seen stand opens the stand menu.
void StandClick(const ClickTarget& t) {
  // A flight with no stand assignment goes straight to the menu.
  const auto entry = gStands.StandAssignments.find(t.Plan.GetCallsign());
  if (entry != gStands.StandAssignments.end() && entry->second.changed) {
    entry->second.changed = false;
    return;
  }
  StartDisplayFunction(t, DisplayFunction::StandMenu, "");
}

// The remark is edited without the manual-alert markers; the edit's answer
// (function 144) puts them back.
void RemarkClick(const ClickTarget& t) {
  EuroScopePlugIn::CPlugIn* plugin = gShared.PluginInstance;
  // Without a plug-in instance the click does nothing.
  if (!plugin) return;
  // The scratch pad string is stripped of the markers before it is offered for editing.
  const std::string remark = RemoveManualAlertMarkers(t.Plan.GetControllerAssignedData().GetScratchPadString());
  plugin->OpenPopupEdit(t.Area, DisplayFunction::RemarkEdit, remark.c_str());
}

void LeftClick(const ClickTarget& t, int code, bool flightPlanOnly) {
  switch (code) {
    // The aircraft menu gets item text "S" for an object that addresses the plan by callsign only,
    // and "-" otherwise.
    case LabelField::CALLSIGN: return StartDisplayFunction(t, DisplayFunction::AircraftMenu, flightPlanOnly ? "S" : "-");
    case LabelField::ARWY: return StartHostFunction(t, HostFunction::ArrivalRunwayMenu);
    case LabelField::SID:
    case LabelField::DEP: return StartHostFunction(t, HostFunction::SidMenu);
    case LabelField::STAR: return StartHostFunction(t, HostFunction::StarMenu);
    case LabelField::STAND: return StandClick(t);
    case LabelField::RMK: return RemarkClick(t);
    case LabelField::CFL: return StartHostFunction(t, HostFunction::ClearedLevelMenu);
    case LabelField::AHDG: return StartHostFunction(t, HostFunction::HeadingMenu);
    case LabelField::STS: return StartGroundStateMenu(t.Screen, t.Plan, t.Point, t.Area);
    default: return;
  }
}

}  // namespace

void StartDisplayTagFunction(CRadarScreen& screen, const CFlightPlan& plan, int function, const char* itemText,
                             POINT point, RECT area) {
  // The name is copied into a std::string so that the host call gets a null-terminated pointer.
  const std::string pluginName(PluginName);
  screen.StartTagFunction(plan.GetCallsign(), nullptr, 0, itemText, pluginName.c_str(), function, point, area);
}

void StartHostTagFunction(CRadarScreen& screen, const CFlightPlan& plan, int function, POINT point, RECT area) {
  // An empty item text and a null plug-in name make this a host function.
  screen.StartTagFunction(plan.GetCallsign(), nullptr, 0, "", nullptr, function, point, area);
}

void StartGroundStateMenu(CRadarScreen& screen, const CFlightPlan& plan, POINT point, RECT area) {
  // The menu is allowed when this controller tracks the flight or nobody does, shown by an empty
  // tracking callsign.
  if (!plan.GetTrackingControllerIsMe() && std::string_view(plan.GetTrackingControllerCallsign()).size() > 0) return;
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  // Origin and destination are only known once the flight plan data has been received.
  if (!data.IsReceived()) return;
  const int phase = plan.GetFPState();
  // Departure state needs the display's airport as origin and a plan not yet started. Arrival
  // state needs it as destination with the plan simulated or terminated. Any other flight gets no
  // menu.
  if (IsDisplayAirportCode(data.GetOrigin()) && phase == FP_STATE_NOT_STARTED) {
    StartDisplayTagFunction(screen, plan, DisplayFunction::DepartureState, "", point, area);
  } else if (IsDisplayAirportCode(data.GetDestination()) && (phase == FP_STATE_SIMULATED ||
                                                             phase == FP_STATE_TERMINATED)) {
    StartDisplayTagFunction(screen, plan, DisplayFunction::ArrivalState, "", point, area);
  }
}

void LabelItemClick(CRadarScreen& screen, const std::string&, int code, CFlightPlan plan, int button,
                    bool flightPlanOnly, POINT point, RECT area) {
  const ClickTarget target{screen, plan, point, area};
  // Only left and right buttons act; a right click acts only on DEP.
  if (button == EuroScopePlugIn::BUTTON_LEFT) {
    LeftClick(target, code, flightPlanOnly);
  } else if (button == EuroScopePlugIn::BUTTON_RIGHT && code == LabelField::DEP) {
    StartHostFunction(target, HostFunction::HeadingMenu);
  }
}
