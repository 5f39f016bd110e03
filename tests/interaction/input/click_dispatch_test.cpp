/*
 * Runs the single-click and display-function paths of the interaction code through the host
 * simulator. Each case registers one object on the ClickTest display, clicks it, then reads the
 * shared interaction state or the simulator's transcript of host calls. ClickOn clears the
 * transcript before clicking, so every count and first event belongs to that click alone. The
 * cases cover the window menu, redraw requests, z-order, label object ids, note deletion, target
 * selection and label clicks in the main and inset windows.
 */
#include "interaction/input/click_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/click_test_support.h"
#include "interaction/interaction_state.h"

namespace {

using click_test::ClickTest;

TEST_F(ClickTest, RightClickOnAPictureTogglesItsWindowMenu) {
  InteractionState& ui = gInteraction;
  ui.RawVideoSubmenuOpen = true;
  // The expected position 130,110 is the centre of the area ClickScreen registers every object at
  // (100..160 by 100..120). Opening the menu also closes the raw-video submenu set open above.
  ClickOn(99302, "offset", 3);
  EXPECT_EQ(ui.WindowMenuOwner, 99392);
  EXPECT_EQ(ui.WindowMenuPos.x, 130);
  EXPECT_EQ(ui.WindowMenuPos.y, 110);
  EXPECT_FALSE(ui.RawVideoSubmenuOpen);

  // A second right click on the same picture closes its menu, leaving owner 0.
  ClickOn(99302, "offset", 3);
  EXPECT_EQ(ui.WindowMenuOwner, 0);

  ClickOn(99302, "offset", 3);
  ClickOn(99401, "offset", 3);
  EXPECT_EQ(ui.WindowMenuOwner, 99491);
  ClickOn(99012, "APW", 3);
  EXPECT_EQ(ui.WindowMenuOwner, 99912);
}

TEST_F(ClickTest, OtherClicksCloseTheWindowMenuExceptItsOwnEntries) {
  struct Case {
    int type;
    const char* id;
    int button;
    bool labelsPage;
    bool staysOpen;
  };
  const Case cases[] = {
      {99392, "WindowMenuDisplay", 1, false, true},
      {99491, "WindowMenuLabels", 1, false, true},
      {99912, "WindowMenuX", 1, false, true},
      {15, "TopBarSETmenuLabelsAFL", 1, true, true},
      {15, "TopBarSETmenuLabelsAFL", 1, false, false},
      {15, "TopBarSETmenu", 1, true, false},
      {99, "rwbg", 1, false, false},
      {99302, "offset", 1, false, false},
      {99302, "title", 3, false, false},
      {18, "title", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.id);
    // Each case starts with a window menu open under owner 99390.
    gInteraction.WindowMenuOwner = 99300 + 90;
    // The labels entry keeps the menu open only while the labels page is open; the same id with
    // the page closed shuts it.
    gInteraction.LabelsSubmenuOpen = c.labelsPage;
    ClickOn(c.type, c.id, c.button);
    EXPECT_EQ(gInteraction.WindowMenuOwner != 0, c.staysOpen);
  }
}

TEST_F(ClickTest, EveryClickEndsWithOneRedrawRequest) {
  AddFlight("KLM1");
  AddTarget("PRIM1");
  // Notes and delete mode are set so that the note clicks take their erasing path. The ids include
  // one that names no flight ("NOPLAN"), and each click must still leave exactly one
  // requestRefresh.
  gInteraction.TextNotes.resize(2);
  gInteraction.NoteDeleteMode = true;
  struct Case {
    int type;
    std::string id;
    int button;
  };
  const std::vector<Case> cases = {
      {99, "rwbg", 1},      {5, "0", 1},          {5, "1", 3},          {15, "TopBarSETmenu", 1},
      {17, "title", 1},     {21, "title", 1},     {2102, "3", 1},       {1001, "PRIM1", 1},
      {1002, "KLM1", 3},    {1202, "KLM1:6", 1},  {1201, "PRIM1:1", 1}, {1203, "NOPLAN:1", 1},
      {99302, "offset", 3}, {99421, "KLM1:1", 1}, {99500, "mode", 1},   {99999, "WindowMenuX", 1},
      {1150, "KLM1:1", 1},  {99350, "x", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.id);
    ClickOn(c.type, c.id, c.button);
    EXPECT_EQ(Count("requestRefresh"), 1u);
  }
}

TEST_F(ClickTest, ZOrderMovesOneIdToTheTopOrTheBottom) {
  DisplayWindowState& display = Screen();
  // 20 goes to the end when brought to the front and to the start when sent back; repeating either
  // leaves the order as it is.
  display.ZOrder = {17, 20, 18};
  BringWindowToFront(display, 20);
  EXPECT_EQ(display.ZOrder, (std::vector<int>{17, 18, 20}));
  BringWindowToFront(display, 20);
  EXPECT_EQ(display.ZOrder, (std::vector<int>{17, 18, 20}));
  SendWindowToBack(display, 20);
  EXPECT_EQ(display.ZOrder, (std::vector<int>{20, 17, 18}));
  SendWindowToBack(display, 20);
  EXPECT_EQ(display.ZOrder, (std::vector<int>{20, 17, 18}));
}

TEST(LabelObjectIdTest, SplitsAtTheFirstColon) {
  struct Case {
    const char* id;
    const char* callsign;
    int code;
  };
  // The callsign is the text before the first colon and the code is read from what follows. So
  // "ABC:32:1" gives 32, and a missing number reads as 0.
  const Case cases[] = {
      {"ABC123:6", "ABC123", 6}, {"ABC123", "ABC123", 0}, {"ABC:32:1", "ABC", 32}, {"ABC:", "ABC", 0}, {":9", "", 9},
  };
  for (const Case& c : cases) {
    const LabelObjectId id = SplitLabelObjectId(c.id);
    EXPECT_EQ(id.Callsign, c.callsign) << c.id;
    EXPECT_EQ(id.Code, c.code) << c.id;
  }
}

TEST_F(ClickTest, NoteClickInDeleteModeErasesThatNote) {
  gInteraction.TextNotes = {TextNote({}, "A"), TextNote({}, "B"), TextNote({}, "C")};
  gInteraction.NoteDeleteMode = true;
  // A right click leaves the notes and the mode alone.
  ClickOn(5, "1", 3);
  EXPECT_EQ(gInteraction.TextNotes.size(), 3u);
  EXPECT_TRUE(gInteraction.NoteDeleteMode);

  // The left click erases note 1 ("B"), so "C" moves to index 1, delete mode ends and the map
  // content is refreshed once.
  ClickOn(5, "1", 1);
  ASSERT_EQ(gInteraction.TextNotes.size(), 2u);
  EXPECT_EQ(gInteraction.TextNotes[1].Text, "C");
  EXPECT_FALSE(gInteraction.NoteDeleteMode);
  EXPECT_EQ(Count("refreshMapContent"), 1u);

  gInteraction.NoteDeleteMode = true;
  // An index past the end of the list erases nothing.
  ClickOn(5, "7", 1);
  EXPECT_EQ(gInteraction.TextNotes.size(), 2u);
}

TEST_F(ClickTest, TargetClicksSelectTheAircraftAndRightClicksOnGroundSwitchHeadingLines) {
  AddFlight("KLM1");
  AddTarget("PRIM1");
  // In ground mode a left click only selects the aircraft, while a right click selects it and
  // switches the heading line on. Outside ground mode the right click leaves the line as it was.
  gInteraction.GroundModeActive = true;
  ClickOn(1002, "KLM1", 1);
  ASSERT_EQ(Count("asel"), 1u);
  EXPECT_EQ(Events("asel")[0].Text("callsign"), "KLM1");
  EXPECT_FALSE(Screen().Track_Heading_Line);

  ClickOn(1001, "PRIM1", 3);
  EXPECT_EQ(Events("asel")[0].Text("callsign"), "PRIM1");
  EXPECT_TRUE(Screen().Track_Heading_Line);

  gInteraction.GroundModeActive = false;
  ClickOn(1002, "KLM1", 3);
  EXPECT_TRUE(Screen().Track_Heading_Line);
}

TEST_F(ClickTest, LabelClickWithFlightPlanSelectsItAndRunsTheField) {
  AddFlight("KLM1");
  ClickOn(1202, "KLM1:1", 1);
  ASSERT_EQ(Count("asel"), 1u);
  const auto started = Events("startTagFunction");
  ASSERT_GE(started.size(), 1u);
  EXPECT_EQ(started[0].Text("callsign"), "KLM1");
  EXPECT_EQ(started[0].Int("fn"), 112);
  // The item text depends on the object type: "-" for 1202 and "S" for 1203.
  EXPECT_EQ(started[0].Text("itemText"), "-");

  ClickOn(1203, "KLM1:1", 1);
  EXPECT_EQ(Events("startTagFunction")[0].Text("itemText"), "S");
}

TEST_F(ClickTest, LabelClickWithoutFlightPlanOffersToCorrelateOnALeftCallsignClick) {
  AddTarget("PRIM1", "T42");
  // Without a flight plan, a left click on code 1 starts function 113 under this plug-in's name,
  // for the target's system id T42 rather than its callsign.
  ClickOn(1201, "PRIM1:1", 1);
  EXPECT_EQ(Events("asel")[0].Text("callsign"), "PRIM1");
  const auto started = Events("startTagFunction");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Text("callsign"), "T42");
  EXPECT_EQ(started[0].Text("itemText"), "-");
  EXPECT_EQ(started[0].Text("functionPlugIn"), "Apronis plugin");
  EXPECT_EQ(started[0].Int("fn"), 113);

