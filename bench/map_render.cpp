// Cost of the background refresh of a maps file of 50,000 points: drawing
// every map of the file on a 1280 x 800 ground display, on the recording
// backend (the cost of the renderer and the drawing layer's bookkeeping) and
// on cairo (with the rasterising), and of parsing the maps into their draw
// programs, which the first drawing after a load or a resolution does once.
//
// Run: build/release/bench/bench_map_render (docs/performance.md).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "host/sim/simulator.h"
#include "maps/map_draw_program.h"
#include "maps/map_geometry_resolution.h"
#include "maps/map_renderer.h"
#include "maps/map_store.h"
#include "maps/maps_reader.h"
#include "platform/surface.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "platform/text_metrics.h"

namespace {

using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CRadarScreen;

constexpr int kPoints = 50000;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

class BenchScreen final : public CRadarScreen, public DisplayData {
 public:
  void OnAsrContentToBeClosed() override { delete this; }
};

class BenchPlugin : public CPlugIn {
 public:
  BenchPlugin() : CPlugIn(EuroScopePlugIn::COMPATIBILITY_CODE, "Apronis plugin", "bench", "", "") {
    RegisterDisplayType("Bench display", false, true, false, false);
  }
  CRadarScreen* OnRadarScreenCreated(const char*, bool, bool, bool, bool) override {
    screen = new BenchScreen;
    return screen;
  }
  BenchScreen* screen = nullptr;
};

void InitBenchPlugin(CPlugIn** out) {
  auto* plugin = new BenchPlugin;
  gShared.PluginInstance = plugin;
  *out = plugin;
}

void ExitBenchPlugin() {
  delete gShared.PluginInstance;
  gShared.PluginInstance = nullptr;
}

std::string Coordinate(double value) { return std::to_string(value); }

// An airport of taxiway lines, filled aprons, outlined areas, stand symbols
// and texts spread over about 3 by 2 NM around 52.3 N 4.76 E.
std::string BenchMapsText() {
  std::string text =
      "COLORDEF:Taxiway:255:200:0\nCOLORDEF:Apron:70:70:70\nCOLORDEF:Edge:200:200:200\n"
      "COLORDEF:Glass:120:160:255\nLINESTYLEDEF:Centre:SOLID:-:6,3\nSYMBOLDEF:Stand\nELLIPSE:0:0:3\n"
      "LINETO:6:0\nDEFAULT_GLOBAL\n";
  int points = 0;
  for (int map = 0; points < kPoints; ++map) {
    const double lat0 = 52.28 + (map % 23) * 0.002;
    const double lon0 = 4.70 + (map / 23 % 23) * 0.005;
    text += "MAP:Part " + std::to_string(map) + "\nFOLDER:Bench\nLAYER:" + std::to_string(1 + map % 3) + "\nACTIVE:1\n";
    text += map % 4 == 0 ? "COLOR:Glass/128:Glass/96\n" : "COLOR:Taxiway:Apron\n";
    text += map % 2 ? "STYLE:Centre:1\n" : "STYLE:SOLID:2\n";
    for (int i = 0; i < 40; ++i) {
      const double lat = lat0 + i * 0.00004;
      text += "LINE:" + Coordinate(lat) + ":" + Coordinate(lon0) + ":" + Coordinate(lat + 0.0003) + ":" +
              Coordinate(lon0 + 0.0004 + i * 0.00002) + "\n";
      points += 2;
    }
    for (const char* header : {"COORDTYPE:OTHER:REGION\n", "COORDTYPE:OTHER:POLYGON\n"}) {
      text += header;
      for (int k = 0; k < 6; ++k) {
        const double angle = k * 1.0471975511965976;
        text += Coordinate(lat0 + 0.001 + 0.0005 * std::sin(angle)) + " " +
                Coordinate(lon0 + 0.002 + 0.0008 * std::cos(angle)) + "\n";
        ++points;
      }
    }
    text += "SYMBOL:Stand:" + Coordinate(lat0 + 0.0015) + ":" + Coordinate(lon0 + 0.001) + "\n";
    text += "TEXT:" + Coordinate(lat0 + 0.0017) + ":" + Coordinate(lon0 + 0.001) + ":S" + std::to_string(map) + "\n";
    points += 2;
  }
  return text;
}

// A simulator with one ground display and the maps read and resolved.
class RenderWorld {
 public:
  RenderWorld() {
    ResetSharedState();
    ResetSettingsState();
    ResetMapsState();
    sim_ = std::make_unique<hostsim::Simulator>();
    platform::SetFixedTextMetrics(false);  // measure with the system's fonts, as in the host
    sim_->Attach(&InitBenchPlugin, &ExitBenchPlugin);
    hostsim::DisplayRecord& display = sim_->AddDisplay("Bench display", {{"GroundMode", "EHAM"}});
    display.width = kWidth;
    display.height = kHeight;
    display.centre = hostsim::MakePosition(52.3, 4.76);
    display.scale = 400.0;
    sim_->Start();
    ReadMapsText(gMaps.mapStore, BenchMapsText(), false);
    gMaps.mapStore.geometryResolved = false;
    ResolveMapGeometry(
        gMaps.mapStore, [](const std::string&) { return hostsim::MakePosition(91, 181); }, 0.0);
    screen_ = static_cast<BenchPlugin*>(gShared.PluginInstance)->screen;
    screen_->View.AirportIcao = "EHAM";
  }
  ~RenderWorld() {
    sim_.reset();
    ResetMapsState();
  }

  void Draw(HDC dc) { DrawMaps(*screen_, *screen_, true, dc, 0, RECT{0, 0, kWidth, kHeight}, 0, 0); }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
  BenchScreen* screen_ = nullptr;
};

void BackgroundRefresh(benchmark::State& state, platform::Backend backend) {
  RenderWorld world;
  HDC dc = platform::CreateSurfaceDC(kWidth, kHeight, backend);
  world.Draw(dc);  // the first drawing makes the draw programs
  for (auto _ : state) {
    platform::ClearRecords(dc);
    world.Draw(dc);
  }
  state.counters["points"] = kPoints;
  DeleteDC(dc);
}

void BM_BackgroundRefreshRecording(benchmark::State& state) { BackgroundRefresh(state, platform::Backend::Recording); }
void BM_BackgroundRefreshCairo(benchmark::State& state) { BackgroundRefresh(state, platform::Backend::Cairo); }

void BM_MakeDrawPrograms(benchmark::State& state) {
  RenderWorld world;
  for (auto _ : state) {
    for (const MapRecord& map : gMaps.mapStore.maps) benchmark::DoNotOptimize(CompileMapDrawProgram(map));
  }
}

}  // namespace

BENCHMARK(BM_BackgroundRefreshRecording)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundRefreshCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeDrawPrograms)->Unit(benchmark::kMillisecond);
