// APP and TSW inset windows of a ground display: the records built at the
// airport set-up and rebuilt at a settings reload.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "display_test_support.h"
#include "settings/settings_loader.h"

namespace display_test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

class InsetWindowsTest : public DisplayTest {
 protected:
  void LoadGlobals() {
    SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
    SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  }
};

void Rect(const DisplayWindow& w, int left, int top, int right, int bottom) {
  EXPECT_EQ(w.Left, left);
  EXPECT_EQ(w.Top, top);
  EXPECT_EQ(w.Right, right);
  EXPECT_EQ(w.Bottom, bottom);
}

TEST_F(InsetWindowsTest, RecordsFollowTheSectionAtSetUpAndAgainAtEveryReload) {
  AddAirport();
  Write("AXpluginSettings.txt",
        "Window_TSW_DefPos = 40,50\n"
        "Window_APP_Scale = 15\n"
        "[EHAM]\n"
        "Window_APP_Number = 2\n"
        "Window_APP_Scale = 20\n"
        "Window_APP = 2,1,10,20\n"
        "Window_APP_Scale = 2,50\n"
        "Window_TSW_Rotation = 30\n"
        "Window_TSW_CenterPos = 1,N052.18.36.000,E004.45.00.000\n");
  Write("AXpluginSettingsLocal.txt", "[EHAM]\nWindow_APP_AltFilter = 1,5000\n");
  LoadGlobals();
  Sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  Sim().Start();
  CAXscreen& d = Screen();
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());

  const auto checkBuilt = [&] {
    ASSERT_EQ(d.ApproachWindows.size(), 2u);
    ASSERT_EQ(d.TowerWindows.size(), 1u);
    const DisplayWindow& app1 = d.ApproachWindows[0];
    const DisplayWindow& app2 = d.ApproachWindows[1];
    const DisplayWindow& tsw = d.TowerWindows[0];
    EXPECT_FALSE(app1.Open);
    Rect(app1, 100, 100, -1, -1);
    EXPECT_EQ(app1.Scale, 20.0);
    EXPECT_EQ(app1.AltFilter, 5000);
    EXPECT_EQ(app1.Centre.m_Latitude, 52.30);  // the airport's reference point
    EXPECT_TRUE(app2.Open);
    Rect(app2, 10, 20, 210, 220);
    EXPECT_EQ(app2.Scale, 50.0);
    EXPECT_EQ(app2.AltFilter, 99900);
    EXPECT_EQ(tsw.Number, 2);
    Rect(tsw, 40, 50, -1, -1);
    EXPECT_EQ(tsw.Scale, 100.0);
    EXPECT_FALSE(tsw.AutoRotation);
    EXPECT_EQ(tsw.Rotation, 30.0);
    EXPECT_DOUBLE_EQ(tsw.Centre.m_Latitude, 52.31);
    EXPECT_THAT(d.ZOrder, Contains(99301));
  };
  checkBuilt();

  // What the mouse changed is lost at a reload; the section applies anew.
  d.ApproachWindows[1].Open = false;
  d.ApproachWindows[0].Scale = 77.0;
  d.TowerWindows[0].Rotation = 5.0;
  ++gSettings.SettingsGeneration;
  Sim().Refresh(0);
  checkBuilt();

  // The section now closes APP window 2 and opens the TSW window.
  Write("AXpluginSettings.txt",
        "[EHAM]\nWindow_APP_Number = 2\nWindow_APP = 2,0\nWindow_TSW = 1,1,0,0,300,300\n");
  ++gSettings.SettingsGeneration;
  Sim().Refresh(0);
  ASSERT_EQ(d.ApproachWindows.size(), 2u);
  EXPECT_FALSE(d.ApproachWindows[1].Open);
  Rect(d.ApproachWindows[1], 100, 100, 300, 300);
  EXPECT_EQ(d.ApproachWindows[1].Scale, 20.0);  // the display's own value stays
  EXPECT_TRUE(d.TowerWindows[0].Open);
  EXPECT_THAT(d.ZOrder, Not(Contains(99301)));
  EXPECT_EQ(d.ZOrder.back(), 99400);
}

}  // namespace
}  // namespace display_test
