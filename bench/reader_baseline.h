// The yardstick of the file-reader benchmarks: the same file read from disk
// into memory and split into lines (views, counted), without looking into a
// line. A reader's benchmark reports its own speed against it.
#pragma once

// What bounds each reader (perf, self time as a share of the benchmark's
// samples; release build with -g -fno-omit-frame-pointer, heap held steady,
// pinned with taskset):
//   export GLIBC_TUNABLES=glibc.malloc.mmap_threshold=67108864:glibc.malloc.trim_threshold=1073741824
//   perf record -F 1999 -o r.data build/release/bench/bench_data_files
//     --benchmark_filter=BM_LoadSymbolsFile --benchmark_min_time=1
//   perf report -i r.data --no-children --sort dso,sym --stdio
// Instructions (steadier than times on a shared machine): run the benchmark
// once under valgrind --tool=callgrind (--benchmark_min_time=0.000001) and
// compare the reader's inclusive count (ReadMapsLoad, ReadSectorFile) with
// ReadAndSplitLines' count over 31 (the baseline's runs).
// "malloc" sums _int_malloc, malloc, _int_free, free, malloc_consolidate and
// unlink_chunk; "split" the line and field cutting (memchr, SplitTextLines,
// SplitString(Views)). Figures of one run on a loaded machine:
// - symbols (of_split 0.058): malloc 32%, TextToInt32 25%, split 16%,
//   LoadSymbols 12%. Two thirds of TextToInt32 is one stall: GCC builds the
//   returned optional<int32_t> with a 4-byte and a 1-byte store and reloads
//   it as 8 bytes, which the store buffer cannot forward. Built as one
//   8-byte value (tried with std::bit_cast, not kept: it leans on the
//   library's layout) the share fell to 16%.
// - operators (0.092): OperatorInfo::Load 35%, malloc 23%, split 20%,
//   hashing the keys 8%.
// - airlines (0.065): ReadAirlineLines 24%, malloc 21%, field split 17%,
//   hash table and hashing 10%, AirlineCallsigns::Load 6%.
// - event stands (0.046): ApplyEventStands 34%, nearly all of it filling the
//   hash set of the 2,000 known stands' names (StandNames::Add, inlined) that
//   each entry is checked against: a cost of the stands, not of the file's
//   1,000 lines; malloc 24% (the set's nodes, the lines kept as strings),
//   hashing 7%, memmove 6%.
// - aircraft types (0.027): the JSON library's lexer, parser and values 36%,
//   malloc 22%, memcmp 9% and tree walks 6% (its objects are ordered maps).
// - stands (0.031): malloc 22%, ~Stand 10% (the previous load's stands freed),
//   decimals (TextToDecimal, from_chars) 10%, field split 6%.
// - settings, global (0.046): split 26% (fields copied into strings), malloc
//   14%, FindSettingKey 7%, SettingsLoader::Load 6%.
// - settings, display section (0.26): split 35%, malloc 11%, FindSettingKey
//   4%; the rest spread thin: close to the baseline, which is the split.
// - maps file (reload 0.039-0.042 of split, first load 0.046-0.070; in
//   instructions 0.052: 149M for the 100,000 lines against 7.7M): malloc and
//   free 32% (the containers each record keeps for its rules, lists and
//   names: about 30 allocations a map), freeing the previous load's records
//   10% (~vector<MapRecord>), split 12% (lines and fields), kernel 11%
//   (fresh heap pages), CloseOpenMap 6% (each record moved into the store);
//   finding the keyword is 1% (was 7% hashing). Far from 0.30: the
//   allocations are the records' own types (vectors of strings, hash sets);
//   views into one arena per load would change every user of the records.
// - geometry maps (0.006 in time, 0.0085 in instructions: 941M against
//   8.0M): 628k commands from 100,000 lines. Great-circle maths 39% (libm
//   sine, cosine, arc sine and tangent 28%, DestinationRad 9%,
//   GeoDestination 2%): about 360M instructions, so the trigonometry alone
//   holds of_split under 0.03 while the points stay bit-identical; memmove
//   12% (command lists growing), malloc 10%, AddNumbers and MapFixedNumber 7%.
// - sector file (0.049-0.068 in time, 0.040 in instructions: 182M against
//   7.3M): the host's position parsing 32% (CPosition::LoadFromStrings: about
//   80M instructions, which alone holds of_split under 0.1), split 20% (lines,
//   words, comments), kernel 9%, malloc 8%, ReadElements 6%.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Reads `path` and counts its lines; the views are kept in a reused vector,
// as a reader that walks them would.
inline std::size_t ReadAndSplitLines(const std::string& path, std::vector<std::string_view>& lines) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  lines.clear();
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    const char* stop = found != nullptr ? static_cast<const char*>(found) : end;
    std::string_view line(p, static_cast<std::size_t>(stop - p));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    p = stop + 1;
  }
  benchmark::DoNotOptimize(lines.data());
  return lines.size();
}

inline double FilesBytes(const std::vector<std::string>& paths) {
  double bytes = 0;
  for (const std::string& path : paths) bytes += static_cast<double>(std::filesystem::file_size(path));
  return bytes;
}

// Bytes per second of the baseline over `paths`: the median of repeated runs.
inline double SplitBaselineBytesPerSecond(const std::vector<std::string>& paths) {
  std::vector<std::string_view> lines;
  std::vector<double> seconds;
  for (int run = 0; run < 31; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& path : paths) ReadAndSplitLines(path, lines);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(seconds.begin(), seconds.begin() + 15, seconds.end());
  return FilesBytes(paths) / seconds[15];
}

// Sets the bytes processed of a reader's benchmark over `paths` and adds
// "split_MBps" (the baseline's speed, MB of 10^6 bytes) and "of_split" (the
// reader's speed as a fraction of the baseline's; the target is 0.30).
inline void ReportAgainstSplitBaseline(benchmark::State& state, const std::vector<std::string>& paths) {
  const double bytes = FilesBytes(paths);
  const double baseline = SplitBaselineBytesPerSecond(paths);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["split_MBps"] = baseline / 1e6;
  state.counters["of_split"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * bytes / baseline, benchmark::Counter::kIsRate);
}
inline void ReportAgainstSplitBaseline(benchmark::State& state, const std::string& path) {
  ReportAgainstSplitBaseline(state, std::vector<std::string>{path});
}

// The baseline as a benchmark of its own, for the table of speeds.
inline void RunSplitBaseline(benchmark::State& state, const std::string& path) {
  std::vector<std::string_view> lines;
  std::size_t count = 0;
  for (auto _ : state) count = ReadAndSplitLines(path, lines);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
  state.counters["lines"] = static_cast<double>(count);
}

// A folder of its own under the temporary folder, removed at the end.
class BenchFolder {
 public:
  explicit BenchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("apronis_bench_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // The folder with a trailing separator, as the data folder is kept.
  std::string Slashed() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};
