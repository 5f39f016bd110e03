#include "stands/stand_menus.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_state.h"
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

StandAssignment* AssignmentOf(const std::string& callsign) {
  auto it = gStands.StandAssignments.find(callsign);
  return it != gStands.StandAssignments.end() ? &it->second : nullptr;
}

bool AirportHasStand(const std::string& airport, const std::string* name = nullptr) {
  return std::any_of(gStands.Store.stands.begin(), gStands.Store.stands.end(), [&](const Stand& stand) {
    return stand.icao == airport && (name == nullptr || stand.name == *name);
  });
}

std::string DestinationOf(const CFlightPlan& plan) { return plan.GetFlightPlanData().GetDestination(); }

// "<callsign> assigned stand <stand> at <airport>", then the broadcast.
void AssignArrivalStand(const CFlightPlan& plan, const std::string& stand, const std::string& airport) {
  ShowInformationMessage(std::string(plan.GetCallsign()) + " assigned stand " + stand + " at " + airport);
  SendScratchPadMessage(plan, "AXP/S/" + stand);
}

void AddEntry(CPlugIn& plugin, const char* text, int functionId, bool enabled) {
  plugin.AddPopupListElement(text, "", enabled ? functionId : 0, false, kCheckNone, !enabled, false);
}

void OpenStandMenu(CPlugIn& plugin, const CFlightPlan& plan, RECT area) {
  const std::string callsign = plan.GetCallsign();
  StandAssignment* assignment = AssignmentOf(callsign);
  // The first click on a stand another controller changed only acknowledges it.
  if (assignment != nullptr && assignment->changed) {
    assignment->changed = false;
    return;
  }
  if (!MayEditStandRoad(plugin, plan)) return;
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  const std::string destination = data.GetDestination();
  const bool autoPossible = data.IsReceived() && !destination.empty() && AirportHasStand(destination);
  plugin.OpenPopupList(area, "Stand Assignment", 1);
  AddEntry(plugin, "   Auto   ", 2, autoPossible);
  AddEntry(plugin, "  Manual  ", 3, true);
  AddEntry(plugin, " Publish  ", 6, plan.GetTrackingControllerIsMe() && assignment != nullptr);
  AddEntry(plugin, "  Clear   ", 5, assignment != nullptr);
}

void AutoStand(const CFlightPlan& plan) {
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
  if (!plan.GetTrackingControllerIsMe() && plan.GetTrackingControllerCallsign()[0] != '\0') return;
  const std::string callsign = plan.GetCallsign();
  const StandAssignment* assignment = AssignmentOf(callsign);
  if (assignment == nullptr || assignment->stand.empty()) return;
  SendScratchPadMessage(plan, "AXP/S/" + assignment->stand);
  ShowInformationMessage(callsign + " stand assignment broadcast made");
}

void ParkedListChoice(CPlugIn& plugin, const std::string& callsign) {
  const CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  if (!plan.IsValid()) return;
  const bool parkedSomewhere = std::any_of(gStands.Store.stands.begin(), gStands.Store.stands.end(),
                                           [&](const Stand& stand) { return stand.parkedCallsign == callsign; });
  const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
  if (AirportHasStand(airport, &gShared.ClickedStandForParked)) {
    SendScratchPadMessage(plan, "AXP/M/" + airport + "/" + gShared.ClickedStandForParked);
  } else if (parkedSomewhere) {
    SendScratchPadMessage(plan, "AXP/M/");
  }
  gShared.ClickedStandForParked.clear();
}

void InboundListChoice(CPlugIn& plugin, const std::string& callsign) {
  const CFlightPlan plan = plugin.FlightPlanSelect(callsign.c_str());
  if (plan.IsValid()) {
    AssignArrivalStand(plan, gShared.ClickedStandForInbound, gSettings.CurrentViewSettings.AirportIcao);
  }
  gShared.ClickedStandForInbound.clear();
}

void OpenStandEdit(CPlugIn& plugin, RECT area, int functionId, const std::string& initial) {
  plugin.OpenPopupEdit(area, functionId, initial.c_str());
  gStands.StandEditPending = true;
}

// The typed stand of an edit: arrival (AXP/S/ at the destination) or
// departure (AXP/M/ at the origin).
void TypedStand(const CFlightPlan& plan, const std::string& text, bool departure) {
  if (!gStands.StandEditPending) return;
  gStands.StandEditPending = false;
  if (text.empty()) return;
  if (text.size() > StandNameMaxLength) {
    ShowProblemMessage("Stand for " + std::string(plan.GetCallsign()) + " not assigned: a stand name has at most " +
                       std::to_string(StandNameMaxLength) + " characters");
    return;
  }
  const std::string stand = StandUpperCase(text);
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  const std::string airport = departure ? data.GetOrigin() : data.GetDestination();
  ShowInformationMessage(std::string(plan.GetCallsign()) + " assigned stand " + stand + " at " + airport);
  SendScratchPadMessage(plan, departure ? "AXP/M/" + airport + "/" + stand : "AXP/S/" + stand);
}

// The text with a blank before and after it.
std::string Blanked(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.append(1, ' ').append(text).append(1, ' ');
  return out;
}

