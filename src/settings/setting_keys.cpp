// The built-in rows of the settings registry, family by family: one line per
// key. Keys that act on stores of higher floors are registered there.
#include "settings/airport_keys.h"
#include "settings/setting_key_rows.h"
#include "settings/shortcut_keys.h"

void AddBuiltinSettingKeys() {
  AddColourSettingKeys();
  AddSystemSettingKeys();
  AddLabelSettingKeys();
  AddTrackSettingKeys();
  AddListSettingKeys();
  AddAircraftSettingKeys();
  AddInsetWindowSettingKeys();
  AddAirportSettingKeys();
  AddRunwaySettingKeys();
  AddShortcutSettingKeys();
  AddToolWindowSettingKeys();
}
