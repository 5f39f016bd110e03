// Clicks on the top bar and its menus: the bar's buttons, the SETTINGS
// pages in their order of tests, the WINDOW, FUNCTIONS and DEV entries and
// the "open_" entries of the WINDOW submenus.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "interaction/click_test_support.h"
#include "interaction/interaction_state.h"
#include "maps/map_store.h"
#include "maps/maps_download.h"
#include "settings/settings_state.h"
#include "shared/messages.h"
#include "stands/stands_state.h"

namespace {

using click_test::ClickTest;

class TopBarClickTest : public ClickTest {
 protected:
  void SetUp() override {
    ClickTest::SetUp();
    ResetMapsState();
    // The expected popup edit areas depend on this width: four characters at 8 pixels each span
    // the 32 pixels from 128 to 160.
    gInteraction.MenuCharWidth = 8.0;
  }
  // Maps state is reset after the base teardown as well as in SetUp, so maps loaded or fetched by
  // one test do not reach the next.
  void TearDown() override {
    ClickTest::TearDown();
    ResetMapsState();
  }
  // Every top-bar and menu id is clicked as an object of type 15. Button 1 is the left click in
  // these tests and 3 the right click.
  void Click(const std::string& id, int button = 1) { ClickOn(15, id, button); }
  DisplayData& D() { return Screen(); }
};

// Opening one top-bar menu closes the one open before it, and clicking the open menu's own button
// closes it, so no menu is left open.
TEST_F(TopBarClickTest, OneTopBarMenuOpenAtATime) {
  DisplayData& d = D();
  Click("TopBarSETmenu");
  EXPECT_TRUE(d.SetMenuOpen);
  Click("TopBarWINmenu");
  EXPECT_FALSE(d.SetMenuOpen);
  EXPECT_TRUE(d.WinMenuOpen);
  Click("TopBarDEVmenu");
  EXPECT_FALSE(d.WinMenuOpen);
  EXPECT_TRUE(d.DevMenuOpen);
  Click("TopBarDEVmenu");
  EXPECT_FALSE(d.SetMenuOpen || d.WinMenuOpen || d.FuncMenuOpen || d.DevMenuOpen);
  // A right click on a top-bar button does nothing but ask for the redraw.
  Click("TopBarFUNCmenu", 3);
  EXPECT_FALSE(d.FuncMenuOpen);
  // The right click leaves FUNC closed but still counts as exactly one redraw request.
  EXPECT_EQ(Count("requestRefresh"), 1u);
}

TEST_F(TopBarClickTest, EveryClickAsksForOneRedraw) {
  // With one note, TNdeleteAll has something to delete on its first click, so the redraw count is
  // also checked on a click that changes the notes.
  gInteraction.TextNotes.resize(1);
  for (const char* id : {"TopBarPIN", "TopBarQNH", "TopBarLVP", "TopBarAPM", "TopBarSETmenuDisplay",
                         "TopBarSETmenuDisplayTRKhist_gnd", "TopBarSETmenuLabelsGndPosX", "TopBarSETmenuLabelsTwrSID",
                         "TopBarSETmenuListsDEPW_SID", "TopBarWINmenuRVR", "TopBarWINmenuTSW_9", "TopBarFUNCmenuFPL",
                         "TopBarFUNCmenuTNdeleteAll", "TopBarDEVmenuToggleData", "open_99999", "TopBarUnknown"}) {
    // Buttons 1, 2 and 3 are all tried, including on ids no entry knows, such as TopBarUnknown and
    // open_99999.
    for (int button : {1, 2, 3}) {
      SCOPED_TRACE(std::string(id) + " " + std::to_string(button));
      Click(id, button);
      // The count must read 1 after each single click, so no click asks for a second redraw or
      // skips the first.
      EXPECT_EQ(Count("requestRefresh"), 1u);
    }
  }
}

// The PIN click turns a set pin off while the top bar stays open. ALERTS and Clock each open their
// window and make it the last entry of ZOrder.
TEST_F(TopBarClickTest, PinAlertsAndClock) {
  DisplayData& d = D();
  d.System_GlobalMenu_Pin = true;
  Click("TopBarPIN");
  EXPECT_FALSE(d.System_GlobalMenu_Pin);
  EXPECT_TRUE(d.TopBarOpen);
  Click("TopBarALERTS");
  EXPECT_TRUE(d.AlertsWindow.Open);
  EXPECT_EQ(d.ZOrder.back(), AlertsWindowId);
  Click("TopBarClock");
  EXPECT_TRUE(d.ClockWindow.Open);
  EXPECT_EQ(d.ZOrder.back(), ClockWindowId);
}

TEST_F(TopBarClickTest, MonitorSwitchesToggleAndDropTheirAlerts) {
  // Each case pairs a switch id with the DisplayData int it toggles and the SharedState alert maps
  // it empties. The id and the member need not share letters: TopBarSRM drives System_RUM and
  // TopBarCVM drives System_CBM.
  struct Case {
    const char* id;
    int DisplayData::*value;
    std::vector<AlertMap SharedState::*> maps;
  };
  using S = SharedState;
  const std::vector<Case> cases = {
      {"TopBarAPM", &DisplayData::System_APM, {&S::AlertMap_APM}},
      {"TopBarAPW",
       &DisplayData::System_APW,
       {&S::AlertMap_APW, &S::AlertMap_Rwy_Closed, &S::AlertMap_Rwy_Closed_Info, &S::AlertMap_Twy_Closed}},
      {"TopBarCVM",
       &DisplayData::System_CBM,
       {&S::AlertMap_High_Speed, &S::AlertMap_High_Speed_Info, &S::AlertMap_No_Takeoff_Clr,
        &S::AlertMap_No_Taxi_Clr_Info, &S::AlertMap_No_Push_Clr_Info, &S::AlertMap_No_Contact_Info,
        &S::AlertMap_Transfer_Info, &S::AlertMap_Stationary_RPA}},
      {"TopBarECM", &DisplayData::System_ECM, {}},
      {"TopBarOSM", &DisplayData::System_OSM, {}},
      {"TopBarRIM", &DisplayData::System_RIM, {&S::AlertMap_RMCA, &S::AlertMap_RMCA_Info, &S::AlertMap_RIM}},
      {"TopBarRVM",
       &DisplayData::System_RVM,
       {&S::AlertMap_RVM, &S::AlertMap_Rwy_Type, &S::AlertMap_Rwy_Type_Info, &S::AlertMap_Twy_Type}},
      {"TopBarSRM", &DisplayData::System_RUM, {}},
      {"TopBarICM", &DisplayData::System_ICM, {&S::AlertMap_ICM_Info}},
  };
  // All alert maps any switch can drop. They are refilled before each case, so the check can tell
  // exactly which maps a click cleared.
  const std::vector<AlertMap S::*> all = {&S::AlertMap_RMCA,
                                          &S::AlertMap_RMCA_Info,
                                          &S::AlertMap_No_Takeoff_Clr,
                                          &S::AlertMap_RIM,
                                          &S::AlertMap_Rwy_Closed,
                                          &S::AlertMap_Rwy_Type,
                                          &S::AlertMap_Twy_Type,
                                          &S::AlertMap_APM,
                                          &S::AlertMap_APW,
                                          &S::AlertMap_RVM,
                                          &S::AlertMap_Twy_Closed,
                                          &S::AlertMap_High_Speed,
                                          &S::AlertMap_Rwy_Closed_Info,
                                          &S::AlertMap_Rwy_Type_Info,
                                          &S::AlertMap_No_Contact_Info,
                                          &S::AlertMap_High_Speed_Info,
                                          &S::AlertMap_No_Taxi_Clr_Info,
                                          &S::AlertMap_No_Push_Clr_Info,
                                          &S::AlertMap_Transfer_Info,
                                          &S::AlertMap_Stationary_RPA,
                                          &S::AlertMap_ICM_Info};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // One KLM1 entry per map, so empty() after the click means this switch dropped that map.
    for (AlertMap S::*map : all) (gShared.*map)["KLM1"] = "KLM1";
    // Starting at -1 shows that any value other than 0 counts as on. The first click gives 0, the
    // next 1, then 0 again.
    D().*c.value = -1;
    Click(c.id);
    EXPECT_EQ(D().*c.value, 0);
    for (AlertMap S::*map : all) {
      // A map must be empty just when it is listed for the case. ECM, OSM and SRM list none, so
      // every map keeps its entry for them.
      const bool dropped = std::find(c.maps.begin(), c.maps.end(), map) != c.maps.end();
      EXPECT_EQ((gShared.*map).empty(), dropped);
    }
    // The maps are not refilled here; these two clicks only check that the switch flips 0 to 1 and
    // back.
    Click(c.id);
    EXPECT_EQ(D().*c.value, 1);
    Click(c.id);
    EXPECT_EQ(D().*c.value, 0);
  }
}

