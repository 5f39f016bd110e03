/*
 * Builds the built-in label layouts and reads the text forms of the Label and Label_<FIELD> keys.
 * DefaultLabelLayouts fills the slot table row by row for each kind and category.
 * ReadLabelLayoutLine turns one key value into a row of items and the slots it applies to, with
 * ALL standing for all four kinds or categories. MakeLabelFieldsIndexTable numbers the fields that
 * have flags so that their flag sets fit in one array, and ReadLabelFieldFlags reads one such set.
 */
#include "settings/label_layout.h"

#include <array>

#include "settings/setting_forms.h"
#include "shared/text.h"

namespace {

using namespace LabelField;

constexpr std::array<int, 4> AllFour{0, 1, 2, 3};

// Positions of a kind or category word; "ALL" selects all four.
std::optional<std::vector<int>> ReadLayoutWord(std::string_view word, const std::array<std::string_view, 4>& names) {
  // ALL gives positions 0 to 3; any other word must match a name exactly, or the caller rejects
  // the whole line.
  if (word == "ALL") return std::vector<int>(AllFour.begin(), AllFour.end());
  for (int i = 0; i < 4; ++i) {
    if (word == names[i]) return std::vector<int>{i};
  }
  return std::nullopt;
}

// Sets the row of every given category of one kind.
void SetRows(LabelLayoutSlots& slots, int kind, std::initializer_list<int> categories, int row,
             const LabelLayoutSlot& items) {
  // Each category gets its own copy of the items; slots never set keep their default value.
  for (int category : categories) slots[LabelLayoutSlotIndex(kind, category, row)] = items;
}

}  // namespace

LabelLayoutSlots DefaultLabelLayouts() {
  constexpr int Arr = LayoutCategoryArr, Dep = LayoutCategoryDep, Oth = LayoutCategoryOth, Unc = LayoutCategoryUnc;
  LabelLayoutSlots slots;

  const int gnd = LayoutKindGnd;
  // Items are written as field, column and gap, with an optional fourth value, in the order
  // ReadLabelLayoutLine reads them.
  SetRows(slots, gnd, {Arr, Dep, Oth}, 0, {{ALRT, 0, 0}, {FLTID_E, 0, 1}, {ASSR_E, 0, 1}, {COMM, 0, 1}});
  // Ground labels use rows 0 to 2, and the Unc category has no row 2.
  SetRows(slots, gnd, {Unc}, 0, {{ALRT, 0, 0}});
  SetRows(slots, gnd, {Arr}, 1, {{CALLSIGN, 0, 0}, {STAND, 0, 1}});
  SetRows(slots, gnd, {Dep}, 1, {{CALLSIGN, 0, 0}, {DRWY, 0, 1}, {DEP, 0, 1}});
  SetRows(slots, gnd, {Oth}, 1, {{CALLSIGN, 0, 0}});
  SetRows(slots, gnd, {Unc}, 1, {{CALLSIGN, 0, 0}, {FLTID, 0, 1, 1}});
  SetRows(slots, gnd, {Arr, Dep, Oth}, 2, {{ATYP, 0, 0}, {WTC, 0, 1}, {MALRT, 0, 1, 1}, {RMK, 0, 1}});

  // Labels of APP windows and of approach-path windows look alike.
  for (const int kind : {LayoutKindApp, LayoutKindApw}) {
    SetRows(slots, kind, {Arr, Dep, Oth}, 0,
            {{ALRT, 0, 0}, {MALRT, 0, 1}, {FLTID_E, 0, 1}, {ASSR_E, 0, 1}, {COMM, 0, 1}});
    SetRows(slots, kind, {Unc}, 0, {{ALRT, 0, 0}});
    SetRows(slots, kind, {Arr}, 1, {{CALLSIGN, 0, 0}, {ARWY, 0, 1}, {STAND, 0, 1}});
    SetRows(slots, kind, {Dep}, 1, {{CALLSIGN, 0, 0}, {DEP, 0, 1}});
    SetRows(slots, kind, {Oth}, 1, {{CALLSIGN, 0, 0}});
    SetRows(slots, kind, {Unc}, 1, {{CALLSIGN, 0, 0}, {FLTID, 0, 1, 1}});
    SetRows(slots, kind, {Arr, Dep, Oth, Unc}, 2, {{AFL, 0, 0}, {GS, 4, 1}});
    SetRows(slots, kind, {Arr, Dep, Oth}, 3, {{ATYP, 0, 0}, {WTC, 0, 1}, {RMK, 0, 1}});
  }

  const int twr = LayoutKindTwr;
  // Tower labels have no row 0 or row 3 for Unc.
  SetRows(slots, twr, {Arr, Dep, Oth}, 0, {{A_FLAG, 1, 0}});
  SetRows(slots, twr, {Arr, Dep, Oth}, 1, {{CALLSIGN, 1, 0}, {COMM, 0, 1}});
  SetRows(slots, twr, {Unc}, 1, {{CALLSIGN, 1, 0}, {FLTID, 0, 1, 1}});
  SetRows(slots, twr, {Arr, Dep, Oth, Unc}, 2, {{AFL_VS, 0, 0, 4}, {GS, 5, 0, 2}});
  SetRows(slots, twr, {Arr, Dep, Oth}, 3, {{MALRT, 1, 0, 1}, {RMK, 0, 1}});
  return slots;
}

