// The settings keys that act on the map store: Setup_LoadMap, Setup_HideMap
// and Maps_URL.
#include "maps/maps_setting_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "maps/map_store.h"
#include "maps/maps_reader.h"
#include "settings/display_data.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "shared/state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two global maps (Taxi switches Edge with it) and two screen-specific ones
// (Stands switches Marks with it).
constexpr const char* Maps =
    "MAP:Taxi\nFOLDER:Apron\nOTHER_MAP_ACT:=:Apron|Lights\\Edge\n"
    "MAP:Edge\nFOLDER:Apron|Lights\nZOOM:1\n"
    "MAP:Stands\nFOLDER:Apron\nSCREEN-SPECIFIC\nOTHER_MAP_ACT:=:Ground\\Marks\n"
    "MAP:Marks\nFOLDER:Ground\nSCREEN-SPECIFIC\nZOOM:1\n";

class MapsSettingKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    ResetSettingsState();
    ResetMapsState();
    RegisterMapsSettingKeys();
    ReadMapsText(gMaps.mapStore, Maps, false);
    ASSERT_EQ(gMaps.mapStore.maps.size(), 4u) << gMaps.mapStore.problem;
    // Marking every record as automatic and active by rule lets each test see which records a key
    // clears; one that stays true afterwards was not touched.
    for (MapRecord& map : gMaps.mapStore.maps) map.autoActivation = map.activeByRule = true;
  }
  // Resetting again after each test keeps the global stores from carrying one test's maps or
  // settings into the next.
  void TearDown() override {
    ResetSettingsState();
    ResetMapsState();
    ResetSharedState();
  }

  // Cuts one "Key=value" line into an entry, asserts that it parsed, and applies that entry alone;
  // the tests pass a display for a display load and nullptr for a global one.
  static void Apply(const std::string& line, DisplayData* display) {
    SettingEntry entry;
    ASSERT_TRUE(CutSettingLine(line, entry));
    SettingsLoader::ApplyEntries({entry}, display, false);
  }
  // Records keep the order of Maps: 0 is Taxi, 1 Edge, 2 Stands and 3 Marks.
  static const MapRecord& Map(int i) { return gMaps.mapStore.maps[i]; }
  // Returns a copy of the rejected settings, each shown as "Key (raw value)".
  static std::vector<std::string> Invalid() { return gSettings.SettingsInvalidItems; }
};

TEST_F(MapsSettingKeysTest, GlobalMapsSwitchForEveryDisplayAndLeaveTheirRules) {
  DisplayData display;
  Apply("Setup_HideMap=Apron|Lights", &display);
  // Hiding a global map clears all three of its flags on the shared record, even though a display
  // was passed.
  EXPECT_FALSE(Map(1).autoActivation);
  EXPECT_FALSE(Map(1).activeByRule);
  EXPECT_FALSE(Map(1).activeManual);

  // A folder with its sub-folders; the map's actions switch Edge again.
  Apply("Setup_LoadMap=Apron\\", nullptr);
  // A trailing backslash selects the folder and its sub-folders, so Taxi and Edge both end on by
  // hand and no longer automatic.
  for (int i : {0, 1}) {
    EXPECT_FALSE(Map(i).autoActivation);
    EXPECT_TRUE(Map(i).activeManual);
  }
  // Screen-specific maps of a global load outside start-up: matched, unchanged.
  EXPECT_THAT(gSettings.DefaultActiveMaps, IsEmpty());
  EXPECT_TRUE(Map(2).autoActivation);
  EXPECT_THAT(Invalid(), IsEmpty());
}

TEST_F(MapsSettingKeysTest, ScreenSpecificMapsChangeTheDisplayOrTheStartUpSet) {
  // During the start-up load a screen-specific map goes into the start-up set, and Stands' action
  // appends Ground\Marks after it.
  gShared.InitialSettingsLoad = true;
  Apply("Setup_LoadMap=Apron\\Stands", nullptr);
  EXPECT_THAT(gSettings.DefaultActiveMaps, ElementsAre("Apron\\Stands", "Ground\\Marks"));
  gShared.InitialSettingsLoad = false;

  // A new display starts with that set; a display load changes only its own.
  DisplayData display;
  EXPECT_EQ(display.ActiveMaps, gSettings.DefaultActiveMaps);
  Apply("Setup_HideMap=Apron\\Stands", &display);
  // A display load edits only the display's own list; the start-up set is checked right after to
  // stay unchanged.
  EXPECT_THAT(display.ActiveMaps, IsEmpty());
  EXPECT_THAT(gSettings.DefaultActiveMaps, ElementsAre("Apron\\Stands", "Ground\\Marks"));
  // The folder "Ground" without a trailing backslash selects only the screen-specific Marks, which
  // is added to the display's list.
  Apply("Setup_LoadMap=Ground", &display);
  EXPECT_THAT(display.ActiveMaps, ElementsAre("Ground\\Marks"));
  // The display copy of a later load keeps the display's set.
  SettingsLoader::CopyGlobalsToDisplay(display);
  EXPECT_THAT(display.ActiveMaps, ElementsAre("Ground\\Marks"));
  EXPECT_TRUE(Map(3).autoActivation);  // a screen-specific map's record is not touched
  EXPECT_THAT(Invalid(), IsEmpty());
}

TEST_F(MapsSettingKeysTest, ValuesThatSelectNoMapAreReportedWithTheirRawValue) {
  DisplayData display;
  // Each value fails in a different way: a leading blank, a trailing backslash after a map, an
  // empty value, an unknown folder, a case that does not match, and a path running past a map
  // name.
  for (const char* line : {"Setup_LoadMap= Apron\\Taxi", "Setup_LoadMap=Apron\\Taxi\\", "Setup_HideMap=",
                           "Setup_HideMap=Nowhere", "Setup_LoadMap=apron\\Taxi", "Setup_LoadMap=Apron\\Taxi\\Lights"}) {
    Apply(line, &display);
  }
  EXPECT_THAT(Invalid(), ElementsAre("Setup_LoadMap ( Apron\\Taxi)", "Setup_LoadMap (Apron\\Taxi\\)",
                                     "Setup_HideMap ()", "Setup_HideMap (Nowhere)", "Setup_LoadMap (apron\\Taxi)",
                                     "Setup_LoadMap (Apron\\Taxi\\Lights)"));
  // Rejected lines leave both the records and the display's list as they were.
  EXPECT_TRUE(Map(0).autoActivation);
  EXPECT_THAT(display.ActiveMaps, IsEmpty());
}

TEST_F(MapsSettingKeysTest, MapsUrlIsAGlobalAddressWithoutSurroundingBlanks) {
  // The value is trimmed of the blank and the tab around it before it is stored.
  Apply("Maps_URL= .\\maps\\AXpluginMaps.txt \t", nullptr);
  EXPECT_EQ(gMaps.mapStore.mapsUrl, ".\\maps\\AXpluginMaps.txt");

  DisplayData display;
  Apply("Maps_URL=http://example.org/maps.txt", &display);
  Apply("Maps_URL=", &display);
  // Both values given with a display are reported and leave the stored address unchanged.
  EXPECT_THAT(Invalid(), ElementsAre("Maps_URL (http://example.org/maps.txt)", "Maps_URL ()"));
  EXPECT_EQ(gMaps.mapStore.mapsUrl, ".\\maps\\AXpluginMaps.txt");

  SettingsLoader::ResetGlobals();
  EXPECT_EQ(gMaps.mapStore.mapsUrl, "");
}

}  // namespace
