#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "settings/display_data.h"
#include "settings/setting_registry.h"
#include "settings/settings_loader.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "settings_folder.h"
#include "shared/file_bytes.h"
#include "shared/state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr int Main = SettingsLoader::MainFile;
constexpr int Local = SettingsLoader::LocalFile;

class SettingsLoaderTest : public SettingsFolderTest {
 protected:
  // The start-up pair: global loads with finish and keepWindowLayout.
  static void LoadGlobalPair() {
    SettingsLoader::Load(nullptr, Main, true, true);
    SettingsLoader::Load(nullptr, Local, true, true);
  }
  static void LoadDisplayPair(DisplayData& display, bool finish = false, bool keepWindowLayout = false) {
    SettingsLoader::Load(&display, Main, finish, keepWindowLayout);
    SettingsLoader::Load(&display, Local, finish, keepWindowLayout);
  }
  static Texts Unrecognized() { return gSettings.SettingsUnrecognizedItems; }
  static Texts Invalid() { return gSettings.SettingsInvalidItems; }
  static void DropProblems() { TakeSettingsProblemMessages(); }
};

TEST_F(SettingsLoaderTest, LineFormatEdgeCasesOfAGlobalPair) {
  CopyFixtureFolder("line_format");
  LoadGlobalPair();

  // Stray lines are listed by the scan, unknown keys when the entries are applied.
  EXPECT_THAT(Unrecognized(), ElementsAre("   // a note without an equals sign", "  stray text", "[ESSA] ", "x",
                                          "color_WBorder", "Unknown_Key"));
  EXPECT_THAT(Invalid(), ElementsAre("System_Unblock_GS (abc)", "System_UseMouseWheel (1 )", "Color_WBorder (255,,255)",
                                     "Airport_Elevation (100)", "System_GUI_Version (0)"));

  EXPECT_EQ(gSettings.System_GUI_Version, 1);
  // Version 1 picks the second built-in value; the rejected line leaves it.
  EXPECT_EQ(gSettings.Color_WBorder, RGB(232, 232, 232));
  EXPECT_EQ(gSettings.Color_Arrival, RGB(10, 20, 30));
  EXPECT_EQ(gShared.System_GS_Samples, 7);
  EXPECT_EQ(gSettings.System_RwyArea, 1.5);
  EXPECT_EQ(gSettings.System_Unblock_GS, 12);  // from the local file
  EXPECT_TRUE(gSettings.System_UseMouseWheel);
  EXPECT_TRUE(gSettings.System_State_CAPS_Lists);
  EXPECT_EQ(gShared.Equip_ModeS, "");
  EXPECT_EQ(gSettings.HTTP_UpdateCheckURL, "http://example.org/v?a=b");  // blanks around an address dropped
  EXPECT_THAT(gSettings.SchengenPrefixes, ElementsAre("ED", " EH"));
  EXPECT_THAT(gSettings.SchengenExclusions, ElementsAre("ENAS", "ENSA", "ENSB"));
  // A header with a blank after ']' opens nothing: the global part goes on.
  EXPECT_EQ(gSettings.System_RIM, 0);
  EXPECT_TRUE(gShared.RefreshRequested);
}

TEST_F(SettingsLoaderTest, LineFormatEdgeCasesOfADisplayPair) {
  CopyFixtureFolder("line_format");
  LoadGlobalPair();
  DropProblems();
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  LoadDisplayPair(display);

  // Stray lines of the whole file are listed, other airports' sections included.
  EXPECT_THAT(Unrecognized(),
              ElementsAre("   // a note without an equals sign", "  stray text", "[ESSA] ", "stray in EKCH"));
  EXPECT_THAT(Invalid(), ElementsAre("System_GUI_Version (2)", "System_UseMouseWheel (0)"));

  // Both ESSA sections in file order (the later value wins), no other section,
  // then the local file's section.
  EXPECT_EQ(display.View.Airport_Elevation, 130);
  EXPECT_EQ(display.Track_PredictionLine_APP_Type, 2);
  EXPECT_EQ(display.System_RIM, 0);
  // The section's valid GUI version is the display's own; colours still come
  // from the globals of version 1.
  EXPECT_EQ(display.DisplayStyle, 0);
  EXPECT_EQ(gSettings.System_GUI_Version, 1);
  EXPECT_EQ(display.Color_WBorder, RGB(232, 232, 232));
  // A display load writes no global.
  EXPECT_TRUE(gSettings.System_UseMouseWheel);
  EXPECT_EQ(gSettings.System_RIM, 0);
}

