// The yardstick of the file-reader benchmarks: the same file read from disk
// into memory and split into lines (views, counted), without looking into a
// line. A reader's benchmark reports its own speed against it.
#pragma once

// What bounds each reader (perf, self time as a share of the benchmark's
// samples; release build (with -g -fno-omit-frame-pointer for call chains),
// heap held steady, pinned with taskset):
//   GLIBC_TUNABLES=glibc.malloc.mmap_threshold=67108864:glibc.malloc.trim_threshold=1073741824
//   taskset -c 5 perf record -F 1999 -o r.data build/release/bench/bench_data_files
//     --benchmark_filter=BM_LoadSymbolsFile --benchmark_min_time=1
//   perf report -i r.data --no-children --sort sym --stdio
// Instructions: valgrind --tool=callgrind --toggle-collect='LoadSymbols*'
// (the reader) and --toggle-collect='ReadAndSplitLines*' (the baseline, 31
// runs per report) with --benchmark_min_time=0 --benchmark_repetitions=11.
// "malloc" sums _int_malloc, malloc, _int_free, free, malloc_consolidate and
// unlink_chunk; "split" the line and field cutting (memchr, SplitTextLines,
// SplitString(Views)). Figures of one loaded machine (of_split swings with
// the load; the ratios between readers hold better):
// - symbols (of_split 0.07-0.09, was 0.044-0.077 in the same runs): the
//   reader's own parsing 27%, malloc 35% (one vector per drawing command:
//   SymbolOp is a vector, and the previous load's lists are freed), split
//   18%. Whole numbers are read inline now (were 25-29%, two thirds a
//   store-forwarding stall on the returned optional). Instructions 7.9M ->
//   6.1M per load (baseline 0.30M).
// - operators (0.06-0.10): OperatorInfo::Load 38% (hash-table inserts
//   inlined), malloc 22% (one node per operator, the previous table freed),
//   split 20%, hashing 6%. Bound by the node-based table it fills.
// - airlines (0.08-0.11, was 0.05-0.09): ReadAirlineLines 28% (table inserts
//   inlined), field split 19% (every tab field of the line), malloc 20%,
//   hashing 7%. Instructions 7.4M -> 6.8M (baseline 0.70M).
// - event stands (0.075-0.106, was 0.042-0.060): the known stands are the
//   stands index's now (built once per stands load), so what is left per
//   line is the look-up: the index's hash-table walk 23% (cache misses on
//   its nodes), memcmp 9%, hashing 7%, split 5%; the loader's lines kept as
//   strings (one heap string each) and the entries made. Instructions of
//   the application, steady state, about 2.1M -> 1.0M (baseline 0.07M).
// - aircraft types (0.14-0.24, was 0.023-0.035): the file's usual form is
//   read by a plain reader (anything else still goes to the JSON library):
//   its scanning 47% (ReadPlainAircraftTypeText, SkipSpace, ReadValue),
//   from_chars 9%, the table's find and inserts 7%, StoreType 5%.
//   Instructions 146M -> 26M per load (baseline 3.3M).
// - stands (0.022-0.039, unchanged): malloc 23% (the strings and lists of
//   every record: about twenty per stand), ~Stand 8% (the previous load's
//   stands freed), group expansion 5%, decimals (TextToDecimal, from_chars)
//   10%, field split 5%. Instructions 44M per load (baseline 1.6M).
// - settings, global (0.044-0.054, unchanged): spread thin: FindSettingKey
//   8.5%, memchr 7%, Load 7%, hashing 6%, cutting lines 5%, the value split
//   into strings and the entry copied into strings about 17% (SplitString,
//   emplace_back, memmove): passing views to the handlers (SettingContext)
//   would remove that part; malloc 11%. Instructions 8.2M (baseline 0.42M).
// - settings, display section (0.18-0.26): the line split 33% (memchr,
//   SplitTextLines), the rest spread thin: close to the baseline.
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
