// What the stand logic knows about the aircraft behind a flight plan: its
// type record, its wake category and the size it is counted with when the
// type table gives none.
#pragma once

#include <string>
#include <string_view>

#include "host/api/EuroScopePlugIn.h"
#include "shared/aircraft_type.h"

// A copy of the record of an ICAO type designator, or the default record
// (numbers 0, letters '?') for a type the table does not hold.
AircraftType FindAircraftType(const std::string& designator);

// The host's wake category of the flight, Aircraft_DefaultWTC in place of '?'.
char FlightWakeCategory(const EuroScopePlugIn::CFlightPlanData& data);

// Metres of wingspan for a type record without one, by wake category and the
// record's RECAT-EU and WTG letters; 0 for an unknown category.
double DefaultWingspan(char wakeCategory, const AircraftType& type);

struct StandAircraftSize {
  double wingspan = 0.0;  // metres
  double length = 0.0;    // metres
};

// The size with which an aircraft on or assigned to a stand blocks and limits
// its neighbours: the type's wingspan (defaulted by wake category when 0) and
// its length (0 when unknown).
StandAircraftSize AircraftSizeForStands(const EuroScopePlugIn::CFlightPlanData& data);

// What the area and runway checks of a position update know of an aircraft:
// its type record and designator, wake category (Aircraft_DefaultWTC for
// '?'), wingspan (defaulted by wake category when the table has none), MTOW
// (likewise, by its own table), engine-type letter and engine count.
struct AircraftProfile {
  AircraftType type;
  std::string designator;
  char wakeCategory = '?';
  double wingspan = 0.0;  // metres
  double mtow = 0.0;      // kilograms
  char engineType = 0;
  int engineCount = 0;
};
AircraftProfile DescribeAircraft(const EuroScopePlugIn::CFlightPlanData& data);

// The text with the letters a to z in upper case; other bytes unchanged.
std::string StandUpperCase(std::string_view text);
