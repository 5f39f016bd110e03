// The cairo backend: a small scene rendered to PNG, checked at the pixels
// where a line, a translucent polygon and a text must be; line styles and
// hatch fills at pixel level; a picture blitted at an offset.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdiplus.h"
#include "platform/surface.h"
#include "platform/text_metrics.h"

using namespace platform;

namespace {

constexpr COLORREF kBackground = RGB(20, 40, 60);

HDC Surface(int w, int h) {
  HDC dc = CreateSurfaceDC(w, h, Backend::Cairo);
  RECT all{0, 0, w, h};
  HBRUSH b = CreateSolidBrush(kBackground);
  FillRect(dc, &all, b);
  DeleteObject(b);
  return dc;
}

int CountInBox(HDC dc, RECT box, bool (*test)(COLORREF)) {
  int n = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) n += test(GetPixel(dc, x, y)) ? 1 : 0;
  return n;
}

TEST(CairoBackend, SceneRendersLineTranslucentPolygonAndTextToPng) {
  const LiveObjectCounts before = LiveObjects();
  HDC dc = Surface(120, 80);

  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, 10, 5, nullptr);
  LineTo(dc, 60, 5);

  GpGraphics* g = nullptr;
  GdipCreateFromHDC(dc, &g);
  GpSolidFill* red = nullptr;
  GdipCreateSolidFill(Gdiplus::MakeARGB(128, 255, 0, 0), &red);
  const GpPoint square[4] = {{70, 10}, {110, 10}, {110, 40}, {70, 40}};
  GdipFillPolygonI(g, red, square, 4, Gdiplus::FillModeAlternate);
  GdipDeleteBrush(red);
  GdipDeleteGraphics(g);

  HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "NoSuchFace");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  TextOutA(dc, 10, 70, "W\xB0W");
  SIZE extent;
  GetTextExtentPoint32A(dc, "W\xB0W", &extent);

  const std::string png = ::testing::TempDir() + "apronis_scene.png";
  ASSERT_TRUE(WritePng(dc, png));
  FILE* f = std::fopen(png.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char magic[4] = {};
  EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
  std::fclose(f);
  std::remove(png.c_str());
  EXPECT_EQ(magic[1], 'P');

  // The line covers 10..59 on row 5; its end point is left out.
  EXPECT_EQ(GetPixel(dc, 10, 5), RGB(255, 255, 0));
  EXPECT_EQ(GetPixel(dc, 59, 5), RGB(255, 255, 0));
  EXPECT_EQ(GetPixel(dc, 60, 5), kBackground);
  EXPECT_EQ(GetPixel(dc, 30, 6), kBackground);
  // Half-transparent red over the background.
  const COLORREF mixed = GetPixel(dc, 90, 25);
  EXPECT_NEAR(GetRValue(mixed), (255 + 20) / 2, 2);
  EXPECT_NEAR(GetGValue(mixed), 40 / 2, 2);
  EXPECT_NEAR(GetBValue(mixed), 60 / 2, 2);
  EXPECT_EQ(GetPixel(dc, 69, 25), kBackground);
  // A face that is not installed still draws, with real metrics.
  EXPECT_GT(extent.cx, 20);
  EXPECT_GT(extent.cy, 15);
  const int lit = CountInBox(dc, RECT{10, 70 - extent.cy, 10 + extent.cx, 70},
                             [](COLORREF c) { return GetRValue(c) > 200 && GetBValue(c) > 200; });
  EXPECT_GT(lit, 20);
  EXPECT_EQ(CountInBox(dc, RECT{10 + extent.cx + 2, 50, 120, 80},
                       [](COLORREF c) { return c != kBackground; }),
            0);

  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  DeleteObject(font);
  DeleteObject(pen);
  DeleteDC(dc);
  EXPECT_EQ(LiveObjects(), before);
}

