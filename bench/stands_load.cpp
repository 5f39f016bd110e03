// Cost of reading a stands file of 2,000 stands: circle and polygon stands
// with the usual filter and limit lines, groups and operator stand lists.
//
// Run pinned, with the heap held steady (GLIBC_TUNABLES as in
// docs/performance.md, which has the figures):
//   taskset -c 5 build/release/bench/bench_stands_load
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "reader_baseline.h"
#include "shared/state.h"
#include "stands/stands_state.h"

namespace {

// Writes the file once per process and points the data folder at it.
class StandsFile {
 public:
  StandsFile() : folder_("stands") {
    std::ofstream out(path(), std::ios::binary);
    out << "// generated stands\r\nGROUP:HEAVY:B744:B748:A388:A346\r\nGROUP:UK:BAW:EZY:VIR\r\n";
    for (int i = 0; i < 2000; ++i) {
      const double lat = 51.46 + (i / 50) * 0.0005;
      const double lon = -0.49 + (i % 50) * 0.0005;
      const std::string name = std::to_string(100 + i);
      if (i % 2 == 0) {
        out << "STAND:EGLL:" << name << ":" << '+' << lat << ":" << lon << ":35\r\n";
      } else {
        out << "STAND:EGLL:" << name << "\r\n";
        out << "COORD:+" << lat << ":" << lon << "\r\nCOORD:+" << lat + 0.0003 << ":" << lon << "\r\n";
        out << "COORD:+" << lat + 0.0003 << ":" << lon + 0.0003 << "\r\nCOORD:+" << lat << ":" << lon + 0.0003 << "\r\n";
      }
      out << "HEADING:" << (i * 7) % 360 << "\r\nUSE:ACP\r\nCODE:B:E\r\nWTC:LMH\r\n";
      out << "ATYP:A320,A321,B738,GROUP_HEAVY\r\nCALLSIGN:GROUP_UK,DLH\r\nREMARKS:cargo\r\n";
      out << "BLOCKS:" << 100 + i + 1 << ":C\r\nLIMITS:" << 100 + i + 2 << ":D:C\r\n";
      if (i % 10 == 0) out << "STANDLIST:EGLL:BAW,GROUP_UK:50:" << name << "," << 100 + i + 1 << "\r\n";
      if (i % 20 == 0) out << "COPY\r\nCALLSIGN:SHT\r\n";
    }
    gShared.PluginDirectory = folder_.Slashed();
  }
  std::string path() const { return folder_.File("AXpluginStands.txt"); }

 private:
  BenchFolder folder_;
};

void BM_LoadStandsFile(benchmark::State& state) {
  StandsFile file;
  for (auto _ : state) {
    gStands.Store.Load();
    benchmark::DoNotOptimize(gStands.Store.stands.data());
  }
  if (!gStands.Store.loadProblem.empty() || gStands.Store.stands.size() != 2100) {
    state.SkipWithError(("unexpected load: " + gStands.Store.loadProblem).c_str());
  }
  ReportAgainstSplitBaseline(state, file.path());
  state.counters["stands"] = static_cast<double>(gStands.Store.stands.size());
}
BENCHMARK(BM_LoadStandsFile)->Unit(benchmark::kMillisecond);

void BM_SplitStandsLines(benchmark::State& state) {
  StandsFile file;
  RunSplitBaseline(state, file.path());
}
BENCHMARK(BM_SplitStandsLines)->Unit(benchmark::kMillisecond);

}  // namespace
