// The Labels page shared by the SETTINGS menu and the window menus: which
// fields it lists, its entries, and what clicks on them do.
#include "interaction/menus/label_fields_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/click_test_support.h"

namespace {

using click_test::ClickTest;

// Returns the LabelFields entry of a field code via LabelFieldsIndex; it is indexed by label kind.
class LabelsPageTest : public ClickTest {
 protected:
  LabelFieldFlags& Flags(LabelFieldCode code) {
    return Screen().LabelFields[static_cast<std::size_t>(LabelFieldsIndex(code))];
  }
};

// The first number of each triple is the field code. Of the GND codes, 1 and 13 are not listed and
// 6, used in two slots, appears once; a kind with no layouts gets an empty list.
TEST_F(LabelsPageTest, ListsEachUsedFieldOnceInNameOrder) {
  DisplayData& d = Screen();
  d.LabelLayouts = {};
  d.LabelLayouts[LabelLayoutSlotIndex(LayoutKindGnd, 0, 0)] = {{1, 0, 1}, {6, 9, 1}};
  d.LabelLayouts[LabelLayoutSlotIndex(LayoutKindGnd, 3, 2)] = {{25, 0, 1}, {6, 5, 1}, {15, 0, 1}, {13, 0, 1}};
  d.LabelLayouts[LabelLayoutSlotIndex(LayoutKindApp, 0, 0)] = {{27, 0, 1}};
  EXPECT_EQ(LabelMenuFields(d, LayoutKindGnd), (std::vector<LabelFieldCode>{15, 6, 25}));
  EXPECT_EQ(LabelMenuFields(d, LayoutKindApp), (std::vector<LabelFieldCode>{27}));
  EXPECT_TRUE(LabelMenuFields(d, LayoutKindTwr).empty());
}

// Position rows show offsets padded to three characters, and field ids join the page prefix, the
// Twr kind and the field name. REF is ticked because flag 20 is set for the tower kind; STAND,
// whose flag is clear, is not.
TEST_F(LabelsPageTest, EntriesCarryTheKindAndTheFieldsMenuName) {
  DisplayData& d = Screen();
  Flags(20)[LabelKindTwr] = true;
  Flags(25)[LabelKindTwr] = true;
  Flags(6)[LabelKindTwr] = false;
  MenuLook look;
  look.CharWidth = 10;
  const std::vector<MenuEntry> entries =
      LabelsPageEntries(d, look, {20, 6, 25}, LabelsPageView{"Twr", LabelKindTwr, 5, -20, false});
  std::vector<std::string> lines;
  for (const MenuEntry& e : entries) {
    lines.push_back(e.Text + "|" + e.Id + "|" + std::to_string(e.Indent) + (e.Ticked ? "|tick" : "") +
                    (e.Value ? "|" + *e.Value : ""));
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "Position-||0", "X|TopBarSETmenuLabelsTwrPosX|40|  5", "Y|TopBarSETmenuLabelsTwrPosY|40|-20",
                "Fields---||0", "REF|TopBarSETmenuLabelsTwrREFCODE|40|tick", "STAND|TopBarSETmenuLabelsTwrSTAND|40",
                // WTG has no switch: the bare prefix and never a tick.
                "WTG|TopBarSETmenuLabelsTwr|40"}));
}

// Each known id flips only its own kind's flag. A bare prefix, a partial name (REF for REFCODE),
// an unknown kind or another page's id returns false and changes no flag.
TEST_F(LabelsPageTest, FieldEntriesInvertOneFlag) {
  struct Case {
    const char* id;
    LabelFieldCode code;
    int kind;
  };
  for (const Case& c :
       {Case{"TopBarSETmenuLabelsTwrSID", 4, LabelKindTwr}, Case{"TopBarSETmenuLabelsAppAFL+VS", 24, 0},
        Case{"TopBarSETmenuLabelsGndREFCODE", 20, LabelKindGnd}, Case{"TopBarSETmenuLabelsApwWTC", 8, LabelKindApw}}) {
    SCOPED_TRACE(c.id);
    const LabelFieldFlags before = Flags(c.code);
    EXPECT_TRUE(RunLabelsPageClick(Screen(), Screen(), c.id, RECT{}, 8.0));
    LabelFieldFlags expected = before;
    expected[static_cast<std::size_t>(c.kind)] = !expected[static_cast<std::size_t>(c.kind)];
    EXPECT_EQ(Flags(c.code), expected);
  }
  const auto all = Screen().LabelFields;
  for (const char* id :
       {"TopBarSETmenuLabelsGnd", "TopBarSETmenuLabelsGndREF", "TopBarSETmenuLabelsXxxSID", "TopBarSETmenuLists1"}) {
    EXPECT_FALSE(RunLabelsPageClick(Screen(), Screen(), id, RECT{}, 8.0)) << id;
  }
  EXPECT_EQ(Screen().LabelFields, all);
}

// The edit text is the offset times a scale: Gnd and Twr use the track scale, so -20 gives -30 and
// 20 gives 30; App and Apw use the window scale, so 15 gives 30 and -20 gives -40. Each edit is
// bound to 104, 108, 109 or 140.
TEST_F(LabelsPageTest, PositionEntriesOpenTheirEditWithTheScaledOffset) {
  gSettings.System_GUI_Scale_Tracks = 1.5;
  gSettings.System_GUI_Scale_Windows = 2.0;
  Screen().LabelOffsets = {{{-20, 15}, {15, 15}, {5, 20}, {0, -20}}};
  struct Case {
    const char* id;
    int function;
    const char* text;
    std::vector<std::int64_t> area;
  };
  const Case cases[] = {
      {"TopBarSETmenuLabelsGndPosX", 104, "-30", {78, 21, 110, 38}},
      {"TopBarSETmenuLabelsTwrPosY", 108, "30", {74, 21, 106, 38}},
      {"TopBarSETmenuLabelsAppPosX", 109, "30", {74, 21, 106, 38}},
      {"TopBarSETmenuLabelsApwPosY", 140, "-40", {74, 21, 106, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Cleared so each case sees only its own edit.
    Sim().transcript().Clear();
    ASSERT_TRUE(RunLabelsPageClick(Screen(), Screen(), c.id, RECT{10, 20, 110, 40}, 8.0));
    const auto edits = Events("popupEdit");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].Int("fn"), c.function);
    EXPECT_EQ(edits[0].Text("text"), c.text);
    EXPECT_EQ(edits[0].Ints("area"), c.area);
  }
}

}  // namespace
