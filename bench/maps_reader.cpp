// Cost of loading a maps file of 100,000 lines, against reading the same
// file line by line without parsing. The file holds map blocks with their
// activation rules, display statements, restrictions and stand lists, colour,
// line-style and symbol definitions, comments and indentation, CRLF endings.
//
// Run pinned, with the heap held steady (GLIBC_TUNABLES as in
// docs/performance.md, which has the figures):
//   taskset -c 5 build/release/bench/bench_maps_reader
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "maps/map_store.h"
#include "reader_baseline.h"
#include "shared/state.h"

namespace {

constexpr int kLines = 100000;

// Writes the file once per benchmark and points the data folder at it.
class MapsFile {
 public:
  MapsFile() : folder_("maps") {
    std::ofstream out(path(), std::ios::binary);
    int lines = 0;
    const auto line = [&](const std::string& text) {
      out << text << "\r\n";
      ++lines;
    };
    line("//VERSION:2024/06");
    line("SCTFILEPATH:.\\sector\\ESXX.sct");
    for (int i = 0; lines < kLines; ++i) {
      const std::string n = std::to_string(i);
      if (i % 50 == 0) {
        line("COLORDEF:Colour" + n + ":" + std::to_string(i % 256) + ":128:64");
        line("LINESTYLEDEF:Style" + n + ":HATCHED:X:8,4,2,4");
        line("SYMBOLDEF:Symbol" + n);
        line("  MOVETO:-4:0");
        line("  LINETO:4:0");
        line("  ARC:0:0:5:0:360");
        line("  POLYGON:0:0:4:0:4:4:0:4");
        line("GROUP:HEAVY" + n + ":B744:A388:B77W");
      }
      line("; map " + n + " <VersionString>");
      line("MAP:Apron map " + n + ":GT2");
      line("  FOLDER:Apron|Part " + std::to_string(i % 40));
      line("  LAYER:" + std::to_string(i % 20 - 10 == 0 ? 3 : i % 20 - 10));
      line("  ACTIVE:RWY:ARR:ESXX01L,ESXX01R:*:DEP:*:ESXX19L");
      line("  AND_ACTIVE:ID:*:ESXX_TWR:ESXX_GND:*");
      line("  ACTIVE:0101:1231:12345:0600:2200");
      line("  AND_ACTIVE:STAND:OCCUPIED:ESXX/" + n + ",ESXX/" + std::to_string(i + 1) + ":*");
      line("  OTHER_MAP_ACT:=:Apron\\Lights " + n);
      line("  ZOOM:-40");
      line("  TEXTALIGN:LB");
      line("  FONTSIZE:=:12");
      line("  FONTSTYLE:700:0:0:0");
      line("  ASRDATA:STANDS,TWY");
      line("  SCTDATA:GEO\\Apron " + n);
      line("  SCTFILEDATA/MONO:FREETEXT\\Labels\\Gate " + n + ":30");
      line("  ASRDATA:*");
      line("  BLOCKS:ESXX:" + n + "A," + n + "B," + n + "C");
      line("  LIMITS:ESXX:" + n + "D," + n + "E:C:45.5");
      line("  RESTRICTION:MAXWTC:M");
      line("  RESTRICTION:NOTATYP:A320,GROUP_HEAVY" + std::to_string(i / 50 * 50));
      line("  RESTRICTION:MAXCODE:E");
      line("  RWYCLOSEDARR:ESXX:01L,01R");
      line("  AIRPORT:ESXX,ESXY");
      line("");
    }
    gShared.PluginDirectory = folder_.Slashed();
  }
  std::string path() const { return folder_.File("AXpluginMaps.txt"); }
  std::int64_t bytes() const { return static_cast<std::int64_t>(std::filesystem::file_size(path())); }

 private:
  BenchFolder folder_;
};

void BM_LoadMapsFile(benchmark::State& state) {
  MapsFile file;
  MapStore store;
  for (auto _ : state) {
    store.Load(true);
    benchmark::DoNotOptimize(store.maps.data());
  }
  if (!store.problem.empty() || store.maps.empty()) {
    state.SkipWithError(("unexpected load: " + store.problem).c_str());
  }
  ReportAgainstSplitBaseline(state, file.path());
  state.counters["maps"] = static_cast<double>(store.maps.size());
}
BENCHMARK(BM_LoadMapsFile)->Unit(benchmark::kMillisecond);

// The first load of a store: no earlier maps to free.
void BM_FirstLoadMapsFile(benchmark::State& state) {
  MapsFile file;
  for (auto _ : state) {
    state.PauseTiming();
    {
      MapStore store;
      state.ResumeTiming();
      store.Load(true);
      benchmark::DoNotOptimize(store.maps.data());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  ReportAgainstSplitBaseline(state, file.path());
}
BENCHMARK(BM_FirstLoadMapsFile)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes read into memory and split into lines.
void BM_SplitMapsFileLines(benchmark::State& state) {
  MapsFile file;
  RunSplitBaseline(state, file.path());
}
BENCHMARK(BM_SplitMapsFileLines)->Unit(benchmark::kMillisecond);

// Another baseline: the file read line by line into a string each.
void BM_GetlineMapsFile(benchmark::State& state) {
  MapsFile file;
  for (auto _ : state) {
    std::ifstream in(file.path(), std::ios::binary);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * file.bytes());
}
BENCHMARK(BM_GetlineMapsFile)->Unit(benchmark::kMillisecond);

}  // namespace
