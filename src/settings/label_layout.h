// Label layouts: which label items stand in which row of a label, per label
// kind and traffic category (the `Label` key), the order of the display's
// per-field flag sets (the `Label_<FIELD>` keys) and the default label
// offsets of the four label kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/label_fields.h"

// One item of a label row: field code, start column, gap and, when the
// setting gave one, the field's display variant.
using LabelItem = std::vector<int>;
// One row of a label of one kind and category.
using LabelLayoutSlot = std::vector<LabelItem>;
// Slot index = kind x 16 + category x 4 + row (LabelLayoutSlotIndex).
using LabelLayoutSlots = std::array<LabelLayoutSlot, 64>;

// Kinds and categories as the layout slots count them (the flag sets of
// label_fields.h count the kinds in another order).
inline constexpr int LayoutKindGnd = 0;
inline constexpr int LayoutKindApp = 1;
inline constexpr int LayoutKindApw = 2;
inline constexpr int LayoutKindTwr = 3;
inline constexpr int LayoutCategoryArr = 0;
inline constexpr int LayoutCategoryDep = 1;
inline constexpr int LayoutCategoryOth = 2;
inline constexpr int LayoutCategoryUnc = 3;

constexpr int LabelLayoutSlotIndex(int kind, int category, int row) { return kind * 16 + category * 4 + row; }

// The built-in layouts that the reset restores.
LabelLayoutSlots DefaultLabelLayouts();

// One `Label` value ("kind:category:row:item:item..."): the selected slot
// indices and the new row. None when any part of it is refused.
struct LabelLayoutLine {
  std::vector<int> Slots;
  LabelLayoutSlot Row;
};
std::optional<LabelLayoutLine> ReadLabelLayoutLine(std::string_view value);

// Field code (0 to 34) to its place in the display's `LabelFields`, -1 for
// a field without a flag set.
using LabelFieldsIndexTable = std::array<std::int8_t, 35>;
LabelFieldsIndexTable MakeLabelFieldsIndexTable();

// The 27 fields that have a flag set, in the order of the display's
// `LabelFields` (ascending field name); -1 for a field without one. Inline:
// labels ask for every item they draw.
inline int LabelFieldsIndex(LabelFieldCode code) {
  static const LabelFieldsIndexTable kIndexByCode = MakeLabelFieldsIndexTable();
  if (code < 0 || code >= static_cast<int>(kIndexByCode.size())) return -1;
  return kIndexByCode[static_cast<std::size_t>(code)];
}
inline constexpr int LabelFieldsCount = 27;

// The value of a `Label_<FIELD>` key: at least three fields, nothing but ",",
// "0" and "1"; the flags App, Gnd, Twr, Apw are set by fields of exactly "1",
// a missing fourth counting as "0".
std::optional<LabelFieldFlags> ReadLabelFieldFlags(std::string_view value, const std::vector<std::string>& fields);

// Offset in pixels of a label from its target when the aircraft has no
// offset of its own.
struct LabelOffset {
  int dx = 0;
  int dy = 0;
  bool operator==(const LabelOffset&) const = default;
};
// Index by label kind in the order ground (also TSW), APP, tower, APW.
using LabelOffsetSet = std::array<LabelOffset, 4>;
inline constexpr int GroundOffsets = 0;
inline constexpr int ApproachOffsets = 1;
inline constexpr int TowerOffsets = 2;
inline constexpr int ApproachPathOffsets = 3;
inline constexpr LabelOffsetSet DefaultLabelOffsets{{{15, 15}, {15, 15}, {5, 20}, {0, -20}}};
