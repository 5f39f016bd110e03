/*
 * Builds and answers the Labels settings page. LabelMenuFields picks the flagged fields that the
 * 16 layout slots of one kind use. LabelsPageEntries turns them into entries whose ids are
 * LabelsPageIdPrefix + kind + name, ticked from display.LabelFields. RunLabelsPageClick strips the
 * prefix and parses the rest back through kKinds, kFieldMenuNames and kPositionEdits. The texts in
 * these tables must therefore match the ids the page builds; a name changed in only one place
 * leaves its entry dead.
 */
#include "interaction/menus/label_fields_menu.h"

#include <algorithm>
#include <array>

#include "settings/display_data.h"
#include "settings/settings_state.h"

namespace {

struct FieldMenuName {
  LabelFieldCode Code;
  std::string_view Name;
};

// The switchable fields and the names their entry ids carry.
constexpr std::array<FieldMenuName, 25> kFieldMenuNames{{
    {27, "ADEP"}, {28, "ADES"}, {15, "AFL"}, {24, "AFL+VS"}, {22, "AHDG"}, {2, "ARWY"},   {10, "ASSR"},
    {7, "ATYP"},  {16, "CFL"},  {21, "DEP"}, {3, "DRWY"},    {18, "GS"},   {33, "MALRT"}, {20, "REFCODE"},
    {19, "REG"},  {9, "RMK"},   {31, "SI"},  {4, "SID"},     {6, "STAND"}, {5, "STAR"},   {32, "STS"},
    {12, "TSSR"}, {23, "TYP"},  {17, "VS"},  {8, "WTC"},
}};

// Kind is the id text after the prefix; FlagKind is the column of the field's flag row in
// display.LabelFields.
struct LabelKindName {
  std::string_view Kind;
  int FlagKind;
};
constexpr std::array<LabelKindName, 4> kKinds{
    {{"App", LabelKindApp}, {"Gnd", LabelKindGnd}, {"Twr", LabelKindTwr}, {"Apw", LabelKindApw}}};

// The position edits: id suffix, function id, offset pair, which
// coordinate, the scale it is shown in, and the edit's shift left.
struct PositionEdit {
  std::string_view Id;
  int Function;
  // Index into display.LabelOffsets; the table uses 0 for Gnd, 1 for App, 2 for Twr and 3 for Apw.
  int Pair;
  bool Y;
  bool WindowScale;
  // Character widths that the edit's right edge moves by; -0.5 moves it half a character left.
  double ShiftChars;
};
constexpr std::array<PositionEdit, 8> kPositionEdits{{
    {"GndPosX", DisplayFunction::GroundLabelOffsetXEdit, 0, false, false, 0.0},
    {"GndPosY", DisplayFunction::GroundLabelOffsetYEdit, 0, true, false, 0.0},
    {"AppPosX", DisplayFunction::ApproachLabelOffsetXEdit, 1, false, true, -0.5},
    {"AppPosY", DisplayFunction::ApproachLabelOffsetYEdit, 1, true, true, -0.5},
    {"ApwPosX", DisplayFunction::ApproachPathLabelOffsetXEdit, 3, false, true, -0.5},
    {"ApwPosY", DisplayFunction::ApproachPathLabelOffsetYEdit, 3, true, true, -0.5},
    {"TwrPosX", DisplayFunction::TowerLabelOffsetXEdit, 2, false, false, -0.5},
    {"TwrPosY", DisplayFunction::TowerLabelOffsetYEdit, 2, true, false, -0.5},
}};

bool RunPositionEdit(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, std::string_view suffix,
                     RECT area, double charWidth) {
  const auto edit = std::find_if(kPositionEdits.begin(), kPositionEdits.end(),
                                 [suffix](const PositionEdit& e) { return e.Id == suffix; });
  if (edit == kPositionEdits.end()) return false;
  const LabelOffset& pair = display.LabelOffsets[static_cast<std::size_t>(edit->Pair)];
  const double scale = edit->WindowScale ? gSettings.System_GUI_Scale_Windows : gSettings.System_GUI_Scale_Tracks;
  const int value = ScaledPixels((edit->Y ? pair.dy : pair.dx) * scale);
  OpenMenuEdit(screen, area, charWidth, edit->Function, MenuEditText(value), edit->ShiftChars);
  return true;
}

// Splits the suffix into kind and name. For example, "GndSID" matches Gnd, leaves "SID" and flips
// the Gnd flag of field code 4. "GndPosX" leaves "PosX", which matches no field, so the result is
// false and the click falls through to RunPositionEdit.
bool ToggleFieldFlag(DisplayData& display, std::string_view suffix) {
  for (const LabelKindName& kind : kKinds) {
    if (!suffix.starts_with(kind.Kind)) continue;
    const std::string_view name = suffix.substr(kind.Kind.size());
    for (const FieldMenuName& field : kFieldMenuNames) {
      if (field.Name != name) continue;
      const int index = LabelFieldsIndex(field.Code);
      // A field with no flag row cannot be toggled.
      if (index < 0) return false;
      bool& flag = display.LabelFields[static_cast<std::size_t>(index)][static_cast<std::size_t>(kind.FlagKind)];
      flag = !flag;
      return true;
    }
  }
  return false;
}

}  // namespace

