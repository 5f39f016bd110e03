// The window keys of the approach-path windows, the wind roses, the tool
// windows and the map selection window: the forms each accepts, what a
// refused entry leaves alone (the z-order included) and how the display
// copies follow a reload.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "settings/display_data.h"
#include "settings/setting_registry.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings_folder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToolWindowKeysTest : public SettingsFolderTest {
 protected:
  static void Apply(const std::string& line, DisplayData* display) {
    SettingEntry entry;
    ASSERT_TRUE(CutSettingLine(line, entry));
    SettingsLoader::ApplyEntries({entry}, display, false);
  }
  static std::vector<std::string>& Invalid() { return gSettings.SettingsInvalidItems; }

  // A display of ESSA with approach paths of another airport first, then
  // runways 01L and 19R of ESSA, and wind roses of 01L and 19R.
  static DisplayData EssaDisplay() {
    DisplayData d;
    d.View.AirportIcao = "ESSA";
    for (const auto& [airport, runway] : {std::pair{"ESGG", "01L"}, {"ESSA", "01L"}, {"ESSA", "19R"}}) {
      ApproachPath path;
      path.airport = airport;
      path.runway = runway;
      d.ApproachPathWindows.push_back(path);
    }
    d.WindRoseWindows = {WindRoseWindow("01L", 10.0), WindRoseWindow("19R", 190.0)};
    return d;
  }
  using Rect = std::array<int, 4>;
  static Rect FrameOf(const FixedWindow& w) { return {w.Frame.Left, w.Frame.Top, w.Frame.Right, w.Frame.Bottom}; }
  static long Count(const std::vector<int>& z, int id) { return std::count(z.begin(), z.end(), id); }
};

