#include "shared/kinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

#include "host/sim/access.h"
#include "host/sim/world.h"
#include "shared/geodesy.h"
#include "shared/state.h"

namespace {

using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CRadarTarget;
using EuroScopePlugIn::CPlugInHost;

constexpr double kPi = std::numbers::pi;
// The law of cosines loses digits over short distances.
constexpr double kSpeedTolerance = 1e-4;
constexpr int kFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY | EuroScopePlugIn::RADAR_POSITION_SECONDARY_C;

// One report of a target's history: age in seconds and what it carries.
struct Report {
  int age;
  double lat;
  double lon = 8.0;
  int flags = kFlags;
  int gs = 0;
  int altitude = 0;
  int heading = 0;
};

// Latitude `nm` nautical miles north of 50N on the sphere the speed samples use.
double North(double nm) { return 50.0 + nm / 3438.0 / DegToRad; }

class Kinematics : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    gShared.System_UseReportedGS = false;
  }
  void TearDown() override { ResetSharedState(); }

  // A target whose history holds `reports`, newest first. Without a running
  // simulator the host's clock stands at 0, so a report's time is minus its age.
  CRadarTarget Target(const std::vector<Report>& reports) {
    hostsim::RadarTargetRecord& t = targets_.emplace_back();
    for (auto r = reports.rbegin(); r != reports.rend(); ++r) {
      hostsim::RadarReport& report = t.reports.emplace_back();
      report.time = -r->age;
      report.position.m_Latitude = r->lat;
      report.position.m_Longitude = r->lon;
      report.radarFlags = r->flags;
      report.groundSpeed = r->gs;
      report.pressureAltitude = r->altitude;
      report.heading = r->heading;
    }
    t.received = t.reports.size();
    return CPlugInHost::ForTarget(&t);
  }

  // A target flying north along a meridian whose consecutive reports, `dt`
  // seconds apart, show `speeds` knots (newest first).
  CRadarTarget Chain(const std::vector<double>& speeds, int dt = 5) {
    double nm = 0;
    for (double s : speeds) nm += s * dt / 3600.0;
    std::vector<Report> reports{{0, North(nm)}};
    for (std::size_t i = 0; i < speeds.size(); ++i) {
      nm -= speeds[i] * dt / 3600.0;
      reports.push_back({static_cast<int>(i + 1) * dt, North(nm)});
    }
    return Target(reports);
  }

 private:
  std::deque<hostsim::RadarTargetRecord> targets_;
};

TEST_F(Kinematics, ReportedGroundSpeed) {
  gShared.System_UseReportedGS = true;
  // Without radar flags there is no speed, whatever is reported.
  EXPECT_EQ(CalcGS(Target({{0, 50, 8, 0, 250}, {5, 49.9}})), 0);
  EXPECT_EQ(CalcGS(Target({{0, 50, 8, kFlags, 250}})), 250);
  EXPECT_EQ(CalcGS(Target({{0, 50, 8, kFlags, 9999}})), 9999);
  // Reported 0: unchanged since the last report means standing, however it
  // moved before; moved means the computed speed.
  EXPECT_EQ(CalcGS(Target({{0, 50}, {5, 50}, {10, 49}})), 0);
  EXPECT_EQ(CalcGS(Target({{0, 50}})), 0);
  EXPECT_NEAR(CalcGS(Chain({120, 120})), 120, kSpeedTolerance);
  // An implausible report is computed over.
  CRadarTarget t = Target({{0, North(100 * 5 / 3600.0), 8, kFlags, 10000}, {5, North(0)}});
  EXPECT_NEAR(CalcGS(t), 100, kSpeedTolerance);
}

TEST_F(Kinematics, ComputedGroundSpeedAveragesSamples) {
  struct Case {
    int samples;
    bool deleteMinMax;
    std::vector<double> speeds;
    double expected;
  };
  const Case cases[] = {
      {5, false, {100}, 100},
      {5, false, {100, 300}, 200},
      {5, true, {100, 300}, 200},  // two samples are always averaged
      {5, false, {100, 110, 300}, 170},
      {5, true, {100, 110, 300}, 110},
      {5, false, {100, 100, 100, 100, 500, 500}, 100},  // at most four samples
      {3, false, {100, 200, 900}, 150},
      {1, false, {100, 100}, 0},
      {19, true, std::vector<double>(20, 80), 80},
  };
  for (const Case& c : cases) {
    gShared.System_GS_Samples = c.samples;
    gShared.System_GS_DeleteMinMax = c.deleteMinMax;
    EXPECT_NEAR(CalcGS(Chain(c.speeds)), c.expected, kSpeedTolerance) << c.samples << " " << c.speeds.size();
  }
}

TEST_F(Kinematics, GroundSpeedHistoryGapsAndBadSamples) {
  // Up to six reports without radar flags are bridged; a seventh ends the collection.
  const double nm = 140 * 7 / 3600.0;
  std::vector<Report> gap{{0, North(nm)}};
  for (int age = 1; age <= 6; ++age) gap.push_back({age, 10.0, 8.0, 0});
  gap.push_back({7, North(0)});
  EXPECT_NEAR(CalcGS(Target(gap)), 140, kSpeedTolerance);
  gap.insert(gap.begin() + 1, {1, 10.0, 8.0, 0});
  for (int i = 1; i <= 8; ++i) gap[i].age = i;
  EXPECT_EQ(CalcGS(Target(gap)), 0);

  // Two reports in the same second at different places: the infinite sample
  // ends the collection.
  EXPECT_NEAR(CalcGS(Target({{0, North(0.2)}, {5, North(0.1)}, {5, North(0)}, {10, 40}})), 72, kSpeedTolerance);
  // At the same place in the same second the pair says nothing and is passed over.
  const double a = 100 * 5 / 3600.0;
  const double b = 120 * 5 / 3600.0;
  const double s = CalcGS(Target({{0, North(a + b)}, {5, North(b)}, {5, North(b)}, {10, North(0)}}));
  EXPECT_NEAR(s, 110, kSpeedTolerance);
  // Standing still where rounding pushes the cosine term past 1 is a speed of
  // 0, which counts in the mean.
  const double before = 41.1 - 100 * 5 / 3600.0 / 3438.0 / DegToRad;
  EXPECT_EQ(CalcGS(Target({{0, 41.1, 2.0}, {5, 41.1, 2.0}, {10, 41.1, 2.0}})), 0);
  EXPECT_NEAR(CalcGS(Target({{0, 41.1, 2.0}, {5, 41.1, 2.0}, {10, before, 2.0}})), 50, kSpeedTolerance);
}

