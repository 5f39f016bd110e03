// Cost of reading a sector file pair of about 60,000 lines: named points,
// coastline and taxiway lines with colours, filled regions, free texts,
// sector lines and sectors, against reading and splitting the same files.
//
// Run pinned, with the heap held steady (GLIBC_TUNABLES as in
// docs/performance.md, which has the figures):
//   taskset -c 5 build/release/bench/bench_sector_file
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "maps/sector_file.h"
#include "reader_baseline.h"

namespace {

// A coordinate of the sector files' form, "N055.36.00.000".
std::string SectorCoordinate(char hemisphere, int degrees, double minutes) {
  const int whole = static_cast<int>(minutes);
  const double seconds = (minutes - whole) * 60.0;
  char text[32];
  std::snprintf(text, sizeof text, "%c%03d.%02d.%06.3f", hemisphere, degrees, whole, seconds);
  return text;
}

// 997 and 991 are both prime, so latitude and longitude repeat on different periods and a pair
// comes back only after 988,027 indices. For example, i = 1000 gives minutes 30.039 and 20.153.
std::string Point(int i) {
  return SectorCoordinate('N', 55, 30.0 + (i % 997) * 0.013) + " " + SectorCoordinate('E', 12, 20.0 + (i % 991) * 0.017);
}

class SectorFiles {
 public:
  SectorFiles() : folder_("sector") {
    std::ofstream sct(sctPath(), std::ios::binary);
    const auto line = [&](const std::string& text) { sct << text << "\r\n"; };
    line(";= generated sector file");
    line("#define COLOR_Coast 8421504");
    line("#define COLOR_Taxiway 16776960");
    line("[INFO]");
    line("Generated");
    line("[VOR]");
    // Multiplying the index by 7 (and by 11 and 13 below) spreads the named points over the grid
    // instead of placing them side by side.
    for (int i = 0; i < 300; ++i) line("V" + std::to_string(i) + " 112.500 " + Point(i * 7));
    line("[NDB]");
    for (int i = 0; i < 300; ++i) line("N" + std::to_string(i) + " 350.000 " + Point(i * 11));
    line("[AIRPORT]");
    line("ESXX 000.000 " + Point(5) + " D");
    line("[FIXES]");
    for (int i = 0; i < 3000; ++i) line("FIX" + std::to_string(i) + " " + Point(i * 13));
    line("[GEO]");
    // Each segment joins Point(i) to Point(i + 1), so the lines form a chain. Every 100th segment
    // starts with a name, "Coastline k", and the colours alternate between the two defines.
    for (int i = 0; i < 30000; ++i) {
      const std::string name = i % 100 == 0 ? "Coastline " + std::to_string(i / 100) : "";
      line(name + (name.empty() ? "" : " ") + Point(i) + " " + Point(i + 1) + (i % 2 == 0 ? " COLOR_Coast" : " COLOR_Taxiway") +
           " ; segment");
    }
    line("[REGIONS]");
    // This gives 600 regions of 20 points. The first point of each region carries the colour
    // before its coordinate, and the other 19 are indented follow-on points.
    for (int i = 0; i < 12000; ++i) {
      if (i % 20 == 0) line("REGIONNAME Apron " + std::to_string(i / 20));
      line((i % 20 == 0 ? "COLOR_Taxiway " : "  ") + Point(i * 3));
    }
    // The reader gets only the .sct path and the folder; the .ese sits beside it under the same
    // stem. Both streams are flushed when the constructor returns.
    std::ofstream ese(esePath(), std::ios::binary);
    const auto eseLine = [&](const std::string& text) { ese << text << "\r\n"; };
    eseLine("[FREETEXT]");
    // The group name changes every 200 lines, so the 10,000 texts fall into 50 "Gates" groups.
    for (int i = 0; i < 10000; ++i) {
      eseLine(SectorCoordinate('N', 55, 30.0 + i % 97 * 0.01) + ":" + SectorCoordinate('E', 12, 20.0 + i % 89 * 0.01) +
              ":Gates " + std::to_string(i / 200) + ":" + std::to_string(i));
    }
    eseLine("[AIRSPACE]");
    // There are 400 sector lines of 10 points each, and each sector below borders on the line of
    // its own number.
    for (int s = 0; s < 400; ++s) {
      eseLine("SECTORLINE:" + std::to_string(s));
      for (int k = 0; k < 10; ++k) {
        eseLine("COORD:" + SectorCoordinate('N', 55, 30.0 + (s + k) * 0.1) + ":" + SectorCoordinate('E', 12, 20.0 + k * 0.1));
      }
    }
    for (int s = 0; s < 100; ++s) {
      eseLine("SECTOR:SECTOR " + std::to_string(s) + ":0:24500");
      eseLine("OWNER:A:B:C");
      eseLine("BORDER:" + std::to_string(s));
    }
  }
  std::string sctPath() const { return folder_.File("ESXX.sct"); }
  std::string esePath() const { return folder_.File("ESXX.ese"); }
  std::string folder() const { return folder_.Slashed(); }

 private:
  BenchFolder folder_;
};

void BM_ReadSectorFile(benchmark::State& state) {
  SectorFiles files;
  std::size_t things = 0;
  for (auto _ : state) {
    SectorFile file = ReadSectorFile(files.sctPath(), files.folder());
    // Only the last iteration's count is kept; it is overwritten each time.
    things = file.geo.size() + file.regions.size() + file.freeTextGroups.size() + file.sectors.size();
    benchmark::DoNotOptimize(file.geo.data());
  }
  state.counters["things"] = static_cast<double>(things);
  // Both files count as bytes processed, as the reading covers the pair.
  ReportAgainstSplitBaseline(state, {files.sctPath(), files.esePath()});
}
BENCHMARK(BM_ReadSectorFile)->Unit(benchmark::kMillisecond);

void BM_SplitSectorFileLines(benchmark::State& state) {
  SectorFiles files;
  std::vector<std::string_view> lines;
  for (auto _ : state) {
    // The vector of views is cleared by each call, so it holds only the .ese lines afterwards.
    ReadAndSplitLines(files.sctPath(), lines);
    ReadAndSplitLines(files.esePath(), lines);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FilesBytes({files.sctPath(), files.esePath()})));
}
BENCHMARK(BM_SplitSectorFileLines)->Unit(benchmark::kMillisecond);

}  // namespace