// With no METAR for EHAM, the QNH click creates no report. With a stored qnh of -1013, the click
// makes it positive: 1013.
TEST_F(TopBarClickTest, QnhAcknowledgementAndLowVisibility) {
  DisplayData& d = D();
  d.View.AirportIcao = "EHAM";
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  Click("TopBarQNH");
  EXPECT_TRUE(gShared.MetarReports.empty());
  gShared.MetarReports["EHAM"].qnh = -1013;
  Click("TopBarQNH");
  EXPECT_EQ(gShared.MetarReports["EHAM"].qnh, 1013);

  // Each LVP click sets NextMapActivationCheck to -1, so it is set to 100 first to see the change.
  // The click also toggles EHAM in LvpAirports together with lvpActive in both the view and the
  // current view settings.
  gShared.NextMapActivationCheck = 100;
  Click("TopBarLVP");
  EXPECT_TRUE(gInteraction.LvpAirports.contains("EHAM"));
  EXPECT_TRUE(d.View.lvpActive);
  EXPECT_TRUE(gSettings.CurrentViewSettings.lvpActive);
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  gShared.NextMapActivationCheck = 100;
  Click("TopBarLVP");
  EXPECT_TRUE(gInteraction.LvpAirports.empty());
  EXPECT_FALSE(d.View.lvpActive || gSettings.CurrentViewSettings.lvpActive);
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
}

