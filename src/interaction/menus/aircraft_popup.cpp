#include "interaction/menus/aircraft_popup.h"

#include <algorithm>
#include <array>
#include <string>

#include "interaction/menus/display_function_ids.h"
#include "interaction/interaction_state.h"
#include "interaction/labels/label_items.h"
#include "settings/settings_state.h"
#include "shared/host_values.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"
#include "stands/ground_state.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;

namespace {

// What the next refresh starts: menus of the plug-in object and the host's
// flight-plan dialog (negative).
constexpr int PluginStandMenu = 1;
constexpr int PluginDepartureStateMenu = 27;
constexpr int PluginDepartureStateMenuCaps = 13;
constexpr int PluginArrivalStateMenu = 25;
constexpr int PluginArrivalStateMenuCaps = 28;
constexpr int HostFlightPlanDialog = -7;

// Entry texts of the manual alerts, in the order of ManualAlerts().
constexpr std::array<const char*, 4> MarkerEntryTexts = {" MissedApp ", " Inbd Est  ", " Irregular ", "  Weather  "};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void AddEntry(CPlugIn& plugin, const std::string& text, int function, bool enabled,
              int check = EuroScopePlugIn::POPUP_ELEMENT_NO_CHECKBOX) {
  plugin.AddPopupListElement(text.c_str(), "", enabled ? function : 0, false, check, !enabled, false);
}

bool MenusInCapitals() { return gSettings.CurrentViewSettings.System_State_CAPS_Menus; }

// The ground-state entry: the state's name, centred in at least 10
// characters; "---" for a word that does not belong to the flight's side.
std::string GroundStateEntryText(const std::string& word, bool departure) {
  static constexpr std::array<std::string_view, 7> departureWords = {"ONFREQ", "DEICE",  "STUP", "PUSH",
                                                                     "TAXI",   "LINEUP", "DEPA"};
  static constexpr std::array<std::string_view, 2> arrivalWords = {"TXIN", "PARK"};
  const bool known = departure ? std::find(departureWords.begin(), departureWords.end(), word) != departureWords.end()
                               : std::find(arrivalWords.begin(), arrivalWords.end(), word) != arrivalWords.end();
  std::string text = known ? GroundStateText(word) : "---";
  if (MenusInCapitals()) text = StandUpperCase(text);
  while (text.size() < 10) text = " " + text + " ";
  return text;
}

// "Trans " and the next controller's position id, right-aligned by blanks.
std::string TransferEntryText(CPlugIn& plugin, const CFlightPlan& plan, bool possible) {
  std::string text = "Trans ";
  text += possible ? plugin.ControllerSelect(plan.GetCoordinatedNextController()).GetPositionId() : "---";
  if (text.size() < 8) {
    text.insert(0, "  ");
  } else if (text.size() < 10) {
    text.insert(0, " ");
  }
  return text;
}

void OpenAircraftPopup(CPlugIn& plugin, std::string_view itemString, RECT area) {
  CFlightPlan plan = plugin.FlightPlanSelectASEL();
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  plugin.OpenPopupList(area, plan.GetCallsign(), 1);

  const bool untracked = std::string_view(plan.GetTrackingControllerCallsign()).empty();
  const bool mineOrFree = plan.GetTrackingControllerIsMe() || untracked;
  const bool controller = plugin.ControllerMyself().IsController();
  const bool received = data.IsReceived();

  if (controller) {
    const int state = plan.GetState();
    const bool assume = state == EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED ||
                        state == EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED || untracked;
    const bool assumed = state == EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
    const bool transfer = assumed && !std::string_view(plan.GetCoordinatedNextController()).empty();
    const bool manualTransfer = assumed && plugin.ControllerSelectFirst().IsValid();

    if (received) {
      const int phase = plan.GetFPState();
      const bool departure =
          IsDisplayAirportCode(data.GetOrigin()) && phase == FP_STATE_NOT_STARTED;
      const bool arrival =
          !departure && IsDisplayAirportCode(data.GetDestination()) &&
          (phase == FP_STATE_SIMULATED || phase == FP_STATE_TERMINATED);
      if (departure || arrival) {
        AddEntry(plugin, GroundStateEntryText(CurrentGroundState(plan), departure),
                 departure ? DepartureStateFunction : ArrivalStateFunction, mineOrFree);
        AddEntry(plugin, "-----------", 0, false);
      }
    }
    AddEntry(plugin, "  Assume   ", AircraftEntryFunction, assume);
    AddEntry(plugin, TransferEntryText(plugin, plan, transfer), AircraftEntryFunction, transfer);
    AddEntry(plugin, "  Man Trf  ", AircraftEntryFunction, manualTransfer);
    AddEntry(plugin, "   Free    ", AircraftEntryFunction, assumed);
  }

  AddEntry(plugin, "    FPL    ", FlightPlanDialogFunction, received);
  if (controller)
    AddEntry(plugin, "   Stand   ", StandMenuFunction,
             received && IsDisplayAirportCode(data.GetDestination()) && mineOrFree);
  if (gShared.Equip_ProMode && plan.GetCorrelatedRadarTarget().IsValid())
    AddEntry(plugin, "Uncorrelate", UncorrelateFunction, !Contains(itemString, "S"));

  const bool markersEnabled = plan.GetTrackingControllerIsMe() || (controller && untracked);
  const std::string scratchPad = plan.GetControllerAssignedData().GetScratchPadString();
  const std::array<ManualAlert, 4> alerts = ManualAlerts();
  for (std::size_t i = 0; i < alerts.size(); ++i) {
    if (alerts[i].Text.empty()) continue;
    const int check = Contains(scratchPad, alerts[i].Marker) ? EuroScopePlugIn::POPUP_ELEMENT_CHECKED
                                                             : EuroScopePlugIn::POPUP_ELEMENT_UNCHECKED;
    AddEntry(plugin, MarkerEntryTexts[i], AircraftEntryFunction, markersEnabled, check);
  }
}

// A marker entry puts its marker in front of the scratch pad, or takes it out.
void ToggleMarker(CFlightPlan& plan, std::string_view marker) {
  EuroScopePlugIn::CFlightPlanControllerAssignedData assigned = plan.GetControllerAssignedData();
  std::string scratchPad = assigned.GetScratchPadString();
  const std::size_t at = scratchPad.find(marker);
  if (at != std::string::npos) {
    scratchPad.erase(at, marker.size());
  } else {
    scratchPad.insert(0, marker);
  }
  assigned.SetScratchPadString(scratchPad.c_str());
}

void RunPopupEntry(CPlugIn& plugin, std::string_view entry, RECT area) {
  CFlightPlan plan = plugin.FlightPlanSelectASEL();
  if (Contains(entry, "Assume")) {
    if (plan.GetState() == EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED) {
      plan.AcceptHandoff();
    } else {
      plan.StartTracking();
    }
  } else if (Contains(entry, "Trans ")) {
    plan.InitiateHandoff(plan.GetCoordinatedNextController());
  } else if (Contains(entry, "Man Trf")) {
    gShared.TransferPopupRequest = true;
    gShared.TransferPopupArea = area;
  } else if (Contains(entry, "Free")) {
    plan.EndTracking();
  } else {
    const std::array<ManualAlert, 4> alerts = ManualAlerts();
    constexpr std::array<std::string_view, 4> names = {"MissedApp", "Inbd Est", "Irregular", "Weather"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!Contains(entry, names[i])) continue;
      ToggleMarker(plan, alerts[i].Marker);
      return;
    }
  }
}

