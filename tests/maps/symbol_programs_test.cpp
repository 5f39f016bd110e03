// Symbol programs and the menu tick on a recording surface.
#include "maps/symbol_programs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/surface.h"

namespace {

// Draws on a 100 by 100 recording surface, where each drawing call leaves a record that
// DescribeRecord turns into text.
class SymbolProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { dc_ = platform::CreateSurfaceDC(100, 100, platform::Backend::Recording); }
  // Each test gets a new surface, so records never carry over between tests.
  void TearDown() override { DeleteDC(dc_); }

  std::vector<std::string> Drawn() const {
    std::vector<std::string> lines;
    for (const platform::DrawRecord& r : platform::Records(dc_)) lines.push_back(platform::DescribeRecord(r));
    return lines;
  }
  // The records are cleared first, so the result holds only this program's drawing. The program is
  // drawn with a red pen, a blue brush and the anchor at (50,40).
  std::vector<std::string> DrawMap(const std::vector<SymbolOp>& ops) {
    platform::ClearRecords(dc_);
    SymbolProgram program;
    for (const SymbolOp& op : ops) program.Add(op);
    DrawMapSymbol(dc_, program, RGB(255, 0, 0), RGB(0, 0, 255), 50, 40);
    return Drawn();
  }

  HDC dc_ = nullptr;
};

TEST_F(SymbolProgramTest, EachOperationAtTheAnchor) {
  const std::string pen = " pen #FF0000 w1 style0";
  const std::string brush = " brush #0000FF";
  struct Case {
    std::vector<SymbolOp> ops;
    std::vector<std::string> drawn;
  };
  // Each operation's first value picks the drawing, and the coordinates that follow are offsets
  // from the anchor. In the first case, 2 draws from the current point to (55,40), 1 moves to
  // (50,45) without drawing, and 2 draws on to (50,50). For the ellipse, centre (51,41) with radii
  // 3 and 2 gives [48,39,55,44], one past the centre plus the radius on the right and bottom.
  const Case cases[] = {
      // The current point starts at the anchor.
      {{{2, 5, 0}, {1, 0, 5}, {2, 0, 10}}, {"Line (50,40) (55,40)" + pen, "Line (50,45) (50,50)" + pen}},
      {{{3, -1, 2}}, {"Pixel (49,42) #FF0000"}},
      // Angles counter-clockwise from the x axis, y down: 90 degrees is up.
      {{{4, 0, 0, 10, 5, 0, 90}}, {"Arc [40,35,61,46]" + pen}},
      {{{5, 0, 0, 10, 10, 90, 180}}, {"Pie [40,30,61,51]" + pen + brush}},
      {{{6, 1, 1, 3, 2}}, {"Ellipse [48,39,55,44]" + pen + brush}},
      // An odd count of values: the last one has no partner.
      {{{7, 0, 0, 4, 0, 4, 4, 9}}, {"Polygon (50,40) (54,40) (54,44)" + pen + brush}},
      // Both corners are filled.
      {{{8, -1, -1, 1, 1}}, {"FillRect [49,39,52,42]" + brush}},
      {{{9, 0, 0, 3, 3, 0, 360}}, {"Arc [47,37,54,44]" + pen}},
      // Unknown codes and short operations are skipped.
      {{{0, 1, 1}, {12, 1, 1}, {6, 1, 1, 3}, {2}, {}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ops));
    // The trace prints the operations of the failing case.
    EXPECT_EQ(DrawMap(c.ops), c.drawn);
  }
}

