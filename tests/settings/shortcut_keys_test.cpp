// Shortcut keys: hexadecimal key codes, slots, targets taken from the raw
// value with one target per slot, and the global and display tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "settings/display_data.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings_folder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture whose WriteMain and WriteLocal contents are read by SettingsLoader::Load; each test then
// checks gSettings or a display's copies of the shortcut tables.
class ShortcutKeysTest : public SettingsFolderTest {
 protected:
  // Loads the main file and then the local file with no display, so a local line is applied after
  // the main file's lines; the combo check below shows the local value winning.
  static void LoadGlobalPair() {
    SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
    SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  }
};

TEST_F(ShortcutKeysTest, GlobalLinesFillTheGlobalTables) {
  // Key codes are hexadecimal, so FE gives 254 and a combo of 12 gives 18. Slots count from 1:
  // slot 10 fills index 9 and slot 3 fills index 2, with a blank after the comma accepted for
  // keys. The combo line stores 0x11 (17) in slot 2 and drops the trailing field. Each refused
  // line is recorded with its raw value, in file order.
  WriteMain(
      "Shortcut_Maps_Combo = 12\n"
      "Shortcut_Maps = FE\n"
      "Shortcut_Map_Xfr_Key = 10,30\n"
      "Shortcut_Map_Xfr_Key = 3, 41\n"
      "Shortcut_Map_Xfr_Combo = 2,0x11,junk\n"
      "Shortcut_Map_Target = 2,Apron maps,night\n"
      "Shortcut_Map_Target = 5, Stands \n"
      "Shortcut_Xfr_Target = 0,TWR,GND\n"
      "Shortcut_Map_Target = 6,Runways\n"
      "Shortcut_Xfr_Target = 6,APP\n"
      "Shortcut_Xfr_Target = 7,DEL\n"
      "Shortcut_Map_Target = 7,Taxiways\n"
      // Refused, in this order.
      "Shortcut_Maps = FF\n"
      "Shortcut_Maps = -1\n"
      "Shortcut_Maps_Combo = G\n"
      "Shortcut_Map_Xfr_Key = 0,30\n"
      "Shortcut_Map_Xfr_Combo = 11,12\n"
      "Shortcut_Map_Xfr_Key = 30\n"
      "Shortcut_Map_Xfr_Key = 4,\n"
      "Shortcut_Map_Xfr_Key = 4,FF\n"
      "Shortcut_Map_Target = 11,X\n"
      "Shortcut_Map_Target = 5\n"
      "Shortcut_Xfr_Target = 2, TWR\n"
      "Shortcut_Xfr_Target = 2,EK:TWR\n"
      "Shortcut_Xfr_Target = 2,TWR \n");
  // The combo is read from its leading hex digit, so 1G gives 1, while the main file's G alone was
  // refused.
  WriteLocal("Shortcut_Maps_Combo = 1G\n");
  LoadGlobalPair();

  EXPECT_THAT(
      gSettings.SettingsInvalidItems,
      ElementsAre("Shortcut_Maps (FF)", "Shortcut_Maps (-1)", "Shortcut_Maps_Combo (G)", "Shortcut_Map_Xfr_Key (0,30)",
                  "Shortcut_Map_Xfr_Combo (11,12)", "Shortcut_Map_Xfr_Key (30)", "Shortcut_Map_Xfr_Key (4,)",
                  "Shortcut_Map_Xfr_Key (4,FF)", "Shortcut_Map_Target (11,X)", "Shortcut_Map_Target (5)",
                  "Shortcut_Xfr_Target (2, TWR)", "Shortcut_Xfr_Target (2,EK:TWR)", "Shortcut_Xfr_Target (2,TWR )"));
  EXPECT_EQ(gSettings.Shortcut_Maps_Combo, 1);  // the local file's line
  EXPECT_EQ(gSettings.Shortcut_Maps, 254);
  // Slot 3 reads 0x41 and slot 10 reads 0x30 from their lines; the other slots hold 0x31 to 0x39
  // in order.
  EXPECT_EQ(gSettings.Shortcut_Map_Xfr_Key,
            (std::array<int, 10>{0x31, 0x32, 0x41, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30}));
  // Only slot 2's combo was changed (to 0x11); every other slot holds 18.
  EXPECT_EQ(gSettings.Shortcut_Map_Xfr_Combo, (std::array<int, 10>{18, 17, 18, 18, 18, 18, 18, 18, 18, 18}));
  const auto& maps = gSettings.Shortcut_Map_Target;
  const auto& transfers = gSettings.Shortcut_Xfr_Target;
  // Map targets keep everything after the first comma, inner commas and outer blanks included,
  // while transfer targets are refused for a leading or trailing blank or a colon.
  EXPECT_EQ(maps[1], "Apron maps,night");
  EXPECT_EQ(maps[4], " Stands ");
  // Target slot 0 lands in index 9, unlike key slot 0, which is refused.
  EXPECT_EQ(transfers[9], "TWR,GND");
  // The later target line of a slot decides which target it has.
  EXPECT_EQ(maps[5], "");
  // For slot 6 the transfer line came after the map line and cleared it; slot 7 had the two lines
  // in the other order.
  EXPECT_EQ(transfers[5], "APP");
  EXPECT_EQ(maps[6], "Taxiways");
  EXPECT_EQ(transfers[6], "");
  // Every slot-2 transfer line was refused, so slot 2 stays empty.
  EXPECT_TRUE(transfers[1].empty());
  EXPECT_TRUE(gSettings.ShortcutTargetsDefined);

  // The next global main-file load puts the built-in tables back.
  WriteMain("Shortcut_Maps = 4D\n");
  // The local file is emptied, so the 18 below comes from the reset and not from the earlier 1G
  // line.
  WriteLocal("");
  LoadGlobalPair();
  EXPECT_EQ(gSettings.Shortcut_Maps, 77);
  EXPECT_EQ(gSettings.Shortcut_Maps_Combo, 18);
  EXPECT_EQ(gSettings.Shortcut_Map_Xfr_Key[2], 0x33);
  EXPECT_EQ(gSettings.Shortcut_Map_Target[6], "");
  EXPECT_EQ(gSettings.Shortcut_Xfr_Target[9], "");
  EXPECT_FALSE(gSettings.ShortcutTargetsDefined);
}