// Opening the Lists page closes the Display page. A numbered page entry sets SetListsPage and
// keeps it on a second click instead of toggling, while a second click on Lists closes the page.
TEST_F(TopBarClickTest, SettingsPagesOneAtATime) {
  DisplayData& d = D();
  Click("TopBarSETmenuDisplay");
  Click("TopBarSETmenuLists");
  EXPECT_FALSE(d.SetDisplayPageOpen);
  EXPECT_TRUE(d.SetListsPageOpen);
  Click("TopBarSETmenuLists5");
  EXPECT_EQ(d.SetListsPage, 5);
  Click("TopBarSETmenuLists5");
  EXPECT_EQ(d.SetListsPage, 5);
  Click("TopBarSETmenuLists");
  EXPECT_FALSE(d.SetListsPageOpen);
}

// GroundLabel and RawVideo each switch on whenever clicked, but switch off only while the other is
// on. In all six cases no click leaves both off.
TEST_F(TopBarClickTest, TracksAndRawVideoSwitchOffOnlyWhileTheOtherShows) {
  DisplayData& d = D();
  struct Case {
    const char* id;
    bool groundLabel, rawVideo;
    bool groundLabelAfter, rawVideoAfter;
  };
  for (const Case& c : {Case{"TopBarSETmenuDisplayGnd", true, false, true, false},
                        Case{"TopBarSETmenuDisplayGnd", true, true, false, true},
                        Case{"TopBarSETmenuDisplayGnd", false, true, true, true},
                        Case{"TopBarSETmenuRawVideoX", false, true, false, true},
                        Case{"TopBarSETmenuRawVideoX", true, true, true, false},
                        Case{"TopBarSETmenuRawVideoX", true, false, true, true}}) {
    // The trace names the id and which of the two were on before the click.
    SCOPED_TRACE(std::string(c.id) + (c.groundLabel ? " tracks" : "") + (c.rawVideo ? " raw" : ""));
    d.GroundLabel = c.groundLabel;
    d.RawVideo = c.rawVideo;
    Click(c.id);
    EXPECT_EQ(d.GroundLabel, c.groundLabelAfter);
    EXPECT_EQ(d.RawVideo, c.rawVideoAfter);
  }
}

