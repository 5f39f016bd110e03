/*
 * Checks the one-line text that BuildAircraftInfoText makes for a callsign from its flight plan,
 * its radar target and the airline telephony in gStands.AirlineCallsigns. FullPlan sets every part
 * the line can show, and the other cases then change one part at a time.
 */
#include <gtest/gtest.h>

#include "host/sim/world.h"
#include "interaction/labels/aircraft_info.h"
#include "label_test_support.h"

namespace label_test {
namespace {

class AircraftInfoTest : public LabelTest {
 protected:
  std::string Info(const std::string& callsign) { return BuildAircraftInfoText(Screen(), Screen(), callsign); }

  hostsim::FlightPlanRecord& FullPlan() {
    hostsim::FlightPlanRecord& plan = Sim().AddFlightPlan("ABC123");
    plan.pilotName = "pilot name";
    plan.aircraftType = "B738";
    plan.planType = "I";
    plan.squawk = "2000";
    plan.origin = "AAAA";
    plan.destination = "BBBB";
    plan.alternate = "CCCC";
    plan.finalAltitude = 35099;
    // With calculatedIndex 1 the route starts at POINT1, so POINT0 is left out.
    plan.points = {{"POINT0", {}}, {"POINT1", {}}, {"POINT2", {}}};
    plan.calculatedIndex = 1;
    hostsim::RadarTargetRecord& target = Sim().AddRadarTarget("ABC123");
    // The report's code 4711 differs from the plan's 2000, so the line shows both, the plan's in
    // brackets.
    Sim().AddReport(target, 0, 52.3, 4.75).squawk = "4711";
    gStands.AirlineCallsigns["ABC"] = "ALPHA";
    return plan;
  }
};

TEST_F(AircraftInfoTest, WholeLine) {
  FullPlan();
  Screen().TransitionAltitude = 6000;
  // 35099 is shown as FL350: above the 6000 transition altitude the level is given in whole
  // hundreds, with the rest dropped.
  EXPECT_EQ(Info("ABC123"), "ABC123 (ALPHA) (pilot name): B738 I:4711 (2000) AAAA==>BBBB (CCCC) at FL350 Route: POINT1 POINT2");
}

TEST_F(AircraftInfoTest, PartsThatDependOnTheFlight) {
  hostsim::FlightPlanRecord& plan = FullPlan();
  Screen().TransitionAltitude = 6000;
  EXPECT_EQ(Info("XYZ999"), "");

  // Equal codes, a level at or below the transition altitude, no calculated point.
  plan.squawk = "4711";
  plan.finalAltitude = 4000;
  plan.calculatedIndex = -1;
  plan.pilotName.clear();
  EXPECT_EQ(Info("ABC123"), "ABC123 (ALPHA): B738 I:4711 AAAA==>BBBB (CCCC) at 4000ft Route:");
  // A negative final altitude is shown as 0ft.
  plan.finalAltitude = -100;
  EXPECT_NE(Info("ABC123").find(" at 0ft Route:"), std::string::npos);

  // A plan not yet received gives only the callsign and its telephony.
  plan.received = false;
  EXPECT_EQ(Info("ABC123"), "ABC123 (ALPHA)");
}

TEST_F(AircraftInfoTest, TelephonyNeedsAnAirlineCallsign) {
  gStands.AirlineCallsigns["SEA"] = "SEA";
  // None of these shows telephony, although SEA and ABC are both in the table.
  for (const char* callsign : {"SEABC", "XYZ123", "ABC"}) {
    Sim().AddFlightPlan(callsign).received = false;
    gStands.AirlineCallsigns["ABC"] = "ALPHA";
    EXPECT_EQ(Info(callsign), callsign);
  }
}

}  // namespace
}  // namespace label_test
