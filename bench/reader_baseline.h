// The yardstick of the file-reader benchmarks: the same file read from disk
// into memory and split into lines (views, counted), without looking into a
// line. A reader's benchmark reports its own speed against it. Run the
// readers' benchmarks with the heap held steady and pinned; the command, the
// figures and what bounds each reader: docs/performance.md.
#pragma once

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
