// Cost of one full refresh of a busy ground display, as the host draws a
// frame after a map change (phase 0, the background, then phases 1, 2 and 3)
// on the cairo backend: a 50,000-point maps file (aprons, taxiways with
// centre lines, buildings, stands, lights and names), 240 stands and 300
// moving targets with flight plans and labels of two or three lines.
//
// The frame's time is split into rasterising, the drawing layer turning the
// primitives into pixels, and everything else (the plug-in, its host calls,
// the drawing layer's bookkeeping). Rasterising is timed by replaying the
// frame's records onto a cairo surface of the same size; the records come
// from a cairo surface that also records, so the replay paints exactly the
// primitives, at the same text metrics, that the timed frame painted.
//
// BM_FullRefreshCairo         the frame (counters: ms per frame in each phase)
// BM_FullRefreshRecording     the frame without pixels (recording backend)
// BM_ReplayFrameCairo         rasterising the frame's records
// BM_FullRefreshOutsideShare  both interleaved, with total, rasterising and
//                             outside = (total - rasterising) / total, for
//                             300 and 3,000 targets; and painting, the
//                             painting timed inside the frame itself, with
//                             outside_share_in_frame = (total - painting) /
//                             total
// BM_FullRefreshOutsideShareInsetWindows
//                             the same with two APP windows and a TSW window
//                             open over the picture
//
// How to compare two builds: run them alternately, pinned to one core, six
// times or more, and take medians:
//   taskset -c 6 build/release/bench/bench_full_refresh
//     --benchmark_filter=OutsideShare --benchmark_min_time=1   (one command)
// The machine's cores change speed from hour to hour (the same 3,000-target
// frame takes 50 or 80 ms) and every share moves with them, so only runs of
// one sitting compare. The split in the frame is the steadier one: the
// replay paints its records one by one from a list streamed from memory,
// slower than the frame paints the same records in runs of 64 from its
// queue's slots, and so counts 2 to 3 points of the frame's own work as
// rasterising.
//
// The own work alone: bench/no_painting builds libbench_no_painting.so,
// whose PaintRecord and CopyPixels (the drawing layer calls them through its
// PLT) do nothing. Preloaded,
//   LD_PRELOAD=build/release/bench/libbench_no_painting.so (then as above)
// a frame times nothing but the plug-in, its host calls and the drawing
// calls' bookkeeping, without painting and without painting's evictions.
//
// The split by profile (plug-in and drawing layer against cairo and pixman),
// on the release build (or one with -g1), pinned to one core:
//   perf record -e cpu-clock -F 2000 --call-graph dwarf,16384 -o perf.data
//     taskset -c 3 build/release/bench/bench_full_refresh
//     --benchmark_filter=BM_FullRefreshCairo --benchmark_min_time=2
//   (one command)
//   perf report -i perf.data --no-children --sort dso --stdio   # by library
//   perf script -i perf.data -F ip,sym,dso | bench/perf_split.py
// perf_split.py counts the samples inside timed frames whose call chain does
// not pass through the drawing layer's painting, and splits them by owner
// (the simulated host's calls, the drawing layer's calls, the plug-in) and
// by function. The same split in instructions, steadier on a busy machine:
//   valgrind --tool=callgrind --toggle-collect='*TimedFrame*'
//     build/release/bench/bench_full_refresh --benchmark_filter=BM_FullRefreshCairo
//     --benchmark_min_time=0.01   (one command)
//   callgrind_annotate --inclusive=yes callgrind.out.* | grep -E 'TimedFrame|PaintRecord\('
// (TimedFrame minus PaintRecord is the refresh's own work; with the stub
// preloaded the frame holds nothing else and callgrind_annotate lists it by
// function). Reads from memory, with a second-level cache like this
// machine's: add --cache-sim=yes --LL=1048576,8,64 --D1=49152,12,64 and
// sort by them: callgrind_annotate --show=DLmr,DLmw --sort=DLmr.
// Perf's attribution of waiting to functions has not predicted what a
// change would gain (layout changes aimed at its largest items gained
// nothing, where asking for the same data ahead did); only alternated
// timings decide. Switching parts off one at a time in a scratch build and
// timing the frame tells more reliably where the time outside painting
// goes.
//
// Where it stands (December 2026, six runs alternated with the build before
// the requests ahead below, ranges; frames of 24-38, 50-78 and 38-61 ms as
// the machine's state moved):
//                      in the frame              by the replay
//   300 targets        8.7-9.3%   (was 10.6-10.9%)   6.0-6.5%
//   3,000 targets      14.6-15.5% (was 18.7-19.0%)   12.2-13.3%
//   inset windows      16.4-17.2% (was 18.3-19.5%)   14.2-15.6%
// The last row has two APP windows and a TSW window open. Time outside
// painting in the 24 ms state: 300 targets 2.5 -> 2.1 ms; 3,000 targets
// (50 ms frames) 9.8 -> 7.6 ms. The own work alone (slower state) takes
// 2.2-2.4 ms with 300 targets, 8.6-9.7 ms with 3,000 and 7.9-8.7 ms with the
// inset windows, against 3.4, 12 and 10 ms outside painting in the same
// state's frames. By owner (perf_split.py, 3,000 targets, 15.3% outside):
// plug-in 7.2 points, simulated host 4.1, drawing layer 3.5 (before the
// requests ahead: simulated host 8.4, plug-in 7.0, drawing layer 3.2).
// Re-measured a day later, four runs (300 targets, 3,000 targets, inset
// windows): in the frame 8.95-9.03%, 14.9-15.2% and 16.7-17.0%; by the
// replay 5.2-6.7%, 10.6-13.3% and 14.1-16.5%.
//
// What bounds it:
// - Each run of painting pushes out of the caches what the own work reads
//   next: the map walk's program steps, kept pixels and operands, each
//   target's host records, its label's look-ups. Reads that follow a known
//   order (the maps one after the other, the targets in the host's order)
//   are now asked for ahead; what is left is found only as it is read: a
//   text's width in the drawing layer's table, the host's screen objects.
// - With 3,000 targets the own work itself is large: 15.5 million
//   instructions a frame, spread thin (a label costs about 2,300
//   instructions over its six to eight items; the map walk about 3.5
//   million a frame; the largest single item, the drawing layer's line
//   calls with what they inline, is about 7%), slow for their number
//   because the 3,000 targets' host records, labels and screen objects do
//   not fit the second-level cache even without painting.
// - What each target must ask of the host. Switched off one at a time
//   (3,000 targets, in the frame): the symbol's information text, which the
//   host takes with the symbol's screen object and so is built for every
//   symbol drawn, 1.1-1.3 points; none of its parts (the plan's texts, the
//   squawks, the route, the airline's name) more than 0.2. The alert field
//   about 0.3, the host keeping the screen objects about 0.3, the history
//   dots 0.2-0.4.
//
// What brought it here (from 16-19% at 300 targets and 37% at 3,000 by the
// replay when the work began):
// - painting: a cairo target paints in runs of 64 records built in the
//   queue's slots; a pen's data is plain bytes (its dashes inline), so a
//   slot takes it with one copy;
// - the map walk: it keeps its pens, fonts and symbol tools over the maps
//   and selects one only when a primitive draws with it and another is
//   selected (GDI+ colours likewise); symbol programs are one flat list per
//   symbol; a layer's shown maps and their kept pixels are found before any
//   of them is drawn, so the per-map checks read the 480 maps' records in
//   one go and not each after a run of painting;
// - the labels: an aircraft pass keeps its runway ends, alert look-ups,
//   filler widths and label lists from target to target; a label measures
//   an empty field once, keeps its items in one list, and lends its
//   symbol's information text (built in place from the host's texts) to its
//   fields' objects; a stand alert finds its stand by name in the stands'
//   index, the held stands are collected once a pass, and assignments are
//   found through a compact table;
// - the drawing layer: the object registry is reached without a static's
//   guard; text widths sit in one open-addressed table of 32-byte slots
//   under a spinning lock, and the font measured last is found again by its
//   serial; a reused record resets its GDI+ state only after a GDI+ call;
// - the simulated host: a name's records are found in one open-addressed
//   table; a target's latest report and hot fields sit within a cache line;
//   its screen objects' texts go into a store per display that keeps its
//   storage from frame to frame; the view's scales are kept; a walk back
//   through a target's history goes on from where it stopped.
// - reads asked for ahead (platform::Prefetch), since painting evicts them:
//   while a map is drawn, the next maps' records, first steps, step starts
//   and pixels; while the host's target walk is at a target, the record
//   three ahead, the reports, plan and plan's name slot two ahead and the
//   next one's scratch pad, and a target's position asks for the reports
//   before it; the traffic pass asks for a target's stand-assignment slot
//   (which now keeps a short callsign itself) before its label.
//
// Tried, measured alternated, and left out:
// - painting runs of 16 and 32 records (slower) and of 128 to 1,024 (the
//   share at most 0.7 points lower, the frames no faster: the waiting moves
//   from the plug-in's data to the run's records);
// - asking for a map's own steps, operands and kept pixels a few steps
//   ahead within the map (twice: slower; the walk through one map's lists
//   is in order, which the processor follows by itself), and a map
//   record's hot fields regrouped (no change);
// - reading every target's name, latest report and plan before drawing any
//   (3,000 targets: 0.6 ms more outside painting, as the data is read again
//   when the target is drawn), and touching the next target's latest report
//   before drawing the current one (nothing measurable);
// - numbering the names the maps look up across programs, so that a drawing
//   looks each up once rather than once per map (no change);
// - in the simulated host, the plan fields a refresh reads grouped in the
//   record's first lines, and a copy of the latest report kept in the
//   target's record (the own work alone no faster, slightly slower); the
//   reports before the latest asked for at the position by their usual
//   place, guessed from the latest's address, instead of through the
//   deque's map (0.6 ms slower, as the walk back read the map anyway; the
//   record now keeps the recent reports' addresses, which gains nothing
//   more but guesses nothing), and a plan asked for when it is looked up by
//   callsign (no change);
// - a symbol program's redundant first move dropped (0.06 million
//   instructions a frame; not worth the special case);
// - the width table without its lock, and a label's fields all evaluated
//   first and then measured one after another, with and without the lock
//   (3,000 targets: no change beyond 0.2 points); the stand-assignment slot
//   asked for a whole target ahead (no change); the alert lists that hold
//   any aircraft noted once a pass, so that the alert field looks only in
//   those (no change); in the simulated host, only the plan record's first
//   256 or 640 bytes asked for (slower: a refresh reads the whole record).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_maps.h"
#include "core/plugin.h"
#include "display/screen.h"
#include "host/sim/simulator.h"
#include "maps/map_store.h"
#include "platform/module.h"
#include "platform/surface.h"
#include "program_settings.h"
#include "shared/state.h"
#include "stands/stands_state.h"
#include "platform/text_metrics.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kTargets = 300;
constexpr double kCentreLat = 52.303;
constexpr double kCentreLon = 4.757;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void LoadBenchMaps() {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("apronis_bench_full_" + std::to_string(getpid()))).string() + "/";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "AXpluginMaps.txt", std::ios::binary) << bench_maps::BenchMapsText();
  const std::string dataFolder = gShared.PluginDirectory;
  gShared.PluginDirectory = folder;
  gMaps.mapStore.Load(true);
  gShared.PluginDirectory = dataFolder;
  std::filesystem::remove_all(folder);
}