TEST_F(SettingsLoaderTest, CrlfFileReadsLikeAnLfFile) {
  CopyFixtureFolder("crlf");
  LoadGlobalPair();
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  LoadDisplayPair(display);

  // A missing local file is no problem.
  EXPECT_THAT(TakeSettingsProblemMessages(), IsEmpty());
  EXPECT_FALSE(gSettings.System_UseMouseWheel);
  EXPECT_EQ(gSettings.Color_Arrival, RGB(1, 2, 3));
  EXPECT_THAT(gSettings.SchengenPrefixes, ElementsAre("ED", "EH"));
  EXPECT_EQ(display.System_RIM, -1);
  EXPECT_EQ(display.Track_PredictionLine_APP_Type, 1);
}

TEST_F(SettingsLoaderTest, GlobalPairThenDisplayPair) {
  CopyFixtureFolder("pair");
  // Values of an earlier load that the files no longer name.
  gSettings.Color_WBorder = RGB(1, 1, 1);
  gShared.System_GS_Samples = 3;
  LoadGlobalPair();
  EXPECT_EQ(gSettings.Color_WBorder, RGB(160, 160, 160));
  EXPECT_EQ(gShared.System_GS_Samples, 5);
  EXPECT_EQ(gSettings.Color_Arrival, RGB(200, 0, 0));
  EXPECT_EQ(gSettings.System_RIM, -1);

  // A new display takes every copy; its airport set-up publishes its block.
  DisplayData display;
  EXPECT_EQ(display.Color_Arrival, RGB(200, 0, 0));
  EXPECT_EQ(display.View.System_RMCA_X_extension, 3.0);
  EXPECT_TRUE(display.View.System_State_CAPS_Lists);
  display.View.AirportIcao = "ESSA";
  SetCurrentViewSettings(display.View);

  // Later global changes: a load-class value reaches the display at its next
  // main-file load, a creation-class value never.
  gSettings.System_RIM = 1;
  gSettings.System_RMCA_X_extension = 9.0;
  gShared.RefreshRequested = false;
  LoadDisplayPair(display, true, false);

  EXPECT_EQ(display.System_RIM, 1);  // the EKCH section is not read
  EXPECT_EQ(display.Color_Arrival, RGB(0, 200, 0));
  EXPECT_EQ(display.View.System_RMCA_X_extension, 3.0);
  EXPECT_FALSE(display.View.System_State_CAPS_Lists);  // local file's section
  EXPECT_EQ(gSettings.Color_Arrival, RGB(200, 0, 0));
  EXPECT_TRUE(gSettings.System_State_CAPS_Lists);
  // The shared copy holds the whole pair, the local file's values included.
  EXPECT_FALSE(gSettings.CurrentViewSettings.System_State_CAPS_Lists);
  EXPECT_EQ(gSettings.CurrentViewSettings.System_RMCA_X_extension, 3.0);
  EXPECT_TRUE(gShared.RefreshRequested);
  EXPECT_THAT(TakeSettingsProblemMessages(), IsEmpty());
}

TEST_F(SettingsLoaderTest, FinishingLoadsPublishOnlyTheSameAirport) {
  WriteMain("[ESSA]\nSystem_State_CAPS_Lists=1\n");
  struct Case {
    const char* current;  // airport of CurrentViewSettings before the pair
    bool finish;
    bool copied;
  };
  const Case cases[] = {
      {"ESSA", true, true},
      {"ESSA", false, false},
      {"", true, false},
      {"EKCH", true, false},
      {"essa", true, false},  // compared exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.current) + (c.finish ? " finish" : ""));
    ResetSettingsState();
    gShared.RefreshRequested = false;
    gSettings.CurrentViewSettings.AirportIcao = c.current;
    DisplayData display;
    display.View.AirportIcao = "ESSA";
    LoadDisplayPair(display, c.finish);
    EXPECT_EQ(gSettings.CurrentViewSettings.System_State_CAPS_Lists, c.copied);
    EXPECT_EQ(gShared.RefreshRequested, c.finish);
  }
}

TEST_F(SettingsLoaderTest, MissingMainFileGivesTheDefaultsAndOneProblem) {
  WriteLocal("System_Unblock_GS=9\n");
  gSettings.Color_Arrival = RGB(1, 1, 1);
  gSettings.System_NoDupeCodes = {"1234"};
  LoadGlobalPair();
  EXPECT_EQ(gSettings.Color_Arrival, RGB(255, 255, 64));
  EXPECT_EQ(gSettings.System_Unblock_GS, 9);
  EXPECT_THAT(gSettings.System_NoDupeCodes, ElementsAre("1000", "2000", "2200", "7000", "7500", "7600", "7601", "7700"));
  EXPECT_TRUE(gShared.RefreshRequested);

  // The display's pair before the next tick finds the same missing file.
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  display.Color_Arrival = RGB(2, 2, 2);
  LoadDisplayPair(display);
  EXPECT_EQ(display.Color_Arrival, RGB(255, 255, 64));
  EXPECT_THAT(TakeSettingsProblemMessages(), ElementsAre("File AXpluginSettings.txt not found"));

  // Once shown, it is reported again by the next load.
  LoadGlobalPair();
  EXPECT_THAT(TakeSettingsProblemMessages(), ElementsAre("File AXpluginSettings.txt not found"));
}

