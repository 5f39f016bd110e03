// The AppPath pass: approach-path lines, approach-monitoring lines with their
// problem texts and area geometry, and the default paths of a display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "settings/approach_path.h"
#include "settings/display_data.h"
#include "settings/runway_records.h"
#include "settings/settings_loader.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "settings_folder.h"
#include "shared/geodesy.h"

namespace {

using EuroScopePlugIn::CPosition;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

// Builds a position from latitude and longitude in degrees.
CPosition At(double latitude, double longitude) {
  CPosition p;
  p.m_Latitude = latitude;
  p.m_Longitude = longitude;
  return p;
}

// Position reached from `from` along the bearing in degrees, with the distance in the units the
// path widths use. The tests compute the expected corners the same way.
CPosition Dest(const CPosition& from, double bearing, double distance) {
  return GeoDestination(from, bearing, distance, false);
}

// Compares the corner lists pair by pair within 1e-9 degrees. A size mismatch stops the check
// before any indexing.
void ExpectCorners(const std::vector<CPosition>& actual, const std::vector<CPosition>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].m_Latitude, expected[i].m_Latitude, 1e-9);
    EXPECT_NEAR(actual[i].m_Longitude, expected[i].m_Longitude, 1e-9);
  }
}

// The path of most cases: endpoint 59.6 N 17.9 E, course 10, left 1.0 and
// right 1.5 NM.
constexpr const char* BasePath = "AppPath = ESSA:01L:59.6:17.9:10:L:50:3:1.0:1.5\n";
// The endpoint of BasePath, used as the origin when the expected corners are computed.
const CPosition Endpoint = At(59.6, 17.9);

class ApproachPathsTest : public SettingsFolderTest {
 protected:
  // A global load (null display) of the main file, then the local file, in that order.
  static void LoadGlobalPair() {
    SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
    SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  }
  // A global pair of `main` (and `local`); returns the invalid items.
  Texts Load(const std::string& main, const std::string& local = {}) {
    TakeSettingsProblemMessages();
    WriteMain(main);
    WriteLocal(local);
    LoadGlobalPair();
    return gSettings.SettingsInvalidItems;
  }
  // Callers need at least one accepted path, since back() is taken without a check.
  static const ApproachPath& Last() { return gSettings.ApproachPaths.back(); }
};