constexpr const char* kTypes[] = {"B738", "A320", "E190", "B77W", "A333", "DH8D"};

// Taxiing aircraft in rows over the airport (300 in 20 rows of 15), each
// with five earlier reports: arrivals with a stand, departures with their
// runway and SID, some with a scratch-pad remark, a wrong code or a voice
// flag, so that labels have two or three lines.
void AddTraffic(hostsim::Simulator& sim, int targets) {
  const int columns = std::max(15, static_cast<int>(std::lround(std::sqrt(targets * 0.75))));
  const int rows = (targets + columns - 1) / columns;
  for (int i = 0; i < targets; ++i) {
    const std::string callsign = (i % 3 == 0 ? "KLM" : i % 3 == 1 ? "BAW" : "EZY") + std::to_string(100 + i);
    hostsim::FlightPlanRecord& plan = sim.AddFlightPlan(callsign);
    plan.aircraftType = kTypes[i % 6];
    plan.wtc = i % 6 == 3 || i % 6 == 4 ? 'H' : 'M';
    plan.squawk = std::to_string(1000 + i % 7000);
    if (i % 2 == 0) {
      plan.origin = "EGLL";
      plan.destination = "EHAM";
      plan.arrivalRunway = "18R";
      gStands.StandAssignments[callsign] = {"EHAM", "D" + std::to_string(i * 7 % 120 * 2), false};
    } else {
      plan.origin = "EHAM";
      plan.destination = "LFPG";
      plan.departureRunway = "36L";
      plan.sid = "ANDIK2S";
    }
    if (i % 5 == 0) plan.communicationType = 'R';
    plan.SetScratchPad(i % 7 == 0 ? "CHECK LIGHTS" : "");
    hostsim::RadarTargetRecord& target = sim.AddRadarTarget(callsign);
    const double lat = 52.283 + (i / columns) * (0.040 / rows);
    const double lon = 4.703 + (i % columns) * (0.111 / columns);
    for (int t = -5; t <= 0; ++t) {
      hostsim::RadarReport& r = sim.AddReport(target, t, lat + t * 0.00005, lon);
      r.groundSpeed = 12;
      r.heading = 0;
      r.squawk = i % 11 == 0 ? "7000" : plan.squawk;
      r.radarFlags = EuroScopePlugIn::RADAR_POSITION_PRIMARY | EuroScopePlugIn::RADAR_POSITION_SECONDARY_C;
    }
  }
}

