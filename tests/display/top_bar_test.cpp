// The top bar: its objects in both styles and modes, how it hides and opens,
// the QNH and LVP boxes, and what gives way when the display is narrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/user.h"
#include "traffic_test_support.h"

namespace {

using display_test::At;
using display_test::TrafficTest;
using platform::DrawOp;
using platform::DrawRecord;

class TopBarTest : public TrafficTest {
 protected:
  // A display of the given width in the given mode.
  void Open(const char* mode = "GroundMode", int width = 1280) {
    AddAirport();
    hostsim::DisplayRecord& d = Sim().AddDisplay("Apronis display", {{mode, "EHAM"}});
    d.centre = At(CentreLat, CentreLon);
    d.width = width;
    d.radarArea = {0, 0, width, 800};
    d.chatArea = {0, 800, width, 800};
    Sim().Start();
    platform::SetCursorPosition(POINT{640, 400});
    std::tm& now = gShared.CurrentTimeUtc;
    now.tm_mday = 1;
    now.tm_mon = 5;
    now.tm_year = 124;
    now.tm_hour = 14;
    now.tm_min = 5;
    now.tm_sec = 9;
  }

  std::vector<DrawRecord> BarTexts() {
    std::vector<DrawRecord> out;
    for (const auto& r : platform::Records(LastDc())) {
      if (r.op == DrawOp::Text && OnTopBar(r)) out.push_back(r);
    }
    return out;
  }
  const DrawRecord* BarText(const std::string& text) {
    for (const auto& r : platform::Records(LastDc())) {
      if (r.op == DrawOp::Text && r.text == text) return &r;
    }
    return nullptr;
  }
};

TEST_F(TopBarTest, ObjectsOfEachStyleAndMode) {
  const std::vector<std::string> left = {
      "99 TopBarArea [-10,0,1290,21]",  "15 TopBarPIN [2,2,18,18]",         "15 TopBarSETmenu [22,0,82,21]",
      "15 TopBarWINmenu [82,0,130,21]", "15 TopBarFUNCmenu [130,0,196,21]", "15 TopBarALERTS [198,0,216,21]",
  };
  struct Case {
    const char* name;
    const char* mode;
    std::function<void(CAXscreen&)> set;
    std::vector<std::string> rest;
  };
  const std::vector<Case> cases = {
      {"classic, every item",
       "GroundMode",
       [](CAXscreen&) {},
       {"15 TopBarQNH [246,2,300,19]", "15 TopBarLVP [306,2,370,19]", "15 TopBarAPM [376,2,400,19]",
        "15 TopBarAPW [401,2,425,19]", "15 TopBarRIM [426,2,450,19]", "15 TopBarCVM [451,2,475,19]",
        "15 TopBarICM [476,2,500,19]", "15 TopBarOSM [501,2,525,19]", "15 TopBarRVM [526,2,550,19]",
        "15 TopBarECM [551,2,575,19]", "15 TopBarSRM [576,2,600,19]", "15 TopBarClock [1078,0,1264,21]",
        "15 TopBarDEVmenu [1224,0,1264,21]"}},
      // Flat: the runway switches first with a separator after them, taller
      // boxes, a narrower DEV opener; no QNH, no date, two switches hidden.
      {"flat, tower",
       "TowerMode",
       [](CAXscreen& d) {
         d.DisplayStyle = 1;
         d.System_GlobalMenu_QNH = false;
         d.System_GlobalMenu_Date = false;
         d.System_RIM = -1;
         d.System_APW = -1;
       },
       {"15 TopBarLVP [222,2,286,19]", "15 TopBarRVM [292,2,316,20]", "15 TopBarSRM [322,2,346,20]",
        "15 TopBarAPM [347,2,371,20]", "15 TopBarICM [372,2,396,20]", "15 TopBarOSM [397,2,421,20]",
        "15 TopBarCVM [422,2,446,20]", "15 TopBarECM [447,2,471,20]", "15 TopBarClock [1166,0,1264,21]",
        "15 TopBarDEVmenu [1240,0,1264,21]"}},
      // Without RIM and RVM no separator; without the switches the clock's
      // room is measured from the first box.
      {"flat, no switches",
       "GroundMode",
       [](CAXscreen& d) {
         d.DisplayStyle = 1;
         d.View.Airport_LVP = false;
         d.System_RIM = d.System_RVM = d.System_RUM = d.System_APM = d.System_APW = d.System_ICM = d.System_OSM =
             d.System_CBM = d.System_ECM = -1;
       },
       {"15 TopBarQNH [246,2,300,19]", "15 TopBarClock [1094,0,1264,21]", "15 TopBarDEVmenu [1240,0,1264,21]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.mode);
    c.set(Screen());
    Draw();
    std::vector<std::string> expected = left;
    expected.insert(expected.end(), c.rest.begin(), c.rest.end());
    EXPECT_EQ(MenuObjectLines(), expected);
    EXPECT_EQ(gInteraction.MenuCharWidth, 8.0);
    EXPECT_EQ(gInteraction.MenuSmallCharWidth, 6.0);
    TearDown();
    SetUp();
  }
}

TEST_F(TopBarTest, CaptionsFollowTheStyle) {
  Open();
  Screen().SetMenuOpen = true;
  Draw();
  std::vector<std::string> classic;
  for (const auto& r : BarTexts()) classic.push_back(r.text);
  EXPECT_EQ(classic,
            (std::vector<std::string>{" SETTINGS ", " WINDOW ", " FUNCTIONS ", "QNH:", "----", "NORMAL", "APM", "APW",
                                      "RIM", "CBM", "ICM", "OSM", "RVM", "ECM", "RUM", "01-06-24 14:05:09", "DEV"}));
  // The open menu's opener is raised in the classic style only.
  auto raised = [&] {
    int edges = 0;
    for (const auto& r : platform::Records(LastDc())) {
      if (r.op == DrawOp::Edge && r.rect.left == 22 && r.rect.right == 82) ++edges;
    }
    return edges;
  };
  EXPECT_EQ(raised(), 1);
  Screen().DisplayStyle = 1;
  Draw();
  EXPECT_EQ(BarText(" Settings ") != nullptr, true);
  EXPECT_EQ(raised(), 0);
}

TEST_F(TopBarTest, HiddenOpenedAndHeldOpen) {
  Open();
  CAXscreen& d = Screen();
  d.System_GlobalMenu_Pin = false;
  gInteraction.TopBarHoverCleared = true;
  Draw();
  EXPECT_EQ(MenuObjectLines(), (std::vector<std::string>{"15 TopBarMouseOver [0,0,1280,10]"}));
  EXPECT_FALSE(gInteraction.TopBarHoverCleared);

  // Opened by the hover handler, it stays while the pointer is on it ...
  d.TopBarOpen = true;
  platform::SetCursorPosition(POINT{640, 21});
  Draw();
  EXPECT_TRUE(d.TopBarOpen);
  EXPECT_EQ(MenuObjectLines().front(), "99 TopBarArea [-10,0,1290,21]");
  // ... and closes once it is below the bar, unless a menu is open.
  platform::SetCursorPosition(POINT{640, 22});
  d.DevMenuOpen = true;
  Draw();
  EXPECT_TRUE(d.TopBarOpen);
  d.DevMenuOpen = false;
  Draw();
  EXPECT_FALSE(d.TopBarOpen);
  EXPECT_TRUE(MenuObjectLines().empty());
  Draw();
  EXPECT_EQ(MenuObjectLines(), (std::vector<std::string>{"15 TopBarMouseOver [0,0,1280,10]"}));
}

TEST_F(TopBarTest, QnhAndLvpBoxes) {
  Open();
  CAXscreen& d = Screen();
  d.Color_CautionText = RGB(200, 0, 0);
  gShared.MetarReports["EHAM"].qnh = -1013;
  Draw();
  ASSERT_NE(BarText("1013"), nullptr);
  EXPECT_EQ(BarText("1013")->textColor, d.Color_CautionText);
  EXPECT_EQ(BarText("1013")->points[0].y, 15);
  gShared.MetarReports["EHAM"].qnh = 1013;
  gInteraction.LvpAirports.insert("EHAM");
  Draw();
  EXPECT_EQ(BarText("1013")->textColor, d.Color_WForeground);
  ASSERT_NE(BarText("LVP"), nullptr);
  EXPECT_EQ(BarText("LVP")->textColor, d.Color_CautionText);
  EXPECT_EQ(BarText("NORMAL"), nullptr);
}

TEST_F(TopBarTest, NarrowDisplaysLoseTheDateThenTheClockThenTheDevOpener) {
  struct Case {
    int width;
    const char* clock;
    bool dev;
  };
  // The switches end at 600; the date needs 18 characters and the clock
  // 10 beside the DEV opener's 5, each with a margin.
  for (const Case& c : {Case{803, "01-06-24 14:05:09", true}, Case{802, "14:05:09", true}, Case{739, "14:05:09", true},
                        Case{738, nullptr, true}, Case{661, nullptr, true}, Case{660, nullptr, false}}) {
    SCOPED_TRACE(c.width);
    Open("GroundMode", c.width);
    Draw();
    const std::vector<std::string> objects = MenuObjectLines();
    const bool clock = std::find_if(objects.begin(), objects.end(), [](const std::string& o) {
                         return o.find("TopBarClock") != std::string::npos;
                       }) != objects.end();
    EXPECT_EQ(clock, c.clock != nullptr);
    if (c.clock) {
      EXPECT_NE(BarText(c.clock), nullptr);
    }
    EXPECT_EQ(objects.back().find("TopBarDEVmenu") != std::string::npos, c.dev);
    TearDown();
    SetUp();
  }
}

TEST_F(TopBarTest, ClockGivesWayToAnOpenClockWindowUnlessPinnedToTheBar) {
  Open();
  CAXscreen& d = Screen();
  d.ClockWindow.Open = true;
  Draw();
  EXPECT_NE(BarText("01-06-24 14:05:09"), nullptr);
  d.System_GlobalMenu_Time = false;
  Draw();
  EXPECT_EQ(BarText("01-06-24 14:05:09"), nullptr);
  d.ClockWindow.Open = false;
  Draw();
  EXPECT_NE(BarText("01-06-24 14:05:09"), nullptr);
}

}  // namespace
