// Approach-path monitoring of one aircraft: entering, the lateral, below and
// above alerts, climbing away, and leaving the window's lateral limits.
#include <gtest/gtest.h>

#include <string>

#include "display/approach_monitoring.h"
#include "host/sim/world.h"

namespace {

using hostsim::MakePosition;
constexpr auto At = &MakePosition;

// A path to the south with a monitored box from 1 to 7 NM north of it.
ApproachPath Path() {
  ApproachPath path;
  path.position = At(52.0, 4.0);
  path.course = 180.0;
  path.alertLateral = path.alertBelow = path.alertAbove = true;
  path.rangeMin = 1.0;
  path.rangeMax = 7.0;
  path.apmArea = {At(52.0, 3.97), At(52.2, 3.97), At(52.2, 4.03), At(52.0, 4.03)};
  return path;
}

// On the 3-degree path at 5 NM the glide path is at 1592 ft; the lower
// limit (2 degrees) at 1041 ft and the upper one (4 degrees) at 2145 ft,
// both rounded like the altitudes (here to 100 ft).
MonitoredAircraft At5Nm(int altitude, double trackError = 0.0, bool climbing = false) {
  return MonitoredAircraft{"KLM1", "KLM1", At(52.0833, 4.0), altitude, 5.0, trackError, climbing, false};
}

TEST(ApproachMonitoringTest, AlertsByKind) {
  struct Case {
    const char* what;
    bool monitoredBefore;
    MonitoredAircraft aircraft;
    bool alert;
    bool monitoredAfter;
  };
  MonitoredAircraft outside = At5Nm(1600);
  outside.Position = At(52.0833, 4.1);
  MonitoredAircraft far = At5Nm(1600);
  far.Distance = 7.0;
  const Case cases[] = {
      {"on the path: enters", false, At5Nm(1600), false, true},
      {"below, not yet monitored: enters and alerts", false, At5Nm(900), true, true},
      {"below the lower limit", true, At5Nm(900), true, true},
      {"above the upper limit", true, At5Nm(2200), true, true},
      {"below but climbing: leaves", true, At5Nm(900, 0.0, true), false, false},
      {"track 25 off: no alert yet", true, At5Nm(1600, 25.0), false, true},
      {"track 31 off: lateral alert", true, At5Nm(1600, 31.0), true, true},
      {"track 31 off, never monitored", false, At5Nm(1600, 31.0), false, false},
      {"outside the area, monitored", true, outside, true, true},
      {"outside the area, not monitored", false, outside, false, false},
      {"at Rmax: leaves", true, far, false, false},
      {"at the ceiling: leaves", true, At5Nm(99999), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ApproachPath path = Path();
    if (c.monitoredBefore) path.monitored.insert("KLM1");
    AlertMap alerts;
    MonitorApproach(path, c.aircraft, {}, alerts);
    EXPECT_EQ(alerts.contains("KLM1"), c.alert);
    EXPECT_EQ(path.monitored.contains("KLM1"), c.monitoredAfter);
  }
}

TEST(ApproachMonitoringTest, LateralAlertHoldsAndFirstWindowStands) {
  ApproachPath path = Path();
  path.monitored.insert("KLM1");
  AlertMap alerts{{"KLM1", "from the first window"}};
  // 25 degrees off is within the margin, but an alert already raised holds.
  MonitorApproach(path, At5Nm(1600, 25.0), AlertMap{{"KLM1", "KLM1"}}, alerts);
  EXPECT_EQ(alerts.at("KLM1"), "from the first window");
  AlertMap fresh;
  MonitorApproach(path, At5Nm(1600, 25.0), AlertMap{{"KLM1", "KLM1"}}, fresh);
  EXPECT_TRUE(fresh.contains("KLM1"));
}

TEST(ApproachMonitoringTest, LeavingTheWindowSidewaysKeepsTheLateralAlert) {
  ApproachPath path = Path();
  path.monitored.insert("KLM1");
  AlertMap alerts;
  MonitorLateralExit(path, At5Nm(1600), alerts);
  EXPECT_TRUE(alerts.contains("KLM1"));
  EXPECT_TRUE(path.monitored.contains("KLM1"));

  // Climbing away, or without lateral alerts, it just leaves monitoring.
  for (const bool climbing : {true, false}) {
    ApproachPath other = Path();
    other.monitored.insert("KLM1");
    other.alertLateral = climbing;
    AlertMap none;
    MonitorLateralExit(other, At5Nm(1600, 0.0, climbing), none);
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(other.monitored.contains("KLM1"));
  }
}

TEST(ApproachMonitoringTest, AltitudesRound) {
  EXPECT_EQ(RoundAltitude(1262, true), 1250);
  EXPECT_EQ(RoundAltitude(1263, true), 1275);
  EXPECT_EQ(RoundAltitude(1249, false), 1200);
  EXPECT_EQ(RoundAltitude(1250, false), 1300);
  EXPECT_EQ(RoundAltitude(-50, false), -100);
}

}  // namespace
