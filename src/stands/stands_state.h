// Process-wide state of the stands folder: the stands store, the target
// symbols and the airline and operator tables. One instance, `gStands`;
// tests call ResetStandsState().
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/api/EuroScopePlugIn.h"

#include "stands/stand_assignments.h"
#include "stands/stands_data.h"
#include "stands/target_symbols.h"

// The longest stand name taken from the stand edit or from another
// controller's scratch pad, far above any real stand name: a longer typed
// name is refused with a message, a longer received one ignored.
inline constexpr std::size_t StandNameMaxLength = 16;

// The outlines a target left on the raw-video picture, index 0 the newest.
struct RawVideoTrack {
  std::string callsign;
  std::array<std::int64_t, 11> times{};  // CurrentTime of each outline
  std::array<std::vector<EuroScopePlugIn::CPosition>, 11> outlines;
};

struct StandsState {
  StandsData Store;
  TargetSymbolLists TargetSymbols;
  // Messages of the last aircraft-type load (the table is gShared.AircraftTypeDb).
  std::vector<std::string> AircraftTypeMessages;
  // Airline code (three characters) to telephony designator.
  std::unordered_map<std::string, std::string> AirlineCallsigns;
  // Message of the last airline load, empty when there is none.
  std::string AirlineCallsignMessage;
  // Operator code to "Mil", "Civ" or usage letters.
  std::unordered_map<std::string, std::string> OperatorInfo;
  std::vector<std::string> OperatorInfoMessages;

  // Per-flight state, keyed by callsign.
  StandAssignmentMap StandAssignments;
  // Ground-state word received through the scratch pad.
  std::unordered_map<std::string, std::string> GroundStateMap;
  // Flights already handled by the automatic stand assignment.
  std::unordered_set<std::string> AutoAssignDone;
  // Area alerts acknowledged in the Alerts window.
  std::unordered_set<std::string> AcknowledgedAreaAlerts;
  // Aircraft squawking an emergency code: display callsign and squawk.
  std::unordered_map<std::string, std::pair<std::string, std::string>> EmergencySquawks;
  // At most one per callsign, in order of creation.
  std::vector<RawVideoTrack> RawVideoTracks;
  // A stand edit of the plug-in's menus is open; its result is taken once.
  bool StandEditPending = false;
};

extern StandsState gStands;

void ResetStandsState();