TEST_F(ToolWindowKeysTest, ApproachPathWindowForms) {
  gSettings.Window_APW_DefPos = {50, 60};
  gSettings.Window_APW_DefSize = {300, 150};
  struct Case {
    const char* value;
    bool valid;
    bool open = false;
    const char* autoOpen = "";
    Rect rect{};
  };
  const Case cases[] = {
      {"01L,1", true, true, "", {50, 60, 350, 210}},
      {"01L,1,10,10", true, true, "", {10, 10, 310, 160}},
      {"01L,0,10,20,100,15", true, false, "", {10, 20, 110, 35}},
      {"01L,2/19R", true, false, "19R", {50, 60, 350, 210}},
      {"01L,1/19R", true, true, "", {50, 60, 350, 210}},
      // Refused: no slash in mode 2, mode, field count, negative corner,
      // too small, runway only at another airport, a blank in the runway.
      {"01L,2", false, false, "", {}},
      {"01L,3", false, false, "", {}},
      {"01L,1,5", false, false, "", {}},
      {"01L,1,-1,0", false, false, "", {}},
      {"01L,1,0,0,100,14", false, false, "", {}},
      {"19L,1", false},
      {"01L ,1", false},
      {"01L,x", false, false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    DisplayData d = EssaDisplay();
    d.ZOrder = {99001, 17, 99001};
    Invalid().clear();
    Apply(std::string("Window_APW=") + c.value, &d);
    const ApproachPath& path = d.ApproachPathWindows[1];
    if (!c.valid) {
      EXPECT_THAT(Invalid(), ElementsAre(std::string("Window_APW (") + c.value + ")"));
      EXPECT_THAT(d.ZOrder, ElementsAre(99001, 17, 99001));
      EXPECT_FALSE(path.windowOpen);
      EXPECT_EQ(path.windowRight, -1);
      continue;
    }
    EXPECT_THAT(Invalid(), IsEmpty());
    EXPECT_EQ(path.windowOpen, c.open);
    EXPECT_EQ(path.autoOpenRunway, c.autoOpen);
    EXPECT_EQ((Rect{path.windowLeft, path.windowTop, path.windowRight, path.windowBottom}), c.rect);
    // The other airport's path of the same runway is not touched.
    EXPECT_EQ(d.ApproachPathWindows[0].windowRight, -1);
    EXPECT_EQ(Count(d.ZOrder, 99001), c.open ? 1 : 0);
    if (c.open) {
      EXPECT_EQ(d.ZOrder.back(), 99001);
    }
  }
}

TEST_F(ToolWindowKeysTest, ApproachPathWindowScopeAndFamilyRange) {
  Apply("Window_APW=01L,1", nullptr);
  EXPECT_THAT(Invalid(), ElementsAre("Window_APW (01L,1)"));

  // A path past the hundredth would take an inbound window's id.
  DisplayData d = EssaDisplay();
  d.ApproachPathWindows.resize(100);
  ApproachPath far;
  far.airport = "ESSA";
  far.runway = "26";
  d.ApproachPathWindows.push_back(far);
  d.ZOrder = {99100};
  Invalid().clear();
  Apply("Window_APW=26,0", &d);
  EXPECT_THAT(Invalid(), ElementsAre("Window_APW (26,0)"));
  EXPECT_THAT(d.ZOrder, ElementsAre(99100));
}

TEST_F(ToolWindowKeysTest, WindRoseForms) {
  DisplayData d = EssaDisplay();
  d.ZOrder = {99500, 17, 99501};
  Apply("Window_WindRose=*,1", &d);
  EXPECT_THAT(d.ZOrder, ElementsAre(17, 99500, 99501));
  EXPECT_TRUE(d.WindRoseWindows[0].Open && d.WindRoseWindows[1].Open);

  Apply("Window_WindRose=19R,3,-5,7", &d);
  const WindRoseWindow& w = d.WindRoseWindows[1];
  EXPECT_FALSE(w.Open);
  EXPECT_FALSE(w.AutoArrival);
  EXPECT_TRUE(w.AutoDeparture);
  EXPECT_EQ(w.Left, -5);
  EXPECT_EQ(w.Top, 7);
  EXPECT_THAT(d.ZOrder, ElementsAre(17, 99500));

  Apply("Window_WindRose=*,4", &d);
  EXPECT_THAT(d.ZOrder, ElementsAre(17));
  EXPECT_TRUE(d.WindRoseWindows[0].AutoArrival && !d.WindRoseWindows[0].AutoDeparture);
  EXPECT_EQ(d.WindRoseWindows[1].Left, -5);  // two fields leave the corner
  EXPECT_THAT(Invalid(), IsEmpty());

  for (const char* value : {"*,5", "1", "09,1", "*,1,5", "01L,1,x,1"}) {
    Apply(std::string("Window_WindRose=") + value, &d);
  }
  EXPECT_EQ(Invalid().size(), 5u);
  EXPECT_THAT(d.ZOrder, ElementsAre(17));

  // A display without wind roses takes "*" silently and refuses an end.
  DisplayData tower;
  Invalid().clear();
  Apply("Window_WindRose=*,1", &tower);
  Apply("Window_WindRose=01L,1", &tower);
  EXPECT_THAT(Invalid(), ElementsAre("Window_WindRose (01L,1)"));
  Apply("Window_WindRose=*,1", nullptr);
  EXPECT_EQ(Invalid().size(), 2u);
}

TEST_F(ToolWindowKeysTest, ToolWindowForms) {
  // Global: the open field is lenient, the corner is checked.
  Apply("Window_QNH=1", nullptr);
  EXPECT_TRUE(gSettings.Window_QNH.Open);
  Apply("Window_QNH=yes,10,10", nullptr);
  EXPECT_EQ(gSettings.Window_QNH, (ToolWindowSetting{false, 10, 10}));
  Apply("Window_RwyConf=1abc,-3,4", nullptr);
  EXPECT_EQ(gSettings.Window_RwyConf, (ToolWindowSetting{true, -3, 4}));
  Apply("Window_METAR=1,50,60,300,120", nullptr);
  EXPECT_EQ(gSettings.Window_METAR, (ToolWindowSetting{true, 50, 60, 300, 120}));
  EXPECT_THAT(Invalid(), IsEmpty());
  for (const char* line : {"Window_QNH=1,10", "Window_QNH=1,10,x", "Window_Clock=1,1,1,1,1", "Window_RVR="}) {
    Apply(line, nullptr);
  }
  EXPECT_EQ(Invalid().size(), 4u);
  EXPECT_EQ(gSettings.Window_QNH, (ToolWindowSetting{false, 10, 10}));

  // Display: the five-field METAR form gives the window its rectangle, and
  // moving its corner keeps its size.
  DisplayData d;
  Apply("Window_METAR=1,10,10,300,150", &d);
  EXPECT_EQ(FrameOf(d.MetarWindow), (Rect{10, 10, 310, 160}));
  Apply("Window_METAR=0,100,200", &d);
  EXPECT_FALSE(d.MetarWindow.Open);
  EXPECT_EQ(FrameOf(d.MetarWindow), (Rect{100, 200, 400, 350}));
  // Without a rectangle of its own the window keeps none.
  Apply("Window_Clock=1,30,40", &d);
  EXPECT_EQ(d.ClockWindow.Frame.Right, -1);
  EXPECT_EQ(d.ClockWindow.Frame.Left, 30);
}

TEST_F(ToolWindowKeysTest, DisplayReloadTakesTheGlobalsBack) {
  WriteMain("Window_METAR=1,20,30,300,120\nWindow_QNH_Units=1\nWindow_Maps_Items=20\n"
            "[ESSA]\nWindow_METAR=1,5,5,100,100\nWindow_QNH_DisplayUnits=2\nWindow_WindRose_Units_Wind=3\n");
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, false, false);
  DisplayData d;
  d.View.AirportIcao = "ESSA";
  SettingsLoader::Load(&d, SettingsLoader::MainFile, false, false);
  EXPECT_EQ(d.Window_QNH_Units, 1);
  EXPECT_EQ(d.Window_QNH_DisplayUnits, 2);
  EXPECT_EQ(d.Window_Maps_Items, 20);
  EXPECT_EQ(d.View.Window_WindRose_Units_Wind, 3);
  EXPECT_EQ(FrameOf(d.MetarWindow), (Rect{5, 5, 105, 105}));

  // Without its section lines the display's copies follow the globals; the
  // METAR window goes back to the global corner with the size it has.
  WriteMain("Window_METAR=1,20,30,300,120\n[ESSA]\n");
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, false, false);
  SettingsLoader::Load(&d, SettingsLoader::MainFile, false, false);
  EXPECT_EQ(d.Window_QNH_Units, 3);
  EXPECT_EQ(d.Window_QNH_DisplayUnits, 0);
  EXPECT_EQ(d.View.Window_WindRose_Units_Wind, 0);
  EXPECT_EQ(FrameOf(d.MetarWindow), (Rect{20, 30, 120, 130}));
}