TEST_F(SymbolProgramTest, ArcEndsAreThePointsAtTheirAngles) {
  // The third arc has equal start and end angles of 30.
  DrawMap({{4, 0, 0, 10, 5, 0, 90}, {9, 0, 0, 3, 2, 0, 0}, {4, 0, 0, 4, 4, 30, 30}});
  const auto& records = platform::Records(dc_);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].radial1.x, 60);  // (cx + 10, cy)
  EXPECT_EQ(records[0].radial1.y, 40);
  EXPECT_EQ(records[0].radial2.x, 50);  // (cx, cy - 5)
  EXPECT_EQ(records[0].radial2.y, 35);
  // A full turn starts and ends on the right of the ellipse.
  EXPECT_EQ(records[1].radial1.x, 53);
  EXPECT_EQ(records[1].radial2.x, 53);
  EXPECT_EQ(records[1].radial1.y, 40);
  // Equal angles: the whole ellipse, as the drawing layer does.
  EXPECT_DOUBLE_EQ(records[2].sweepDegrees, 360.0);
}

TEST_F(SymbolProgramTest, MapSymbolsCleanUpAfterThemselves) {
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 1, 1));
  HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
  SelectObject(dc_, pen);
  SelectObject(dc_, brush);
  const platform::LiveObjectCounts before = platform::LiveObjects();
  DrawMapSymbol(dc_, {{5, 0, 0, 3, 3, 0, 90}, {6, 0, 0, 2, 2}, {7, 0, 0, 1, 0, 1, 1}, {8, 0, 0, 1, 1}}, 0, 0, 5, 5);
  EXPECT_EQ(platform::LiveObjects(), before);
  // SelectObject returns the object selected before it, so getting back pen and brush shows that
  // DrawMapSymbol put the caller's selections back.
  EXPECT_EQ(SelectObject(dc_, pen), pen);
  EXPECT_EQ(SelectObject(dc_, brush), brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST_F(SymbolProgramTest, TargetSymbolsDrawWithTheCallersPenAndBrush) {
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 255, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 9));
  const platform::LiveObjectCounts before = platform::LiveObjects();
  // The target symbol draws with the given pen and brush, and only the pixel takes the separate
  // colour RGB(7,7,7). The ellipse at anchor (10,10) with radii 2 gives [8,8,13,13].
  DrawTargetSymbol(dc_, {{6, 0, 0, 2, 2}, {3, 1, 1}, {8, 0, 0, 0, 0}}, pen, brush, RGB(7, 7, 7), 10, 10);
  // No pen or brush is left behind, and none is deleted that the caller still holds.
  EXPECT_EQ(platform::LiveObjects(), before);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Ellipse [8,8,13,13] pen #00FF00 w2 style0 brush #000009",
                                               "Pixel (11,11) #070707", "FillRect [10,10,11,11] brush #000009"}));
  // Both stay selected for the caller.
  EXPECT_EQ(SelectObject(dc_, static_cast<HPEN>(GetStockObject(BLACK_PEN))), pen);
  EXPECT_EQ(SelectObject(dc_, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST_F(SymbolProgramTest, HugeOperandsStayInsideThePixelRange) {
  const std::int32_t big = 2147483647;
  // Every operand is the largest int32, so anchor plus offset would overflow if added unchecked.
  DrawMap({{6, big, big, big, big}, {7, big, -big, big, big, -big, big}, {2, big, big}});
  for (const platform::DrawRecord& r : platform::Records(dc_)) {
    for (const POINT& p : r.points) {
      // Only x against +200000000, y against -200000000 and the rectangle's right edge are
      // checked.
      EXPECT_LE(p.x, 200000000);
      EXPECT_GE(p.y, -200000000);
    }
    EXPECT_LE(r.rect.right, 200000000);
  }
}

TEST_F(SymbolProgramTest, TickGeometry) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  // The tick's vertex lands on (20,30), with the short arm rising to the left to (15,22) and the
  // long arm rising to the right to (28,15) at this scale.
  DrawTick(dc_, pen, 20, 30, 1.5);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Line (15,22) (20,30) pen #010203 w1 style0",
                                               "Line (20,30) (28,15) pen #010203 w1 style0"}));
  // The stock pen is selected first so the tick's pen is not deleted while still selected.
  SelectObject(dc_, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
  DeleteObject(pen);
}

}  // namespace
