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

// The fields by code, named as the settings name them ("AFL+VS" is AFL_VS).
namespace LabelField {
inline constexpr LabelFieldCode CALLSIGN = 1, ARWY = 2, DRWY = 3, SID = 4, STAR = 5, STAND = 6, ATYP = 7, WTC = 8,
                                RMK = 9, ASSR = 10, ASSR_E = 11, TSSR = 12, ALRT = 13, COMM = 14, AFL = 15, CFL = 16,
                                VS = 17, GS = 18, REG = 19, REF = 20, DEP = 21, AHDG = 22, TYP = 23, AFL_VS = 24,
                                WTG = 25, WTG_EU = 26, ADEP = 27, ADES = 28, FLTID = 29, FLTID_E = 30, SI = 31,
                                STS = 32, MALRT = 33, A_FLAG = 34;
}  // namespace LabelField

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
  using namespace LabelField;
  switch (code) {
    case STAND:
      return {true, true, false, false};
    case RMK:
      return {true, true, true, false};
    case AFL:
    case CFL:
    case VS:
    case GS:
    case AHDG:
    case AFL_VS:
      return {false, false, true, false};
    default:
      return {false, false, false, false};
  }
}
