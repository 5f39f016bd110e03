// Runway records, centreline crossings and default approach paths made from
// the host simulator's runway elements, and the active runway sets.
#include "settings/runway_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "host/sim/simulator.h"
#include "settings/active_runways.h"
#include "settings/approach_path.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/state.h"

namespace {

using EuroScopePlugIn::CPosition;
using hostsim::MakePosition;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A plug-in object that only asks the host.
class Probe : public EuroScopePlugIn::CPlugIn {
 public:
  // Passes the compatibility code the host API requires; the class overrides nothing and only
  // serves as the handle through which ReadAirportRunways and RefreshActiveRunways query the
  // simulated host.
  Probe() : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Probe", "1", "", "") {}
};

// Every test starts and ends with the settings and shared globals reset, because
// AddDefaultApproachPaths writes gSettings and RefreshActiveRunways writes gShared, and either
// would otherwise carry state into the next test; sim_ is new for each test and gets its runways
// before Start.
class RunwayRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettingsState();
    ResetSharedState();
  }
  void TearDown() override {
    ResetSettingsState();
    ResetSharedState();
  }
  hostsim::Simulator sim_;
};

// Runway 09/27 runs east along 59.60 N from 17.90 to 18.00 E; the others run
// north, some crossing it, some meeting its extended centreline.
TEST_F(RunwayRecordsTest, RecordsAndCrossingsFromTheSectorFile) {
  const CPosition west = MakePosition(59.60, 17.90);
  const CPosition east = MakePosition(59.60, 18.00);
  // Length of 09/27 as DistanceTo gives it, which beyond treats as nautical miles. The runway
  // spans 0.1 degrees of longitude, so one NM along its centreline is 0.1 / length degrees: with
  // length L, beyond(1.5) is 18.00 + 0.15 / L and beyond(-1.5) is 17.90 - 0.15 / L.
  const double length = west.DistanceTo(east);
  // Longitude of a point `nm` beyond the east end (negative: beyond the west
  // end) on the extended centreline, measured as the crossing test does.
  const auto beyond = [&](double nm) { return nm > 0 ? 18.00 + 0.1 * nm / length : 17.90 + 0.1 * nm / length; };
  // Adds an ESSA runway on the meridian lon, with its first end at latitude from and its second at
  // latitude to, so its centreline is perpendicular to 09/27.
  const auto north = [&](const char* d1, const char* d2, double lon, double from, double to) {
    sim_.AddRunway("ESSA Arlanda", d1, d2, MakePosition(from, lon), MakePosition(to, lon));
  };
  // The order of adding sets the indices that the crossing checks use: 09/27 is 0 and the
  // north-running ESSA runways follow as 1 to 6.
  sim_.AddRunway("ESSA Arlanda", "09", "27", west, east);
  north("01", "19", 17.95, 59.58, 59.62);  // crosses it
  // A runway of another airport placed among the ESSA ones; the name check below shows that
  // ReadAirportRunways leaves it out and keeps the others in their order.
  sim_.AddRunway("ESSB Bromma", "12", "30", MakePosition(59.35, 17.93), MakePosition(59.35, 17.95));
  north("01R", "19L", 17.97, 59.58, 59.62);       // parallel to 01/19, crosses 09/27
  north("02", "20", beyond(1.5), 59.59, 59.61);   // 1.5 NM beyond the east end
  north("03", "21", beyond(2.5), 59.59, 59.61);   // 2.5 NM beyond
  north("04", "22", beyond(-1.5), 59.59, 59.61);  // 1.5 NM beyond the west end
  // 1.5 NM beyond the east end and 2.5 NM beyond its own south end.
  north("05", "23", beyond(1.5), 59.60 + 2.5 / 60.0, 59.65);
  Probe host;
  sim_.Start();

  std::vector<AirportRunway> runways = ReadAirportRunways(host, "ESSA");
  ASSERT_EQ(runways.size(), 7u);
  std::vector<std::string> names;
  for (const AirportRunway& r : runways) names.push_back(r.designator1 + "/" + r.designator2);
  EXPECT_THAT(names, ElementsAre("09/27", "01/19", "01R/19L", "02/20", "03/21", "04/22", "05/23"));
  // threshold1 and approachPoint1 lie at the first end, threshold2 and end2 at the second, with no
  // offset on this plain runway; heading1 is the initial bearing from the first end to the second,
  // heading2 the reverse, and the second approach course equals heading2.
  const AirportRunway& r = runways[0];
  EXPECT_EQ(r.threshold1.m_Longitude, 17.90);
  EXPECT_EQ(r.threshold2.m_Longitude, 18.00);
  EXPECT_EQ(r.end2.m_Longitude, 18.00);
  EXPECT_EQ(r.approachPoint1.m_Longitude, 17.90);
  EXPECT_DOUBLE_EQ(r.heading1, InitialBearing(west, east, true));
  EXPECT_DOUBLE_EQ(r.heading2, InitialBearing(east, west, true));
  EXPECT_EQ(r.approachCourse2, r.heading2);
  // The elevation is -999999 and the half widths are 45 and 90, the same numbers as the built-ins
  // of the runway area keys in setting_keys_test.
  EXPECT_EQ(r.thresholdElevation1, -999999);
  EXPECT_EQ(r.areaHalfWidth, 45.0);
  EXPECT_EQ(r.bufferHalfWidthLvp, 90.0);

  // One expected crossing: the two runway indices, where the point lies on each runway (0 between
  // the ends, 1 beyond the first end, 2 beyond the second, as the cases below show) and its
  // longitude; every crossing here is on 59.60 N.
  struct Crossing {
    int a, b, extA, extB;
    double longitude;
  };
  // Compares in order, so FindRunwayIntersections must sort its result by the index pair;
  // extension is how many NM beyond each end still count.
  const auto expectCrossings = [&](double extension, const std::vector<Crossing>& expected) {
    SCOPED_TRACE(extension);
    const std::vector<RunwayIntersection> crossings = FindRunwayIntersections(runways, extension);
    ASSERT_EQ(crossings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(crossings[i].runwayA, expected[i].a);
      EXPECT_EQ(crossings[i].runwayB, expected[i].b);
      EXPECT_EQ(crossings[i].extensionA, expected[i].extA);
      EXPECT_EQ(crossings[i].extensionB, expected[i].extB);
      EXPECT_NEAR(crossings[i].position.m_Latitude, 59.60, 1e-12);
      EXPECT_NEAR(crossings[i].position.m_Longitude, expected[i].longitude, 1e-12);
    }
  };
  // At 2 NM, 01/19 and 01R/19L cross on the runway, 02/20 crosses 1.5 NM past the east end (extA
  // 2) and 04/22 1.5 NM past the west end (extA 1). 03/21 at 2.5 NM is too far, and 05/23 is
  // dropped for lying 2.5 NM past its own first end, so the limit applies to both runways. The
  // parallel north runways never pair with each other.
  expectCrossings(2.0,
                  {{0, 1, 0, 0, 17.95}, {0, 2, 0, 0, 17.97}, {0, 3, 2, 0, beyond(1.5)}, {0, 5, 1, 0, beyond(-1.5)}});
  // At 3 NM both 2.5 NM cases come in: 03/21 as pair 0-4, and 05/23 as pair 0-6 with extB 1.
  expectCrossings(3.0, {{0, 1, 0, 0, 17.95},
                        {0, 2, 0, 0, 17.97},
                        {0, 3, 2, 0, beyond(1.5)},
                        {0, 4, 2, 0, beyond(2.5)},
                        {0, 5, 1, 0, beyond(-1.5)},
                        {0, 6, 2, 1, beyond(1.5)}});

  // A moved end moves the centreline; the heading stays.
  runways[1].end1 = MakePosition(59.605, 17.95);
  // With 01/19's first end moved north to 59.605, the crossing at 59.60 lies beyond that end and
  // extensionB becomes 1; the result follows the ends, not the stored heading.
  EXPECT_EQ(FindRunwayIntersections(runways, 2.0)[0].extensionB, 1);
}

