// Cost of the smaller data files of the stands folder, each against reading
// and splitting the same file: the target symbols, the operator list, the
// airline list, the event stands (read by the loader thread, applied by the
// timer against 2,000 stands) and the aircraft-type JSON, whose measure is
// the JSON library's own parse.
//
// Run pinned, with the heap held steady (GLIBC_TUNABLES as in
// docs/performance.md, which has the figures):
//   taskset -c 5 build/release/bench/bench_data_files
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "reader_baseline.h"
#include "shared/state.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"
#include "stands/target_symbols.h"

namespace {

// Writes `lines` lines made by `make(i)` (each with CRLF) into `path`.
template <typename Make>
void WriteLines(const std::string& path, int lines, Make make) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < lines; ++i) out << make(i) << "\r\n";
}

std::string Code(int i, int letters) {
  std::string code;
  for (int k = 0; k < letters; ++k, i /= 26) code += static_cast<char>('A' + i % 26);
  return code;
}

// Fifteen symbols of a few hundred drawing lines each.
void WriteSymbols(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "// target symbols\r\n";
  for (std::string_view kind : SymbolKindNames) {
    out << "SYMBOL:" << kind << "\r\n";
    for (int i = 0; i < 300; ++i) {
      switch (i % 6) {
        case 0: out << "MOVETO:" << -(i % 9) << ":" << i % 7 << "\r\n"; break;
        case 1: out << "LINETO:" << i % 9 << ":" << -(i % 7) << "\r\n"; break;
        case 2: out << "ARC:0:0:" << 1 + i % 8 << ":0:360\r\n"; break;
        case 3: out << "FILLARC:0:0:" << 1 + i % 5 << ":" << 2 + i % 5 << ":90:270\r\n"; break;
        case 4: out << "POLYGON:-4:-4:4:-4:4:4:-4:4:0:6\r\n"; break;
        default: out << "FILLRECT:-2:-2:2:2\r\n"; break;
      }
    }
  }
}

void BM_LoadSymbolsFile(benchmark::State& state) {
  BenchFolder folder("symbols");
  WriteSymbols(folder.File("AXpluginSymbols.txt"));
  gShared.PluginDirectory = folder.Slashed();
  for (auto _ : state) {
    LoadSymbols();
    benchmark::DoNotOptimize(gStands.TargetSymbols.lists.data());
  }
  if (!gStands.TargetSymbols.problem.empty()) state.SkipWithError(gStands.TargetSymbols.problem.c_str());
  ReportAgainstSplitBaseline(state, folder.File("AXpluginSymbols.txt"));
}
BENCHMARK(BM_LoadSymbolsFile)->Unit(benchmark::kMicrosecond);

// 6,000 operators with their categories, comments between them.
void BM_LoadOperatorFile(benchmark::State& state) {
  BenchFolder folder("operators");
  const std::string path = folder.File("AXpluginOperatorInfo.txt");
  WriteLines(path, 6000, [](int i) {
    if (i % 100 == 0) return std::string("// operators of region ") + std::to_string(i / 100);
    return Code(i, 3) + "\t" + (i % 3 == 0 ? "Civ" : i % 3 == 1 ? "ACP" : "Mil") + "\tOperator " + std::to_string(i);
  });
  gShared.PluginDirectory = folder.Slashed();
  for (auto _ : state) {
    OperatorInfo::Load();
    benchmark::DoNotOptimize(gStands.OperatorInfo.size());
  }
  state.counters["operators"] = static_cast<double>(gStands.OperatorInfo.size());
  ReportAgainstSplitBaseline(state, path);
}
BENCHMARK(BM_LoadOperatorFile)->Unit(benchmark::kMicrosecond);

// 6,000 airlines: code, name, telephony, country; the virtual file absent.
void BM_LoadAirlineFile(benchmark::State& state) {
  BenchFolder folder("airlines");
  const std::string path = folder.File("ICAO_Airlines.txt");
  WriteLines(path, 6000, [](int i) {
    return Code(i, 3) + "\tAirline number " + std::to_string(i) + " Limited\tCALLSIGN" + Code(i, 4) + "\tCountry " +
           std::to_string(i % 200);
  });
  gShared.PluginDirectory = folder.Slashed();
  for (auto _ : state) {
    AirlineCallsigns::Load();
    benchmark::DoNotOptimize(gStands.AirlineCallsigns.size());
  }
  state.counters["airlines"] = static_cast<double>(gStands.AirlineCallsigns.size());
  ReportAgainstSplitBaseline(state, path);
}
BENCHMARK(BM_LoadAirlineFile)->Unit(benchmark::kMicrosecond);

