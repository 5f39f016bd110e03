// The products of a position update for the display: area and runway
// alerts against the active maps and the runway limits, and the raw-video
// outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "maps/map_store.h"
#include "platform/random.h"
#include "settings/display_data.h"
#include "stand_road_support.h"
#include "stands/position_processing.h"

namespace {

using EuroScopePlugIn::CPosition;
using stand_road_test::At;
using stand_road_test::StandRoadTest;

// The airport reference point and the centre of the first test area; other areas sit 0.01° of
// latitude (about 1.1 km) apart, so only one contains each aircraft.
constexpr double kLat = 52.30;
constexpr double kLon = 4.76;

// A square of about 110 m a side around a point.
std::vector<CPosition> SquareAround(double lat, double lon) {
  const double d = 0.0005;
  return {At(lat - d, lon - d), At(lat - d, lon + d), At(lat + d, lon + d), At(lat + d, lon - d)};
}

class AreaAlertsTest : public StandRoadTest {
 protected:
  // Puts the view at EHAM with a 5.0 radius, switches on the APW and RVM display systems, and
  // marks map geometry as resolved so updates test the areas.
  void SetUp() override {
    StandRoadTest::SetUp();
    ResetMapsState();
    ViewSettings& view = gSettings.CurrentViewSettings;
    view.AirportIcao = "EHAM";
    view.Airport_Refpoint = At(kLat, kLon);
    view.Airport_Radius = 5.0;
    display_.System_APW = 1;
    display_.System_RVM = 1;
    gMaps.mapStore.geometryResolved = true;
  }
  void TearDown() override {
    ResetMapsState();
    StandRoadTest::TearDown();
  }

  // A map switched on, with one COORDTYPE area of `kind` per polygon.
  MapRecord& AddMap(MapCommandList commands, std::vector<std::vector<CPosition>> polygons) {
    MapRecord& map = gMaps.mapStore.maps.emplace_back();
    map.name = "M" + std::to_string(gMaps.mapStore.maps.size());
    map.activeManual = true;
    // Sets the has* flag for each COORDTYPE kind found, so that the map is searched for areas of
    // that kind.
    for (const MapCommandView c : commands) {
      if (c.size() < 2 || c.Keyword() != "COORDTYPE") continue;
      if (c.Text(1) == "APW") map.hasApw = 1;
      if (c.Text(1) == "RWYCLOSED") map.hasRwyClosed = 1;
      if (c.Text(1) == "TWYCLOSED") map.hasTwyClosed = 1;
      if (c.Text(1) == "AREATYPE") map.hasAreaType = 1;
      if (c.Text(1) == "TWYTYPE") map.hasTwyType = 1;
    }
    map.commands = std::move(commands);
    map.resolvedGeometry = std::move(polygons);
    return map;
  }
  // `index` picks the polygon from the map's resolvedGeometry; indexes past its end (7 and 9
  // below) test an area with no polygon.
  static MapCommand Area(const char* kind, int index) {
    return {"COORDTYPE", kind, "POLYGON", static_cast<double>(index)};
  }

  // Adds an arrival plan and a radar target at the given point, height and speed; the tracking
  // callsign is cleared so the plan stays unassigned.
  hostsim::FlightPlanRecord& Flight(const std::string& cs, double lat, double lon, int feet = 0, int knots = 0) {
    hostsim::FlightPlanRecord& plan = AddArrival(cs);
    plan.trackingCallsign.clear();  // no automatic assignment
    hostsim::RadarReport& r = AddTarget(cs, lat, lon, knots);
    r.pressureAltitude = feet;
    return plan;
  }
  // Edits the target's latest report in place, so the next Update sees the new position, height
  // and speed.
  void MoveTo(const std::string& cs, double lat, double lon, int feet, int knots) {
    hostsim::RadarReport& r = sim().world().FindTarget(cs)->reports.back();
    r.position = At(lat, lon);
    r.pressureAltitude = feet;
    r.groundSpeed = knots;
  }
  // Runs one position update for the target; passing a null display tests that path.
  void Update(const std::string& cs, const DisplayData* display) {
    ProcessRadarTargetPosition(plugin(), EuroScopePlugIn::CPlugInHost::ForTarget(sim().world().FindTarget(cs)),
                               display);
  }
  void Update(const std::string& cs) { Update(cs, &display_); }