// Each runway gives two paths: from threshold1 toward threshold2 with leftSide false, then from
// threshold2 back with leftSide true. Designators are copied unchanged, so the odd "L" still names
// a path. Every path has threshold altitude 170 when 120 is passed in, a 3 degree angle and a
// minimum range of 0.
TEST_F(RunwayRecordsTest, DefaultPathsFromTheSectorFileThresholds) {
  sim_.AddRunway("ESSA", "09", "27", MakePosition(59.60, 17.90), MakePosition(59.60, 18.00));
  sim_.AddRunway("ESSA", "01", "19", MakePosition(59.58, 17.95), MakePosition(59.62, 17.95));
  sim_.AddRunway("ESSA", "L", "36", MakePosition(59.58, 17.96), MakePosition(59.62, 17.96));
  Probe host;
  sim_.Start();
  const std::vector<AirportRunway> runways = ReadAirportRunways(host, "ESSA");
  const std::vector<ApproachPath> paths = MakeDefaultApproachPaths("ESSA", runways, 120);

  struct Expected {
    const char* runway;
    bool leftSide;
  };
  const Expected expected[] = {{"09", false}, {"27", true}, {"01", false}, {"19", true}, {"L", false}, {"36", true}};
  ASSERT_EQ(paths.size(), 6u);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(expected[i].runway);
    // Paths follow runway order, two per runway, so path i belongs to runway i / 2 and starts at
    // the first end when i is even.
    const AirportRunway& r = runways[i / 2];
    const bool first = i % 2 == 0;
    EXPECT_EQ(paths[i].airport, "ESSA");
    EXPECT_EQ(paths[i].runway, expected[i].runway);
    EXPECT_EQ(paths[i].leftSide, expected[i].leftSide);
    const CPosition& threshold = first ? r.threshold1 : r.threshold2;
    const CPosition& other = first ? r.threshold2 : r.threshold1;
    EXPECT_EQ(paths[i].position.m_Latitude, threshold.m_Latitude);
    EXPECT_EQ(paths[i].position.m_Longitude, threshold.m_Longitude);
    EXPECT_DOUBLE_EQ(paths[i].course, InitialBearing(threshold, other, true));
    EXPECT_EQ(paths[i].thresholdAltitude, 170);
    EXPECT_EQ(paths[i].verticalAngle, 3.0);
    EXPECT_EQ(paths[i].rangeMin, 0.0);
  }

  // Appended to ApproachPaths only while it holds no path of the airport.
  AddDefaultApproachPaths(paths);
  AddDefaultApproachPaths(paths);
  ASSERT_EQ(gSettings.ApproachPaths.size(), 6u);
  EXPECT_EQ(gSettings.ApproachPaths[5].index, 5);
}

