// The settings reader: a global pair of loads and a display's pair of loads
// of the input as the main file, then the problem messages.
#include "fuzz_support.h"
#include "maps/maps_setting_keys.h"
#include "settings/display_data.h"
#include "settings/settings_loader.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetSettingsState();
  RegisterMapsSettingKeys();
  apronis_fuzz::UseDataFile("AXpluginSettings.txt", data, size);
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
  SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  DisplayData display;
  display.View.AirportIcao = "EHAM";
  for (const bool keepWindowLayout : {true, false}) {
    SettingsLoader::Load(&display, SettingsLoader::MainFile, true, keepWindowLayout);
    SettingsLoader::Load(&display, SettingsLoader::LocalFile, true, keepWindowLayout);
  }
  TakeSettingsProblemMessages();
  return 0;
}