TEST(CairoBackend, CosmeticStylesStepPixelByPixel) {
  HDC dc = Surface(100, 20);
  struct Case {
    int style;
    const char* row;  // the first 24 pixels: # pen, . gap
  };
  const Case cases[] = {
      {PS_DOT, "###...###...###...###..."},
      {PS_DASH, "##################......"},
      {PS_DASHDOT, "#########......###......"},
      {PS_ALTERNATE, "#.#.#.#.#.#.#.#.#.#.#.#."},
  };
  int y = 2;
  for (const Case& c : cases) {
    HPEN pen = CreatePen(c.style, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, 90, y);
    std::string row;
    for (int x = 0; x < 24; ++x) row += GetPixel(dc, x, y) == RGB(255, 255, 255) ? '#' : '.';
    EXPECT_EQ(row, c.row) << "style " << c.style;
    SelectObject(dc, old);
    DeleteObject(pen);
    y += 3;
  }
  // In opaque mode the gaps take the background colour.
  HPEN dot = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dc, dot);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 0, 255));
  MoveToEx(dc, 0, 18, nullptr);
  LineTo(dc, 10, 18);
  EXPECT_EQ(GetPixel(dc, 4, 18), RGB(0, 0, 255));
  SelectObject(dc, old);
  DeleteObject(dot);

  // A line whose ends lie millions of pixels away still draws its visible part.
  HPEN solid = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  old = SelectObject(dc, solid);
  MoveToEx(dc, -5000000, 19, nullptr);
  LineTo(dc, 5000000, 19);
  for (int x : {0, 50, 99}) EXPECT_EQ(GetPixel(dc, x, 19), RGB(255, 0, 0)) << x;
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 3000000, 3000000);
  EXPECT_EQ(GetPixel(dc, 19, 19), RGB(255, 0, 0));
  SelectObject(dc, old);
  DeleteObject(solid);
  DeleteDC(dc);
}

TEST(CairoBackend, HatchBrushLeavesGapsTransparentOrFillsThemWhenOpaque) {
  HDC dc = Surface(32, 16);
  HBRUSH cross = CreateHatchBrush(HS_CROSS, RGB(255, 0, 0));
  HGDIOBJ oldBrush = SelectObject(dc, cross);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  SetBkMode(dc, TRANSPARENT);
  const POINT left[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
  Polygon(dc, left, 4);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 255, 0));
  const POINT right[4] = {{16, 0}, {32, 0}, {32, 16}, {16, 16}};
  Polygon(dc, right, 4);
  // Lines of the pattern every 8 pixels from the surface origin.
  EXPECT_EQ(GetPixel(dc, 8, 3), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 3, 8), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 3, 3), kBackground);
  EXPECT_EQ(GetPixel(dc, 24, 5), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 19, 5), RGB(0, 255, 0));
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(cross);

  // A GDI+ hatch with a translucent background: the gaps are blended.
  GpGraphics* g = nullptr;
  GdipCreateFromHDC(dc, &g);
  GpHatch* hatch = nullptr;
  GdipCreateHatchBrush(Gdiplus::HatchStyleHorizontal, 0xFFFFFFFF, 0x00000000, &hatch);
  GdipFillRectangleI(g, hatch, 0, 0, 8, 8);
  EXPECT_EQ(GetPixel(dc, 4, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 4, 1), kBackground);
  GdipDeleteBrush(hatch);
  GdipDeleteGraphics(g);
  DeleteDC(dc);
}

TEST(CairoBackend, PictureIsCopiedAtAnOffsetWithinTheClip) {
  SetScreenBackend(Backend::Cairo);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 20);
  ReleaseDC(nullptr, screen);
  SetScreenBackend(Backend::Recording);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  RECT all{0, 0, 20, 20};
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  FillRect(memory, &all, yellow);
  DeleteObject(yellow);

  HDC dc = Surface(60, 40);
  IntersectClipRect(dc, 0, 0, 35, 40);
  BitBlt(dc, 30, 10, 20, 20, memory, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(dc, 29, 15), kBackground);
  EXPECT_EQ(GetPixel(dc, 30, 10), RGB(255, 255, 0));
  EXPECT_EQ(GetPixel(dc, 34, 29), RGB(255, 255, 0));
  EXPECT_EQ(GetPixel(dc, 35, 15), kBackground) << "outside the clip";
  EXPECT_EQ(GetPixel(dc, 31, 30), kBackground);

  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  DeleteDC(dc);
}

}  // namespace

