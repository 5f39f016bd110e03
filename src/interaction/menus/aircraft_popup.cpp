/*
 * Runs the display functions that act on the flight selected in the host (ASEL).
 * RunAircraftFunction first accepts or rejects the id, then sends it to a helper.
 * OpenAircraftPopup builds the aircraft popup; every action entry in it comes back as
 * AircraftEntry with its text, and RunPopupEntry tells the entries apart by words in that text.
 * Menus and dialogs that must start later are stored in gInteraction by LeavePendingFunction for
 * the next refresh. The manual-alert entries toggle markers in the scratch pad, and the remark
 * edit rewrites the scratch pad while keeping those markers.
 */
#include "interaction/menus/aircraft_popup.h"

#include <algorithm>
#include <array>
#include <string>

#include "shared/host_ids.h"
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


// Entry texts of the manual alerts, in the order of ManualAlerts().
constexpr std::array<const char*, 4> MarkerEntryTexts = {" MissedApp ", " Inbd Est  ", " Irregular ", "  Weather  "};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void AddEntry(CPlugIn& plugin, const std::string& text, int function, bool enabled,
              int check = EuroScopePlugIn::POPUP_ELEMENT_NO_CHECKBOX) {
  // A disabled entry also gets function 0, so clicking it starts nothing.
  plugin.AddPopupListElement(text.c_str(), "", enabled ? function : 0, false, check, !enabled, false);
}

bool MenusInCapitals() { return gSettings.CurrentViewSettings.System_State_CAPS_Menus; }

// The ground-state entry: the state's name, centred in at least 10
// characters; "---" for a word that does not belong to the flight's side.
std::string GroundStateEntryText(const std::string& word, bool departure) {
  // A word outside the list for the flight's side shows "---" instead of the state's text.
  static constexpr std::array<std::string_view, 7> departureWords = {"ONFREQ", "DEICE",  "STUP", "PUSH",
                                                                     "TAXI",   "LINEUP", "DEPA"};
  static constexpr std::array<std::string_view, 2> arrivalWords = {"TXIN", "PARK"};
  const bool known = departure ? std::find(departureWords.begin(), departureWords.end(), word) != departureWords.end()
                               : std::find(arrivalWords.begin(), arrivalWords.end(), word) != arrivalWords.end();
  std::string text = known ? GroundStateText(word) : "---";
  // Blanks are then added on both sides until the text reaches 10 characters, so odd lengths end
  // at 11: "---" grows to 5, 7, 9 and then 11.
  if (MenusInCapitals()) text = StandUpperCase(text);
  while (text.size() < 10) text = " " + text + " ";
  return text;
}

