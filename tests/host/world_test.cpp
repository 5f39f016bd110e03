// The host interface's answers from the simulated world: iteration and
// look-up, position history, controllers, sector elements, positions, a
// display's screen objects and pixel conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "host/sim/access.h"
#include "host/sim/simulator.h"

using namespace EuroScopePlugIn;
using hostsim::MakePosition;
using hostsim::Simulator;

namespace {

// A plug-in object that only asks the host.
class Probe : public CPlugIn {
 public:
  // The object registers with nothing but its name. The tests read the simulator only through it.
  Probe() : CPlugIn(COMPATIBILITY_CODE, "Probe", "1", "", "") {}
};

// Walks from the first plan until the handle turns invalid, so the vector shows the host's walk
// order.
std::vector<std::string> PlanCallsigns(CPlugIn& p) {
  std::vector<std::string> out;
  for (CFlightPlan f = p.FlightPlanSelectFirst(); f.IsValid(); f = p.FlightPlanSelectNext(f))
    out.push_back(f.GetCallsign());
  return out;
}

// The same walk over radar targets, in the host's order.
std::vector<std::string> TargetCallsigns(CPlugIn& p) {
  std::vector<std::string> out;
  for (CRadarTarget t = p.RadarTargetSelectFirst(); t.IsValid(); t = p.RadarTargetSelectNext(t))
    out.push_back(t.GetCallsign());
  return out;
}

// The same walk over controllers. The tests below expect myself not to appear in it.
std::vector<std::string> ControllerCallsigns(CPlugIn& p) {
  std::vector<std::string> out;
  for (CController c = p.ControllerSelectFirst(); c.IsValid(); c = p.ControllerSelectNext(c))
    out.push_back(c.GetCallsign());
  return out;
}

TEST(HostWorld, FlightPlansAndTargetsAreWalkedInOrderAndFoundByCallsign) {
  Simulator sim;
  sim.AddFlightPlan("AAA1");
  sim.AddFlightPlan("BBB2").destination = "EHAM";
  sim.AddFlightPlan("CCC3");
  sim.AddReport(sim.AddRadarTarget("BBB2"), 0, 52.3, 4.7);
  sim.AddReport(sim.AddRadarTarget("LATE"), 5, 52.4, 4.8);  // appears at second 5
  Probe probe;
  sim.Start();

  EXPECT_EQ(PlanCallsigns(probe), (std::vector<std::string>{"AAA1", "BBB2", "CCC3"}));
  // Only BBB2 has a report by second 0. LATE joins the walk once the clock reaches second 5.
  EXPECT_EQ(TargetCallsigns(probe), (std::vector<std::string>{"BBB2"}));
  CFlightPlan b = probe.FlightPlanSelect("BBB2");
  ASSERT_TRUE(b.IsValid());
  EXPECT_STREQ(b.GetFlightPlanData().GetDestination(), "EHAM");
  // The plan and the target find each other in both directions.
  EXPECT_STREQ(b.GetCorrelatedRadarTarget().GetCallsign(), "BBB2");
  EXPECT_STREQ(probe.RadarTargetSelect("BBB2").GetCorrelatedFlightPlan().GetCallsign(), "BBB2");
  // Look-up compares callsigns exactly, so bbb2 does not find BBB2.
  EXPECT_FALSE(probe.FlightPlanSelect("bbb2").IsValid());
  EXPECT_FALSE(probe.RadarTargetSelect("LATE").IsValid());

  sim.RunUntil(5);
  EXPECT_EQ(TargetCallsigns(probe), (std::vector<std::string>{"BBB2", "LATE"}));

  // A disconnected plan leaves the walk and the look-up; its target stays, uncorrelated.
  sim.DisconnectFlightPlan("BBB2");
  EXPECT_EQ(PlanCallsigns(probe), (std::vector<std::string>{"AAA1", "CCC3"}));
  EXPECT_FALSE(probe.FlightPlanSelect("BBB2").IsValid());
  // The handle taken before the disconnect turns invalid too; it does not go on reading the
  // removed plan.
  EXPECT_FALSE(b.IsValid());
  EXPECT_FALSE(probe.RadarTargetSelect("BBB2").GetCorrelatedFlightPlan().IsValid());

  // Invalid handles answer with empty values.
  CFlightPlan none;
  // A default handle refers to no plan. Its getters answer with empty text, an invalid position
  // and an empty route rather than failing.
  EXPECT_STREQ(none.GetCallsign(), "");
  EXPECT_FALSE(none.GetFPTrackPosition().IsValid());
  EXPECT_EQ(none.GetExtractedRoute().GetPointsNumber(), 0);
}

// Look-ups and walks keep answering after records are added between searches
// and when a callsign comes back after a disconnect.
TEST(HostWorld, LookUpsFollowRecordsAddedAfterSearchesAndReusedCallsigns) {
  Simulator sim;
  sim.AddFlightPlan("AAA1");
  sim.AddReport(sim.AddRadarTarget("AAA1", "T1"), 0, 52.3, 4.7);
  Probe probe;
  sim.Start();
  ASSERT_TRUE(probe.FlightPlanSelect("AAA1").IsValid());
  EXPECT_FALSE(probe.FlightPlanSelect("BBB2").IsValid());

  sim.DisconnectFlightPlan("AAA1");
  sim.AddFlightPlan("BBB2");
  auto& again = sim.AddFlightPlan("AAA1");  // the callsign back, as a new plan
  again.destination = "EGLL";
  sim.AddReport(sim.AddRadarTarget("CCC3", "T2"), 0, 52.4, 4.8);
  // The returning AAA1 is a new plan added after BBB2, so it is walked last. Look-up finds this
  // new plan, with destination EGLL.
  EXPECT_EQ(PlanCallsigns(probe), (std::vector<std::string>{"BBB2", "AAA1"}));
  EXPECT_STREQ(probe.FlightPlanSelect("AAA1").GetFlightPlanData().GetDestination(), "EGLL");
  EXPECT_TRUE(probe.FlightPlanSelect("BBB2").IsValid());
  // The target of the disconnected plan stays in the walk, and CCC3 is added at the end.
  EXPECT_EQ(TargetCallsigns(probe), (std::vector<std::string>{"AAA1", "CCC3"}));
  EXPECT_EQ(sim.world().FindTargetBySystemId("T2"), &sim.world().targets[1]);
  EXPECT_EQ(sim.world().FindTargetBySystemId("T3"), nullptr);
  // A handle of another world continues no walk.
  hostsim::FlightPlanRecord stranger;
  // A record that is not stored in this world has no next plan.
  EXPECT_EQ(sim.world().NextPlan(&stranger), nullptr);

  // Hundreds of names, added between searches, are each found as themselves.
  for (int i = 0; i < 300; ++i) sim.AddFlightPlan("N" + std::to_string(i)).squawk = std::to_string(i);
  // All 300 plans are added after earlier searches, so look-up must see records added since then.
  // Every seventh plan is checked against its own squawk, and N300 was never added.
  for (int i = 0; i < 300; i += 7)
    EXPECT_STREQ(probe.FlightPlanSelect(("N" + std::to_string(i)).c_str()).GetControllerAssignedData().GetSquawk(),
                 std::to_string(i).c_str());
  EXPECT_FALSE(probe.FlightPlanSelect("N300").IsValid());
}

// The latest report stays the latest received one when a report is added
// among the future ones (the history's storage may move its reports).
TEST(HostWorld, LatestReportFollowsReportsAddedLater) {
  Simulator sim;
  auto& t = sim.AddRadarTarget("KLM1");
  // There are eleven reports, two of them before second 0. At second 0 the latest one received is
  // the report at second 0, with ground speed 100.
  for (int s : {-2, -1, 0, 10, 20, 30, 40, 50, 60, 70, 80}) sim.AddReport(t, s, 52.0, 4.0).groundSpeed = 100 + s;
  Probe probe;
  sim.Start();
  const CRadarTarget target = probe.RadarTargetSelect("KLM1");
  EXPECT_EQ(target.GetPosition().GetReportedGS(), 100);
  // The report at second 15 still lies ahead at second 0, so it must not become the latest.
  sim.AddReport(t, 15, 52.0, 4.0).groundSpeed = 7;
  EXPECT_EQ(target.GetPosition().GetReportedGS(), 100);
  sim.RunUntil(16);
  // By second 16 it is the latest, because the next report is due at second 20.
  EXPECT_EQ(target.GetPosition().GetReportedGS(), 7);
}

TEST(HostWorld, PositionHistoryRunsBackwardsWithAges) {
  Simulator sim;
  auto& t = sim.AddRadarTarget("KLM1");
  // Two reports in one second: the walk still takes every report once.
  for (auto [s, gs] : {std::pair{-10, 10}, {-5, 15}, {-5, 16}, {0, 20}, {5, 25}})
    sim.AddReport(t, s, 52.0 + s * 0.001, 4.0).groundSpeed = gs;
  Probe probe;
  // The clock stands at second 6, so each report's age is 6 minus its second.
  sim.RunUntil(6);

  CRadarTarget target = probe.RadarTargetSelect("KLM1");
  std::vector<int> ages, speeds;
  std::vector<CRadarTargetPositionData> walked;
  for (CRadarTargetPositionData p = target.GetPosition(); p.IsValid();
       p = target.GetPreviousPosition(p)) {
    ages.push_back(p.GetReceivedTime());
    speeds.push_back(p.GetReportedGS());
    walked.push_back(p);
  }
  // The ages are 6-5=1, 6-0=6, then 6+5=11 for both reports at second -5, and 6+10=16.
  EXPECT_EQ(ages, (std::vector<int>{1, 6, 11, 11, 16}));
  // Of the two reports at second -5, the one added later (16) is walked first.
  EXPECT_EQ(speeds, (std::vector<int>{25, 20, 16, 15, 10}));
  // A step back from a report other than the one the walk ended on.
  EXPECT_EQ(target.GetPreviousPosition(walked[2]).GetReportedGS(), 15);
  EXPECT_EQ(target.GetPreviousPosition(walked[1]).GetReportedGS(), 16);
  // A default position handle has no previous report.
  EXPECT_FALSE(probe.RadarTargetSelect("KLM1").GetPreviousPosition(CRadarTargetPositionData{}).IsValid());
}

TEST(HostWorld, ControllersOnlineAreWalkedAndFoundByCallsignAndPositionId) {
  Simulator sim;
  // myself is set directly on the world, not added as a controller, and it stays out of the walk
  // below.
  sim.world().myself = {"EHAM_GND", "GND", hostsim::kFacilityGround, 121.8, true, true};
  sim.AddController("EHAM_TWR", "TWR", hostsim::kFacilityTower, 118.1);
  auto& app = sim.AddController("EHAM_APP", "APP", hostsim::kFacilityApproach, 119.05);
  // APP comes online at second 3 and the observer leaves at second 3, so the walk changes after
  // RunUntil(3).
  app.from = 3;
  auto& obs = sim.AddController("EHAM_OBS", "", hostsim::kFacilityObserver, 199.998);
  obs.controller = false;
  obs.until = 3;
  Probe probe;
  sim.Start();

  EXPECT_STREQ(probe.ControllerMyself().GetPositionId(), "GND");
  EXPECT_EQ(probe.ControllerMyself().GetFacility(), hostsim::kFacilityGround);
  EXPECT_EQ(ControllerCallsigns(probe), (std::vector<std::string>{"EHAM_TWR", "EHAM_OBS"}));
  EXPECT_FALSE(probe.ControllerSelect("EHAM_OBS").IsController());
  // Before second 3 APP is not online, so its position id finds nothing.
  EXPECT_FALSE(probe.ControllerSelectByPositionId("APP").IsValid());

  sim.RunUntil(3);
  EXPECT_EQ(ControllerCallsigns(probe), (std::vector<std::string>{"EHAM_TWR", "EHAM_APP"}));
  EXPECT_STREQ(probe.ControllerSelectByPositionId("APP").GetCallsign(), "EHAM_APP");
  EXPECT_DOUBLE_EQ(probe.ControllerSelect("EHAM_APP").GetPrimaryFrequency(), 119.05);
}

TEST(HostWorld, RunwayElementsGiveNamesThresholdsAndActivity) {
  Simulator sim;
  // The airport element comes first, so the runway walk must pass over it by type.
  sim.AddSectorElement(SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {MakePosition(52.31, 4.76)};
  sim.AddRunway("EHAM Schiphol", "18R", "36L", MakePosition(52.36, 4.71),
                MakePosition(52.33, 4.71));
  sim.AddRunway("EHAM Schiphol", "06", "24", MakePosition(52.29, 4.74), MakePosition(52.30, 4.78));
  Probe probe;
  sim.Start();
  // The activity is set after Start and only for 36L, the second end of the first runway.
  sim.SetRunwayActivity("EHAM Schiphol", "36L", true, false);

  std::vector<std::string> names;
  for (CSectorElement e = probe.SectorFileElementSelectFirst(SECTOR_ELEMENT_RUNWAY); e.IsValid();
       e = probe.SectorFileElementSelectNext(e, SECTOR_ELEMENT_RUNWAY))
    names.push_back(std::string(e.GetRunwayName(0)) + "/" + e.GetRunwayName(1));
  EXPECT_EQ(names, (std::vector<std::string>{"18R/36L", "06/24"}));

  CSectorElement rwy = probe.SectorFileElementSelectFirst(SECTOR_ELEMENT_RUNWAY);
  EXPECT_STREQ(rwy.GetAirportName(), "EHAM Schiphol");
  CPosition p;
  // Index 0 gives the first end's threshold at 52.36. Indices 1 and 2 both give the second end's,
  // and 3 is out of range.
  ASSERT_TRUE(rwy.GetPosition(&p, 0));
  EXPECT_DOUBLE_EQ(p.m_Latitude, 52.36);
  for (int index : {1, 2}) {
    ASSERT_TRUE(rwy.GetPosition(&p, index)) << index;
    EXPECT_DOUBLE_EQ(p.m_Latitude, 52.33) << index;
  }
  EXPECT_FALSE(rwy.GetPosition(&p, 3));
  // 36L's first flag reads back under true with index 1. The other end, and the other flag, stay
  // off.
  EXPECT_FALSE(rwy.IsElementActive(true, 0));
  EXPECT_TRUE(rwy.IsElementActive(true, 1));
  EXPECT_FALSE(rwy.IsElementActive(false, 1));
  // A runway end that the airport does not have is refused with false.
  EXPECT_FALSE(sim.SetRunwayActivity("EHAM Schiphol", "09", true, true));
}

TEST(HostWorld, PositionsMeasureOnTheSphereAndReadSectorNotation) {
  const CPosition a = MakePosition(52.0, 4.0);
  // One degree of latitude is an arc of pi/180 radians, multiplied by the sphere radius the
  // expected value uses.
  EXPECT_NEAR(a.DistanceTo(MakePosition(53.0, 4.0)), 3440.0695309935204 * 0.017453292519943295,
              1e-9);
  // Heading east along the great circle from 52 degrees north starts slightly north of due east,
  // hence 89.6 rather than 90.
  EXPECT_NEAR(a.DirectionTo(MakePosition(52.0, 5.0)), 89.6, 0.1);
  EXPECT_NEAR(a.DirectionTo(MakePosition(51.0, 4.0)), 180.0, 1e-9);
  EXPECT_DOUBLE_EQ(a.DistanceTo(a), 0.0);

  struct Case {
    const char* lon;
    const char* lat;
    bool ok;
    double latitude, longitude;
  };
  const Case cases[] = {
      {"E004.45.30.000", "N052.18.00.000", true, 52.3, 4.758333333333333},
      {"W000.27.36.000", "S033.56.24.000", true, -33.94, -0.46},
      {"4.5", "52.25", true, 52.25, 4.5},
      {"E004.45.30.000", "E052.18.00.000", false, 0, 0},  // hemisphere letters swapped
      {"E004.61.00.000", "N052.18.00.000", false, 0, 0},  // minutes out of range
      {"E004.45", "N052.18.00.000", false, 0, 0},         // seconds missing
      {"EHAM", "N052.18.00.000", false, 0, 0},            // a name, not a coordinate
      {"E190.00.00.000", "N052.18.00.000", false, 0, 0},
  };
  for (const auto& c : cases) {
    // Starting from 1, 2 shows whether a failed read changed the position.
    CPosition p = MakePosition(1, 2);
    EXPECT_EQ(p.LoadFromStrings(c.lon, c.lat), c.ok) << c.lon << " " << c.lat;
    if (c.ok) {
      EXPECT_NEAR(p.m_Latitude, c.latitude, 1e-9) << c.lat;
      EXPECT_NEAR(p.m_Longitude, c.longitude, 1e-9) << c.lon;
    } else {
      EXPECT_EQ(p.m_Latitude, 1.0) << "a failed read leaves the position";
    }
  }
}

TEST(HostWorld, TrackingOperationsFollowTheFlightPlanState) {
  Simulator sim;
  sim.AddController("EHAM_APP", "APP", hostsim::kFacilityApproach, 119.05);
  sim.AddFlightPlan("FREE1");
  auto& offered = sim.AddFlightPlan("OFFER2");
  offered.state = FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED;
  // OFFER2 is being handed to myself by EHAM_APP. Such a plan cannot be started, but it can be
  // accepted.
  offered.trackingCallsign = "EHAM_APP";
  Probe probe;
  sim.Start();

  CFlightPlan free = probe.FlightPlanSelect("FREE1");
  // A plan nobody tracks cannot end tracking. Starting it makes myself the tracker, in the assumed
  // state.
  EXPECT_FALSE(free.EndTracking());
  EXPECT_TRUE(free.StartTracking());
  EXPECT_TRUE(free.GetTrackingControllerIsMe());
  EXPECT_EQ(free.GetState(), FLIGHT_PLAN_STATE_ASSUMED);
  // A handoff needs the callsign of an online controller. The target is then reported by its
  // position id.
  EXPECT_FALSE(free.InitiateHandoff("NOBODY"));
  EXPECT_TRUE(free.InitiateHandoff("EHAM_APP"));
  EXPECT_EQ(free.GetState(), FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED);
  EXPECT_STREQ(free.GetHandoffTargetControllerId(), "APP");

  CFlightPlan offer = probe.FlightPlanSelect("OFFER2");
  EXPECT_FALSE(offer.StartTracking());
  offer.AcceptHandoff();
  EXPECT_STREQ(offer.GetTrackingControllerId(), sim.world().myself.positionId.c_str());
  EXPECT_TRUE(offer.EndTracking());
  EXPECT_STREQ(offer.GetTrackingControllerCallsign(), "");

  // Each StartTracking call is recorded with its result, in call order: FREE1's success, then
  // OFFER2's refusal.
  const auto events = sim.transcript().Events("startTracking");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].Flag("ok"));
  EXPECT_FALSE(events[1].Flag("ok"));
}