// Drawing on a surface that does not record reuses the state it copied from
// the selected objects: a pen made where a deleted one was, and the selected
// brush after a fill with a brush of its own, must still be the ones drawn.
TEST(CairoBackend, ObjectsMadeAgainAndBrushesAfterFillRectDrawTheirOwnColours) {
  HDC dc = Surface(40, 20);
  for (const COLORREF colour : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HPEN previous = SelectObject(dc, pen);
    MoveToEx(dc, 0, 2, nullptr);
    LineTo(dc, 40, 2);
    EXPECT_EQ(GetPixel(dc, 20, 2), colour);
    SelectObject(dc, previous);
    DeleteObject(pen);
  }

  HBRUSH selected = CreateSolidBrush(RGB(255, 255, 0));
  HBRUSH other = CreateSolidBrush(RGB(0, 255, 255));
  HBRUSH previousBrush = SelectObject(dc, selected);
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
  const RECT box{0, 5, 10, 10};
  FillRect(dc, &box, other);
  Rectangle(dc, 20, 5, 30, 10);
  EXPECT_EQ(GetPixel(dc, 5, 7), RGB(0, 255, 255));
  EXPECT_EQ(GetPixel(dc, 25, 7), RGB(255, 255, 0));
  SelectObject(dc, previousPen);
  SelectObject(dc, previousBrush);
  DeleteObject(selected);
  DeleteObject(other);
  DeleteDC(dc);
}

// A host that lists only texts keeps only text records on its surfaces with
// pixels: the background's and the frame's own, the blit bringing the
// background's texts along while its pixels carry the rest. A bitmap made
// compatible with such a surface keeps texts alone too; a surface without
// pixels still keeps everything, since its records are its picture.
TEST(CairoBackend, SurfaceKeepingTextRecordsKeepsTextsAloneButPaintsAll) {
  HDC background = CreateSurfaceDC(40, 20, Backend::Cairo, true);
  KeepRecordsOf(background, {DrawOp::Text});
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ previous = SelectObject(background, pen);
  MoveToEx(background, 0, 2, nullptr);
  LineTo(background, 40, 2);
  SelectObject(background, previous);
  DeleteObject(pen);
  TextOutA(background, 5, 5, "BG");
  HBITMAP bitmap = CreateCompatibleBitmap(background, 10, 10);
  HDC memory = CreateCompatibleDC(background);
  HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
  Rectangle(memory, 0, 0, 5, 5);
  TextOutA(memory, 0, 0, "M");

  HDC frame = CreateSurfaceDC(40, 20, Backend::Cairo, true);
  KeepRecordsOf(frame, {DrawOp::Text});
  BitBlt(frame, 0, 0, 40, 20, background, 0, 0, SRCCOPY);
  Rectangle(frame, 30, 10, 35, 15);
  TextOutA(frame, 20, 5, "FG");
  EXPECT_EQ(GetPixel(frame, 20, 2), RGB(255, 0, 0)) << "the background's line is in the pixels";

  HDC recording = CreateSurfaceDC(40, 20, Backend::Recording);
  KeepRecordsOf(recording, {DrawOp::Text});
  Rectangle(recording, 0, 0, 5, 5);

  auto texts = [](HDC dc) {
    std::string seen;
    for (const DrawRecord& r : Records(dc)) seen += r.op == DrawOp::Text ? r.text + std::to_string(r.blitDepth) + " " : "other ";
    return seen;
  };
  EXPECT_EQ(texts(background), "BG0 ");
  EXPECT_EQ(texts(memory), "M0 ");
  EXPECT_EQ(texts(frame), "BG1 FG0 ");
  EXPECT_EQ(texts(recording), "other ");

  SelectObject(memory, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  DeleteDC(background);
  DeleteDC(frame);
  DeleteDC(recording);
}

// A surface that keeps no GDI+ records reuses one record for every call: a
// text drawn after a GDI+ fill must not carry the fill's brush. Widths follow
// the selected font through switches back and forth, and a second font made
// with the same data measures as the first.
TEST(CairoBackend, ReusedRecordAndTextWidthsFollowEachCallsOwnState) {
  HDC dc = CreateSurfaceDC(80, 30, Backend::Cairo, true);
  KeepRecordsOf(dc, {DrawOp::Text});
  GpGraphics* g = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(dc, &g), Gdiplus::Ok);
  GpSolidFill* fill = nullptr;
  GdipCreateSolidFill(Gdiplus::MakeARGB(128, 255, 0, 0), &fill);
  GdipFillRectangleI(g, fill, 0, 0, 10, 10);
  TextOutA(dc, 0, 0, "A");
  ASSERT_EQ(Records(dc).size(), 1u);
  EXPECT_EQ(Records(dc)[0].plusBrush.foreground, PlusBrushData{}.foreground);

  const auto font = [](int height) {
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "NoSuchFace");
  };
  HFONT small = font(-10), large = font(-30), sameAsSmall = font(-10);
  const auto width = [dc](HFONT f) {
    SelectObject(dc, f);
    SIZE size{};
    GetTextExtentPoint32A(dc, "MMMM", &size);
    return size.cx;
  };
  HGDIOBJ previous = SelectObject(dc, small);
  const int first = width(small);
  EXPECT_GT(width(large), first);
  EXPECT_EQ(width(small), first);
  EXPECT_EQ(width(sameAsSmall), first);

  SelectObject(dc, previous);
  for (HFONT f : {small, large, sameAsSmall}) DeleteObject(f);
  GdipDeleteBrush(fill);
  GdipDeleteGraphics(g);
  DeleteDC(dc);
}