// The menu or dialog that the next refresh starts for the selected flight.
void LeavePendingFunction(CPlugIn& plugin, int function, POINT point, RECT area) {
  InteractionState& ui = gInteraction;
  ui.PendingTagFunctionCallsign = plugin.FlightPlanSelectASEL().GetCallsign();
  ui.PendingTagFunctionPoint = point;
  ui.PendingTagFunctionArea = area;
  ui.PendingTagFunctionId = function;
}

// Opening the stand menu counts as having seen a newly received stand.
void OpenStandMenuLater(CPlugIn& plugin, POINT point, RECT area) {
  LeavePendingFunction(plugin, PluginStandMenu, point, area);
  const auto entry = gStands.StandAssignments.find(gInteraction.PendingTagFunctionCallsign);
  if (entry != gStands.StandAssignments.end()) entry->second.changed = false;
}

void OpenCorrelatePopup(CPlugIn& plugin, RECT area) {
  const EuroScopePlugIn::CRadarTargetPositionData position = plugin.RadarTargetSelectASEL().GetPosition();
  const char* title = position.GetRadarFlags() > 1 ? position.GetSquawk() : "----";
  plugin.OpenPopupList(area, title, 1);
  AddEntry(plugin, "Correlate", CorrelateEntryFunction, true);
}