TEST_F(Kinematics, Track) {
  struct Case {
    double fromLat, fromLon, toLat, toLon;
    double degrees;
  };
  const Case cases[] = {
      {0, 0, 0.01, 0, 0},       {0, 0, -0.01, 0, 180},     {0, 0, 0, -0.01, -90},
      {0, 0, 0, 0.01, 90},      {50, 8, 49.99, 8, 180},    {0, 0, 0, 0, 123},  // not moved: the heading
  };
  for (const Case& c : cases) {
    CRadarTarget t = Target({{0, c.toLat, c.toLon, kFlags, 0, 0, 123}, {5, c.fromLat, c.fromLon}});
    EXPECT_NEAR(CalcTrack(t, true), c.degrees, 1e-9) << c.toLat << "," << c.toLon;
    EXPECT_NEAR(CalcTrack(t, false), c.degrees * DegToRad, 1e-9) << c.toLat << "," << c.toLon;
  }
  EXPECT_NEAR(CalcTrack(Target({{0, -0.01, -0.01}, {5, 0, 0}}), true), -135, 1e-3);
  EXPECT_NEAR(CalcTrack(Target({{0, -0.01, 0}, {5, 0, 0}}), false), kPi, 1e-12);
  // Without an earlier report: the reported heading.
  EXPECT_EQ(CalcTrack(Target({{0, 50, 8, kFlags, 0, 0, 270}}), true), 270);
  EXPECT_NEAR(CalcTrack(Target({{0, 50, 8, kFlags, 0, 0, 270}}), false), 1.5 * kPi, 1e-12);
}

TEST_F(Kinematics, VerticalSpeed) {
  struct Case {
    std::vector<Report> reports;
    double expected;
  };
  const Case cases[] = {
      // A steady climb of 200 ft every 4 s.
      {{{0, 50, 8, kFlags, 0, 1000}, {4, 50, 8, kFlags, 0, 800}, {8, 50, 8, kFlags, 0, 600}, {12, 50, 8, kFlags, 0, 400}},
       3000},
      // The mean of 1500, 3000 and 4500.
      {{{0, 50, 8, kFlags, 0, 1600}, {4, 50, 8, kFlags, 0, 1500}, {8, 50, 8, kFlags, 0, 1300}, {12, 50, 8, kFlags, 0, 1000}},
       3000},
      // Descending; the third earlier report is 40 s old and left out.
      {{{0, 50, 8, kFlags, 0, 1000}, {10, 50, 8, kFlags, 0, 1500}, {25, 50, 8, kFlags, 0, 2250}, {40, 50, 8, kFlags, 0, 0}},
       -3000},
      // The previous report is 20 s old.
      {{{0, 50, 8, kFlags, 0, 1000}, {20, 50, 8, kFlags, 0, 0}}, 0},
      // A previous report without an altitude (primary only) ends the mean.
      {{{0, 50, 8, kFlags, 0, 1000}, {4, 50, 8, EuroScopePlugIn::RADAR_POSITION_PRIMARY, 0, 0}}, 0},
      // Same second: no number, reported as 0.
      {{{0, 50, 8, kFlags, 0, 1000}, {0, 50, 8, kFlags, 0, 900}}, 0},
      {{{0, 50, 8, kFlags, 0, 1000}}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(CalcVerticalSpeed(Target(c.reports)), c.expected, 1e-9);
}

TEST_F(Kinematics, RangeRates) {
  gShared.System_UseReportedGS = true;
  // Flying apart head-on at 100 kt each.
  CRadarTarget east = Target({{0, 0, 0.01, kFlags, 100}, {5, 0, 0.005}});
  CRadarTarget west = Target({{0, 0, -0.01, kFlags, 100}, {5, 0, -0.005}});
  EXPECT_NEAR(CalcRangeRate(east, west), 200, 1e-6);
  EXPECT_NEAR(CalcRangeRate(west, east), 200, 1e-6);
  // Flying straight at a fixed position.
  CRadarTarget inbound = Target({{0, 0, 0.1, kFlags, 150}, {5, 0, 0.11}});
  EXPECT_NEAR(CalcRangeRateToPoint(inbound, CPosition{}), -150, 1e-6);
  // Abeam the position the distance does not change.
  EXPECT_NEAR(CalcRangeRateToPoint(east, hostsim::MakePosition(0.5, 0.01)), 0, 1e-6);
  // At one place the rate vanishes.
  CRadarTarget same = Target({{0, 0, 0.01, kFlags, 300}, {5, 0.01, 0.01}});
  EXPECT_EQ(CalcRangeRate(east, same), 0);
  EXPECT_EQ(CalcRangeRateToPoint(east, east.GetPosition().GetPosition()), 0);
}

}  // namespace