TEST_F(SettingsLoaderTest, ProblemsWaitUntilTheDriverTakesThem) {
  WriteMain(
      "Color_Arrival=1,2\n"
      "Color_Arrival=1,2\n"
      "Bad_Key=1\n"
      "stray\n"
      "[ESSA]\n"
      "System_Unblock_GS=7\n");
  LoadGlobalPair();
  // A display set-up before the first tick: two pairs, the second one a
  // repeat of the first.
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  LoadDisplayPair(display, false, true);
  LoadDisplayPair(display, false, false);

  // Each problem once per pair that found it first: the same line twice in
  // one load stands twice, a repeat by a later load is not listed again.
  const std::string files = "File AXpluginSettings.txt or AXpluginSettingsLocal.txt contains ";
  EXPECT_THAT(TakeSettingsProblemMessages(),
              ElementsAre(files + "an unrecognized item: \"stray\"", files + "an unrecognized item: \"Bad_Key\"",
                          files + "invalid data for item Color_Arrival (1,2)",
                          files + "invalid data for item Color_Arrival (1,2)",
                          files + "invalid data for item System_Unblock_GS (7)"));
  EXPECT_THAT(TakeSettingsProblemMessages(), IsEmpty());

  LoadDisplayPair(display);
  EXPECT_THAT(Unrecognized(), ElementsAre("stray"));
  EXPECT_THAT(Invalid(), ElementsAre("System_Unblock_GS (7)"));
}

TEST_F(SettingsLoaderTest, GuiVersionStaysUntilAMainFileSetsIt) {
  const std::pair<const char*, COLORREF> steps[] = {
      {"System_GUI_Version=1\n", RGB(232, 232, 232)},
      {"Color_Arrival=1,1,1\n", RGB(232, 232, 232)},
      {"System_GUI_Version=1 \n", RGB(232, 232, 232)},
      {"System_GUI_Version=0\n", RGB(160, 160, 160)},
  };
  for (const auto& [file, border] : steps) {
    SCOPED_TRACE(file);
    WriteMain(file);
    WriteLocal("System_GUI_Version=0\n");
    LoadGlobalPair();
    EXPECT_EQ(gSettings.Color_WBorder, border);
  }
  // The local file's line is rejected whatever its value.
  EXPECT_THAT(Invalid(), ElementsAre("System_GUI_Version (0)", "System_GUI_Version (1 )"));
}

TEST_F(SettingsLoaderTest, NoDupeCodesAndCode7601) {
  WriteMain("System_NoDupeCodes=7500, 1234,12345,0800,7777\n");
  LoadGlobalPair();
  EXPECT_THAT(gSettings.System_NoDupeCodes, ElementsAre("7500", "7601", "7777"));

  WriteLocal("System_Use_Code_7601=0\n");
  LoadGlobalPair();
  EXPECT_THAT(gSettings.System_NoDupeCodes, ElementsAre("7500", "7777"));

  WriteMain("System_NoDupeCodes=\n[ESSA]\nSystem_NoDupeCodes=7000\n");
  WriteLocal("");
  LoadGlobalPair();
  EXPECT_THAT(gSettings.System_NoDupeCodes, ElementsAre("7601"));
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  LoadDisplayPair(display);
  EXPECT_THAT(gSettings.System_NoDupeCodes, ElementsAre("7601"));
  EXPECT_THAT(Invalid(), ElementsAre("System_NoDupeCodes (7000)"));
}

TEST_F(SettingsLoaderTest, SectionsMatchTheAirportInUpperCase) {
  WriteMain("System_RIM=0\n[ESSA]\nSystem_RIM=-1\nstray\n[A]\nx=1\n");
  // Without an airport a display load reads the global part, as a global load.
  DisplayData display;
  LoadDisplayPair(display);
  EXPECT_EQ(display.System_RIM, 0);
  EXPECT_EQ(gSettings.System_RIM, 1);
  EXPECT_THAT(Unrecognized(), IsEmpty());
  DropProblems();

  // A one-letter section name is a section too.
  display.View.AirportIcao = "a";
  LoadDisplayPair(display);
  EXPECT_EQ(display.System_RIM, 1);
  EXPECT_THAT(Unrecognized(), ElementsAre("stray", "x"));
}

