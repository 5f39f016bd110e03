// Process-wide state of the stands folder: the stands store, the target
// symbols and the airline and operator tables. One instance, `gStands`;
// tests call ResetStandsState().
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "stands/stands_data.h"
#include "stands/target_symbols.h"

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
};

extern StandsState gStands;

void ResetStandsState();
