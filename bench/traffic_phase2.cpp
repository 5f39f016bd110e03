// Cost of phase 2 of the refresh (every aircraft with its symbol, history
// and label) on a ground display with 300 labelled targets, drawn by the
// recording backend and by cairo.
//
// Run: build/release/bench/bench_traffic_phase2 (docs/performance.md).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/plugin.h"
#include "display/screen.h"
#include "host/sim/simulator.h"
#include "platform/surface.h"
#include "program_settings.h"
#include "shared/state.h"
#include "stands/stands_state.h"
#include "platform/text_metrics.h"

namespace {

// 300 taxiing aircraft on a 20 x 15 grid around the airport, each with five
// earlier reports, half arriving with a stand, half departing.
void AddTraffic(hostsim::Simulator& sim) {
  for (int i = 0; i < 300; ++i) {
    const std::string callsign = "BEN" + std::to_string(1000 + i);
    hostsim::FlightPlanRecord& plan = sim.AddFlightPlan(callsign);
    plan.aircraftType = "B738";
    if (i % 2 == 0) {
      plan.origin = "EGLL";
      plan.destination = "EHAM";
      gStands.StandAssignments[callsign] = {"EHAM", "D" + std::to_string(i % 40), false};
    } else {
      plan.origin = "EHAM";
      plan.destination = "LFPG";
      plan.sid = "ANDIK2S";
    }
    plan.SetScratchPad(i % 7 == 0 ? "EST_ CHECK" : "");
    hostsim::RadarTargetRecord& target = sim.AddRadarTarget(callsign);
    const double lat = 52.29 + (i / 20) * 0.0015;
    const double lon = 4.72 + (i % 20) * 0.003;
    for (int t = -5; t <= 0; ++t) {
      hostsim::RadarReport& r = sim.AddReport(target, t, lat + t * 0.00005, lon);
      r.groundSpeed = 12;
      r.squawk = "1000";
    }
  }
}

void Phase2Loop(benchmark::State& state, platform::Backend backend) {
  WriteProgramSettings();
  hostsim::Simulator sim;
  platform::SetFixedTextMetrics(false);  // measure with the system's fonts, as in the host
  sim.AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {hostsim::MakePosition(52.30, 4.75)};
  hostsim::DisplayRecord& display = sim.AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  display.centre = hostsim::MakePosition(52.30, 4.75);
  display.scale = 60;
  sim.Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
  AddTraffic(sim);
  sim.Start();
  auto* screen = static_cast<CAXscreen*>(sim.world().displays[0].screen);
  HDC dc = platform::CreateSurfaceDC(1280, 800, backend);
  screen->OnRefresh(dc, EuroScopePlugIn::REFRESH_PHASE_BEFORE_TAGS);
  for (auto _ : state) {
    sim.world().displays[0].DropObjects();
    screen->OnRefresh(dc, EuroScopePlugIn::REFRESH_PHASE_AFTER_TAGS);
    platform::ClearRecords(dc);
  }
  DeleteDC(dc);
  // Symbols, labels and label fields registered by the last phase.
  state.counters["objects"] = static_cast<double>(sim.world().displays[0].objects.size());
  state.SetItemsProcessed(state.iterations() * 300);
  sim.Unload();
}

void BM_Phase2With300LabelledTargetsRecording(benchmark::State& state) {
  Phase2Loop(state, platform::Backend::Recording);
}
BENCHMARK(BM_Phase2With300LabelledTargetsRecording)->Unit(benchmark::kMillisecond);

void BM_Phase2With300LabelledTargetsCairo(benchmark::State& state) { Phase2Loop(state, platform::Backend::Cairo); }
BENCHMARK(BM_Phase2With300LabelledTargetsCairo)->Unit(benchmark::kMillisecond);

}  // namespace
