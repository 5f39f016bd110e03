#include "maps/map_location.h"

#include <gtest/gtest.h>

#include <string>

#include "host/sim/simulator.h"

namespace {

using EuroScopePlugIn::CPosition;

CPosition At(double latitude, double longitude) {
  CPosition p;
  p.m_Latitude = latitude;
  p.m_Longitude = longitude;
  return p;
}

class MapLocationTest : public ::testing::Test {
 protected:
  MapLocationTest() {
    // A runway end without a position ends the search in its element only.
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY, "", "EHAM Schiphol", "18R", "36L", {});
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY, "", "EHAM Schiphol", "18R", "36L",
               {At(52.36, 4.71), At(52.33, 4.71)});
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY, "", "EHAMX", "09", "27", {At(52.31, 4.73), At(52.31, 4.78)});
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_VOR, "Spy", "", "", "", {At(52.5, 4.8)});
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_FIX, "spy", "", "", "", {At(52.4, 4.9)});
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_NDB, "NO", "", "", "", {});  // no position: passed over
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "NO", "", "", "", {At(52.0, 4.0)});
    AddElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM", "", "", "", {At(52.31, 4.76)});
  }

  void AddElement(int type, const std::string& name, const std::string& airport, const std::string& end0,
                  const std::string& end1, std::vector<CPosition> positions) {
    auto& e = sim_.AddSectorElement(type, name);
    e.airport = airport;
    e.runway[0] = end0;
    e.runway[1] = end1;
    e.positions = std::move(positions);
  }

  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& e : sim_.transcript().Events("message")) texts.push_back(e.Text("text"));
    return texts;
  }

  hostsim::Simulator sim_;
  EuroScopePlugIn::CPlugIn host_{EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "1", "", ""};
};

TEST_F(MapLocationTest, FindsRunwayEndsAndNamedPoints) {
  struct Case {
    const char* identifier;
    double latitude, longitude;
  } cases[] = {
      {"eham/18r", 52.36, 4.71},   // upper-cased; the end without a position passed over
      {"EHAM/36L", 52.33, 4.71},   // second end of the element
      {"EHAM/09", 52.31, 4.73},    // the airport name only has to start with the code
      {"SPY", 52.4, 4.9},          // a fix before a VOR of the same name
      {"no", 52.0, 4.0},           // an NDB without position is passed over
      {"EHAM", 52.31, 4.76},       // five characters or fewer are never a runway end
  };
  for (const Case& c : cases) {
    const CPosition p = ResolveMapLocation(host_, c.identifier);
    EXPECT_EQ(p.m_Latitude, c.latitude) << c.identifier;
    EXPECT_EQ(p.m_Longitude, c.longitude) << c.identifier;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MapLocationTest, AnUnknownIdentifierIsReportedOncePerLookup) {
  const std::string identifier = "eham/22";
  const CPosition p = ResolveMapLocation(host_, identifier);
  EXPECT_EQ(p.m_Latitude, 91.0);
  EXPECT_EQ(p.m_Longitude, 181.0);
  EXPECT_EQ(identifier, "eham/22");
  ResolveMapLocation(host_, "xyz");
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "A plugin map references an unrecognized location identifier : \"EHAM/22\"",
                            "A plugin map references an unrecognized location identifier : \"XYZ\""}));
  const auto events = sim_.transcript().Events("message");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].Text("handler"), "AXplugin");
  EXPECT_EQ(events[0].Text("sender"), "");
}

}  // namespace
