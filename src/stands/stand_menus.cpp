/*
 * Handles the host's function ids for the stand and ground-state popups, popup edits and list
 * choices. RunStandMenuFunction first serves the ids that need no selected flight: the
 * manual-popup request and the Parked and Inbound list choices, which name their flight in the
 * item text. It then fetches the ASEL flight and passes it to a menu opener, auto selection, a
 * typed edit or the state words. Each change reaches others only as a scratch-pad message; the
 * local StandAssignments map is only read, apart from its changed flag. Opening an edit sets
 * StandEditPending, and TypedStand consumes it, so one edit applies at most one stand.
 */
#include "stands/stand_menus.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/messages.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"
#include "stands/scratch_pad.h"
#include "stands/stand_selection.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;

namespace {

constexpr int kCheckNone = EuroScopePlugIn::POPUP_ELEMENT_NO_CHECKBOX;

// The pointer refers into the map and stays usable until that entry is erased.
StandAssignment* AssignmentOf(const std::string& callsign) {
  auto it = gStands.StandAssignments.find(callsign);
  return it != gStands.StandAssignments.end() ? &it->second : nullptr;
}

// Without a name, this is true when the airport has any stand. With a name, the airport and the
// name must both match one stand exactly.
bool AirportHasStand(const std::string& airport, const std::string* name = nullptr) {
  return std::any_of(gStands.Store.stands.begin(), gStands.Store.stands.end(), [&](const Stand& stand) {
    return stand.icao == airport && (name == nullptr || stand.name == *name);
  });
}

std::string DestinationOf(const CFlightPlan& plan) { return plan.GetFlightPlanData().GetDestination(); }

// "<callsign> assigned stand <stand> at <airport>", then the broadcast.
void AssignArrivalStand(const CFlightPlan& plan, const std::string& stand, const std::string& airport) {
  ShowInformationMessage(std::string(plan.GetCallsign()) + " assigned stand " + stand + " at " + airport);
  SendScratchPadMessage(plan, ArrivalStandMessage(stand));
}

void AddEntry(CPlugIn& plugin, const char* text, int functionId, bool enabled) {
  // A disabled entry is shown greyed and carries function id 0 instead of its own id.
  plugin.AddPopupListElement(text, "", enabled ? functionId : 0, false, kCheckNone, !enabled, false);
}

void OpenStandMenu(CPlugIn& plugin, const CFlightPlan& plan, RECT area) {
  const std::string callsign = plan.GetCallsign();
  StandAssignment* assignment = AssignmentOf(callsign);
  // The first click on a stand another controller changed only acknowledges it.
  if (assignment != nullptr && assignment->changed) {
    // Clearing the flag and returning means the menu opens only on the next click.
    assignment->changed = false;
    return;
  }
  if (!MayEditStandRoad(plugin, plan)) return;
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  const std::string destination = data.GetDestination();
  // Auto is offered only when the flight plan is received and its destination has at least one
  // stand in the store.
  const bool autoPossible = data.IsReceived() && !destination.empty() && AirportHasStand(destination);
  plugin.OpenPopupList(area, "Stand Assignment", 1);
  AddEntry(plugin, "   Auto   ", PluginFunction::AutoStand, autoPossible);
  AddEntry(plugin, "  Manual  ", PluginFunction::ManualStand, true);
  // Publish is offered only to the tracking controller of a flight with a local assignment.
  // PublishStand itself also accepts untracked flights.
  AddEntry(plugin, " Publish  ", PluginFunction::PublishStand, plan.GetTrackingControllerIsMe() && assignment != nullptr);
  AddEntry(plugin, "  Clear   ", PluginFunction::ClearStand, assignment != nullptr);
}

void AutoStand(const CFlightPlan& plan) {
  // SelectStand returns an empty name when data is missing or no stand qualifies, and that empty
  // name becomes the problem message below.
  const std::string stand = StandUpperCase(SelectStand(plan));
  const std::string destination = DestinationOf(plan);
  if (stand.empty()) {
    ShowProblemMessage("Unable to assign a stand for " + std::string(plan.GetCallsign()) + " at " + destination);
    return;
  }
  AssignArrivalStand(plan, stand, destination);
}

void PublishStand(CPlugIn& plugin, const CFlightPlan& plan) {
  if (!plugin.ControllerMyself().IsController()) return;
  // A controller may publish for a flight it tracks or one nobody tracks; a flight tracked by
  // someone else is left alone.
  if (!plan.GetTrackingControllerIsMe() && plan.GetTrackingControllerCallsign()[0] != '\0') return;
  const std::string callsign = plan.GetCallsign();
  const StandAssignment* assignment = AssignmentOf(callsign);
  // A missing assignment or an empty stand name sends nothing.
  if (assignment == nullptr || assignment->stand.empty()) return;
  SendScratchPadMessage(plan, ArrivalStandMessage(assignment->stand));
  ShowInformationMessage(callsign + " stand assignment broadcast made");
}

// The item names the flight chosen from the Parked list for the stand clicked before
// (ClickedStandForParked). If that stand exists at the view's airport, it is sent as the flight's
// departure stand. Otherwise a flight already parked on some stand gets a clear message. For
// example, an empty clicked name matches no stand, so a parked flight is cleared. An invalid
// callsign returns before the clicked stand is reset.
void ParkedListChoice(CPlugIn& plugin, const std::string& callsign) {
  const CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  if (!plan.IsValid()) return;
  const bool parkedSomewhere = std::any_of(gStands.Store.stands.begin(), gStands.Store.stands.end(),
                                           [&](const Stand& stand) { return stand.parkedCallsign == callsign; });
  const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
  if (AirportHasStand(airport, &gShared.ClickedStandForParked)) {
    SendScratchPadMessage(plan, DepartureStandMessage(airport, gShared.ClickedStandForParked));
  } else if (parkedSomewhere) {
    SendScratchPadMessage(plan, DepartureStandClearMessage());
  }
  gShared.ClickedStandForParked.clear();
}

// The arrival stand is reported at the view's airport, not at the flight's destination. The
// clicked stand is reset whether or not the callsign is valid.
void InboundListChoice(CPlugIn& plugin, const std::string& callsign) {
  const CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  if (plan.IsValid()) {
    AssignArrivalStand(plan, gShared.ClickedStandForInbound, gSettings.CurrentViewSettings.AirportIcao);
  }
  gShared.ClickedStandForInbound.clear();
}

void OpenStandEdit(CPlugIn& plugin, RECT area, int functionId, const std::string& initial) {
  plugin.OpenPopupEdit(area, functionId, initial.c_str());
  // TypedStand acts only while this flag is set, and it clears the flag first.
  gStands.StandEditPending = true;
}

// The typed stand of an edit: arrival (AXP/S/ at the destination) or
// departure (AXP/M/ at the origin).
void TypedStand(const CFlightPlan& plan, const std::string& text, bool departure) {
  if (!gStands.StandEditPending) return;
  gStands.StandEditPending = false;
  // An empty edit ends without any message.
  if (text.empty()) return;
  // For example, a text one character longer than StandNameMaxLength is rejected with a problem
  // message, and nothing is broadcast.
  if (text.size() > StandNameMaxLength) {
    ShowProblemMessage("Stand for " + std::string(plan.GetCallsign()) + " not assigned: a stand name has at most " +
                       std::to_string(StandNameMaxLength) + " characters");
    return;
  }
  const std::string stand = StandUpperCase(text);
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  // Departure stands are reported at the origin and arrival stands at the destination. Only the
  // departure message carries the airport.
  const std::string airport = departure ? data.GetOrigin() : data.GetDestination();
  ShowInformationMessage(std::string(plan.GetCallsign()) + " assigned stand " + stand + " at " + airport);
  SendScratchPadMessage(plan, departure ? DepartureStandMessage(airport, stand) : ArrivalStandMessage(stand));
}

// The text with a blank before and after it.
std::string Blanked(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.append(1, ' ').append(text).append(1, ' ');
  return out;
}

// Opens the state popup for a flight this controller may edit. Departure lists seven states and
// arrival lists two, each text taken from the settings and optionally upper-cased, followed by an
// entry for no state.
void OpenStateMenu(CPlugIn& plugin, const CFlightPlan& plan, RECT area, bool departure, bool capitals) {
  namespace F = PluginFunction;
  if (!MayEditStandRoad(plugin, plan)) return;
  std::vector<std::pair<std::string, int>> entries;
  if (departure) {
    entries = {{gSettings.System_State_OnFreq, F::OnFrequencyState}, {gSettings.System_State_DeIce, F::DeIceState},
               {gSettings.System_State_StartUp, F::StartUpState},    {gSettings.System_State_Push, F::PushState},
               {gSettings.System_State_Taxi_Out, F::TaxiOutState},   {gSettings.System_State_LineUp, F::LineUpState},
               {gSettings.System_State_Depa, F::DepartedState}};
  } else {
    entries = {{gSettings.System_State_Taxi_In, F::TaxiInState}, {gSettings.System_State_Parked, F::ParkedState}};
  }
  // Each text gets one blank on each side before the widths are compared.
  std::size_t longest = 0;
  for (auto& [text, id] : entries) {
    text = Blanked(capitals ? StandUpperCase(text) : text);
    longest = std::max(longest, text.size());
  }
  // Shorter texts are centred with blanks to at least one less than the longest.
  for (auto& [text, id] : entries) {
    while (text.size() + 1 < longest) text = Blanked(text);
  }
  // The last entry is a single blank and carries the no-state id for the chosen direction.
  entries.emplace_back(" ", departure ? F::NoDepartureState : F::NoArrivalState);
  plugin.OpenPopupList(area, "State", 1);
  for (const auto& [text, id] : entries) AddEntry(plugin, text.c_str(), id, true);
}

// The ground-state entries: the host's state is adjusted first where the
// plug-in's word needs it, all with one kept scratch-pad text.
void SendStateWords(const CFlightPlan& plan, int functionId) {
  namespace F = PluginFunction;
  // The host's current ground state decides whether a leading word is sent before the chosen one.
  const std::string host = plan.GetGroundState();
  switch (functionId) {
    case F::PushState:
      return SendScratchPadMessages(plan, {"PUSH"});
    case F::TaxiOutState:
      return SendScratchPadMessages(plan, {"TAXI"});
    case F::LineUpState:
      // For example, from PUSH the flight gets TAXI then LINEUP, while a flight already at TAXI
      // gets only LINEUP.
      return host != "TAXI" ? SendScratchPadMessages(plan, {"TAXI", "LINEUP"}) : SendScratchPadMessages(plan, {"LINEUP"});
    case F::DepartedState:
      return SendScratchPadMessages(plan, {"DEPA"});
    case F::OnFrequencyState:
      return host != "NSTS" ? SendScratchPadMessages(plan, {"NSTS", "ONFREQ"}) : SendScratchPadMessages(plan, {"ONFREQ"});
    case F::DeIceState:
      return host != "NSTS" ? SendScratchPadMessages(plan, {"NSTS", "DE-ICE"}) : SendScratchPadMessages(plan, {"DE-ICE"});
    case F::NoDepartureState:
      return host != "NSTS" ? SendScratchPadMessages(plan, {"NOSTATE", "NSTS"}) : SendScratchPadMessages(plan, {"NOSTATE"});
    case F::StartUpState:
      // Start-up always sends two words in this order.
      return SendScratchPadMessages(plan, {"ST-UP", "STUP"});
    case F::TaxiInState:
      return SendScratchPadMessages(plan, {"TXIN"});
    case F::ParkedState:
      return SendScratchPadMessages(plan, {"PARK"});
    case F::NoArrivalState:
      // A parked arrival passes through TXIN before NOSTATE.
      return host == "PARK" ? SendScratchPadMessages(plan, {"TXIN", "NOSTATE"}) : SendScratchPadMessages(plan, {"NOSTATE"});
    default:
      // Ids that are not state entries end here without effect, since RunStandMenuFunction sends
      // every unmatched id here.
      return;
  }
}

}  // namespace

