// Runway keys of an airport section: the field count, the designator lookup
// and the value checks in that order, per-direction fields, and lines that
// stay on the records across reloads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/display_data.h"
#include "settings/runway_records.h"
#include "settings/settings_loader.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "settings_folder.h"
#include "shared/state.h"

namespace {

using EuroScopePlugIn::CPosition;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

CPosition At(double latitude, double longitude) {
  CPosition p;
  p.m_Latitude = latitude;
  p.m_Longitude = longitude;
  return p;
}

// Threshold, end and approach point start equal in each direction, so the checks can show which
// key moved which point.
AirportRunway Runway(const char* d1, const char* d2, CPosition t1, CPosition t2) {
  AirportRunway r;
  r.designator1 = d1;
  r.designator2 = d2;
  r.threshold1 = r.end1 = r.approachPoint1 = t1;
  r.threshold2 = r.end2 = r.approachPoint2 = t2;
  return r;
}

// Every field that a runway key writes, as one text.
std::string Fingerprint(const AirportRunway& r) {
  std::ostringstream out;
  // Seventeen significant digits print any change to a double, even in its last bit.
  out.precision(17);
  const auto pos = [&](const CPosition& p) { out << p.m_Latitude << ',' << p.m_Longitude << ';'; };
  const auto list = [&](const std::vector<std::string>& l) {
    for (const std::string& s : l) out << s << ',';
    out << ';';
  };
  for (const CPosition& p : {r.threshold1, r.threshold2, r.end1, r.end2, r.approachPoint1, r.approachPoint2}) pos(p);
  for (const auto* polygon : {&r.areaPolygon, &r.areaPolygonLvp, &r.bufferPolygon, &r.bufferPolygonLvp}) {
    for (const CPosition& p : *polygon) pos(p);
    out << '|';
  }
  out << r.thresholdElevation1 << ';' << r.thresholdElevation2 << ';';
  for (double v :
       {r.approachCourse1,    r.approachCourse2,  r.approachValue1,    r.approachValue2,     r.finalLength1,
        r.finalLength2,       r.finalXteLeft1,    r.finalXteRight1,    r.finalXteLeft2,      r.finalXteRight2,
        r.longFinalLength1,   r.longFinalLength2, r.longFinalXteLeft1, r.longFinalXteRight1, r.longFinalXteLeft2,
        r.longFinalXteRight2, r.areaHalfWidth,    r.areaHalfWidthLvp,  r.bufferHalfWidth,    r.bufferHalfWidthLvp,
        r.maxWeight,          r.maxWeightArr1,    r.maxWeightArr2,     r.maxWeightDep1,      r.maxWeightDep2,
        r.maxWingspan,        r.maxWingspanArr1,  r.maxWingspanArr2,   r.maxWingspanDep1,    r.maxWingspanDep2}) {
    out << v << ';';
  }
  // The flags are streamed with no separators between them; that is enough to tell records apart
  // because the count and order of flags never vary.
  out << r.restricted << r.restrictedByDirection << r.closedArr1 << r.closedDep1 << r.closedArr2 << r.closedDep2
      << r.maxWtc << r.maxWtcArr1 << r.maxWtcArr2 << r.maxWtcDep1 << r.maxWtcDep2 << ';' << r.notEngineTypes << ';'
      << r.notEngineTypesArr1 << ';' << r.notEngineTypesArr2 << ';' << r.notEngineTypesDep1 << ';'
      << r.notEngineTypesDep2 << ';';
  for (const auto* l : {&r.notTypes, &r.notTypesArr1, &r.notTypesArr2, &r.notTypesDep1, &r.notTypesDep2}) list(*l);
  return out.str();
}

// Runway 08 belongs to the second runway and also, as its second designator, to the third, so the
// fixture can show which runway a shared designator resolves to.
class RunwayKeysTest : public SettingsFolderTest {
 protected:
  void SetUp() override {
    SettingsFolderTest::SetUp();
    display_.View.AirportIcao = "ESSA";
    display_.View.Runways = {Runway("01L", "19R", At(59.60, 17.93), At(59.65, 17.94)),
                             Runway("08", "26", At(59.63, 17.90), At(59.64, 17.99)),
                             Runway("14", "08", At(59.61, 17.95), At(59.62, 17.96))};
  }