// Kept widths are found again for short texts and for texts too long to sit
// in their slot, each its own, through the table's growth.
TEST(CairoBackend, KeptTextWidthsAreEachTextsOwn) {
  HDC dc = Surface(200, 40);
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ previous = SelectObject(dc, font);
  const auto width = [dc](const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  };
  std::vector<std::string> texts;
  for (const std::size_t length : {1, 18, 19, 20, 40}) {
    for (const char fill : {'i', 'M'}) {
      for (int variant = 0; variant < 30; ++variant) {
        std::string text(length, fill);
        text.back() = variant % 2 ? 'W' : '.';
        text.front() = static_cast<char>('A' + variant / 2);
        texts.push_back(text);
      }
    }
  }
  std::vector<int> first;
  for (const std::string& text : texts) first.push_back(width(text));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(width(texts[i]), first[i]) << texts[i];
    // Texts that differ in their last letter only ('.' against 'W') are
    // measured apart, however long.
    if (i % 2 == 1 && texts[i].size() > 1) {
      EXPECT_LT(first[i - 1], first[i]) << texts[i];
    }
  }
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
}

TEST(CairoBackend, FixedMetricsWhenAskedMeasureAsRecordingAndDrawIntoTheMeasuredWidth) {
  HDC dc = Surface(200, 40);
  HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ oldFont = SelectObject(dc, font);
  const char* text = "iiiiii";  // far narrower in a real face than fixed cells
  SIZE real;
  GetTextExtentPoint32A(dc, text, &real);

  SetFixedTextMetrics(true);
  SIZE fixed;
  GetTextExtentPoint32A(dc, text, &fixed);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  RECT wrap{0, 0, 70, 0};
  DrawTextA(dc, "ab cd ef", -1, &wrap, DT_CALCRECT | DT_WORDBREAK);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 10, 5, text);
  SetFixedTextMetrics(false);

  LOGFONTA lf{};
  lf.lfHeight = -20;
  const RecordingFontMetrics m = RecordingMetrics(lf);
  EXPECT_EQ(fixed.cx, 6 * m.charWidth);
  EXPECT_EQ(fixed.cy, m.height);
  EXPECT_EQ(tm.tmHeight, m.height);
  EXPECT_EQ(tm.tmAscent, m.ascent);
  EXPECT_EQ(wrap.bottom, 2 * m.height) << "\"ab cd\" fits 70 pixels at 13 a character, \"ef\" goes below";
  EXPECT_LT(real.cx, fixed.cx / 2) << "the real face measures again once fixed metrics are off";
  auto white = [](COLORREF c) { return GetRValue(c) > 128 && GetGValue(c) > 128; };
  EXPECT_GT(CountInBox(dc, RECT{10 + fixed.cx * 3 / 4, 0, 10 + fixed.cx, 40}, white), 0)
      << "the real face is stretched over the fixed width";
  EXPECT_EQ(CountInBox(dc, RECT{10 + fixed.cx + 2, 0, 200, 40}, white), 0);

  SelectObject(dc, oldFont);
  DeleteObject(font);
  DeleteDC(dc);
}

