// The menu drawing rules on a recording surface: panel, rows, highlight,
// headings, disabled and greyed lines, ticks, value boxes and the objects
// registered; and the helpers the menus' clicks share.
#include "interaction/menus/menu_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing_test_display.h"

namespace {

using drawing_test::TestScreen;

// Distinct colours let each recorded line show which object drew it: 090909 panel, 010101 tick and
// foreground, 020202 grey tick and second foreground, 070707 highlight.
class MenuEngineTest : public drawing_test::DrawingDisplayFixture {
 protected:
  void SetUp() override {
    DrawingDisplayFixture::SetUp();
    Screen();
    pen_ = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    tick_ = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    greyTick_ = CreatePen(PS_SOLID, 1, RGB(2, 2, 2));
    brush_ = CreateSolidBrush(RGB(9, 9, 9));
    highlight_ = CreateSolidBrush(RGB(7, 7, 7));
    look_.CharWidth = 8.0;
    look_.PanelPen = pen_;
    look_.PanelBrush = brush_;
    look_.HighlightBrush = highlight_;
    look_.TickPen = tick_;
    look_.GreyTickPen = greyTick_;
    look_.Foreground = RGB(1, 1, 1);
    look_.Foreground2 = RGB(2, 2, 2);
  }
  // Deletes the recording surface and the five GDI objects made in SetUp.
  void TearDown() override {
    if (Dc()) DeleteDC(Dc());
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(pen_), static_cast<HGDIOBJ>(tick_), static_cast<HGDIOBJ>(greyTick_),
                           static_cast<HGDIOBJ>(brush_), static_cast<HGDIOBJ>(highlight_)})
      DeleteObject(object);
    DrawingDisplayFixture::TearDown();
  }

  // Clears registered objects so ObjectLines reflects this draw alone, and puts the surface's own
  // pen and brush back after drawing.
  std::vector<std::string> Draw(const MenuPanel& panel, const std::vector<MenuEntry>& entries) {
    Record().objects.clear();
    HDC dc = NewSurface();
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DrawMenu(Screen(), dc, look_, panel, entries);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    return Drawn();
  }

  MenuLook look_;
  HPEN pen_, tick_, greyTick_;
  HBRUSH brush_, highlight_;
};

// Char width 8, spacing 3: rows start at y 21 and step 15, text at x 10 + 24 = 34. Moused-over
// Beta is raised; the heading is neither raised nor registered, and disabled Gamma is left out of
// the objects. The panel registers as type 99 with an empty id, entries as 15.
TEST_F(MenuEngineTest, PlainMenuInTheClassicLook) {
  look_.MouseOverId = "B";
  const MenuPanel panel = PlainMenuPanel(look_, RECT{10, 20, 110, 70}, 3.0);
  const std::vector<std::string> drawn =
      Draw(panel, {MenuItem("Alpha", "A").Tick(true), MenuItem("Beta", "B").OpensSubmenu(false), MenuHeading("Head---"),
                   MenuItem("Gamma", "G").DisabledIf(true).OpensSubmenu(true)});
  const std::string font = " font \"System\" 16 align 24";
  EXPECT_EQ(drawn, (std::vector<std::string>{
                       "Rectangle [10,20,110,70] pen #090909 w1 style0 brush #090909",
                       "Edge [10,20,110,70] edge1 sides15",
                       // Rows H + s = 16 high, one H = 15 apart; ticks 1.5 C left of the text at 3 C.
                       "Line (19,28) (22,33) pen #010101 w1 style0",
                       "Line (22,33) (27,23) pen #010101 w1 style0",
                       "Text (34,33) \"Alpha\" colour #010101" + font,
                       "Edge [11,36,109,52] edge1 sides15",
                       "Text (34,48) \"Beta\" colour #010101" + font,
                       "Text (93,48) \">\" colour #010101" + font,
                       "Text (34,63) \"Head---\" colour #010101" + font,
                       // Disabled: grey, unregistered, raised while its submenu is open.
                       "Edge [11,66,109,82] edge1 sides15",
                       "Text (34,78) \"Gamma\" colour #020202" + font,
                       "Text (93,78) \">\" colour #020202" + font,
                   }));
  EXPECT_EQ(ObjectLines(),
            (std::vector<std::string>{"99  [10,20,110,70]", "15 A [11,21,109,37]", "15 B [11,36,109,52]"}));
}