  // A right click still selects the target but starts nothing, and code 6 starts nothing either.
  ClickOn(1201, "PRIM1:1", 3);
  EXPECT_EQ(Count("asel"), 1u);
  EXPECT_EQ(Count("startTagFunction"), 0u);
  ClickOn(1201, "PRIM1:6", 1);
  EXPECT_EQ(Count("startTagFunction"), 0u);
}

TEST_F(ClickTest, LabelsOfInsetWindowsNeedTheWindowAndALeftOrRightClick) {
  AddFlight("KLM1", false);
  Screen().TowerWindows.push_back(DisplayWindow::Tower(2));
  Screen().ApproachWindows.push_back(DisplayWindow::Approach(1));

  // Only one tower window exists, so 99431 finds none. Button 2 is ignored even on the existing
  // window.
  ClickOn(99431, "KLM1:6", 1);  // TSW window 1 does not exist
  EXPECT_EQ(Count("asel"), 0u);
  ClickOn(99430, "KLM1:6", 2);
  EXPECT_EQ(Count("asel"), 0u);

  // The flight plan of the callsign, although no target is correlated.
  ClickOn(99430, "KLM1:6", 1);
  EXPECT_EQ(Count("asel"), 1u);
  EXPECT_EQ(Events("startTagFunction")[0].Int("fn"), 117);
  ClickOn(99310, "KLM1:6", 1);
  EXPECT_EQ(Events("startTagFunction")[0].Int("fn"), 117);

  // In pro mode APP labels take the correlated flight plan: there is none.
  gShared.Equip_ProMode = true;
  // In pro mode the APP label finds no correlated plan, so it selects the target without starting
  // a function.
  ClickOn(99310, "KLM1:6", 1);
  EXPECT_EQ(Count("startTagFunction"), 0u);
  EXPECT_EQ(Events("asel")[0].Text("callsign"), "KLM1");  // the target only
}

}  // namespace
