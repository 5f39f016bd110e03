// Decoding speed of METARs, over the corpus of real reports in the tests' fixtures.
// Run from the repository's root, which the corpus's path is relative to:
// build/release/bench/bench_metar_decode (docs/performance.md).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "shared/metar.h"

namespace {

std::vector<std::string> LoadCorpus() {
  std::vector<std::string> lines;
  std::ifstream in("tests/shared/fixtures/metar-corpus.txt", std::ios::binary);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  if (lines.empty()) lines.push_back("EGLL 121250Z 24015G28KT 210V280 9999 -RA FEW012 BKN030 12/09 Q1013 NOSIG");
  return lines;
}

void BM_DecodeMetarCorpus(benchmark::State& state) {
  const std::vector<std::string> lines = LoadCorpus();
  MetarReportMap reports;
  for (auto _ : state) {
    for (const std::string& line : lines) DecodeMetarInto(reports, std::string_view(line).substr(6, 4), line);
    benchmark::DoNotOptimize(reports);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_DecodeMetarCorpus);

}  // namespace
