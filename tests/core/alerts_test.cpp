// The alert evaluation at a two-runway airport: approach capture and its
// rows, runway occupancy, conflicts and incursions, clearance checks,
// duplicate codes and the alerts list.
#include <cmath>

#include "core/alerts.h"
#include "core_test_support.h"
#include "shared/host_values.h"

namespace {

using core_test::PluginTest;
using EuroScopePlugIn::CPosition;

// Runway 0 "09"/"27" runs east from the 09 threshold; runway 1 "18"/"36"
// runs south and crosses it in the middle.
const CPosition kThr09 = hostsim::MakePosition(52.30, 4.70);
// The 27 threshold lies 0.05 degrees of longitude east of the 09 threshold on the same latitude;
// 18 and 36 sit 0.015 degrees north and south of the crossing at the 09/27 midpoint.
const CPosition kThr27 = hostsim::MakePosition(52.30, 4.75);
const CPosition kThr18 = hostsim::MakePosition(52.315, 4.725);
const CPosition kThr36 = hostsim::MakePosition(52.285, 4.725);
const CPosition kCrossing = hostsim::MakePosition(52.30, 4.725);

// `along` NM from a point on a bearing, then `right` NM to its right.
CPosition From(const CPosition& p, double bearing, double along, double right = 0.0) {
  // A negative `right` goes left. From(kThr09, 270, 2) lies 2 NM west of the threshold, on the
  // extended 09 centreline.
  return hostsim::GreatCircleDestination(hostsim::GreatCircleDestination(p, bearing, along), bearing + 90, right);
}

class AlertsTest : public PluginTest {
 public:
  void SetUp() override {
    PluginTest::SetUp();
    // Load and the sector elements come before Start, which builds the runways, their intersection
    // and one inbound list per runway end: four for two runways.
    Load();
    sim().AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {kCrossing};
    sim().AddRunway("EHAM Test", "09", "27", kThr09, kThr27);
    sim().AddRunway("EHAM Test", "18", "36", kThr18, kThr36);
    sim().AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
    sim().Start();
    ASSERT_NE(gDisplay.CurrentScreen, nullptr);
    ASSERT_EQ(view().Runways.size(), 2u);
    ASSERT_EQ(view().Intersections.size(), 1u);
    ASSERT_EQ(gShared.InboundLists.size(), 4u);
  }

  static ViewSettings& view() { return gSettings.CurrentViewSettings; }
  static AirportRunway& runway(std::size_t i) { return view().Runways[i]; }
  CAXscreen& screen() { return *gDisplay.CurrentScreen; }

