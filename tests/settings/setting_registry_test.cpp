/*
 * Tests how SettingsLoader uses the setting registry. It checks that a key registered at run time
 * receives the whole parsed entry, and that handler results and scopes turn into invalid or
 * unrecognized items. It also checks that typed keys store all or nothing into the global or
 * display copy, that the global reset covers values that have no key, and which value forms the
 * built-in keys accept. SettingsFolderTest gives each test a fresh data folder and a reset
 * settings state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "settings/display_data.h"
#include "settings/setting_registry.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings_folder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SettingRegistryTest : public SettingsFolderTest {
 protected:
  // Wraps one entry in a one-element list for ApplyEntries; keepWindowLayout defaults to false
  // here.
  static void Apply(const SettingEntry& entry, DisplayData* display, bool keepWindowLayout = false) {
    SettingsLoader::ApplyEntries({entry}, display, keepWindowLayout);
  }
};

TEST_F(SettingRegistryTest, RowsRegisteredAtRunTimeGetTheWholeEntry) {
  struct Seen {
    std::string key, value, raw;
    std::vector<std::string> fields;
    DisplayData* display = nullptr;
    bool keep = false;
  } seen;
  // The handler copies every context field it was given, so the checks below can compare them
  // after the load.
  RegisterSettingKey(SpecialSettingKey("Test_Maps", SettingScope::Both, [&seen](const SettingContext& c) {
    seen = {c.Entry.Key, c.Entry.Value, c.Entry.RawValue, c.ValueFields, c.Display, c.KeepWindowLayout};
    return SettingResult::Stored;
  }));
  // Worked example: the raw value is everything after '=', "  a, b,,c ". The value drops the
  // leading blanks but keeps the trailing one. Splitting on commas drops the empty field and keeps
  // each field's own blanks, giving "a", " b", "c ".
  WriteMain("[ESSA]\nTest_Maps extra =  a, b,,c \n");
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  // A display load with finish false and keepWindowLayout true, which is why seen.keep must come
  // out true.
  SettingsLoader::Load(&display, SettingsLoader::MainFile, false, true);

  EXPECT_EQ(seen.key, "Test_Maps");
  EXPECT_EQ(seen.value, "a, b,,c ");
  EXPECT_EQ(seen.raw, "  a, b,,c ");
  EXPECT_THAT(seen.fields, ElementsAre("a", " b", "c "));
  EXPECT_EQ(seen.display, &display);
  EXPECT_TRUE(seen.keep);
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, IsEmpty());
}

TEST_F(SettingRegistryTest, HandlerResultsAndScopesGiveTheirProblemForms) {
  int calls = 0;
  const auto row = [&calls](const char* key, SettingScope scope, SettingResult result) {
    return SpecialSettingKey(key, scope, [&calls, result](const SettingContext&) {
      ++calls;
      return result;
    });
  };
  RegisterSettingKey(row("Test_Stored", SettingScope::Both, SettingResult::Stored));
  RegisterSettingKey(row("Test_Skipped", SettingScope::Both, SettingResult::Skipped));
  RegisterSettingKey(row("Test_Invalid", SettingScope::Both, SettingResult::Invalid));
  RegisterSettingKey(row("Test_Runway", SettingScope::DisplayOnly, SettingResult::RunwayNotFound));
  RegisterSettingKey(row("Test_Global", SettingScope::GlobalOnly, SettingResult::Stored));
  RegisterSettingKey(row("Test_Any", SettingScope::AnyLoad, SettingResult::Stored));
  SettingKey raw = row("Test_Raw", SettingScope::Both, SettingResult::Invalid);
  raw.ReportsRawValue = true;
  RegisterSettingKey(raw);
  RegisterSettingKey(SpecialSettingKey("Test_Throws", SettingScope::Both, [](const SettingContext&) -> SettingResult {
    throw std::runtime_error("conversion");
  }));

  // "Test_stored" differs from "Test_Stored" only in case, so lookup is case-sensitive and it
  // lands among the unrecognized items.
  const std::vector<SettingEntry> entries = {
      {"Test_Stored", "1", "1"},     {"Test_Skipped", "1", "1"}, {"Test_Invalid", "x", " x"},
      {"Test_Runway", "09,5", "09,5"}, {"Test_Global", "1", "1"}, {"Test_Any", "1", "1"},
      {"Test_Raw", "x", "  x"},      {"Test_Throws", "5", "5"},  {"Test_stored", "1", "1"},
  };
  // A global load with no display: the display-only key is never called, yet it is still listed as
  // invalid, without the runway text.
  SettingsLoader::ApplyEntries(entries, nullptr, true);
  EXPECT_EQ(calls, 6);  // not Test_Runway, which is display only
  // Stored, Skipped and AnyLoad results add nothing. Test_Raw is listed with its raw value, blanks
  // included. The thrown exception becomes an invalid item instead of leaving ApplyEntries.
  EXPECT_THAT(gSettings.SettingsInvalidItems,
              ElementsAre("Test_Invalid (x)", "Test_Runway (09,5)", "Test_Raw (  x)", "Test_Throws (5)"));
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, ElementsAre("Test_stored"));

  calls = 0;
  gSettings.SettingsInvalidItems.clear();
  DisplayData display;
  // In a display load, the global-only key is not called but is listed as invalid, and
  // RunwayNotFound adds its bracketed reason.
  SettingsLoader::ApplyEntries(entries, &display, false);
  EXPECT_EQ(calls, 6);  // not Test_Global, which is global only
  EXPECT_THAT(gSettings.SettingsInvalidItems, ElementsAre("Test_Invalid (x)", "Test_Runway [runway ID not found] (09,5)",
                                                          "Test_Global (1)", "Test_Raw (  x)", "Test_Throws (5)"));
}

TEST_F(SettingRegistryTest, TypedRowsStoreAllOrNothingInTheirScope) {
  // A form that writes part of the value before it finds the rest invalid.
  RegisterSettingKey(TypedSettingKey<FontSpec>(
      "GroundLabel_FontStyle",
      [](const SettingContext& c, FontSpec& font) {
        // The weight is written before the check, so a refused value proves the form works on a
        // scratch copy that is dropped on failure.
        font.weight = 999;
        return c.Entry.Value == "ok";
      },
      SettingGlobal<&SettingsState::GroundLabel_Font>, DisplayCopy<&DisplayData::GroundLabel_Font>));
  const FontSpec before = gSettings.GroundLabel_Font;
  Apply({"GroundLabel_FontStyle", "bad", "bad"}, nullptr);
  EXPECT_EQ(gSettings.GroundLabel_Font, before);
  Apply({"GroundLabel_FontStyle", "ok", "ok"}, nullptr);
  EXPECT_EQ(gSettings.GroundLabel_Font.weight, 999);

  // Global-only, display-only and both, each in the two kinds of load.
  DisplayData display;
  // System_Unblock_GS is global only and Airport_Elevation display only, so each is refused in the
  // other kind of load. Color_Arrival fits both kinds, but the display load writes only the
  // display copy, so the global keeps its value.
  Apply({"System_Unblock_GS", "20", "20"}, &display);
  Apply({"Airport_Elevation", "20", "20"}, nullptr);
  Apply({"Airport_Elevation", "20", "20"}, &display);
  Apply({"Color_Arrival", "1,2,3", "1,2,3"}, &display);
  EXPECT_EQ(gSettings.System_Unblock_GS, 5);
  EXPECT_EQ(display.View.Airport_Elevation, 20);
  EXPECT_EQ(display.Color_Arrival, RGB(1, 2, 3));
  EXPECT_EQ(gSettings.Color_Arrival, RGB(255, 255, 64));
  EXPECT_THAT(gSettings.SettingsInvalidItems,
              ElementsAre("GroundLabel_FontStyle (bad)", "System_Unblock_GS (20)", "Airport_Elevation (20)"));
}

TEST_F(SettingRegistryTest, TheResetCoversValuesWithoutAKey) {
  // None of these has a key. The reset clears the two shortcut values, while System_GUI_Version
  // keeps 1.
  gSettings.ShortcutTargetsDefined = true;
  gSettings.Shortcut_Maps = 77;
  gSettings.System_GUI_Version = 1;
  SettingsLoader::ResetGlobals();
  EXPECT_FALSE(gSettings.ShortcutTargetsDefined);
  EXPECT_EQ(gSettings.Shortcut_Maps, 0);
  EXPECT_EQ(gSettings.System_GUI_Version, 1);
}

TEST_F(SettingRegistryTest, ValueFormsOfTheBuiltInRows) {
  gShared.InstalledFonts = {"Arial"};
  struct Case {
    const char* key;
    const char* value;
    bool valid;
  };
  // Cases are applied one after another, so later checks see the last valid value of each key.
  const Case cases[] = {
      {"Shortcut_Maps", "4D", true},      {"Shortcut_Maps", "0x4D", true},     {"Shortcut_Maps", "FF", false},
      {"Shortcut_Maps", "-1", false},     {"Shortcut_Maps", "G", false},       {"System_GS_Samples", "20", false},
      {"System_RwyArea", "nan", false},   {"System_RwyArea", "0.05", false},   {"System_RwyArea", "inf", false},
      {"System_RIM", "-2", false},        {"System_RIM", "-1", true},          {"Track_PredictionLine_APP_Type", "3", false},
      {"Color_Arrival", "", false},       {"Equip_ProMode", "1 ", false},      {"Equip_NonAlt", "", true},
      {"GroundLabel_Font", "Arial", true}, {"GroundLabel_FontSize", "0", false}, {"GroundLabel_FontStyle", "400,1,0,0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // Cleared per case so that each case is judged on its own problems.
    gSettings.SettingsInvalidItems.clear();
    Apply({c.key, c.value, c.value}, nullptr);
    EXPECT_EQ(gSettings.SettingsInvalidItems.empty(), c.valid);
  }
  // Worked number: "0x4D" was the last accepted Shortcut_Maps value, and 0x4D is 77. The refused
  // "FF" and "-1" left it unchanged.
  EXPECT_EQ(gSettings.Shortcut_Maps, 77);
  EXPECT_EQ(gSettings.System_RIM, -1);
  // The name comes from GroundLabel_Font and the weight and flags from "400,1,0,0". The size stays
  // -13 because the size 0 was refused.
  EXPECT_EQ(gSettings.GroundLabel_Font, (FontSpec{"Arial", -13, 400, 1, 0, 0}));
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, IsEmpty());
}

}  // namespace
