// Rows of the inbound (approach-sequence) and outbound (departed) windows of
// a runway end, made by the alert evaluation with finished texts.
#pragma once

#include <cstdint>
#include <string>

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
