/*
 * Runs display functions by id with an edit text and checks where the parsed value lands: the
 * display, one window, or every window of a kind. Values are clamped into ranges, label offsets
 * are divided by the track scale, and a changed value requests a refresh. Which window gets a
 * value depends on gInteraction.WindowMenuOwner and the per-kind sync settings in gSettings;
 * further tests cover list rebuilds, rotation, text notes, flight plan search and ids that do
 * nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interaction/click_test_support.h"
#include "settings/settings_state.h"

namespace {

using click_test::ClickScreen;
using click_test::ClickTest;

class DisplayFunctionTest : public ClickTest {
 protected:
  // Two APP, two TSW and two approach-path windows.
  void AddWindows() {
    for (int i = 0; i < 2; ++i) {
      Screen().ApproachWindows.push_back(DisplayWindow::Approach(i + 1));
      Screen().TowerWindows.push_back(DisplayWindow::Tower(i + 2));
      Screen().ApproachPathWindows.emplace_back();
    }
  }
};

// Traced cases: " 7 dots" reads as 7 and "-3" clamps to 0; track prediction 250 clamps to 99 and
// 1200 seconds to 999; filter 133 reads "5" as 500 and floors "-15" and empty text at -1000; 134
// keeps "1000" but reads "100" as 10000, empty giving 99900; "abc" for stand items and "3" for map
// items both end at 5.
TEST_F(DisplayFunctionTest, ValueEditsAreReadAndClampedIntoTheDisplaysSettings) {
  struct Case {
    int id;
    const char* text;
    std::function<int(ClickScreen&)> value;
    int expected;
  };
  const auto dotsGnd = [](ClickScreen& d) { return d.Track_HistoryDots_GND; };
  const auto low = [](ClickScreen& d) { return d.System_TowerMode_AltFilter_Low; };
  const auto high = [](ClickScreen& d) { return d.System_TowerMode_AltFilter_High; };
  const auto aal = [](ClickScreen& d) { return d.System_GroundMode_AltFilter_AAL; };
  const auto standItems = [](ClickScreen& d) { return d.List_Stand_Items; };
  const Case cases[] = {
      {102, " 7 dots", dotsGnd, 7},
      {102, "-3", dotsGnd, 0},
      {103, "250", [](ClickScreen& d) { return d.Track_PredictionLine_TWR; }, 99},
      {111, "12", [](ClickScreen& d) { return d.Track_HistoryDots_TWR; }, 12},
      {124, "30", [](ClickScreen& d) { return d.Track_HistoryDots_APP; }, 19},
      {126, "45", [](ClickScreen& d) { return d.Track_PredictionLine_APP; }, 45},
      {138, "4", [](ClickScreen& d) { return d.Track_HistoryDots_APW; }, 4},
      {145, "1200", [](ClickScreen& d) { return d.Track_PredictionLine_APW_sec; }, 999},
      {122, "150", [](ClickScreen& d) { return d.RawVideo_Brightness; }, 100},
      {123, "20", [](ClickScreen& d) { return d.RawVideo_Afterglow; }, 20},
      {125, "11", [](ClickScreen& d) { return d.RawVideo_MaxHistory; }, 10},
      {133, "5", low, 500},
      {133, "-15", low, -1000},
      {133, "", low, -1000},
      {134, "1000", high, 1000},
      {134, "100", high, 10000},
      {134, "", high, 99900},
      {132, "0", aal, 100},
      {132, "", aal, 99900},
      {132, "2500", aal, 2500},
      {119, "abc", standItems, 5},
      {119, "2000", standItems, 999},
      {128, "12", [](ClickScreen& d) { return d.List_Arrival_Items; }, 12},
      {129, "13", [](ClickScreen& d) { return d.List_Departure_Items; }, 13},
      {130, "14", [](ClickScreen& d) { return d.List_Alerts_Items; }, 14},
      {146, "3", [](ClickScreen& d) { return d.Window_Maps_Items; }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
    Function(c.id, c.text);
    EXPECT_EQ(c.value(Screen()), c.expected);
    EXPECT_EQ(Count("requestRefresh"), 1u);
  }
}

// Only the three traffic-list counts zero NextListRebuild; the stand list count (119) leaves it
// alone.
TEST_F(DisplayFunctionTest, ListItemEditsRebuildTheTrafficLists) {
  for (int id : {128, 129, 130}) {
    gShared.NextListRebuild = 50;
    Function(id, "10");
    EXPECT_EQ(gShared.NextListRebuild, 0) << id;
  }
  gShared.NextListRebuild = 50;
  Function(119, "10");
  EXPECT_EQ(gShared.NextListRebuild, 50);
}

// With TSW sync on, 102 sets the display and both tower windows. With sync off the target is the
// window whose menu is open: 99491 picks the second tower window, while 99390, of another kind,
// and 99495, naming no window, change nothing.
TEST_F(DisplayFunctionTest, InsetValuesFollowTheWindowRule) {
  AddWindows();
  ClickScreen& d = Screen();
  const auto dots = [&] {
    return std::to_string(d.Track_HistoryDots_GND) + " " + std::to_string(d.TowerWindows[0].HistoryDots) + " " +
           std::to_string(d.TowerWindows[1].HistoryDots);
  };
  Function(102, "3");
  EXPECT_EQ(dots(), "3 3 3");  // synchronised

  gSettings.Window_TSW_Sync_Display = false;
  Function(102, "4");
  EXPECT_EQ(dots(), "4 3 3");  // no window menu: the display
  gInteraction.WindowMenuOwner = 99491;
  Function(102, "5");
  EXPECT_EQ(dots(), "4 3 5");  // the window of the open menu
  gInteraction.WindowMenuOwner = 99390;
  Function(102, "6");
  EXPECT_EQ(dots(), "4 3 5");  // a menu of another kind
  gInteraction.WindowMenuOwner = 99495;
  Function(102, "7");
  EXPECT_EQ(dots(), "4 3 5");  // a window that does not exist
  EXPECT_EQ(Count("requestRefresh"), 1u);

  // Raw video has no sync setting.
  gInteraction.WindowMenuOwner = 99490;
  Function(122, "40");
  EXPECT_EQ(d.TowerWindows[0].RawVideoBrightness, 40);
  EXPECT_NE(d.RawVideo_Brightness, 40);

  // 99901 is the second approach-path window's menu, as the unsynchronised edit shows; with APW
  // sync on both windows take 30 seconds.
  gInteraction.WindowMenuOwner = 99901;
  Function(145, "30");
  EXPECT_EQ(d.ApproachPathWindows[0].predictionSeconds, 30);
  EXPECT_EQ(d.ApproachPathWindows[1].predictionSeconds, 30);
  gSettings.Window_APW_Sync_Display = false;
  Function(138, "8");
  EXPECT_EQ(d.ApproachPathWindows[1].historyDots, 8);
  EXPECT_NE(d.ApproachPathWindows[0].historyDots, 8);
}

TEST_F(DisplayFunctionTest, SyncWithoutWindowsSetsOnlyTheDisplay) {
  Function(102, "9");
  EXPECT_EQ(Screen().Track_HistoryDots_GND, 9);
}

// 131 and 136 write to approach windows only: with no menu or a tower menu (99490) they change
// nothing and request no refresh. With 99391, filter 50 becomes 5000 on both synced windows;
// unsynced, 1500 extensions clamp to 999 on the second alone.
TEST_F(DisplayFunctionTest, ApproachWindowValuesNeedAnApproachWindowMenu) {
  AddWindows();
  ClickScreen& d = Screen();
  for (int id : {131, 136}) {
    gInteraction.WindowMenuOwner = id == 131 ? 0 : 99490;
    Function(id, "50");
    EXPECT_EQ(Count("requestRefresh"), 0u) << id;
  }
  EXPECT_EQ(d.ApproachWindows[0].AltFilter, 0);
  EXPECT_EQ(d.ApproachWindows[0].Extensions, 0);

  gInteraction.WindowMenuOwner = 99391;
  Function(131, "50");
  EXPECT_EQ(d.ApproachWindows[0].AltFilter, 5000);
  EXPECT_EQ(d.ApproachWindows[1].AltFilter, 5000);
  gSettings.Window_APP_Sync_Display = false;
  Function(136, "1500");
  EXPECT_EQ(d.ApproachWindows[1].Extensions, 999);
  EXPECT_EQ(d.ApproachWindows[0].Extensions, 0);
  EXPECT_EQ(Count("requestRefresh"), 1u);
}

// With track scale 1.5 the typed offset is divided: 30 gives 20, 200 gives 133 clamped to 99, -200
// clamps to -99, 3 gives 2. A change clears the display's placed labels and only the matching
// window kind's maps: 109 clears approach windows, 140 approach-path windows. 31 yields 20 again,
// so nothing is cleared or refreshed.
TEST_F(DisplayFunctionTest, DefaultLabelOffsetsAreUnscaledAndResetPlacedLabels) {
  AddWindows();
  ClickScreen& d = Screen();
  gSettings.System_GUI_Scale_Tracks = 1.5;
  d.LabelPlacements["KLM1"] = {};
  d.ApproachWindows[0].LabelOffsetMap["KLM1"] = {};
  d.TowerWindows[0].LabelOffsetMap["KLM1"] = {};
  d.ApproachPathWindows[0].labelOffsets["KLM1"] = {};

  Function(104, "30");
  EXPECT_EQ(d.LabelOffsets[0].dx, 20);
  EXPECT_TRUE(d.LabelPlacements.empty());
  EXPECT_EQ(d.ApproachWindows[0].LabelOffsetMap.size(), 1u);
  EXPECT_EQ(d.TowerWindows[0].LabelOffsetMap.size(), 1u);

  d.LabelPlacements["KLM1"] = {};
  Function(104, "31");  // 20.67 truncates to the current value
  EXPECT_EQ(d.LabelPlacements.size(), 1u);
  EXPECT_EQ(Count("requestRefresh"), 0u);

  Function(108, "200");
  EXPECT_EQ(d.LabelOffsets[2].dy, 99);
  EXPECT_TRUE(d.LabelPlacements.empty());
  Function(109, "-200");
  EXPECT_EQ(d.LabelOffsets[1].dx, -99);
  EXPECT_TRUE(d.ApproachWindows[0].LabelOffsetMap.empty());
  EXPECT_EQ(d.TowerWindows[0].LabelOffsetMap.size(), 1u);
  Function(140, "3");
  EXPECT_EQ(d.LabelOffsets[3].dy, 2);
  EXPECT_TRUE(d.ApproachPathWindows[0].labelOffsets.empty());
  EXPECT_EQ(Count("requestRefresh"), 1u);
}

// Rotation needs an open window menu. -400 clamps to -360 and ends automatic rotation; "45.5E2"
// reads as 45.5, the exponent ignored; empty text restores automatic rotation, keeps the angle and
// refreshes map content instead of the display.
TEST_F(DisplayFunctionTest, RotationOfTheWindowWhoseMenuIsOpen) {
  AddWindows();
  DisplayWindow& window = Screen().TowerWindows[1];
  window.Rotation = 12.0;
  Function(127, "-400");
  EXPECT_EQ(window.Rotation, 12.0);  // no menu open

  gInteraction.WindowMenuOwner = 99491;
  Function(127, "-400");
  EXPECT_EQ(window.Rotation, -360.0);
  EXPECT_FALSE(window.AutoRotation);
  Function(127, "45.5E2");
  EXPECT_EQ(window.Rotation, 45.5);
  EXPECT_EQ(Count("requestRefresh"), 1u);

  Function(127, "");
  EXPECT_TRUE(window.AutoRotation);
  EXPECT_EQ(window.Rotation, 45.5);
  EXPECT_EQ(Count("refreshMapContent"), 1u);
  EXPECT_EQ(Count("requestRefresh"), 0u);
}

// Function 101 acts only while NoteDeleteMode is set: it queues a note with the text, leaves
// delete mode and closes the function menu.
TEST_F(DisplayFunctionTest, TextNoteEditAsksTheNextRefreshForANote) {
  Screen().FuncMenuOpen = true;
  Function(101, "Note text");
  EXPECT_FALSE(gInteraction.NoteCreateRequest);
  EXPECT_TRUE(Screen().FuncMenuOpen);

  gInteraction.NoteDeleteMode = true;
  Function(101, "Taxiway B closed");
  EXPECT_TRUE(gInteraction.NoteCreateRequest);
  EXPECT_EQ(gInteraction.PendingNoteText, "Taxiway B closed");
  EXPECT_FALSE(gInteraction.NoteDeleteMode);
  EXPECT_FALSE(Screen().FuncMenuOpen);
}

// 106 needs CallsignEditPending. "Callsign" only clears that flag; other text is upper-cased and
// starts host tag function 7 with empty plugin and item texts, closing the function menu.
TEST_F(DisplayFunctionTest, FlightPlanSearchOpensTheHostDialogOfTheTypedCallsign) {
  ClickScreen& d = Screen();
  Function(106, "abc123");
  EXPECT_EQ(Count("startTagFunction"), 0u);  // the edit was not open

  d.CallsignEditPending = true;
  d.FuncMenuOpen = true;
  Function(106, "Callsign");
  EXPECT_FALSE(d.CallsignEditPending);
  EXPECT_TRUE(d.FuncMenuOpen);
  EXPECT_EQ(Count("startTagFunction"), 0u);

  d.CallsignEditPending = true;
  Function(106, "abc123");
  EXPECT_FALSE(d.FuncMenuOpen);
  const auto started = Events("startTagFunction");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Text("callsign"), "ABC123");
  EXPECT_EQ(started[0].Text("functionPlugIn"), "");
  EXPECT_EQ(started[0].Text("itemText"), "");
  EXPECT_EQ(started[0].Int("fn"), 7);
}

// Unknown ids, zero and negatives included, must record no host event.
TEST_F(DisplayFunctionTest, UnusedIdsDoNothing) {
  for (int id : {100, 118, 141, 142, 147, 0, -5}) {
    Function(id, "5");
    EXPECT_TRUE(Sim().transcript().Events().empty()) << id;
  }
}

}  // namespace
