// Device-context rules with the recording backend: selection and release of
// objects, the state a primitive is drawn with, clip regions, text metrics
// and DrawText layout, memory bitmaps blitted at an offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdiplus.h"
#include "platform/surface.h"

using namespace platform;

namespace {

// A recording surface; the test fails when a drawing object outlives it.
class RecordingDc : public ::testing::Test {
 protected:
  // Takes the live-object snapshot before the surface exists, so the surface's own objects are
  // outside the baseline; a fatal failure here skips the test body, but TearDown still runs.
  void SetUp() override {
    before_ = LiveObjects();
    dc_ = CreateSurfaceDC(200, 100, Backend::Recording);
    ASSERT_NE(dc_, nullptr);
  }
  // The order matters: the surface is deleted first, so anything still counted afterwards is an
  // object the test created and never deleted.
  void TearDown() override {
    EXPECT_TRUE(DeleteDC(dc_));
    EXPECT_EQ(LiveObjects(), before_) << "a drawing object was not released";
  }
  // Returns a reference into the surface's record list, so a later ClearRecords or drawing call
  // changes what an earlier reference sees.
  const std::vector<DrawRecord>& records() const { return Records(dc_); }
  // Builds a filtered copy on each call, so repeated calls re-scan the records; the copies stay
  // valid after more drawing.
  std::vector<DrawRecord> OfOp(DrawOp op) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : records())
      if (r.op == op) out.push_back(r);
    return out;
  }

  HDC dc_ = nullptr;
  LiveObjectCounts before_;
};

// Every test passes a height; the recording backend's metrics in these tests come from the height
// alone, as RecordingMetrics built from lfHeight shows below.
HFONT Font(int height, const char* face = "EuroScope") {
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
}

TEST_F(RecordingDc, SelectionReturnsThePreviousObjectAndReleaseRestoresTheCount) {
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HPEN blue = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  // Only the two pens add to the pen count; the brush is counted elsewhere, so the pen count rises
  // by exactly two.
  EXPECT_EQ(LiveObjects().pens, before_.pens + 2);

  // A fresh surface starts with the stock black pen and white brush selected, so the first
  // selection of each kind hands those back.
  const HGDIOBJ stockPen = GetStockObject(BLACK_PEN);
  EXPECT_EQ(SelectObject(dc_, red), stockPen);
  EXPECT_EQ(SelectObject(dc_, blue), red);
  const HBRUSH stockBrush = SelectObject(dc_, green);
  EXPECT_EQ(stockBrush, GetStockObject(WHITE_BRUSH));

  // A selected object cannot be deleted; once deselected it can, exactly once.
  EXPECT_FALSE(DeleteObject(blue));
  // Selecting the stock pen releases blue, which makes the next delete succeed.
  EXPECT_EQ(SelectObject(dc_, stockPen), blue);
  EXPECT_TRUE(DeleteObject(blue));
  EXPECT_FALSE(DeleteObject(blue));
  // A deleted handle is not recognised, so selecting it returns null and leaves the current pen in
  // place.
  EXPECT_EQ(SelectObject(dc_, static_cast<HGDIOBJ>(blue)), nullptr) << "stale handle";

  // The brush must be deselected before green can be deleted, in the same way as blue above.
  SelectObject(dc_, stockBrush);
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_TRUE(DeleteObject(green));
  // Stock objects are never counted and deleting them changes nothing.
  EXPECT_TRUE(DeleteObject(GetStockObject(NULL_PEN)));
}

