// Rows of the arrivals and departures lists, made by the list rebuild, and
// of the inbound (approach-sequence) and outbound (departed) windows of a
// runway end, made by the alert evaluation. Rows hold finished texts.
#pragma once

#include <cstdint>
#include <string>

struct ArrivalRow {
  std::int32_t minutesToGo = 999999;  // predicted minutes to arrival; orders the list
  std::string runway;
  std::string callsign;
  std::string aircraftType;
  std::string wakeCategory;
  std::string squawk;
  bool squawkMismatch = false;
  std::string flightRules;
  std::string origin;
  std::string eta;  // "hh:mm" UTC, or empty
  std::string stand;
  bool standChanged = false;
  std::string groundState;
};

struct DepartureRow {
  std::int32_t stateRank = 0;  // order number of the ground state; 0 none
  std::string callsign;
  std::string aircraftType;
  std::string wakeCategory;
  std::string squawk;
  bool squawkMismatch = false;
  std::string flightRules;
  std::int32_t eobtOrder = -999999;  // EOBT relative to now; -999999 none
  std::string eobt;                  // "hh:mm", or empty
  std::string stand;
  std::string destination;
  std::string runway;
  std::string sid;
  std::string groundState;
};

struct ApproachRow {
  double distanceToGo = 0.0;  // nautical miles, never below 0
  std::string timeToGo;       // "mm:ss " or "--:-- "
  std::string targetCallsign;  // the radar target's callsign; identifies the row
  std::string callsign;
  std::string aircraftType;
  std::string wakeCategory;
  std::string squawk;
  bool squawkMismatch = false;
  std::string flightRules;
  std::string eta;
  std::string stand;
  bool standChanged = false;
};

struct DepartedRow {
  std::int64_t departureTime = 0;  // CurrentTime of the tick the row was made
  std::string displayCallsign;
  std::string targetCallsign;  // the radar target's callsign; identifies the row
  std::string callsign;
  std::string aircraftType;
  std::string wakeCategory;
  std::string squawk;
  bool squawkMismatch = false;
  std::string flightRules;
  std::string sid;
  std::string destination;
};
