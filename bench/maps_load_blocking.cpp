// How long a maps load holds the host's thread, for an airport of 50,000
// map points: the time of the calls the host's thread makes (starting the
// load, then taking it in), not the worker's. The synchronous load as it was
// before the worker hand-over is measured beside it.
//
// Run pinned, with the heap held steady (GLIBC_TUNABLES as in
// docs/performance.md, which has the target and the figures):
//   taskset -c 6 build/release/bench/bench_maps_load_blocking
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "maps/map_store.h"
#include "platform/worker.h"
#include "reader_baseline.h"
#include "shared/state.h"

namespace {

constexpr int kMapPoints = 50000;

using Clock = std::chrono::steady_clock;

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

// Maps of aprons (a region of 24 points), taxi lines (12 lines) and stands
// (8 symbols with labels).
std::string AirportMapsText() {
  std::string text = "//VERSION:blocking-1\nCOLORDEF:Apron:70:70:70\nCOLORDEF:Line:230:190:0\n"
                     "SYMBOLDEF:Stand\nMOVETO:-4:0\nLINETO:5:0\n";
  int points = 0;
  for (int map = 0; points < kMapPoints; ++map) {
    const double lat = 51.45 + (map % 30) * 0.001;
    const double lon = -0.50 + (map / 30) * 0.002;
    text += "MAP:Area " + std::to_string(map) + "\nFOLDER:Airport\nLAYER:" + std::to_string(1 + map % 3) + "\n";
    text += "COLOR:Apron:Apron\nCOORDTYPE:OTHER:REGION\n";
    for (int k = 0; k < 24; ++k) text += "COORD:" + Degrees(lat + k * 0.00002) + ":" + Degrees(lon + (k % 5) * 0.00003) + "\n";
    text += "COLOR:Line\nSTYLE:SOLID:1\n";
    for (int k = 0; k < 12; ++k) {
      text += "LINE:" + Degrees(lat + k * 0.00004) + ":" + Degrees(lon) + ":" + Degrees(lat + k * 0.00004) + ":" +
              Degrees(lon + 0.0005) + "\n";
    }
    for (int k = 0; k < 8; ++k) {
      text += "SYMBOL:Stand:" + Degrees(lat + 0.0003) + ":" + Degrees(lon + k * 0.0001) + ":S" + std::to_string(k) +
              ":2:2\n";
    }
    points += 24 + 24 + 8;
  }
  return text;
}

class AirportMapsFile {
 public:
  AirportMapsFile() : folder_("blocking") {
    std::ofstream(folder_.File("AXpluginMaps.txt"), std::ios::binary) << AirportMapsText();
    gShared.PluginDirectory = folder_.Slashed();
  }

 private:
  BenchFolder folder_;
};

// Waits, outside the timing, until no worker of the plug-in code runs (the
// load's reader, the freeing of the earlier maps).
void SettleWorkers() {
  while (platform::RunningModuleWorkers(reinterpret_cast<const void*>(&StartMapsFileLoad)) > 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// "Reload Data Files" with maps loaded: the start on the host's thread, the
// worker's reading (not timed), then the timer's take.
void BM_ReloadBlocksHostThread(benchmark::State& state) {
  AirportMapsFile file;
  ResetMapsState();
  gMaps.mapStore.Load(true);
  double worst = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (!StartMapsFileLoad()) state.SkipWithError("no worker");
    const Clock::duration starting = Clock::now() - start;
    SettleWorkers();
    const Clock::time_point take = Clock::now();
    const auto messages = TakeMapsFileLoad();
    const Clock::duration taking = Clock::now() - take;
    if (!messages || !messages->empty()) {
      state.SkipWithError(messages && !messages->empty() ? messages->front().c_str() : "no load taken");
      break;
    }
    const double blocked = Seconds(starting + taking);
    if (blocked > worst) worst = blocked;
    state.SetIterationTime(blocked);
    SettleWorkers();
  }
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["maps"] = static_cast<double>(gMaps.mapStore.maps.size());
  ResetMapsState();
}
BENCHMARK(BM_ReloadBlocksHostThread)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same reload read on the host's thread, as a load that found no worker.
void BM_ReloadOnHostThread(benchmark::State& state) {
  AirportMapsFile file;
  ResetMapsState();
  gMaps.mapStore.Load(true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadMapsFile());
  }
  ResetMapsState();
}
BENCHMARK(BM_ReloadOnHostThread)->Unit(benchmark::kMillisecond);

// The start-up load: read on the host's thread into an empty store, as the
// settings read next depend on the maps.
void BM_FirstLoadOnHostThread(benchmark::State& state) {
  AirportMapsFile file;
  for (auto _ : state) {
    state.PauseTiming();
    ResetMapsState();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadMapsFile());
  }
  ResetMapsState();
}
BENCHMARK(BM_FirstLoadOnHostThread)->Unit(benchmark::kMillisecond);

}  // namespace