// Each record is a snapshot of the device context at the moment of the call: pen, brush,
// background mode and fill mode.
TEST_F(RecordingDc, PrimitivesCarryTheSelectedObjectsAndState) {
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  HBRUSH hatch = CreateHatchBrush(HS_BDIAGONAL, RGB(9, 8, 7));
  HGDIOBJ oldPen = SelectObject(dc_, pen);
  HGDIOBJ oldBrush = SelectObject(dc_, hatch);
  SetBkMode(dc_, TRANSPARENT);
  SetPolyFillMode(dc_, WINDING);

  // MoveToEx only moves the current position and adds no record, so three calls below yield three
  // records.
  MoveToEx(dc_, 5, 6, nullptr);
  LineTo(dc_, 50, 6);
  const POINT tri[3] = {{0, 0}, {10, 0}, {5, 8}};
  Polygon(dc_, tri, 3);
  RECT r{10, 10, 20, 20};
  HBRUSH fill = CreateSolidBrush(RGB(4, 5, 6));
  FillRect(dc_, &r, fill);  // its own brush, not the selected one

  // Line, polygon and fill, in the order they were drawn.
  ASSERT_EQ(records().size(), 3u);
  const DrawRecord& line = records()[0];
  EXPECT_EQ(line.op, DrawOp::Line);
  EXPECT_EQ(line.points[0].x, 5);
  EXPECT_EQ(line.points[1].x, 50);
  EXPECT_EQ(line.pen.Pattern(), PS_DOT);
  EXPECT_EQ(line.pen.Colour(), RGB(1, 2, 3));
  const DrawRecord& polygon = records()[1];
  EXPECT_EQ(polygon.brush.style, BS_HATCHED);
  EXPECT_EQ(polygon.brush.hatch, HS_BDIAGONAL);
  EXPECT_EQ(polygon.fillMode, WINDING);
  EXPECT_EQ(polygon.bkMode, TRANSPARENT);
  // The fill record carries the FillRect brush's colour, while the hatch brush stays selected for
  // later primitives.
  EXPECT_EQ(records()[2].brush.colour, RGB(4, 5, 6));

  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(pen);
  DeleteObject(hatch);
  DeleteObject(fill);
}

// A geometric user-styled pen keeps its width, end cap, join, brush and dash list, and each of
// these is read back from the record.
TEST_F(RecordingDc, UserDashPatternAndGeometricPenAreKept) {
  const LOGBRUSH brush{BS_HATCHED, RGB(10, 20, 30), HS_CROSS};
  const DWORD dashes[] = {4, 2, 1, 2};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_BEVEL, 3, &brush,
                          4, dashes);
  ASSERT_NE(pen, nullptr);
  // A user style needs its dash list.
  EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, &brush, 0, nullptr), nullptr);
  HGDIOBJ old = SelectObject(dc_, pen);
  const POINT line[2] = {{0, 0}, {30, 0}};
  Polyline(dc_, line, 2);
  const DrawRecord& r = records().at(0);
  EXPECT_EQ(r.pen.Pattern(), PS_USERSTYLE);
  EXPECT_EQ(r.pen.style & PS_ENDCAP_MASK, static_cast<DWORD>(PS_ENDCAP_FLAT));
  EXPECT_EQ(r.pen.style & PS_JOIN_MASK, static_cast<DWORD>(PS_JOIN_BEVEL));
  EXPECT_EQ(r.pen.width, 3);
  EXPECT_EQ(r.pen.brush.lbStyle, BS_HATCHED);
  // The record's dashes are copied into a vector, so the comparison does not depend on the
  // container the record uses.
  EXPECT_EQ(std::vector<DWORD>(r.pen.dashes.begin(), r.pen.dashes.end()), (std::vector<DWORD>{4, 2, 1, 2}));
  SelectObject(dc_, old);
  DeleteObject(pen);
}

// Each record stores the clip in force when it was drawn, so later clip changes do not touch
// earlier records.
TEST_F(RecordingDc, ClipRegionIsSavedRestoredAndRecorded) {
  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(dc_, saved), 0) << "no clip yet";
  HRGN window = CreateRectRgn(10, 20, 60, 80);
  SelectClipRgn(dc_, window);
  DeleteObject(window);  // the context keeps its own copy
  TextOutA(dc_, 12, 30, "A");

  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  ASSERT_EQ(GetClipRgn(dc_, copy), 1);
  EXPECT_EQ(copy->rect.left, 10);
  EXPECT_EQ(copy->rect.bottom, 80);
  // Intersects with the current clip (10,20,60,80) to give (10,20,30,30), which the second record
  // shows.
  IntersectClipRect(dc_, 0, 0, 30, 30);
  TextOutA(dc_, 12, 25, "B");
  // Passing null removes the clip entirely, so the third record is not clipped.
  SelectClipRgn(dc_, nullptr);
  TextOutA(dc_, 12, 30, "C");

  ASSERT_EQ(records().size(), 3u);
  EXPECT_TRUE(records()[0].clipped);
  EXPECT_EQ(records()[0].clip.right, 60);
  EXPECT_EQ(records()[1].clip.right, 30);
  EXPECT_EQ(records()[1].clip.bottom, 30);
  EXPECT_FALSE(records()[2].clipped);
  DeleteObject(saved);
  DeleteObject(copy);
}

