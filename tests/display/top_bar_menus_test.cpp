// The top-bar menus in phase 3: the objects and rectangles of each menu
// state in ground and tower mode, the flat style's look, and the flags the
// drawing closes. With the recording backend the menu font is 8 pixels a
// character and the small font 6, so C = 8, S = 1, H = 15, s = 1 and the
// menus hang from y = 21.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maps/map_store.h"
#include "traffic_test_support.h"

namespace {

using display_test::TrafficTest;
using platform::DrawOp;
using Lines = std::vector<std::string>;

// The tests build on TrafficTest's display and recorded drawing; each Menus call redraws and keeps
// only what phase 3 produced.
class TopBarMenusTest : public TrafficTest {
 protected:
  // Phases 1 and 2 (the bar measures its fonts), then phase 3 alone; the
  // menus' objects (types 15 and 99 of phase 3).
  Lines Menus() {
    Draw();
    // Clearing the host's objects and the recorded drawing after the full draw leaves only what
    // phase 3 adds, so the objects and texts belong to the menus.
    Sim().world().displays[0].objects.clear();
    platform::ClearRecords(LastDc());
    Screen().OnRefresh(LastDc(), EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS);
    // Each line holds an object's type, its id (empty for panels) and its rectangle as left, top,
    // right, bottom.
    return MenuObjectLines();
  }
  // The texts of the last phase-3 drawing, in drawing order.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const auto& r : platform::Records(LastDc()))
      if (r.op == DrawOp::Text) out.push_back(r.text);
    return out;
  }
  int Count(DrawOp op) {
    int n = 0;
    for (const auto& r : platform::Records(LastDc())) n += r.op == op ? 1 : 0;
    return n;
  }
};

// The ground SETTINGS menu: a type-99 panel and four rows whose tops step by 15 from 22; each row
// is 16 pixels high, so neighbours share a pixel, and the panel ends at 21 + 4 × 15 + 3 = 84.
const Lines kMainGround = {"99  [22,21,126,84]", "15 TopBarSETmenuDisplay [23,22,125,38]",
                           "15 TopBarSETmenuLabels [23,37,125,53]", "15 TopBarSETmenuLists [23,52,125,68]",
                           "15 TopBarSETmenuRawVideo [23,67,125,83]"};