  // Loads the display's pair with `lines` in the airport's section of the main file.
  void LoadSection(const std::string& lines, const std::string& local = {}) {
    // Both files are rewritten on every call, so an empty local argument also clears the local
    // file's earlier lines.
    WriteMain("[ESSA]\n" + lines);
    WriteLocal("[ESSA]\n" + local);
    SettingsLoader::Load(&display_, SettingsLoader::MainFile, false, false);
    // The local file loads after the main file, so its lines come later and win.
    SettingsLoader::Load(&display_, SettingsLoader::LocalFile, false, false);
  }

  std::vector<std::string> Fingerprints() const {
    std::vector<std::string> out;
    for (const AirportRunway& r : display_.View.Runways) out.push_back(Fingerprint(r));
    return out;
  }

  AirportRunway& Rwy(int i) { return display_.View.Runways[i]; }

  DisplayData display_;
};

TEST_F(RunwayKeysTest, RefusedLinesGiveOneEntryAndChangeNothing) {
  struct Case {
    const char* line;
    // A refused line must give exactly this one invalid item, or an unrecognised key when the
    // string is empty.
    const char* entry;  // empty: the key is unrecognised
  };
  const Case cases[] = {
      // Field count before the lookup, even for a designator of no runway.
      {"Airport_Runway_End = 09", "Airport_Runway_End (09)"},
      {"Airport_Runway_Approach = 09:59.6:17.9:10", "Airport_Runway_Approach (09:59.6:17.9:10)"},
      {"Airport_Runway_FinalXTE = 27:0.5", "Airport_Runway_FinalXTE (27:0.5)"},
      {"Airport_Runway_MaxCode = 01L", "Airport_Runway_MaxCode (01L)"},
      {"Airport_Runway_NotATYP_Arr = 01L", "Airport_Runway_NotATYP_Arr (01L)"},
      {"Airport_Runway_Thr_Elev = 01L:12", "Airport_Runway_Thr_Elev (01L:12)"},
      // Then the lookup: exact designators, the whole value in the entry.
      {"Airport_Runway_Thr = 01l:59.3:17.4", "Airport_Runway_Thr [runway ID not found] (01l:59.3:17.4)"},
      {"Airport_Runway_Thr_Elev = 01L ,12", "Airport_Runway_Thr_Elev [runway ID not found] (01L ,12)"},
      {"Airport_Runway_FinalLength = 01L : 5", "Airport_Runway_FinalLength [runway ID not found] (01L : 5)"},
      {"Airport_Runway_Area = 09", "Airport_Runway_Area [runway ID not found] (09)"},
      {"Airport_Runway_Area = 09:xyz:1:2", "Airport_Runway_Area [runway ID not found] (09:xyz:1:2)"},
      {"Airport_Runway_Closed_Arr = 01L:x", "Airport_Runway_Closed_Arr [runway ID not found] (01L:x)"},
      {"Airport_Runway_Closed_Dep = 01L ", "Airport_Runway_Closed_Dep [runway ID not found] (01L )"},
      {"Airport_Runway_MaxWTC = 01L :M", "Airport_Runway_MaxWTC [runway ID not found] (01L :M)"},
      // Then the values.
      {"Airport_Runway_End = 01L:91:17.9", "Airport_Runway_End (01L:91:17.9)"},
      {"Airport_Runway_Thr = 19R:N059 blank", "Airport_Runway_Thr (19R:N059 blank)"},
      {"Airport_Runway_Thr_Elev = 01L,-10000", "Airport_Runway_Thr_Elev (01L,-10000)"},
      {"Airport_Runway_Thr_Elev = 01L,100000", "Airport_Runway_Thr_Elev (01L,100000)"},
      {"Airport_Runway_Thr_Elev = 01L,ft", "Airport_Runway_Thr_Elev (01L,ft)"},
      {"Airport_Runway_Thr_Elev = 01L,12345678901", "Airport_Runway_Thr_Elev (01L,12345678901)"},
      {"Airport_Runway_Area =", "Airport_Runway_Area ()"},
      {"Airport_Runway_Area = 01L", "Airport_Runway_Area (01L)"},
      {"Airport_Runway_Area = 01L:0.09", "Airport_Runway_Area (01L:0.09)"},
      {"Airport_Runway_Area_LVP = 01L:1000", "Airport_Runway_Area_LVP (01L:1000)"},
      {"Airport_Runway_Buffer = 01L:abc", "Airport_Runway_Buffer (01L:abc)"},
      {"Airport_Runway_Buffer = 01L:59.6:17.9:59.7:17.9", "Airport_Runway_Buffer (01L:59.6:17.9:59.7:17.9)"},
      {"Airport_Runway_Buffer_LVP = 01L:59.6:17.9:59.7:17.9:59.7:18.0:59.6",
       "Airport_Runway_Buffer_LVP (01L:59.6:17.9:59.7:17.9:59.7:18.0:59.6)"},
      {"Airport_Runway_Area = 01L:59.6:17.9:95:17.9:59.7:18.0",
       "Airport_Runway_Area (01L:59.6:17.9:95:17.9:59.7:18.0)"},
      {"Airport_Runway_Approach = 01L:x:17.9:10:0", "Airport_Runway_Approach (01L:x:17.9:10:0)"},
      {"Airport_Runway_Approach = 01L:59.5:17.9:360.5:0", "Airport_Runway_Approach (01L:59.5:17.9:360.5:0)"},
      {"Airport_Runway_Approach = 01L:59.5:17.9:-0.1:0", "Airport_Runway_Approach (01L:59.5:17.9:-0.1:0)"},
      {"Airport_Runway_Approach = 01L:59.5:17.9:10:-100", "Airport_Runway_Approach (01L:59.5:17.9:10:-100)"},
      {"Airport_Runway_FinalXTE = 01L:0.009:0.5", "Airport_Runway_FinalXTE (01L:0.009:0.5)"},
      {"Airport_Runway_LongFinalXTE = 19R:0.5:10", "Airport_Runway_LongFinalXTE (19R:0.5:10)"},
      {"Airport_Runway_FinalLength = 01L:0.09", "Airport_Runway_FinalLength (01L:0.09)"},
      {"Airport_Runway_LongFinalLength = 01L:100", "Airport_Runway_LongFinalLength (01L:100)"},
      {"Airport_Runway_MaxCode = 01L:c", "Airport_Runway_MaxCode (01L:c)"},
      {"Airport_Runway_MaxCode_Arr = 01L:C ", "Airport_Runway_MaxCode_Arr (01L:C )"},
      {"Airport_Runway_MaxWeight = 01L:0.09", "Airport_Runway_MaxWeight (01L:0.09)"},
      {"Airport_Runway_MaxWeight_Dep = 01L:1000000", "Airport_Runway_MaxWeight_Dep (01L:1000000)"},
      {"Airport_Runway_MaxWingspan = 01L:1000", "Airport_Runway_MaxWingspan (01L:1000)"},
      {"Airport_Runway_MaxWingspan_Arr = 01L:nan", "Airport_Runway_MaxWingspan_Arr (01L:nan)"},
      {"Airport_Runway_MaxWTC = 01L:MJ", "Airport_Runway_MaxWTC (01L:MJ)"},
      {"Airport_Runway_NotEngineTypes = 01L:jt", "Airport_Runway_NotEngineTypes (01L:jt)"},
      {"Airport_Runway_NotEngineTypes_Dep = 01L:J T", "Airport_Runway_NotEngineTypes_Dep (01L:J T)"},
      {"Airport_Runway_NotEngineTypes_Arr = 01L:J,T", "Airport_Runway_NotEngineTypes_Arr (01L:J,T)"},
      {"Airport_Runway_THR = 01L:59.3:17.4", ""},
  };
  // Every refused line must leave every written field of every runway exactly as before.
  const std::vector<std::string> before = Fingerprints();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LoadSection(std::string(c.line) + "\n");
    // An empty entry string marks the unrecognised-key case.
    if (*c.entry) {
      EXPECT_THAT(gSettings.SettingsInvalidItems, ElementsAre(c.entry));
      EXPECT_THAT(gSettings.SettingsUnrecognizedItems, IsEmpty());
    } else {
      EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
      EXPECT_THAT(gSettings.SettingsUnrecognizedItems, ElementsAre("Airport_Runway_THR"));
    }
    EXPECT_EQ(Fingerprints(), before);
    // The problem messages from this case are drained so they do not carry into the next one.
    TakeSettingsProblemMessages();
  }
}