// Worked through the rule: height -13 gives cell 13 + 3 = 16 and width (16 + 1) / 2 = 8, so three
// bytes give 24 by 16; a positive 20 is taken as the cell, giving width 10 and 30 by 20.
TEST_F(RecordingDc, TextExtentsFollowTheFixedMetrics) {
  struct Case {
    int height;
    int cx, cy;
  };
  // Cell height -h + h/4 (rounded down), character width (cell + 1) / 2.
  for (const Case& c : {Case{-13, 8 * 3, 16}, Case{-10, 6 * 3, 12}, Case{20, 10 * 3, 20}}) {
    HFONT f = Font(c.height);
    HGDIOBJ old = SelectObject(dc_, f);
    SIZE s;
    ASSERT_TRUE(GetTextExtentPoint32A(dc_, "AB\x85", &s));  // bytes, not characters of UTF-8
    EXPECT_EQ(s.cx, c.cx) << c.height;
    EXPECT_EQ(s.cy, c.cy) << c.height;
    SelectObject(dc_, old);
    DeleteObject(f);
  }
  const RecordingFontMetrics m = RecordingMetrics(LOGFONTA{.lfHeight = -13});
  // Cell 16 with ascent 13 leaves a descent of 3.
  EXPECT_EQ(m.ascent + m.descent, m.height);
  EXPECT_EQ(m.descent, 3);
}

// The box is the text's cell placed against the reference point (100, 50): TA_CENTER moves it left
// by half of 24, TA_BASELINE up by the ascent 13 (to 37..53), and TA_RIGHT | TA_BOTTOM ends it at
// 100 and 50.
TEST_F(RecordingDc, TextAlignmentAndColourPlaceTheText) {
  HFONT f = Font(-13);  // cell 16, ascent 13, 8 pixels a character
  HGDIOBJ old = SelectObject(dc_, f);
  // SetTextColor returns the previous colour, black on a fresh surface.
  EXPECT_EQ(SetTextColor(dc_, RGB(0, 255, 0)), RGB(0, 0, 0));
  struct Case {
    UINT align;
    RECT box;
  };
  const Case cases[] = {
      {TA_LEFT | TA_TOP, {100, 50, 124, 66}},
      {TA_CENTER | TA_BASELINE, {88, 37, 112, 53}},
      {TA_RIGHT | TA_BOTTOM, {76, 34, 100, 50}},
  };
  for (const Case& c : cases) {
    SetTextAlign(dc_, c.align);
    TextOutA(dc_, 100, 50, "ABC");
  }
  ASSERT_EQ(records().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const DrawRecord& r = records()[i];
    EXPECT_EQ(r.text, "ABC");
    EXPECT_EQ(r.textColor, RGB(0, 255, 0));
    EXPECT_EQ(r.textAlign, cases[i].align);
    EXPECT_EQ(r.rect.left, cases[i].box.left) << i;
    EXPECT_EQ(r.rect.top, cases[i].box.top) << i;
    EXPECT_EQ(r.rect.right, cases[i].box.right) << i;
    EXPECT_EQ(r.rect.bottom, cases[i].box.bottom) << i;
  }
  // The alignment last set stays on the context after the loop.
  EXPECT_EQ(GetTextAlign(dc_), TA_RIGHT | TA_BOTTOM);
  SelectObject(dc_, old);
  DeleteObject(f);
}

// Keeps only the text records, in drawing order, dropping any other kind of record.
std::vector<std::string> Lines(const std::vector<DrawRecord>& records) {
  std::vector<std::string> out;
  for (const DrawRecord& r : records)
    if (r.op == DrawOp::Text) out.push_back(r.text);
  return out;
}

