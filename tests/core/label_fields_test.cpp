/*
 * Checks the table that maps label field names to numeric codes: its size and key order, lookups
 * in both directions, which codes carry per-kind flags, and the built-in flag sets of the flagged
 * fields' settings.
 */
#include <gtest/gtest.h>

#include "settings/settings_state.h"
#include "shared/label_fields.h"

namespace {

TEST(LabelFieldCodesTest, NamesAndCodes) {
  ASSERT_EQ(LabelFieldCodes.size(), 34u);
  EXPECT_EQ(LabelFieldCodes.begin()->first, "ADEP");
  EXPECT_EQ(LabelFieldCodes.rbegin()->first, "WTG_EU");
  struct Case {
    const char* name;
    int code;
  };
  // Lookup is exact: lower-case stand, the partial AFL+ and the empty name all give 0.
  for (Case c : {Case{"CALLSIGN", 1}, Case{"STAND", 6}, Case{"ASSR", 10}, Case{"ASSR_E", 11}, Case{"AFL", 15},
                 Case{"AFL+VS", 24}, Case{"WTG", 25}, Case{"WTG_EU", 26}, Case{"FLTID", 29}, Case{"FLTID_E", 30},
                 Case{"A_FLAG", 34}, Case{"stand", 0}, Case{"AFL+", 0}, Case{"", 0}}) {
    EXPECT_EQ(LabelFieldCodeOf(c.name), c.code) << c.name;
    // The reverse lookup is checked only for known names, since code 0 has no name to return.
    if (c.code != 0) {
      EXPECT_EQ(LabelFieldName(c.code), c.name);
    }
  }
  // One past the highest code yields an empty name rather than a field.
  EXPECT_EQ(LabelFieldName(35), "");
  // Every code from 1 to 34 names exactly one field.
  for (int code = 1; code <= 34; ++code) EXPECT_NE(LabelFieldName(code), "") << code;
}

TEST(LabelFieldCodesTest, TheLabelMenuListsTheTwentySevenFlaggedFieldsInMapOrder) {
  std::vector<std::string> menu;
  // Walking the map gives name order, and the expected list follows it byte by byte, with AFL+VS
  // after AFL and WTG_EU after WTG.
  for (const auto& [name, code] : LabelFieldCodes) {
    if (LabelFieldHasFlags(code)) menu.push_back(name);
  }
  EXPECT_EQ(menu, (std::vector<std::string>{"ADEP", "ADES", "AFL",  "AFL+VS", "AHDG", "ARWY", "ASSR",
                                            "ATYP", "CFL",  "DEP",  "DRWY",   "GS",   "MALRT", "REF",
                                            "REG",  "RMK",  "SI",   "SID",    "STAND", "STAR", "STS",
                                            "TSSR", "TYP",  "VS",   "WTC",    "WTG",  "WTG_EU"}));
}

// The built-in flag sets of the 27 Label_<FIELD> settings.
TEST(LabelFieldCodesTest, FlagDefaults) {
  const SettingsState builtin;
  // Member pointers let one loop read each Label_ setting from the default object, with the paired
  // name tying the member to its field code.
  const std::pair<const char*, LabelFieldFlags SettingsState::*> settings[] = {
      {"ARWY", &SettingsState::Label_ARWY}, {"DRWY", &SettingsState::Label_DRWY},
      {"SID", &SettingsState::Label_SID},   {"STAR", &SettingsState::Label_STAR},
      {"STAND", &SettingsState::Label_STAND}, {"ATYP", &SettingsState::Label_ATYP},
      {"WTC", &SettingsState::Label_WTC},   {"RMK", &SettingsState::Label_RMK},
      {"ASSR", &SettingsState::Label_ASSR}, {"TSSR", &SettingsState::Label_TSSR},
      {"AFL", &SettingsState::Label_AFL},   {"CFL", &SettingsState::Label_CFL},
      {"VS", &SettingsState::Label_VS},     {"GS", &SettingsState::Label_GS},
      {"REG", &SettingsState::Label_REG},   {"REF", &SettingsState::Label_REF},
      {"DEP", &SettingsState::Label_DEP},   {"AHDG", &SettingsState::Label_AHDG},
      {"TYP", &SettingsState::Label_TYP},   {"AFL+VS", &SettingsState::Label_AFL_VS},
      {"WTG", &SettingsState::Label_WTG},   {"WTG_EU", &SettingsState::Label_WTG_EU},
      {"ADEP", &SettingsState::Label_ADEP}, {"ADES", &SettingsState::Label_ADES},
      {"SI", &SettingsState::Label_SI},     {"STS", &SettingsState::Label_STS},
      {"MALRT", &SettingsState::Label_MALRT},
  };
  std::set<std::string> app, gnd, twr, apw;
  for (const auto& [name, member] : settings) {
    // Each listed name must be a flagged field, so a member paired with an unflagged or unknown
    // name fails here.
    ASSERT_TRUE(LabelFieldHasFlags(LabelFieldCodeOf(name))) << name;
    const LabelFieldFlags& flags = builtin.*member;
    if (flags[LabelKindApp]) app.insert(name);
    if (flags[LabelKindGnd]) gnd.insert(name);
    if (flags[LabelKindTwr]) twr.insert(name);
    if (flags[LabelKindApw]) apw.insert(name);
  }
  EXPECT_EQ(app, (std::set<std::string>{"STAND", "RMK"}));
  EXPECT_EQ(gnd, (std::set<std::string>{"STAND", "RMK"}));
  EXPECT_EQ(twr, (std::set<std::string>{"RMK", "AFL", "CFL", "VS", "GS", "AHDG", "AFL+VS"}));
  EXPECT_TRUE(apw.empty());
}

}  // namespace
