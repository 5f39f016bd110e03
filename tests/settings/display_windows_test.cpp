/*
 * Checks that OffscreenBuffer keeps the platform's live bitmap and device-context counts balanced
 * through repeated Create calls, move construction and move assignment. It also checks the
 * starting values of a new DisplayData and of the Approach and Tower window factories, which read
 * gSettings. The remaining tests cover the z-order helpers, the map and point helpers and the
 * saturating conversion from scaled doubles to pixels.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/surface.h"
#include "settings/display_data.h"
#include "settings/display_windows.h"
#include "settings/settings_state.h"

namespace {

TEST(OffscreenBufferTest, RecreatingAndMovingNeverLeaksOrDoubleFrees) {
  // The counts are compared against this snapshot rather than against zero, so objects left alive
  // by other tests do not matter; the check after the block requires every object made inside it
  // to be gone.
  const platform::LiveObjectCounts before = platform::LiveObjects();
  {
    OffscreenBuffer buffer;
    buffer.Create(40, 30);
    buffer.Create(80, 60);  // replaces DC and bitmap
    EXPECT_EQ(buffer.Width, 80);
    EXPECT_EQ(buffer.Height, 60);
    // Two Create calls leave only one extra bitmap and one extra device context, so the second
    // call released the first pair.
    EXPECT_EQ(platform::LiveObjects().bitmaps, before.bitmaps + 1);
    EXPECT_EQ(platform::LiveObjects().deviceContexts, before.deviceContexts + 1);

    OffscreenBuffer moved(std::move(buffer));
    // The moved-from buffer has a null Dc, so its destructor has nothing left to release.
    EXPECT_EQ(buffer.Dc, nullptr);
    OffscreenBuffer target;
    target.Create(10, 10);
    target = std::move(moved);  // the target's own picture is released
    EXPECT_NE(target.Dc, nullptr);
    // Still one extra bitmap: the target's own 10x10 bitmap was released, and the moved bitmap
    // changed owner without a copy being made.
    EXPECT_EQ(platform::LiveObjects().bitmaps, before.bitmaps + 1);
  }
  EXPECT_EQ(platform::LiveObjects(), before);
}

TEST(DisplayWindowsTest, NewDisplayStateAndInsetWindowNumbers) {
  ResetSettingsState();
  gSettings.SettingsGeneration = 4;
  gSettings.Window_TSW_DefPos = {300, 200};
  DisplayData display;
  EXPECT_EQ(display.SettingsGenerationSeen, 4);
  // The fixed windows, the clock on top.
  EXPECT_EQ(display.ZOrder, (std::vector<int>{17, 18, 19, 20, 21, 23, 24, 25, 26, 27}));

  const DisplayWindow app = DisplayWindow::Approach(1);
  const DisplayWindow tsw = DisplayWindow::Tower(2);
  EXPECT_EQ(app.Number, 1);
  EXPECT_FALSE(app.AutoRotation);
  EXPECT_EQ(tsw.Number, 2);
  EXPECT_TRUE(tsw.AutoRotation);
  EXPECT_EQ(tsw.Left, 300);
  EXPECT_EQ(tsw.Top, 200);
  // Left and Top come from Window_TSW_DefPos, while Right stays -1.
  EXPECT_EQ(tsw.Right, -1);
  ResetSettingsState();
}

TEST(DisplayWindowsTest, ShowingPutsOnTopOnceAndHidingRemovesEveryCopy) {
  std::vector<int> zOrder{17, 99100, 18, 99100};
  // An id already present is neither moved nor deduplicated by ShowWindowId.
  ShowWindowId(zOrder, 99100);
  EXPECT_EQ(zOrder, (std::vector<int>{17, 99100, 18, 99100}));
  // HideWindowId removes both copies.
  HideWindowId(zOrder, 99100);
  EXPECT_EQ(zOrder, (std::vector<int>{17, 18}));
  ShowWindowId(zOrder, 99100);
  // An absent id is appended, and the back of the vector is the top.
  EXPECT_EQ(zOrder, (std::vector<int>{17, 18, 99100}));
}

TEST(DisplayWindowsTest, ContainerHelpers) {
  EXPECT_FALSE(HasMappedValue({}, "KLM1"));
  EXPECT_FALSE(HasMappedValue({{"KLM1", "----"}}, "KLM1"));  // a key, not a value
  EXPECT_TRUE(HasMappedValue({{"KLM1", "----"}, {"DLH2", "KLM1"}}, "KLM1"));

  std::unordered_map<std::string, int> marks{{"A", 1}, {"B", -2}};
  // Only entries whose value is 0 count as unmarked, so the negative value is kept as well.
  EXPECT_EQ(EraseUnmarked(marks), 0);
  marks["C"] = 0;
  marks["D"] = 0;
  EXPECT_EQ(EraseUnmarked(marks), 2);
  EXPECT_EQ(marks.size(), 2u);

  EXPECT_TRUE(PointsEqual({3, 4}, {3, 4}));
  EXPECT_TRUE(PointsDiffer({3, 4}, {4, 3}));
}

TEST(DisplayWindowsTest, ScaledPixelsTruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(ScaledPixels(15.9), 15);
  // -13 * 1.5 is -19.5, which gives -19 because the conversion truncates toward zero instead of
  // flooring to -20.
  EXPECT_EQ(ScaledPixels(-13 * 1.5), -19);
  EXPECT_EQ(ScaledPixels(1e12), 2147483647);
  EXPECT_EQ(ScaledPixels(-1e12), -2147483647 - 1);
  // NaN maps to 0 instead of to either limit.
  EXPECT_EQ(ScaledPixels(0.0 / 0.0), 0);
}

}  // namespace