  hostsim::FlightPlanRecord& Plan(const std::string& cs, const std::string& origin, const std::string& destination) {
    hostsim::FlightPlanRecord& plan = sim().AddFlightPlan(cs);
    plan.origin = origin;
    plan.destination = destination;
    return plan;
  }
  // A target at `p`, `feet` above the airport, moving at `knots` along
  // `track` (the heading unless given) for the last second.
  void Place(const std::string& cs, const CPosition& p, int feet, int knots, double heading,
             double track = std::nan("")) {
    // NaN stands for "no track given", since any number is a valid track.
    if (std::isnan(track)) track = heading;
    hostsim::RadarTargetRecord& target = sim().AddRadarTarget(cs);
    // Two reports one second apart: at t = -1 the target is knots/3600 NM behind `p` along the
    // track (140 kt gives about 0.039 NM), at t = 0 it is at `p`, so the movement matches the
    // ground speed.
    for (int t : {-1, 0}) {
      const CPosition at = From(p, track, knots * t / 3600.0);
      hostsim::RadarReport& r = sim().AddReport(target, t, at.m_Latitude, at.m_Longitude);
      r.pressureAltitude = feet;
      r.groundSpeed = knots;
      r.heading = static_cast<int>(std::lround(heading));
    }
  }
  // A target on final of runway 09, `nm` from its threshold.
  void OnFinal09(const std::string& cs, double nm, int feet = 600, int knots = 140, double right = 0.0) {
    // `right` is negated because a bearing of 270 turns right to the north, while a target heading
    // 090 has the south on its right.
    Place(cs, From(kThr09, 270, nm, -right), feet, knots, 90);
  }
  static bool Holds(const AlertMap& map, const std::string& cs) { return map.contains(cs); }
  static std::vector<std::string> Rows(int end) {
    std::vector<std::string> out;
    // The list index is the runway end; end 0 is the 09 end, where every OnFinal09 target is
    // expected.
    for (const ApproachRow& row : gShared.InboundLists[static_cast<std::size_t>(end)]) out.push_back(row.targetCallsign);
    return out;
  }
};

TEST_F(AlertsTest, AlertListOrderAndSources) {
  gShared.AlertMap_No_Taxi_Clr_Info = {{"A1", "AAA1"}};
  gShared.AlertMap_High_Speed_Info = {{"A1", "AAA1"}};
  gShared.AlertMap_RIM = {{"Z9", "ZZZ9"}, {"X1", "----"}, {"X2", "----"}};
  gShared.AlertMap_APW = {{"B2", "BBB2"}};
  gStands.EmergencySquawks = {{"E1", {"EEE1", "7700"}}, {"E2", {"EEE2", "1234"}}};
  view().AlertTexts[AlertWindowText(12)] = "";  // APW: no rows, the map stays
  // The expected rows run by level, then display callsign, then text; X1 and X2 share "----" and
  // give two rows, and squawk 1234 gives none.
  BuildAlertList();
  std::vector<std::string> rows;
  // Each row carries its alert kind, which the window's acknowledgement goes by.
  for (const AlertEntry& e : gShared.AlertList) {
    rows.push_back(std::to_string(e.level) + " " + e.displayCallsign + " " + e.text + " " +
                   std::string(AlertKinds.at(e.kind).Kind));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"0 ---- Runway incursion RIM", "0 ---- Runway incursion RIM",
                                            "0 EEE1 Squawking 7700 ECM_7700", "0 ZZZ9 Runway incursion RIM",
                                            "1 AAA1 High speed High_Speed_Info",
                                            "1 AAA1 No taxi clearance No_Taxi_Clr_Info"}));
  EXPECT_EQ(gShared.AlertMap_APW.size(), 1u);
}

TEST_F(AlertsTest, WithoutCurrentDisplayNothingChanges) {
  // Without a current display, EvaluateAlerts returns before clearing maps or rebuilding the list.
  gShared.AlertMap_High_Speed = {{"A1", "A1"}};
  gShared.AlertList = {{0, "A1", "High speed"}};
  gDisplay.CurrentScreen = nullptr;
  EvaluateAlerts();
  EXPECT_EQ(gShared.AlertMap_High_Speed.size(), 1u);
  EXPECT_EQ(gShared.AlertList.size(), 1u);
}