namespace {

constexpr int kSceneWidth = 400, kSceneHeight = 300;

// Many calls of every kind, each with other state than the call before.
void DrawScene(HDC drawn) {
  constexpr int kW = kSceneWidth, kH = kSceneHeight;
  GpGraphics* g = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(drawn, &g), Gdiplus::Ok);
  for (int i = 0; i < 40; ++i) {
    const COLORREF colour = RGB(40 * i % 256, 255 - 30 * i % 256, 70 * i % 256);
    const int x = 10 + (i * 37) % (kW - 50), y = 10 + (i * 23) % (kH - 40);
    SetBkMode(drawn, i % 2 ? OPAQUE : TRANSPARENT);
    SetBkColor(drawn, RGB(255 - 40 * i % 256, 90, 20 * i % 256));
    SetTextColor(drawn, colour);
    SetTextAlign(drawn, i % 3 == 0 ? TA_LEFT | TA_TOP : TA_CENTER | TA_BASELINE);
    SetPolyFillMode(drawn, i % 2 ? WINDING : ALTERNATE);
    HPEN pen = CreatePen(i % 3 == 0 ? PS_DASH : PS_SOLID, 1 + i % 3, colour);
    HBRUSH brush = i % 2 ? CreateHatchBrush(HS_DIAGCROSS, colour) : CreateSolidBrush(colour);
    HFONT font = CreateFontA(-10 - i % 5, 0, 0, 0, FW_NORMAL, 0, i % 2, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans");
    HGDIOBJ oldPen = SelectObject(drawn, pen);
    HGDIOBJ oldBrush = SelectObject(drawn, brush);
    HGDIOBJ oldFont = SelectObject(drawn, font);
    HRGN clip = CreateRectRgn(i % 4, i % 5, kW - i % 6, kH - i % 3);
    SelectClipRgn(drawn, i % 4 == 0 ? clip : nullptr);

    // Fills first, then what is drawn over them.
    RECT box{x + 1, y + 1, x + 9, y + 6};
    FillRect(drawn, &box, brush);
    // A star: its middle is inside twice, filled by the winding rule alone.
    const POINT poly[] = {{x + 40, y}, {x + 46, y + 18}, {x + 31, y + 7}, {x + 49, y + 7}, {x + 34, y + 18}};
    Polygon(drawn, poly, 5);
    Rectangle(drawn, x + 2, y + 2, x + 14, y + 11);
    RoundRect(drawn, x + 5, y, x + 30, y + 16, 6, 4);
    Ellipse(drawn, x, y + 3, x + 17, y + 12);
    Pie(drawn, x + 3, y + 3, x + 23, y + 19, x, y, x + 23, y + 19);
    Arc(drawn, x, y, x + 20, y + 20, x + 20, y, x, y + 20);
    Polyline(drawn, poly, 3);
    MoveToEx(drawn, x, y, nullptr);
    LineTo(drawn, x + 25, y + 9);
    DrawEdge(drawn, &box, i % 2 ? EDGE_RAISED : EDGE_SUNKEN, BF_RECT | (i % 3 ? BF_MIDDLE : 0));
    SetPixelV(drawn, x + 4, y + 17, colour);
    MoveToEx(drawn, x + 30, y + 20, nullptr);
    AngleArc(drawn, x + 22, y + 14, 6 + i % 4, 30.0f * i, 200.0f);
    RECT textBox{x + 20, y + 2, x + 44, y + 24};
    DrawTextA(drawn, i % 2 ? "one two three" : "a\nb", -1, &textBox, DT_WORDBREAK | (i % 3 ? 0 : DT_NOCLIP));
    SetFixedTextMetrics(i % 4 == 1);
    TextOutA(drawn, x + 10, y + 12, i % 2 ? "Ab\x80" : "x");
    SetFixedTextMetrics(false);

    GpSolidFill* fill = nullptr;
    GdipCreateSolidFill(Gdiplus::MakeARGB(90 + 4 * i, 200, 30 * i % 256, 90), &fill);
    GpPen* plusPen = nullptr;
    GdipCreatePen1(Gdiplus::MakeARGB(200, 30 * i % 256, 250, 10), 1.0f + i % 3, Gdiplus::UnitPixel, &plusPen);
    if (i % 2) GdipSetPenDashStyle(plusPen, Gdiplus::DashStyleDash);
    const GpPoint plusPoly[] = {{x + 60, y}, {x + 66, y + 18}, {x + 51, y + 7}, {x + 69, y + 7}, {x + 54, y + 18}};
    GdipFillRectangleI(g, fill, x + 12, y + 4, 9, 7);
    GdipDrawRectangleI(g, plusPen, x + 6, y + 6, 11, 5);
    GdipFillPolygonI(g, fill, plusPoly, 5, i % 2 ? Gdiplus::FillModeWinding : Gdiplus::FillModeAlternate);
    GdipDrawLinesI(g, plusPen, plusPoly, 3);
    GdipDrawPolygonI(g, plusPen, plusPoly, 3);
    GdipDeletePen(plusPen);
    GdipDeleteBrush(fill);

    SelectObject(drawn, oldPen);
    SelectObject(drawn, oldBrush);
    SelectObject(drawn, oldFont);
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(pen), static_cast<HGDIOBJ>(brush),
                      static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(clip)})
      DeleteObject(o);
  }
  GdipDeleteGraphics(g);

  // Objects kept selected over many runs of the queue, with fills by another
  // brush and texts between: a reused slot meets the same objects again in
  // other calls' places.
  SelectClipRgn(drawn, nullptr);
  HPEN pens[] = {CreatePen(PS_DASH, 1, RGB(200, 0, 90)), CreatePen(PS_SOLID, 2, RGB(0, 120, 200))};
  HBRUSH selected = CreateSolidBrush(RGB(250, 200, 0));
  HBRUSH other = CreateHatchBrush(HS_CROSS, RGB(0, 90, 0));
  HFONT fonts[] = {CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans"),
                   CreateFontA(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Sans")};
  HGDIOBJ oldPen = SelectObject(drawn, pens[0]);
  HGDIOBJ oldBrush = SelectObject(drawn, selected);
  HGDIOBJ oldFont = SelectObject(drawn, fonts[0]);
  for (int i = 0; i < 300; ++i) {
    const int x = (i * 13) % (kW - 20), y = (i * 7) % (kH - 20);
    if (i % 23 == 0) SelectObject(drawn, pens[i / 23 % 2]);
    if (i % 31 == 0) SelectObject(drawn, fonts[i / 31 % 2]);
    const RECT box{x, y, x + 6, y + 6};
    FillRect(drawn, &box, other);
    Rectangle(drawn, x + 4, y + 4, x + 12, y + 12);
    MoveToEx(drawn, x, y + 14, nullptr);
    LineTo(drawn, x + 18, y + 2);
    if (i % 7 == 0) TextOutA(drawn, x, y, "k");
  }
  SelectObject(drawn, oldPen);
  SelectObject(drawn, oldBrush);
  SelectObject(drawn, oldFont);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(pens[0]), static_cast<HGDIOBJ>(pens[1]), static_cast<HGDIOBJ>(selected),
                    static_cast<HGDIOBJ>(other), static_cast<HGDIOBJ>(fonts[0]), static_cast<HGDIOBJ>(fonts[1])})
    DeleteObject(o);
}

}  // namespace