// Returns a copy of first with more appended, the order in which a submenu's objects follow the
// main menu's.
Lines With(Lines first, const Lines& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

TEST_F(TopBarMenusTest, SettingsMenuInGroundMode) {
  OpenDisplay();
  CAXscreen& d = Screen();
  d.SetMenuOpen = true;
  EXPECT_EQ(Menus(), kMainGround);

  d.SetDisplayPageOpen = true;
  // The Display page opens at x = 125, on the main panel's right edge, level with its row at 22;
  // its clickable rows start at x = 145, and the gaps in their tops (55 to 70, 130 to 145) are
  // rows drawn without an object.
  EXPECT_EQ(Menus(), With(kMainGround, {"99  [125,22,285,223]", "15 TopBarSETmenuDisplayProMode [145,40,280,55]",
                                        "15 TopBarSETmenuDisplayGnd [145,70,280,85]",
                                        "15 TopBarSETmenuDisplayTRKhist_gnd [145,85,280,100]",
                                        "15 TopBarSETmenuDisplayHDGline [145,100,280,115]",
                                        "15 TopBarSETmenuDisplayAltFilter_Gnd [145,115,280,130]",
                                        "15 TopBarSETmenuDisplayGndFilterStby [145,145,280,160]",
                                        "15 TopBarSETmenuDisplayGndFilterSqError [145,160,280,175]",
                                        "15 TopBarSETmenuDisplayGndFilterNoState [145,175,280,190]",
                                        "15 TopBarSETmenuDisplayGndFilterOnFreq [145,190,280,205]",
                                        "15 TopBarSETmenuDisplayGndFilterParked [145,205,280,220]"}));

  d.SetDisplayPageOpen = false;
  d.SetLabelsPageOpen = true;
  d.LabelLayouts = {};
  // The Labels page lists the items of the layout stored in the ground slot; this three-item
  // layout yields four objects, and the page starts level with the Labels row at 37.
  d.LabelLayouts[LabelLayoutSlotIndex(LayoutKindGnd, 1, 0)] = {{1, 0, 1}, {6, 8, 1}, {20, 12, 1}};
  EXPECT_EQ(Menus(), With(kMainGround, {"99  [125,37,213,133]", "15 TopBarSETmenuLabelsGndPosX [145,55,208,70]",
                                        "15 TopBarSETmenuLabelsGndPosY [145,70,208,85]",
                                        "15 TopBarSETmenuLabelsGndREFCODE [145,100,208,115]",
                                        "15 TopBarSETmenuLabelsGndSTAND [145,115,208,130]"}));

  d.SetLabelsPageOpen = false;
  d.SetRawVideoPageOpen = true;
  // The Raw Video page starts level with its row at 67.
  EXPECT_EQ(Menus(), With(kMainGround, {"99  [125,67,277,133]", "15 TopBarSETmenuRawVideoX [145,70,272,85]",
                                        "15 TopBarSETmenuRawVideoBrt [145,85,272,100]",
                                        "15 TopBarSETmenuRawVideoGlow [145,100,272,115]",
                                        "15 TopBarSETmenuRawVideoMaxHistory [145,115,272,130]"}));
}

TEST_F(TopBarMenusTest, ListsPagesWithAndWithoutACount) {
  OpenDisplay();
  CAXscreen& d = Screen();
  d.SetMenuOpen = d.SetListsPageOpen = true;
  // The Lists page's seven rows start at x = 126, one pixel inside their panel, without the
  // 20-pixel indent of the other pages.
  const Lines lists =
      With(kMainGround, {"99  [125,52,229,160]", "15 TopBarSETmenuLists1 [126,53,228,69]",
                         "15 TopBarSETmenuLists2 [126,68,228,84]", "15 TopBarSETmenuLists3 [126,83,228,99]",
                         "15 TopBarSETmenuLists4 [126,98,228,114]", "15 TopBarSETmenuLists5 [126,113,228,129]",
                         "15 TopBarSETmenuLists6 [126,128,228,144]", "15 TopBarSETmenuLists7 [126,143,228,159]"});
  EXPECT_EQ(Menus(), lists);
  // Page 2 opens beside the Lists page at x = 228, one pixel above row 2's top at 68; page 4
  // likewise opens at 97, above row 4 at 98.
  d.SetListsPage = 2;
  EXPECT_EQ(
      Menus(),
      With(lists,
           {"99  [228,67,348,253]", "15 TopBarSETmenuListsARRW_Items [248,85,343,100]",
            "15 TopBarSETmenuListsARRW_RWY [248,115,343,130]", "15 TopBarSETmenuListsARRW_ATYP [248,130,343,145]",
            "15 TopBarSETmenuListsARRW_WTC [248,145,343,160]", "15 TopBarSETmenuListsARRW_SSR [248,160,343,175]",
            "15 TopBarSETmenuListsARRW_RULE [248,175,343,190]", "15 TopBarSETmenuListsARRW_ADEP [248,190,343,205]",
            "15 TopBarSETmenuListsARRW_ETA [248,205,343,220]", "15 TopBarSETmenuListsARRW_STAND [248,220,343,235]",
            "15 TopBarSETmenuListsARRW_STS [248,235,343,250]"}));
  d.SetListsPage = 4;
  EXPECT_EQ(
      Menus(),
      With(lists, {"99  [228,97,348,208]", "15 TopBarSETmenuListsOW_ATYP [248,115,344,130]",
                   "15 TopBarSETmenuListsOW_WTC [248,130,344,145]", "15 TopBarSETmenuListsOW_SSR [248,145,344,160]",
                   "15 TopBarSETmenuListsOW_RULE [248,160,344,175]", "15 TopBarSETmenuListsOW_SID [248,175,344,190]",
                   "15 TopBarSETmenuListsOW_ADES [248,190,344,205]"}));
  // Reopening the Lists submenu shows no page.
  d.SetListsPageOpen = false;
  Menus();
  EXPECT_EQ(d.SetListsPage, 0);
}

TEST_F(TopBarMenusTest, SettingsMenuInTowerMode) {
  OpenDisplay("TowerMode");
  CAXscreen& d = Screen();
  d.SetMenuOpen = d.SetDisplayPageOpen = true;
  const Lines main = {"99  [22,21,126,84]", "15 TopBarSETmenuDisplay [23,22,125,38]",
                      "15 TopBarSETmenuLabels [23,37,125,53]"};
  // In tower mode the SETTINGS menu keeps two clickable rows, Display and Labels, and the Display
  // page holds the tower items.
  EXPECT_EQ(Menus(), With(main, {"99  [125,22,269,118]", "15 TopBarSETmenuDisplayProMode [145,25,264,40]",
                                 "15 TopBarSETmenuDisplayTRKhist_twr [145,55,264,70]",
                                 "15 TopBarSETmenuDisplayTRKpred_twr [145,70,264,85]",
                                 "15 TopBarSETmenuDisplayAltFilter_Twr_High [145,85,264,100]",
                                 "15 TopBarSETmenuDisplayAltFilter_Twr_Low [145,100,264,115]"}));
  const Lines texts = Texts();
  // Lists and Raw Video are still drawn as text, and the page's values are drawn too.
  for (const char* text : {"Lists", "Raw Video", "Off", "  0", "999", "-10"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

  // Pages that tower mode does not offer close.
  d.SetDisplayPageOpen = false;
  d.SetListsPageOpen = true;
  // Drawing closes the pages that tower mode lacks and resets the list page number to 0.
  d.SetListsPage = 3;
  EXPECT_EQ(Menus(), main);
  EXPECT_FALSE(d.SetListsPageOpen);
  d.SetRawVideoPageOpen = true;
  Menus();
  EXPECT_FALSE(d.SetRawVideoPageOpen);
  EXPECT_EQ(d.SetListsPage, 0);
}

TEST_F(TopBarMenusTest, RawVideoIsOfferedUnlessProModeHasNoRawVideo) {
  OpenDisplay();
  CAXscreen& d = Screen();
  d.SetMenuOpen = d.SetRawVideoPageOpen = true;
  gShared.Equip_ProMode = true;
  d.View.Airport_SMR_Raw = 0;
  // In professional mode with Airport_SMR_Raw 0 the Raw Video row goes and its page flag is
  // cleared; with 2 the row returns.
  EXPECT_EQ(Menus(), Lines(kMainGround.begin(), kMainGround.end() - 1));
  EXPECT_FALSE(d.SetRawVideoPageOpen);
  d.View.Airport_SMR_Raw = 2;
  EXPECT_EQ(Menus(), kMainGround);
}

TEST_F(TopBarMenusTest, WindowMenuAndItsSubmenus) {
  OpenDisplay();
  CAXscreen& d = Screen();
  d.TowerWindows.clear();
  // Two tower windows, one approach window, two approach paths, no inbound window and one wind
  // rose decide the rows of the WINDOW menu.
  d.TowerWindows.push_back(DisplayWindow::Tower(2));
  d.TowerWindows.push_back(DisplayWindow::Tower(3));
  d.ApproachWindows.clear();
  d.ApproachWindows.push_back(DisplayWindow::Approach(1));
  d.ApproachPathWindows.resize(2);
  d.ApproachPathWindows[0].airport = "EHAM";
  d.ApproachPathWindows[0].runway = "18R";
  d.ApproachPathWindows[1].airport = "EHAM";
  d.ApproachPathWindows[1].runway = "27LONG";
  d.InboundWindows.clear();
  d.WindRoseWindows = {WindRoseWindow("18R", 180.0)};
  d.WinMenuOpen = true;
  // Twelve rows from y = 22 in steps of 15: 21 + 12 × 15 + 3 = 204 for the panel's bottom.
  const Lines main = {"99  [82,21,266,204]",
                      "15 TopBarWINmenuTSW_2 [83,22,265,38]",
                      "15 TopBarWINmenuTSW_3 [83,37,265,53]",
                      "15 TopBarWINmenuAPPW_1 [83,52,265,68]",
                      "15 TopBarWINmenuApproachPath [83,67,265,83]",
                      "15 TopBarWINmenuInbd [83,82,265,98]",
                      "15 TopBarWINmenuDepTimer [83,97,265,113]",
                      "15 TopBarWINmenuLists [83,112,265,128]",
                      "15 TopBarWINmenuRunwayConf [83,127,265,143]",
                      "15 TopBarWINmenuRVR [83,142,265,158]",
                      "15 TopBarWINmenuQNH [83,157,265,173]",
                      "15 TopBarWINmenuMETAR [83,172,265,188]",
                      "15 TopBarWINmenuWRW [83,187,265,203]"};
  EXPECT_EQ(Menus(), main);
  const Lines texts = Texts();
  // Tower(2) and Tower(3) are named 2nd and 3rd, and approach window 1 is named APP.
  EXPECT_EQ(Lines(texts.begin(), texts.begin() + 3), (Lines{"2nd", "3rd", "APP"}));

  struct Case {
    bool DisplayWindowState::*page;
    Lines objects;
  };
  const Case cases[] = {
      // Ten characters wide for the runway "27LONG".
      {&DisplayWindowState::WinApproachPathPageOpen,
       {"99  [265,67,345,100]", "15 open_99000 [266,68,344,84]", "15 open_99001 [266,83,344,99]"}},
      // No inbound window: "N/A" in one row, nothing to click.
      {&DisplayWindowState::WinInboundPageOpen, {"99  [265,82,321,100]"}},
      {&DisplayWindowState::WinListsPageOpen,
       {"99  [265,112,345,160]", "15 TopBarWINmenuARRW [266,113,344,129]", "15 TopBarWINmenuDEPW [266,128,344,144]",
        "15 TopBarWINmenuSW [266,143,344,159]"}},
      {&DisplayWindowState::WinWindRosePageOpen, {"99  [265,187,321,205]", "15 open_99500 [266,188,320,204]"}},
  };
  for (const Case& c : cases) {
    // Each page is opened alone and closed again before the next case; each page's panel starts
    // level with its row's top in the main menu.
    d.*c.page = true;
    EXPECT_EQ(Menus(), With(main, c.objects));
    d.*c.page = false;
  }
  d.WinInboundPageOpen = true;
  Menus();
  const Lines inbound = Texts();
  EXPECT_NE(std::find(inbound.begin(), inbound.end(), "N/A"), inbound.end());

  // Style 1 names the traffic windows in full and raises nothing.
  d.DisplayStyle = 1;
  Menus();
  EXPECT_EQ(Texts()[0], "2nd Traffic window");
  EXPECT_EQ(Count(DrawOp::Edge), 0);
}

TEST_F(TopBarMenusTest, WindowMenuClosesWhatItCannotShow) {
  OpenDisplay();
  CAXscreen& d = Screen();
  d.TowerWindows.clear();
  d.ApproachWindows.clear();
  d.ApproachPathWindows.clear();
  d.WinMenuOpen = d.WinApproachPathPageOpen = true;
  // Nine rows; "Approach Path" is grey and not clickable without a path.
  const Lines objects = Menus();
  // Nine rows: 21 + 9 × 15 + 3 = 159; the first row, Approach Path at 22, has no object, so Inbd
  // at 37 comes first.
  EXPECT_EQ(objects.front(), "99  [82,21,266,159]");
  EXPECT_EQ(objects[1], "15 TopBarWINmenuInbd [83,37,265,53]");
  // Without a path the page cannot open, and drawing clears its flag.
  EXPECT_FALSE(d.WinApproachPathPageOpen);

  // In tower mode there is no WINDOW menu; its flags are cleared.
  TearDown();
  SetUp();
  OpenDisplay("TowerMode");
  Screen().WinMenuOpen = Screen().WinListsPageOpen = true;
  EXPECT_TRUE(Menus().empty());
  EXPECT_FALSE(Screen().WinMenuOpen);
  EXPECT_FALSE(Screen().WinListsPageOpen);
}

TEST_F(TopBarMenusTest, FunctionsAndDevMenus) {
  OpenDisplay("TowerMode");
  CAXscreen& d = Screen();
  gMaps.mapStore.maps.clear();
  // The FUNC panel has three rows; the third, Map Selection, has no object, and the text notes
  // page opens level with its row at 37.
  d.FuncMenuOpen = d.FuncTextNotesPageOpen = true;
  // No map: Map Selection is grey; no note: only Create... reacts.
  EXPECT_EQ(Menus(),
            (Lines{"99  [130,21,266,69]", "15 TopBarFUNCmenuFPL [131,22,265,38]", "15 TopBarFUNCmenuTN [131,37,265,53]",
                   "99  [265,37,361,85]", "15 TopBarFUNCmenuTNcreate [266,38,360,54]"}));
  gMaps.mapStore.maps.resize(1);
  gInteraction.TextNotes.resize(1);
  // One map and one note add the Maps object and the Delete and Delete all rows; neither panel
  // changes size.
  EXPECT_EQ(Menus(),
            (Lines{"99  [130,21,266,69]", "15 TopBarFUNCmenuFPL [131,22,265,38]", "15 TopBarFUNCmenuTN [131,37,265,53]",
                   "15 TopBarFUNCmenuMaps [131,52,265,68]", "99  [265,37,361,85]",
                   "15 TopBarFUNCmenuTNcreate [266,38,360,54]", "15 TopBarFUNCmenuTNdelete [266,53,360,69]",
                   "15 TopBarFUNCmenuTNdeleteAll [266,68,360,84]"}));
  d.FuncMenuOpen = false;
  d.DevMenuOpen = true;
  gInteraction.ShowAirportData = true;
  // Opening the DEV menu instead closes the FUNC menu's text notes page, and with airport data
  // shown its last row reads Hide Airport Data.
  EXPECT_EQ(Menus(), (Lines{"99  [1112,21,1264,69]", "15 TopBarDEVmenuReloadSettings [1113,22,1263,38]",
                            "15 TopBarDEVmenuReloadDataFiles [1113,37,1263,53]",
                            "15 TopBarDEVmenuToggleData [1113,52,1263,68]"}));
  EXPECT_FALSE(d.FuncTextNotesPageOpen);
  EXPECT_EQ(Texts().back(), "Hide Airport Data");
}

TEST_F(TopBarMenusTest, HighlightsOfEachStyle) {
  OpenDisplay();
  CAXscreen& d = Screen();
  d.SetMenuOpen = d.SetLabelsPageOpen = true;
  d.LabelLayouts = {};
  gInteraction.MouseOverId = "TopBarSETmenuDisplay";
  // Each edge or fill is reduced to its kind and top: in style 0, 21 is the main panel, 22 the
  // hovered Display row, the two 37s the Labels page's panel and the open Labels row, and 55 and
  // 70 the value boxes of PosX and PosY.
  auto edgesAndFills = [&] {
    Menus();
    std::vector<std::string> out;
    for (const auto& r : platform::Records(LastDc())) {
      if (r.op != DrawOp::Edge && r.op != DrawOp::FillRect) continue;
      out.push_back((r.op == DrawOp::Edge ? "edge " : "fill ") + std::to_string(r.rect.top));
    }
    return out;
  };
  // Style 0: both panels raised, the hovered row and the open submenu's row
  // raised, the value boxes sunken.
  EXPECT_EQ(edgesAndFills(), (Lines{"edge 21", "edge 22", "edge 37", "edge 37", "edge 55", "edge 70"}));
  d.DisplayStyle = 1;
  gInteraction.MouseOverId = "TopBarSETmenuLabels";
  // Style 1: only the hovered row, filled; the value boxes stay.
  EXPECT_EQ(edgesAndFills(), (Lines{"fill 37", "edge 55", "edge 70"}));
}

}  // namespace