TEST_F(RecordingDc, DrawTextWrapsAtBlanksCutsWithEllipsisAndClipsToTheRectangle) {
  HFONT f = Font(-10);  // cell 12, 6 pixels a character
  HGDIOBJ old = SelectObject(dc_, f);

  // 60 pixels hold 10 characters; three lines of 12 pixels fit in 36.
  RECT box{10, 10, 70, 46};
  // Wrapping at 10 characters gives EKCH, 121250Z, 24012KT, 9999, FEW030, BKN045, 12/07, Q1013,
  // NOSIG; pairs such as "9999 FEW030" are 11 characters and do not fit together.
  const std::string metar = "EKCH 121250Z 24012KT 9999 FEW030 BKN045 12/07 Q1013 NOSIG";
  // The returned height counts every wrapped line, including those below the rectangle that are
  // never drawn.
  const int height = DrawTextA(dc_, metar, &box, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_END_ELLIPSIS);
  EXPECT_EQ(height, 9 * 12);  // nine lines in all
  // Only the lines that start inside the rectangle are drawn, each clipped to it.
  EXPECT_EQ(Lines(records()), (std::vector<std::string>{"EKCH", "121250Z", "24012KT"}));
  for (const DrawRecord& r : records()) {
    EXPECT_TRUE(r.clipped);
    EXPECT_EQ(r.clip.bottom, 46);
    EXPECT_EQ(r.rect.left, 10);
  }
  // The second line starts one cell (12) below the top at 10; the fourth would start at 46, the
  // bottom edge, so it is not drawn.
  EXPECT_EQ(records()[1].rect.top, 22);
  ClearRecords(dc_);

  // A word wider than the line is cut with the ellipsis.
  RECT narrow{0, 0, 30, 100};
  // 30 pixels hold five characters: two letters and the three dots.
  DrawTextA(dc_, "ABCDEFGHIJ KL", &narrow, DT_WORDBREAK | DT_END_ELLIPSIS);
  EXPECT_EQ(Lines(records()), (std::vector<std::string>{"AB...", "KL"}));
  ClearRecords(dc_);
  // A very long single line must still come down to five characters ending in the ellipsis.
  DrawTextA(dc_, std::string(200000, 'W'), &narrow, DT_END_ELLIPSIS);
  EXPECT_EQ(Lines(records()), (std::vector<std::string>{"WW..."}));
  ClearRecords(dc_);

  // Measuring only: the rectangle is fitted to the text and nothing is drawn.
  RECT calc{0, 0, 1000, 0};
  // CRLF splits the text into two lines; the widest is TWO2, 4 × 6 = 24, and the two lines give 2
  // × 12 = 24.
  DrawTextA(dc_, "ONE\r\nTWO2", &calc, DT_CALCRECT);
  EXPECT_EQ(calc.right, 24);
  EXPECT_EQ(calc.bottom, 24);
  EXPECT_TRUE(records().empty());

  // Single line, centred both ways.
  RECT cell{0, 0, 100, 40};
  DrawTextA(dc_, "MID", &cell, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  ASSERT_EQ(records().size(), 1u);
  // MID is 18 wide, so (100 - 18) / 2 = 41 across and (40 - 12) / 2 = 14 down.
  EXPECT_EQ(records()[0].rect.left, 41);
  EXPECT_EQ(records()[0].rect.top, 14);

  SelectObject(dc_, old);
  DeleteObject(f);
}

TEST_F(RecordingDc, ArcsCarryTheirAnglesAndAFullCircleForEqualRays) {
  // When the start and end rays coincide, the sweep is a full 360 degrees rather than zero.
  Arc(dc_, -5, -5, 6, 6, 0, -5, 0, -5);  // start and end at the top: whole ellipse
  // The ray to (10, 5) points right and the ray to (5, 0) points up from the centre, so the
  // counter-clockwise sweep is 0 to 90 degrees.
  Arc(dc_, 0, 0, 11, 11, 10, 5, 5, 0);   // right to top: a quarter, counter-clockwise
  MoveToEx(dc_, 25, 10, nullptr);
  // The arc's start point (20 + 5, 10) equals the current position, so AngleArc adds no connecting
  // line.
  AngleArc(dc_, 20, 10, 5, 0, 360);
  ASSERT_EQ(OfOp(DrawOp::Arc).size(), 3u);
  EXPECT_DOUBLE_EQ(OfOp(DrawOp::Arc)[0].sweepDegrees, 360);
  EXPECT_NEAR(OfOp(DrawOp::Arc)[1].startDegrees, 0, 1e-9);
  EXPECT_NEAR(OfOp(DrawOp::Arc)[1].sweepDegrees, 90, 1e-9);
  EXPECT_DOUBLE_EQ(OfOp(DrawOp::Arc)[2].radiusX, 5);
  EXPECT_TRUE(OfOp(DrawOp::Line).empty()) << "AngleArc started at the current position";
}

TEST_F(RecordingDc, MemoryBitmapIsBlittedAtAnOffsetAndClipped) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, 40, 30);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(memory, picture);
  ASSERT_NE(previous, nullptr);
  HFONT f = Font(-10);
  HGDIOBJ oldFont = SelectObject(memory, f);
  TextOutA(memory, 2, 3, "PIC");
  MoveToEx(memory, 0, 29, nullptr);
  LineTo(memory, 39, 29);
  ASSERT_EQ(Records(memory).size(), 2u);

  // Panned 30 pixels right of the window's body at (50, 20): the clip is the body.
  HRGN body = CreateRectRgn(51, 21, 101, 51);
  SelectClipRgn(dc_, body);
  // The memory context's records are replayed after the Blit record, shifted by the destination
  // (80, 20) and marked one blit deep; the text at (2, 3) lands at (82, 23).
  BitBlt(dc_, 50 + 30, 20, 40, 30, memory, 0, 0, SRCCOPY);
  SelectClipRgn(dc_, nullptr);
  DeleteObject(body);

  // Blit, text and line, in that order.
  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[0].op, DrawOp::Blit);
  EXPECT_EQ(records()[0].sourceBitmap, BitmapSerial(picture));
  EXPECT_EQ(records()[0].rect.left, 80);
  const DrawRecord& text = records()[1];
  EXPECT_EQ(text.text, "PIC");
  EXPECT_EQ(text.points[0].x, 82);
  EXPECT_EQ(text.points[0].y, 23);
  EXPECT_EQ(text.blitDepth, 1);
  // Copied drawing is clipped to what the blit reaches: the body, the picture's extent.
  EXPECT_EQ(text.clip.left, 80);
  EXPECT_EQ(text.clip.right, 101);
  EXPECT_EQ(text.clip.top, 21);
  EXPECT_EQ(text.clip.bottom, 50);

  SelectObject(memory, oldFont);
  DeleteObject(f);
  SelectObject(memory, previous);
  // Succeeds because the bitmap was deselected just before.
  EXPECT_TRUE(DeleteObject(picture));
  DeleteDC(memory);
}

