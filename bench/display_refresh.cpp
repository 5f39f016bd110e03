// Cost of one full refresh of a display (the four phases, the background
// included) on an empty display and on a ground display whose maps file is
// large.
//
// Run: build/release/bench/bench_display_refresh (docs/performance.md).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/plugin.h"
#include "display/screen.h"
#include "host/sim/simulator.h"
#include "maps/map_store.h"
#include "program_settings.h"
#include "platform/surface.h"
#include "shared/state.h"
#include "platform/text_metrics.h"

namespace {

// 200 maps of 50 area points and 50 lines each, a tenth of the points named.
std::string LargeMapsFile() {
  std::string text;
  for (int m = 0; m < 200; ++m) {
    text += "MAP:Map" + std::to_string(m) + "\nFOLDER:Bench\nCOORDTYPE:OTHER:POLYGON\n";
    for (int p = 0; p < 50; ++p) {
      const double lat = 52.28 + m * 0.0002 + p * 0.00001;
      const double lon = 4.70 + p * 0.001;
      text += p % 10 == 0 ? "COORD:SPY\n" : "COORD:" + std::to_string(lat) + ":" + std::to_string(lon) + "\n";
      text += "LINE:" + std::to_string(lat) + ":" + std::to_string(lon) + ":" + std::to_string(lat + 0.001) + ":" +
              std::to_string(lon) + "\n";
    }
  }
  return text;
}

void LoadLargeMaps() {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("apronis_bench_maps_" + std::to_string(getpid()))).string() + "/";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "AXpluginMaps.txt", std::ios::binary) << LargeMapsFile();
  const std::string dataFolder = gShared.PluginDirectory;
  gShared.PluginDirectory = folder;
  gMaps.mapStore.Load(true);
  gShared.PluginDirectory = dataFolder;
  std::filesystem::remove_all(folder);
}

void RefreshLoop(benchmark::State& state, hostsim::Simulator& sim) {
  auto* screen = static_cast<CAXscreen*>(sim.world().displays[0].screen);
  HDC dc = platform::CreateSurfaceDC(1280, 800, platform::Backend::Recording);
  for (auto _ : state) {
    for (int phase = 0; phase <= 3; ++phase) screen->OnRefresh(dc, phase);
    platform::ClearRecords(dc);
  }
  DeleteDC(dc);
  state.SetItemsProcessed(state.iterations());
}

void BM_RefreshEmptyDisplay(benchmark::State& state) {
  WriteProgramSettings();
  hostsim::Simulator sim;
  platform::SetFixedTextMetrics(false);  // measure with the system's fonts, as in the host
  sim.AddDisplay("Apronis display");
  sim.Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
  sim.Start();
  RefreshLoop(state, sim);
  sim.Unload();
}
BENCHMARK(BM_RefreshEmptyDisplay)->Unit(benchmark::kMicrosecond);

void BM_RefreshGroundDisplayWithLargeMap(benchmark::State& state) {
  WriteProgramSettings();
  hostsim::Simulator sim;
  platform::SetFixedTextMetrics(false);  // measure with the system's fonts, as in the host
  sim.AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {
      hostsim::MakePosition(52.3086, 4.7639)};
  sim.AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_FIX, "SPY").positions = {hostsim::MakePosition(52.54, 4.85)};
  sim.AddRunway("EHAM Amsterdam", "18R", "36L", hostsim::MakePosition(52.362, 4.712),
                hostsim::MakePosition(52.329, 4.711));
  sim.AddRunway("EHAM Amsterdam", "09", "27", hostsim::MakePosition(52.318, 4.737),
                hostsim::MakePosition(52.316, 4.796));
  sim.AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
  sim.Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
  LoadLargeMaps();
  sim.Start();  // the first background resolves the maps' geometry
  RefreshLoop(state, sim);
  sim.Unload();
}
BENCHMARK(BM_RefreshGroundDisplayWithLargeMap)->Unit(benchmark::kMicrosecond);

}  // namespace
