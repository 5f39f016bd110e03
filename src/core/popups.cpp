// The popup lists that clicks and menus asked for, opened by the periodic
// driver with the stand states of the same tick, and the controllers online.
#include "core/popups.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/state.h"
#include "stands/stand_menus.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CController;
using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarTarget;

namespace {

// Every element here is added without a checkbox.
constexpr int kNoCheckbox = EuroScopePlugIn::POPUP_ELEMENT_NO_CHECKBOX;

// Serves a one-shot request: true (and the flag cleared) when it was set.
bool Take(bool& request) { return std::exchange(request, false); }

bool TrackedByMeOrNobody(const CFlightPlan& plan) {
  // An empty tracking callsign means nobody tracks the flight.
  return plan.GetTrackingControllerIsMe() || plan.GetTrackingControllerCallsign()[0] == '\0';
}

// Defaults make an ordinary entry; the type-in and clear rows at the ends of the stand lists pass
// fixed.
void AddEntry(CPlugIn& plugin, const std::string& text, int functionId, bool selected = false, bool disabled = false,
              bool fixed = false) {
  plugin.AddPopupListElement(text.c_str(), "", functionId, selected, kNoCheckbox, disabled, fixed);
}

// One entry per stand name of the airport, in stands order.
template <class Entry>
void AddStandsOf(const std::string& airport, Entry entry) {
  // A stand name may appear more than once in the store; only its first stand of this airport
  // gives an entry.
  std::set<std::string> listed;
  for (const Stand& stand : gStands.Store.stands) {
    if (stand.icao == airport && listed.insert(stand.name).second) entry(stand);
  }
}

void OpenCallsignList(CPlugIn& plugin, std::vector<std::string> callsigns, const RECT& area, const char* title,
                      int functionId) {
  // An empty list opens no popup at all.
  if (callsigns.empty()) return;
  // Sorted by std::string ordering, so bytes decide.
  std::sort(callsigns.begin(), callsigns.end());
  plugin.OpenPopupList(area, title, 1);
  for (const std::string& callsign : callsigns) AddEntry(plugin, callsign, functionId);
}

// Stands of the selected plan's destination: the one assigned now is marked selected; occupied,
// assigned or blocked ones are disabled. Without received data or a destination only the type-in
// entry shows.
void OpenStandList(CPlugIn& plugin) {
  const CFlightPlan selected = plugin.FlightPlanSelectASEL();
  auto assignment = gStands.StandAssignments.find(selected.GetCallsign());
  const std::string current = assignment != gStands.StandAssignments.end() ? assignment->second.stand : "";
  plugin.OpenPopupList(gShared.StandPopupArea, "Stand", 1);
  const EuroScopePlugIn::CFlightPlanData data = selected.GetFlightPlanData();
  const std::string destination = data.GetDestination();
  if (data.IsReceived() && !destination.empty()) {
    AddStandsOf(destination, [&](const Stand& stand) {
      AddEntry(plugin, stand.name, PluginFunction::StandList, stand.name == current,
               stand.occupied || stand.assigned || stand.blocked);
    });
  }
  AddEntry(plugin, TypeStandEntryText, PluginFunction::StandListEdit, false, false, true);
}

void OpenParkedList(CPlugIn& plugin) {
  // Positions that are not controllers get no list.
  if (!plugin.ControllerMyself().IsController()) return;
  const EuroScopePlugIn::CPosition airport = gSettings.CurrentViewSettings.Airport_Refpoint;
  std::vector<std::string> callsigns;
  for (CRadarTarget t = plugin.RadarTargetSelectFirst(); t.IsValid(); t = plugin.RadarTargetSelectNext(t)) {
    // Written as !(<) so a NaN distance also skips the target.
    if (!(t.GetPosition().GetPosition().DistanceTo(airport) < 5.0)) continue;
    const CFlightPlan plan = plugin.FlightPlanSelect(t.GetCallsign());
    if (plan.IsValid() && TrackedByMeOrNobody(plan)) callsigns.emplace_back(t.GetCallsign());
  }
  OpenCallsignList(plugin, std::move(callsigns), gShared.ParkedPopupArea, "Parked", PluginFunction::ParkedList);
}

// The current stand is the first stand naming this target as parked; failing that, the first whose
// area contains the target. Only the parked case adds the clear entry.
void OpenDepartureStandList(CPlugIn& plugin) {
  const CFlightPlan selected = plugin.FlightPlanSelectASEL();
  std::string current;
  bool parked = false;
  const CRadarTarget target = plugin.RadarTargetSelect(selected.GetCallsign());
  if (target.IsValid()) {
    const std::string callsign = target.GetCallsign();
    const auto& stands = gStands.Store.stands;
    auto it = std::find_if(stands.begin(), stands.end(), [&](const Stand& s) { return s.parkedCallsign == callsign; });
    if (it != stands.end()) {
      current = it->name;
      parked = true;
    } else {
      it = std::find_if(stands.begin(), stands.end(), [&](const Stand& s) { return s.ContainsTarget(target); });
      if (it != stands.end()) current = it->name;
    }
  }
  plugin.OpenPopupList(gShared.DepartureStandPopupArea, "Stand", 1);
  const EuroScopePlugIn::CFlightPlanData data = selected.GetFlightPlanData();
  const std::string origin = data.GetOrigin();
  if (data.IsReceived() && !origin.empty()) {
    // Origin stands are never disabled here.
    AddStandsOf(origin, [&](const Stand& stand) {
      AddEntry(plugin, stand.name, PluginFunction::DepartureStandList, stand.name == current);
    });
  }
  AddEntry(plugin, TypeStandEntryText, PluginFunction::DepartureStandClear, false, false, true);
  if (parked) AddEntry(plugin, ClearStandEntryText, PluginFunction::DepartureStandClear, false, false, true);
}

void OpenInboundList(CPlugIn& plugin) {
  // Only controllers; lists plans bound for the view's airport that this position or nobody
  // tracks.
  if (!plugin.ControllerMyself().IsController()) return;
  const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
  std::vector<std::string> callsigns;
  for (CFlightPlan plan = plugin.FlightPlanSelectFirst(); plan.IsValid(); plan = plugin.FlightPlanSelectNext(plan)) {
    const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
    if (data.IsReceived() && data.GetDestination() == airport && TrackedByMeOrNobody(plan)) {
      callsigns.emplace_back(plan.GetCallsign());
    }
  }
  OpenCallsignList(plugin, std::move(callsigns), gShared.InboundPopupArea, "Inbound", PluginFunction::InboundList);
}

// Lists controllers whose callsign has an underscore, leaving out ATIS and SUP ones. Frequencies
// print zero-padded to width 7 with three decimals: 118.1 gives "(118.100)", 9.5 gives
// "(009.500)".
void OpenTransferList(CPlugIn& plugin) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (CController c = plugin.ControllerSelectFirst(); c.IsValid(); c = plugin.ControllerSelectNext(c)) {
    const std::string callsign = c.GetCallsign();
    if (!c.IsController() || callsign.find("_ATIS") != std::string::npos ||
        callsign.find("_SUP") != std::string::npos || callsign.find('_') == std::string::npos) {
      continue;
    }
    rows.emplace_back(callsign, fmt::format("({:07.3f})", c.GetPrimaryFrequency()));
  }
  // Pairs sort by callsign, then by frequency text.
  std::sort(rows.begin(), rows.end());
  // Unlike the callsign lists, this popup opens even when no controller qualifies.
  plugin.OpenPopupList(gShared.TransferPopupArea, "Man Tfr", 2);
  for (const auto& [callsign, frequency] : rows) {
    plugin.AddPopupListElement(callsign.c_str(), frequency.c_str(), DisplayFunction::ManualTransfer, false, kNoCheckbox,
                               false, false);
  }
}

