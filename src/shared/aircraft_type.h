// The aircraft-type record and the table of all known types. The aircraft-type
// file reader fills the table; the lookups and the stand logic read it.
#pragma once

#include <string>
#include <unordered_map>

// One aircraft type. A default record stands for a type with no data: every
// number 0, every category letter '?', every text empty.
struct AircraftType {
  double wingspan = 0.0;  // metres
  double length = 0.0;    // metres
  double height = 0.0;    // metres
  double MTOW = 0.0;      // kilograms
  char WTC = '?';         // ICAO wake turbulence category
  char WTG = '?';         // wake turbulence group
  char RECAT_EU = '?';    // RECAT-EU category
  std::string Use;        // usage letters (of UsageLetters)
  std::string IATA;
  std::string IATA_cargo;
};

// ICAO type designator (exact, case-sensitive) to its record.
using AircraftTypeTable = std::unordered_map<std::string, AircraftType>;
