/*
 * Tests the flight plan lookups against simulated host records. It covers the transponder kind,
 * taken from the aircraft text, the remarks and the host capability letter. It covers the
 * distances from the tracked position to the route's first and last points. It covers the wake
 * category taken from the shared aircraft type table. Shared state is reset before and after each
 * test, because the lookups read their settings and the table from gShared.
 */
#include "shared/flightplan_lookups.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "host/sim/access.h"
#include "host/sim/world.h"
#include "shared/geodesy.h"
#include "shared/state.h"

namespace {

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CFlightPlanData;
using EuroScopePlugIn::CPlugInHost;

class FlightPlanLookups : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  hostsim::FlightPlanRecord& Plan(std::string aircraftInfo, char capability, std::string remarks = "") {
    hostsim::FlightPlanRecord& p = plans_.emplace_back();
    p.aircraftInfo = std::move(aircraftInfo);
    p.capabilities = capability;
    p.remarks = std::move(remarks);
    return p;
  }
  // The handle refers to the record by its address, so the record must outlive every handle made
  // from it.
  static CFlightPlan Handle(hostsim::FlightPlanRecord& p) { return CPlugInHost::ForPlan<CFlightPlan>(&p); }

 private:
  // A deque keeps existing elements in place when plans are added at the end, so references and
  // handles to earlier plans stay valid.
  std::deque<hostsim::FlightPlanRecord> plans_;
};

TEST_F(FlightPlanLookups, TransponderKind) {
  struct Case {
    std::string info;
    char capability;
    std::string remarks;
    bool modeS;
    bool nonAltitude;
  };
  const Case cases[] = {
      // ICAO form: the first surveillance letter decides.
      {"A320/M-SDFGIRWY/LB1", 'T', "", true, false},
      {"B738/M-SDFGIRWY/C", 'L', "", false, false},
      {"C172/L-V/N", 'L', "", false, true},
      {"C172/L-V/A", 'L', "", false, true},
      {"B744/H-SDFGIRWY/X", 'T', "", true, true},
      // CODE/ in the remarks means Mode S whatever the equipment.
      {"C172/L-V/N", 'T', "RMK/TCAS CODE/4CA2B1", true, true},
      {"C172/L-V/N", 'T', "RMK/code/4CA2B1", false, true},
      // Any other aircraft text: the host's capability letter.
      {"H/B744/L", 'L', "", true, false},
      {"H/B744/L", 'T', "", false, true},
      {"A320/L", 'L', "", true, false},
      {"A320/L", 'X', "", false, true},
      {"T/B738/-", 'G', "", true, false},
      {"", 'Z', "", true, false},
      {"", '\0', "", false, false},
  };
  for (const Case& c : cases) {
    hostsim::FlightPlanRecord& p = Plan(c.info, c.capability, c.remarks);
    // Streaming the aircraft text and capability letter names the failing case, since the loop
    // sets no trace.
    EXPECT_EQ(HasModeS(Handle(p)), c.modeS) << c.info << " " << c.capability;
    EXPECT_EQ(IsNonAltitudeTransponder(Handle(p)), c.nonAltitude) << c.info << " " << c.capability;
  }

  // The host's letters come from the settings.
  hostsim::FlightPlanRecord& p = Plan("H/B744/L", 'T');
  // With the Mode S letters set to "T" and no non-altitude letters, 'T' now reads as Mode S with
  // altitude, the reverse of the same plan under the defaults above.
  gShared.Equip_ModeS = "T";
  gShared.Equip_NonAlt = "";
  EXPECT_TRUE(HasModeS(Handle(p)));
  EXPECT_FALSE(IsNonAltitudeTransponder(Handle(p)));
}

TEST_F(FlightPlanLookups, NoDataMeansNoTransponderKnowledge) {
  hostsim::FlightPlanRecord& notReceived = Plan("C172/L-V/N", 'L', "CODE/4CA2B1");
  // A plan whose data has not been received answers false to both questions, even with CODE/ in
  // its remarks.
  notReceived.received = false;
  EXPECT_FALSE(HasModeS(Handle(notReceived)));
  EXPECT_FALSE(IsNonAltitudeTransponder(Handle(notReceived)));

  hostsim::FlightPlanRecord& gone = Plan("A320/M-SDFGIRWY/LB1", 'L');
  // A disconnected plan and a default handle with no record behind it also give no transponder
  // knowledge.
  gone.connected = false;
  EXPECT_FALSE(HasModeS(Handle(gone)));
  EXPECT_FALSE(HasModeS(CFlightPlan{}));
  EXPECT_FALSE(IsNonAltitudeTransponder(CFlightPlan{}));
}

TEST_F(FlightPlanLookups, RouteDistances) {
  const auto at = hostsim::MakePosition;
  hostsim::FlightPlanRecord& p = Plan("A320/M-SDFGIRWY/LB1", 'L');
  p.track.emplace();
  p.track->position = at(50, 8);

  // With no route points, both distances are 0.
  EXPECT_EQ(DistanceToRouteStart(Handle(p)), 0);
  p.points.push_back({"EDDF", at(50, 9)});
  EXPECT_EQ(DistanceToRouteStart(Handle(p)), 0);  // one point
  EXPECT_EQ(DistanceToRouteEnd(Handle(p)), 0);
  p.points.push_back({"MID", at(51, 8)});
  p.points.push_back({"EHAM", at(52, 8)});
  // With three points, the start distance runs from the track position at 50N 8E to EDDF at 50N
  // 9E.
  EXPECT_NEAR(DistanceToRouteStart(Handle(p)), at(50, 8).DistanceTo(at(50, 9)), 1e-12);
  // EHAM lies two degrees north of the track position on the same meridian, so the distance is two
  // degrees of a great circle in nautical miles.
  EXPECT_NEAR(DistanceToRouteEnd(Handle(p)), 2 * EarthRadiusNM * DegToRad, 1e-9);
}

TEST_F(FlightPlanLookups, WakeCategory) {
  AircraftType heavy;
  heavy.WTG = 'E';
  heavy.RECAT_EU = 'B';
  // Scheme 1 picks the RECAT_EU letter 'B', scheme 2 the WTG letter 'E', and schemes 0 and 3 fall
  // back to the host's own letter.
  gShared.AircraftTypeDb["B77W"] = heavy;
  // A default entry carries neither letter, so scheme 2 finds the type but still answers '?'.
  gShared.AircraftTypeDb["C172"] = AircraftType{};

  struct Case {
    std::string type;
    char hostWtc;
    int scheme;
    char expected;
  };
  const Case cases[] = {
      {"B77W", 'H', 1, 'B'}, {"B77W", 'H', 2, 'E'}, {"B77W", 'H', 0, 'H'}, {"B77W", 'H', 3, 'H'},
      {"C172", 'L', 2, '?'},  // known type without the letter
      {"ZZZZ", 'M', 1, '?'},  {"ZZZZ", 'M', 2, '?'}, {"ZZZZ", 'M', 0, 'M'},
      {"b77w", 'H', 2, '?'},  // designators are exact
  };
  for (const Case& c : cases) {
    hostsim::FlightPlanRecord& p = Plan("", 'L');
    p.aircraftType = c.type;
    p.wtc = c.hostWtc;
    const CFlightPlanData data = CPlugInHost::ForPlan<CFlightPlanData>(&p);
    EXPECT_EQ(GetWakeCategory(data, c.scheme), c.expected) << c.type << " " << c.scheme;
  }
  // Lookups add nothing to the table.
  EXPECT_EQ(gShared.AircraftTypeDb.size(), 2u);
}

}  // namespace