// 1,000 event stands for callsigns, against 2,000 stands of two airports.
void BM_LoadEventStandsFile(benchmark::State& state) {
  BenchFolder folder("events");
  const std::string path = folder.File("AXpluginEventStands.txt");
  WriteLines(path, 1002, [](int i) {
    if (i == 0) return std::string("START:2406011200");
    if (i == 1) return std::string("END:2406012000");
    return "EVT" + std::to_string(i) + ":" + (i % 2 == 0 ? "EGLL" : "EGKK") + ":" + std::to_string(100 + i * 2 % 1000);
  });
  StandsData store;
  for (int i = 0; i < 2000; ++i) {
    Stand stand;
    stand.icao = i < 1000 ? "EGLL" : "EGKK";
    stand.name = std::to_string(100 + i % 1000);
    store.stands.push_back(stand);
  }
  const std::string dataFolder = folder.Slashed();
  for (auto _ : state) {
    EventStandsLoaderThread(&store, dataFolder);
    store.ApplyEventStands();
    benchmark::DoNotOptimize(store.eventEntries.data());
  }
  if (!store.eventProblem.empty() || store.eventTimesInvalid) state.SkipWithError(store.eventProblem.c_str());
  state.counters["entries"] = static_cast<double>(store.eventEntries.size());
  ReportAgainstSplitBaseline(state, path);
}
BENCHMARK(BM_LoadEventStandsFile)->Unit(benchmark::kMicrosecond);

// 4,000 aircraft types, pretty-printed as the usual file is.
void WriteAircraftTypes(const std::string& path) {
  {
    std::ofstream out(path, std::ios::binary);
    out << "[\r\n";
    for (int i = 0; i < 4000; ++i) {
      out << "  {\r\n    \"ICAO\": \"" << Code(i, 4) << "\",\r\n    \"WTC\": \"" << "LMHJ"[i % 4]
          << "\",\r\n    \"WTG\": \"" << "ABCDEF"[i % 6] << "\",\r\n    \"RECAT-EU\": \"" << "ABCDEF"[i % 6]
          << "\",\r\n    \"Use\": \"" << (i % 2 == 0 ? "CP" : "A") << "\",\r\n    \"Description\": \"L2J\",\r\n"
          << "    \"Wingspan\": " << 20 + i % 60 << ".5,\r\n    \"Length\": " << 20 + i % 70 << ".25,\r\n"
          << "    \"Height\": " << 5 + i % 20 << ".1,\r\n    \"MTOW\": " << 50000 + i * 10 << ",\r\n"
          << "    \"IATA\": \"" << Code(i, 3) << "\"\r\n  }" << (i + 1 < 4000 ? "," : "") << "\r\n";
    }
    out << "]\r\n";
  }
}

void BM_LoadAircraftTypeFile(benchmark::State& state) {
  BenchFolder folder("aircraft");
  const std::string path = folder.File("ICAO_Aircraft.json");
  WriteAircraftTypes(path);
  gShared.PluginDirectory = folder.Slashed();
  for (auto _ : state) {
    AircraftTypeDb::Load();
    benchmark::DoNotOptimize(gShared.AircraftTypeDb.size());
  }
  if (gShared.AircraftTypeDb.size() != 4000) state.SkipWithError("unexpected load");
  ReportAgainstSplitBaseline(state, path);
}
BENCHMARK(BM_LoadAircraftTypeFile)->Unit(benchmark::kMicrosecond);

// The aircraft-type reader's own yardstick: the JSON library's parse of the
// same file, read whole into memory.
void BM_ParseAircraftTypeJson(benchmark::State& state) {
  BenchFolder folder("aircraft_json");
  const std::string path = folder.File("ICAO_Aircraft.json");
  WriteAircraftTypes(path);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false, true);
    benchmark::DoNotOptimize(document.size());
  }
  ReportAgainstSplitBaseline(state, path);
}
BENCHMARK(BM_ParseAircraftTypeJson)->Unit(benchmark::kMicrosecond);

}  // namespace