TEST_F(AlertsTest, ApproachCaptureGeometry) {
  struct Case {
    const char* cs;
    std::function<void(AlertsTest&)> place;
    const char* arrivalRunway;  // a plan with this arrival runway; null: no plan
    bool captured;
  };
  // At 3 NM, 15 degrees off track or 0.4 NM wide is captured only with a filed arrival runway of
  // 09, not 27; a filed runway also allows 6 NM, but not 31.
  const std::vector<Case> cases = {
      {"FINAL", [](AlertsTest& t) { t.OnFinal09("FINAL", 2.0); }, nullptr, true},
      {"ABOVE50", [](AlertsTest& t) { t.OnFinal09("ABOVE50", 0.1, 51); }, nullptr, true},
      {"AT50", [](AlertsTest& t) { t.OnFinal09("AT50", 0.1, 50); }, nullptr, false},  // a ground target
      {"PASSED", [](AlertsTest& t) { t.Place("PASSED", From(kThr09, 90, 0.3), 300, 140, 90); }, nullptr, false},
      {"ABEAM", [](AlertsTest& t) { t.Place("ABEAM", From(kThr09, 0, 0.2), 600, 140, 90); }, nullptr, false},
      {"OFFTRACK", [](AlertsTest& t) { t.Place("OFFTRACK", From(kThr09, 270, 3.0), 900, 140, 105); }, nullptr, false},
      {"OFFTRKLF", [](AlertsTest& t) { t.Place("OFFTRKLF", From(kThr09, 270, 3.0), 900, 140, 105); }, "09", true},
      {"WIDE", [](AlertsTest& t) { t.OnFinal09("WIDE", 3.0, 900, 140, 0.4); }, nullptr, false},
      {"WIDELF", [](AlertsTest& t) { t.OnFinal09("WIDELF", 3.0, 900, 140, 0.4); }, "09", true},
      {"WIDELF27", [](AlertsTest& t) { t.OnFinal09("WIDELF27", 3.0, 900, 140, 0.4); }, "27", false},
      {"FAR", [](AlertsTest& t) { t.OnFinal09("FAR", 6.0, 1800); }, "09", true},
      {"TOOFAR", [](AlertsTest& t) { t.OnFinal09("TOOFAR", 31.0, 4000); }, "09", false},
  };
  for (const Case& c : cases) {
    if (c.arrivalRunway) Plan(c.cs, "EGLL", "EHAM").arrivalRunway = c.arrivalRunway;
    c.place(*this);
  }
  EvaluateAlerts();
  const std::vector<std::string> rows = Rows(0);
  for (const Case& c : cases) {
    EXPECT_EQ(std::count(rows.begin(), rows.end(), c.cs), c.captured ? 1 : 0) << c.cs;
  }
  // Every case is on the 09 approach, so the other three ends stay empty.
  for (int end : {1, 2, 3}) EXPECT_TRUE(Rows(end).empty()) << end;
}

TEST_F(AlertsTest, ApproachRowDistanceAndTime) {
  // The row distance adds approachValue1: 3.2 - 0.5 = 2.7 NM, and 2.7 NM at 140 kt is 69.4 s,
  // shown as "01:09 ". At 10 kt no time is shown.
  runway(0).approachValue1 = -0.5;
  OnFinal09("KLM1", 3.2, 900, 140);
  OnFinal09("SLOW", 3.0, 900, 10);
  EvaluateAlerts();
  ASSERT_EQ(gShared.InboundLists[0].size(), 2u);
  const ApproachRow& row = gShared.InboundLists[0][0];
  EXPECT_EQ(row.targetCallsign, "KLM1");
  EXPECT_EQ(row.callsign, "2000");  // no plan: the squawk of its secondary reply
  EXPECT_NEAR(row.distanceToGo, 2.7, 0.01);
  EXPECT_EQ(row.timeToGo, "01:09 ");
  EXPECT_EQ(gShared.InboundLists[0][1].timeToGo, "--:-- ");

  // The next run starts the list anew.
  runway(0).approachValue1 = -5.0;
  EvaluateAlerts();
  ASSERT_EQ(gShared.InboundLists[0].size(), 2u);
  EXPECT_EQ(gShared.InboundLists[0][0].distanceToGo, 0.0);
}

TEST_F(AlertsTest, RunwayWithoutEndRowsStoresNoRow) {
  // With one list each, the 27 end and runway 18/36 have no list; their targets must be skipped
  // while FINAL is still stored.
  gShared.InboundLists.resize(1);
  gShared.OutboundLists.resize(1);
  Plan("ROLL27", "EHAM", "EGLL");
  Place("ROLL27", From(kThr27, 270, 0.3), 0, 80, 270);
  OnFinal09("FINAL", 1.0);
  Place("FINAL36", From(kThr36, 180, 1.0), 600, 140, 0);
  EvaluateAlerts();
  EXPECT_EQ(Rows(0), std::vector<std::string>{"FINAL"});
  EXPECT_TRUE(gShared.OutboundLists[0].empty());
}