void CorrelateWithTypedCallsign(CPlugIn& plugin, std::string_view callsign) {
  const std::string upper = StandUpperCase(callsign);
  plugin.RadarTargetSelectASEL().CorrelateWithFlightPlan(plugin.FlightPlanSelect(upper.c_str()));
}

// The remark typed into the edit replaces the scratch pad; the manual-alert
// markers that it held stay in front of it.
void RewriteRemark(CPlugIn& plugin, std::string_view remark) {
  CFlightPlan plan = plugin.FlightPlanSelectASEL();
  if (!plan.IsValid()) return;
  EuroScopePlugIn::CFlightPlanControllerAssignedData assigned = plan.GetControllerAssignedData();
  const std::string_view current = assigned.GetScratchPadString();
  std::string scratchPad;
  for (const ManualAlert& alert : ManualAlerts()) {
    if (Contains(current, alert.Marker)) scratchPad += alert.Marker;
  }
  scratchPad += remark;
  assigned.SetScratchPadString(scratchPad.c_str());
}

}  // namespace

bool RunAircraftFunction(EuroScopePlugIn::CRadarScreen& screen, int functionId, std::string_view itemString,
                         POINT point, RECT area) {
  switch (functionId) {
    case AircraftMenuFunction:
    case CorrelateMenuFunction:
    case CorrelateEntryFunction:
    case CorrelateEditFunction:
    case UncorrelateFunction:
    case StandMenuFunction:
    case AircraftEntryFunction:
    case ManualTransferFunction:
    case DepartureStateFunction:
    case ArrivalStateFunction:
    case FlightPlanDialogFunction:
    case RemarkEditFunction: break;
    default: return false;
  }
  CPlugIn* plugin = screen.GetPlugIn();
  if (!plugin) return true;
  switch (functionId) {
    case AircraftMenuFunction: OpenAircraftPopup(*plugin, itemString, area); break;
    case CorrelateMenuFunction: OpenCorrelatePopup(*plugin, area); break;
    case CorrelateEntryFunction: plugin->OpenPopupEdit(area, CorrelateEditFunction, ""); break;
    case CorrelateEditFunction: CorrelateWithTypedCallsign(*plugin, itemString); break;
    case UncorrelateFunction: plugin->FlightPlanSelectASEL().Uncorrelate(); break;
    case StandMenuFunction: OpenStandMenuLater(*plugin, point, area); break;
    case AircraftEntryFunction: RunPopupEntry(*plugin, itemString, area); break;
    case ManualTransferFunction: {
      const std::string controller(itemString);
      plugin->FlightPlanSelectASEL().InitiateHandoff(controller.c_str());
      break;
    }
    case DepartureStateFunction:
      LeavePendingFunction(*plugin, MenusInCapitals() ? PluginDepartureStateMenuCaps : PluginDepartureStateMenu, point,
                           area);
      break;
    case ArrivalStateFunction:
      LeavePendingFunction(*plugin, MenusInCapitals() ? PluginArrivalStateMenuCaps : PluginArrivalStateMenu, point,
                           area);
      break;
    case FlightPlanDialogFunction:
      if (plugin->FlightPlanSelectASEL().IsValid()) LeavePendingFunction(*plugin, HostFlightPlanDialog, point, area);
      break;
    case RemarkEditFunction: RewriteRemark(*plugin, itemString); break;
    default: break;
  }
  return true;
}