// "Trans " and the next controller's position id, right-aligned by blanks.
std::string TransferEntryText(CPlugIn& plugin, const CFlightPlan& plan, bool possible) {
  std::string text = "Trans ";
  text += possible ? plugin.ControllerSelect(plan.GetCoordinatedNextController()).GetPositionId() : "---";
  // Pads toward 10 characters: with no position "Trans ---" has 9 and gets one blank; an empty
  // position id gives "Trans " (6), which gets two blanks.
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
  // The popup's title is the flight's callsign.
  plugin.OpenPopupList(area, plan.GetCallsign(), 1);

  // The flight counts as untracked when the host reports no tracking controller callsign.
  const bool untracked = std::string_view(plan.GetTrackingControllerCallsign()).empty();
  const bool mineOrFree = plan.GetTrackingControllerIsMe() || untracked;
  const bool controller = plugin.ControllerMyself().IsController();
  const bool received = data.IsReceived();

  if (controller) {
    const int state = plan.GetState();
    // Assume is offered while a transfer to or from this controller is in progress, or when nobody
    // tracks the flight.
    const bool assume = state == EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED ||
                        state == EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED || untracked;
    const bool assumed = state == EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
    const bool transfer = assumed && !std::string_view(plan.GetCoordinatedNextController()).empty();
    // Manual transfer needs the flight to be assumed and at least one controller the host can
    // select.
    const bool manualTransfer = assumed && plugin.ControllerSelectFirst().IsValid();

    if (received) {
      const int phase = plan.GetFPState();
      // The departure test runs first, so a flight is never both. Origin and destination only
      // count when they belong to the display's airport text.
      const bool departure =
          IsDisplayAirportCode(data.GetOrigin()) && phase == FP_STATE_NOT_STARTED;
      const bool arrival =
          !departure && IsDisplayAirportCode(data.GetDestination()) &&
          (phase == FP_STATE_SIMULATED || phase == FP_STATE_TERMINATED);
      if (departure || arrival) {
        // The ground-state entry can only be used when this controller tracks the flight or nobody
        // does.
        AddEntry(plugin, GroundStateEntryText(CurrentGroundState(plan), departure),
                 departure ? DisplayFunction::DepartureState : DisplayFunction::ArrivalState, mineOrFree);
        AddEntry(plugin, "-----------", 0, false);
      }
    }
    // These entries all come back as AircraftEntry, and RunPopupEntry matches their words
    // ("Assume", "Trans ", "Man Trf", "Free"). Renaming an entry means changing that match too.
    AddEntry(plugin, "  Assume   ", DisplayFunction::AircraftEntry, assume);
    AddEntry(plugin, TransferEntryText(plugin, plan, transfer), DisplayFunction::AircraftEntry, transfer);
    AddEntry(plugin, "  Man Trf  ", DisplayFunction::AircraftEntry, manualTransfer);
    AddEntry(plugin, "   Free    ", DisplayFunction::AircraftEntry, assumed);
  }

  AddEntry(plugin, "    FPL    ", DisplayFunction::FlightPlanDialog, received);
  // The stand entry is only enabled for flights whose destination is a display airport.
  if (controller)
    AddEntry(plugin, "   Stand   ", DisplayFunction::StandMenu,
             received && IsDisplayAirportCode(data.GetDestination()) && mineOrFree);
  // Only in pro mode and for a flight with a correlated target. The entry is disabled when the
  // clicked item text contains "S".
  if (gShared.Equip_ProMode && plan.GetCorrelatedRadarTarget().IsValid())
    AddEntry(plugin, "Uncorrelate", DisplayFunction::Uncorrelate, !Contains(itemString, "S"));

  // Markers can be changed only by the tracking controller, or by any controller when nobody
  // tracks the flight.
  const bool markersEnabled = plan.GetTrackingControllerIsMe() || (controller && untracked);
  const std::string scratchPad = plan.GetControllerAssignedData().GetScratchPadString();
  const std::array<ManualAlert, 4> alerts = ManualAlerts();
  for (std::size_t i = 0; i < alerts.size(); ++i) {
    // An alert with an empty display text gets no entry. MarkerEntryTexts is read at the same
    // index, so both lists must keep the order of ManualAlerts().
    if (alerts[i].Text.empty()) continue;
    // The check mark shows whether the marker is in the scratch pad right now.
    const int check = Contains(scratchPad, alerts[i].Marker) ? EuroScopePlugIn::POPUP_ELEMENT_CHECKED
                                                             : EuroScopePlugIn::POPUP_ELEMENT_UNCHECKED;
    AddEntry(plugin, MarkerEntryTexts[i], DisplayFunction::AircraftEntry, markersEnabled, check);
  }
}

// A marker entry puts its marker in front of the scratch pad, or takes it out.
void ToggleMarker(CFlightPlan& plan, std::string_view marker) {
  EuroScopePlugIn::CFlightPlanControllerAssignedData assigned = plan.GetControllerAssignedData();
  std::string scratchPad = assigned.GetScratchPadString();
  // Only the first occurrence is removed. If there is none, the marker is put in front, so a
  // second click undoes the first.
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
    // If a handoff to this controller is pending, it is accepted; otherwise tracking starts.
    if (plan.GetState() == EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED) {
      plan.AcceptHandoff();
    } else {
      plan.StartTracking();
    }
  } else if (Contains(entry, "Trans ")) {
    plan.InitiateHandoff(plan.GetCoordinatedNextController());
  } else if (Contains(entry, "Man Trf")) {
    // Manual transfer only records the request and the popup area in gShared, for later handling.
    gShared.TransferPopupRequest = true;
    gShared.TransferPopupArea = area;
  } else if (Contains(entry, "Free")) {
    plan.EndTracking();
  } else {
    const std::array<ManualAlert, 4> alerts = ManualAlerts();
    // These names match the entry texts, such as " Inbd Est  ", by substring. Index i picks the
    // marker in ManualAlerts() order.
    constexpr std::array<std::string_view, 4> names = {"MissedApp", "Inbd Est", "Irregular", "Weather"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!Contains(entry, names[i])) continue;
      ToggleMarker(plan, alerts[i].Marker);
      return;
    }
  }
}

// The menu or dialog that the next refresh starts for the selected flight:
// a function of the plug-in object, or (negative) one of the host's own.
void LeavePendingFunction(CPlugIn& plugin, int function, POINT point, RECT area) {
  InteractionState& ui = gInteraction;
  // Only the callsign is stored; the next refresh starts the function for that callsign.
  ui.PendingTagFunctionCallsign = plugin.FlightPlanSelectASEL().GetCallsign();
  ui.PendingTagFunctionPoint = point;
  ui.PendingTagFunctionArea = area;
  ui.PendingTagFunctionId = function;
}

// Opening the stand menu counts as having seen a newly received stand.
void OpenStandMenuLater(CPlugIn& plugin, POINT point, RECT area) {
  // The pending function is left first, because the callsign it stores is the key used to find the
  // stand assignment.
  LeavePendingFunction(plugin, PluginFunction::StandMenu, point, area);
  const auto entry = gStands.StandAssignments.find(gInteraction.PendingTagFunctionCallsign);
  if (entry != gStands.StandAssignments.end()) entry->second.changed = false;
}

