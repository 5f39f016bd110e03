// Loaders of the reference tables that describe the aircraft behind a flight
// plan. Each clears its table and messages and reads its file(s) from the
// data folder; the caller shows the messages as problems. The tables live in
// gStands (airlines, operators) and in the shared state (aircraft types).
#pragma once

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
