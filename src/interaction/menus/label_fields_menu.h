// The Labels page that the SETTINGS menu and the window menus share: the
// label position of a label kind and one entry per label field that the
// kind's layouts use, with the tick of the field's flag; and what clicks on
// its entries do (the ids LabelsPageIdPrefix + kind + field or + PosX /
// PosY, the same in every menu).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "interaction/menus/menu_engine.h"
#include "settings/label_layout.h"
#include "shared/label_fields.h"

struct DisplayData;

// The start of every Labels page entry's id; the SETTINGS menu's Labels
// opener is the prefix alone.
inline constexpr std::string_view LabelsPageIdPrefix = "TopBarSETmenuLabels";

// The fields used by the 16 layout slots of `layoutKind` (LayoutKindGnd …),
// each once, in field-name order; fields without a flag set are left out.
std::vector<LabelFieldCode> LabelMenuFields(const DisplayData& display, int layoutKind);

// The field's part of its entry id ("REFCODE" for REF); empty for a field
// the page lists but has no switch for (WTG, WTG_EU).
std::string_view LabelMenuName(LabelFieldCode code);

// What a Labels page shows.
struct LabelsPageView {
  // "Gnd", "Twr", "App" or "Apw": the entry ids' kind and the flag shown.
  std::string_view Kind;
  int FlagKind = LabelKindGnd;
  // The label position shown in the X and Y boxes (already scaled).
  int X = 0;
  int Y = 0;
  // Everything in the grey colours (the entries still react).
  bool Grey = false;
};

// "Position-", X, Y, "Fields---" and one entry per field of `fields`, texts
// int(4 C) right of the text x (ticks at the value menus' place).
std::vector<MenuEntry> LabelsPageEntries(const DisplayData& display, const MenuLook& look,
                                         const std::vector<LabelFieldCode>& fields, const LabelsPageView& page);

// A click on a field entry inverts that field's flag of the entry's kind;
// one on a position entry opens the edit of that position (over the entry,
// with the menus' character width `charWidth`). False for any other id.
bool RunLabelsPageClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, std::string_view id, RECT area,
                        double charWidth);
