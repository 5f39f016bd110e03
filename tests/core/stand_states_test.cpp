#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/stand_states.h"
#include "core_test_support.h"
#include "support/stand_records.h"

namespace {

using apronis_test::AddStand;
using core_test::PluginTest;
using Strings = std::vector<std::string>;

// Stands along a line, 100 m apart, so that a target stands on one only.
constexpr double kStep = 0.0009;

class StandStatesTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    Load();
    gStands.Store.stands.clear();
    gShared.AircraftTypeDb["B744"].wingspan = 64.4;
    gShared.AircraftTypeDb["B744"].length = 70.7;
    gShared.AircraftTypeDb["A320"].wingspan = 34.1;
    gShared.AircraftTypeDb["A320"].length = 37.6;
  }
  // Stand i of the line at EHAM.
  Stand& Line(int i, const std::string& name) { return AddStand("EHAM", name, 52.30, 4.76 + i * kStep); }
  // A flight of the type standing at position i of the line.
  void OnStand(const std::string& callsign, int i, const std::string& type = "B744", int groundSpeed = 0) {
    sim().AddFlightPlan(callsign).aircraftType = type;
    hostsim::RadarTargetRecord& t = sim().AddRadarTarget(callsign);
    sim().AddReport(t, 0, 52.30, 4.76 + i * kStep).groundSpeed = groundSpeed;
    t.received = t.reports.size();
  }
  Strings Flags(char which) const {
    Strings out;
    for (const Stand& s : gStands.Store.stands) {
      const bool on = which == 'o' ? s.occupied : which == 'a' ? s.assigned : s.blocked;
      if (on) out.push_back(s.name);
    }
    return out;
  }
};

TEST_F(StandStatesTest, OccupiedByAircraftAtOrBelowTheUnblockSpeed) {
  Line(0, "A1");
  Line(1, "A2");
  Line(1, "A2");  // a copy of A2
  Line(2, "A3");
  OnStand("SLOW", 0, "A320", 5);
  OnStand("FAST", 2, "A320", 6);
  OnStand("COPY", 1, "A320");
  UpdateStandStates();
  EXPECT_EQ(Flags('o'), (Strings{"A1", "A2", "A2"}));
}

TEST_F(StandStatesTest, ParkedFlightsOccupyTheirStandNotTheOneTheyStandOn) {
  Line(0, "A1").parkedCallsign = "KLM1";
  Line(1, "A2");
  OnStand("KLM1", 1);
  UpdateStandStates();
  EXPECT_EQ(Flags('o'), Strings{"A1"});
}

TEST_F(StandStatesTest, NeighboursBlockedBySizeOfTheAircraftOnOrAssigned) {
  struct Case {
    const char* what;
    std::string wingspanThreshold;
    std::string lengthThreshold;
    bool blocked;
  };
  // A B744 (64.4 m wide, 70.7 m long) stands on A1; A1 BLOCKS A2.
  const Case cases[] = {
      {"wider than the threshold", "64", "999", true},
      {"as wide as the threshold", "64.4", "999", false},
      {"longer than the threshold", "999", "70", true},
      {"thresholds of -1", "-1", "-1", true},
  };
  for (const Case& c : cases) {
    gStands.Store.stands.clear();
    Line(0, "A1").blocks = {{"A2", c.wingspanThreshold, c.lengthThreshold}};
    Line(1, "A2");
    if (!sim().world().FindTarget("KLM1")) OnStand("KLM1", 0);
    UpdateStandStates();
    EXPECT_EQ(Flags('b'), c.blocked ? Strings{"A2"} : Strings{}) << c.what;
  }
}

// A stand occupied only by a parked declaration counts with 0.1 m: only
// thresholds below that (the -1 of a BLOCKS line naming stands only) block.
TEST_F(StandStatesTest, ParkedOnlyStandBlocksWithTheSmallestSize) {
  Stand& a1 = Line(0, "A1");
  a1.parkedCallsign = "KLM1";
  a1.blocks = {{"A2", "-1", "-1"}, {"A3", "0.1", "0.1"}};
  Line(1, "A2");
  Line(2, "A3");
  UpdateStandStates();
  EXPECT_EQ(Flags('b'), Strings{"A2"});
}