// Drawing nobody looks at: a discarding surface, and the pictures made for a
// discarding screen, keep nothing, not even what a blit brings; texts measure
// as on a recording surface, so the plug-in lays out alike on both.
TEST_F(RecordingDc, DiscardingSurfacesKeepNothingAndMeasureAsRecordingOnes) {
  // A compatible picture made from the recording surface keeps its text, which the blits below try
  // to bring into the discarding surfaces.
  HDC picture = CreateCompatibleDC(dc_);
  HBITMAP pictureBitmap = CreateCompatibleBitmap(dc_, 40, 30);
  HGDIOBJ previous = SelectObject(picture, pictureBitmap);
  TextOutA(picture, 2, 3, "PIC");
  ASSERT_EQ(Records(picture).size(), 1u);

  HDC discard = CreateSurfaceDC(200, 100, Backend::Discard, true);
  // The screen backend must be set before GetDC so that the context and bitmap made from it
  // discard; it is restored at once so other tests see a recording screen.
  SetScreenBackend(Backend::Discard);
  HDC screen = GetDC(nullptr);
  HDC offScreen = CreateCompatibleDC(screen);
  HBITMAP offScreenBitmap = CreateCompatibleBitmap(screen, 40, 30);
  ReleaseDC(nullptr, screen);
  SetScreenBackend(Backend::Recording);
  HGDIOBJ previousOffScreen = SelectObject(offScreen, offScreenBitmap);
  ASSERT_NE(previousOffScreen, nullptr);

  HFONT f = Font(-13);
  HGDIOBJ oldFonts[] = {SelectObject(dc_, f), SelectObject(discard, f), SelectObject(offScreen, f)};
  for (HDC dc : {discard, offScreen}) {
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 10, 10);
    Rectangle(dc, 1, 1, 5, 5);
    TextOutA(dc, 5, 5, "KLM123");
    // Even what the picture recorded is dropped when blitted onto a discarding surface.
    BitBlt(dc, 0, 0, 40, 30, picture, 0, 0, SRCCOPY);
    EXPECT_TRUE(Records(dc).empty());
  }
  SIZE recorded{}, discarded{};
  ASSERT_TRUE(GetTextExtentPoint32A(dc_, "KLM123", &recorded));
  ASSERT_TRUE(GetTextExtentPoint32A(discard, "KLM123", &discarded));
  EXPECT_EQ(discarded.cx, recorded.cx);
  EXPECT_EQ(discarded.cy, recorded.cy);
  // Nothing comes out of them either.
  BitBlt(dc_, 0, 0, 40, 30, offScreen, 0, 0, SRCCOPY);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].op, DrawOp::Blit);

  SelectObject(dc_, oldFonts[0]);
  SelectObject(discard, oldFonts[1]);
  SelectObject(offScreen, oldFonts[2]);
  DeleteObject(f);
  SelectObject(offScreen, previousOffScreen);
  DeleteObject(offScreenBitmap);
  DeleteDC(offScreen);
  // The surface made with CreateSurfaceDC and discard enabled is released through DeleteSurfaceDC,
  // not DeleteDC.
  DeleteSurfaceDC(discard);
  SelectObject(picture, previous);
  DeleteObject(pictureBitmap);
  DeleteDC(picture);
}