TEST_F(RunwayRecordsTest, ActiveRunwaySetsFollowTheHost) {
  const auto add = [&](const char* airport, const char* d1, const char* d2) -> hostsim::SectorElementRecord& {
    return sim_.AddRunway(airport, d1, d2, MakePosition(59.6, 17.9), MakePosition(59.6, 18.0));
  };
  // Flag index 0 stands for designator1 and index 1 for designator2, so r1 makes both 01L and 19R
  // arrival runways.
  auto& r1 = add("ESSA Arlanda", "01L", "19R");
  r1.activeArrival[0] = r1.activeArrival[1] = true;
  auto& r2 = add("ESSA Arlanda", "08", "26");
  r2.activeDeparture[0] = true;
  // The second 01L record adds to the same sets: 01L appears once among arrivals and reaches
  // departures only through this record.
  auto& r3 = add("ESSA Arlanda", "01L", "19R");  // a designator twice
  r3.activeArrival[0] = true;
  r3.activeDeparture[0] = true;
  add("ESSB Bromma", "12", "30");  // nothing active
  // The EKCH result shows the map key is the first four characters of the sector name, so the
  // trailing X is dropped.
  auto& r5 = add("EKCHX Kastrup", "22L", "04R");
  r5.activeArrival[0] = true;
  Probe host;
  sim_.Start();

  // A stale key seeded before the refresh has to vanish; only airports with an active runway get a
  // key, so ESSB never appears.
  gShared.ActiveArrivalRunways["OLD"].insert("99");
  RefreshActiveRunways(host);
  const RunwaySetsByAirport& arrivals = gShared.ActiveArrivalRunways;
  const RunwaySetsByAirport& departures = gShared.ActiveDepartureRunways;
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_THAT(arrivals.at("ESSA"), UnorderedElementsAre("01L", "19R"));
  EXPECT_THAT(arrivals.at("EKCH"), UnorderedElementsAre("22L"));
  ASSERT_EQ(departures.size(), 1u);
  EXPECT_THAT(departures.at("ESSA"), UnorderedElementsAre("08", "01L"));

  // Each call rebuilds both maps from the host's current choice.
  sim_.SetRunwayActivity("ESSA Arlanda", "08", false, false);
  sim_.SetRunwayActivity("ESSA Arlanda", "01L", false, false);
  sim_.SetRunwayActivity("ESSA Arlanda", "19R", false, false);
  RefreshActiveRunways(host);
  // When no ESSA runway is active any more, the ESSA keys are removed rather than left as empty
  // sets.
  EXPECT_THAT(arrivals, ElementsAre(::testing::Key("EKCH")));
  EXPECT_THAT(departures, IsEmpty());
}

}  // namespace
