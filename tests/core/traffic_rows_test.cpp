// Rows of the arrival, departure, approach and departed lists: their text
// rules, the list rebuild's admission tests and the sort orders.
#include <algorithm>

#include "core/approach_rows.h"
#include "core/row_texts.h"
#include "core/traffic_lists.h"
#include "core_test_support.h"

namespace {

using core_test::PluginTest;
using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CRadarTarget;

// This is the airport reference point, where Flight places targets unless given another latitude.
// 0.1 degree of latitude is 6 NM.
constexpr double kRefLat = 52.3086;
constexpr double kRefLon = 4.7639;

// Only hour and minute are set; every other field of the tm stays zero.
std::tm UtcAt(int hour, int minute) {
  std::tm t{};
  t.tm_hour = hour;
  t.tm_min = minute;
  return t;
}

class TrafficRowsTest : public PluginTest {
 protected:
  // Every test starts at 14:00 UTC with EHAM as the airport and a 5 NM radius around the reference
  // point, which the departure admission test relies on.
  void SetUp() override {
    PluginTest::SetUp();
    Load();
    ViewSettings& view = gSettings.CurrentViewSettings;
    view.AirportIcao = "EHAM";
    view.Airport_Refpoint = hostsim::MakePosition(kRefLat, kRefLon);
    view.Airport_Radius = 5.0;
    gShared.CurrentTimeUtc = UtcAt(14, 0);
    sim().Start();
  }

  // A plan and a target at the airport, both of callsign `cs`.
  hostsim::FlightPlanRecord& Flight(const std::string& cs, int altitude = 0, double lat = kRefLat) {
    hostsim::FlightPlanRecord& plan = sim().AddFlightPlan(cs);
    plan.origin = "EGLL";
    plan.destination = "EHAM";
    plan.aircraftType = "B738";
    plan.phase = 1;
    hostsim::RadarTargetRecord& target = sim().AddRadarTarget(cs);
    // Each flight is an EGLL to EHAM inbound in phase 1 with one report at the given latitude on
    // the reference longitude. Tests then change single fields to move it across a rule.
    sim().AddReport(target, 0, lat, kRefLon).pressureAltitude = altitude;
    return plan;
  }
  CFlightPlan Plan(const std::string& cs) { return plugin().FlightPlanSelect(cs.c_str()); }
  CRadarTarget Target(const std::string& cs) { return plugin().RadarTargetSelect(cs.c_str()); }
  // Both helpers look up the host's current plan and target for the callsign, so record changes
  // show in the next call.
  ArrivalRow Arrival(const std::string& cs) { return BuildArrivalRow(cs, Target(cs), Plan(cs)); }
  DepartureRow Departure(const std::string& cs) { return BuildDepartureRow(cs, Target(cs), Plan(cs)); }

  // Collects the callsigns in row order, for comparing sorted and rebuilt lists.
  static std::vector<std::string> Callsigns(const auto& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.callsign);
    return out;
  }
};