// Writes one line per object, in store order: type, id, the rectangle's left edge, the moveable
// mark, the tooltip and the background mark.
std::vector<std::string> ObjectLines(const hostsim::DisplayRecord& d) {
  std::vector<std::string> out;
  for (const auto& o : d.objects)
    out.push_back(std::to_string(o.type) + " " + std::string(o.id) + " [" + std::to_string(o.area.left) + "] " +
                  (o.moveable ? "moveable " : "") + "'" + std::string(o.tooltip) + "'" +
                  (o.background ? " background" : ""));
  return out;
}

TEST(HostWorld, DroppedScreenObjectsLeaveTheOthersInOrderWithTheirTexts) {
  hostsim::DisplayRecord d;
  const std::string longTip = "an information text of a few dozen characters";
  // The rectangle's left edge is set to the type, and odd types are moveable, so each line shows
  // which object it came from.
  auto add = [&](int type, const std::string& id, bool background, const std::string& tip = "") {
    d.AddObject(type, id, RECT{type, 0, 1, 1}, type % 2 == 1, tip, background);
  };
  add(1, "map-A", true, longTip);
  add(2, "label-1", false, longTip);
  add(3, "map-B", true);
  add(4, "label-2", false, longTip);

  // false drops the objects not marked background, which keeps 1 and 3 with their texts.
  d.DropObjects(false);
  EXPECT_EQ(ObjectLines(d), (std::vector<std::string>{"1 map-A [1] moveable '" + longTip + "' background",
                                                      "3 map-B [3] moveable '' background"}));
  // The next objects' texts are written where the dropped ones' were; the kept ones' stay.
  add(6, "x", false);
  add(8, "label-3", false, "tip");
  // map-A is checked after the new writes, which shows its text was not overwritten.
  EXPECT_EQ(ObjectLines(d)[0], "1 map-A [1] moveable '" + longTip + "' background");
  // true drops the background objects instead, leaving only the two newer ones.
  d.DropObjects(true);
  EXPECT_EQ(ObjectLines(d), (std::vector<std::string>{"6 x [6] ''", "8 label-3 [8] 'tip'"}));

  // Objects one after the other with the same tooltip share one copy; a
  // text longer than the store's chunks is kept whole; every text ends in a NUL.
  d.DropObjects();
  // With no argument, DropObjects empties the store.
  EXPECT_TRUE(d.objects.empty());
  const std::string huge(100000, 'h');
  add(10, "a", false, longTip);
  add(11, "b", false, longTip);
  add(12, huge, false, "t");
  add(13, "c", true, longTip);
  // The two adjacent longTip tooltips share storage. Object 13's equal tooltip follows a different
  // text, so it gets its own copy.
  EXPECT_EQ(d.objects[0].tooltip.data(), d.objects[1].tooltip.data());
  EXPECT_NE(d.objects[3].tooltip.data(), d.objects[1].tooltip.data());
  EXPECT_EQ(d.objects[2].id, huge);
  EXPECT_EQ(d.objects[2].id.data()[huge.size()], '\0');
  EXPECT_EQ(d.objects[3].tooltip.data()[longTip.size()], '\0');

  // A frame of more texts than a chunk holds, twice: each text stays as written.
  for (int frame = 0; frame < 2; ++frame) {
    // 3000 texts are more than one chunk holds. The second frame starts after DropObjects and must
    // still read back every text.
    d.DropObjects();
    for (int i = 0; i < 3000; ++i) add(i, "label-" + std::to_string(i), false, longTip + std::to_string(i));
    ASSERT_EQ(d.objects.size(), 3000u);
    for (int i : {0, 1234, 2999}) {
      EXPECT_EQ(d.objects[i].id, "label-" + std::to_string(i));
      EXPECT_EQ(d.objects[i].tooltip, longTip + std::to_string(i));
    }
  }
}