// With sync off, the HDGline click changes only the display's own heading line (false to true) and
// leaves tower window 1's true alone. With sync on, the next click sets it false and copies that
// value to both tower windows.
TEST_F(TopBarClickTest, DisplayPageSwitchesReachTheTowerWindowsWithTheSyncSetting) {
  DisplayData& d = D();
  d.TowerWindows.push_back(DisplayWindow::Tower(2));
  d.TowerWindows.push_back(DisplayWindow::Tower(3));
  d.TowerWindows[1].HeadingLine = true;
  d.Track_Heading_Line = false;
  gSettings.Window_TSW_Sync_Display = false;
  Click("TopBarSETmenuDisplayHDGline");
  EXPECT_TRUE(d.Track_Heading_Line);
  EXPECT_FALSE(d.TowerWindows[0].HeadingLine);
  gSettings.Window_TSW_Sync_Display = true;
  Click("TopBarSETmenuDisplayHDGline");
  EXPECT_FALSE(d.TowerWindows[0].HeadingLine || d.TowerWindows[1].HeadingLine);
  Click("TopBarSETmenuDisplayGndFilterNoState");
  // The NoState filter sits in the third of the five filter slots. Whatever value the click gave
  // the display's filter is expected there and nowhere else.
  EXPECT_EQ(d.TowerWindows[1].LabelFilters,
            (std::array<bool, 5>{false, false, d.GroundLabel_Filter_NoState, false, false}));
  // Only the flip of the shared ProMode flag is checked, whatever it started as.
  const bool proMode = gShared.Equip_ProMode;
  Click("TopBarSETmenuDisplayProMode");
  EXPECT_NE(gShared.Equip_ProMode, proMode);
}

// Each numeric entry opens one popup edit with its own function number and the current value as
// text. The altitude filters are shown divided by 100 and padded to three characters: 1000 gives
// 010, 5000 gives 050 and -150 gives -02.
TEST_F(TopBarClickTest, NumberEntriesOpenTheirEdit) {
  DisplayData& d = D();
  d.Track_HistoryDots_GND = 5;
  d.Track_HistoryDots_TWR = 7;
  d.Track_PredictionLine_TWR = 30;
  d.System_GroundMode_AltFilter_AAL = 1000;
  d.System_TowerMode_AltFilter_Low = -150;
  d.System_TowerMode_AltFilter_High = 5000;
  d.RawVideo_Brightness = 80;
  d.RawVideo_Afterglow = 20;
  d.RawVideo_MaxHistory = 3;
  d.List_Arrival_Items = 12;
  d.Window_Maps_Items = 9;
  struct Case {
    const char* id;
    int function;
    const char* text;
  };
  for (const Case& c :
       {Case{"TopBarSETmenuDisplayTRKhist_gnd", 102, "5"}, Case{"TopBarSETmenuDisplayTRKhist_twr", 111, "7"},
        Case{"TopBarSETmenuDisplayTRKpred_twr", 103, "30"}, Case{"TopBarSETmenuDisplayAltFilter_Gnd", 132, "010"},
        Case{"TopBarSETmenuDisplayAltFilter_Twr_Low", 133, "-02"},
        Case{"TopBarSETmenuDisplayAltFilter_Twr_High", 134, "050"}, Case{"TopBarSETmenuRawVideoBrt", 122, "80"},
        Case{"TopBarSETmenuRawVideoGlow", 123, "20"}, Case{"TopBarSETmenuRawVideoMaxHistory", 125, "3"},
        Case{"TopBarSETmenuListsARRW_Items", 128, "12"}, Case{"TopBarSETmenuListsMW_Items", 146, "9"}}) {
    SCOPED_TRACE(c.id);
    Click(c.id);
    // Exactly one edit per click, which is why index 0 is always the edit of this entry.
    const auto edits = Events("popupEdit");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].Int("fn"), c.function);
    EXPECT_EQ(edits[0].Text("text"), c.text);
    // Over the entry's last four characters.
    EXPECT_EQ(edits[0].Ints("area"), (std::vector<std::int64_t>{128, 101, 160, 118}));
  }
}