// Walks LabelFieldCodes in its own order, so the result follows that order. A code counts as used
// when any item of the kind's slots layoutKind*16 to layoutKind*16+15 starts with it.
std::vector<LabelFieldCode> LabelMenuFields(const DisplayData& display, int layoutKind) {
  std::vector<LabelFieldCode> fields;
  for (const auto& [name, code] : LabelFieldCodes) {
    if (!LabelFieldHasFlags(code)) continue;
    bool used = false;
    for (int slot = 0; slot < 16 && !used; ++slot) {
      for (const LabelItem& item : display.LabelLayouts[static_cast<std::size_t>(layoutKind * 16 + slot)]) {
        // The empty check keeps front() off empty items.
        if (!item.empty() && item.front() == code) {
          used = true;
          break;
        }
      }
    }
    if (used) fields.push_back(code);
  }
  return fields;
}

std::string_view LabelMenuName(LabelFieldCode code) {
  for (const FieldMenuName& field : kFieldMenuNames) {
    if (field.Code == code) return field.Name;
  }
  // An empty name gives an entry id of prefix + kind, which neither ToggleFieldFlag nor
  // RunPositionEdit matches.
  return {};
}

std::vector<MenuEntry> LabelsPageEntries(const DisplayData& display, const MenuLook& look,
                                         const std::vector<LabelFieldCode>& fields, const LabelsPageView& page) {
  const std::string prefix = std::string(LabelsPageIdPrefix) + std::string(page.Kind);
  const int indent = look.Chars(4);
  std::vector<MenuEntry> entries;
  entries.push_back(MenuHeading("Position-").GreyIf(page.Grey));
  entries.push_back(MenuItem("X", prefix + "PosX").At(indent).WithValue(MenuCountText(page.X)).GreyIf(page.Grey));
  entries.push_back(MenuItem("Y", prefix + "PosY").At(indent).WithValue(MenuCountText(page.Y)).GreyIf(page.Grey));
  entries.push_back(MenuHeading("Fields---").GreyIf(page.Grey));
  for (LabelFieldCode code : fields) {
    const std::string_view name = LabelMenuName(code);
    const int index = LabelFieldsIndex(code);
    // A field with no menu name or a negative index shows unticked, and LabelFields is never
    // indexed with it.
    const bool flag = !name.empty() && index >= 0 &&
                      display.LabelFields[static_cast<std::size_t>(index)][static_cast<std::size_t>(page.FlagKind)];
    entries.push_back(
        MenuItem(LabelFieldName(code), prefix + std::string(name)).At(indent).Tick(flag).GreyIf(page.Grey));
  }
  return entries;
}

// The field toggle is tried first. For example, prefix + "AppPosY" fails the toggle and then opens
// the ApproachLabelOffsetYEdit edit at the window scale, half a character left.
bool RunLabelsPageClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, std::string_view id, RECT area,
                        double charWidth) {
  // The SETTINGS opener id equals the prefix alone, so it leaves an empty suffix that both
  // handlers reject.
  if (!id.starts_with(LabelsPageIdPrefix)) return false;
  const std::string_view suffix = id.substr(LabelsPageIdPrefix.size());
  return ToggleFieldFlag(display, suffix) || RunPositionEdit(screen, display, suffix, area, charWidth);
}