TEST_F(SettingsLoaderTest, AFloodOfStrayLinesLosesNeitherGoodLinesNorProblems) {
  std::string text;
  for (int i = 0; i < 100000; ++i) {
    text += "stray " + std::to_string(i) + "\n";
    if (i == 500) text += "Color_Arrival=1,2,3\n";
    if (i == 99998) text += "System_RIM=0\n";
  }
  WriteMain(text);
  LoadGlobalPair();
  EXPECT_EQ(gSettings.Color_Arrival, RGB(1, 2, 3));
  EXPECT_EQ(gSettings.System_RIM, 0);
  EXPECT_EQ(TakeSettingsProblemMessages().size(), 100000u);
}

TEST_F(SettingsLoaderTest, AMainFileThatCannotBeReadChangesNoSetting) {
  // A folder, a pipe that nobody writes (which must not block) and a file
  // over the size limit are each refused by name; the load still finishes.
  const std::filesystem::path main = Folder() / "AXpluginSettings.txt";
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { std::filesystem::create_directory(main); }, "it is not a regular file"},
      {[&] { ASSERT_EQ(mkfifo(main.c_str(), 0600), 0); }, "it is not a regular file"},
      {[&] {
         std::ofstream(main) << "Color_Arrival=1,2,3\n";
         std::filesystem::resize_file(main, DataFileSizeLimit + 1);
       },
       "it is larger than 64 MB"},
  };
  for (const auto& [make, reason] : cases) {
    SCOPED_TRACE(reason);
    std::filesystem::remove(main);
    make();
    gSettings.Color_Arrival = RGB(1, 1, 1);
    gShared.RefreshRequested = false;
    LoadGlobalPair();
    EXPECT_EQ(gSettings.Color_Arrival, RGB(1, 1, 1));
    EXPECT_TRUE(gShared.RefreshRequested);
    EXPECT_THAT(TakeSettingsProblemMessages(), ElementsAre("File AXpluginSettings.txt cannot be read: " + reason));
  }
}
TEST_F(SettingsLoaderTest, TheFiveCallingSequences) {
  // A window key of the sections: passed over while the layout is kept.
  std::vector<bool> keptLayout;
  RegisterSettingKey(SpecialSettingKey("Test_Window", SettingScope::Both, [&keptLayout](const SettingContext& c) {
    keptLayout.push_back(c.KeepWindowLayout);
    return c.KeepWindowLayout ? SettingResult::Skipped : SettingResult::Stored;
  }));
  WriteMain("Test_Window=1\n[ESSA]\nTest_Window=1\nSystem_State_CAPS_Lists=1\n");
  WriteLocal("Test_Window=1\n[ESSA]\nTest_Window=1\n");

  struct Pair {
    bool display;
    bool finish;
    bool keepWindowLayout;
  };
  struct Sequence {
    const char* name;
    std::vector<Pair> pairs;
    std::vector<bool> keptLayout;  // as each Test_Window line saw it
    bool refreshRequested;
    bool published;  // CurrentViewSettings took the display's block
  };
  const Sequence sequences[] = {
      {"start-up or DEV reload", {{false, true, true}}, {true, true}, true, false},
      {"ground display set-up", {{true, false, true}, {true, false, false}}, {true, true, false, false}, false, false},
      {"tower display set-up", {{true, false, true}}, {true, true}, false, false},
      {"reload after a new generation", {{true, false, true}, {true, true, false}}, {true, true, false, false}, true,
       true},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    keptLayout.clear();
    gShared.RefreshRequested = false;
    gSettings.CurrentViewSettings = ViewSettings{};
    gSettings.CurrentViewSettings.AirportIcao = "ESSA";
    DisplayData display;
    display.View.AirportIcao = "ESSA";
    for (const Pair& pair : sequence.pairs) {
      SettingsLoader::Load(pair.display ? &display : nullptr, Main, pair.finish, pair.keepWindowLayout);
      SettingsLoader::Load(pair.display ? &display : nullptr, Local, pair.finish, pair.keepWindowLayout);
    }
    EXPECT_EQ(keptLayout, sequence.keptLayout);
    EXPECT_EQ(gShared.RefreshRequested, sequence.refreshRequested);
    EXPECT_EQ(gSettings.CurrentViewSettings.System_State_CAPS_Lists, sequence.published);
    EXPECT_THAT(TakeSettingsProblemMessages(), IsEmpty());
  }
}

}  // namespace