// The apron's stands as a stands file gives them: 240 circles at EHAM, D0 to
// D239, the odd ones taken by parked aircraft and the even ones assigned to
// the arrivals, so that what a label asks of the stands (its assignment, and
// whether another aircraft holds that stand) is paid as at a busy airport.
void AddStands() {
  constexpr int kStands = 240;
  gStands.Store.stands.clear();
  for (int i = 0; i < kStands; ++i) {
    Stand& s = gStands.Store.stands.emplace_back();
    s.icao = "EHAM";
    s.name = "D" + std::to_string(i);
    s.centre = hostsim::MakePosition(52.295 + (i / 40) * 0.0006, 4.745 + (i % 40) * 0.0009);
    s.geometry = {s.centre};
    s.radius = 25.0 / 1852.0;
    if (i % 2 == 1) {
      s.parkedCallsign = "PRK" + std::to_string(i);
      s.occupied = true;
    }
  }
  gStands.Store.CurrentIndex();
}

// Two APP windows and a TSW window of 320 x 260 pixels, open on top; the
// next background renders their pictures.
void OpenInsetWindows(CAXscreen& screen) {
  screen.ApproachWindows.clear();
  screen.ApproachWindows.push_back(DisplayWindow::Approach(1));
  screen.ApproachWindows.push_back(DisplayWindow::Approach(2));
  screen.TowerWindows.resize(1);
  const POINT corners[] = {{20, 60}, {20, 360}, {940, 60}};
  DisplayWindow* windows[] = {&screen.ApproachWindows[0], &screen.ApproachWindows[1], &screen.TowerWindows[0]};
  const double scales[] = {10, 30, 300};
  const int ids[] = {ApproachInsetWindowIdBase, ApproachInsetWindowIdBase + 1, TowerInsetWindowIdBase};
  for (int i = 0; i < 3; ++i) {
    DisplayWindow& w = *windows[i];
    w.Open = true;
    w.Left = corners[i].x;
    w.Top = corners[i].y;
    w.Right = w.Left + 320;
    w.Bottom = w.Top + 260;
    w.Scale = scales[i];
    w.Centre = hostsim::MakePosition(kCentreLat, kCentreLon);
    ShowWindowId(screen.ZOrder, ids[i]);
  }
}

