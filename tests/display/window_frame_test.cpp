// Window frames in both looks: what is drawn, what is registered with the
// host, the body colour of each window family, and the clean-up.
#include "display/window_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/interaction_state.h"
#include "support/drawing_test_display.h"

namespace {

using drawing_test::TestScreen;

// Fixture that draws one window frame per call on a fresh recording surface and reads back both
// the drawing and the objects registered on the display record.
class WindowFrameTest : public drawing_test::DrawingDisplayFixture {
 protected:
  // Each colour slot gets a distinct grey, so a record's colour names the slot it came from:
  // #030303 is the title bar, #060606 the second background, and so on.
  void SetUp() override {
    DrawingDisplayFixture::SetUp();
    // Clears hover state, so a WindowUnderCursor left by another test cannot box a close button
    // here.
    ResetInteractionState();
    TestScreen& s = Screen();
    s.Color_WForeground = RGB(1, 1, 1);
    s.Color_WBorder = RGB(2, 2, 2);
    s.Color_WTitleBar = RGB(3, 3, 3);
    s.Color_WTitleButton = RGB(4, 4, 4);
    s.Color_WTitleText = RGB(5, 5, 5);
    s.Color_WBackground2 = RGB(6, 6, 6);
    s.Color_WBackground4 = RGB(7, 7, 7);
    s.Color_AppPath_Background = RGB(8, 8, 8);
    s.Color_APP_Background = RGB(9, 9, 9);
    s.Color_TSW_Background = RGB(10, 10, 10);
  }
  void TearDown() override {
    // RoundedLookBoxesTheCloseButtonOnlyUnderTheCursor sets gInteraction.WindowUnderCursor;
    // resetting it here keeps it from reaching later tests.
    ResetInteractionState();
    DrawingDisplayFixture::TearDown();
  }

