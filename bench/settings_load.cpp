// Cost of a settings load of a 5,000-line file: a global part of every value
// form with comments, and airport sections that a display load reads.
//
// Run pinned, with the heap held steady (GLIBC_TUNABLES as in
// docs/performance.md, which has the figures):
//   taskset -c 5 build/release/bench/bench_settings_load
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "reader_baseline.h"
#include "settings/display_data.h"
#include "settings/settings_loader.h"
#include "settings/settings_problems.h"
#include "settings/settings_state.h"
#include "shared/state.h"

namespace {

constexpr int FileLines = 5000;

const char* const GlobalLines[] = {
    "Color_Arrival=255,255,64",
    "Color_WBorder = 160, 160, 160",
    "System_UseMouseWheel=1",
    "System_GS_Samples=5",
    "System_RwyArea=45.0",
    "System_SchengenArea=BG,BI,EB,ED,EE,EF,EH,EK,EL,EN,EP,ES,ET,EV,EY,GC,LB,LD,LE,LF,LG,LH,LI,LJ,LK,LM,LO,LP,LR,LS,LZ",
    "System_NoDupeCodes=1000,2000,2200,7000,7500,7600,7700",
    "System_State_CAPS_Lists=0",
    "System_RIM=1",
    "System_RMCA_X_extension=2.0",
    "GroundLabel_FontSize=13",
    "GroundLabel_FontStyle=400,0,0,0",
    "Track_PredictionLine_APP_Type=1",
    "HTTP_UpdateCheckURL=https://example.org/version",
    "Shortcut_Maps=4D",
    "// a comment line between the settings",
    "Unknown_Setting=1",
    "System_Unblock_GS=abc",
};

// Writes the file once per process and points the data folder at it.
class SettingsFile {
 public:
  SettingsFile() : folder_("settings") {
    std::ofstream out(path(), std::ios::binary);
    constexpr int globalLines = FileLines * 4 / 5;
    constexpr int count = sizeof(GlobalLines) / sizeof(GlobalLines[0]);
    for (int i = 0; i < globalLines; ++i) out << GlobalLines[i % count] << "\r\n";
    for (int i = globalLines; i < FileLines; ++i) {
      if (i % 100 == 0) out << (i % 200 == 0 ? "[ESSA]" : "[EKCH]") << "\r\n";
      else out << GlobalLines[i % count] << "\r\n";
    }
    gShared.PluginDirectory = folder_.Slashed();
  }
  std::string path() const { return folder_.File("AXpluginSettings.txt"); }

 private:
  BenchFolder folder_;
};

void BM_GlobalLoadOfMainFile(benchmark::State& state) {
  SettingsFile file;
  for (auto _ : state) {
    SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
    benchmark::DoNotOptimize(TakeSettingsProblemMessages());
  }
  ReportAgainstSplitBaseline(state, file.path());
  state.counters["lines"] = FileLines;
}
BENCHMARK(BM_GlobalLoadOfMainFile)->Unit(benchmark::kMicrosecond);

void BM_DisplayLoadOfMainFile(benchmark::State& state) {
  SettingsFile file;
  DisplayData display;
  display.View.AirportIcao = "ESSA";
  for (auto _ : state) {
    SettingsLoader::Load(&display, SettingsLoader::MainFile, false, true);
    benchmark::DoNotOptimize(TakeSettingsProblemMessages());
  }
  ReportAgainstSplitBaseline(state, file.path());
  state.counters["lines"] = FileLines;
}
BENCHMARK(BM_DisplayLoadOfMainFile)->Unit(benchmark::kMicrosecond);

void BM_SplitSettingsLines(benchmark::State& state) {
  SettingsFile file;
  RunSplitBaseline(state, file.path());
}
BENCHMARK(BM_SplitSettingsLines)->Unit(benchmark::kMicrosecond);

}  // namespace