bool MayEditStandRoad(CPlugIn& plugin, const CFlightPlan& flightPlan) {
  if (flightPlan.GetTrackingControllerIsMe()) return true;
  // An empty tracking callsign (first char '\0') means nobody tracks the flight.
  return plugin.ControllerMyself().IsController() && flightPlan.GetTrackingControllerCallsign()[0] == '\0';
}

void RunStandMenuFunction(CPlugIn& plugin, int functionId, const char* itemString, POINT, RECT area) {
  namespace F = PluginFunction;
  // Only ids from StandMenu to Last are served.
  if (functionId < F::StandMenu || functionId > F::Last) return;
  // A null item becomes an empty string, which the list cases below treat as no choice.
  const std::string item = itemString != nullptr ? itemString : "";
  switch (functionId) {
    case F::ManualStand:
      // Manual only records the request and its area in gShared; no popup is opened here.
      gShared.StandPopupRequest = true;
      gShared.StandPopupArea = area;
      return;
    case F::ParkedList:
      return ParkedListChoice(plugin, item);
    case F::InboundList:
      return InboundListChoice(plugin, item);
    default:
      break;
  }
  // Every remaining id acts on the ASEL flight, and nothing happens without a valid selection.
  const CFlightPlan plan = plugin.FlightPlanSelectASEL();
  if (!plan.IsValid()) return;
  const std::string callsign = plan.GetCallsign();
  switch (functionId) {
    case F::StandMenu:
      return OpenStandMenu(plugin, plan, area);
    case F::AutoStand:
      return AutoStand(plan);
    case F::StandListEdit: {
      const StandAssignment* assignment = AssignmentOf(callsign);
      // The edit opens pre-filled with the currently assigned stand, or empty.
      return OpenStandEdit(plugin, area, F::ArrivalStandEdit, assignment != nullptr ? assignment->stand : std::string());
    }
    case F::ClearStand:
      // Clearing is an arrival message with an empty stand name.
      return SendScratchPadMessage(plan, ArrivalStandMessage(""));
    case F::PublishStand:
      return PublishStand(plugin, plan);
    case F::StandList:
      if (!item.empty()) AssignArrivalStand(plan, StandUpperCase(item), DestinationOf(plan));
      return;
    case F::DepartureStandList: {
      const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
      // A stand chosen from the departure list is sent only if that name exists at the view's
      // airport.
      if (AirportHasStand(airport, &item)) SendScratchPadMessage(plan, DepartureStandMessage(airport, item));
      return;
    }
    case F::DepartureStandClear:
      // An item containing "Clear" anywhere sends the clear message. Any other entry, such as
      // "[---]", opens an empty edit for typing a departure stand.
      if (item.find(ClearStandEntryText) != std::string::npos) return SendScratchPadMessage(plan, DepartureStandClearMessage());
      return OpenStandEdit(plugin, area, F::DepartureStandEdit, std::string());
    case F::DepartureStandEdit:
      return TypedStand(plan, item, true);
    case F::ArrivalStandEdit:
      return TypedStand(plan, item, false);
    case F::DepartureStateMenuCaps:
    case F::DepartureStateMenu:
      return OpenStateMenu(plugin, plan, area, true, functionId == F::DepartureStateMenuCaps);
    case F::ArrivalStateMenu:
    case F::ArrivalStateMenuCaps:
      return OpenStateMenu(plugin, plan, area, false, functionId == F::ArrivalStateMenuCaps);
    default:
      // Any other id in range is tried as a ground-state entry.
      return SendStateWords(plan, functionId);
  }
}
