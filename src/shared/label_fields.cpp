/*
 * Maps field names to codes through one table sorted by name. That table is searched directly by
 * name and scanned linearly by code. The file also decides which codes carry a per-label-kind flag
 * set.
 */
#include "shared/label_fields.h"

#include <algorithm>

// The transparent std::less<> lets find take a string_view without building a string.
const std::map<std::string, LabelFieldCode, std::less<>> LabelFieldCodes = {
    {"CALLSIGN", LabelField::CALLSIGN}, {"ARWY", LabelField::ARWY}, {"DRWY", LabelField::DRWY},
    {"SID", LabelField::SID}, {"STAR", LabelField::STAR}, {"STAND", LabelField::STAND}, {"ATYP", LabelField::ATYP},
    {"WTC", LabelField::WTC}, {"RMK", LabelField::RMK}, {"ASSR", LabelField::ASSR}, {"ASSR_E", LabelField::ASSR_E},
    {"TSSR", LabelField::TSSR}, {"ALRT", LabelField::ALRT}, {"COMM", LabelField::COMM}, {"AFL", LabelField::AFL},
    {"CFL", LabelField::CFL}, {"VS", LabelField::VS}, {"GS", LabelField::GS}, {"REG", LabelField::REG},
    {"REF", LabelField::REF}, {"DEP", LabelField::DEP}, {"AHDG", LabelField::AHDG}, {"TYP", LabelField::TYP},
    {"AFL+VS", LabelField::AFL_VS}, {"WTG", LabelField::WTG}, {"WTG_EU", LabelField::WTG_EU},
    {"ADEP", LabelField::ADEP}, {"ADES", LabelField::ADES}, {"FLTID", LabelField::FLTID},
    {"FLTID_E", LabelField::FLTID_E}, {"SI", LabelField::SI}, {"STS", LabelField::STS}, {"MALRT", LabelField::MALRT},
    {"A_FLAG", LabelField::A_FLAG},
};

LabelFieldCode LabelFieldCodeOf(std::string_view name) {
  auto it = LabelFieldCodes.find(name);
  return it == LabelFieldCodes.end() ? 0 : it->second;
}

// Codes in the table are unique, so the first match is the only one.
std::string LabelFieldName(LabelFieldCode code) {
  auto it = std::find_if(LabelFieldCodes.begin(), LabelFieldCodes.end(),
                         [code](const auto& entry) { return entry.second == code; });
  return it == LabelFieldCodes.end() ? std::string() : it->first;
}

bool LabelFieldHasFlags(LabelFieldCode code) {
  using namespace LabelField;
  switch (code) {
    case CALLSIGN:
    case ASSR_E:
    case ALRT:
    case COMM:
    case FLTID:
    case FLTID_E:
    case A_FLAG:
      return false;
    default:
      // Every other code from 1 to 34 has flags, while 0, negative codes and codes above 34 do
      // not.
      return code >= CALLSIGN && code <= A_FLAG;
  }
}
