// The built-in rows of the settings registry, family by family: one line per
// key. Keys that act on stores of higher floors are registered there.
#include <algorithm>

#include "settings/setting_registry.h"

namespace {

using S = SettingsState;
using Sh = SharedState;
using D = DisplayData;
using V = ViewSettings;
constexpr CopyClass Load = CopyClass::Load;
constexpr CopyClass Creation = CopyClass::Creation;

void AddAll(std::vector<SettingKey> rows) {
  for (SettingKey& row : rows) RegisterSettingKey(std::move(row));
}

bool IsSquawkCode(const std::string& code) {
  return code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '7'; });
}

// The set of codes is emptied; pieces that are no four-digit code are dropped
// without a report.
SettingKey NoDupeCodesKey() {
  return TypedSettingKey<std::set<std::string>>(
      "System_NoDupeCodes",
      [](const SettingContext& c, std::set<std::string>& codes) {
        codes.clear();
        for (const std::string& piece : c.ValueFields) {
          if (IsSquawkCode(piece)) codes.insert(piece);
        }
        return true;
      },
      SettingGlobal<&S::System_NoDupeCodes>, nullptr);
}

void AddColourKeys() {
  AddAll({
      ColourKey("Color_Arrival", SettingGlobal<&S::Color_Arrival>, DisplayCopy<&D::Color_Arrival>),
      ColourKey("Color_WBorder", SettingGlobal<&S::Color_WBorder>, DisplayCopy<&D::Color_WBorder>, Load,
                RGB(232, 232, 232)),
  });
}

void AddEquipmentKeys() {
  AddAll({
      FlagKey("Equip_ProMode", SettingGlobal<&Sh::Equip_ProMode>),
      TextKey("Equip_ModeS", SettingGlobal<&Sh::Equip_ModeS>),
      TextKey("Equip_NonAlt", SettingGlobal<&Sh::Equip_NonAlt>),
  });
}

void AddSystemKeys() {
  AddAll({
      FlagKey("System_UseMouseWheel", SettingGlobal<&S::System_UseMouseWheel>),
      FlagKey("System_UseReportedGS", SettingGlobal<&Sh::System_UseReportedGS>),
      IntegerKey("System_GS_Samples", 1, 19, SettingGlobal<&Sh::System_GS_Samples>),
      FlagKey("System_GS_DeleteMinMax", SettingGlobal<&Sh::System_GS_DeleteMinMax>),
      RealKey("System_RwyArea", 0.1, 999.9, SettingGlobal<&S::System_RwyArea>),
      TextKey("System_SchengenArea", SettingGlobal<&S::System_SchengenArea>),
      TextKey("System_SchengenArea_Exclude", SettingGlobal<&S::System_SchengenArea_Exclude>),
      NoDupeCodesKey(),
      FlagKey("System_Use_Code_7601", SettingGlobal<&S::System_Use_Code_7601>),
      IntegerKey("System_Unblock_GS", 1, 999, SettingGlobal<&S::System_Unblock_GS>),
      FlagKey("System_State_CAPS_Lists", SettingGlobal<&S::System_State_CAPS_Lists>,
              ViewCopy<&V::System_State_CAPS_Lists>),
      IntegerKey("System_RIM", -1, 1, SettingGlobal<&S::System_RIM>, DisplayCopy<&D::System_RIM>),
      RealKey("System_RMCA_X_extension", 0, 100, SettingGlobal<&S::System_RMCA_X_extension>,
              ViewCopy<&V::System_RMCA_X_extension>, Creation),
  });
}

void AddLabelKeys() {
  AddAll(FontKeys("GroundLabel_", SettingGlobal<&S::GroundLabel_Font>, DisplayCopy<&D::GroundLabel_Font>));
}

void AddTrackKeys() {
  AddAll({
      ChoiceKey("Track_PredictionLine_APP_Type", {"0", "1", "2"}, SettingGlobal<&S::Track_PredictionLine_APP_Type>,
                DisplayCopy<&D::Track_PredictionLine_APP_Type>),
  });
}

void AddUpdateKeys() { RegisterSettingKey(RawTextKey("HTTP_UpdateCheckURL", SettingGlobal<&S::HTTP_UpdateCheckURL>)); }

void AddAirportKeys() {
  RegisterSettingKey(IntegerKey("Airport_Elevation", -1000, 30000, nullptr, ViewCopy<&V::Airport_Elevation>));
}

void AddShortcutKeys() {
  AddAll({
      HexIntegerKey("Shortcut_Maps", 0, 254, SettingGlobal<&S::Shortcut_Maps>, ViewCopy<&V::Shortcut_Maps>),
      SettingWithoutKey<bool>(SettingGlobal<&S::ShortcutTargetsDefined>),
  });
}

}  // namespace

void AddBuiltinSettingKeys() {
  AddColourKeys();
  AddEquipmentKeys();
  AddSystemKeys();
  AddLabelKeys();
  AddTrackKeys();
  AddUpdateKeys();
  AddAirportKeys();
  AddShortcutKeys();
}
