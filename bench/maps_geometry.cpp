// Cost of a maps file of 100,000 lines of geometry: area headers, points
// given directly and constructed, arcs, circles, turns and holdings, runway
// markings and stop bars, lines, symbols, texts and bare coordinate lines.
// Reading it, and resolving its named points and constructions and
// gathering its shapes as the refresh does, against splitting its lines.
//
// Run pinned, with the heap held steady (GLIBC_TUNABLES as in
// docs/performance.md, which has the figures):
//   taskset -c 5 build/release/bench/bench_maps_geometry
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "maps/map_geometry_resolution.h"
#include "maps/map_store.h"
#include "maps/maps_reader.h"
#include "reader_baseline.h"
#include "shared/state.h"

namespace {

constexpr int kLines = 100000;

std::string GeometryMapsText() {
  std::string text;
  int lines = 0;
  const auto line = [&](const std::string& statement) {
    text += statement;
    text += "\r\n";
    ++lines;
  };
  for (int i = 0; lines < kLines; ++i) {
    const std::string n = std::to_string(i);
    line("MAP:Geometry " + n);
    line("  FOLDER:Geometry|Part " + std::to_string(i % 40));
    line("  COORDTYPE:OTHER:REGION:X:50");
    line("  COORD:55.6:12.6");
    line("  COORD_PBD:55.6:12.6:090:0.5");
    line("  COORD_PBX:55.6:12.6:045:55.6:12.7:315");
    line("  COORD_FC:180:0.3");
    line("  COORD_FD:270:55.6:12.6:0.4");
    line("  COORD_CR:000:55.6:12.6:090");
    line("  COORD:WPT" + n);
    line("  COORD_LIST:;: :55.61 12.61;55.62 12.62;55.63 12.63");
    line("  COORDTYPE:APW:POLYGON");
    line("  COORD_AF:55.6:12.6:0.5:10:0:>:90");
    line("  COORD_CIRCLE:WPT" + n + ":0.2:30");
    line("  COORD_DF:090:R:1:10:55.7:12.7");
    line("  COORD_TURN:1:10:90:90");
    line("  COORD_HA:55.6:12.6:270:R:1MIN:180KTS:20");
    line("  RWY_AREA/X/50:55.6:12.6:55.61:12.62:45:10:-10");
    line("  RWY_ARROWS:ABCD09L:55.6:12.6:55.61:12.62:45");
    line("  RWY_XS:55.6:12.6:55.61:12.62:45");
    line("  STOPBAR:2:55.6:12.6:90");
    line("  STYLE:DASH|FLAT|BEVEL:2");
    line("  COLOR:Grass:Taxiway");
    line("  LINE:55.6:12.6:55.7:12.7");
    line("  LINE:WPT" + n + ":WPT" + std::to_string(i + 1));
    line("  SYMBOL/TL:Light:55.6:12.6:A" + n + ":1:2");
    line("  TEXT:WPT" + n + ":Gate " + n);
    line("  55.651367 12.927295 ; bare point");
    line("");
  }
  return text;
}

// Every identifier is known: the lookup itself costs nothing here.
EuroScopePlugIn::CPosition Locate(const std::string&) {
  EuroScopePlugIn::CPosition position;
  position.m_Latitude = 55.65;
  position.m_Longitude = 12.65;
  return position;
}

// The text written as the maps file of a data folder of its own.
class GeometryMapsFile {
 public:
  GeometryMapsFile() : folder_("maps_geometry") {
    std::ofstream(path(), std::ios::binary) << GeometryMapsText();
    gShared.PluginDirectory = folder_.Slashed();
  }
  std::string path() const { return folder_.File("AXpluginMaps.txt"); }

 private:
  BenchFolder folder_;
};

// A fresh store each time: freeing the maps is left out of the measure.
void BM_LoadGeometryMapsFile(benchmark::State& state) {
  GeometryMapsFile file;
  std::size_t commands = 0;
  for (auto _ : state) {
    MapStore store;
    store.Load(true);
    benchmark::DoNotOptimize(store.maps.data());
    state.PauseTiming();
    if (!store.problem.empty()) state.SkipWithError(("unexpected load: " + store.problem).c_str());
    commands = 0;
    for (const MapRecord& map : store.maps) commands += map.commands.size();
    store = MapStore{};
    state.ResumeTiming();
  }
  ReportAgainstSplitBaseline(state, file.path());
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_LoadGeometryMapsFile)->Unit(benchmark::kMillisecond);

void BM_ResolveGeometryMaps(benchmark::State& state) {
  const std::string text = GeometryMapsText();
  std::size_t shapes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MapStore store;
    ReadMapsText(store, text, false);
    store.geometryResolved = false;
    state.ResumeTiming();
    ResolveMapGeometry(store, &Locate, 3.0);
    state.PauseTiming();
    shapes = 0;
    for (const MapRecord& map : store.maps) shapes += map.resolvedGeometry.size();
    store = MapStore{};
    state.ResumeTiming();
  }
  state.counters["shapes"] = static_cast<double>(shapes);
}
BENCHMARK(BM_ResolveGeometryMaps)->Unit(benchmark::kMillisecond);

// The baseline: the same file read into memory and split into lines.
void BM_SplitGeometryMapsLines(benchmark::State& state) {
  GeometryMapsFile file;
  RunSplitBaseline(state, file.path());
}
BENCHMARK(BM_SplitGeometryMapsLines)->Unit(benchmark::kMillisecond);

}  // namespace