// The stand of a lower-case name is assigned through the upper-case
// assignment, and the assigned aircraft's size then blocks its neighbours.
TEST_F(StandStatesTest, AssignedStandBlocksByTheAssignedAircraftEvenInLowerCase) {
  Line(0, "b12").blocks = {{"B14", "52", "999"}};
  Line(1, "B14");
  sim().AddFlightPlan("KLM1").aircraftType = "B744";
  gStands.StandAssignments["KLM1"] = {"EHAM", "B12", false};
  gStands.StandAssignments["KLM2"] = {"EHRD", "B14", false};  // another airport
  UpdateStandStates();
  EXPECT_EQ(Flags('a'), Strings{"b12"});
  EXPECT_EQ(Flags('b'), Strings{"B14"});
}

TEST_F(StandStatesTest, AreaStandsAreNeitherOccupiedNorAssignedButCanBeBlockedAndLimited) {
  Stand& area = Line(0, "AREA");
  area.area = true;
  area.parkedCallsign = "PARKED";
  area.blocks = {{"A2", "-1", "-1"}};
  Line(1, "A2");
  Stand& a3 = Line(2, "A3");
  a3.parkedCallsign = "KLM3";
  a3.blocks = {{"AREA", "-1", "-1"}};
  a3.limits = {{"AREA", "-1", "30", "999", "999"}};
  OnStand("KLM1", 0);
  gStands.StandAssignments["KLM2"] = {"EHAM", "AREA", false};
  UpdateStandStates();
  EXPECT_EQ(Flags('o'), Strings{"A3"});
  EXPECT_TRUE(Flags('a').empty());
  EXPECT_EQ(Flags('b'), Strings{"AREA"});
  EXPECT_EQ(gStands.Store.stands[0].wingspanLimit, 30);
}

TEST_F(StandStatesTest, LimitsTakeTheLowestOfEverySource) {
  Line(0, "A1").limits = {{"A3", "30", "40", "999", "999"}};
  Line(1, "A2").limits = {{"A3", "30", "45", "30", "50"}};
  Line(2, "A3");
  OnStand("KLM1", 0);
  OnStand("KLM2", 1);
  MapRecord& map = gMaps.mapStore.maps.emplace_back();
  map.activeManual = true;
  map.limits = {{"EHAM", "42.000000", "48.000000", "A3"}};
  MapRecord& off = gMaps.mapStore.maps.emplace_back();
  off.limits = {{"EHAM", "10.000000", "10.000000", "A3"}};
  UpdateStandStates();
  const Stand& a3 = gStands.Store.stands[2];
  EXPECT_EQ(a3.wingspanLimit, 40);
  EXPECT_EQ(a3.lengthLimit, 48);
  EXPECT_EQ(gStands.Store.stands[0].wingspanLimit, 999.9);
}

TEST_F(StandStatesTest, BlockedByHandOrByAMapSwitchedOn) {
  Line(0, "A1").blockedByHand = true;
  Line(1, "A2");
  Line(2, "A3");
  MapRecord& map = gMaps.mapStore.maps.emplace_back();
  map.activeByRule = true;
  map.blocks = {{"EHAM", "A9", "A3"}, {"EHRD", "A2"}};
  UpdateStandStates();
  EXPECT_EQ(Flags('b'), (Strings{"A1", "A3"}));
}

// The map store keeps only the states some map rule tests; a change asks
// for map activation at once.
TEST_F(StandStatesTest, StateSetsPublishedOnlyWhenARuleTestsThem) {
  Line(0, "A1");
  Line(1, "A2").blockedByHand = true;
  OnStand("KLM1", 0);
  gMaps.mapStore.usesOccupied = true;
  gShared.NextMapActivationCheck = 500;
  UpdateStandStates();
  EXPECT_EQ(gMaps.mapStore.occupiedStands, (std::set<std::string>{"EHAM/A1"}));
  EXPECT_TRUE(gMaps.mapStore.blockedStands.empty());
  EXPECT_EQ(gShared.NextMapActivationCheck, -1);
  gShared.NextMapActivationCheck = 500;
  UpdateStandStates();
  EXPECT_EQ(gShared.NextMapActivationCheck, 500);  // nothing changed
}

}  // namespace