  DisplayData display_;
};

// APW index 7 has no polygon and must raise nothing. HIGH stands inside the APW square at 50 ft
// and raises no alert.
TEST_F(AreaAlertsTest, WarningAreasOfActiveMaps) {
  AddMap({Area("APW", 0), Area("RWYCLOSED", 1), Area("TWYCLOSED", 2), Area("APW", 7)},
         {SquareAround(kLat, kLon), SquareAround(kLat + 0.01, kLon), SquareAround(kLat + 0.02, kLon)});
  struct Case {
    const char* cs;
    double lat;
    int feet;
    AlertMap SharedState::*map;
  };
  const std::vector<Case> cases = {
      {"APW1", kLat, 0, &SharedState::AlertMap_APW},
      {"HIGH", kLat, 50, nullptr},
      {"RWY1", kLat + 0.01, 0, &SharedState::AlertMap_Rwy_Closed},
      {"TWY1", kLat + 0.02, 0, &SharedState::AlertMap_Twy_Closed},
      {"OUT1", kLat + 0.03, 0, nullptr},
  };
  for (const Case& c : cases) {
    Flight(c.cs, c.lat, kLon, c.feet);
    Update(c.cs);
    // Exactly the expected map, if any, holds the callsign; the other two must not.
    for (auto map : {&SharedState::AlertMap_APW, &SharedState::AlertMap_Rwy_Closed, &SharedState::AlertMap_Twy_Closed}) {
      EXPECT_EQ((gShared.*map).contains(c.cs), map == c.map) << c.cs;
    }
  }
  // The alert lasts as long as the aircraft stays inside.
  MoveTo("APW1", kLat + 0.03, kLon, 0, 0);
  Update("APW1");
  EXPECT_FALSE(gShared.AlertMap_APW.contains("APW1"));

  // A switched-off map raises nothing; without a display or resolved
  // geometry the entries stay as they are.
  Update("RWY1", nullptr);
  gMaps.mapStore.geometryResolved = false;
  Update("RWY1");
  EXPECT_TRUE(gShared.AlertMap_Rwy_Closed.contains("RWY1"));
  gMaps.mapStore.geometryResolved = true;
  gMaps.mapStore.maps[0].activeManual = false;
  Update("RWY1");
  EXPECT_FALSE(gShared.AlertMap_Rwy_Closed.contains("RWY1"));
}

// Sequence: the alert is raised, then silenced by acknowledgement. A speed of 1 kt keeps the
// acknowledgement, 5 kt clears it, and stopping again raises the alert anew.
TEST_F(AreaAlertsTest, AcknowledgedAreaAlertSilentUntilTheAircraftMoves) {
  AddMap({Area("APW", 0)}, {SquareAround(kLat, kLon)});
  Flight("KLM1", kLat, kLon);
  Update("KLM1");
  EXPECT_TRUE(gShared.AlertMap_APW.contains("KLM1"));
  gStands.AcknowledgedAreaAlerts.insert("KLM1");  // the Alerts window's click
  Update("KLM1");
  EXPECT_FALSE(gShared.AlertMap_APW.contains("KLM1"));
  MoveTo("KLM1", kLat, kLon, 0, 1);  // 1 kt is not moving
  Update("KLM1");
  EXPECT_FALSE(gShared.AlertMap_APW.contains("KLM1"));
  MoveTo("KLM1", kLat, kLon, 0, 5);
  Update("KLM1");
  EXPECT_FALSE(gStands.AcknowledgedAreaAlerts.contains("KLM1"));
  MoveTo("KLM1", kLat, kLon, 0, 0);
  Update("KLM1");
  EXPECT_TRUE(gShared.AlertMap_APW.contains("KLM1"));
}

// Area 0 precedes MAXENGINECOUNT 2, so four engines there raise nothing. Areas 1 and 2 follow it,
// so four engines alert (RVM for AREATYPE, Twy_Type for TWYTYPE) while two do not.
TEST_F(AreaAlertsTest, RestrictionsGovernTheAreasAfterThem) {
  AddMap({Area("AREATYPE", 0), {"RESTRICTION", "MAXENGINECOUNT", "2"}, Area("AREATYPE", 1), Area("TWYTYPE", 2)},
         {SquareAround(kLat, kLon), SquareAround(kLat + 0.01, kLon), SquareAround(kLat + 0.02, kLon)});
  struct Case {
    const char* cs;
    double lat;
    int engines;
    AlertMap SharedState::*map;
  };
  const std::vector<Case> cases = {
      {"FOUR1", kLat, 4, nullptr},
      {"FOUR2", kLat + 0.01, 4, &SharedState::AlertMap_RVM},
      {"TWO2", kLat + 0.01, 2, nullptr},
      {"FOURTWY", kLat + 0.02, 4, &SharedState::AlertMap_Twy_Type},
  };
  for (const Case& c : cases) {
    Flight(c.cs, c.lat, kLon).engineNumber = c.engines;
    Update(c.cs);
    EXPECT_EQ(gShared.AlertMap_RVM.contains(c.cs), c.map == &SharedState::AlertMap_RVM) << c.cs;
    EXPECT_EQ(gShared.AlertMap_Twy_Type.contains(c.cs), c.map == &SharedState::AlertMap_Twy_Type) << c.cs;
  }
  // An acknowledged restriction alert stays silent while the aircraft stands.
  gStands.AcknowledgedAreaAlerts.insert("FOUR2");
  Update("FOUR2");
  EXPECT_FALSE(gShared.AlertMap_RVM.contains("FOUR2"));
}

TEST_F(AreaAlertsTest, RestrictionValuesAndAnAreaWithoutItsPolygon) {
  // A B744 with WTC 'H', for the NOTATYP check; the fields follow AircraftType's order of member
  // declaration.
  gShared.AircraftTypeDb["B744"] = {64.4, 70.7, 19.4, 396890, 'H', 'B', 'B', "P", "744", ""};
  // MAXWTC M governs area 0, so a heavy alerts and a medium does not. Area 1 comes after MAXWTC J
  // and NOTATYP C172,B744: a heavy B77W raises nothing there, so only the type list catches the
  // B744. Index 9 and the non-numeric "x" have no polygon and are passed over.
  AddMap({{"RESTRICTION", "MAXWTC", "M"}, Area("AREATYPE", 0), {"RESTRICTION", "MAXWTC", "J"},
          {"RESTRICTION", "NOTATYP", "C172,B744"}, Area("AREATYPE", 1), Area("AREATYPE", 9),
          {"COORDTYPE", "AREATYPE", "POLYGON", "x"}},
         {SquareAround(kLat, kLon), SquareAround(kLat + 0.01, kLon)});
  struct Case {
    const char* cs;
    double lat;
    const char* type;
    char wtc;
    bool hit;
  };
  const std::vector<Case> cases = {
      {"HEAVY0", kLat, "B744", 'H', true},  {"MEDIUM0", kLat, "A320", 'M', false},
      {"HEAVY1", kLat + 0.01, "B744", 'H', true}, {"B7771", kLat + 0.01, "B77W", 'H', false},
  };
  for (const Case& c : cases) {
    hostsim::FlightPlanRecord& plan = Flight(c.cs, c.lat, kLon);
    plan.aircraftType = c.type;
    plan.wtc = c.wtc;
    Update(c.cs);
    EXPECT_EQ(gShared.AlertMap_RVM.contains(c.cs), c.hit) << c.cs;
  }
}

// A 09/27 runway across the reference point (0.06° of longitude). Settings close arrivals to
// designator2 (27) and the map closes EHAM 09. Each flight is 0.05° north at 1500 ft, so it gets
// only the info alerts: map closures go to Rwy_Closed_Info, settings closures to Rwy_Type_Info.
TEST_F(AreaAlertsTest, RunwaysClosedByMapsAndSettings) {
  ViewSettings& view = gSettings.CurrentViewSettings;
  AirportRunway& runway = view.Runways.emplace_back();
  runway.designator1 = "09";
  runway.designator2 = "27";
  runway.end1 = At(kLat, kLon - 0.03);
  runway.end2 = At(kLat, kLon + 0.03);
  runway.closedArr2 = true;
  MapRecord& map = AddMap({}, {});
  map.closedArrivalRunways = {"EHAM", "09"};
  struct Case {
    const char* cs;
    const char* runway;
    bool mapInfo, settingsInfo;
  };
  for (const Case& c : {Case{"ARR09", "09", true, false}, Case{"ARR27", "27", false, true},
                        Case{"ARRNONE", "", false, false}}) {
    Flight(c.cs, kLat + 0.05, kLon, 1500).arrivalRunway = c.runway;
    Update(c.cs);
    EXPECT_EQ(gShared.AlertMap_Rwy_Closed_Info.contains(c.cs), c.mapInfo) << c.cs;
    EXPECT_EQ(gShared.AlertMap_Rwy_Type_Info.contains(c.cs), c.settingsInfo) << c.cs;
  }
  // No filed runway: the one active arrival runway is the one in use; with
  // two active, none is.
  view.ArrivalRunwayNames = {"09"};
  Update("ARRNONE");
  EXPECT_TRUE(gShared.AlertMap_Rwy_Closed_Info.contains("ARRNONE"));
  view.ArrivalRunwayNames = {"09", "27"};
  Update("ARRNONE");
  EXPECT_FALSE(gShared.AlertMap_Rwy_Closed_Info.contains("ARRNONE"));
}

// The runway admits WTC up to M. The heavy 0.05° out at 1500 ft gets the info alert; once on the
// runway at 20 ft and 130 kt it gets the full alert instead, and the info alert goes.
TEST_F(AreaAlertsTest, RunwayTypeLimits) {
  ViewSettings& view = gSettings.CurrentViewSettings;
  AirportRunway& runway = view.Runways.emplace_back();
  runway.designator1 = "09";
  runway.designator2 = "27";
  runway.end1 = At(kLat, kLon - 0.03);
  runway.end2 = At(kLat, kLon + 0.03);
  runway.restricted = true;
  runway.maxWtc = 'M';
  hostsim::FlightPlanRecord& plan = Flight("HVY", kLat + 0.05, kLon, 1500);
  plan.wtc = 'H';
  plan.arrivalRunway = "09";
  Update("HVY");
  EXPECT_TRUE(gShared.AlertMap_Rwy_Type_Info.contains("HVY"));
  EXPECT_FALSE(gShared.AlertMap_Rwy_Type.contains("HVY"));
  MoveTo("HVY", kLat, kLon, 20, 130);  // on the runway
  Update("HVY");
  EXPECT_TRUE(gShared.AlertMap_Rwy_Type.contains("HVY"));
  EXPECT_FALSE(gShared.AlertMap_Rwy_Type_Info.contains("HVY"));

  // Per direction: departures from 27 admit no jets.
  runway.restricted = false;
  runway.restrictedByDirection = true;
  runway.notEngineTypesDep2 = "J";
  hostsim::FlightPlanRecord& dep = Flight("DEP27", kLat + 0.01, kLon, 0);
  dep.origin = "EHAM";
  dep.destination = "EGLL";
  dep.departureRunway = "27";
  Update("DEP27");
  EXPECT_TRUE(gShared.AlertMap_Rwy_Type_Info.contains("DEP27"));
  display_.System_RVM = 0;
  Update("DEP27");
  EXPECT_FALSE(gShared.AlertMap_Rwy_Type_Info.contains("DEP27"));
}

TEST_F(AreaAlertsTest, RawVideoOutlines) {
  // A fixed seed makes the outline jitter repeat, so the point counts below stay within the
  // asserted pair.
  platform::SeedRandom(7);
  gShared.AircraftTypeDb["B738"] = {35.8, 39.5, 12.5, 79016, 'M', 'D', 'D', "P", "738", ""};
  auto track = [](const std::string& cs) -> const RawVideoTrack* {
    for (const RawVideoTrack& t : gStands.RawVideoTracks) {
      if (t.callsign == cs) return &t;
    }
    return nullptr;
  };
  // Points per edge: one step per 10 m of the larger dimension, jittered by
  // up to 2 m: a B738 (39.5 m long) 3 or 4, a light aircraft without a type
  // (13 by 11.7 m) 1.
  Flight("B738", kLat, kLon).aircraftType = "B738";
  hostsim::FlightPlanRecord& light = Flight("LIGHT", kLat, kLon + 0.001);
  light.aircraftType = "ZZZZ";
  light.wtc = 'L';
  Update("B738");
  Update("LIGHT");
  ASSERT_NE(track("B738"), nullptr);
  const std::size_t big = track("B738")->outlines[0].size();
  // The asserted sizes are twelve times one more than the points per edge: 3 or 4 points give 48
  // or 60, and 1 point gives 24.
  EXPECT_TRUE(big == 12 * 4 || big == 12 * 5) << big;
  EXPECT_EQ(track("LIGHT")->outlines[0].size(), 12u * 2);

  // Every outline point lies near the aircraft.
  for (const CPosition& p : track("B738")->outlines[0]) EXPECT_LT(p.DistanceTo(At(kLat, kLon)), 40.0 / 1852);

  // 250 ft up: the history shifts, no new outline.
  gShared.CurrentTime = 100;
  MoveTo("LIGHT", kLat, kLon + 0.001, 250, 60);
  Update("LIGHT");
  EXPECT_TRUE(track("LIGHT")->outlines[0].empty());
  EXPECT_EQ(track("LIGHT")->outlines[1].size(), 24u);

  // Eleven slots: the twelfth update drops the oldest.
  MoveTo("LIGHT", kLat, kLon + 0.001, 0, 0);
  // Twelve updates at times 200 to 211: slot 0 holds the newest (211) and slot 10 holds 201, so
  // 200 has dropped out.
  for (int i = 0; i < 12; ++i) {
    gShared.CurrentTime = 200 + i;
    Update("LIGHT");
  }
  EXPECT_EQ(track("LIGHT")->times[0], 211);
  EXPECT_EQ(track("LIGHT")->times[10], 201);

  // Outside the airport radius, or in pro mode without raw video: nothing new.
  Flight("FAR", kLat + 0.1, kLon);
  Update("FAR");
  EXPECT_EQ(track("FAR"), nullptr);
  gShared.Equip_ProMode = true;
  gSettings.CurrentViewSettings.Airport_SMR_Raw = 0;
  Flight("PRO", kLat, kLon - 0.001);
  Update("PRO");
  EXPECT_EQ(track("PRO"), nullptr);
  // Only B738 and LIGHT ever got tracks; FAR and PRO added none.
  EXPECT_EQ(gStands.RawVideoTracks.size(), 2u);
}

}  // namespace
