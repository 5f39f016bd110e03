// A known frame drawn through the Windows platform layer (the system's GDI
// on a host surface) and checked pixel by pixel: line ends, a hatched fill
// aligned to the surface's origin and Windows-1252 text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/surface.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class Frame : public ::testing::Test {
 protected:
  void SetUp() override { dc = platform::CreateSurfaceDC(200, 100, platform::Backend::Cairo); }
  void TearDown() override { platform::DeleteSurfaceDC(dc); }

  void Line(int x1, int y1, int x2, int y2, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HPEN old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
  }

  void Hatch(RECT rect, int style) {
    HBRUSH brush = CreateHatchBrush(style, kGreen);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kWhite);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }

  // The rows (or columns) of a rectangle whose every pixel is the colour.
  std::vector<int> FullLines(RECT r, COLORREF colour, bool rows) {
    const int outerEnd = rows ? r.bottom : r.right;
    const int innerStart = rows ? r.left : r.top;
    const int innerEnd = rows ? r.right : r.bottom;
    std::vector<int> lines;
    for (int a = rows ? r.top : r.left; a < outerEnd; ++a) {
      bool full = true;
      for (int b = innerStart; b < innerEnd && full; ++b)
        full = (rows ? GetPixel(dc, b, a) : GetPixel(dc, a, b)) == colour;
      if (full) lines.push_back(a);
    }
    return lines;
  }
  std::vector<int> FullRows(RECT r, COLORREF colour) { return FullLines(r, colour, true); }
  std::vector<int> FullColumns(RECT r, COLORREF colour) { return FullLines(r, colour, false); }

  // The pixels of a box as a string of 0 and 1 (text colour or not).
  std::string Ink(RECT r, COLORREF ink) {
    std::string out;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out += GetPixel(dc, x, y) == ink ? '1' : '0';
    return out;
  }

  HDC dc = nullptr;
};

TEST_F(Frame, SurfaceStartsBlackAndWritesAPng) {
  ASSERT_NE(dc, nullptr);
  const SIZE size = platform::SurfaceSize(dc);
  EXPECT_EQ(size.cx, 200);
  EXPECT_EQ(size.cy, 100);
  EXPECT_EQ(GetPixel(dc, 0, 0), kBlack);
  EXPECT_EQ(GetPixel(dc, 199, 99), kBlack);
  EXPECT_TRUE(platform::WritePng(dc, "win32_frame.png"));
  EXPECT_EQ(DeleteFileA("win32_frame.png"), TRUE);
}

TEST_F(Frame, LinesLeaveOutTheirEndPoint) {
  Line(10, 10, 50, 10, kRed);
  Line(5, 20, 5, 40, kGreen);
  EXPECT_EQ(GetPixel(dc, 10, 10), kRed);
  EXPECT_EQ(GetPixel(dc, 49, 10), kRed);
  EXPECT_EQ(GetPixel(dc, 50, 10), kBlack);
  EXPECT_EQ(GetPixel(dc, 30, 11), kBlack);
  EXPECT_EQ(GetPixel(dc, 5, 20), kGreen);
  EXPECT_EQ(GetPixel(dc, 5, 39), kGreen);
  EXPECT_EQ(GetPixel(dc, 5, 40), kBlack);
}

// Hatches repeat every 8 pixels from the surface's origin, whatever the
// rectangle: two rectangles at different offsets share the same lines.
TEST_F(Frame, HatchedFillsAreAlignedToTheOrigin) {
  const RECT a{8, 8, 40, 40};
  const RECT b{51, 13, 83, 45};
  Hatch(a, HS_CROSS);
  Hatch(b, HS_CROSS);
  for (const RECT& r : {a, b}) {
    const std::vector<int> rows = FullRows(r, kGreen);
    const std::vector<int> columns = FullColumns(r, kGreen);
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(columns.size(), 4u);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i] - rows[i - 1], 8);
    EXPECT_EQ(rows[0] % 8, FullRows(a, kGreen)[0] % 8);
    EXPECT_EQ(columns[0] % 8, FullColumns(a, kGreen)[0] % 8);
  }
  // Between the lines the background colour shows.
  const int y = FullRows(a, kGreen)[0] + 1;
  const int x = FullColumns(a, kGreen)[0] + 1;
  EXPECT_EQ(GetPixel(dc, x, y), kWhite);
  // Outside the rectangle nothing is painted.
  EXPECT_EQ(GetPixel(dc, 7, 20), kBlack);
  EXPECT_EQ(GetPixel(dc, 20, 40), kBlack);
}

// Bytes 0x80 and 0xE9 are the euro sign and e acute in Windows-1252: drawn
// with the ANSI call they must give the very pixels of those characters.
TEST_F(Frame, TextIsWindows1252) {
  HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, "Tahoma");
  HFONT old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kWhite);
  const std::string bytes = "\x80\xE9";
  ASSERT_TRUE(TextOutA(dc, 10, 50, bytes));
  ASSERT_TRUE(TextOutW(dc, 110, 50, L"\u20AC\u00E9", 2));
  SIZE ansi{};
  SIZE wide{};
  ASSERT_TRUE(GetTextExtentPoint32A(dc, bytes, &ansi));
  ASSERT_TRUE(GetTextExtentPoint32W(dc, L"\u20AC\u00E9", 2, &wide));
  SelectObject(dc, old);
  DeleteObject(font);

  EXPECT_EQ(ansi.cx, wide.cx);
  EXPECT_GT(ansi.cx, 0);
  const std::string drawnA = Ink(RECT{10, 50, 10 + ansi.cx, 50 + ansi.cy}, kWhite);
  const std::string drawnW = Ink(RECT{110, 50, 110 + wide.cx, 50 + wide.cy}, kWhite);
  EXPECT_NE(drawnA.find('1'), std::string::npos);
  EXPECT_EQ(drawnA, drawnW);
}

}  // namespace