// The simulator with the plug-in linked in, one ground display of EHAM, the
// maps read and resolved by a first refresh, and `targets` aircraft; with
// `insetWindows`, three inset windows open.
class FrameWorld {
 public:
  explicit FrameWorld(bool insetWindows = false, int targets = kTargets) {
    WriteProgramSettings();
    sim_ = std::make_unique<hostsim::Simulator>();
    platform::SetFixedTextMetrics(false);  // measure with the system's fonts, as in the host
    sim_->AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_AIRPORT, "EHAM").positions = {
        hostsim::MakePosition(52.3086, 4.7639)};
    sim_->AddRunway("EHAM Amsterdam", "18R", "36L", hostsim::MakePosition(52.362, 4.712),
                    hostsim::MakePosition(52.329, 4.711));
    sim_->AddRunway("EHAM Amsterdam", "09", "27", hostsim::MakePosition(52.318, 4.737),
                    hostsim::MakePosition(52.316, 4.796));
    hostsim::DisplayRecord& display = sim_->AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
    display.width = kWidth;
    display.height = kHeight;
    display.centre = hostsim::MakePosition(kCentreLat, kCentreLon);
    display.scale = 300;
    sim_->Attach(&EuroScopePlugInInit, &EuroScopePlugInExit);
    LoadBenchMaps();
    AddTraffic(*sim_, targets);
    AddStands();
    sim_->Start();  // the first background resolves the maps' geometry
    screen_ = static_cast<CAXscreen*>(sim_->world().displays[0].screen);
    if (insetWindows) OpenInsetWindows(*screen_);
  }
  ~FrameWorld() { sim_->Unload(); }

  // One frame: the four phases on `dc`, after the host has dropped the
  // screen objects of the last frame. Each phase's time is added to `phases`.
  void Draw(HDC dc, std::vector<double>* phases = nullptr) {
    sim_->world().displays[0].DropObjects();
    for (int phase = EuroScopePlugIn::REFRESH_PHASE_BACK_BITMAP; phase <= EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS;
         ++phase) {
      const Clock::time_point start = Clock::now();
      screen_->OnRefresh(dc, phase);
      if (phase == EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS) platform::PaintPending(dc);  // the frame as shown
      if (phases) (*phases)[static_cast<std::size_t>(phase)] += Seconds(Clock::now() - start);
    }
  }

  // A frame that is timed; not inlined, so that a profiler can collect the
  // timed frames alone (callgrind --toggle-collect=*TimedFrame*).
  [[gnu::noinline]] void TimedFrame(HDC dc, std::vector<double>* phases = nullptr) { Draw(dc, phases); }

  // The records of one frame drawn on a cairo surface that also records.
  std::vector<platform::DrawRecord> RecordFrame() {
    HDC dc = platform::CreateSurfaceDC(kWidth, kHeight, platform::Backend::Cairo, true);
    Draw(dc);
    std::vector<platform::DrawRecord> records = platform::Records(dc);
    DeleteDC(dc);
    return records;
  }

  std::size_t ScreenObjects() { return sim_->world().displays[0].objects.size(); }

 private:
  std::unique_ptr<hostsim::Simulator> sim_;
  CAXscreen* screen_ = nullptr;
};

