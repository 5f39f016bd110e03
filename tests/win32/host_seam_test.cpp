// What a host program binds into a module's imports, here the test program's
// own: measuring with fixed metrics while asked for (and the system's
// measuring otherwise), DrawTextA's lines noted where they are drawn, wheel
// turns run through the noted mouse hooks, and the cursor where the host put it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/surface.h"
#include "platform/text_metrics.h"
#include "platform/user.h"

namespace {

// All fields are zero except lfHeight, which is -20. The same LOGFONTA feeds both the selected
// font and RecordingMetrics, so the fixed metrics match the font in the context.
LOGFONTA Height20() {
  LOGFONTA lf{};
  lf.lfHeight = -20;
  return lf;
}

class Watched : public ::testing::Test {
 protected:
  // This runs once for the whole suite. GetModuleHandleA(nullptr) is the test program itself, so
  // its own drawing and input calls go through the platform layer.
  static void SetUpTestSuite() {
    platform::WatchModuleDrawing(GetModuleHandleA(nullptr));
    platform::WatchModuleInput(GetModuleHandleA(nullptr));
  }
  void SetUp() override {
    dc = platform::CreateSurfaceDC(200, 100, platform::Backend::Cairo);
    const LOGFONTA lf = Height20();
    font = CreateFontIndirectA(&lf);
    old = SelectObject(dc, font);
  }
  // Fixed metrics are switched off here so the next test starts with the system's measuring. The
  // font is deselected before DeleteObject because it is still selected into dc until then.
  void TearDown() override {
    platform::SetFixedTextMetrics(false);
    SelectObject(dc, old);
    DeleteObject(font);
    platform::DeleteSurfaceDC(dc);
  }

  HDC dc = nullptr;
  HFONT font = nullptr;
  HGDIOBJ old = nullptr;
};

TEST_F(Watched, FixedMetricsAnswerAsTheLinuxLayerAndTheSystemOtherwise) {
  const platform::RecordingFontMetrics m = platform::RecordingMetrics(Height20());
  SIZE system{};
  ASSERT_TRUE(GetTextExtentPoint32A(dc, "iiiiii", 6, &system));

  platform::SetFixedTextMetrics(true);
  SIZE fixed{};
  ASSERT_TRUE(GetTextExtentPoint32A(dc, "iiiiii", 6, &fixed));
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  EXPECT_EQ(fixed.cx, 6 * m.charWidth);
  EXPECT_EQ(fixed.cy, m.height);
  EXPECT_EQ(tm.tmAscent, m.ascent);
  EXPECT_EQ(tm.tmDescent, m.descent);
  // Six real 'i' glyphs come out narrower than three fixed cells.
  EXPECT_LT(system.cx, fixed.cx / 2) << "a real face's narrow letters";
}

TEST_F(Watched, DrawTextBreaksPlacesAndNotesLinesByTheFixedWidths) {
  platform::SetFixedTextMetrics(true);
  const int cell = platform::RecordingMetrics(Height20()).charWidth;  // 13
  RECT fit{0, 0, 70, 0};
  // Width 70 holds five 13-pixel cells. "ab cd" (65 pixels) fits, but "ab cd ef" (104) does not,
  // so the text breaks into "ab cd" and "ef". The return value 50 is the height of those two
  // lines, 25 each.
  EXPECT_EQ(DrawTextA(dc, "ab cd ef", -1, &fit, DT_CALCRECT | DT_WORDBREAK), 50);
  EXPECT_EQ(fit.right, 5 * cell);

  RECT box{10, 10, 80, 40};
  // The box runs from y 10 to 40, so lines start at 10, 35 and 60. With DT_RIGHT the first line
  // starts at x 80 - 65 = 15.
  DrawTextA(dc, "ab cd ef gh ij", -1, &box, DT_WORDBREAK | DT_RIGHT);
  const std::vector<platform::DrawnText> texts = platform::DrawnTexts(dc);
  ASSERT_EQ(texts.size(), 2u) << "the third line starts below the box and is clipped away";
  EXPECT_EQ(texts[0].text, "ab cd");
  EXPECT_EQ(texts[0].at.x, 80 - 5 * cell);
  EXPECT_EQ(texts[1].text, "ef gh");
  EXPECT_EQ(texts[1].at.y, 35);
}

// As a Linux surface that discards its drawing keeps no records, a
// discarding surface and a memory context made from a discarding screen note
// no texts, neither drawn nor blitted onto them.
TEST_F(Watched, DiscardingSurfacesNoteNoTexts) {
  // Text drawn into this memory picture is noted and travels with it: the BitBlt onto dc below
  // shows "PIC" there.
  HDC picture = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 40, 30);
  HGDIOBJ previous = SelectObject(picture, bitmap);
  TextOutA(picture, 2, 3, "PIC", 3);

