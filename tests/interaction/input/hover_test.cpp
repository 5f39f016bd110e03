/*
 * Drives HandleScreenObjectHover through a fixture and checks what one hover changes in the global
 * gInteraction and gShared state, and whether it asks for a redraw. Each HoverOver call clears the
 * simulator transcript first, so the redraw it reports belongs to that hover alone. The cases
 * cover label items, the background, map-selection rows, window-menu entries and the top bar. A
 * last table pins the object-type-to-window mapping of WindowOfObject.
 */
#include "interaction/input/hover.h"

#include <gtest/gtest.h>

#include <string>

#include "interaction/click_test_support.h"
#include "interaction/interaction_state.h"

namespace {

using click_test::ClickTest;

class HoverTest : public ClickTest {
 protected:
  // Hovers the object; tells whether the handler asked for a redraw.
  bool HoverOver(int type, const std::string& id) {
    // Screen() is called before the transcript is cleared, so anything it records is not counted
    // as this hover's redraw.
    Screen();
    Sim().transcript().Clear();
    HandleScreenObjectHover(Screen(), Screen(), type, id.c_str(), POINT{10, 10}, RECT{});
    // Any requestRefresh event counts as a redraw; the helper does not check that there was
    // exactly one.
    return Count("requestRefresh") > 0;
  }
};

TEST_F(HoverTest, ALabelItemIsHoveredUntilTheCursorIsOverTheBackground) {
  InteractionState& ui = gInteraction;
  // A non-zero WindowMenuOwner lets the test see a label hover close the window menu.
  ui.WindowMenuOwner = 99390;
  EXPECT_TRUE(HoverOver(1202, "ABC123:6"));
  EXPECT_EQ(ui.HoveredCallsign, "ABC123");
  EXPECT_EQ(ui.HoveredLabelItem, "ABC123:6");
  EXPECT_EQ(ui.WindowMenuOwner, 0);
  EXPECT_FALSE(HoverOver(1202, "ABC123:6")) << "nothing changed";
  EXPECT_TRUE(HoverOver(1202, "ABC123")) << "the whole label is another item";

  // Every field set here must be reset to zero by the background hover; each is checked below.
  ui.DragSide = 1;
  ui.WindowMenuOwner = 99491;
  ui.HoverKind = 10001;
  gShared.WheelTarget = 10001;
  EXPECT_TRUE(HoverOver(99, "rwbg"));
  EXPECT_EQ(ui.HoveredCallsign, "");
  EXPECT_EQ(ui.HoveredLabelItem, "");
  EXPECT_EQ(ui.DragSide, 0);
  EXPECT_EQ(ui.WindowMenuOwner, 0);
  EXPECT_EQ(ui.WindowUnderCursor, 0);
  EXPECT_EQ(ui.HoverKind, 0);
  EXPECT_EQ(gShared.WheelTarget.load(), 0);
  EXPECT_FALSE(HoverOver(99, "rwbg")) << "the background again changes nothing";
}

TEST_F(HoverTest, MapSelectionRowsAndMenuEntriesBecomeTheHoverId) {
  InteractionState& ui = gInteraction;
  // The type chooses the prefix of a map-selection row's id: 2102 gives MWM: and 2101 gives MWF:,
  // and both put window 21 under the cursor.
  EXPECT_TRUE(HoverOver(2102, "M1"));
  EXPECT_EQ(ui.MouseOverId, "MWM:M1");
  EXPECT_EQ(ui.WindowUnderCursor, 21);
  EXPECT_FALSE(HoverOver(2102, "M1"));
  EXPECT_TRUE(HoverOver(2101, "F1"));
  EXPECT_EQ(ui.MouseOverId, "MWF:F1");

  // With the menu owned by 99392, hovering one of its own entries keeps it open and sets
  // WindowUnderCursor to 99302.
  ui.WindowMenuOwner = 99392;
  EXPECT_TRUE(HoverOver(99392, "WindowMenuDisplay")) << "menu entries always redraw";
  EXPECT_TRUE(HoverOver(99392, "WindowMenuDisplay"));
  EXPECT_EQ(ui.MouseOverId, "WindowMenuDisplay");
  EXPECT_EQ(ui.WindowMenuOwner, 99392) << "its own entries keep the menu open";
  EXPECT_EQ(ui.WindowUnderCursor, 99302);
}

TEST_F(HoverTest, TheFirstHoverOverAHiddenTopBarOnlyRevealsIt) {
  InteractionState& ui = gInteraction;
  // With the bar closed, the first hover spends its redraw on opening it and leaves MouseOverId
  // empty; only the second hover takes the entry's id.
  Screen().TopBarOpen = false;
  EXPECT_TRUE(HoverOver(15, "TopBarSETmenu"));
  EXPECT_TRUE(Screen().TopBarOpen);
  EXPECT_EQ(ui.MouseOverId, "");
  EXPECT_TRUE(HoverOver(15, "TopBarSETmenu"));
  EXPECT_EQ(ui.MouseOverId, "TopBarSETmenu");
  EXPECT_FALSE(HoverOver(15, "TopBarSETmenu"));

  // The bar's area clears the hover id once after the cursor came in.
  EXPECT_TRUE(HoverOver(99, "TopBarArea"));
  EXPECT_EQ(ui.MouseOverId, "");
  EXPECT_TRUE(ui.TopBarHoverCleared);
  EXPECT_FALSE(HoverOver(99, "TopBarArea"));
}

TEST_F(HoverTest, TopBarEntriesCloseTheWindowMenuUnlessItsLabelsPageBorrowsThem) {
  struct Case {
    bool labelsPage;
    const char* id;
    bool staysOpen;
  };
  // Only the labels page together with a TopBarSETmenuLabels entry keeps the menu open; the page
  // alone or the entry alone does not.
  const Case cases[] = {
      {true, "TopBarSETmenuLabelsAFL", true},
      {false, "TopBarSETmenuLabelsAFL", false},
      {true, "TopBarSETmenu", false},
  };
  Screen().TopBarOpen = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The owner and page flag are set again for each case, because a closing case leaves
    // WindowMenuOwner at zero.
    gInteraction.WindowMenuOwner = 99491;
    gInteraction.LabelsSubmenuOpen = c.labelsPage;
    HoverOver(15, c.id);
    EXPECT_EQ(gInteraction.WindowMenuOwner != 0, c.staysOpen);
    if (c.staysOpen) {
      EXPECT_EQ(gInteraction.WindowUnderCursor, 99401) << "the menu's window stays under the cursor";
    }
  }
}

TEST(HoverWindow, ObjectsBelongToTheirWindows) {
  // Each pair is an object type and the window WindowOfObject must give for it; 17, 99205 and 1203
  // map to themselves.
  const std::pair<int, int> cases[] = {{2101, 21},       {2102, 21},       {17, 17},         {99310, 99300},
                                       {99395, 99305},   {99433, 99403},   {99612, 99012},   {99999, 99099},
                                       {99205, 99205},   {1203, 1203}};
  for (const auto& [type, window] : cases) EXPECT_EQ(WindowOfObject(type), window) << type;
}

}  // namespace
