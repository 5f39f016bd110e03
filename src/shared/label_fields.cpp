#include "shared/label_fields.h"

#include <algorithm>

const std::map<std::string, LabelFieldCode, std::less<>> LabelFieldCodes = {
    {"CALLSIGN", 1}, {"ARWY", 2},    {"DRWY", 3},     {"SID", 4},     {"STAR", 5},    {"STAND", 6},
    {"ATYP", 7},     {"WTC", 8},     {"RMK", 9},      {"ASSR", 10},   {"ASSR_E", 11}, {"TSSR", 12},
    {"ALRT", 13},    {"COMM", 14},   {"AFL", 15},     {"CFL", 16},    {"VS", 17},     {"GS", 18},
    {"REG", 19},     {"REF", 20},    {"DEP", 21},     {"AHDG", 22},   {"TYP", 23},    {"AFL+VS", 24},
    {"WTG", 25},     {"WTG_EU", 26}, {"ADEP", 27},    {"ADES", 28},   {"FLTID", 29},  {"FLTID_E", 30},
    {"SI", 31},      {"STS", 32},    {"MALRT", 33},   {"A_FLAG", 34},
};

LabelFieldCode LabelFieldCodeOf(std::string_view name) {
  auto it = LabelFieldCodes.find(name);
  return it == LabelFieldCodes.end() ? 0 : it->second;
}

std::string LabelFieldName(LabelFieldCode code) {
  auto it = std::find_if(LabelFieldCodes.begin(), LabelFieldCodes.end(),
                         [code](const auto& entry) { return entry.second == code; });
  return it == LabelFieldCodes.end() ? std::string() : it->first;
}

bool LabelFieldHasFlags(LabelFieldCode code) {
  switch (code) {
    case 1:
    case 11:
    case 13:
    case 14:
    case 29:
    case 30:
    case 34:
      return false;
    default:
      return code >= 1 && code <= 34;
  }
}