TEST_F(ShortcutKeysTest, RefusedTargetsNeitherEmptyTheOtherTargetNorEnableShortcuts) {
  WriteMain(
      "Shortcut_Maps = 4D\n"
      "Shortcut_Map_Target = 3,Runways\n");
  // A blank inside a transfer target is refused as well.
  WriteLocal("Shortcut_Xfr_Target = 3,EK TWR\n");
  LoadGlobalPair();
  // The refused transfer line for slot 3 leaves that slot's map target in place, and the accepted
  // map line alone sets the flag.
  EXPECT_EQ(gSettings.Shortcut_Map_Target[2], "Runways");
  EXPECT_TRUE(gSettings.ShortcutTargetsDefined);

  WriteMain("Shortcut_Maps = 4D\nShortcut_Xfr_Target = 3,EK TWR\n");
  WriteLocal("");
  LoadGlobalPair();
  // With only a refused target line nothing sets the flag, and the global main-file load has reset
  // it.
  EXPECT_FALSE(gSettings.ShortcutTargetsDefined);
}

TEST_F(ShortcutKeysTest, AirportSectionChangesOnlyThatDisplaysTables) {
  WriteMain(
      "Shortcut_Map_Xfr_Key = 1,41\n"
      "Shortcut_Map_Target = 1,Global\n"
      "[ESSA]\n"
      "Shortcut_Map_Xfr_Key = 2,42\n"
      "Shortcut_Xfr_Target = 3,TWR\n"
      "Shortcut_Maps_Combo = 0\n");
  LoadGlobalPair();
  // Cleared here so the final check shows that the display loads, not the global load, set the
  // flag.
  gSettings.ShortcutTargetsDefined = false;

  DisplayData essa;
  essa.View.AirportIcao = "ESSA";
  DisplayData ekch;
  ekch.View.AirportIcao = "EKCH";
  for (DisplayData* display : {&essa, &ekch}) {
    // Each display loads both files; only the display whose airport matches the section header
    // takes that section's lines.
    SettingsLoader::Load(display, SettingsLoader::MainFile, false, false);
    SettingsLoader::Load(display, SettingsLoader::LocalFile, false, false);
  }
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
  // The section's slots on top of the global copy.
  EXPECT_EQ(essa.View.Shortcut_Map_Xfr_Key[0], 0x41);
  EXPECT_EQ(essa.View.Shortcut_Map_Xfr_Key[1], 0x42);
  EXPECT_EQ(essa.View.Shortcut_Map_Target[0], "Global");
  EXPECT_EQ(essa.View.Shortcut_Xfr_Target[2], "TWR");
  EXPECT_EQ(essa.View.Shortcut_Maps_Combo, 0);
  // EKCH has only the global copy: slot 2 keeps 0x32 and the combo its built-in 18, and the global
  // tables are not changed by the section.
  EXPECT_EQ(ekch.View.Shortcut_Map_Xfr_Key[1], 0x32);
  EXPECT_EQ(ekch.View.Shortcut_Xfr_Target[2], "");
  EXPECT_EQ(ekch.View.Shortcut_Maps_Combo, 18);
  EXPECT_EQ(gSettings.Shortcut_Map_Xfr_Key[1], 0x32);
  EXPECT_EQ(gSettings.Shortcut_Xfr_Target[2], "");
  // A display load's target line switches the shortcuts on for every display.
  EXPECT_TRUE(gSettings.ShortcutTargetsDefined);
}

}  // namespace
