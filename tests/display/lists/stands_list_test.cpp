// The stands list: one row per stand name of the display's airport, its
// size and scroll bar, and what the PARKED and INBOUND cells say.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/lists/list_window_frame.h"
#include "lists_test_support.h"
#include "support/stand_records.h"

namespace display_test {
namespace {

// Every test starts from an open display with the stands window open and a page of five rows, so
// the sixth stand added in the first test is what brings in scrolling.
class StandsListTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    OpenDisplay();
    Screen().StandsWindow.Open = true;
    Screen().List_Stand_Items = 5;
  }
  // A stand of EHAM under the display pixel (dx, dy) from the centre.
  Stand& AddStandAt(const std::string& name, int dx = 0, int dy = 0) {
    // Pixel turns the offset into a position, so the stand lies where a target added with the same
    // offset is drawn; the returned record lets a case set its flags after it is stored.
    const EuroScopePlugIn::CPosition p = Pixel(dx, dy);
    return apronis_test::AddStand("EHAM", name, p.m_Latitude, p.m_Longitude);
  }
  // DrawWindow gets the list's draw function and the id its objects are registered under, which
  // Ids and Object below filter on.
  void Draw() { DrawWindow(&DrawStandsList, StandsWindowId); }
};

// Five stands go in but only three rows come out: the second A1 adds no row and keeps the first
// A1's place, and X1 belongs to EDDF.
TEST_F(StandsListTest, EachStandNameOfTheAirportIsOneRowInStoreOrder) {
  AddStandAt("A1");
  AddStandAt("B1234567");
  AddStandAt("A1");
  apronis_test::AddStand("EDDF", "X1");
  AddStandAt("C3");
  Draw();
  CAXscreen& d = Screen();
  EXPECT_EQ(d.StandsWindow.RowCount, 3);
  EXPECT_EQ(Ids(StandsWindowId),
            (std::vector<std::string>{"title", "close", "bg", "STAND:A1", "PARKED:A1", "INBOUND:A1",
                                      "STAND:B1234567", "PARKED:B1234567", "INBOUND:B1234567", "STAND:C3",
                                      "PARKED:C3", "INBOUND:C3"}));
  EXPECT_NE(TextRecord("EHAM STANDS"), nullptr);
  // The eight-character name is drawn shortened; this is the shortened text.
  EXPECT_NE(TextRecord("B12345\x85"), nullptr);
  const ListScale s = ListScale::Current();
  const WindowFrame& f = d.StandsWindow.Frame;
  // The height is the title plus one row more than the rows shown: three rows give 3 + 1 = 4 row
  // heights.
  EXPECT_EQ(f.Right - f.Left, s.W(10) + s.C(28));
  EXPECT_EQ(f.Bottom - f.Top, s.TitleHeight() + 4 * s.RowHeight());

  // Six rows in a window of five: the scroll bar, room for it, and a first
  // row beyond the end pulled back to the last page.
  for (const char* name : {"D4", "E5", "F6"}) AddStandAt(name);
  d.StandsWindow.FirstRow = 99;
  Draw();
  // Six rows with a page of five leave 6 - 5 = 1 as the last possible first row, so 99 comes back
  // to 1 and A1, row 0, is off the page.
  EXPECT_EQ(d.StandsWindow.FirstRow, 1);
  EXPECT_NE(Object(StandsWindowId, "vslider"), nullptr);
  EXPECT_EQ(Object(StandsWindowId, "STAND:A1"), nullptr);
  // The scroll bar widens the frame from W(10) to W(26); the height is the five shown rows plus
  // one.
  EXPECT_EQ(f.Right - f.Left, s.W(26) + s.C(28));
  EXPECT_EQ(f.Bottom - f.Top, s.TitleHeight() + 6 * s.RowHeight());
}

// With no rows one empty row is still shown, so the height is the title plus 1 + 1 row heights and
// only the frame's three objects are registered.
TEST_F(StandsListTest, AnAirportWithoutStandsIsOneEmptyRowHigh) {
  Draw();
  const WindowFrame& f = Screen().StandsWindow.Frame;
  EXPECT_EQ(Screen().StandsWindow.RowCount, 0);
  EXPECT_EQ(f.Bottom - f.Top, ListScale::Current().TitleHeight() + 2 * ListScale::Current().RowHeight());
  EXPECT_EQ(Ids(StandsWindowId), (std::vector<std::string>{"title", "close", "bg"}));
}

