// The built-in rows of the settings registry, family by family: one line per
// key. Keys that act on stores of higher floors are registered there.
#include "settings/setting_key_rows.h"

namespace {

using S = SettingsState;
using V = ViewSettings;

void AddAll(std::vector<SettingKey> rows) {
  for (SettingKey& row : rows) RegisterSettingKey(std::move(row));
}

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
  AddColourSettingKeys();
  AddSystemSettingKeys();
  AddLabelSettingKeys();
  AddTrackSettingKeys();
  AddAircraftSettingKeys();
  AddAirportKeys();
  AddShortcutKeys();
}