std::optional<LabelLayoutLine> ReadLabelLayoutLine(std::string_view value) {
  std::vector<std::string> fields;
  SplitString(value, fields, ":", true);
  // Kind, category and row are required; a line with nothing after them is accepted and gives an
  // empty row.
  if (fields.size() < 3) return std::nullopt;
  const auto kinds = ReadLayoutWord(fields[0], {"GND", "APP", "APW", "TWR"});
  const auto categories = ReadLayoutWord(fields[1], {"ARR", "DEP", "OTH", "UNC"});
  const std::string& rowText = fields[2];
  // The row must be a single digit from 0 to 3, so "01" or "4" fails.
  if (!kinds || !categories || rowText.size() != 1 || rowText[0] < '0' || rowText[0] > '3') return std::nullopt;
  const int row = rowText[0] - '0';

  LabelLayoutLine line;
  std::vector<std::string> parts;
  for (std::size_t i = 3; i < fields.size(); ++i) {
    SplitString(fields[i], parts, ",", true);
    // A single short item rejects the whole line, not just that item.
    if (parts.size() < 3) return std::nullopt;
    const LabelFieldCode code = LabelFieldCodeOf(parts[0]);
    const int column = ReadLenientInteger(parts[1]);
    const int gap = ReadLenientInteger(parts[2]);
    // A code of 0, or a negative column or gap, rejects the line.
    if (code == 0 || column < 0 || gap < 0) return std::nullopt;
    LabelItem item{code, column, gap};
    // Parts after the fourth are ignored.
    if (parts.size() >= 4) item.push_back(ReadLenientInteger(parts[3]));
    line.Row.push_back(std::move(item));
  }
  // The slots are every kind crossed with every category, so "ALL:ARR:2" gives four slots and
  // "ALL:ALL:2" sixteen, all sharing one row.
  for (const int kind : *kinds) {
    for (const int category : *categories) line.Slots.push_back(LabelLayoutSlotIndex(kind, category, row));
  }
  return line;
}

LabelFieldsIndexTable MakeLabelFieldsIndexTable() {
  // The names are walked in their order, numbering the fields that have
  // flags; the others stay -1.
  LabelFieldsIndexTable byCode;
  // -1 marks codes that have no flags.
  byCode.fill(-1);
  std::int8_t index = 0;
  for (const auto& [name, fieldCode] : LabelFieldCodes) {
    if (!LabelFieldHasFlags(fieldCode)) continue;
    // A code outside the table still uses up an index, so later fields keep their place in name
    // order.
    if (fieldCode >= 0 && fieldCode < static_cast<int>(byCode.size())) byCode[static_cast<std::size_t>(fieldCode)] = index;
    ++index;
  }
  return byCode;
}

std::optional<LabelFieldFlags> ReadLabelFieldFlags(std::string_view value, const std::vector<std::string>& fields) {
  // Only commas, 0 and 1 may appear in the value, and at least three fields are needed.
  if (fields.size() < 3 || value.find_first_not_of(",01") != std::string_view::npos) return std::nullopt;
  LabelFieldFlags flags{};
  // A flag is set only when its field is exactly "1": fields {"1","0","1"} give true, false, true
  // and false for the rest, and "11" passes the check above but reads false.
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = i < fields.size() && fields[i] == "1";
  return flags;
}