// Each case is one AppPath line of a single file, and the refused lines are expected in file
// order. The cases mark the limits: the airport must be exactly four characters, course 0-360,
// side exactly "L" or "R", threshold altitude -999 to 99999, angle 0.1 to 89.9 after the sign is
// dropped, and widths 0.1 to 99.9. With only 8 or 9 fields both widths default to 1.0.
TEST_F(ApproachPathsTest, AppPathLinesAppendTheAcceptedPaths) {
  struct Case {
    const char* value;
    bool accepted;
  };
  const Case cases[] = {
      {"ESSA:01L:59.6:17.9:10:L:50:3", true},                 // 8 fields: widths 1.0
      {"ESSA:01R:59.6:17.9:360:R:-999:-3:junk", true},        // 9th field not read
      {"essa:19R:59.6:17.9:0:R:99999:0.1:0.1:99.9:x", true},  // 11th ignored
      {"ESSA:08:59.6:17.9:90:L:50.7:89.9:2.0 remark:3", true},
      {"ESSA:01L::59.6:17.9:10:L:50", false},  // an empty place: 7 fields
      {"", false},
      {"ESS:01L:59.6:17.9:10:L:50:3", false},
      {"ESSAA:01L:59.6:17.9:10:L:50:3", false},
      {"ESSA :01L:59.6:17.9:10:L:50:3", false},
      {"ESSA:01L:91:17.9:10:L:50:3", false},
      {"ESSA:01L:59.6:x:10:L:50:3", false},
      {"ESSA:01L:59.6:17.9:-1:L:50:3", false},
      {"ESSA:01L:59.6:17.9:360.5:L:50:3", false},
      {"ESSA:01L:59.6:17.9:x:L:50:3", false},
      {"ESSA:01L:59.6:17.9:10:l:50:3", false},
      {"ESSA:01L:59.6:17.9:10: L:50:3", false},
      {"ESSA:01L:59.6:17.9:10:Left:50:3", false},
      {"ESSA:01L:59.6:17.9:10:L:-1000:3", false},
      {"ESSA:01L:59.6:17.9:10:L:100000:3", false},
      {"ESSA:01L:59.6:17.9:10:L:x:3", false},
      {"ESSA:01L:59.6:17.9:10:L:50:0.05", false},
      {"ESSA:01L:59.6:17.9:10:L:50:90", false},
      {"ESSA:01L:59.6:17.9:10:L:50:x", false},
      {"ESSA:01L:59.6:17.9:10:L:50:3:0.05:1", false},
      {"ESSA:01L:59.6:17.9:10:L:50:3:1:100", false},
      {"ESSA:01L:59.6:17.9:10:L:50:3:x:1", false},
  };
  std::string file;
  Texts refused;
  for (const Case& c : cases) {
    file += std::string("AppPath = ") + c.value + "\n";
    if (!c.accepted) refused.push_back(std::string("AppPath (") + c.value + ")");
  }
  EXPECT_EQ(Load(file), refused);

  // Four lines are accepted and numbered 0-3 in file order. With no monitoring lines, rangeMin
  // stays 0 and no area is built.
  const std::vector<ApproachPath>& paths = gSettings.ApproachPaths;
  ASSERT_EQ(paths.size(), 4u);
  EXPECT_EQ(paths[0].airport, "ESSA");
  EXPECT_EQ(paths[0].runway, "01L");
  EXPECT_EQ(paths[0].position.m_Latitude, 59.6);
  EXPECT_EQ(paths[0].position.m_Longitude, 17.9);
  EXPECT_EQ(paths[0].course, 10.0);
  EXPECT_TRUE(paths[0].leftSide);
  EXPECT_EQ(paths[0].thresholdAltitude, 50);
  EXPECT_EQ(paths[0].verticalAngle, 3.0);
  EXPECT_EQ(paths[0].widthLeft, 1.0);
  EXPECT_EQ(paths[0].widthRight, 1.0);
  EXPECT_EQ(paths[1].course, 360.0);
  EXPECT_FALSE(paths[1].leftSide);
  EXPECT_EQ(paths[1].thresholdAltitude, -999);
  EXPECT_EQ(paths[1].verticalAngle, 3.0);  // the sign is dropped
  EXPECT_EQ(paths[1].widthLeft, 1.0);
  EXPECT_EQ(paths[2].airport, "essa");
  EXPECT_EQ(paths[2].thresholdAltitude, 99999);
  EXPECT_EQ(paths[2].verticalAngle, 0.1);
  EXPECT_EQ(paths[2].widthLeft, 0.1);
  EXPECT_EQ(paths[2].widthRight, 99.9);
  EXPECT_EQ(paths[3].thresholdAltitude, 50);
  EXPECT_EQ(paths[3].verticalAngle, 89.9);
  EXPECT_EQ(paths[3].widthLeft, 2.0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(paths[i].index, i);
    EXPECT_EQ(paths[i].rangeMin, 0.0);
    EXPECT_TRUE(paths[i].apmArea.empty());
  }
}

// The commented line is skipped and the lowercase key is unrecognized. "AppPath_Unknown" is
// neither refused nor reported. Neither the [ESSA] header nor leading spaces or a tab before '='
// stop a line from being read.
TEST_F(ApproachPathsTest, ThePassReadsEveryLineOfBothFilesInOrder) {
  const Texts refused = Load(
      "AppPath = ESSA:01L:59.6:17.9:10:L:50:3\n"
      "//AppPath = ESSA:99:59.6:17.9:10:L:50:3\n"
      "apppath = ESSA:98:59.6:17.9:10:L:50:3\n"
      "AppPath_Unknown = 1\n"
      "[ESSA]\n"
      "  AppPath\t= ESSA:19R:59.6:17.9:190:R:50:3\n",
      "AppPath_APM = L:2:20\n"
      "AppPath = EKCH:22L:55.6:12.6:220:R:17:3\n");
  EXPECT_THAT(refused, IsEmpty());
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, ElementsAre("apppath"));
  ASSERT_EQ(gSettings.ApproachPaths.size(), 3u);
  EXPECT_EQ(gSettings.ApproachPaths[1].runway, "19R");
  // The local file's monitoring line before its first path acts on the main
  // file's last path.
  EXPECT_EQ(gSettings.ApproachPaths[1].rangeMin, 2.0);
  // The local file's path follows the main file's two, so it gets index 2.
  EXPECT_EQ(Last().airport, "EKCH");
  EXPECT_EQ(Last().index, 2);

  // A display load reads no AppPath line and reports none.
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  TakeSettingsProblemMessages();
  SettingsLoader::Load(&display, SettingsLoader::MainFile, false, false);
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
  EXPECT_EQ(gSettings.ApproachPaths.size(), 3u);
  EXPECT_EQ(display.ApproachPathWindows.size(), 3u);
}