TEST_F(RecordingDc, GdiplusCallsRecordAlphaHatchAndDashes) {
  GpGraphics* g = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(dc_, &g), Gdiplus::Ok);
  GpSolidFill* fill = nullptr;
  GdipCreateSolidFill(Gdiplus::MakeARGB(128, 255, 0, 0), &fill);
  GpHatch* hatch = nullptr;
  ASSERT_EQ(GdipCreateHatchBrush(Gdiplus::HatchStyle50Percent, 0xFF00FF00, 0x00000000, &hatch),
            Gdiplus::Ok);
  // An out-of-range hatch style is rejected with InvalidParameter.
  EXPECT_EQ(GdipCreateHatchBrush(static_cast<Gdiplus::HatchStyle>(53), 0, 0, &hatch),
            Gdiplus::InvalidParameter);
  GpPen* pen = nullptr;
  GdipCreatePen1(0x800000FF, 2.0f, Gdiplus::UnitPixel, &pen);
  const REAL dashes[] = {4, 2};
  // Setting a dash array makes the pen's dash style custom, which the line record reports.
  GdipSetPenDashArray(pen, dashes, 2);

  GdipFillRectangleI(g, fill, 10, 20, 30, 40);
  const GpPoint pts[3] = {{0, 0}, {10, 0}, {5, 5}};
  GdipFillPolygonI(g, hatch, pts, 3, Gdiplus::FillModeAlternate);
  GdipDrawLinesI(g, pen, pts, 3);
  // Each of the two brushes created here adds to the GDI+ brush count until it is deleted.
  EXPECT_EQ(LiveObjects().plusBrushes, before_.plusBrushes + 2);

  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[0].op, DrawOp::PlusFillRectangle);
  EXPECT_EQ(records()[0].rect.right, 40);
  // The alpha of the fill colour is the top byte of the ARGB value.
  EXPECT_EQ(records()[0].plusBrush.foreground >> 24, 128u);
  EXPECT_TRUE(records()[1].plusBrush.hatched);
  EXPECT_EQ(records()[1].plusBrush.hatch, Gdiplus::HatchStyle50Percent);
  EXPECT_EQ(records()[2].plusPen.dashStyle, Gdiplus::DashStyleCustom);
  EXPECT_EQ(records()[2].plusPen.dashes, (std::vector<float>{4, 2}));

  GdipDeletePen(pen);
  GdipDeleteBrush(fill);
  GdipDeleteBrush(hatch);
  // A second delete of the same brush fails with InvalidParameter instead of releasing anything
  // again.
  EXPECT_EQ(GdipDeleteBrush(hatch), Gdiplus::InvalidParameter);
  GdipDeleteGraphics(g);
}

// Invalid inputs return null, false or zero rather than crashing: an out-of-range hatch style, a
// bitmap without a context, and calls on a context already deleted.
TEST(GdiObjects, StaleAndWrongHandlesFailQuietly) {
  EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 10, 10), nullptr);
  HDC dc = CreateSurfaceDC(10, 10, Backend::Recording);
  DeleteDC(dc);
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_FALSE(LineTo(dc, 1, 1));
  EXPECT_EQ(SetTextColor(dc, 1), 0u);
}

}  // namespace