// Records that are only painted are made in the painting queue's reused
// slots, others are copied there, each with only what painting it reads: the
// scene paints the same pixels as its records painted one by one, on a
// surface that keeps every record, texts alone or none.
TEST(CairoBackend, PaintingInRunsPaintsAsEachRecordAlone) {
  HDC recorded = CreateSurfaceDC(kSceneWidth, kSceneHeight, Backend::Cairo, true);
  DrawScene(recorded);
  HDC alone = CreateSurfaceDC(kSceneWidth, kSceneHeight, Backend::Cairo);
  ReplayRecords(alone, Records(recorded));
  HDC textsKept = CreateSurfaceDC(kSceneWidth, kSceneHeight, Backend::Cairo, true);
  KeepRecordsOf(textsKept, {DrawOp::Text});
  DrawScene(textsKept);
  HDC unrecorded = CreateSurfaceDC(kSceneWidth, kSceneHeight, Backend::Cairo);
  DrawScene(unrecorded);
  for (HDC drawn : {recorded, textsKept, unrecorded}) {
    int differing = 0;
    for (int y = 0; y < kSceneHeight; ++y)
      for (int x = 0; x < kSceneWidth; ++x) differing += GetPixel(drawn, x, y) != GetPixel(alone, x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << (drawn == recorded ? "every record kept" : drawn == textsKept ? "texts kept" : "none kept");
  }
  for (HDC dc : {recorded, alone, textsKept, unrecorded}) DeleteDC(dc);
}