void FrameCounters(benchmark::State& state, FrameWorld& world, const std::vector<platform::DrawRecord>& records) {
  state.counters["records"] = static_cast<double>(records.size());
  state.counters["objects"] = static_cast<double>(world.ScreenObjects());
}

void BM_FullRefreshCairo(benchmark::State& state) {
  FrameWorld world;
  HDC dc = platform::CreateSurfaceDC(kWidth, kHeight, platform::Backend::Cairo);
  world.Draw(dc);  // the frame before, as the host has drawn it
  std::vector<double> phases(4, 0.0);
  for (auto _ : state) world.TimedFrame(dc, &phases);
  DeleteDC(dc);
  const double n = static_cast<double>(state.iterations());
  for (std::size_t p = 0; p < phases.size(); ++p) state.counters["phase" + std::to_string(p) + "_ms"] = phases[p] / n * 1e3;
}
BENCHMARK(BM_FullRefreshCairo)->Unit(benchmark::kMillisecond);

void BM_FullRefreshRecording(benchmark::State& state) {
  FrameWorld world;
  HDC dc = platform::CreateSurfaceDC(kWidth, kHeight, platform::Backend::Recording);
  world.Draw(dc);
  platform::ClearRecords(dc);
  for (auto _ : state) {
    world.TimedFrame(dc);
    platform::ClearRecords(dc);
  }
  DeleteDC(dc);
}
BENCHMARK(BM_FullRefreshRecording)->Unit(benchmark::kMillisecond);

