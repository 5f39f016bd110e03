// Cost of one tick of the periodic driver with 300 flights and a display open
// on an airport of 4 runways, for a stands file of 200 and of 2,000 stands:
// ticks that run the stand-state pass (every fifth, or one a stand broadcast
// asked for), ticks that rebuild the arrival and departure lists (every
// sixth, or one a request asked for), and the ticks between them. Every tick
// evaluates the alerts.
//
// A third of the flights stand on stands (some parked by a broadcast), a
// third taxi between them and a third are in the air; half of the moving
// flights hold an assigned stand. The stands are circles and polygons, some
// with a parking heading and copies, with BLOCKS and LIMITS on their
// neighbours, and a map switched on blocks and limits a few more.
//
// Run: taskset -c 6 build/release/bench/bench_timer_tick. The target (1 ms)
// and the figures: docs/performance.md.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/alerts.h"
#include "core/core_state.h"
#include "core/plugin.h"
#include "core/traffic_lists.h"
#include "display/display_state.h"
#include "host/sim/simulator.h"
#include "maps/map_store.h"
#include "platform/module.h"
#include "settings/settings_state.h"
#include "shared/host_values.h"
#include "shared/state.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

constexpr int kFlights = 300;
constexpr int kStandsPerRow = 40;
constexpr double kRowStep = 0.0008;     // about 90 m
constexpr double kColumnStep = 0.0012;  // about 80 m at 52 degrees north

std::string StandName(int i) {
  const int row = i / kStandsPerRow;
  std::string name(1, static_cast<char>('A' + row % 26));
  if (row >= 26) name += 'X';
  return name + std::to_string(i % kStandsPerRow + 1);
}

double StandLat(int i) { return 52.300 + (i / kStandsPerRow) * kRowStep; }
double StandLon(int i) { return 4.740 + (i % kStandsPerRow) * kColumnStep; }
int StandHeading(int i) { return (i * 37) % 360; }

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.6f", value);
  return text;
}

// Written beside and renamed into place: benchmark programs may run side by side.
void WriteDataFile(const std::string& folder, const std::string& name, const std::string& text) {
  const std::string temporary = folder + name + "." + std::to_string(getpid());
  std::ofstream(temporary, std::ios::binary) << text;
  std::filesystem::rename(temporary, folder + name);
}

std::string StandsFileText(int stands) {
  std::string text = "// generated stands\r\n";
  for (int i = 0; i < stands; ++i) {
    const double lat = StandLat(i);
    const double lon = StandLon(i);
    if (i % 2 == 0) {
      text += "STAND:EHAM:" + StandName(i) + ":" + Degrees(lat) + ":" + Degrees(lon) + ":30\r\n";
    } else {
      // A 50 m by 60 m box around the stand's point.
      text += "STAND:EHAM:" + StandName(i) + "\r\n";
      for (auto [dLat, dLon] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        text += "COORD:" + Degrees(lat + dLat * 0.000225) + ":" + Degrees(lon + dLon * 0.00044) + "\r\n";
      }
    }
    if (i % 3 == 0) text += "HEADING:" + std::to_string(StandHeading(i)) + ":20\r\n";
    text += "WINGSPAN:0:" + std::string(i % 4 == 0 ? "65" : "36") + "\r\n";
    text += "BLOCKS:" + StandName((i + 1) % stands) + ":C\r\n";
    text += "LIMITS:" + StandName((i + 2) % stands) + ":E:D\r\n";
    if (i % 25 == 0) text += "COPY\r\nCALLSIGN:KLM\r\n";
  }
  for (int i = 0; i < stands; i += 40) {
    text += "STANDLIST:EHAM:KLM:" + std::to_string(10 + i % 7) + ":" + StandName(i) + "," + StandName(i + 3) + "\r\n";
  }
  return text;
}

void AddFlights(hostsim::Simulator& sim, int stands) {
  static const char* const kTypes[] = {"A320", "B738", "B744", "E190", "A333"};
  for (int i = 0; i < kFlights; ++i) {
    const std::string callsign = "FLT" + std::to_string(1000 + i);
    hostsim::FlightPlanRecord& plan = sim.AddFlightPlan(callsign);
    plan.aircraftType = kTypes[i % 5];
    plan.origin = i % 2 ? "EHAM" : "EGLL";
    plan.destination = i % 2 ? "EDDF" : "EHAM";
    plan.state = i % 3 == 0 ? EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED : EuroScopePlugIn::FLIGHT_PLAN_STATE_NOTIFIED;
    hostsim::RadarTargetRecord& target = sim.AddRadarTarget(callsign);
    const int stand = (i / 3) * stands / 100;
    for (int t = -10; t <= 0; ++t) {
      if (i % 3 == 0) {  // standing on its stand, facing its heading
        hostsim::RadarReport& r = sim.AddReport(target, t, StandLat(stand), StandLon(stand));
        r.heading = StandHeading(stand);
        r.groundSpeed = 0;
      } else if (i % 3 == 1) {  // taxiing along the row
        hostsim::RadarReport& r = sim.AddReport(target, t, StandLat(stand) + 0.0004, StandLon(stand) + t * 0.00006);
        r.heading = 90;
        r.groundSpeed = 12;
      } else {  // approaching from the south, on the long final of 36C
        plan.arrivalRunway = "36C";
        plan.phase = FP_STATE_SIMULATED;
        hostsim::RadarReport& r = sim.AddReport(target, t, 51.9 + i * 0.001 + t * 0.001, 4.737);
        r.heading = 0;
        r.groundSpeed = 220;
        r.pressureAltitude = 3000;
      }
    }
  }
}

