// The vocabulary of label fields: the 34 field names with their codes, and
// the built-in flags of the fields that have a per-label-kind flag set
// (Label_<FIELD> settings). A flag says whether the field's value is always
// shown in labels of that kind, or only for the aircraft under the pointer.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

// 1 (CALLSIGN) to 34 (A_FLAG).
using LabelFieldCode = int;

// Label kinds, the index into LabelFieldFlags.
inline constexpr int LabelKindApp = 0;
inline constexpr int LabelKindGnd = 1;
inline constexpr int LabelKindTwr = 2;
inline constexpr int LabelKindApw = 3;

// One flag per label kind: App, Gnd, Twr, Apw.
using LabelFieldFlags = std::array<bool, 4>;

// Field name to code, in ascending byte order of the names.
extern const std::map<std::string, LabelFieldCode, std::less<>> LabelFieldCodes;

// Exact, case-sensitive lookup; 0 when the name is no field.
LabelFieldCode LabelFieldCodeOf(std::string_view name);
// The name of a code, empty for a code that is no field.
std::string LabelFieldName(LabelFieldCode code);
// CALLSIGN, ASSR_E, ALRT, COMM, FLTID, FLTID_E and A_FLAG have no flag set.
bool LabelFieldHasFlags(LabelFieldCode code);

// Built-in flags of a field's Label_<FIELD> setting (all clear for a field
// without a flag set).
constexpr LabelFieldFlags DefaultLabelFlags(LabelFieldCode code) {
  switch (code) {
    case 6:   // STAND
      return {true, true, false, false};
    case 9:   // RMK
      return {true, true, true, false};
    case 15:  // AFL
    case 16:  // CFL
    case 17:  // VS
    case 18:  // GS
    case 22:  // AHDG
    case 24:  // AFL+VS
      return {false, false, true, false};
    default:
      return {false, false, false, false};
  }
}
