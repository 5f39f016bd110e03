/*
 * Drives HandleHotkey directly on the ClickTest display with a chosen key and Alt state. It reads
 * the result (0 when the key is taken, -1 when it is not, as the cases' messages show) and the
 * effects on map records, the display's map sets, the map-selection window and the transcript.
 * IsShortcutKeyMessage, which filters window messages, is checked on its own. The global map store
 * is reset around each case, because ResetClickState does not touch it.
 */
#include "interaction/input/hotkeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "interaction/click_test_support.h"
#include "maps/map_store.h"
#include "shared/host_values.h"

namespace {

using click_test::ClickTest;

class HotkeyTest : public ClickTest {
 protected:
  void SetUp() override {
    ClickTest::SetUp();
    ResetMapsState();
    // Without defined shortcut targets the handler and the message filter take no keys.
    gSettings.ShortcutTargetsDefined = true;
  }
  void TearDown() override {
    ClickTest::TearDown();
    ResetMapsState();
  }
  MapRecord& AddMap(const std::string& folder, const std::string& name, bool on = false) {
    MapRecord& map = gMaps.mapStore.maps.emplace_back();
    map.folder = folder;
    map.name = name;
    map.activeManual = on;
    return map;
  }
  // The names of the maps that are on.
  std::vector<std::string> MapsOn() {
    std::vector<std::string> on;
    for (const MapRecord& map : gMaps.mapStore.maps)
      if (map.activeManual || map.activeByRule) on.push_back(map.name);
    return on;
  }
  int Press(int key, bool alt = false) {
    Screen();
    Sim().transcript().Clear();
    // Alt is held only for the handler call, so no case leaks a held key into the next.
    platform::SetKeyDown(VK_MENU, alt);
    const int result = HandleHotkey(&Screen(), &Screen(), key);
    platform::SetKeyDown(VK_MENU, false);
    return result;
  }
};

TEST(ShortcutMessages, OnlyFirstPressesOfKeysReachTheShortcuts) {
  gSettings.ShortcutTargetsDefined = true;
  // The first flag of KeyLParam means Alt is held and the second means the key is repeating.
  // Keydown passes, a system keydown passes only with Alt held and never as a repeat, key-up never
  // passes, and nothing passes once no targets are defined.
  EXPECT_TRUE(IsShortcutKeyMessage(WM_KEYDOWN, platform::KeyLParam(false, false)));
  EXPECT_TRUE(IsShortcutKeyMessage(WM_SYSKEYDOWN, platform::KeyLParam(true, false)));
  EXPECT_FALSE(IsShortcutKeyMessage(WM_SYSKEYDOWN, platform::KeyLParam(false, false))) << "F10 without Alt";
  EXPECT_FALSE(IsShortcutKeyMessage(WM_SYSKEYDOWN, platform::KeyLParam(true, true))) << "a held key repeats";
  EXPECT_FALSE(IsShortcutKeyMessage(WM_KEYUP, platform::KeyLParam(false, false)));
  gSettings.ShortcutTargetsDefined = false;
  EXPECT_FALSE(IsShortcutKeyMessage(WM_KEYDOWN, platform::KeyLParam(false, false)));
  // A plain TEST has no fixture teardown, so the settings are reset here.
  ResetSettingsState();
}

TEST_F(HotkeyTest, AFolderKeySwitchesTheFolderAndItsSubfoldersTheWayTheFirstGoes) {
  AddMap("Ground", "Taxi");
  AddMap("Ground|Night", "Lights", true);
  AddMap("Groundworks", "Cones");
  AddMap("Other", "Grid");
  // Key '1' reads slot 0; likewise '2' reads slot 1 and '5' slot 4 below.
  Screen().View.Shortcut_Map_Target[0] = "Ground";
  EXPECT_EQ(Press('1'), -1) << "Alt is not held";
  EXPECT_EQ(MapsOn(), (std::vector<std::string>{"Lights"}));

  gShared.NextMapActivationCheck = 40;
  // Taxi is off, so the first press switches on every map in "Ground" and "Ground|Night" and
  // leaves "Groundworks" and "Other" alone. It also sets the activation check to -1 and refreshes
  // the map content once. The second press finds Taxi on and switches them all off.
  EXPECT_EQ(Press('1', true), 0);
  EXPECT_EQ(MapsOn(), (std::vector<std::string>{"Taxi", "Lights"}));
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  EXPECT_EQ(Count("refreshMapContent"), 1u);
  EXPECT_EQ(Press('1', true), 0);
  EXPECT_EQ(MapsOn(), (std::vector<std::string>{}));
  EXPECT_EQ(Press('3', true), -1) << "a slot without a target";
}

TEST_F(HotkeyTest, MapTargetsNameAMapOrAFolder) {
  struct Case {
    const char* target;
    std::vector<std::string> on;
  };
  const Case cases[] = {
      {"Ground\\Taxi", {"Taxi"}},
      {"Ground\\", {"Taxi", "Stands"}},
      {"Ground\\Taxi\\", {}},  // a folder text with a second backslash
      {"Ground\\Stand", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    gMaps.mapStore.maps.clear();
    AddMap("Ground", "Taxi");
    AddMap("Ground", "Stands");
    Screen().View.Shortcut_Map_Target[4] = c.target;
    EXPECT_EQ(Press('5', true), 0);
    EXPECT_EQ(MapsOn(), c.on);
  }
  // On a ground display only maps drawn there are candidates.
  gMaps.mapStore.maps.clear();
  MapRecord& towerOnly = AddMap("Ground", "Taxi");
  // With both draw flags cleared the map is not drawn on a ground display, so the folder matches
  // nothing there.
  towerOnly.drawFlagG = towerOnly.drawFlag2 = 0;
  gInteraction.GroundModeActive = true;
  Screen().View.Shortcut_Map_Target[4] = "Ground";
  EXPECT_EQ(Press('5', true), 0);
  EXPECT_EQ(MapsOn(), (std::vector<std::string>{}));
  EXPECT_EQ(Count("refreshMapContent"), 0u) << "nothing matched";
}

TEST_F(HotkeyTest, ScreenSpecificMapsSwitchOnTheDisplayAndItsTowerWindows) {
  // A screen-specific map is kept under its "folder\name" key in the display's own set and, while
  // syncing is on, in its tower windows' sets too.
  AddMap("Work", "Cones").screenSpecific = true;
  DisplayData& d = Screen();
  d.TowerWindows.push_back(DisplayWindow::Tower(2));
  d.View.Shortcut_Map_Target[0] = "Work\\Cones";
  EXPECT_EQ(Press('1', true), 0);
  EXPECT_EQ(d.ActiveMaps, (std::set<std::string>{"Work\\Cones"}));
  EXPECT_EQ(d.TowerWindows[0].ActiveMaps, d.ActiveMaps);
  EXPECT_EQ(MapsOn(), (std::vector<std::string>{})) << "the record itself stays off";
  // With syncing off, the second press switches only the display's copy off, and the tower window
  // keeps its own.
  gSettings.Window_TSW_Sync_Maps = false;
  EXPECT_EQ(Press('1', true), 0);
  EXPECT_TRUE(d.ActiveMaps.empty());
  EXPECT_EQ(d.TowerWindows[0].ActiveMaps.size(), 1u);
}

TEST_F(HotkeyTest, TheMapSelectionKeyOpensTheWindowAtTheCursorAndClosesIt) {
  DisplayData& d = Screen();
  d.View.Shortcut_Maps = VK_F12;
  d.View.Shortcut_Maps_Combo = 0;
  d.MapSelectionWindow.Target = 2;
  d.MapSelectionWindow.FirstRow = 4;
  // The window opens 7 pixels up and left of the cursor (400,200 → 393,193) and keeps its earlier
  // width of 150, so its right edge is 543. Target and first row reset to 0 and id 21 goes to the
  // top of the z-order.
  d.MapSelectionWindow.Frame.Right = 250;  // drawn before: 150 wide
  d.MapSelectionWindow.Frame.Bottom = 300;
  platform::SetCursorPosition(POINT{400, 200});
  EXPECT_EQ(Press(VK_F12), 0);
  const MapSelectionWindowState& w = d.MapSelectionWindow;
  EXPECT_TRUE(w.Open);
  EXPECT_EQ((std::vector{w.Target, w.FirstRow, w.Frame.Left, w.Frame.Top, w.Frame.Right}),
            (std::vector{0, 0, 393, 193, 543}));
  EXPECT_EQ(d.ZOrder.back(), 21);
  EXPECT_EQ(Count("requestRefresh"), 1u);
  EXPECT_EQ(Press(VK_F12), 0);
  EXPECT_FALSE(w.Open);

  gInteraction.WindowUnderCursor = 18;
  EXPECT_EQ(Press(VK_F12), 0) << "over a window the key is taken and does nothing";
  EXPECT_FALSE(w.Open);
  d.View.Shortcut_Maps_Combo = VK_CONTROL;
  gInteraction.WindowUnderCursor = 0;
  // Once a modifier is set, the key pressed alone is not taken.
  EXPECT_EQ(Press(VK_F12), -1) << "its modifier is not held";
}

TEST_F(HotkeyTest, ATransferKeyHandsTheHoveredAircraftToTheFirstOnlinePosition) {
  Sim().AddController("EHAM_TWR", "TWR", FACILITY_TOWER, 118.1);
  AddFlight("ABC").state = EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
  AddFlight("DEF");
  // Positions are tried in listed order. No APP controller is online, so the handoff goes to
  // EHAM_TWR.
  Screen().View.Shortcut_Xfr_Target[1] = "APP,TWR";
  EXPECT_EQ(Press('2', true), 0) << "no aircraft under the mouse";
  EXPECT_EQ(Count("initiateHandoff"), 0u);

  gInteraction.HoveredCallsign = "ABC";
  EXPECT_EQ(Press('2', true), 0);
  ASSERT_EQ(Count("initiateHandoff"), 1u);
  EXPECT_EQ(Events("initiateHandoff")[0].Text("target"), "EHAM_TWR");

  gInteraction.HoveredCallsign = "DEF";
  EXPECT_EQ(Press('2', true), 0) << "not tracked by me: taken, nothing done";
  EXPECT_EQ(Count("initiateHandoff"), 0u);
}

TEST_F(HotkeyTest, AStaleOrMissingDisplayTakesNoShortcut) {
  Screen().View.Shortcut_Map_Target[0] = "Ground";
  // A display whose last refresh is two timer counts behind takes no shortcut; one count behind is
  // fresh enough. A null display takes none.
  Screen().TimerCounterSeen = 10;
  Screen().TimerCounterAtRefresh = 8;
  EXPECT_EQ(Press('1', true), -1);
  Screen().TimerCounterAtRefresh = 9;
  EXPECT_EQ(Press('1', true), 0);
  EXPECT_EQ(HandleHotkey(nullptr, nullptr, '1'), -1);
}

}  // namespace