TEST_F(TopBarClickTest, OpenPagesHideTheEntriesTestedAfterThem) {
  DisplayData& d = D();
  // The field flags in the entry's slot are copied so the effect of each click can be compared
  // against them.
  const LabelFieldFlags stand = d.LabelFields[static_cast<std::size_t>(LabelFieldsIndex(6))];
  d.SetDisplayPageOpen = true;
  // With the Display page open, the Labels entry's click changes nothing; once the page is closed,
  // the same click changes the field.
  Click("TopBarSETmenuLabelsGndSTAND");
  EXPECT_EQ(d.LabelFields[static_cast<std::size_t>(LabelFieldsIndex(6))], stand);
  d.SetDisplayPageOpen = false;
  Click("TopBarSETmenuLabelsGndSTAND");
  EXPECT_NE(d.LabelFields[static_cast<std::size_t>(LabelFieldsIndex(6))], stand);

  const bool rwy = d.List_Arrival_RWY;
  // An open Labels page likewise blocks the Lists entry tested after it.
  d.SetLabelsPageOpen = true;
  Click("TopBarSETmenuListsARRW_RWY");
  EXPECT_EQ(d.List_Arrival_RWY, rwy);
  d.SetLabelsPageOpen = false;
  Click("TopBarSETmenuListsARRW_RWY");
  EXPECT_NE(d.List_Arrival_RWY, rwy);
  Click("TopBarSETmenuListsIW_STAND");
  // The inbound window's STAND switch ends off after the click.
  EXPECT_FALSE(d.List_Inbound_STAND);

  // While SETTINGS is open a left click reaches no other menu; a right
  // click does, and leaves its menu open.
  d.SetMenuOpen = true;
  d.WinMenuOpen = true;
  Click("TopBarWINmenuQNH");
  EXPECT_FALSE(d.QnhWindow.Open);
  Click("TopBarWINmenuQNH", 3);
  EXPECT_TRUE(d.QnhWindow.Open);
  EXPECT_TRUE(d.WinMenuOpen);
  // Once SETTINGS is closed, a left click on a WIN entry opens its window, puts it last in ZOrder
  // and closes the WIN menu.
  d.SetMenuOpen = false;
  Click("TopBarWINmenuMETAR");
  EXPECT_TRUE(d.MetarWindow.Open);
  EXPECT_FALSE(d.WinMenuOpen);
  EXPECT_EQ(d.ZOrder.back(), MetarWindowId);
}

// The number in a TSW or APPW id is the window's own number, not its index: TSW_2 reaches
// TowerWindows[0], built as Tower(2). A first opening sizes the window from the default size (300
// by 150) and copies the display's current settings into it. Here traffic is off, there are 4
// history dots, brightness is 55 and OnFreq fills filter slot 3.
TEST_F(TopBarClickTest, InsetWindowEntriesOpenAndSizeAWindowOnce) {
  DisplayData& d = D();
  d.TowerWindows.push_back(DisplayWindow::Tower(2));
  d.ApproachWindows.push_back(DisplayWindow::Approach(1));
  d.ApproachWindows.push_back(DisplayWindow::Approach(2));
  d.GroundLabel = false;
  d.Track_HistoryDots_GND = 4;
  d.RawVideo_Brightness = 55;
  d.GroundLabel_Filter_OnFreq = true;
  gSettings.Window_TSW_DefSize = {300, 150};
  d.WinMenuOpen = true;
  Click("TopBarWINmenuTSW_2");
  DisplayWindow& tower = d.TowerWindows[0];
  EXPECT_TRUE(tower.Open);
  EXPECT_EQ(tower.Right, tower.Left + 300);
  EXPECT_EQ(tower.Bottom, tower.Top + 150);
  EXPECT_FALSE(tower.ShowTraffic);
  EXPECT_EQ(tower.HistoryDots, 4);
  EXPECT_EQ(tower.RawVideoBrightness, 55);
  EXPECT_EQ(tower.LabelFilters, (std::array<bool, 5>{false, false, false, true, false}));
  EXPECT_EQ(d.ZOrder.back(), 99400);
  EXPECT_FALSE(d.WinMenuOpen);
  // Opened before, it keeps its own values.
  d.Track_HistoryDots_GND = 9;
  // The right click leaves the window's values alone and, as the approach case shows, keeps the
  // WIN menu open.
  Click("TopBarWINmenuTSW_2", 3);
  EXPECT_EQ(tower.HistoryDots, 4);

  d.Track_HistoryDots_APP = 6;
  d.WinMenuOpen = true;
  // Approach window 2 takes the approach history dots (6) and comes out 200 pixels wide. Approach
  // window 1 stays closed, and the right click leaves the menu open.
  Click("TopBarWINmenuAPPW_2", 3);
  EXPECT_TRUE(d.ApproachWindows[1].Open);
  EXPECT_EQ(d.ApproachWindows[1].HistoryDots, 6);
  EXPECT_EQ(d.ApproachWindows[1].Right, d.ApproachWindows[1].Left + 200);
  EXPECT_FALSE(d.ApproachWindows[0].Open);
  EXPECT_EQ(d.ZOrder.back(), 99301);
  EXPECT_TRUE(d.WinMenuOpen);
  // No window has the number: nothing happens and the menu stays.
  Click("TopBarWINmenuTSW_4");
  EXPECT_TRUE(d.WinMenuOpen);
}

