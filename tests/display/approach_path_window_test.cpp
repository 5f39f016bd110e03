// The approach-path window in phase 3: where an aircraft on the approach is
// placed, the label objects, the monitoring alerts it hands the refresh, and
// a window too small to draw into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/surface.h"
#include "traffic_test_support.h"

namespace display_test {
namespace {

class ApproachPathWindowTest : public TrafficTest {
 protected:
  // EHAM with one approach path to 18R (threshold north of the airport,
  // course 180) and its window open at (10, 10), 370 by 215 pixels.
  ApproachPath& OpenWindow() {
    OpenDisplay();
    CAXscreen& d = Screen();
    ApproachPath path;
    path.airport = "EHAM";
    path.runway = "18R";
    path.position = At(52.36, 4.70);
    path.course = 180.0;
    path.leftSide = true;
    path.windowOpen = true;
    path.windowLeft = path.windowTop = 10;
    path.windowRight = 380;
    path.windowBottom = 225;
    path.alertBelow = path.alertLateral = true;
    path.rangeMin = 1.0;
    path.rangeMax = 7.0;
    const double lat = 52.36;
    path.apmArea = {At(lat, 4.67), At(lat + 0.12, 4.67), At(lat + 0.12, 4.73), At(lat, 4.73)};
    d.ApproachPathWindows = {path};
    d.ZOrder.push_back(99000);
    return d.ApproachPathWindows[0];
  }

  // An arrival `nm` north of the threshold at `altitude`, flying south.
  void AddArrival(const std::string& callsign, double nm, int altitude) {
    Sim().AddFlightPlan(callsign).received = true;
    Plan(callsign).destination = "EHAM";
    hostsim::RadarTargetRecord& target = Sim().AddRadarTarget(callsign);
    hostsim::RadarReport& before = Sim().AddReport(target, Sim().now() - 1, 52.36 + (nm + 0.04) / 60.0, 4.70);
    before.pressureAltitude = before.flightLevel = altitude + 12;
    hostsim::RadarReport& now = Sim().AddReport(target, Sim().now(), 52.36 + nm / 60.0, 4.70);
    now.pressureAltitude = now.flightLevel = altitude;
  }

  void DrawWindows() {
    if (dc_) DeleteDC(dc_);
    dc_ = platform::CreateSurfaceDC(1280, 800, platform::Backend::Recording);
    Sim().world().displays[0].objects.clear();
    Screen().OnRefresh(dc_, EuroScopePlugIn::REFRESH_PHASE_BEFORE_TAGS);
    Screen().OnRefresh(dc_, EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS);
  }
  void TearDown() override {
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    TrafficTest::TearDown();
  }

 private:
  HDC dc_ = nullptr;
};

TEST_F(ApproachPathWindowTest, AircraftOnAndBelowThePath) {
  OpenWindow();
  AddArrival("ONP1", 5.0, 1600);  // on the 3-degree path
  AddArrival("LOW1", 4.0, 700);   // below the 2-degree limit (828 ft)
  AddArrival("FAR1", 9.5, 3000);  // beyond 8 + 1 NM
  DrawWindows();

  EXPECT_EQ(gShared.AlertMap_APM, (AlertMap{{"LOW1", "LOW1"}}));
  // Labels of flights with Mode C only carry their flight plans.
  EXPECT_NE(Object(99700, "ONP1"), nullptr);
  EXPECT_NE(Object(99700, "LOW1"), nullptr);
  EXPECT_EQ(Object(99700, "FAR1"), nullptr);
  EXPECT_NE(Object(99000, "APW"), nullptr);
  EXPECT_NE(Object(99000, "resize"), nullptr);
  ApproachPath& path = Screen().ApproachPathWindows[0];
  EXPECT_EQ(path.monitored, (std::set<std::string>{"LOW1", "ONP1"}));

  // Monitoring off: no alert, nobody monitored.
  Screen().System_APM = 0;
  DrawWindows();
  EXPECT_TRUE(gShared.AlertMap_APM.empty());
  EXPECT_TRUE(Screen().ApproachPathWindows[0].monitored.empty());

  // A closed window raises nothing.
  Screen().System_APM = 1;
  Screen().ApproachPathWindows[0].windowOpen = false;
  DrawWindows();
  EXPECT_TRUE(gShared.AlertMap_APM.empty());
}

TEST_F(ApproachPathWindowTest, MonitoringDoesNotDependOnTheLabel) {
  OpenWindow();
  for (LabelLayoutSlot& slot : Screen().LabelLayouts) slot.clear();
  AddArrival("LOW1", 4.0, 700);
  DrawWindows();
  EXPECT_EQ(Object(99700, "LOW1"), nullptr);
  EXPECT_TRUE(gShared.AlertMap_APM.contains("LOW1"));
}

TEST_F(ApproachPathWindowTest, AWindowWithoutRoomKeepsAMinimumSize) {
  ApproachPath& path = OpenWindow();
  path.windowRight = path.windowLeft;
  path.windowBottom = path.windowTop - 5;
  AddArrival("ONP1", 5.0, 1600);
  DrawWindows();
  const ApproachPath& drawn = Screen().ApproachPathWindows[0];
  EXPECT_GE(drawn.windowRight - drawn.windowLeft, 15);
  EXPECT_GE(drawn.windowBottom - drawn.windowTop, 30);
  EXPECT_NE(Object(99000, "APW"), nullptr);
}

}  // namespace
}  // namespace display_test