TEST_F(ToolWindowKeysTest, ChoicesIntegersAndScopes) {
  struct Case {
    const char* line;
    bool valid;
  };
  const Case cases[] = {
      {"Window_QNH_Units=3", true},          {"Window_QNH_Units=03", false},
      {"Window_QNH_Units=3 ", false},        {"Window_QNH_Units=4", false},
      {"Window_QNH_ShowQFE=1", true},        {"Window_QNH_SwitchUnits=2", false},
      {"Window_WindRose_Units_QFE=3", true}, {"Window_WindRose_Units_Clouds=2", false},
      {"Window_Maps_Items=5", true},         {"Window_Maps_Items=999", true},
      {"Window_Maps_Items=4", false},        {"Window_Maps_Items=1000", false},
      {"Window_Maps_Sorting=1x", true},      {"Window_Maps_Sorting=2", false},
      {"Window_APW_MaxDist=1", true},        {"Window_APW_MaxDist=99", true},
      {"Window_APW_MaxDist=0", false},       {"Window_APW_MaxDist=100", false},
      {"Window_APW_DefPos=0,0", true},       {"Window_APW_DefPos=0,-1", false},
      {"Window_APW_DefSize=15,15", true},    {"Window_APW_DefSize=15,14", false},
      {"Window_APW_DefSize=15,15,15", false}, {"Window_APW_Sync_Display=0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Invalid().clear();
    Apply(c.line, nullptr);
    EXPECT_EQ(Invalid().empty(), c.valid);
  }
  // Global-only keys in an airport section are refused.
  DisplayData d;
  Invalid().clear();
  for (const char* line : {"Window_APW_DefPos=0,0", "Window_APW_DefSize=20,20", "Window_APW_Sync_Display=1"}) {
    Apply(line, &d);
  }
  EXPECT_EQ(Invalid().size(), 3u);
}

}  // namespace