TEST_F(AlertsTest, ConflictsOnTheRunway) {
  struct Case {
    const char* name;
    std::function<void(AlertsTest&)> place;
    std::vector<std::string> conflict, information;
  };
  // Head-on 0.4 NM apart, closing at 30 kt gives information and 60 kt a conflict; following 25 kt
  // faster gives information and equal speeds nothing. An arrival at 0.5 NM with a runway occupant
  // is a conflict, at 1.0 NM information.
  const std::vector<Case> cases = {
      {"closing at 30 kt",
       [](AlertsTest& t) {
         t.Place("A", From(kThr09, 90, 0.2), 0, 15, 90);
         t.Place("B", From(kThr09, 90, 0.6), 0, 15, 270);
       },
       {},
       {"A", "B"}},
      {"closing at 60 kt",
       [](AlertsTest& t) {
         t.Place("A", From(kThr09, 90, 0.2), 0, 30, 90);
         t.Place("B", From(kThr09, 90, 0.6), 0, 30, 270);
       },
       {"A", "B"},
       {}},
      {"following 25 kt faster",
       [](AlertsTest& t) {
         t.Place("A", From(kThr09, 90, 0.2), 0, 40, 90);
         t.Place("B", From(kThr09, 90, 0.6), 0, 15, 90);
       },
       {},
       {"A", "B"}},
      {"queue at one speed",
       [](AlertsTest& t) {
         t.Place("A", From(kThr09, 90, 0.2), 0, 15, 90);
         t.Place("B", From(kThr09, 90, 0.6), 0, 15, 90);
       },
       {},
       {}},
      {"first other occupant decides",
       [](AlertsTest& t) {
         t.Place("T", From(kThr09, 90, 0.1), 0, 0, 90);
         t.Place("U", From(kThr09, 90, 0.3), 0, 30, 270);
         t.Place("V", From(kThr09, 90, 0.6), 0, 60, 270);
       },
       {"V"},
       {"T", "U"}},
      {"arrival within alert range",
       [](AlertsTest& t) {
         t.Place("DEP", From(kThr09, 90, 0.2), 0, 0, 90);
         t.OnFinal09("ARR", 0.5, 300);
       },
       {"ARR", "DEP"},
       {}},
      {"arrival within information range",
       [](AlertsTest& t) {
         t.Place("DEP", From(kThr09, 90, 0.2), 0, 0, 90);
         t.OnFinal09("ARR", 1.0, 300, 140);
       },
       {},
       {"ARR", "DEP"}},
      {"arrival alone", [](AlertsTest& t) { t.OnFinal09("ARR", 0.5, 300); }, {}, {}},
      {"arrivals to both ends",
       [](AlertsTest& t) {
         t.OnFinal09("ARR09", 0.5, 300);
         t.Place("ARR27", From(kThr27, 90, 0.5), 300, 140, 270);
       },
       {"ARR09", "ARR27"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh plug-in, since targets of earlier cases would otherwise stay
    // on the runway.
    TearDown();
    SetUp();
    c.place(*this);
    EvaluateAlerts();
    std::vector<std::string> conflict, information;
    for (const auto& [cs, shown] : gShared.AlertMap_RMCA) conflict.push_back(cs);
    for (const auto& [cs, shown] : gShared.AlertMap_RMCA_Info) information.push_back(cs);
    // Sorted because the maps' order is not the expected order.
    std::sort(conflict.begin(), conflict.end());
    std::sort(information.begin(), information.end());
    EXPECT_EQ(conflict, c.conflict);
    EXPECT_EQ(information, c.information);
  }
}

TEST_F(AlertsTest, RunwayMonitorOffFillsNothing) {
  Place("DEP", From(kThr09, 90, 0.2), 0, 0, 90);
  OnFinal09("ARR", 0.5, 300);
  // Both 0 and -1 switch the runway monitor off.
  for (int value : {0, -1}) {
    screen().System_RIM = value;
    EvaluateAlerts();
    EXPECT_TRUE(gShared.AlertMap_RMCA.empty());
    EXPECT_TRUE(gShared.AlertMap_RIM.empty());
    EXPECT_TRUE(runway(0).arrivalsAlert.empty());
  }
}

TEST_F(AlertsTest, IncursionByRoleRunwayAndGroundState) {
  struct Case {
    const char* cs;
    bool departure;
    const char* filedRunway;
    const char* state;
    bool onRunway09;  // else on runway 18/36 (clear of the crossing)
    bool noLineUp;
    bool incursion;
  };
  // An arrival on its own runway, or on another one while TXIN, is no incursion. A departure on 09
  // is fine at LINEUP or DEPA, and at TAXI only with the no-line-up setting, which turns LINEUP
  // into an incursion. On runway 18 TAXI passes and LINEUP does not; without a filed runway LINEUP
  // passes and PUSH does not.
  const std::vector<Case> cases = {
      {"ARROWN", false, "09", "", true, false, false},
      {"ARRTXIN", false, "09", "TXIN", false, false, false},
      {"ARRNONE", false, "09", "", false, false, true},
      {"ARRTAXI", false, "09", "TAXI", false, false, true},
      {"DEPLINE", true, "09", "LINEUP", true, false, false},
      {"DEPDEPA", true, "09", "DEPA", true, false, false},
      {"DEPTAXI", true, "09", "TAXI", true, false, true},
      {"DEPNLTX", true, "09", "TAXI", true, true, false},
      {"DEPNLLU", true, "09", "LINEUP", true, true, true},
      {"DEPOTTX", true, "09", "TAXI", false, false, false},
      {"DEPOTLU", true, "09", "LINEUP", false, false, true},
      {"DEPNORW", true, "", "LINEUP", false, false, false},
      {"DEPNORP", true, "", "PUSH", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cs);
    TearDown();
    SetUp();
    view().System_RMCA_NoLineUpState = c.noLineUp;
    hostsim::FlightPlanRecord& plan = c.departure ? Plan(c.cs, "EHAM", "EGLL") : Plan(c.cs, "EGLL", "EHAM");
    (c.departure ? plan.departureRunway : plan.arrivalRunway) = c.filedRunway;
    plan.groundState = c.state;
    Place(c.cs, c.onRunway09 ? From(kThr09, 90, 0.2) : From(kThr18, 180, 0.2), 0, 0, c.onRunway09 ? 90 : 180);
    EvaluateAlerts();
    EXPECT_EQ(Holds(gShared.AlertMap_RIM, c.cs), c.incursion);
  }
}

TEST_F(AlertsTest, ArrivalRunwayFromTheSingleActiveRunway) {
  // A landed arrival on runway 09 without a filed runway: its own runway is
  // the one active arrival runway.
  Plan("ARR", "EGLL", "EHAM");
  Place("ARR", From(kThr09, 90, 0.2), 0, 0, 90);
  view().ArrivalRunwayNames = {"09"};
  EvaluateAlerts();
  EXPECT_FALSE(Holds(gShared.AlertMap_RIM, "ARR"));
  // With two active arrival runways the arrival's own runway cannot be taken from them, so being
  // on 09 counts as an incursion.
  view().ArrivalRunwayNames = {"09", "18"};
  EvaluateAlerts();
  EXPECT_TRUE(Holds(gShared.AlertMap_RIM, "ARR"));
}

TEST_F(AlertsTest, BufferAreaOccupancy) {
  // 60 m north of the 09 centreline: in the buffer area, not in the area.
  const CPosition buffer = From(kThr09, 90, 0.2, -60 / 1852.0);
  struct Case {
    const char* cs;
    int knots;
    double track;
    bool occupies;
  };
  // Moving north (track 0) leads away from the centreline and frees the buffer; standing, moving
  // south towards it or moving along it occupies the runway.
  const std::vector<Case> cases = {{"STILL", 0, 0, true}, {"AWAY", 15, 0, false}, {"TOWARDS", 15, 180, true},
                                   {"PARALLEL", 15, 90, true}};
  for (const Case& c : cases) Place(c.cs, buffer, 0, c.knots, c.track);
  EvaluateAlerts();
  for (const Case& c : cases) {
    const std::vector<std::string>& occupants = runway(0).occupants;
    EXPECT_EQ(std::count(occupants.begin(), occupants.end(), c.cs), c.occupies ? 1 : 0) << c.cs;
  }
}

TEST_F(AlertsTest, DepartedRowsOfATakeOffRoll) {
  Plan("ROLL09", "EHAM", "EGLL").sid = "ANDIK2S";
  Place("ROLL09", From(kThr09, 90, 0.1), 0, 80, 90);
  Plan("ROLL27", "EHAM", "EGLL");
  Place("ROLL27", From(kThr27, 270, 0.1), 0, 80, 251);  // 161 degrees off 09: aligned, direction 2
  Plan("SLOW", "EHAM", "EGLL");
  Place("SLOW", From(kThr09, 90, 0.4), 0, 40, 90);
  // Two runs one second apart; the row keeps the time of the first, 1000, and SLOW at 40 kt gives
  // no row.
  gShared.CurrentTime = 1000;
  EvaluateAlerts();
  gShared.CurrentTime = 1001;
  EvaluateAlerts();
  ASSERT_EQ(gShared.OutboundLists[0].size(), 1u);
  EXPECT_EQ(gShared.OutboundLists[0][0].targetCallsign, "ROLL09");
  EXPECT_EQ(gShared.OutboundLists[0][0].departureTime, 1000);
  EXPECT_EQ(gShared.OutboundLists[0][0].sid, "ANDIK2S");
  ASSERT_EQ(gShared.OutboundLists[1].size(), 1u);
  EXPECT_EQ(gShared.OutboundLists[1][0].targetCallsign, "ROLL27");
}

TEST_F(AlertsTest, ClearanceChecks) {
  struct Case {
    const char* cs;
    bool departure;
    const char* state;
    int knots;
    double heading, track;
    bool onRunway;
    AlertMap SharedState::*map;  // null: none of the eight maps
  };
  // PUSH is flagged above 10 kt only, and a stand-still arrival on the runway only at 0 kt. Moving
  // tail first without a state needs push clearance; 56 kt is high speed and 45 kt information,
  // but not on the runway.
  const std::vector<Case> cases = {
      {"LINED", true, "LINEUP", 25, 90, 90, true, &SharedState::AlertMap_No_Takeoff_Clr},
      {"DEPA", true, "DEPA", 25, 90, 90, true, nullptr},
      {"PUSHFWD", true, "PUSH", 11, 0, 0, false, &SharedState::AlertMap_No_Taxi_Clr_Info},
      {"PUSHSLOW", true, "PUSH", 10, 0, 0, false, nullptr},
      {"TAILFIRST", true, "", 2, 0, 180, false, &SharedState::AlertMap_No_Push_Clr_Info},
      {"NOSEFIRST", true, "STUP", 2, 0, 0, false, &SharedState::AlertMap_No_Taxi_Clr_Info},
      {"ONEKNOT", true, "", 1, 0, 0, false, nullptr},
      {"STILLRWY", false, "", 0, 90, 90, true, &SharedState::AlertMap_Stationary_RPA},
      {"MOVINGRWY", false, "", 3, 90, 90, true, nullptr},
      {"DEPSTILL", true, "TAXI", 0, 90, 90, true, nullptr},
      {"FAST", false, "TXIN", 56, 0, 0, false, &SharedState::AlertMap_High_Speed},
      {"QUICK", false, "TXIN", 45, 0, 0, false, &SharedState::AlertMap_High_Speed_Info},
      {"FASTRWY", false, "TXIN", 56, 90, 90, true, nullptr},
  };
  const std::vector<AlertMap SharedState::*> maps = {
      &SharedState::AlertMap_No_Takeoff_Clr,  &SharedState::AlertMap_No_Taxi_Clr_Info,
      &SharedState::AlertMap_No_Push_Clr_Info, &SharedState::AlertMap_Stationary_RPA,
      &SharedState::AlertMap_High_Speed,      &SharedState::AlertMap_High_Speed_Info};
  int onRunway = 0;
  int offRunway = 0;
  for (const Case& c : cases) {
    hostsim::FlightPlanRecord& plan = c.departure ? Plan(c.cs, "EHAM", "EGLL") : Plan(c.cs, "EGLL", "EHAM");
    plan.groundState = c.state;
    plan.arrivalRunway = "09";
    plan.departureRunway = "09";
    // Apart from each other: along the 09 centreline short of the crossing,
    // or south of the 09 threshold.
    const CPosition at = c.onRunway ? From(kThr09, 90, 0.1 * ++onRunway) : From(kThr09, 180, 0.3 + 0.1 * offRunway++);
    Place(c.cs, at, 0, c.knots, c.heading, c.track);
  }
  EvaluateAlerts();
  for (const Case& c : cases) {
    for (AlertMap SharedState::*map : maps) {
      EXPECT_EQ(Holds(gShared.*map, c.cs), map == c.map) << c.cs;
    }
  }
  // With System_CBM 0 the next run empties all six maps.
  screen().System_CBM = 0;
  EvaluateAlerts();
  for (AlertMap SharedState::*map : maps) EXPECT_TRUE((gShared.*map).empty());
}

TEST_F(AlertsTest, TransferAndNoContact) {
  view().Airport_Dep_Transfer_Height = 2000;
  hostsim::FlightPlanRecord& dep = Plan("DEP", "EHAM", "EGLL");
  dep.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
  // DEP climbs through the 2000 ft transfer height by one foot and is flagged though far outside;
  // LOW exactly at it is not.
  Place("DEP", From(kCrossing, 270, 40), 2001, 250, 270);  // outside the evaluation volume
  hostsim::FlightPlanRecord& low = Plan("LOW", "EHAM", "EGLL");
  low.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
  Place("LOW", From(kCrossing, 270, 3), 2000, 250, 270);
  struct Arrival {
    const char* cs;
    double nm;
    int knots;
    bool noContact;
  };
  // At 4.1 NM the 150 kt arrival is flagged and the 110 kt one is not, so speed decides beyond
  // distance; CRAWL at 10 kt is not flagged either.
  const std::vector<Arrival> arrivals = {{"NEAR", 3.9, 140, true}, {"FARSLOW", 4.1, 110, false},
                                         {"FARFAST", 4.1, 150, true}, {"CRAWL", 4.1, 10, false}};
  for (const Arrival& a : arrivals) {
    hostsim::FlightPlanRecord& plan = Plan(a.cs, "EGLL", "EHAM");
    plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED;
    plan.arrivalRunway = "09";  // beyond the final, on the long final
    OnFinal09(a.cs, a.nm, 1200, a.knots);
  }
  EvaluateAlerts();
  EXPECT_EQ(gShared.AlertMap_Transfer_Info, (AlertMap{{"DEP", "DEP"}}));
  for (const Arrival& a : arrivals) EXPECT_EQ(Holds(gShared.AlertMap_No_Contact_Info, a.cs), a.noContact) << a.cs;

  // As an approach controller no transfer information is given.
  sim().world().myself.facility = FACILITY_APPROACH;
  EvaluateAlerts();
  EXPECT_TRUE(gShared.AlertMap_Transfer_Info.empty());
}

TEST_F(AlertsTest, DuplicateCodes) {
  struct Target {
    const char* cs;
    const char* squawk;
    double nm;
    bool plan;
    bool flagged;
  };
  // Same code 45 NM apart still flags both, and conspicuity 7000 never. At 5555, AWAY at 101 NM
  // leaves NEAR unflagged; NOPLAN is not flagged but still makes PLAN a duplicate.
  const std::vector<Target> targets = {
      {"DUP1", "4321", 5, true, true},     {"DUP2", "4321", 50, true, true},
      {"VFR1", "7000", 5, true, false},    {"VFR2", "7000", 6, true, false},
      {"NEAR", "5555", 99, true, false},   {"AWAY", "5555", 101, true, false},
      {"PLAN", "6666", 10, true, true},    {"NOPLAN", "6666", 11, false, false},
  };
  for (const Target& t : targets) {
    if (t.plan) Plan(t.cs, "EGLL", "EHAM");
    Place(t.cs, From(kCrossing, 0, t.nm), 8000, 250, 0);
    // The code is set on the newest report after Place has added both.
    sim().world().FindTarget(t.cs)->reports.back().squawk = t.squawk;
  }
  EvaluateAlerts();
  for (const Target& t : targets) EXPECT_EQ(Holds(gShared.AlertMap_ICM_Info, t.cs), t.flagged) << t.cs;

  // With System_ICM 0 the map is emptied.
  screen().System_ICM = 0;
  EvaluateAlerts();
  EXPECT_TRUE(gShared.AlertMap_ICM_Info.empty());
}

}  // namespace