  // Draws a frame at (100, 50, 200, 120) and gives the drawing.
  std::vector<std::string> Frame(int type, bool zoom, bool useKindColour = false) {
    // Clearing first makes Objects() list only what this frame registered.
    Record().objects.clear();
    HDC dc = NewSurface();
    // The body is registered under the type 18 and id "body" passed here; the last three flags are
    // useKindColour, the flag that makes both title and body movable, and zoom.
    DrawWindowFrame(Screen(), Screen(), dc, type, "Title", 18, "body", 100, 50, 200, 120, useKindColour, true, zoom);
    return Drawn();
  }
  std::vector<std::string> Objects() const { return ObjectLines(); }
};

// Classic look: a 15-pixel title strip (y 50 to 65), a 10-pixel close button 3 pixels in from the
// right edge, and text with align 24, which is TA_LEFT | TA_BASELINE.
TEST_F(WindowFrameTest, ClassicLook) {
  const std::string fg = " pen #010101 w1 style0";
  const std::string border = " pen #020202 w1 style0";
  EXPECT_EQ(Frame(99300, true), (std::vector<std::string>{
                                    "Rectangle [100,50,200,65]" + border + " brush #030303",
                                    // The close button with its cross and raised edge.
                                    "FillRect [187,53,197,63] brush #040404",
                                    "Line (195,54) (187,62)" + fg,
                                    "Line (188,54) (196,62)" + fg,
                                    "Edge [187,53,197,63] edge1 sides15",
                                    // Zoom in and out, 30 and 45 pixels further left.
                                    "FillRect [157,53,167,63] brush #040404",
                                    "Line (161,54) (161,61)" + fg,
                                    "Line (158,57) (165,57)" + fg,
                                    "Edge [157,53,167,63] edge1 sides15",
                                    "FillRect [142,53,152,63] brush #040404",
                                    "Line (143,57) (150,57)" + fg,
                                    "Edge [142,53,152,63] edge1 sides15",
                                    "Text (105,62) \"Title\" colour #050505 font \"System\" 16 align 24",
                                    "Rectangle [100,65,200,120]" + border + " brush #060606",
                                }));
  // The movable title area stops at x 185, two pixels short of the close button at 187, so a drag
  // there is not taken as a click on close.
  EXPECT_EQ(Objects(), (std::vector<std::string>{"99300 title [100,50,185,65] movable", "99300 close [187,53,197,63]",
                                                 "99300 scale+ [157,53,167,63]", "99300 scale- [142,53,152,63]",
                                                 "18 body [100,65,200,120] movable"}));
}

TEST_F(WindowFrameTest, RoundedLookBoxesTheCloseButtonOnlyUnderTheCursor) {
  Screen().DisplayStyle = 1;
  const std::string border = " pen #020202 w1 style0";
  const std::string text = " pen #050505 w1 style0";
  // u = (5 + 13) / 2 = 9: two-pixel strokes between x 187 and 195, y 54 and 62.
  const std::vector<std::string> cross = {"Line (188,54) (195,61)", "Line (188,55) (195,62)", "Line (194,54) (187,61)",
                                          "Line (194,55) (187,62)"};
  // The rounded title is drawn 20 pixels high, to y 70, but the body rectangle starts at 65 and is
  // drawn last, covering the lower rounding. Text align 30 is TA_CENTER (6) | TA_BASELINE (24).
  std::vector<std::string> expected = {"RoundRect [100,50,200,70]" + border + " brush #030303"};
  for (const std::string& line : cross) expected.push_back(line + text);
  expected.push_back("Text (142,62) \"Title\" colour #050505 font \"System\" 16 align 30");
  expected.push_back("Rectangle [100,65,200,120]" + border + " brush #060606");
  EXPECT_EQ(Frame(99400, false), expected);

  // Hovering is keyed by window type, so naming this frame's type is enough to mark it as under
  // the cursor.
  gInteraction.WindowUnderCursor = 99400;
  expected = {"RoundRect [100,50,200,70]" + border + " brush #030303",
              "RoundRect [182,50,200,68]" + border + " brush #040404"};
  for (const std::string& line : cross) expected.push_back(line + border);
  expected.push_back("Text (142,62) \"Title\" colour #050505 font \"System\" 16 align 30");
  expected.push_back("Rectangle [100,65,200,120]" + border + " brush #060606");
  EXPECT_EQ(Frame(99400, false), expected);
  // The close object's area follows the box, 182..200 by 50..68, instead of the classic 10-pixel
  // square.
  EXPECT_EQ(Objects()[1], "99400 close [182,50,200,68]");
  // The title is centred, then the alignment goes back to left and baseline.
  EXPECT_EQ(GetTextAlign(Dc()), TA_LEFT | TA_BASELINE);
}

TEST_F(WindowFrameTest, RoundedZoomButtons) {
  Screen().DisplayStyle = 1;
  const std::vector<std::string> drawn = Frame(99300, true);
  // Skips the title RoundRect and its four cross lines at the front, and the title text and body
  // rectangle at the back, leaving only the zoom buttons.
  const std::vector<std::string> zoom(drawn.begin() + 5, drawn.end() - 2);
  const std::string border = " pen #020202 w1 style0";
  EXPECT_EQ(zoom, (std::vector<std::string>{
                      "RoundRect [157,50,175,65]" + border + " brush #030303",
                      "Line (165,54) (165,62)" + border,
                      "Line (166,54) (166,62)" + border,
                      "Line (161,57) (171,57)" + border,
                      "Line (161,58) (171,58)" + border,
                      "RoundRect [138,50,156,65]" + border + " brush #030303",
                      "Line (142,57) (152,57)" + border,
                      "Line (142,58) (152,58)" + border,
                  }));
}

// useKindColour picks the body colour by type: 99001 gets the app-path colour, 99302 the app
// colour, 99400 the TSW colour, and 18 and 99100 the fourth background. Without it, 99302 gets the
// second background.
TEST_F(WindowFrameTest, BodyColourByWindowFamily) {
  struct Case {
    int type;
    bool useKindColour;
    COLORREF body;
  };
  const Case cases[] = {
      {99302, false, RGB(6, 6, 6)},   {99001, true, RGB(8, 8, 8)}, {99302, true, RGB(9, 9, 9)},
      {99400, true, RGB(10, 10, 10)}, {18, true, RGB(7, 7, 7)},    {99100, true, RGB(7, 7, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Frame(c.type, false, c.useKindColour);
    // The body rectangle is the last record, so its brush is the body colour.
    EXPECT_EQ(platform::Records(Dc()).back().brush.colour, c.body);
  }
  // With the TSW colour set to 999999999, a 99401 window gets the fourth background instead.
  Screen().Color_TSW_Background = 999999999;
  Frame(99401, false, true);
  EXPECT_EQ(platform::Records(Dc()).back().brush.colour, RGB(7, 7, 7));
}

TEST_F(WindowFrameTest, ScaledFrameAndCleanUp) {
  gSettings.System_GUI_Scale_Windows = 2.0;
  HDC dc = NewSurface();
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(3, 2, 1));
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  // Equal counts before and after show that the frame deletes every pen and brush it creates.
  const platform::LiveObjectCounts before = platform::LiveObjects();
  DrawWindowFrame(Screen(), Screen(), dc, 17, "Stands", 17, "list", 10, 10, 210, 200, false, false, true);
  EXPECT_EQ(platform::LiveObjects(), before);
  // SelectObject returns the object it replaces, which shows the frame put the caller's pen and
  // brush back. Swapping in stock objects also deselects them before they are deleted.
  EXPECT_EQ(SelectObject(dc, static_cast<HPEN>(GetStockObject(BLACK_PEN))), pen);
  EXPECT_EQ(SelectObject(dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), brush);
  DeleteObject(pen);
  DeleteObject(brush);
  // A 30-pixel title strip and pens two pixels wide.
  const auto& records = platform::Records(dc);
  // A scale of 2.0 doubles the 15-pixel strip to 30 (y 10 to 40) and the pen width from 1 to 2.
  EXPECT_EQ(platform::DescribeRecord(records.front()), "Rectangle [10,10,210,40] pen #020202 w2 style0 brush #030303");
  // Passing false where Frame passes true leaves the body without the movable mark.
  EXPECT_EQ(Objects().back(), "17 list [10,40,210,200]");
}

}  // namespace