// Rows register with type 99391 and panel id wmbg. Entries placed with At(32) draw text at x 40,
// Label at x 8. Moused-over Value is filled with the highlight brush and its value box gets an
// edge; greyed rows still register, Label with its own type 15.
TEST_F(MenuEngineTest, ValueMenuInTheFlatLook) {
  look_.DisplayStyle = 1;
  look_.EntryType = 99391;
  look_.PanelType = 99391;
  look_.PanelId = "wmbg";
  look_.MouseOverId = "V";
  MenuPanel panel = ValueMenuPanel(look_, RECT{0, 0, 160, 60});
  NarrowToValueBoxes(look_, panel, 1.5);
  const std::vector<std::string> drawn =
      Draw(panel, {MenuItem("Open", "O").At(32).Tick(true).OpensSubmenu(true),
                   MenuItem("Value", "V").At(32).WithValue(MenuCountText(5)).GreyIf(true),
                   MenuItem("Label", "L").OfType(15).Tick(true).GreyIf(true)});
  const std::string font = " font \"System\" 16 align 24";
  EXPECT_EQ(drawn, (std::vector<std::string>{
                       "Rectangle [0,0,160,60] pen #090909 w1 style0 brush #090909",
                       // No raised edges in the flat look; an open submenu alone marks nothing.
                       "Line (25,10) (28,15) pen #010101 w1 style0",
                       "Line (28,15) (33,5) pen #010101 w1 style0",
                       "Text (40,15) \"Open\" colour #010101" + font,
                       "Text (139,15) \">\" colour #010101" + font,
                       "FillRect [20,18,155,33] brush #070707",
                       "Edge [123,18,155,32] edge8 sides15",
                       "Text (40,30) \"Value\" colour #020202" + font,
                       "Text (127,30) \"  5\" colour #020202" + font,
                       "Line (25,40) (28,45) pen #020202 w1 style0",
                       "Line (28,45) (33,35) pen #020202 w1 style0",
                       "Text (8,45) \"Label\" colour #020202" + font,
                   }));
  EXPECT_EQ(ObjectLines(), (std::vector<std::string>{"99391 wmbg [0,0,160,60]", "99391 O [20,3,155,18]",
                                                     "99391 V [20,18,155,33]", "15 L [20,33,155,48]"}));
}

// Hundreds of feet are zero-padded to three characters after any minus: 5000 gives 050, 150 gives
// 002, -150 gives -02. MenuCountText pads to width three; MenuEditText is the bare number.
TEST_F(MenuEngineTest, EditAreasAndNumberTexts) {
  const RECT area = MenuEditArea(RECT{10, 20, 110, 36}, 7.5, -0.5);
  EXPECT_EQ((std::vector<int>{area.left, area.top, area.right, area.bottom}), (std::vector<int>{77, 21, 107, 34}));
  struct Case {
    int feet;
    const char* text;
  };
  for (const Case& c :
       {Case{5000, "050"}, Case{99900, "999"}, Case{-1000, "-10"}, Case{150, "002"}, Case{-150, "-02"}}) {
    EXPECT_EQ(MenuHundredsOfFeet(c.feet), c.text) << c.feet;
  }
  EXPECT_EQ(MenuCountText(5), "  5");
  EXPECT_EQ(MenuCountText(-30), "-30");
  EXPECT_EQ(MenuEditText(-7), "-7");
}

}  // namespace
