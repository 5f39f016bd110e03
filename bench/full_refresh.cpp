// Cost of one full refresh of a busy ground display, as the host draws a
// frame after a map change (phase 0, the background, then phases 1, 2 and 3)
// on the cairo backend: a 50,000-point maps file, 240 stands and 300 (or
// 3,000) moving targets with flight plans and labels of two or three lines.
// The frame's time is split into rasterising and everything else (the
// plug-in, its host calls, the drawing layer's bookkeeping), by replaying the
// frame's records and by the painting timed inside the frame.
//
// BM_FullRefreshCairo         the frame (counters: ms per frame in each phase)
// BM_FullRefreshRecording     the frame without pixels (recording backend)
// BM_ReplayFrameCairo         rasterising the frame's records
// BM_FullRefreshOutsideShare  frame and replay interleaved, 300 and 3,000
//                             targets: outside_share (by the replay) and
//                             outside_share_in_frame
// BM_FullRefreshOutsideShareInsetWindows
//                             the same with two APP windows and a TSW window
//
// Run pinned, from the repository's root:
//   taskset -c 6 build/release/bench/bench_full_refresh
//     --benchmark_filter=OutsideShare --benchmark_min_time=1   (one command)
// Targets, figures, the profile and no-painting splits, and what was tried:
// docs/performance.md.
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
