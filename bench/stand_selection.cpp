// Cost of choosing an arrival stand among 2,000 stands with filters and
// operator lists, and of one stand-state pass over 2,000 stands with 300
// radar targets, 150 assignments and BLOCKS and LIMITS rules.
//
// Run: build/release/bench/bench_stand_selection (docs/performance.md).
#include <benchmark/benchmark.h>

#include <string>

#include "core/stand_states.h"
#include "host/sim/access.h"
#include "host/sim/simulator.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/stand_selection.h"
#include "stands/stands_state.h"

namespace {

using EuroScopePlugIn::CFlightPlan;

constexpr int kStands = 2000;

std::string Numbered(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }

// Stands on a grid around the airport, one in ten with a callsign list, one
// in seven with a type list, one in five with a wingspan limit, one in
// eleven with remarks, and BLOCKS and LIMITS on their neighbours.
void FillStands() {
  ResetStandsState();
  gStands.Store.stands.resize(kStands);
  for (int i = 0; i < kStands; ++i) {
    Stand& s = gStands.Store.stands[i];
    s.icao = i % 20 == 19 ? "EHRD" : "EHAM";
    s.name = Numbered("S", i);
    s.centre = hostsim::MakePosition(52.29 + (i / 50) * 0.0005, 4.74 + (i % 50) * 0.0008);
    s.geometry = {s.centre};
    s.radius = 25.0 / 1852.0;
    s.priority = i % 7 - 3;
    if (i % 10 == 0) s.callsign = {"KLM", "TRA"};
    if (i % 7 == 0) s.atyp = {"B7*", "A32*", "E19*"};
    if (i % 5 == 0) s.maxWingspan = 36;
    if (i % 11 == 0) s.remarks = {{"CARGO"}, {"VIP", "STATE"}};
    if (i % 13 == 0) s.adep = {"ED", "EG", "LF"};
    s.blocks = {{Numbered("S", (i + 1) % kStands), "36", "999"}};
    s.limits = {{Numbered("S", (i + 2) % kStands), "52", "36", "999", "999"}};
  }
  for (int i = 0; i < 20; ++i) {
    std::string list = ",";
    for (int k = 0; k < 30; ++k) list.append(Numbered("S", (i * 97 + k * 13) % kStands)).append(1, ',');
    gStands.Store.standLists.push_back({"EHAM", i % 2 ? "KLM" : "DLH", std::to_string(i % 4), list});
  }
}

void BM_SelectStand(benchmark::State& state) {
  ResetSharedState();
  ResetSettingsState();
  hostsim::Simulator sim;
  hostsim::FlightPlanRecord& plan = sim.AddFlightPlan("KLM1602");
  plan.aircraftType = "B738";
  plan.origin = "EDDF";
  plan.destination = "EHAM";
  plan.remarks = "PBN/A1B1 RMK/TCAS";
  plan.points = {{"EDDF", hostsim::MakePosition(50.03, 8.57)}, {"EHAM", hostsim::MakePosition(52.31, 4.76)}};
  gShared.AircraftTypeDb["B738"] = {35.8, 39.5, 12.5, 79016, 'M', 'D', 'D', "AC", "738", ""};
  gSettings.SchengenPrefixes = {"ED", "EH", "LF"};
  FillStands();
  const CFlightPlan handle = EuroScopePlugIn::CPlugInHost::ForPlan<CFlightPlan>(&plan);
  for (auto _ : state) benchmark::DoNotOptimize(SelectStand(handle));
  state.SetItemsProcessed(state.iterations());
  ResetStandsState();
}
BENCHMARK(BM_SelectStand)->Unit(benchmark::kMicrosecond);

void BM_StandStatePass(benchmark::State& state) {
  ResetSharedState();
  ResetSettingsState();
  hostsim::Simulator sim;
  EuroScopePlugIn::CPlugIn plugin(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "bench", "", "");
  gShared.PluginInstance = &plugin;
  FillStands();
  gShared.AircraftTypeDb["B744"] = {64.4, 70.7, 19.4, 396890, 'H', 'B', 'B', "AP", "744", ""};
  for (int i = 0; i < 300; ++i) {
    const std::string callsign = Numbered("FLT", 1000 + i);
    hostsim::FlightPlanRecord& plan = sim.AddFlightPlan(callsign);
    plan.aircraftType = i % 3 ? "B744" : "A320";
    plan.destination = "EHAM";
    hostsim::RadarTargetRecord& target = sim.AddRadarTarget(callsign);
    // Every other target stands on a stand, the others taxi between them.
    const Stand& near = gStands.Store.stands[(i * 6) % kStands];
    const double offset = i % 2 ? 0.0002 : 0.0;
    sim.AddReport(target, 0, near.centre.m_Latitude + offset, near.centre.m_Longitude).groundSpeed = i % 2 ? 12 : 0;
    target.received = target.reports.size();
    if (i % 2 == 0) gStands.StandAssignments[callsign] = {"EHAM", Numbered("S", (i * 7 + 3) % kStands), false};
  }
  for (auto _ : state) UpdateStandStates();
  state.SetItemsProcessed(state.iterations());
  gShared.PluginInstance = nullptr;
  ResetStandsState();
}
BENCHMARK(BM_StandStatePass)->Unit(benchmark::kMillisecond);

}  // namespace
