// Airport keys: display-only values with their ranges and exact texts; a
// refused line leaves the value of an earlier line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/display_data.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings_folder.h"
#include "shared/coordinates.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// LoadDisplay sets the display's airport to ESSA so the [ESSA] sections apply. It then loads the
// main file and after it the local file, so a local value replaces a main one, as 30000 replaces
// -1000 in the bounds test.
class AirportKeysTest : public SettingsFolderTest {
 protected:
  void LoadDisplay() {
    display_.View.AirportIcao = "ESSA";
    SettingsLoader::Load(&display_, SettingsLoader::MainFile, false, false);
    SettingsLoader::Load(&display_, SettingsLoader::LocalFile, false, false);
  }
  DisplayData display_;
};

// The accepted lines come first, and each refused line below them leaves the value in place.
// Parsing reads a leading number: "150ft" gives 150, "1e2" gives 100 and "2,5" gives 2. A
// refpoint's third field is ignored. Refused lines are listed in file order as "key (value)". The
// lowercase key is reported as unrecognized, not as invalid.
TEST_F(AirportKeysTest, AcceptedValuesThenRefusedLinesThatKeepThem) {
  WriteMain(
      "[ESSA]\n"
      "Airport_Elevation = 150ft\n"
      "Airport_Radius = 1e2\n"
      "Airport_Refpoint = N059.39.07.000:E017.55.07.000:ignored\n"
      "Airport_TransAlt = 0\n"
      "Airport_MagVar = 2,5\n"
      "Airport_LVP = 0\n"
      "Airport_SMR_Raw = 2\n"
      "Airport_SMR_Track = 0\n"
      "Airport_ModeA = 2\n"
      "Airport_ModeS = 0\n"
      "Airport_Dep_Transfer_Height = 3000 ft\n"
      "Airport_Dep_Transfer_Dist = 999.9\n"
      // Refused, in this order.
      "Airport_Elevation = -1001\n"
      "Airport_Elevation = 30001\n"
      "Airport_Elevation = ft150\n"
      "Airport_Elevation =\n"
      "Airport_Elevation = 99999999999\n"
      "Airport_Radius = 0.05  \n"
      "Airport_Radius = 100.01\n"
      "Airport_Radius = 0,5\n"
      "Airport_MagVar = nan\n"
      "Airport_MagVar = 180.5\n"
      "Airport_TransAlt = -1\n"
      "Airport_LVP = 1 \n"
      "Airport_LVP = 01\n"
      "Airport_LVP = +1\n"
      "Airport_SMR_Raw = 3\n"
      "Airport_ModeS = 2 \n"
      "Airport_Refpoint =\n"
      "Airport_Refpoint = :::\n"
      "Airport_Refpoint = N059.39.07.000 E017.55.07.000\n"
      "Airport_Refpoint = 59.6:181\n"
      "Airport_Dep_Transfer_Height = 49\n"
      "Airport_Dep_Transfer_Dist = 1000\n"
      "airport_elevation = 5\n");
  LoadDisplay();

  // Each value is kept verbatim, trailing spaces included, as in "0.05  " and "2 ". "0,5" reads as
  // 0, which is below the 0.1 minimum for the radius.
  EXPECT_THAT(
      gSettings.SettingsInvalidItems,
      ElementsAre("Airport_Elevation (-1001)", "Airport_Elevation (30001)", "Airport_Elevation (ft150)",
                  "Airport_Elevation ()", "Airport_Elevation (99999999999)", "Airport_Radius (0.05  )",
                  "Airport_Radius (100.01)", "Airport_Radius (0,5)", "Airport_MagVar (nan)", "Airport_MagVar (180.5)",
                  "Airport_TransAlt (-1)", "Airport_LVP (1 )", "Airport_LVP (01)", "Airport_LVP (+1)",
                  "Airport_SMR_Raw (3)", "Airport_ModeS (2 )", "Airport_Refpoint ()", "Airport_Refpoint (:::)",
                  "Airport_Refpoint (N059.39.07.000 E017.55.07.000)", "Airport_Refpoint (59.6:181)",
                  "Airport_Dep_Transfer_Height (49)", "Airport_Dep_Transfer_Dist (1000)"));
  EXPECT_THAT(gSettings.SettingsUnrecognizedItems, ElementsAre("airport_elevation"));

  // Every field holds the value of its first, accepted line.
  const ViewSettings& v = display_.View;
  EXPECT_EQ(v.Airport_Elevation, 150);
  EXPECT_EQ(v.Airport_Radius, 100.0);
  const EuroScopePlugIn::CPosition ref = ParseLatLon("N059.39.07.000", "E017.55.07.000");
  EXPECT_EQ(v.Airport_Refpoint.m_Latitude, ref.m_Latitude);
  EXPECT_EQ(v.Airport_Refpoint.m_Longitude, ref.m_Longitude);
  EXPECT_EQ(v.Airport_TransAlt, 0);
  EXPECT_EQ(v.Airport_MagVar, 2.0);
  EXPECT_FALSE(v.Airport_LVP);
  EXPECT_EQ(v.Airport_SMR_Raw, 2);
  EXPECT_EQ(v.Airport_SMR_Track, 0);
  EXPECT_EQ(v.Airport_ModeA, 2);
  EXPECT_EQ(v.Airport_ModeS, 0);
  EXPECT_EQ(v.Airport_Dep_Transfer_Height, 3000);
  EXPECT_EQ(v.Airport_Dep_Transfer_Dist, 999.9);
}