void OpenStateMenu(CPlugIn& plugin, const CFlightPlan& plan, RECT area, bool departure, bool capitals) {
  if (!MayEditStandRoad(plugin, plan)) return;
  std::vector<std::pair<std::string, int>> entries;
  if (departure) {
    entries = {{gSettings.System_State_OnFreq, 18}, {gSettings.System_State_DeIce, 19},
               {gSettings.System_State_StartUp, 21}, {gSettings.System_State_Push, 14},
               {gSettings.System_State_Taxi_Out, 15}, {gSettings.System_State_LineUp, 16},
               {gSettings.System_State_Depa, 17}};
  } else {
    entries = {{gSettings.System_State_Taxi_In, 22}, {gSettings.System_State_Parked, 23}};
  }
  std::size_t longest = 0;
  for (auto& [text, id] : entries) {
    text = Blanked(capitals ? StandUpperCase(text) : text);
    longest = std::max(longest, text.size());
  }
  // Shorter texts are centred with blanks to at least one less than the longest.
  for (auto& [text, id] : entries) {
    while (text.size() + 1 < longest) text = Blanked(text);
  }
  entries.emplace_back(" ", departure ? 20 : 24);
  plugin.OpenPopupList(area, "State", 1);
  for (const auto& [text, id] : entries) AddEntry(plugin, text.c_str(), id, true);
}

// The ground-state entries: the host's state is adjusted first where the
// plug-in's word needs it, all with one kept scratch-pad text.
void SendStateWords(const CFlightPlan& plan, int functionId) {
  const std::string host = plan.GetGroundState();
  switch (functionId) {
    case 14:
      return SendScratchPadMessages(plan, {"PUSH"});
    case 15:
      return SendScratchPadMessages(plan, {"TAXI"});
    case 16:
      return host != "TAXI" ? SendScratchPadMessages(plan, {"TAXI", "LINEUP"}) : SendScratchPadMessages(plan, {"LINEUP"});
    case 17:
      return SendScratchPadMessages(plan, {"DEPA"});
    case 18:
      return host != "NSTS" ? SendScratchPadMessages(plan, {"NSTS", "ONFREQ"}) : SendScratchPadMessages(plan, {"ONFREQ"});
    case 19:
      return host != "NSTS" ? SendScratchPadMessages(plan, {"NSTS", "DE-ICE"}) : SendScratchPadMessages(plan, {"DE-ICE"});
    case 20:
      return host != "NSTS" ? SendScratchPadMessages(plan, {"NOSTATE", "NSTS"}) : SendScratchPadMessages(plan, {"NOSTATE"});
    case 21:
      return SendScratchPadMessages(plan, {"ST-UP", "STUP"});
    case 22:
      return SendScratchPadMessages(plan, {"TXIN"});
    case 23:
      return SendScratchPadMessages(plan, {"PARK"});
    case 24:
      return host == "PARK" ? SendScratchPadMessages(plan, {"TXIN", "NOSTATE"}) : SendScratchPadMessages(plan, {"NOSTATE"});
    default:
      return;
  }
}

}  // namespace

bool MayEditStandRoad(CPlugIn& plugin, const CFlightPlan& flightPlan) {
  if (flightPlan.GetTrackingControllerIsMe()) return true;
  return plugin.ControllerMyself().IsController() && flightPlan.GetTrackingControllerCallsign()[0] == '\0';
}

void RunStandMenuFunction(CPlugIn& plugin, int functionId, const char* itemString, POINT, RECT area) {
  if (functionId < 1 || functionId > 28) return;
  const std::string item = itemString != nullptr ? itemString : "";
  switch (functionId) {
    case 3:
      gShared.StandPopupRequest = true;
      gShared.StandPopupArea = area;
      return;
    case 8:
      return ParkedListChoice(plugin, item);
    case 9:
      return InboundListChoice(plugin, item);
    default:
      break;
  }
  const CFlightPlan plan = plugin.FlightPlanSelectASEL();
  if (!plan.IsValid()) return;
  const std::string callsign = plan.GetCallsign();
  switch (functionId) {
    case 1:
      return OpenStandMenu(plugin, plan, area);
    case 2:
      return AutoStand(plan);
    case 4: {
      const StandAssignment* assignment = AssignmentOf(callsign);
      return OpenStandEdit(plugin, area, 26, assignment != nullptr ? assignment->stand : std::string());
    }
    case 5:
      return SendScratchPadMessage(plan, "AXP/S/");
    case 6:
      return PublishStand(plugin, plan);
    case 7:
      if (!item.empty()) AssignArrivalStand(plan, StandUpperCase(item), DestinationOf(plan));
      return;
    case 10: {
      const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
      if (AirportHasStand(airport, &item)) SendScratchPadMessage(plan, "AXP/M/" + airport + "/" + item);
      return;
    }
    case 11:
      if (item.find("Clear") != std::string::npos) return SendScratchPadMessage(plan, "AXP/M/");
      return OpenStandEdit(plugin, area, 12, std::string());
    case 12:
      return TypedStand(plan, item, true);
    case 26:
      return TypedStand(plan, item, false);
    case 13:
    case 27:
      return OpenStateMenu(plugin, plan, area, true, functionId == 13);
    case 25:
    case 28:
      return OpenStateMenu(plugin, plan, area, false, functionId == 28);
    default:
      return SendStateWords(plan, functionId);
  }
}
