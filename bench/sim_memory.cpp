// Peak resident memory and time of apronis-sim running the plug-in module
// on a busy airport: the 50,000-point maps file of the drawing benchmarks,
// 300 flights moving every second, with a frame rendered every 30 seconds or
// none. The scenario and its data folder are generated into a temporary
// folder, the simulator runs as a child process and its peak (ru_maxrss) is
// reported as peak_MB, its processor time as cpu_s; the row's time is the
// run's wall time.
//
// BM_SimulatorPeakMemory/frames:1/insets:0   one display, frames every 30 s, as a controller's replay
// BM_SimulatorPeakMemory/frames:0/insets:0   the same run without frames
// BM_SimulatorPeakMemory/frames:1/insets:1   two displays, each with two APP and two TSW
//                                            windows open (the TSW windows show the
//                                            whole airport), frames every 30 s
// BM_SimulatorPeakMemory/frames:0/insets:1   the same run without frames
//
// With APRONIS_BENCH_KEEP set, the folder stays (the frames under out/frames).
//
// Run: build/release/bench/bench_sim_memory. The heaptrack split of the
// peak by module (bench/heap_split.py) and the figures: docs/performance.md.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_maps.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFlights = 300;
constexpr int kDuration = 150;
constexpr int kFrameEvery = 30;

std::string Number(double value) { return std::to_string(value); }

// 300 flights in 20 rows of 15 over the airport, each with a flight plan,
// taxiing north at 12 knots with a report every second.
std::string FlightsJson() {
  std::string plans, targets;
  for (int i = 0; i < kFlights; ++i) {
    const std::string callsign = (i % 3 == 0 ? "KLM" : i % 3 == 1 ? "BAW" : "EZY") + std::to_string(100 + i);
    const bool arrival = i % 2 == 0;
    plans += std::string(plans.empty() ? "" : ",\n") + R"({"callsign": ")" + callsign +
             R"(", "aircraftType": "B738", "squawk": ")" + std::to_string(1000 + i) + R"(", "origin": ")" +
             (arrival ? "EGLL" : "EHAM") + R"(", "destination": ")" + (arrival ? "EHAM" : "LFPG") + R"("})";
    const double lat = 52.283 + (i / 15) * 0.002;
    const double lon = 4.703 + (i % 15) * 0.0074;
    targets += std::string(targets.empty() ? "" : ",\n") + R"({"callsign": ")" + callsign +
               R"(", "interval": 1, "points": [{"t": -5, "lat": )" + Number(lat) + R"(, "lon": )" + Number(lon) +
               R"(, "gs": 12}, {"t": )" + std::to_string(kDuration) + R"(, "lat": )" +
               Number(lat + 0.0002 * kDuration / 30.0) + R"(, "lon": )" + Number(lon) + "}]}";
  }
  return R"("flightPlans": [)" + plans + "],\n" + R"("targets": [)" + targets + "],\n";
}

// One display of the airport at 1280 x 800.
std::string DisplayJson(const char* centre) {
  return std::string(R"({"type": "Apronis display", "settings": {"GroundMode": "EHAM"},)") +
         R"( "size": [1280, 800], "centre": [)" + centre + R"(], "scale": 300})";
}

std::string ScenarioJson(bool frames, bool insets) {
  const std::string displays =
      insets ? DisplayJson("52.303, 4.757") + ", " + DisplayJson("52.300, 4.760") : DisplayJson("52.303, 4.757");
  return std::string("{\n") + R"("name": "sim memory", "dataFolder": "data", "duration": )" +
         std::to_string(kDuration) + ",\n" +
         R"("sectorElements": [{"type": "airport", "name": "EHAM", "position": [52.3086, 4.7639]},)"
         R"( {"type": "runway", "airport": "EHAM Amsterdam", "runways": ["18R", "36L"],)"
         R"( "positions": [[52.362, 4.712], [52.329, 4.711]]}],)"
         "\n" +
         FlightsJson() +
         R"("displays": [)" + displays + "]" +
         (frames ? ",\n\"frames\": {\"every\": " + std::to_string(kFrameEvery) + "}" : std::string()) + "\n}\n";
}

// The inset windows of the airport's section: two APP and two TSW windows
// open, the TSW windows at their default scale, which shows the whole airport.
constexpr const char* kInsetWindows =
    "[EHAM]\r\n"
    "Window_APP_Number=2\r\nWindow_TSW_Number=2\r\n"
    "Window_APP=1,1,10,30,330,220\r\nWindow_APP=2,1,350,30,330,220\r\n"
    "Window_TSW=1,1,10,260,330,220\r\nWindow_TSW=2,1,350,260,330,220\r\n";

// The scenario and its data folder in a fresh temporary folder.
fs::path WriteScenario(bool frames, bool insets) {
  const fs::path folder = fs::temp_directory_path() / ("apronis_bench_sim_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  std::ofstream(folder / "data" / "AXpluginMaps.txt", std::ios::binary) << bench_maps::BenchMapsText();
  std::ofstream(folder / "data" / "AXpluginSettings.txt", std::ios::binary)
      << "HTTP_UpdateCheckURL=\r\n" << (insets ? kInsetWindows : "");
  std::ofstream(folder / "scenario.json", std::ios::binary) << ScenarioJson(frames, insets);
  return folder;
}

struct ChildRun {
  long peakKb = -1;  // -1: it could not be run or failed
  double cpuSeconds = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Runs the simulator on the scenario: its peak resident set and processor time.
ChildRun RunSimulator(const fs::path& folder) {
  const std::string scenario = (folder / "scenario.json").string();
  const std::string out = (folder / "out").string();
  std::vector<std::string> words = {APRONIS_SIM_PATH, "run", scenario, "--plugin", APRONIS_PLUGIN_PATH, "--out", out};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return ChildRun{usage.ru_maxrss, Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

void BM_SimulatorPeakMemory(benchmark::State& state) {
  const bool frames = state.range(0) != 0;
  const bool insets = state.range(1) != 0;
  const fs::path folder = WriteScenario(frames, insets);
  long peak = 0;
  double cpu = 0;
  for (auto _ : state) {
    const ChildRun run = RunSimulator(folder);
    if (run.peakKb < 0) {
      state.SkipWithError("apronis-sim did not run the scenario");
      break;
    }
    peak = std::max(peak, run.peakKb);
    cpu = std::max(cpu, run.cpuSeconds);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["cpu_s"] = cpu;
  if (!std::getenv("APRONIS_BENCH_KEEP")) fs::remove_all(folder);
}
BENCHMARK(BM_SimulatorPeakMemory)
    ->ArgNames({"frames", "insets"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