// Runs of underscores reduced to one, as the map rules compare callsigns.
std::string ReduceUnderscores(std::string callsign) {
  // One underscore of a pair is erased per pass until no pair remains: "A__B___C" becomes "A_B_C".
  for (std::size_t at = callsign.find("__"); at != std::string::npos; at = callsign.find("__")) {
    callsign.erase(at, 1);
  }
  return callsign;
}

}  // namespace

void OpenRequestedPopups() {
  CPlugIn* plugin = gShared.PluginInstance;
  // Without a plug-in instance every request flag stays set for a later call.
  if (plugin == nullptr) return;
  // Each flag is cleared as it is served, in this fixed order.
  if (Take(gShared.StandPopupRequest)) OpenStandList(*plugin);
  if (Take(gShared.ParkedPopupRequest)) OpenParkedList(*plugin);
  if (Take(gShared.DepartureStandPopupRequest)) OpenDepartureStandList(*plugin);
  if (Take(gShared.InboundPopupRequest)) OpenInboundList(*plugin);
  if (Take(gShared.TransferPopupRequest)) OpenTransferList(*plugin);
}

bool TrackOnlineControllers() {
  CPlugIn* plugin = gShared.PluginInstance;
  if (plugin == nullptr) return false;
  std::set<std::string> callsigns;
  std::set<std::string> ids;
  for (CController c = plugin->ControllerSelectFirst(); c.IsValid(); c = plugin->ControllerSelectNext(c)) {
    callsigns.insert(ReduceUnderscores(c.GetCallsign()));
    // Only identified positions add an id.
    if (c.GetPositionIdentified()) ids.insert(c.GetPositionId());
  }
  const CController myself = plugin->ControllerMyself();
  const std::string myId = myself.GetPositionId();
  // The own callsign is not compared; it is stored only when the sets or the own position id
  // changed.
  if (ids == gShared.OnlineControllerIds && callsigns == gShared.OnlineControllerCallsigns &&
      myId == gShared.MyPositionId) {
    return false;
  }
  gShared.OnlineControllerCallsigns = std::move(callsigns);
  gShared.OnlineControllerIds = std::move(ids);
  gShared.MyCallsign = ReduceUnderscores(myself.GetCallsign());
  gShared.MyPositionId = myId;
  return true;
}