// WIN submenus behave like the SETTINGS pages: opening WRW closes Inbound, and a second WRW click
// closes WRW.
TEST_F(TopBarClickTest, WindowSubmenusOneAtATime) {
  DisplayData& d = D();
  Click("TopBarWINmenuInbd");
  Click("TopBarWINmenuWRW");
  EXPECT_FALSE(d.WinInboundPageOpen);
  EXPECT_TRUE(d.WinWindRosePageOpen);
  Click("TopBarWINmenuWRW");
  EXPECT_FALSE(d.WinWindRosePageOpen);
}

// Each open_ id names one window by its id. Approach path windows open at the default position and
// size, so left 40 plus width 370 gives a right edge of 410, and top 50 plus height 200 gives a
// bottom of 250.
TEST_F(TopBarClickTest, OpenEntriesOfTheWindowFamilies) {
  DisplayData& d = D();
  d.ApproachPathWindows.resize(2);
  d.ApproachPathWindows[1].autoOpenRunway = "18R";
  gSettings.Window_APW_DefPos = {40, 50};
  gSettings.Window_APW_DefSize = {370, 200};
  d.InboundWindows["09"] = RunwayEndWindow(5, POINT{});
  d.InboundWindows["27"] = RunwayEndWindow(5, POINT{});
  d.InboundWindows["18R"] = RunwayEndWindow(6, POINT{});
  d.InboundWindows["09"].AutoOpen = true;
  d.WindRoseWindows = {WindRoseWindow("18R", 180.0)};
  d.WindRoseWindows[0].AutoArrival = true;

  d.WinMenuOpen = true;
  // This click also clears the window's autoOpenRunway and closes the WIN menu.
  Click("open_99001");
  const ApproachPath& path = d.ApproachPathWindows[1];
  EXPECT_TRUE(path.windowOpen);
  EXPECT_TRUE(path.autoOpenRunway.empty());
  EXPECT_EQ((std::vector<int>{path.windowLeft, path.windowTop, path.windowRight, path.windowBottom}),
            (std::vector<int>{40, 50, 410, 250}));
  EXPECT_FALSE(d.WinMenuOpen);
  EXPECT_EQ(d.ZOrder.back(), 99001);

  d.WinMenuOpen = true;
  // Every inbound window built with 5 opens, 09 and 27 alike, and loses AutoOpen. 18R, built with
  // 6, stays closed. The right click keeps the menu open.
  Click("open_99105", 3);
  EXPECT_TRUE(d.InboundWindows["09"].Open && d.InboundWindows["27"].Open);
  EXPECT_FALSE(d.InboundWindows["09"].AutoOpen);
  EXPECT_FALSE(d.InboundWindows["18R"].Open);
  EXPECT_EQ(d.ZOrder.back(), 99105);
  EXPECT_TRUE(d.WinMenuOpen);

  // The wind rose window opens and its AutoArrival is cleared.
  Click("open_99500", 3);
  EXPECT_TRUE(d.WindRoseWindows[0].Open);
  EXPECT_FALSE(d.WindRoseWindows[0].AutoArrival);

  // Ids that name no window change nothing.
  const std::vector<int> order = d.ZOrder;
  // Left clicks too: none of these ids closes the menu or changes the stacking order.
  for (const char* id : {"open_99350", "open_99002", "open_99207", "open_99501", "open_17", "open_x"}) {
    Click(id);
    EXPECT_TRUE(d.WinMenuOpen) << id;
  }
  EXPECT_EQ(d.ZOrder, order);
}