void BM_ReplayFrameCairo(benchmark::State& state) {
  FrameWorld world;
  const std::vector<platform::DrawRecord> records = world.RecordFrame();
  HDC dc = platform::CreateSurfaceDC(kWidth, kHeight, platform::Backend::Cairo);
  for (auto _ : state) platform::ReplayRecords(dc, records);
  DeleteDC(dc);
  FrameCounters(state, world, records);
}
BENCHMARK(BM_ReplayFrameCairo)->Unit(benchmark::kMillisecond);

// The frame and its replay one after the other in every iteration, so that
// both see the same load of the machine; the iteration time is the frame's.
void MeasureOutsideShare(benchmark::State& state, bool insetWindows, int targets = kTargets) {
  FrameWorld world(insetWindows, targets);
  const std::vector<platform::DrawRecord> records = world.RecordFrame();
  HDC frame = platform::CreateSurfaceDC(kWidth, kHeight, platform::Backend::Cairo);
  HDC replay = platform::CreateSurfaceDC(kWidth, kHeight, platform::Backend::Cairo);
  double total = 0, rasterising = 0, painting = 0;
  for (auto _ : state) {
    const double paintedBefore = platform::PaintSeconds();
    const Clock::time_point start = Clock::now();
    world.TimedFrame(frame);
    const Clock::time_point drawn = Clock::now();
    painting += platform::PaintSeconds() - paintedBefore;
    platform::ReplayRecords(replay, records);
    const Clock::time_point replayed = Clock::now();
    total += Seconds(drawn - start);
    rasterising += Seconds(replayed - drawn);
    state.SetIterationTime(Seconds(drawn - start));
  }
  DeleteDC(frame);
  DeleteDC(replay);
  const double n = static_cast<double>(state.iterations());
  state.counters["total_ms"] = total / n * 1e3;
  state.counters["rasterising_ms"] = rasterising / n * 1e3;
  state.counters["outside_share"] = total > 0 ? (total - rasterising) / total : 0.0;
  // The same split with the painting timed inside the frame itself.
  state.counters["painting_ms"] = painting / n * 1e3;
  state.counters["outside_share_in_frame"] = total > 0 ? (total - painting) / total : 0.0;
  FrameCounters(state, world, records);
}
void BM_FullRefreshOutsideShare(benchmark::State& state) {
  MeasureOutsideShare(state, false, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FullRefreshOutsideShare)->ArgName("targets")->Arg(300)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullRefreshOutsideShareInsetWindows(benchmark::State& state) { MeasureOutsideShare(state, true); }
BENCHMARK(BM_FullRefreshOutsideShareInsetWindows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