// A display object bound to a display record, for the host's services alone.
class BoundScreen : public CRadarScreen {
 public:
  // SetDisplay binds the screen to the record, so later changes to d show up in the conversions
  // without binding again.
  explicit BoundScreen(hostsim::DisplayRecord& d) { CPlugInHost::SetDisplay(*this, &d); }
  void OnAsrContentToBeClosed() override {}
};

TEST(HostWorld, PixelsFollowTheViewAndRoundHalvesAwayFromZero) {
  hostsim::DisplayRecord d;
  d.radarArea = RECT{0, 0, 1000, 800};
  d.centre = MakePosition(52.0, 4.0);
  // At scale 100 a degree of latitude spans 6000 pixels, so 0.25 degrees north lands 1500 pixels
  // above the centre at 500, 400. y falls as latitude rises.
  d.scale = 100.0;
  BoundScreen screen(d);
  auto pixel = [&](double lat, double lon) {
    const POINT p = screen.ConvertCoordFromPositionToPixel(MakePosition(lat, lon));
    return std::pair{p.x, p.y};
  };
  EXPECT_EQ(pixel(52.0, 4.0), (std::pair{500, 400}));
  EXPECT_EQ(pixel(52.25, 4.0), (std::pair{500, 400 - 1500}));
  // The view changes under the display object: a new scale, then a new centre.
  d.scale = 200.0;
  // Doubling the scale doubles the offset to 3000.
  EXPECT_EQ(pixel(52.25, 4.0), (std::pair{500, 400 - 3000}));
  d.centre = MakePosition(60.0, 4.0);
  // Half a degree of longitude at 60 degrees north is 0.5 × 12000 × 0.5 = 3000 pixels.
  EXPECT_EQ(pixel(60.0, 4.5), (std::pair{500 + 3000, 400}));  // cos 60 = 1/2
  // Converting that pixel back returns the same position.
  const CPosition back = screen.ConvertCoordFromPixelToPosition(POINT{3500, 400});
  EXPECT_NEAR(back.m_Latitude, 60.0, 1e-12);
  EXPECT_NEAR(back.m_Longitude, 4.5, 1e-12);
  // An empty radar area maps every position to pixel 0, 0.
  d.radarArea = RECT{0, 0, 0, 0};
  EXPECT_EQ(pixel(60.0, 4.0), (std::pair{0, 0}));

  // Exact halves and the doubles next to them, on both sides of zero.
  d.centre = MakePosition(0.0, 0.0);
  d.scale = 0.5;  // 30 pixels a degree
  // lat is chosen so that the exact pixel offset is signedPx, and the expected y is std::lround of
  // it, which rounds halves away from zero. The nextafter neighbours must round by their own
  // value, not as the half beside them would.
  for (const double px : {0.5, 1.5, 2.5, 22.5, std::nextafter(0.5, 0.0), std::nextafter(2.5, 3.0),
                          1234.49999, 7.75}) {
    for (const double signedPx : {px, -px}) {
      SCOPED_TRACE(signedPx);
      const double lat = -signedPx / 30.0;
      EXPECT_EQ(pixel(lat, 0.0).second, std::lround(0 - lat * 30.0));
    }
  }
}

}  // namespace