// Broadcasts received earlier: parked flights, assigned stands, and a map
// switched on with its own BLOCKS and LIMITS.
void AddStandRoadState(int stands) {
  for (int i = 0; i < kFlights; ++i) {
    const std::string callsign = "FLT" + std::to_string(1000 + i);
    if (i % 15 == 0) gStands.Store.stands[(i * 7) % gStands.Store.stands.size()].parkedCallsign = callsign;
    if (i % 3 != 0 && i % 2 == 0) gStands.StandAssignments[callsign] = {"EHAM", StandName((i * 13 + 5) % stands), false};
  }
  gShared.AircraftTypeDb["A320"] = {34.1, 37.6, 11.8, 78000, 'M', 'D', 'D', "P", "320", ""};
  gShared.AircraftTypeDb["B738"] = {35.8, 39.5, 12.5, 79016, 'M', 'D', 'D', "P", "738", ""};
  gShared.AircraftTypeDb["B744"] = {64.4, 70.7, 19.4, 396890, 'H', 'B', 'B', "P", "744", ""};
  gShared.AircraftTypeDb["A333"] = {60.3, 63.7, 16.8, 242000, 'H', 'B', 'B', "P", "333", ""};
  MapStore& store = gMaps.mapStore;
  MapRecord& map = store.maps.emplace_back();
  map.activeManual = true;
  map.blocks = {{"EHAM", StandName(7), StandName(8), StandName(stands / 2)}};
  map.limits = {{"EHAM", "36.000000", "40.000000", StandName(9), StandName(stands - 1)}};
  store.usesOccupied = store.usesAssigned = store.usesBlocked = store.usesLimited = true;
}

void ResetAll() {
  ResetSharedState();
  ResetSettingsState();
  ResetMapsState();
  ResetStandsState();
  ResetDisplayState();
  ResetCoreState();
}

// Arguments: the number of stands, 1 for ticks that run the stand-state
// pass (0 for the ticks between them), 1 for ticks that rebuild the traffic
// lists, and the part measured: 0 the whole tick, 1 the alert evaluation
// alone, 2 the list rebuild alone.
void BM_TimerTick(benchmark::State& state) {
  const int stands = static_cast<int>(state.range(0));
  const bool withPass = state.range(1) != 0;
  const bool withLists = state.range(2) != 0;
  const std::int64_t part = state.range(3);
  ResetAll();
  // The plug-in's data folder is the program's folder: keep the update check off.
  const std::string folder = platform::ModuleFolder(reinterpret_cast<const void*>(&MouseHookProc));
  WriteDataFile(folder, "AXpluginSettings.txt", "HTTP_UpdateCheckURL=\r\n");

  hostsim::Simulator sim;
  sim.AddRunway("EHAM Amsterdam", "18R", "36L", hostsim::MakePosition(52.362, 4.712),
                hostsim::MakePosition(52.329, 4.711));
  sim.AddRunway("EHAM Amsterdam", "09", "27", hostsim::MakePosition(52.318, 4.737),
                hostsim::MakePosition(52.316, 4.796));
  sim.AddRunway("EHAM Amsterdam", "06", "24", hostsim::MakePosition(52.288, 4.734),
                hostsim::MakePosition(52.304, 4.777));
  sim.AddRunway("EHAM Amsterdam", "18C", "36C", hostsim::MakePosition(52.331, 4.740),
                hostsim::MakePosition(52.290, 4.737));
  AddFlights(sim, stands);
  sim.AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {
      hostsim::MakePosition(52.3086, 4.7639)};
  sim.AddDisplay("Apronis display", {{"GroundMode", "EHAM"}, {"AirportRadius", "5"}});
  sim.Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
  sim.Start();
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  WriteDataFile(folder, "AXpluginStands.txt", StandsFileText(stands));
  if (!LoadStandsFile().empty()) state.SkipWithError("the generated stands file has a problem");
  std::filesystem::remove(folder + "AXpluginStands.txt");
  AddStandRoadState(stands);

  auto* plugin = gShared.PluginInstance;
  int counter = 1;
  gShared.StandStatesDirty = true;  // the first pass publishes the sets
  plugin->OnTimer(counter++);
  for (auto _ : state) {
    if (part == 1) {
      EvaluateAlerts();
      continue;
    }
    if (part == 2) {
      RebuildTrafficLists();
      continue;
    }
    gShared.NextListRebuild = withLists ? 0 : counter + 1;
    if (withPass) {
      gShared.StandStatesDirty = true;
    } else if (counter % 5 == 0) {
      ++counter;
    }
    plugin->OnTimer(counter++);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["occupied"] = static_cast<double>(gMaps.mapStore.occupiedStands.size());
  state.counters["blocked"] = static_cast<double>(gMaps.mapStore.blockedStands.size());
  state.counters["arrivals"] = static_cast<double>(gShared.ArrivalList.size());
  state.counters["departures"] = static_cast<double>(gShared.DepartureList.size());
  std::size_t inbound = 0;
  for (const auto& rows : gShared.InboundLists) inbound += rows.size();
  state.counters["inbound"] = static_cast<double>(inbound);
  sim.Unload();
  ResetAll();
}
BENCHMARK(BM_TimerTick)
    ->ArgNames({"stands", "pass", "lists", "part"})
    ->Args({200, 1, 0, 0})
    ->Args({200, 0, 0, 0})
    ->Args({2000, 1, 0, 0})
    ->Args({2000, 0, 0, 0})
    ->Args({2000, 0, 1, 0})
    ->Args({2000, 1, 1, 0})
    ->Args({2000, 0, 0, 1})
    ->Args({2000, 0, 0, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