TEST_F(StandsListTest, NotDrawnOutsideGroundModeOrWithoutReferencePoint) {
  AddStandAt("A1");
  gInteraction.GroundModeActive = false;
  Draw();
  EXPECT_TRUE(Objects(StandsWindowId).empty());
  gInteraction.GroundModeActive = true;
  // Clearing the latitude alone is enough to stop the drawing; the Open flag stays set in both
  // cases.
  Screen().View.Airport_Refpoint.m_Latitude = 0;
  Draw();
  EXPECT_TRUE(Objects(StandsWindowId).empty());
  EXPECT_TRUE(Screen().StandsWindow.Open);
}

TEST_F(StandsListTest, ParkedAndInboundCells) {
  const COLORREF foreground = Screen().Color_WForeground;
  struct Case {
    const char* what;
    // Builds the case around display pixel (x, 0), away from the others.
    std::function<void(int x)> arrange;
    std::string parked, inbound;
    COLORREF colour;
  };
  const Case cases[] = {
      {"a parked broadcast",
       [this](int x) { AddStandAt("S1", x).parkedCallsign = "KLM1"; }, "KLM1", "", foreground},
      {"an aircraft on the second record of the name",
       [this](int x) {
         AddStandAt("S1", x);
         // Both records share the name S1, so the aircraft on the second record is shown in the
         // single S1 row.
         AddStandAt("S1", x + 50).occupied = true;
         AddTarget("AFR3", x + 50, 0);
       },
       "AFR3", "", foreground},
      {"closed with a flight assigned",
       [this](int x) {
         Stand& s = AddStandAt("S1", x);
         // Closed and assigned: the assigned flight moves to the inbound cell and both cells take
         // the warning colour.
         s.blockedByHand = s.assigned = true;
         gStands.StandAssignments["DLH2"] = {"EHAM", "S1", false};
       },
       "-------", "DLH2", RGB(255, 0, 0)},
      {"blocked", [this](int x) { AddStandAt("S1", x).blocked = true; }, "-------", "",
       RGB(128, 128, 128)},
      {"the assigned flight parked on it",
       [this](int x) {
         Stand& s = AddStandAt("S1", x);
         s.occupied = s.assigned = true;
         gStands.StandAssignments["BAW4"] = {"EHAM", "S1", false};
         // The assigned flight stands on its own stand, so it is shown as parked and not counted
         // as inbound.
         AddTarget("BAW4", x, 0);
       },
       "BAW4", "", foreground},
      {"an area with three aircraft and three inbound, two of them on it",
       [this](int x) {
         Stand& s = AddStandAt("S1", x);
         s.area = true;
         s.radius = 0.1;
         for (const char* c : {"A1", "A2", "A3"}) AddTarget(c, x, 0);
         // Three targets stand inside the area and three flights are assigned to it; A1 and A2 are
         // among those on it, so only IN9 counts as inbound, giving (3) and (1).
         for (const char* c : {"A1", "A2", "IN9"}) gStands.StandAssignments[c] = {"EHAM", "S1", false};
       },
       "(3)", "(1)", foreground},
      {"professional mode: no Mode S, no plan, no secondary radar",
       [this](int x) {
         gShared.Equip_ProMode = true;
         AddStandAt("S1", x).occupied = true;
         // In professional mode, a target with these settings over an occupied stand shows four
         // dashes instead of a callsign.
         AddTarget("N1", x, 0, false).radarFlags = 1;
       },
       "----", "", foreground},
  };
  // The cases sit at x = -300, -200 and so on up to 300, one hundred pixels apart.
  int x = -400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 100;
    // Each case starts from empty stand state without professional mode, with a red warning colour
    // and a grey second foreground, so the expected colours can be told apart.
    ResetStandsState();
    gShared.Equip_ProMode = false;
    Screen().Color_Warning = RGB(255, 0, 0);
    Screen().Color_WForeground2 = RGB(128, 128, 128);
    c.arrange(x);
    Draw();
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 3u);
    // The row's name, parked and inbound cells come last.
    EXPECT_EQ(texts[texts.size() - 3], "S1");
    EXPECT_EQ(texts[texts.size() - 2], c.parked);
    EXPECT_EQ(texts[texts.size() - 1], c.inbound);
    EXPECT_EQ(ColourOf(c.parked), static_cast<long long>(c.colour));
    // Both cells of a row share the case's colour; an empty inbound cell is not looked up.
    if (!c.inbound.empty()) {
      EXPECT_EQ(ColourOf(c.inbound), static_cast<long long>(c.colour));
    }
    // A parked cell holding a count in parentheses registers no PARKED object; a named or dashed
    // parked cell does.
    EXPECT_EQ(Object(StandsWindowId, "PARKED:S1") != nullptr, c.parked.front() != '(');
  }
}

}  // namespace
}  // namespace display_test
