/*
 * Drives ProcessRadarTargetPosition one target at a time against the simulated host from
 * StandRoadTest and checks what it leaves behind: automatic stand assignment with its message,
 * scratch pad broadcast, StandAssignments and AutoAssignDone entries; stands and acknowledged area
 * alerts freed by moving aircraft; and emergency squawks near the airport. Positions are latitude
 * offsets due north of 52.31, 4.76, one NM being 1/60 degree. Table cases give each flight its own
 * callsign because AutoAssignDone and EmergencySquawks keep earlier callsigns between updates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/display_data.h"
#include "stand_road_support.h"
#include "stands/position_processing.h"

namespace {

using stand_road_test::At;
using stand_road_test::AddStand;
using stand_road_test::StandRoadTest;
using Strings = std::vector<std::string>;

class PositionProcessingTest : public StandRoadTest {
 protected:
  void SetUp() override {
    StandRoadTest::SetUp();
    // This is the same point as EHAM in Arrival's route, so a target n NM north is n NM from both
    // the reference point and the destination.
    gSettings.CurrentViewSettings.Airport_Refpoint = At(52.31, 4.76);
  }

  // An arrival from EDDF whose route ends at EHAM, its target `distance`
  // NM north of the airport (the route's first point is far away).
  hostsim::FlightPlanRecord& Arrival(const std::string& callsign, double northOfAirport = 30.0) {
    hostsim::FlightPlanRecord& plan = AddArrival(callsign);
    // The route starts far away at EDDF; the case that moves this first point to 34 NM north
    // leaves it 4 NM from a target at 30 NM, and then nothing is assigned.
    plan.points = {{"EDDF", At(50.03, 8.57)}, {"EHAM", At(52.31, 4.76)}};
    AddTarget(callsign, 52.31 + northOfAirport / 60.0, 4.76, 250);
    return plan;
  }
  void Update(const std::string& callsign, const DisplayData* display = nullptr) {
    // Without a display, EmergencySquawks is left untouched, as the end of
    // EmergencySquawksNearTheAirport shows.
    ProcessRadarTargetPosition(plugin(), EuroScopePlugIn::CPlugInHost::ForTarget(sim().world().FindTarget(callsign)),
                               display);
  }
};

TEST_F(PositionProcessingTest, AutomaticAssignmentOncePerQualifyingFlight) {
  AddStand("EHAM", "B12");
  Arrival("KLM1");
  Update("KLM1");
  EXPECT_EQ(Texts("message"), Strings{"KLM1 assigned stand B12 at EHAM"});
  // The broadcast is followed by the plan's earlier scratch pad text, empty for this plan, so two
  // texts are sent.
  EXPECT_EQ(Texts("scratchPad"), (Strings{"AXP/S/B12", ""}));
  EXPECT_EQ(gStands.StandAssignments["KLM1"].stand, "B12");
  EXPECT_TRUE(gStands.AutoAssignDone.contains("KLM1"));

  // Handled once: a second update assigns nothing, even without the stand.
  gStands.StandAssignments.clear();
  // AutoAssignDone still holds KLM1, so no third scratch pad text appears although the assignment
  // was cleared.
  Update("KLM1");
  EXPECT_EQ(Texts("scratchPad").size(), 2u);
}

TEST_F(PositionProcessingTest, FlightsThatDoNotQualify) {
  AddStand("EHAM", "B12");
  struct Case {
    const char* what;
    std::function<void(hostsim::FlightPlanRecord&)> change;
    bool handled;  // in AutoAssignDone afterwards
  };
  // Each change alone stops a 30 NM arrival from being assigned; only a stand already held at the
  // destination marks the flight as handled.
  const std::vector<Case> cases = {
      {"tracked by another controller", [](auto& p) { p.trackingCallsign = "EHAM_APP"; }, false},
      {"data not received", [](auto& p) { p.received = false; }, false},
      {"4 NM from its first route point",
       [](auto& p) { p.points.front().position = At(52.31 + 34.0 / 60.0, 4.76); }, false},
      {"beyond the distance of its destination",
       [](auto&) { gSettings.AutoAssignDistanceByAirport["EHAM"] = 20; }, false},
      {"its destination switched off", [](auto&) { gSettings.AutoAssignDistanceByAirport["EHAM"] = 0; }, false},
      {"a connection that never assigns", [this](auto&) { sim().world().connectionType = 2; }, false},
      {"a stand held at the destination already",
       [](auto& p) { gStands.StandAssignments[p.callsign] = {"EHAM", "C4", false}; }, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string callsign = "F" + std::to_string(++n);
    // Reset before each case, because two cases change the per-airport distance and one the
    // connection type; type 1 is the one that assigns.
    gSettings.AutoAssignDistanceByAirport.clear();
    sim().world().connectionType = 1;
    hostsim::FlightPlanRecord& plan = Arrival(callsign);
    c.change(plan);
    Update(callsign);
    EXPECT_TRUE(Texts("message").empty()) << c.what;
    EXPECT_TRUE(Texts("scratchPad").empty()) << c.what;
    EXPECT_EQ(gStands.AutoAssignDone.contains(callsign), c.handled) << c.what;
  }
  // Within the per-airport distance, and an entry made for another airport is replaced.
  gSettings.AutoAssignDistanceByAirport["EHAM"] = 31;
  // A 31 NM limit lets the 30 NM target in, where the 20 NM case above kept it out.
  sim().world().connectionType = 1;
  Arrival("KLM9");
  // A stand held at EHRD does not block assignment at EHAM and is overwritten.
  gStands.StandAssignments["KLM9"] = {"EHRD", "C4", false};
  Update("KLM9");
  EXPECT_EQ(Texts("message"), Strings{"KLM9 assigned stand B12 at EHAM"});
  EXPECT_EQ(gStands.StandAssignments["KLM9"].airport, "EHAM");
}

TEST_F(PositionProcessingTest, NoStandFoundIsReportedOnlyForAirportsWithStands) {
  AddStand("EHAM", "B12").manual = true;
  Arrival("KLM1");
  Arrival("KLM2").destination = "EHRD";
  Update("KLM1");
  Update("KLM2");
  // KLM1 finds only a manual stand and gets the message; KLM2 goes to EHRD, which has no stands,
  // so it is marked done silently.
  EXPECT_EQ(Texts("message"), Strings{"Unable to automatically assign a stand for KLM1 at EHAM"});
  EXPECT_TRUE(gStands.AutoAssignDone.contains("KLM1"));
  EXPECT_TRUE(gStands.AutoAssignDone.contains("KLM2"));
}

TEST_F(PositionProcessingTest, MovingAircraftLeaveTheirStandAndAcknowledgedAlerts) {
  struct Case {
    int groundSpeed;
    bool keepsStand;
    bool keepsAcknowledgement;
  };
  // Ground speed 1 keeps both; 2 to 5 drop the acknowledgement but keep the stand; 6 also frees
  // the stand.
  const Case cases[] = {{1, true, true}, {2, true, false}, {5, true, false}, {6, false, false}};
  Stand& stand = AddStand("EHAM", "D7");
  for (const Case& c : cases) {
    const std::string callsign = "GS" + std::to_string(c.groundSpeed);
    AddTarget(callsign, 52.30, 4.76, c.groundSpeed);
    // The one stand is reused, so it is parked with the current callsign before each update.
    stand.parkedCallsign = callsign;
    gStands.AcknowledgedAreaAlerts.insert(callsign);
    Update(callsign);
    EXPECT_EQ(stand.parkedCallsign == callsign, c.keepsStand) << c.groundSpeed;
    EXPECT_EQ(gStands.AcknowledgedAreaAlerts.contains(callsign), c.keepsAcknowledgement) << c.groundSpeed;
  }
}

TEST_F(PositionProcessingTest, EmergencySquawksNearTheAirport) {
  DisplayData display;
  display.System_ECM = 1;
  struct Case {
    const char* what;
    std::string squawk;
    std::string assigned;
    double north;
    bool recorded;
  };
  // 7500 and 7700 count; 7601 counts only when the plan's assigned code differs; 30.01 NM north is
  // beyond the 30 NM range.
  const Case cases[] = {
      {"hijack", "7500", "", 10, true},
      {"emergency", "7700", "", 10, true},
      {"7601, assigned 7600", "7601", "7600", 10, true},
      {"7601 as assigned", "7601", "7601", 10, false},
      {"ordinary code", "2000", "", 10, false},
      {"30 NM out", "7700", "", 30.01, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string callsign = "E" + std::to_string(++n);
    hostsim::FlightPlanRecord& plan = sim().AddFlightPlan(callsign);
    plan.squawk = c.assigned;
    AddTarget(callsign, 52.31 + c.north / 60.0, 4.76).squawk = c.squawk;
    Update(callsign, &display);
    EXPECT_EQ(gStands.EmergencySquawks.contains(callsign), c.recorded) << c.what;
    if (c.recorded) {
      EXPECT_EQ(gStands.EmergencySquawks[callsign], std::make_pair(callsign, c.squawk)) << c.what;
    }
  }
  // 7601 counts only while the setting says so; without a display old entries stay.
  gSettings.System_Use_Code_7601 = false;
  // E3 squawks 7601 and is dropped once the setting is off.
  Update("E3", &display);
  EXPECT_FALSE(gStands.EmergencySquawks.contains("E3"));
  Update("E1");
  Update("E2", &display);
  display.System_ECM = 0;
  Update("E2", &display);
  EXPECT_TRUE(gStands.EmergencySquawks.contains("E1"));
  EXPECT_FALSE(gStands.EmergencySquawks.contains("E2"));
}

// In pro mode an aircraft without Mode S is not identified: it is named by
// its squawk and its correlated plan stands in.
TEST_F(PositionProcessingTest, ProModeNamesUnidentifiedTargetsBySquawk) {
  gShared.Equip_ProMode = true;
  DisplayData display;
  display.System_ECM = 1;
  hostsim::RadarReport& report = AddTarget("TGT1", 52.35, 4.76);
  report.squawk = "7700";
  // Primary plus Mode C gives no Mode S, so the entry's first element is the squawk rather than
  // the callsign; with a primary return alone the entry goes.
  report.radarFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY | EuroScopePlugIn::RADAR_POSITION_SECONDARY_C;
  Update("TGT1", &display);
  EXPECT_EQ(gStands.EmergencySquawks["TGT1"].first, "7700");
  report.radarFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY;
  Update("TGT1", &display);
  EXPECT_FALSE(gStands.EmergencySquawks.contains("TGT1"));
}

}  // namespace
