// Label keys: the layout rows (Label), the per-field flag sets (Label_<FIELD>),
// and the fonts, highlights and filters of the four label kinds.
#include <string>

#include "settings/label_layout.h"
#include "settings/setting_key_rows.h"

namespace {

using S = SettingsState;
using D = DisplayData;
// Shorthand for rows whose display copy is taken again at every display load of the main file.
constexpr CopyClass Load = CopyClass::Load;

// A `Label` line replaces the rows it names; a bad line changes nothing.
SettingKey LabelLayoutKey() {
  // The handler writes into the LabelLayoutSlots it is given, which is either the global or the
  // display's copy.
  return TypedSettingKey<LabelLayoutSlots>(
      "Label",
      [](const SettingContext& c, LabelLayoutSlots& slots) {
        const std::optional<LabelLayoutLine> line = ReadLabelLayoutLine(c.Entry.Value);
        // A line that cannot be read returns before any slot is written.
        if (!line) return false;
        // Each slot named by the line receives the same row, so a slot named twice simply gets
        // that row twice. Slots the line does not name keep their rows.
        for (const int slot : line->Slots) slots[slot] = line->Row;
        return true;
      },
      SettingGlobal<&S::LabelLayouts>, DisplayCopy<&D::LabelLayouts>);
}

// The display keeps the 27 flag sets in one array (LabelFieldsIndex order).
template <int Index>
LabelFieldFlags& LabelFieldsCopy(DisplayData& display) {
  // Index is fixed at compile time and must match the key's place in LabelFieldsIndex. For
  // example, Label_AFL+VS uses 3.
  return display.LabelFields[Index];
}

// The key name is passed in separately rather than built by a row macro, because a name such as
// "Label_AFL+VS" cannot be spelled as the member name Label_AFL_VS.
template <auto Member, int Index>
SettingKey FieldFlagsKey(std::string key) {
  return TypedSettingKey<LabelFieldFlags>(
      std::move(key),
      [](const SettingContext& c, LabelFieldFlags& flags) {
        // The reader receives both the whole value and its comma-separated pieces.
        const std::optional<LabelFieldFlags> read = ReadLabelFieldFlags(c.Entry.Value, c.ValueFields);
        // On failure the flag set keeps its old value, and the false return marks the entry as
        // refused.
        if (read) flags = *read;
        return read.has_value();
      },
      SettingGlobal<Member>, LabelFieldsCopy<Index>);
}

// Registers the layout row, the 27 field flag sets, one flag key, and a keyless row that copies
// LabelOffsetDefaults into each display's LabelOffsets.
void AddLayoutAndFieldKeys() {
  RegisterSettingKeys({
      LabelLayoutKey(),
      FieldFlagsKey<&S::Label_ADEP, 0>("Label_ADEP"),
      FieldFlagsKey<&S::Label_ADES, 1>("Label_ADES"),
      FieldFlagsKey<&S::Label_AFL, 2>("Label_AFL"),
      FieldFlagsKey<&S::Label_AFL_VS, 3>("Label_AFL+VS"),
      FieldFlagsKey<&S::Label_AHDG, 4>("Label_AHDG"),
      FieldFlagsKey<&S::Label_ARWY, 5>("Label_ARWY"),
      FieldFlagsKey<&S::Label_ASSR, 6>("Label_ASSR"),
      FieldFlagsKey<&S::Label_ATYP, 7>("Label_ATYP"),
      FieldFlagsKey<&S::Label_CFL, 8>("Label_CFL"),
      FieldFlagsKey<&S::Label_DEP, 9>("Label_DEP"),
      FieldFlagsKey<&S::Label_DRWY, 10>("Label_DRWY"),
      FieldFlagsKey<&S::Label_GS, 11>("Label_GS"),
      FieldFlagsKey<&S::Label_MALRT, 12>("Label_MALRT"),
      FieldFlagsKey<&S::Label_REF, 13>("Label_REF"),
      FieldFlagsKey<&S::Label_REG, 14>("Label_REG"),
      FieldFlagsKey<&S::Label_RMK, 15>("Label_RMK"),
      FieldFlagsKey<&S::Label_SI, 16>("Label_SI"),
      FieldFlagsKey<&S::Label_SID, 17>("Label_SID"),
      FieldFlagsKey<&S::Label_STAND, 18>("Label_STAND"),
      FieldFlagsKey<&S::Label_STAR, 19>("Label_STAR"),
      FieldFlagsKey<&S::Label_STS, 20>("Label_STS"),
      FieldFlagsKey<&S::Label_TSSR, 21>("Label_TSSR"),
      FieldFlagsKey<&S::Label_TYP, 22>("Label_TYP"),
      FieldFlagsKey<&S::Label_VS, 23>("Label_VS"),
      FieldFlagsKey<&S::Label_WTC, 24>("Label_WTC"),
      FieldFlagsKey<&S::Label_WTG, 25>("Label_WTG"),
      FieldFlagsKey<&S::Label_WTG_EU, 26>("Label_WTG_EU"),
      FlagKey(SETTING_DISPLAY_ROW(Label_Use_Assumed_Other_Colors)),
      SettingWithoutKey<LabelOffsetSet>(SettingGlobal<&S::LabelOffsetDefaults>, DisplayCopy<&D::LabelOffsets>),
  });
}

// Opacity keys of the label highlight: 0 to 255.
SettingKey OpacityKey(std::string key, GlobalSlot<int> global, DisplaySlot<int> display,
                      std::optional<int> guiVersion1 = std::nullopt) {
  // Every highlight opacity key uses the range 0 to 255 and the Load copy class. The optional
  // value is passed on unchanged as IntegerKey's guiVersion1 argument.
  return IntegerKey(std::move(key), 0, 255, global, display, Load, guiVersion1);
}

void AddLabelKindKeys() {
  // Only the ground kind has an on/off key of its own, and it is registered before the ground font
  // rows.
  RegisterSettingKeys({FlagKey(SETTING_DISPLAY_ROW(GroundLabel))});
  // FontKeys returns a list of rows for the given prefix, and they are registered together in one
  // call.
  RegisterSettingKeys(FontKeys("GroundLabel_", SettingGlobal<&S::GroundLabel_Font>, DisplayCopy<&D::GroundLabel_Font>));
  RegisterSettingKeys({
      FlagKey(SETTING_DISPLAY_ROW(GroundLabel_UseSelColor), Load, true),
      OpacityKey(SETTING_DISPLAY_ROW(GroundLabel_Transparency_Bd), 64),
      OpacityKey(SETTING_DISPLAY_ROW(GroundLabel_Transparency_Bg), 64),
      OpacityKey(SETTING_DISPLAY_ROW(GroundLabel_Field_Transparency_Bg), 128),
      FlagKey(SETTING_DISPLAY_ROW(GroundLabel_Filter_Stby)),
      FlagKey(SETTING_DISPLAY_ROW(GroundLabel_Filter_Squawk_Error)),
      FlagKey(SETTING_DISPLAY_ROW(GroundLabel_Filter_NoState)),
      FlagKey(SETTING_DISPLAY_ROW(GroundLabel_Filter_OnFreq)),
      FlagKey(SETTING_DISPLAY_ROW(GroundLabel_Filter_Parked)),
  });
  // The approach kind follows the ground pattern, but without the on/off key and without filter
  // keys.
  RegisterSettingKeys(FontKeys("AppLabel_", SettingGlobal<&S::AppLabel_Font>, DisplayCopy<&D::AppLabel_Font>));
  RegisterSettingKeys({
      FlagKey(SETTING_DISPLAY_ROW(AppLabel_UseSelColor), Load, true),
      OpacityKey(SETTING_DISPLAY_ROW(AppLabel_Transparency_Bd), 64),
      OpacityKey(SETTING_DISPLAY_ROW(AppLabel_Transparency_Bg), 64),
      OpacityKey(SETTING_DISPLAY_ROW(AppLabel_Field_Transparency_Bg), 128),
  });
  // The APW kind has the same set of rows as the approach kind.
  RegisterSettingKeys(FontKeys("ApwLabel_", SettingGlobal<&S::ApwLabel_Font>, DisplayCopy<&D::ApwLabel_Font>));
  RegisterSettingKeys({
      FlagKey(SETTING_DISPLAY_ROW(ApwLabel_UseSelColor), Load, true),
      OpacityKey(SETTING_DISPLAY_ROW(ApwLabel_Transparency_Bd), 64),
      OpacityKey(SETTING_DISPLAY_ROW(ApwLabel_Transparency_Bg), 64),
      OpacityKey(SETTING_DISPLAY_ROW(ApwLabel_Field_Transparency_Bg), 128),
  });
  RegisterSettingKeys(FontKeys("TowerLabel_", SettingGlobal<&S::TowerLabel_Font>, DisplayCopy<&D::TowerLabel_Font>));
  // The tower rows pass neither Load with true nor an opacity value, so they fall back to whatever
  // FlagKey and IntegerKey do by default.
  RegisterSettingKeys({
      FlagKey(SETTING_DISPLAY_ROW(TowerLabel_UseSelColor)),
      OpacityKey(SETTING_DISPLAY_ROW(TowerLabel_Transparency_Bd)),
      OpacityKey(SETTING_DISPLAY_ROW(TowerLabel_Transparency_Bg)),
      OpacityKey(SETTING_DISPLAY_ROW(TowerLabel_Field_Transparency_Bg)),
  });
}

}  // namespace

void AddLabelSettingKeys() {
  // The layout and field rows are registered before the per-kind rows.
  AddLayoutAndFieldKeys();
  AddLabelKindKeys();
}