// FPL opens a Callsign edit with function 106 and marks a callsign edit as pending. It closes the
// text-notes subpage but leaves the FUNC menu open.
TEST_F(TopBarClickTest, FunctionsMenu) {
  DisplayData& d = D();
  d.FuncMenuOpen = d.FuncTextNotesPageOpen = true;
  Click("TopBarFUNCmenuFPL");
  ASSERT_EQ(Count("popupEdit"), 1u);
  EXPECT_EQ(Events("popupEdit")[0].Text("text"), "Callsign");
  EXPECT_EQ(Events("popupEdit")[0].Int("fn"), 106);
  EXPECT_EQ(Events("popupEdit")[0].Ints("area"), (std::vector<std::int64_t>{101, 101, 159, 118}));
  EXPECT_TRUE(d.CallsignEditPending);
  EXPECT_FALSE(d.FuncTextNotesPageOpen);
  EXPECT_TRUE(d.FuncMenuOpen);

  // Index 0 again: the events read are those of this click only.
  Click("TopBarFUNCmenuTNcreate");
  EXPECT_EQ(Events("popupEdit")[0].Text("text"), "Note text");
  EXPECT_EQ(Events("popupEdit")[0].Int("fn"), 101);
  EXPECT_TRUE(d.FuncMenuOpen);

  // Without notes the delete entries do nothing, not even close the menu.
  Click("TopBarFUNCmenuTNdelete");
  Click("TopBarFUNCmenuTNdeleteAll");
  EXPECT_FALSE(gInteraction.NoteDeleteMode);
  EXPECT_TRUE(d.FuncMenuOpen);
  // With two notes, a right click on TNdelete enters delete mode and keeps the menu. The left
  // TNdeleteAll then removes every note, ends delete mode, closes the menu and refreshes the map
  // content once.
  gInteraction.TextNotes.resize(2);
  Click("TopBarFUNCmenuTNdelete", 3);
  EXPECT_TRUE(gInteraction.NoteDeleteMode);
  EXPECT_TRUE(d.FuncMenuOpen);
  Click("TopBarFUNCmenuTNdeleteAll");
  EXPECT_TRUE(gInteraction.TextNotes.empty());
  EXPECT_FALSE(gInteraction.NoteDeleteMode);
  EXPECT_FALSE(d.FuncMenuOpen);
  EXPECT_EQ(Count("refreshMapContent"), 1u);

  d.FuncMenuOpen = true;
  // Opening Maps starts the window afresh: target, first row and rows are cleared. With the window
  // scale at 2.0, its frame corner lands 15 pixels left of and above the cursor.
  gSettings.System_GUI_Scale_Windows = 2.0;
  d.MapSelectionWindow.Rows.resize(3);
  d.MapSelectionWindow.FirstRow = 2;
  d.MapSelectionWindow.Target = 1;
  Click("TopBarFUNCmenuMaps");
  const MapSelectionWindowState& maps = d.MapSelectionWindow;
  EXPECT_TRUE(maps.Open);
  EXPECT_EQ(maps.Target, 0);
  EXPECT_EQ(maps.FirstRow, 0);
  EXPECT_TRUE(maps.Rows.empty());
  EXPECT_EQ(maps.Frame.Left, gInteraction.CursorPoint.x - 15);
  EXPECT_EQ(maps.Frame.Top, gInteraction.CursorPoint.y - 15);
  EXPECT_EQ(d.ZOrder.back(), MapSelectionWindowId);
  EXPECT_FALSE(d.FuncMenuOpen);
}

// Reloading settings raises SettingsGeneration by one, keeps the view's airport, sets
// NextMapActivationCheck to -1 and closes the DEV menu. A right click on ToggleData turns on
// ShowAirportData and leaves the menu open.
TEST_F(TopBarClickTest, ReloadSettingsAndAirportData) {
  DisplayData& d = D();
  d.View.AirportIcao = "EHAM";
  d.DevMenuOpen = true;
  const int generation = gSettings.SettingsGeneration;
  Click("TopBarDEVmenuReloadSettings");
  EXPECT_EQ(gSettings.SettingsGeneration, generation + 1);
  EXPECT_EQ(gSettings.CurrentViewSettings.AirportIcao, "EHAM");
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  EXPECT_FALSE(d.DevMenuOpen);
  d.DevMenuOpen = true;
  Click("TopBarDEVmenuToggleData", 3);
  EXPECT_TRUE(gInteraction.ShowAirportData);
  EXPECT_TRUE(d.DevMenuOpen);
}

