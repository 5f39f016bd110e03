// The frame every list window shares: header strip, row separators, the
// scroll bar with its objects and thumb, the wheel target and the clamp of
// the first row.
#include "display/lists/list_window_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/drawing_objects.h"
#include "interaction/interaction_state.h"
#include "support/drawing_test_display.h"

namespace {

// Each window colour is set to its own small value so that a drawn record can be matched by
// colour: #040404 is the slider background and #030303 the window background.
class ListWindowFrameTest : public drawing_test::DrawingDisplayFixture {
 protected:
  void SetUp() override {
    // The interaction state is reset before and after each test so that cursor and wheel values
    // cannot carry over from one test to the next.
    DrawingDisplayFixture::SetUp();
    ResetInteractionState();
    auto& s = Screen();
    s.Color_WForeground = RGB(1, 1, 1);
    s.Color_WForeground2 = RGB(2, 2, 2);
    s.Color_WBackground = RGB(3, 3, 3);
    s.Color_WSlider_Bg = RGB(4, 4, 4);
  }
  void TearDown() override {
    ResetInteractionState();
    DrawingDisplayFixture::TearDown();
  }

  // Turns each registered object of one type into "id [left,top,right,bottom]", with " movable"
  // added when it can be dragged, in registration order, so that a whole layout can be compared as
  // one vector.
  std::vector<std::string> ObjectsOf(int type) {
    std::vector<std::string> out;
    for (const auto& o : Record().objects) {
      if (o.type != type) continue;
      out.push_back(std::string(o.id) + " [" + std::to_string(o.area.left) + "," + std::to_string(o.area.top) + "," +
                    std::to_string(o.area.right) + "," + std::to_string(o.area.bottom) + "]" +
                    (o.moveable ? " movable" : ""));
    }
    return out;
  }

  // The scroll bar of window 18 at (100, 100, 400, 300), track from 131.
  void DrawBar(ScrollRows rows, int thumbShrink = 0) {
    // Objects are cleared first, and records are cleared after the drawing set is built, so only
    // this bar's objects and draw calls remain.
    Record().objects.clear();
    HDC dc = NewSurface();
    WindowDrawingSet set(dc, Screen());
    platform::ClearRecords(dc);
    DrawScrollBar(dc, Screen(), set, 18, RECT{100, 100, 400, 300}, 131, rows, thumbShrink);
  }
};

TEST_F(ListWindowFrameTest, ScrollBarObjectsAndThumbFollowTheRowsShown) {
  // Travel 299 - 131 - 36 = 132 pixels; rows 10 to 19 of 40 take a quarter.
  DrawBar({10, 40, 10});
  EXPECT_EQ(ObjectsOf(18), (std::vector<std::string>{
                               "up [385,132,398,144]",
                               "down [385,286,398,298] movable",
                               "sliderup [385,143,398,177]",
                               "vslider [385,177,398,222] movable",
                               "sliderdown [385,222,398,287]",
                           }));
  // The first two records are the bar's background fill and its edge, one pixel wider than the
  // buttons on each side (384 to 399). The checks below pick out the up arrow, the down arrow and
  // the thumb, which is drawn last.
  const std::vector<std::string> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 7u);
  EXPECT_EQ(drawn[0], "FillRect [384,131,399,299] brush #040404");
  EXPECT_EQ(drawn[1], "Edge [384,131,399,299] edge8 sides15");
  // The arrows point up and down inside their buttons.
  EXPECT_NE(drawn[3].find("Polygon (388,140) (391,134) (394,140)"), std::string::npos) << drawn[3];
  EXPECT_NE(drawn[5].find("Polygon (388,289) (391,294) (394,289)"), std::string::npos) << drawn[5];
  EXPECT_NE(drawn[6].find("RoundRect [385,177,398,222]"), std::string::npos) << drawn[6];

  // The last page: the thumb reaches the bottom of its travel; a shrink of
  // 2 pixels (the stands list) shortens it.
  DrawBar({30, 40, 10});
  // On rows 30 to 39 of 40, the thumb keeps its 45-pixel height and ends at 288. A shrink of 2
  // makes it start one pixel higher, at 242, and end two pixels higher, at 286.
  EXPECT_EQ(ObjectsOf(18)[3], "vslider [385,243,398,288] movable");
  DrawBar({30, 40, 10}, 2);
  EXPECT_EQ(ObjectsOf(18)[3], "vslider [385,242,398,286] movable");
}

TEST_F(ListWindowFrameTest, FrameDrawsTheHeaderStripAndLeavesTheListFontForTheRows) {
  HDC dc = NewSurface();
  WindowDrawingSet set(dc, Screen());
  platform::ClearRecords(dc);
  // Window 17 has a header strip from 115 to 131. The title object covers the top 15 pixels up to
  // 15 from the right edge, the close button is a 10-pixel square, and the body object "bg" runs
  // from the strip down to the bottom.
  DrawListFrame(dc, Screen(), Screen(), set, 17, "ABCD STANDS", "bg", RECT{100, 100, 300, 200}, 115, 131);
  const std::vector<std::string> drawn = Drawn();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[drawn.size() - 2], "FillRect [101,115,299,131] brush #030303");
  EXPECT_EQ(drawn.back(), "Edge [101,115,299,131] edge1 sides15");
  // The frame leaves the foreground text colour and left, baseline alignment on the surface for
  // the rows drawn after it.
  EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
  EXPECT_EQ(GetTextAlign(dc), TA_LEFT | TA_BASELINE);
  EXPECT_EQ(ObjectsOf(17), (std::vector<std::string>{"title [100,100,285,115] movable", "close [287,103,297,113]",
                                                     "bg [100,115,300,200]"}));

  platform::ClearRecords(dc);
  // For 160 the separator is drawn at y 147. It runs from one pixel inside the left edge to the
  // given right end, in the background colour.
  DrawRowSeparator(dc, set, ListScale::Current(), 100, 283, 160);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Line (101,147) (283,147) pen #030303 w1 style0"}));
}

TEST_F(ListWindowFrameTest, WheelIsOfferedOnlyUnderTheCursorAndSwallowedWhenNothingScrolls) {
  // Nothing is offered while another window is under the cursor. When window 18 is under it, both
  // the hover kind and the wheel target take the wheel value. With nothing to scroll, both take
  // the negated value.
  gShared.WheelTarget = 0;
  OfferWheelTarget(18, ArrivalsListWheel, true);
  EXPECT_EQ(gInteraction.HoverKind, 0);
  gInteraction.WindowUnderCursor = 18;
  OfferWheelTarget(18, ArrivalsListWheel, true);
  EXPECT_EQ(gInteraction.HoverKind, 10002);
  EXPECT_EQ(gShared.WheelTarget.load(), 10002);
  OfferWheelTarget(18, ArrivalsListWheel, false);
  EXPECT_EQ(gInteraction.HoverKind, -10002);
  EXPECT_EQ(gShared.WheelTarget.load(), -10002);
}

TEST(ListFirstRow, ClampShowsTheLastPageOrEverything) {
  // Example: first row 45 of 50 with 10 shown becomes 40, the start of the last page. Three rows
  // that fit in ten start at 0, and a negative first row becomes 0.
  EXPECT_EQ(ClampFirstRow(45, 50, 10), 40);
  EXPECT_EQ(ClampFirstRow(3, 50, 10), 3);
  EXPECT_EQ(ClampFirstRow(7, 3, 10), 0);
  EXPECT_EQ(ClampFirstRow(-4, 50, 10), 0);
}

}  // namespace