TEST_F(RunwayKeysTest, GlobalLoadRefusesEveryRunwayKey) {
  WriteMain(
      "Airport_Runway_Thr = 27R:52.3:4.7\n"
      "Airport_Runway_Area = 01L:45\n"
      "Airport_Runway_FinalLength = 01L:5\n"
      "Airport_Runway_MaxWTC_Arr = 01L:M\n"
      "Airport_Runway_Closed_Dep = 01L\n");
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
  // Without a display no lookup is made, so 27R, which names no runway, gets the same plain entry
  // as 01L.
  EXPECT_THAT(gSettings.SettingsInvalidItems,
              ElementsAre("Airport_Runway_Thr (27R:52.3:4.7)", "Airport_Runway_Area (01L:45)",
                          "Airport_Runway_FinalLength (01L:5)", "Airport_Runway_MaxWTC_Arr (01L:M)",
                          "Airport_Runway_Closed_Dep (01L)"));
}

TEST_F(RunwayKeysTest, AcceptedLinesStoreOnTheNamedRunwayEnd) {
  // In these lines, trailing fields after the needed ones, and trailing text after a number, are
  // ignored.
  LoadSection(
      "Airport_Runway_End = 19R:59.66:17.95:xyz\n"
      "Airport_Runway_Thr = 01L:N059.36.00.000:E017.56.00.000\n"
      "Airport_Runway_Thr_Elev = 19R,120ft,extra\n"
      "Airport_Runway_Thr_Elev = 26,-9999\n"
      "Airport_Runway_Area = 19R:60m\n"
      "Airport_Runway_Area_LVP = 01L::59.6:17.9:59.7:17.9:59.7:18.0:\n"
      "Airport_Runway_Buffer = 01L:999.9\n"
      "Airport_Runway_Approach = 19R:59.7:17.96:360:-99.9\n"
      "Airport_Runway_FinalXTE = 19R:0.25:0.5\n"
      "Airport_Runway_FinalLength = 01L:5 NM:7\n"
      "Airport_Runway_LongFinalXTE = 01L:0.01:9.99\n"
      "Airport_Runway_LongFinalLength = 19R:99.9\n"
      "Airport_Runway_MaxCode_Dep = 19R:C:D\n"
      "Airport_Runway_MaxWeight = 19R:0.1\n"
      "Airport_Runway_MaxWTC_Arr = 19R:H\n"
      "Airport_Runway_NotATYP = 01L:A388, B748,,A124\n"
      "Airport_Runway_NotEngineTypes_Arr = 01L:JJP\n"
      "Airport_Runway_Closed_Dep = 19R\n"
      "Airport_Runway_MaxWingspan = 26:40\n"
      "Airport_Runway_NotATYP_Dep = 26:,,\n"
      "Airport_Runway_Closed_Arr = 08\n");
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());

  const AirportRunway& r = Rwy(0);
  const AirportRunway fresh = Runway("01L", "19R", At(59.60, 17.93), At(59.65, 17.94));
  // Direction 2 (19R): its end only; the threshold stays.
  EXPECT_DOUBLE_EQ(r.end2.m_Latitude, 59.66);
  EXPECT_DOUBLE_EQ(r.end1.m_Latitude, 59.60);
  EXPECT_DOUBLE_EQ(r.threshold2.m_Latitude, 59.65);
  // Direction 1: threshold and approach point move together; the end and the
  // heading stay as the sector file gave them.
  EXPECT_DOUBLE_EQ(r.threshold1.m_Latitude, 59.6);
  EXPECT_DOUBLE_EQ(r.threshold1.m_Longitude, 17.0 + 56.0 / 60.0);
  EXPECT_DOUBLE_EQ(r.approachPoint1.m_Longitude, r.threshold1.m_Longitude);
  EXPECT_DOUBLE_EQ(r.end1.m_Longitude, 17.93);
  // No line names 01L's elevation, so it keeps the record's starting value.
  EXPECT_EQ(r.thresholdElevation1, -999999);
  // "120ft,extra" gives 120: the number is read and the rest is ignored, while "ft" alone was
  // refused above.
  EXPECT_EQ(r.thresholdElevation2, 120);
  // 26 is the second designator of the second runway, so it sets that runway's direction-2
  // elevation.
  EXPECT_EQ(Rwy(1).thresholdElevation2, -9999);
  // "60m" is read as a width of 60.
  EXPECT_EQ(r.areaHalfWidth, 60.0);
  EXPECT_EQ(r.areaHalfWidthLvp, fresh.areaHalfWidthLvp);
  // The empty fields around the six coordinates are skipped, leaving three points.
  ASSERT_EQ(r.areaPolygonLvp.size(), 3u);
  EXPECT_DOUBLE_EQ(r.areaPolygonLvp[2].m_Longitude, 18.0);
  // The LVP line fills only the LVP polygon.
  EXPECT_TRUE(r.areaPolygon.empty());
  EXPECT_EQ(r.bufferHalfWidth, 999.9);
  // Approach, final and long final per direction.
  EXPECT_DOUBLE_EQ(r.approachPoint2.m_Latitude, 59.7);
  EXPECT_EQ(r.approachCourse2, 360.0);
  EXPECT_EQ(r.approachValue2, -99.9);
  // No approach line names 01L, so its offset keeps the starting 0.
  EXPECT_EQ(r.approachValue1, 0.0);
  EXPECT_EQ(r.finalXteLeft2, 0.25);
  EXPECT_EQ(r.finalXteRight2, 0.5);
  // 0.3 and 4.0 are starting values, because no line sets direction 1's cross-track or direction
  // 2's final length.
  EXPECT_EQ(r.finalXteLeft1, 0.3);
  // "5 NM:7" gives 5, and the 7 is ignored.
  EXPECT_EQ(r.finalLength1, 5.0);
  EXPECT_EQ(r.finalLength2, 4.0);
  EXPECT_EQ(r.longFinalXteLeft1, 0.01);
  EXPECT_EQ(r.longFinalXteRight1, 9.99);
  EXPECT_EQ(r.longFinalLength2, 99.9);
  // Limits: whole runway by either designator, per direction by the one named.
  EXPECT_EQ(r.maxWingspanDep2, 35.999);
  // 999.9 is the starting limit in fields that no line sets.
  EXPECT_EQ(r.maxWingspanDep1, 999.9);
  EXPECT_EQ(r.maxWingspan, 999.9);
  // A whole-runway key named by 19R writes the same field as one named by 01L.
  EXPECT_EQ(r.maxWeight, 0.1);
  EXPECT_EQ(r.maxWtcArr2, 'H');
  // No line sets direction 1's arrival category, so it keeps the starting 'J'.
  EXPECT_EQ(r.maxWtcArr1, 'J');
  // The list is split on commas, the leading space of " B748" is kept, and the empty item is
  // dropped.
  EXPECT_THAT(r.notTypes, ElementsAre("A388", " B748", "A124"));
  EXPECT_EQ(r.notEngineTypesArr1, "JJP");
  EXPECT_TRUE(r.restricted);
  EXPECT_TRUE(r.restrictedByDirection);
  EXPECT_TRUE(r.closedDep2);
  EXPECT_FALSE(r.closedArr2 || r.closedArr1 || r.closedDep1);
  // Runway 08/26: a whole-runway limit and an empty type list still restrict.
  EXPECT_EQ(Rwy(1).maxWingspan, 40.0);
  // "26:,," stores an empty list, yet it still sets both restriction flags.
  EXPECT_TRUE(Rwy(1).notTypesDep2.empty());
  EXPECT_TRUE(Rwy(1).restricted);
  EXPECT_TRUE(Rwy(1).restrictedByDirection);
  // 08 names runways 1 and 2: only the first in list order is closed.
  EXPECT_TRUE(Rwy(1).closedArr1);
  EXPECT_FALSE(Rwy(2).closedArr2);
  // A closure alone restricts nothing.
  EXPECT_FALSE(Rwy(2).restricted);
}