  HDC discard = platform::CreateSurfaceDC(200, 100, platform::Backend::Discard);
  // The screen backend is Discard only while the memory context is created. It is then set back to
  // Recording so later contexts note text again.
  platform::SetScreenBackend(platform::Backend::Discard);
  HDC offScreen = CreateCompatibleDC(nullptr);
  platform::SetScreenBackend(platform::Backend::Recording);
  for (HDC to : {discard, offScreen}) {
    TextOutA(to, 5, 5, "KLM123", 6);
    BitBlt(to, 0, 0, 40, 30, picture, 0, 0, SRCCOPY);
    EXPECT_TRUE(platform::DrawnTexts(to).empty());
  }
  BitBlt(dc, 10, 10, 40, 30, picture, 0, 0, SRCCOPY);
  const std::vector<platform::DrawnText> shown = platform::DrawnTexts(dc);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "PIC");

  DeleteDC(offScreen);
  platform::DeleteSurfaceDC(discard);
  SelectObject(picture, previous);
  DeleteObject(bitmap);
  DeleteDC(picture);
}

// The hook procedures are plain functions without context, so they report through globals.
std::vector<std::string> gCalls;
LRESULT CALLBACK Older(int code, WPARAM message, LPARAM data) {
  const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(data);
  // The wheel delta sits in the high word of mouseData. Casting it to short keeps its sign, so
  // -240 prints as -240.
  gCalls.push_back("older " + std::to_string(static_cast<short>(HIWORD(mouse->mouseData))));
  return CallNextHookEx(nullptr, code, message, data);
}
bool gSwallow = false;
LRESULT CALLBACK Newer(int code, WPARAM message, LPARAM data) {
  gCalls.push_back(message == WM_MOUSEWHEEL ? "newer wheel" : "newer");
  // A nonzero return swallows the turn, and the older hook is then never called.
  return gSwallow ? 1 : CallNextHookEx(nullptr, code, message, data);
}

TEST_F(Watched, WheelTurnsRunThroughTheNotedHooksNewestFirst) {
  HHOOK older = SetWindowsHookExA(WH_MOUSE, Older, nullptr, GetCurrentThreadId());
  HHOOK newer = SetWindowsHookExA(WH_MOUSE, Newer, nullptr, GetCurrentThreadId());
  ASSERT_TRUE(older && newer);
  // The hook set last runs first. DeliverMouseWheel is true when no hook swallowed the turn.
  EXPECT_TRUE(platform::DeliverMouseWheel(-240, POINT{5, 5}, nullptr));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"newer wheel", "older -240"}));

  gCalls.clear();
  gSwallow = true;
  EXPECT_FALSE(platform::DeliverMouseWheel(120, POINT{5, 5}, nullptr));
  EXPECT_EQ(gCalls, std::vector<std::string>{"newer wheel"});

  gCalls.clear();
  // With both hooks removed, no hook runs and the turn counts as delivered.
  UnhookWindowsHookEx(newer);
  UnhookWindowsHookEx(older);
  EXPECT_TRUE(platform::DeliverMouseWheel(120, POINT{5, 5}, nullptr));
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(Watched, CursorIsWhereTheHostPutIt) {
  // GetCursorPos answers with the position the host set.
  platform::SetCursorPosition(POINT{313, 46});
  POINT at{};
  ASSERT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(at.x, 313);
  EXPECT_EQ(at.y, 46);
}

}  // namespace