TEST(RowTextsTest, ShorteningRules) {
  // ListTextMark ends any text that was cut short.
  const std::string mark(1, ListTextMark);
  struct Case {
    std::string got, want;
  };
  // Callsigns keep 10 characters and stands keep 5; longer ones keep 9 and 4 plus the mark. A
  // 5-character code becomes ZZZZ instead. A 4-character runway keeps 3 plus the mark. An empty
  // runway takes the single candidate name, but stays empty with two candidates or none.
  // FixedWidthText pads with spaces or cuts to the width.
  for (const Case& c : {
           Case{ListCallsign("ABCDEFGHIJ"), "ABCDEFGHIJ"},
           Case{ListCallsign("ABCDEFGHIJK"), "ABCDEFGHI" + mark},
           Case{ListCodeText("B738"), "B738"},
           Case{ListCodeText("B7378"), "ZZZZ"},
           Case{ListStandText("A12BC"), "A12BC"},
           Case{ListStandText("A12BCD"), "A12B" + mark},
           Case{ListRunwayText("18R", {}), "18R"},
           Case{ListRunwayText("18RX", {}), "18R" + mark},
           Case{ListRunwayText("", {"36L"}), "36L"},
           Case{ListRunwayText("", {"36L", "27"}), ""},
           Case{ListRunwayText("", {}), ""},
           Case{FixedWidthText("ANDIK", 7), "ANDIK  "},
           Case{FixedWidthText("ANDIK2SXY", 7), "ANDIK2S"},
       }) {
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(RowTextsTest, EtaWrapsTheDayAndNeverShowsANegativeMinute) {
  struct Case {
    int hour, minute;
    std::int64_t ahead;
    const char* want;
  };
  // 23:50 plus 15 minutes wraps to 00:05. A negative lead goes back, so 00:00 less one minute is
  // 23:59.
  for (const Case& c : {Case{23, 50, 15, "00:05"}, Case{23, 55, 11, "00:06"}, Case{14, 0, 125, "16:05"},
                        Case{0, 0, -1, "23:59"}, Case{14, 0, -1, "13:59"}}) {
    EXPECT_EQ(ListEtaText(UtcAt(c.hour, c.minute), c.ahead), c.want) << c.hour << ":" << c.minute << "+" << c.ahead;
  }
}

TEST(RowTextsTest, TimeToGo) {
  struct Case {
    double nm, knots;
    std::int64_t seconds;
    const char* text;
  };
  // 2.7 NM at 140 kt is 2.7 / 140 * 3600 = 69.4 s, shown as 01:09 with a trailing space. At 10 kt
  // the result is the 9999 placeholder, while 0.3 NM at 10.8 kt still computes to 100 s.
  for (const Case& c : {Case{2.7, 140, 69, "01:09 "}, Case{2.7, 10, 9999, "--:-- "}, Case{0.3, 10.8, 100, "01:40 "}}) {
    const TimeToGo t = ApproachTimeToGo(c.nm, c.knots);
    EXPECT_EQ(t.seconds, c.seconds) << c.nm << " NM at " << c.knots;
    EXPECT_EQ(t.text, c.text) << c.nm << " NM at " << c.knots;
  }
  // 6005 s: the minutes stop at 99, the seconds stay.
  EXPECT_EQ(ApproachTimeToGo(6005.5 * 36 / 3600, 36).text, "99:05 ");
}

TEST_F(TrafficRowsTest, FlightRulesFromTheRouteElseThePlanType) {
  struct Case {
    const char* route;
    const char* planType;
    const char* want;
  };
  int n = 0;
  // An empty route gives the plan type itself, and IFR as the first route word leaves a V plan as
  // V. The other rows turn on a VFR or IFR word later in the route.
  for (const Case& c : {Case{"DCT VFR DCT", "I", "Y"}, Case{"DCT IFR VFR DCT", "V", "Z"}, Case{"IFR DCT", "V", "V"},
                        Case{"DCT VFR", "I", "Y"}, Case{"", "I", "I"}}) {
    const std::string cs = "RUL" + std::to_string(n++);
    hostsim::FlightPlanRecord& plan = Flight(cs);
    plan.route = c.route;
    plan.planType = c.planType;
    EXPECT_EQ(ListFlightRules(Plan(cs).GetFlightPlanData()), c.want) << c.route;
  }
}

TEST_F(TrafficRowsTest, SquawkMismatchNeedsASeenReply) {
  struct Case {
    bool proMode;
    int flags;
    char capability;  // L: Mode S
    const char* assigned;
    const char* replied;
    bool mismatch;
  };
  int n = 0;
  // Without pro mode only the codes count: a mismatch needs an assigned code that differs from the
  // reply. In pro mode with radar flags 1, a capability A aircraft shows no mismatch, while
  // capability L or radar flags 2 does.
  for (const Case& c : {Case{false, 1, 'A', "2201", "7000", true}, Case{false, 1, 'A', "2201", "2201", false},
                        Case{false, 3, 'A', "", "7000", false}, Case{true, 1, 'A', "2201", "7000", false},
                        Case{true, 1, 'L', "2201", "7000", true}, Case{true, 2, 'A', "2201", "7000", true}}) {
    gShared.Equip_ProMode = c.proMode;
    const std::string cs = "SQK" + std::to_string(n++);
    hostsim::FlightPlanRecord& plan = Flight(cs);
    plan.squawk = c.assigned;
    plan.capabilities = c.capability;
    // The reply code and flags are set on the target's newest report.
    hostsim::RadarReport& report = sim().world().FindTarget(cs)->reports.back();
    report.squawk = c.replied;
    report.radarFlags = c.flags;
    EXPECT_EQ(ListSquawkMismatch(Plan(cs), Target(cs)), c.mismatch) << cs;
    EXPECT_EQ(Arrival(cs).squawkMismatch, c.mismatch) << cs;
  }
  // A row built without a valid target has no reply to compare.
  gShared.Equip_ProMode = false;
  Flight("NOTGT").squawk = "1234";
  EXPECT_FALSE(BuildArrivalRow("NOTGT", CRadarTarget(), Plan("NOTGT")).squawkMismatch);
}

TEST_F(TrafficRowsTest, ArrivalRowTexts) {
  hostsim::FlightPlanRecord& plan = Flight("KLM1234");
  plan.arrivalRunway = "18R";
  plan.squawk = "2201";
  plan.predictionPoints = 16;
  plan.groundState = "TXIN";
  gStands.StandAssignments["KLM1234"] = {"EHAM", "D7", true};
  gShared.CurrentTimeUtc = UtcAt(23, 50);
  // 16 prediction points give 15 minutes to go, and 23:50 plus 15 minutes is 00:05.
  const ArrivalRow row = Arrival("KLM1234");
  EXPECT_EQ(row.minutesToGo, 15);
  EXPECT_EQ(row.eta, "00:05");
  EXPECT_EQ(row.runway, "18R");
  EXPECT_EQ(row.aircraftType, "B738");
  EXPECT_EQ(row.wakeCategory, "M");
  EXPECT_EQ(row.origin, "EGLL");
  EXPECT_EQ(row.stand, "D7");
  // standChanged follows the third field of the stand assignment.
  EXPECT_TRUE(row.standChanged);
  EXPECT_EQ(row.groundState, "Taxi");

  // An assignment at another airport, no predictions, capitals.
  gStands.StandAssignments["KLM1234"].airport = "EDDF";
  // 0 points give -1 minutes and no ETA, the same rule of points less one.
  plan.predictionPoints = 0;
  plan.groundState = "PARK";
  // The capitals switch turns PARK into PARKED instead of the mixed-case text.
  gSettings.CurrentViewSettings.System_State_CAPS_Lists = true;
  const ArrivalRow later = Arrival("KLM1234");
  EXPECT_EQ(later.minutesToGo, -1);
  EXPECT_EQ(later.eta, "");
  EXPECT_EQ(later.stand, "");
  EXPECT_EQ(later.groundState, "PARKED");

  // Without received data only the callsign.
  plan.received = false;
  const ArrivalRow bare = Arrival("KLM1234");
  EXPECT_EQ(bare.callsign, "KLM1234");
  // With 999999 minutes, a plan without received data sorts after every real arrival when sorted
  // by minutes.
  EXPECT_EQ(bare.minutesToGo, 999999);
  EXPECT_EQ(bare.aircraftType, "");
}

TEST_F(TrafficRowsTest, StoredGroundStateExpiresBeyondFiveMilesOfBothRouteEnds) {
  // 0.5 degree north is 30 NM from the reference point, and both route ends are far from the
  // target. The stored TXIN is therefore erased from GroundStateMap, and the row shows nothing.
  hostsim::FlightPlanRecord& plan = Flight("KLM1", 0, kRefLat + 0.5);  // 30 NM north
  plan.groundState = "";
  plan.points = {{"EGLL", hostsim::MakePosition(51.47, -0.45)}, {"EHAM", hostsim::MakePosition(kRefLat, kRefLon)}};
  gStands.GroundStateMap["KLM1"] = "TXIN";
  EXPECT_EQ(Arrival("KLM1").groundState, "");
  EXPECT_FALSE(gStands.GroundStateMap.contains("KLM1"));

  // 0.45 degree north puts the destination 0.05 degree, 3 NM, from the target, inside the 5-mile
  // limit, so the stored state shows as Taxi.
  plan.points.back().position = hostsim::MakePosition(kRefLat + 0.45, kRefLon);  // 3 NM away
  gStands.GroundStateMap["KLM1"] = "TXIN";
  EXPECT_EQ(Arrival("KLM1").groundState, "Taxi");
}

TEST_F(TrafficRowsTest, DepartureRowEobtAndState) {
  struct Case {
    int hour, minute;
    const char* eobt;
    const char* text;
    int order;
  };
  int n = 0;
  // eobtOrder is the difference of the HHMM numbers, wrapped by 2400: 1530 - 1400 = 130, 0930 -
  // 1400 = -470, and 0010 - 2350 = -2340 + 2400 = 60. A three-digit 930 is padded to 09:30. 2400,
  // a letter, an empty text and minute 75 all give no text and -999999.
  for (const Case& c : {Case{23, 50, "0010", "00:10", 60}, Case{0, 10, "2350", "23:50", -60},
                        Case{14, 0, "930", "09:30", -470}, Case{14, 0, "1530", "15:30", 130},
                        Case{14, 0, "2400", "", -999999}, Case{14, 0, "12A0", "", -999999},
                        Case{14, 0, "", "", -999999}, Case{14, 0, "1275", "", -999999}}) {
    const std::string cs = "EOB" + std::to_string(n++);
    Flight(cs).eobt = c.eobt;
    gShared.CurrentTimeUtc = UtcAt(c.hour, c.minute);
    const DepartureRow row = Departure(cs);
    EXPECT_EQ(row.eobt, c.text) << c.eobt;
    EXPECT_EQ(row.eobtOrder, c.order) << c.eobt;
  }

  hostsim::FlightPlanRecord& plan = Flight("BAW2");
  plan.origin = "EHAM";
  // A five-character destination is shown as ZZZZ.
  plan.destination = "EGLLX";
  plan.sid = "ANDIK2S";
  plan.departureRunway = "";
  // With no runway in the plan, the single departure runway name is used.
  gSettings.CurrentViewSettings.DepartureRunwayNames = {"24"};
  gSettings.CurrentViewSettings.System_State_CAPS_Lists = true;
  // DEPA gives state rank 7 and, in capitals, TAKE OFF.
  gStands.GroundStateMap["BAW2"] = "DEPA";
  Stand& stand = gStands.Store.stands.emplace_back();
  stand.icao = "EHAM";
  stand.name = "D7";
  stand.parkedCallsign = "BAW2";
  // A callsign parked on two stands shows the first in store order.
  Stand& later = gStands.Store.stands.emplace_back();
  later.icao = "EHAM";
  later.name = "D5";
  later.parkedCallsign = "BAW2";
  const DepartureRow row = Departure("BAW2");
  EXPECT_EQ(row.destination, "ZZZZ");
  EXPECT_EQ(row.runway, "24");
  EXPECT_EQ(row.sid, "ANDIK2S");
  EXPECT_EQ(row.stand, "D7");
  EXPECT_EQ(row.stateRank, 7);
  EXPECT_EQ(row.groundState, "TAKE OFF");
}

TEST_F(TrafficRowsTest, RebuildAdmitsArrivalsAndDeparturesOfTheAirport) {
  struct Case {
    const char* cs;
    std::function<void(hostsim::FlightPlanRecord&)> change;
    bool arrival, departure;
  };
  // ARR61 and ARR62 sit on either side of the arrival time limit: 61 points is 60 minutes to go,
  // 62 is 61. A host PARK state keeps a flight out of the arrivals, but PARK stored only in
  // GroundStateMap does not. LOCAL, leaving and landing at EHAM, is in both lists.
  const std::vector<Case> cases = {
      {"ARR61", [](auto& p) { p.predictionPoints = 61; }, true, false},
      {"ARR62", [](auto& p) { p.predictionPoints = 62; }, false, false},
      {"PHASE0", [](auto& p) { p.phase = 0; }, false, false},
      {"HOSTPARK", [](auto& p) { p.groundState = "PARK"; }, false, false},
      {"OWNPARK", [](auto& p) { gStands.GroundStateMap[p.callsign] = "PARK"; }, true, false},
      {"OTHER", [](auto& p) { p.destination = "EDDF"; }, false, false},
      {"NOTRCVD", [](auto& p) { p.received = false; }, false, false},
      {"DEP", [](auto& p) { p.origin = "EHAM"; p.destination = "EGLL"; }, false, true},
      {"LOCAL", [](auto& p) { p.origin = "EHAM"; }, true, true},
  };
  for (const Case& c : cases) c.change(Flight(c.cs));
  // DEPHIGH at pressure altitude 50 and DEPFAR at 6 NM, beyond the 5 NM radius, are both kept out
  // of the departures.
  hostsim::FlightPlanRecord& high = Flight("DEPHIGH", 50);
  high.origin = "EHAM";
  high.destination = "EGLL";
  hostsim::FlightPlanRecord& far = Flight("DEPFAR", 0, kRefLat + 0.1);  // 6 NM
  far.origin = "EHAM";
  far.destination = "EGLL";
  RebuildTrafficLists();
  std::vector<std::string> arrivals = Callsigns(gShared.ArrivalList);
  std::vector<std::string> departures = Callsigns(gShared.DepartureList);
  for (const Case& c : cases) {
    EXPECT_EQ(std::count(arrivals.begin(), arrivals.end(), c.cs), c.arrival ? 1 : 0) << c.cs;
    EXPECT_EQ(std::count(departures.begin(), departures.end(), c.cs), c.departure ? 1 : 0) << c.cs;
  }
  // Only DEP and LOCAL qualify as departures.
  EXPECT_EQ(departures.size(), 2u);

  // No limit with List_Arrival_MaxTime 0.
  gSettings.CurrentViewSettings.List_Arrival_MaxTime = 0;
  RebuildTrafficLists();
  arrivals = Callsigns(gShared.ArrivalList);
  EXPECT_EQ(std::count(arrivals.begin(), arrivals.end(), "ARR62"), 1);
}

TEST_F(TrafficRowsTest, SortOrders) {
  auto arrival = [](const char* cs, int minutes) {
    ArrivalRow r;
    r.callsign = cs;
    r.minutesToGo = minutes;
    return r;
  };
  auto departure = [](const char* cs, int rank, int order) {
    DepartureRow r;
    r.callsign = cs;
    r.stateRank = rank;
    r.eobtOrder = order;
    return r;
  };
  // C has -1 minutes, and the last callsign is a single byte above the ASCII range.
  const std::vector<ArrivalRow> arrivals = {arrival("B", 5), arrival("A", 5), arrival("C", -1), arrival("\xe9", 9)};
  const std::vector<DepartureRow> departures = {departure("B", 5, 10), departure("A", 5, 10), departure("C", 2, -5),
                                                departure("D", 0, -999999), departure("E", 5, -20)};
  struct Case {
    int mode;
    std::vector<std::string> arrivals, departures;
  };
  // Mode 1 sorts arrivals by minutes and departures by callsign. Mode 2 sorts arrivals by callsign
  // and departures by state rank, then EOBT order. Mode 3 sorts departures by EOBT order. A
  // negative mode reverses the key but keeps A before B on ties. Modes 0, 3 and -3 leave arrivals
  // in callsign order.
  const std::vector<Case> cases = {
      {1, {"C", "A", "B", "\xe9"}, {"A", "B", "C", "D", "E"}},
      {-1, {"\xe9", "A", "B", "C"}, {"E", "D", "C", "B", "A"}},
      {2, {"A", "B", "C", "\xe9"}, {"D", "C", "E", "A", "B"}},
      {-2, {"\xe9", "C", "B", "A"}, {"A", "B", "E", "C", "D"}},
      {3, {"A", "B", "C", "\xe9"}, {"D", "E", "C", "A", "B"}},
      {-3, {"A", "B", "C", "\xe9"}, {"A", "B", "C", "E", "D"}},
      {0, {"A", "B", "C", "\xe9"}, {"A", "B", "C", "D", "E"}},
  };
  // The comparators read their modes from the current screen, so a display must exist first.
  sim().AddDisplay("Apronis display");
  sim().Step();
  ASSERT_NE(gDisplay.CurrentScreen, nullptr);
  CAXscreen& screen = *gDisplay.CurrentScreen;
  for (const Case& c : cases) {
    screen.List_Arrival_Sort = c.mode;
    screen.List_Departure_Sort = c.mode;
    std::vector<ArrivalRow> a = arrivals;
    std::sort(a.begin(), a.end(), CompareArrivalRows);
    std::vector<DepartureRow> d = departures;
    std::sort(d.begin(), d.end(), CompareDepartureRows);
    EXPECT_EQ(Callsigns(a), c.arrivals) << "mode " << c.mode;
    EXPECT_EQ(Callsigns(d), c.departures) << "mode " << c.mode;
  }
  // Without a current display, mode 1.
  screen.List_Arrival_Sort = -2;
  gDisplay.CurrentScreen = nullptr;
  std::vector<ArrivalRow> a = arrivals;
  std::sort(a.begin(), a.end(), CompareArrivalRows);
  EXPECT_EQ(Callsigns(a), cases[0].arrivals);
}

TEST_F(TrafficRowsTest, ApproachAndDepartedRows) {
  hostsim::FlightPlanRecord& plan = Flight("KLM1");
  plan.squawk = "2201";
  plan.predictionPoints = 12;
  plan.sid = "ANDIK";
  gSettings.CurrentViewSettings.List_Outbound_SID_MaxChars = 7;
  gStands.StandAssignments["KLM1"] = {"EHAM", "D7", false};
  gShared.CurrentTimeUtc = UtcAt(23, 55);
  // 12 prediction points give 11 minutes, and 23:55 plus 11 minutes is 00:06.
  const ApproachRow approach = BuildApproachRow("KLM1", Plan("KLM1"), Target("KLM1"));
  EXPECT_EQ(approach.eta, "00:06");
  EXPECT_EQ(approach.stand, "D7");
  EXPECT_TRUE(approach.squawkMismatch);  // the target replies 2000
  EXPECT_EQ(approach.distanceToGo, 0.0);
  EXPECT_EQ(approach.targetCallsign, "");

  // The departed row keeps the full callsign for display and a 9-character cut plus the mark for
  // the list. The SID is padded to List_Outbound_SID_MaxChars, which is 7.
  const DepartedRow departed = BuildDepartedRow("KLM1ABCDEFG", Plan("KLM1"));
  EXPECT_EQ(departed.displayCallsign, "KLM1ABCDEFG");
  EXPECT_EQ(departed.callsign, std::string("KLM1ABCDE") + ListTextMark);
  EXPECT_EQ(departed.sid, "ANDIK  ");
  EXPECT_EQ(departed.destination, "EHAM");

  // No flight plan behind it: names only.
  const ApproachRow bare = BuildApproachRow("----", CFlightPlan(), CRadarTarget());
  EXPECT_EQ(bare.callsign, "----");
  EXPECT_EQ(bare.eta, "");
}

}  // namespace
