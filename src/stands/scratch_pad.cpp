/*
 * Encodes stand assignments and parked stands as scratch-pad strings, and decodes them when the
 * host reports a scratch-pad change. Decoding updates StandAssignments, the stands' parked
 * callsigns and GroundStateMap. Sending sets each message and then restores the old text, so the
 * message only passes through the scratch pad. DropAssignmentForOldDestination lets a flight whose
 * destination changed be assigned automatically again.
 */
#include "stands/scratch_pad.h"

#include <string_view>
#include <utility>

#include "shared/state.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;

std::string ArrivalStandMessage(std::string_view stand) {
  return std::string(ArrivalStandPrefix).append(stand);
}

std::string DepartureStandMessage(std::string_view airport, std::string_view stand) {
  // Airport ABCD and stand 5 give the prefix followed by "ABCD/5"; ReceiveParked reads the first
  // four characters after the prefix as the airport.
  return std::string(DepartureStandPrefix).append(airport).append("/").append(stand);
}

// With nothing after the prefix, ReceiveParked only clears the stands the flight was parked on.
std::string DepartureStandClearMessage() { return std::string(DepartureStandPrefix); }

namespace {

// Scratch-pad words and the plug-in ground state each one records.
constexpr std::pair<std::string_view, std::string_view> kStateWords[] = {
    {"NSTS", "NSTS"},     {"NOSTATE", "NSTS"}, {"ONFREQ", "ONFREQ"}, {"DE-ICE", "DEICE"}, {"ST-UP", "STUP"},
    {"STUP", "STUP"},     {"LINEUP", "LINEUP"}, {"TXIN", "TXIN"},   {"PARK", "PARK"},
};

std::string DestinationOf(const CFlightPlan& plan) {
  const EuroScopePlugIn::CFlightPlanData data = plan.GetFlightPlanData();
  return data.IsReceived() ? data.GetDestination() : std::string();
}

void ReceiveStand(const CFlightPlan& plan, const std::string& callsign, std::string_view stand) {
  // No stand is named so; kept, it would be broadcast again.
  if (stand.size() > StandNameMaxLength) return;
  // An empty stand removes the assignment whatever the destination.
  if (stand.empty()) {
    gStands.StandAssignments.erase(callsign);
  } else if (const std::string destination = DestinationOf(plan); !destination.empty()) {
    auto it = gStands.StandAssignments.find(callsign);
    if (it != gStands.StandAssignments.end() && it->second.airport == destination) {
      // At the same airport only a different name counts and is flagged as changed; a new or
      // re-targeted entry starts unflagged.
      if (it->second.stand != stand) {
        it->second.stand = stand;
        it->second.changed = true;
        gShared.StandStatesDirty = true;
      }
    } else {
      gStands.StandAssignments[callsign] = StandAssignment{destination, std::string(stand), false};
      gShared.StandStatesDirty = true;
    }
  }
  // A list rebuild is requested on every path except the over-long stand, even when nothing
  // changed.
  gShared.NextListRebuild = 0;
}

void ReceiveParked(const std::string& callsign, std::string_view rest) {
  bool changed = false;
  for (Stand& stand : gStands.Store.stands) {
    if (stand.parkedCallsign == callsign) {
      stand.parkedCallsign.clear();
      changed = true;
    }
  }
  // At least six characters are needed, as in "ABCD/5"; shorter text only clears.
  if (rest.size() > 5) {
    // The fifth character is the separator; it is skipped unread.
    const std::string_view airport = rest.substr(0, 4);
    const std::string_view name = rest.substr(5);
    for (Stand& stand : gStands.Store.stands) {
      // Every stand matching both airport and name gets the callsign.
      if (stand.icao == airport && stand.name == name) {
        stand.parkedCallsign = callsign;
        changed = true;
      }
    }
  }
  if (changed) gShared.NextListRebuild = 0;
}

}  // namespace

void SendScratchPadMessage(const CFlightPlan& flightPlan, const std::string& message) {
  SendScratchPadMessages(flightPlan, {message});
}

void SendScratchPadMessages(const CFlightPlan& flightPlan, std::initializer_list<std::string> messages) {
  EuroScopePlugIn::CFlightPlanControllerAssignedData data = flightPlan.GetControllerAssignedData();
  const std::string kept = data.GetScratchPadString();
  for (const std::string& message : messages) {
    data.SetScratchPadString(message.c_str());
    // The previous text is put straight back after each message, so the scratch pad ends as it
    // was.
    data.SetScratchPadString(kept.c_str());
  }
}

void ReceiveScratchPadUpdate(const CFlightPlan& flightPlan, int dataType) {
  const std::string callsign = flightPlan.GetCallsign();
  if (dataType == EuroScopePlugIn::CTR_DATA_TYPE_GROUND_STATE) {
    // A host ground-state change overrides the plug-in's word by dropping it.
    gStands.GroundStateMap.erase(callsign);
    return;
  }
  if (dataType != EuroScopePlugIn::CTR_DATA_TYPE_SCRATCH_PAD_STRING) return;
  const std::string text = flightPlan.GetControllerAssignedData().GetScratchPadString();
  const std::string_view view = text;
  if (view.starts_with(ArrivalStandPrefix)) {
    ReceiveStand(flightPlan, callsign, view.substr(ArrivalStandPrefix.size()));
  } else if (view.starts_with(DepartureStandPrefix)) {
    ReceiveParked(callsign, view.substr(DepartureStandPrefix.size()));
  } else {
    // Text matching no word leaves GroundStateMap unchanged.
    for (const auto& [word, state] : kStateWords) {
      if (view == word) {
        gStands.GroundStateMap[callsign] = state;
        break;
      }
    }
  }
}

void DropAssignmentForOldDestination(const CFlightPlan& flightPlan) {
  const std::string callsign = flightPlan.GetCallsign();
  auto it = gStands.StandAssignments.find(callsign);
  if (it == gStands.StandAssignments.end()) return;
  // An unchanged destination keeps the assignment. Otherwise both the assignment and the
  // once-per-flight mark go, so AutoAssignStand can run for the new destination.
  if (it->second.airport == flightPlan.GetFlightPlanData().GetDestination()) return;
  gStands.StandAssignments.erase(it);
  gStands.AutoAssignDone.erase(callsign);
}
