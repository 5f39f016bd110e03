/*
 * Pins the values that default-constructed settings and shared state carry, along with the fixed
 * marker, letter and version strings compiled into the plug-in.
 */
#include <gtest/gtest.h>

#include "settings/settings_state.h"
#include "shared/builtin.h"
#include "shared/state.h"

namespace {

// What holds before any settings file has been read.
TEST(BuiltinDefaultsTest, ValuesBeforeTheFirstSettingsLoad) {
  const SettingsState settings;
  const SharedState shared;
  for (int slot = 0; slot < 10; ++slot) {
    EXPECT_EQ(settings.Shortcut_Map_Xfr_Combo[slot], 18) << slot;
    // Slots 0 to 8 expect 49 to 57 in step with the slot (slot 3 expects 52); only slot 9 breaks
    // the run and expects 48.
    EXPECT_EQ(settings.Shortcut_Map_Xfr_Key[slot], slot < 9 ? 49 + slot : 48) << slot;
    EXPECT_EQ(settings.Shortcut_Map_Target[slot], "");
    EXPECT_EQ(settings.Shortcut_Xfr_Target[slot], "");
  }
  EXPECT_FALSE(settings.ShortcutTargetsDefined);
  EXPECT_EQ(settings.System_Alert_MissedApp, "M/A");
  EXPECT_EQ(settings.System_Alert_InbdEst, "EST");
  EXPECT_EQ(settings.System_Alert_Irregular, "IRREG.");
  EXPECT_EQ(settings.System_Alert_Weather, "WEATHER");
  EXPECT_EQ(shared.Equip_ModeS, "WZLCISG");
  EXPECT_EQ(shared.Equip_NonAlt, "XTDBMNYCVS");
  EXPECT_EQ(settings.System_SchengenArea.size(), 92u);
  // 92 characters with 30 commas means 31 comma-separated entries, so changing the list means
  // updating both numbers together.
  EXPECT_EQ(std::count(settings.System_SchengenArea.begin(), settings.System_SchengenArea.end(), ','), 30);
  EXPECT_EQ(settings.System_SchengenArea_Exclude, "ENAS,ENSA,ENSB");
  EXPECT_EQ(settings.System_NoDupeCodes,
            (std::set<std::string>{"1000", "2000", "2200", "7000", "7500", "7600", "7700"}));
  EXPECT_EQ(MissedAppMarker, "MISAP_");
  EXPECT_EQ(InbdEstMarker, "EST_");
  EXPECT_EQ(IrregularMarker, "IRREG_");
  EXPECT_EQ(WeatherMarker, "WX_");
  EXPECT_EQ(UsageLetters, "ABCHIMPT");
  EXPECT_EQ(PluginVersionCode, "01060003");
}

}  // namespace