// Each case starts from fresh state with BasePath, the `before` lines and then one line, and
// expects exactly one refused entry. The cases show the rules: alerts only in uppercase L, A or B;
// Rmin below Rmax, both 0.1-99.9; TKE values 0-180 summing to at most 180 (100+81 fails); angles
// bracketing the path's 3 degrees.
TEST_F(ApproachPathsTest, MonitoringLinesReportTheirProblems) {
  struct Case {
    const char* before;  // lines after the base path
    const char* line;
    const char* problem;  // after "key (value)"
  };
  const Case cases[] = {
      {"", "AppPath_APM_Vert = 20:2:4", " (Problem: APM definition must start with an AppPath_APM setting line)"},
      {"", "AppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4:18",
       " (Problem: APM definition must start with an AppPath_APM setting line)"},
      {"", "AppPath_APM = lab:2:20", " (Problem: Invalid alert characters found. Only L, A and B are allowed.)"},
      {"", "AppPath_APM = LX:2:20", " (Problem: Invalid alert characters found. Only L, A and B are allowed.)"},
      {"", "AppPath_APM = L :2:20", " (Problem: Invalid alert characters found. Only L, A and B are allowed.)"},
      {"", "AppPath_APM = L::20", " (Problem: Line is missing some of the required elements)"},
      {"", "AppPath_APM = L:x:5", " (Problem: Invalid Rmin value)"},
      {"", "AppPath_APM = L:0.05:5", " (Problem: Rmin value must be in range 0.1-99.9)"},
      {"", "AppPath_APM = L:1:x", " (Problem: Invalid Rmax value)"},
      {"", "AppPath_APM = L:5:150", " (Problem: Rmax value must be in range 0.1-99.9)"},
      {"", "AppPath_APM = L:5:5", " (Problem: Rmin must be less than Rmax)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_TKE = 10:10",
       " (Problem: Line is missing some of the required elements)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_TKE = x:10:y", " (Problem: Invalid value(s))"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_TKE = x:181:0", " (Problem: Values must be in range 0-180)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_TKE = x:100:81", " (Problem: Sum of values must not exceed 180)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert_Lim = -2001:0", " (Problem: Values must be in range -2000-99999)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert_Lim = 3000",
       " (Problem: Line is missing some of the required elements)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert_Lim = 3000:x", " (Problem: Invalid value(s))"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert = 20:2",
       " (Problem: Line is missing some of the required elements)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert = 20:2:x", " (Problem: Invalid value(s))"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert = 10000:2:4", " (Problem: VTE_init must be in range 0-9999)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert = 20:-1:4", " (Problem: Angle values must be in range 0.0-90.0)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert = 20:3.5:4",
       " (Problem: AngleLow must not be greater than AppPath VertAngle)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Vert = 20:2:2.5",
       " (Problem: AngleHigh must not be less than AppPath VertAngle)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Area = 1", " (Problem: Line is missing some of the required elements)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Area = 1:x", " (Problem: Invalid value(s))"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Area = 100:1", " (Problem: XTE_init must be in range 0-99.9)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Area = 1:46", " (Problem: XTE_slope must be in range 0.0-45.0)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Area = 0:0", " (Problem: XTE_init and XTE_slope cannot both be zero)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Area = 1:10:0.05", "(Problem: XTE_limit must be in range 0.1-999.9)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Area = 5:1:3", " (Problem: XTE_limit must not be less than XTE_init)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4",
       " (Problem: Line must contain at least 3 coordinates)"},
      {"AppPath_APM = L:2:20\n", "AppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4:18:59",
       " (Problem: Line is missing some of the required elements)"},
      {"AppPath_APM = L:2:20\nAppPath_APM_Area = 1:0\n", "AppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4:18",
       " (Problem: AppPath_APM_Coords may not be used together with AppPath_APM_Area)"},
      {"AppPath_APM = L:2:20\nAppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4:18\n",
       "AppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4:18",
       " (Problem: AppPath_APM_Coords may not be used together with AppPath_APM_Area)"},
      {"AppPath_APM = L:2:20\nAppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4:18\n", "AppPath_APM_Area = 1:0",
       " (Problem: AppPath_APM_Area may not be used together with AppPath_APM_Coords)"},
      // A new path needs its own AppPath_APM line.
      {"AppPath_APM = L:2:20\nAppPath = ESSA:19R:59.7:17.9:190:R:50:3\n", "AppPath_APM_Vert = 20:2:4",
       " (Problem: APM definition must start with an AppPath_APM setting line)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ResetSettingsState();
    const std::string line = c.line;
    // The expected entry splits the line at " = ": "AppPath_APM = L:5:5" becomes "AppPath_APM
    // (L:5:5)" followed by the problem text.
    const std::size_t equals = line.find(" = ");
    const std::string entry = line.substr(0, equals) + " (" + line.substr(equals + 3) + ")" + c.problem;
    EXPECT_THAT(Load(std::string(BasePath) + c.before + c.line + "\n"), ElementsAre(entry));
  }
}

// The first lines are accepted. Every later line is refused, and the path keeps the accepted
// values: only the lateral alert, 2-20 range, 30 tolerance, 2.5-3.5 degree angles, 3000/5000
// ceilings, 100/80 track limits, and the default four-corner area that was not given explicitly.
TEST_F(ApproachPathsTest, RefusedMonitoringLinesLeaveThePathAsItWas) {
  EXPECT_THAT(Load(std::string(BasePath) + "AppPath_APM = L:2:20\n"
                                           "AppPath_APM_Vert = 30:2.5:3.5\n"
                                           "AppPath_APM_Vert_Lim = 3000:5000\n"
                                           "AppPath_APM_TKE = x:100:80\n"
                                           "AppPath_APM = AB:1:x\n"
                                           "AppPath_APM_Vert = 40:3.1:4\n"
                                           "AppPath_APM_Vert = 40:2:2.9\n"
                                           "AppPath_APM_Vert_Lim = 3000:100000\n"
                                           "AppPath_APM_TKE = x:100:81\n"
                                           "AppPath_APM_Area = 0:0\n"),
              ElementsAre(::testing::HasSubstr("Invalid Rmax value"), ::testing::HasSubstr("AngleLow"),
                          ::testing::HasSubstr("AngleHigh"), ::testing::HasSubstr("-2000-99999"),
                          ::testing::HasSubstr("Sum of values"), ::testing::HasSubstr("cannot both be zero")));
  const ApproachPath& p = Last();
  EXPECT_TRUE(p.alertLateral);
  EXPECT_FALSE(p.alertAbove || p.alertBelow);
  EXPECT_EQ(p.rangeMin, 2.0);
  EXPECT_EQ(p.rangeMax, 20.0);
  EXPECT_EQ(p.verticalTolerance, 30);
  EXPECT_DOUBLE_EQ(p.angleLow, 2.5 * DegToRad);
  EXPECT_DOUBLE_EQ(p.angleHigh, 3.5 * DegToRad);
  EXPECT_EQ(p.belowCheckCeiling, 3000);
  EXPECT_EQ(p.monitorCeiling, 5000);
  EXPECT_EQ(p.trackLimit, 100);
  EXPECT_EQ(p.trackLimitExtra, 80);
  EXPECT_EQ(p.apmArea.size(), 4u);
  EXPECT_FALSE(p.apmAreaIsOwn);
}

// AppPath_APM sets the angles to the path's angle minus and plus one degree, kept within 0.1-89.9:
// 3.0 gives 2-4, 0.5 gives 0.1-1.5, and 89.5 gives 88.5-89.9. "LLA" sets the lateral and above
// alerts.
TEST_F(ApproachPathsTest, AppPathApmSetsFlagsAnglesAndTheDefaultQuadrilateral) {
  struct Case {
    double verticalAngle;
    double low, high;  // degrees
  };
  for (const Case& c : {Case{3.0, 2.0, 4.0}, Case{0.5, 0.1, 1.5}, Case{89.5, 88.5, 89.9}}) {
    ResetSettingsState();
    EXPECT_THAT(Load("AppPath = ESSA:01L:59.6:17.9:10:L:50:" + std::to_string(c.verticalAngle) +
                     ":1.0:1.5\nAppPath_APM = LLA:2:20\n"),
                IsEmpty());
    EXPECT_NEAR(Last().angleLow, c.low * DegToRad, 1e-15);
    EXPECT_NEAR(Last().angleHigh, c.high * DegToRad, 1e-15);
  }
  EXPECT_TRUE(Last().alertLateral);
  EXPECT_TRUE(Last().alertAbove);
  EXPECT_FALSE(Last().alertBelow);
  EXPECT_EQ(Last().rangeMin, 2.0);
  EXPECT_EQ(Last().rangeMax, 20.0);
  // The area runs back from the endpoint along the reciprocal course 190 (10+180), from Rmin to
  // Rmax. Its sides lie at 100 degrees (the right, by 1.5) and -80 degrees (the left, by 1.0).
  // Corners go near-right, far-right, far-left, near-left.
  const CPosition near = Dest(Endpoint, 190.0, 2.0);
  const CPosition far = Dest(Endpoint, 190.0, 20.0);
  ExpectCorners(Last().apmArea,
                {Dest(near, 100.0, 1.5), Dest(far, 100.0, 1.5), Dest(far, -80.0, 1.0), Dest(near, -80.0, 1.0)});

  // A later AppPath_APM undoes an AppPath_APM_Vert line and an own area.
  EXPECT_THAT(Load(std::string(BasePath) + "AppPath_APM = B:2:20\n"
                                           "AppPath_APM_Vert = 20:2.5:90\n"
                                           "AppPath_APM_Area = 2:0\n"
                                           "AppPath_APM = A:3:10\n"
                                           "AppPath_APM_Coords = 59.5:17.8:59.4:17.8:59.4:18\n"),
              IsEmpty());
  EXPECT_NEAR(Last().angleHigh, 4.0 * DegToRad, 1e-15);
  EXPECT_EQ(Last().rangeMin, 3.0);
  EXPECT_TRUE(Last().alertAbove);
  EXPECT_FALSE(Last().alertBelow);
  EXPECT_EQ(Last().apmArea.size(), 3u);
}

// The half-width starts at XTE_init at the endpoint and grows by tan(slope) per unit of distance,
// up to XTE_limit. In the first case, 0.5 + 2·tan 10° ≈ 0.853 at Rmin 2, and the limit of 2 is
// reached at (2-0.5)/tan 10° ≈ 8.507, which adds the kink corners.
TEST_F(ApproachPathsTest, AreaFunnelsFollowTheirHalfWidths) {
  struct Case {
    const char* apm;
    const char* area;
    double rangeMin, rangeMax;
    double nearWidth, farWidth;
    double kink;  // 0: no kink corners
    double limit;
  };
  // In the third case the limit 6 is reached at (6-5)/tan 30° ≈ 1.73, before Rmin 5. That gives no
  // kink: the near width is 5 + 5·tan 30° ≈ 7.887 and the far width is 6. With slope 0 the width
  // stays 2 and the default limit of 999.9 is unused.
  const Case cases[] = {
      {"L:2:20", "0.5:10:2", 2, 20, 0.85265396141693, 2.0, 8.506922729426565, 2.0},
      {"L:1:10", "0.5:10:1.0", 1, 10, 0.5 + std::tan(10 * DegToRad), 1.0, 0.5 / std::tan(10 * DegToRad), 1.0},
      {"L:5:20", "5:30:6", 5, 20, 7.886751345948129, 6.0, 0, 6.0},
      {"L:2:20", "2:0", 2, 20, 2.0, 2.0, 0, 999.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    ResetSettingsState();
    EXPECT_THAT(Load(std::string(BasePath) + "AppPath_APM = " + c.apm + "\nAppPath_APM_Area = " + c.area + "\n"),
                IsEmpty());
    const CPosition near = Dest(Endpoint, 190.0, c.rangeMin);
    const CPosition far = Dest(Endpoint, 190.0, c.rangeMax);
    // The corners with a kink go near-right, kink-right, far-right, far-left, kink-left,
    // near-left.
    std::vector<CPosition> expected{Dest(near, 100.0, c.nearWidth)};
    if (c.kink > 0) expected.push_back(Dest(Dest(Endpoint, 190.0, c.kink), 100.0, c.limit));
    expected.push_back(Dest(far, 100.0, c.farWidth));
    expected.push_back(Dest(far, -80.0, c.farWidth));
    if (c.kink > 0) expected.push_back(Dest(Dest(Endpoint, 190.0, c.kink), -80.0, c.limit));
    expected.push_back(Dest(near, -80.0, c.nearWidth));
    ExpectCorners(Last().apmArea, expected);
    EXPECT_TRUE(Last().apmAreaIsOwn);
  }
}

TEST_F(ApproachPathsTest, CoordsLeaveOutUnrecognisedCornersAndRaiseRmax) {
  // Two pairs are refused, one with longitude 181 and one starting with "xx", and each gets its
  // own problem entry. The other three corners are kept, and Rmax grows from 5 to the distance of
  // (59.2, 18.1), the farthest of the three.
  const std::string coords = "AppPath_APM_Coords = 59.5:17.8:59.3:181:xx:17.8:59.2:18.1:59.4:18\n";
  EXPECT_THAT(Load(std::string(BasePath) + "AppPath_APM = L:2:5\n" + coords),
              ElementsAre("AppPath_APM_Coords (59.5:17.8:59.3:181:xx:17.8:59.2:18.1:59.4:18) (Problem: Line "
                          "contains invalid coordinates)",
                          "AppPath_APM_Coords (59.5:17.8:59.3:181:xx:17.8:59.2:18.1:59.4:18) (Problem: Line "
                          "contains invalid coordinates)"));
  ExpectCorners(Last().apmArea, {At(59.5, 17.8), At(59.2, 18.1), At(59.4, 18.0)});
  EXPECT_DOUBLE_EQ(Last().rangeMax, GeoDistance(Endpoint, At(59.2, 18.1), false));
  EXPECT_TRUE(Last().apmAreaIsOwn);

  // Corners within Rmin: reported, but the area stays and Rmax is kept.
  EXPECT_THAT(Load(std::string(BasePath) + "AppPath_APM = L:50:60\n" + coords),
              ElementsAre(::testing::HasSubstr("invalid coordinates"), ::testing::HasSubstr("invalid coordinates"),
                          ::testing::EndsWith(" (Problem: APM area Rmin specified in AppPath_APM line greater than "
                                              "this area's maximum distance from approach endpoint)")));
  EXPECT_EQ(Last().apmArea.size(), 3u);
  EXPECT_EQ(Last().rangeMax, 60.0);
}

// A refused AppPath line leaves its monitoring lines without a path, also
// across the local file, until an AppPath line is accepted.
TEST_F(ApproachPathsTest, MonitoringLinesAfterARefusedAppPathHaveNoPath) {
  // The first AppPath_APM comes before any path. The refused AppPath at latitude 91 leaves the
  // monitoring lines after it without a path, up to the local file's accepted AppPath.
  const std::string noPaths = " (Problem: No approach paths defined before this line)";
  EXPECT_THAT(Load("AppPath_APM = L:2:20\n" + std::string(BasePath) +
                       "AppPath_APM = L:2:20\n"
                       "AppPath = ESSA:19R:91:17.9:190:R:50:3\n"
                       "AppPath_APM = AB:3:30\n"
                       "AppPath_APM_TKE = x:10:10\n",
                   "AppPath_APM_Vert_Lim = 1000:2000\n"
                   "AppPath = ESSA:19R:59.7:17.9:190:R:50:3\n"
                   "AppPath_APM = B:4:40\n"),
              ElementsAre("AppPath_APM (L:2:20)" + noPaths, "AppPath (ESSA:19R:91:17.9:190:R:50:3)",
                          "AppPath_APM (AB:3:30)" + noPaths, "AppPath_APM_TKE (x:10:10)" + noPaths,
                          "AppPath_APM_Vert_Lim (1000:2000)" + noPaths));
  // Only the first path's AppPath_APM line took effect, so its track limit 20 and ceiling 99999
  // are the values left by that line, not the refused later ones.
  ASSERT_EQ(gSettings.ApproachPaths.size(), 2u);
  const ApproachPath& first = gSettings.ApproachPaths[0];
  EXPECT_EQ(first.rangeMin, 2.0);
  EXPECT_FALSE(first.alertAbove);
  EXPECT_EQ(first.trackLimit, 20);
  EXPECT_EQ(first.belowCheckCeiling, 99999);
  EXPECT_EQ(Last().rangeMin, 4.0);

  // The next reload starts afresh.
  EXPECT_THAT(Load(std::string(BasePath) + "AppPath_APM = L:2:20\n"), IsEmpty());
}

TEST_F(ApproachPathsTest, DefaultPathsStayInTheDisplaysCopyAcrossReloads) {
  AirportRunway r;
  r.designator1 = "01L";
  r.designator2 = "19R";
  r.threshold1 = At(59.60, 17.93);
  r.threshold2 = At(59.65, 17.94);
  r.heading1 = 5.0;
  r.heading2 = 185.0;
  // One default path is built per runway end, with the threshold as endpoint and the heading as
  // course. The threshold altitude is the elevation plus 50 (137 → 187), with a 3-degree angle and
  // widths of 1.0. The first end gets the right side and the second the left.
  const std::vector<ApproachPath> defaults = MakeDefaultApproachPaths("ESSA", {r}, 137);
  ASSERT_EQ(defaults.size(), 2u);
  EXPECT_EQ(defaults[0].runway, "01L");
  EXPECT_FALSE(defaults[0].leftSide);
  EXPECT_TRUE(defaults[1].leftSide);
  EXPECT_EQ(defaults[1].course, 185.0);
  EXPECT_EQ(defaults[1].position.m_Latitude, 59.65);
  EXPECT_EQ(defaults[1].thresholdAltitude, 187);
  EXPECT_EQ(defaults[1].verticalAngle, 3.0);
  EXPECT_EQ(defaults[1].widthLeft, 1.0);

  Load("AppPath = EKCH:22L:55.6:12.6:220:R:17:3\n");
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  display.DefaultApproachPaths = defaults;
  // The global EKCH path comes first, and the two ESSA defaults follow with indices continuing
  // from it (19R gets index 2).
  TakeApproachPathWindows(display);
  ASSERT_EQ(display.ApproachPathWindows.size(), 3u);
  EXPECT_EQ(display.ApproachPathWindows[2].runway, "19R");
  EXPECT_EQ(display.ApproachPathWindows[2].index, 2);

  // A global reload empties ApproachPaths; the display's next copy has its
  // default paths again, once.
  Load("AppPath = EKCH:22L:55.6:12.6:220:R:17:3\nAppPath = EKCH:04R:55.6:12.6:40:L:17:3\n");
  // Two calls in a row still give two global paths plus two defaults, with no duplicates.
  TakeApproachPathWindows(display);
  TakeApproachPathWindows(display);
  ASSERT_EQ(display.ApproachPathWindows.size(), 4u);
  EXPECT_EQ(display.ApproachPathWindows[2].runway, "01L");
  EXPECT_EQ(display.ApproachPathWindows[3].index, 3);

  // A path of the airport from the settings takes the place of every default.
  Load("AppPath = ESSA:26:59.6:17.9:260:L:137:3\n");
  TakeApproachPathWindows(display);
  ASSERT_EQ(display.ApproachPathWindows.size(), 1u);
  EXPECT_EQ(display.ApproachPathWindows[0].runway, "26");
}

}  // namespace