// The data files reloaded from a folder of their own.
class ReloadDataFilesTest : public TopBarClickTest {
 protected:
  // The folder is named after the process id so separate test processes do not share it. It is
  // removed first so files left by an earlier run cannot be read, and it is given to
  // PluginDirectory with a trailing slash.
  void SetUp() override {
    TopBarClickTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("apronis_reload_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    gShared.PluginDirectory = folder_.string() + "/";
  }
  // The stands are reset and the folder deleted after the base teardown, which already resets the
  // maps.
  void TearDown() override {
    TopBarClickTest::TearDown();
    ResetStandsState();
    std::filesystem::remove_all(folder_);
  }
  // Binary mode keeps each "\n" exactly as written on every platform.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // What the timer does once the worker has read the maps file.
  void TakeReloadedMaps() {
    // Waits at most about 10000 steps of 1 ms for the worker to finish. The result must then be
    // there, and its problems are shown as message events.
    for (int i = 0; i < 10000 && (gMaps.pendingLoadRunning || !gMaps.pendingLoadDone); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto messages = TakeMapsFileLoad();
    ASSERT_TRUE(messages.has_value());
    ShowProblemMessages(*messages);
    // A download the load started has ended too.
    for (int i = 0; i < 10000 && gMaps.mapStore.fetchRunning; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The texts of the message events, in the order they were sent.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& e : Events("message")) out.push_back(e.Text("text"));
    return out;
  }

  std::filesystem::path folder_;
};

TEST_F(ReloadDataFilesTest, LoadsTheFilesAndShowsTheirProblems) {
  Write("AXpluginMaps.txt", "MAP:Apron\nLINE:bad\n");
  Write("AXpluginStands.txt", "STAND:EHAM:D1:+52.3080:+4.7650:30\nSTAND:EHAM:D2:north:+4.7650:30\n");
  gStands.Store.nextEventCheck = 500;
  D().DevMenuOpen = true;
  const std::uint64_t loads = gMaps.mapStore.loadCount;
  Click("TopBarDEVmenuReloadDataFiles");
  ASSERT_EQ(gStands.Store.stands.size(), 1u);
  EXPECT_EQ(gStands.Store.stands[0].name, "D1");
  // The maps are read on a worker; the click does not wait for them.
  EXPECT_EQ(gMaps.mapStore.loadCount, loads);
  TakeReloadedMaps();
  // The load is counted once its result is taken, and a taken result cannot be taken a second
  // time.
  EXPECT_EQ(gMaps.mapStore.loadCount, loads + 1);
  EXPECT_FALSE(TakeMapsFileLoad().has_value());
  // A maps load leaves the geometry to the next background refresh.
  EXPECT_FALSE(gMaps.mapStore.geometryResolved);
  // The stands problem comes first because it is reported during the click; the maps problem
  // follows only when the worker's result is taken.
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].starts_with("File AXpluginStands.txt contains bad information: Line 2 : "));
  EXPECT_TRUE(messages[1].starts_with("File AXpluginMaps.txt contains bad information: Line 2 : LINE:bad"));
  // The reload also sets the stands' nextEventCheck from 500 to 0 and NextMapActivationCheck to
  // -1.
  EXPECT_EQ(gStands.Store.nextEventCheck, 0);
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  EXPECT_FALSE(D().DevMenuOpen);
  EXPECT_EQ(Count("refreshMapContent"), 1u);
  EXPECT_EQ(Count("requestRefresh"), 1u);
}

// The maps file holds //VERSION:1 and fetched.txt holds //VERSION:2. The store's fetch runs
// StartMapsDownload with mapsUrl naming fetched.txt.
TEST_F(ReloadDataFilesTest, StartsNoSecondMapsDownloadWhileOneRuns) {
  Write("AXpluginMaps.txt", "//VERSION:1\n");
  Write("fetched.txt", "//VERSION:2\n");
  gMaps.StartMapsFetch = &StartMapsDownload;
  MapStore& store = gMaps.mapStore;
  store.mapsUrl = ".\\fetched.txt";
  // While fetchRunning is set, the reload starts no fetch of its own, so nothing is handed over.
  store.fetchRunning = true;
  Click("TopBarDEVmenuReloadDataFiles", 3);
  TakeReloadedMaps();
  // The running fetch is left alone: no second one has handed anything over.
  EXPECT_FALSE(store.fetchDone);
  EXPECT_TRUE(store.fetchedText.empty());
  // Once it has ended, the next reload fetches again.
  store.fetchRunning = false;
  Click("TopBarDEVmenuReloadDataFiles", 3);
  TakeReloadedMaps();
  EXPECT_TRUE(store.fetchDone);
  EXPECT_EQ(store.fetchedText, "//VERSION:2\n");
}

}  // namespace