void OpenCorrelatePopup(CPlugIn& plugin, RECT area) {
  const EuroScopePlugIn::CRadarTargetPositionData position = plugin.RadarTargetSelectASEL().GetPosition();
  // A target whose radar flags exceed 1 shows its squawk as the title; any other target shows
  // "----".
  const char* title = position.GetRadarFlags() > 1 ? position.GetSquawk() : "----";
  plugin.OpenPopupList(area, title, 1);
  AddEntry(plugin, "Correlate", DisplayFunction::CorrelateEntry, true);
}

void CorrelateWithTypedCallsign(CPlugIn& plugin, std::string_view callsign) {
  // Typed callsigns are upper-cased before the flight-plan lookup.
  const std::string upper = StandUpperCase(callsign);
  plugin.RadarTargetSelectASEL().CorrelateWithFlightPlan(plugin.FlightPlanSelect(upper.c_str()));
}

// The remark typed into the edit replaces the scratch pad; the manual-alert
// markers that it held stay in front of it.
void RewriteRemark(CPlugIn& plugin, std::string_view remark) {
  CFlightPlan plan = plugin.FlightPlanSelectASEL();
  // Without a valid selected flight, the scratch pad is left unchanged.
  if (!plan.IsValid()) return;
  EuroScopePlugIn::CFlightPlanControllerAssignedData assigned = plan.GetControllerAssignedData();
  const std::string_view current = assigned.GetScratchPadString();
  std::string scratchPad;
  // Markers are put back in ManualAlerts() order, whatever their order before, and each one at
  // most once. The typed remark follows them.
  for (const ManualAlert& alert : ManualAlerts()) {
    if (Contains(current, alert.Marker)) scratchPad += alert.Marker;
  }
  scratchPad += remark;
  assigned.SetScratchPadString(scratchPad.c_str());
}

}  // namespace

bool RunAircraftFunction(EuroScopePlugIn::CRadarScreen& screen, int functionId, std::string_view itemString,
                         POINT point, RECT area) {
  // This first switch only decides whether the id belongs here. Every listed id returns true, even
  // when nothing can be run.
  switch (functionId) {
    case DisplayFunction::AircraftMenu:
    case DisplayFunction::CorrelateMenu:
    case DisplayFunction::CorrelateEntry:
    case DisplayFunction::CorrelateEdit:
    case DisplayFunction::Uncorrelate:
    case DisplayFunction::StandMenu:
    case DisplayFunction::AircraftEntry:
    case DisplayFunction::ManualTransfer:
    case DisplayFunction::DepartureState:
    case DisplayFunction::ArrivalState:
    case DisplayFunction::FlightPlanDialog:
    case DisplayFunction::RemarkEdit: break;
    default: return false;
  }
  CPlugIn* plugin = screen.GetPlugIn();
  // With no plug-in object the id still counts as handled, so no other handler gets it.
  if (!plugin) return true;
  switch (functionId) {
    case DisplayFunction::AircraftMenu: OpenAircraftPopup(*plugin, itemString, area); break;
    case DisplayFunction::CorrelateMenu: OpenCorrelatePopup(*plugin, area); break;
    case DisplayFunction::CorrelateEntry: plugin->OpenPopupEdit(area, DisplayFunction::CorrelateEdit, ""); break;
    case DisplayFunction::CorrelateEdit: CorrelateWithTypedCallsign(*plugin, itemString); break;
    case DisplayFunction::Uncorrelate: plugin->FlightPlanSelectASEL().Uncorrelate(); break;
    case DisplayFunction::StandMenu: OpenStandMenuLater(*plugin, point, area); break;
    case DisplayFunction::AircraftEntry: RunPopupEntry(*plugin, itemString, area); break;
    case DisplayFunction::ManualTransfer: {
      // Copied into a string so the host receives a null-terminated callsign.
      const std::string controller(itemString);
      plugin->FlightPlanSelectASEL().InitiateHandoff(controller.c_str());
      break;
    }
    case DisplayFunction::DepartureState:
      // The capitals setting picks which plug-in menu the next refresh opens.
      LeavePendingFunction(*plugin, MenusInCapitals() ? PluginFunction::DepartureStateMenuCaps : PluginFunction::DepartureStateMenu, point,
                           area);
      break;
    case DisplayFunction::ArrivalState:
      LeavePendingFunction(*plugin, MenusInCapitals() ? PluginFunction::ArrivalStateMenuCaps : PluginFunction::ArrivalStateMenu, point,
                           area);
      break;
    case DisplayFunction::FlightPlanDialog:
      // Host functions are stored negated, which sets them apart from plug-in functions. Nothing
      // is stored without a valid selected flight.
      if (plugin->FlightPlanSelectASEL().IsValid()) LeavePendingFunction(*plugin, -HostFunction::FlightPlanDialog, point, area);
      break;
    case DisplayFunction::RemarkEdit: RewriteRemark(*plugin, itemString); break;
    default: break;
  }
  return true;
}
