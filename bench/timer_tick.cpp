// Cost of one tick of the periodic driver with 300 flights (radar targets
// with a position history) and 200 stands, a display open on the airport.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include <fstream>
#include <string>

#include "core/plugin.h"
#include "display/display_state.h"
#include "host/sim/simulator.h"
#include "platform/module.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace {

void BM_TimerTick(benchmark::State& state) {
  // The plug-in's data folder is the program's folder: keep the update check off.
  const std::string folder = platform::ModuleFolder(reinterpret_cast<const void*>(&MouseHookProc));
  const std::string temporary = folder + "AXpluginSettings.txt." + std::to_string(getpid());
  std::ofstream(temporary, std::ios::binary) << "HTTP_UpdateCheckURL=\r\n";
  std::filesystem::rename(temporary, folder + "AXpluginSettings.txt");

  hostsim::Simulator sim;
  sim.AddRunway("EHAM Amsterdam", "18R", "36L", hostsim::MakePosition(52.362, 4.712),
                hostsim::MakePosition(52.329, 4.711));
  sim.AddRunway("EHAM Amsterdam", "09", "27", hostsim::MakePosition(52.318, 4.737),
                hostsim::MakePosition(52.316, 4.796));
  for (int i = 0; i < 300; ++i) {
    const std::string callsign = "FLT" + std::to_string(1000 + i);
    hostsim::FlightPlanRecord& plan = sim.AddFlightPlan(callsign);
    plan.origin = i % 2 ? "EHAM" : "EGLL";
    plan.destination = i % 2 ? "EDDF" : "EHAM";
    plan.state = i % 3 == 0 ? EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED : EuroScopePlugIn::FLIGHT_PLAN_STATE_NOTIFIED;
    hostsim::RadarTargetRecord& target = sim.AddRadarTarget(callsign);
    for (int t = -10; t <= 0; ++t) sim.AddReport(target, t, 52.30 + i * 0.0002 + t * 0.00001, 4.76 + i * 0.0001);
  }
  sim.AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  sim.Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
  sim.Start();
  gSettings.CurrentViewSettings.AirportIcao = "EHAM";
  gStands.Store.stands.resize(200);
  for (int i = 0; i < 200; ++i) {
    gStands.Store.stands[i].parkedCallsign = i % 4 == 0 ? "FLT" + std::to_string(1000 + i) : "";
  }
  for (int i = 0; i < 300; i += 2) gStands.StandAssignments["FLT" + std::to_string(1000 + i)] = {"EHAM", "D7", false};

  auto* plugin = gShared.PluginInstance;
  int counter = 1;
  for (auto _ : state) plugin->OnTimer(counter++);
  state.SetItemsProcessed(state.iterations());
  sim.Unload();
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kMicrosecond);

}  // namespace
