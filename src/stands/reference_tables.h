// Loaders of the reference tables that describe the aircraft behind a flight
// plan. Each clears its table and messages and reads its file(s) from the
// data folder; the caller shows the messages as problems. The tables live in
// gStands (airlines, operators) and in the shared state (aircraft types).
#pragma once

#include <string>
#include <vector>

namespace AircraftTypeDb {
// "ICAO_Aircraft.json" into gShared.AircraftTypeDb and
// gStands.AircraftTypeMessages.
void Load();
}  // namespace AircraftTypeDb

namespace AirlineCallsigns {
// "ICAO_Airlines.txt", then "ICAO_Airlines_Virtual.txt" into
// gStands.AirlineCallsigns and gStands.AirlineCallsignMessage.
void Load();
}  // namespace AirlineCallsigns

namespace OperatorInfo {
// "AXpluginOperatorInfo.txt" into gStands.OperatorInfo and
// gStands.OperatorInfoMessages.
void Load();
}  // namespace OperatorInfo

// Start-up and "Reload Data Files": runs the aircraft-type, airline and
// operator loaders in that order and returns their messages in the order
// they are shown, each as a problem message of its own.
std::vector<std::string> LoadReferenceTables();

// gStands.Store.Load(); then the message to show as a problem, empty when the
// file had no problem.
std::string LoadStandsFile();

// LoadSymbols(); then the message to show as a problem, empty when none.
std::string LoadSymbolsFile();