TEST_F(RunwayKeysTest, LaterLinesWinAndRecordsKeepValuesAcrossReloads) {
  LoadSection(
      "Airport_Runway_MaxCode = 01L:C\n"
      "Airport_Runway_MaxWingspan = 19R:40\n"
      "Airport_Runway_NotATYP = 01L:A388,B748\n"
      "Airport_Runway_NotATYP = 19R:B744\n"
      "Airport_Runway_Approach = 01L:59.5:17.9:10:1.5\n"
      "Airport_Runway_Thr = 01L:59.58:17.92\n"
      "Airport_Runway_Thr = 19R:59.66:17.95\n"
      "Airport_Runway_Approach = 19R:59.7:17.96:190:0\n"
      "Airport_Runway_Closed_Arr = 26\n"
      "Airport_Runway_FinalLength = 26:4\n"
      "Airport_Runway_Area = 08:59.6:17.9:59.7:17.9:59.7:18.0\n"
      "Airport_Runway_Area = 26:50\n",
      "Airport_Runway_FinalLength = 26:6\n");
  const auto check = [&] {
    // MaxCode and MaxWingspan write the same whole-runway field, so the later 19R:40 replaces what
    // code C gave.
    EXPECT_EQ(Rwy(0).maxWingspan, 40.0);
    // A later NotATYP line for the same runway replaces the earlier list instead of extending it.
    EXPECT_THAT(Rwy(0).notTypes, ElementsAre("B744"));
    // Thr after Approach: the threshold is the approach point; course and
    // offset stay from the approach line.
    EXPECT_DOUBLE_EQ(Rwy(0).approachPoint1.m_Latitude, 59.58);
    EXPECT_EQ(Rwy(0).approachCourse1, 10.0);
    EXPECT_EQ(Rwy(0).approachValue1, 1.5);
    // Approach after Thr keeps the approach line's point.
    EXPECT_DOUBLE_EQ(Rwy(0).approachPoint2.m_Latitude, 59.7);
    EXPECT_DOUBLE_EQ(Rwy(0).threshold2.m_Latitude, 59.66);
    EXPECT_EQ(Rwy(1).finalLength2, 6.0);  // the local file's line
    EXPECT_TRUE(Rwy(1).closedArr2);
    // A width line after a polygon changes the width; the polygon stays.
    EXPECT_EQ(Rwy(1).areaPolygon.size(), 3u);
    // A width line after a polygon on the same runway changes the width and leaves the three
    // points in place.
    EXPECT_EQ(Rwy(1).areaHalfWidth, 50.0);
  };
  check();
  // The lines are gone from the files; nothing resets the records.
  LoadSection("");
  check();
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
}

TEST_F(RunwayKeysTest, AirportWithoutRunwaysFindsNoDesignator) {
  display_.View.Runways.clear();
  LoadSection(
      "Airport_Runway_Area = 01L\n"
      "Airport_Runway_FinalLength = 01L\n"
      "Airport_Runway_Closed_Arr = 01L\n");
  // With no runways, Area and Closed_Arr reach the lookup and fail there, while FinalLength with
  // one field fails the field count first and gets no tag.
  EXPECT_THAT(gSettings.SettingsInvalidItems,
              ElementsAre("Airport_Runway_Area [runway ID not found] (01L)", "Airport_Runway_FinalLength (01L)",
                          "Airport_Runway_Closed_Arr [runway ID not found] (01L)"));
}

}  // namespace