// Every value sits exactly on a range limit and is accepted. The reference point may also be one
// word, parsed by ParseCoordinate, instead of two fields joined by a colon.
TEST_F(AirportKeysTest, BoundsAndTheOneWordReferencePoint) {
  WriteMain(
      "[ESSA]\n"
      "Airport_Elevation = -1000\n"
      "Airport_Radius = 0.1\n"
      "Airport_MagVar = -180\n"
      "Airport_TransAlt = 99999\n"
      "Airport_Dep_Transfer_Height = 50\n"
      "Airport_Dep_Transfer_Dist = 0.1\n"
      "Airport_Refpoint = N59.65E017.92\n");
  WriteLocal("[ESSA]\nAirport_Elevation = 30000\n");
  LoadDisplay();
  EXPECT_THAT(gSettings.SettingsInvalidItems, IsEmpty());
  const ViewSettings& v = display_.View;
  EXPECT_EQ(v.Airport_Elevation, 30000);
  EXPECT_EQ(v.Airport_Radius, 0.1);
  EXPECT_EQ(v.Airport_MagVar, -180.0);
  EXPECT_EQ(v.Airport_TransAlt, 99999);
  EXPECT_EQ(v.Airport_Dep_Transfer_Height, 50);
  EXPECT_EQ(v.Airport_Dep_Transfer_Dist, 0.1);
  const EuroScopePlugIn::CPosition ref = ParseCoordinate("N59.65E017.92");
  ASSERT_LE(ref.m_Latitude, 90.0);
  EXPECT_EQ(v.Airport_Refpoint.m_Latitude, ref.m_Latitude);
  EXPECT_EQ(v.Airport_Refpoint.m_Longitude, ref.m_Longitude);
}

// Before any section, a global load (null display) refuses airport keys even when their values are
// valid.
TEST_F(AirportKeysTest, GlobalPartRefusesEvenValidValues) {
  WriteMain(
      "Airport_Elevation = 100\n"
      "Airport_LVP = 1\n"
      "Airport_Refpoint = 59.6:17.9\n"
      "Airport_Dep_Transfer_Dist = 5\n"
      "[ESSA]\n");
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
  EXPECT_THAT(gSettings.SettingsInvalidItems,
              ElementsAre("Airport_Elevation (100)", "Airport_LVP (1)", "Airport_Refpoint (59.6:17.9)",
                          "Airport_Dep_Transfer_Dist (5)"));
  // A display load does not reset the airport fields either.
  display_.View.Airport_Radius = 3.0;
  LoadDisplay();
  EXPECT_EQ(display_.View.Airport_Radius, 3.0);
  EXPECT_EQ(display_.View.Airport_Elevation, 0);
}

}  // namespace
