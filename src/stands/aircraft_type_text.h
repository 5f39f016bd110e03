// The aircraft-type file's text ("ICAO_Aircraft.json": an array of objects,
// comments allowed) turned into the table of types and the load's messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/aircraft_type.h"

// The members of one object of the array that the reader looks at: a text
// member is set only when its (last) value is a string, a number member only
// when it is a number. Views into the file's text or the parsed document.
struct AircraftTypeMembers {
  std::optional<std::string_view> icao, wtc, wtg, recatEu, use, description, iata, iataCargo;
  std::optional<double> wingspan, length, height, mtow;
};

// Reads the file's usual form without the JSON library: an array of flat
// objects and single values, strings without escapes, "//" comments. Fills
// `objects` with the members of each object, in order, and returns true only
// when the whole text is such a form and the JSON library would read it to
// the same values; false for anything else (the caller then reads the text
// with the library, which also finds every error).
bool ReadPlainAircraftTypeText(std::string_view text, std::vector<AircraftTypeMembers>& objects);

// Reads the text into `table` (emptied first) and `messages` (appended to):
// the plain reader first when `plainReaderFirst`, else the JSON library
// alone; both give the same table and messages.
void ReadAircraftTypeText(std::string_view text, AircraftTypeTable& table, std::vector<std::string>& messages,
                          bool plainReaderFirst = true);
