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
// The split by profile (plug-in and drawing layer against cairo and pixman),
// on the release build, pinned to one core:
//   perf record -e cpu-clock -F 2000 --call-graph dwarf,16384 -o perf.data
//     taskset -c 3 build/release/bench/bench_full_refresh
//     --benchmark_filter=BM_FullRefreshCairo --benchmark_min_time=2
//   (one command)
//   perf report -i perf.data --no-children --sort dso --stdio   # by library
//   perf script -i perf.data -F ip,sym,dso | bench/perf_split.py
// perf_split.py counts the samples inside timed frames whose call chain does
// not pass through the drawing layer's painting, and lists by function where
// they are. The same split in instructions, steadier on a busy machine:
//   valgrind --tool=callgrind --toggle-collect='*TimedFrame*'
//     build/release/bench/bench_full_refresh --benchmark_filter=BM_FullRefreshCairo
//     --benchmark_min_time=0.01   (one command)
//   callgrind_annotate --inclusive=yes callgrind.out.* | grep -E 'TimedFrame|PaintRecord\('
// (TimedFrame minus PaintRecord is the refresh's own work).
//
// Measured so (December 2026, release build, a loaded 8-core machine): the
// refresh's own work is 9.6% of a frame's instructions with 300 targets,
// 15.6% with 3,000 and 16.5% with the three inset windows; in time the
// 300-target frame spends 15-18% outside rasterising (perf: 16.7%, 11.4%
// in the map walk and its drawing calls, 5% in the targets and labels). The
// rest per instruction is slower than the rasteriser's: after each painted
// primitive the plug-in's data (program steps, kept pixels, label texts)
// comes back from memory, which no change of the code around the calls
// removed.
//
// Later the map walk stopped selecting what is selected already: a colour or
// style step that gives back the same pen, the fill brush of a symbol (kept
// selected over a run of symbols like its pen), and the GDI+ pen and brush
// colours, now set only when something draws with GDI+. By callgrind the
// refresh's own work went from 26.5 to 25.3 million instructions a frame
// with 300 targets (9.6% to 9.2% of the frame), and is 15.4% with 3,000. A
// symbol program's redundant first move (a program that starts with a move)
// saved 0.06 million and was left out. The time split could not be measured
// again to a useful precision (a load of 18 on 8 cores made one core's frame
// five times slower). What bounds the share: with 3,000 targets the labels
// (fields, texts, their measurements) are two thirds of the own work; with
// 300 the map walk's own instructions (the steps, kept pixels and the
// per-map checks, about 3 million) are 1% of the frame but about 4% of its
// time in perf, spent waiting on the steps and pixels the rasteriser evicted
// between primitives; the drawing layer's per-call bookkeeping (context
// check, state record, selections: about 6 million) is the other large part.
//
// The own work alone, by function, without the painting's instructions:
// preload a small library whose PaintRecord and CopyPixels return at once
// (the drawing layer calls them through its PLT) and run callgrind with
// --toggle-collect='*TimedFrame*' as above; the frame then holds nothing
// but the refresh's own work, and callgrind_annotate lists it by function.
// So measured, the labels' text measuring and building and the drawing
// calls' bookkeeping were cut: the object registry is reached without a
// function-local static's guard; text widths sit under a spinning lock,
// keyed by a short inline hash, and the font measured last is found again
// by its object's serial; a reused record resets its GDI+ state only after
// a GDI+ call; a label measures an empty field once (its items share one
// font), keeps its items in one list, and lends its symbol's information
// text to its fields' objects instead of copying it; that text is built in
// place from the host's texts, its numbers from compiled formats. Own work
// per frame by callgrind: 300 targets 25.5 -> 22.9 million instructions
// (9.2% -> 8.3% of the frame), 3,000 targets 93.0 -> 77.6 million (15.8% ->
// 13.6%), the three inset windows 70.2 -> 63.7 million (16.1% -> 14.8%).
// The time split was measured pinned (taskset -c 5, five runs of each build
// interleaved, --benchmark_min_time=0.5, medians) at a load of 19 to 21 on
// 8 cores: 300 targets 17.3% -> 15.3%, 3,000 27.5% -> 28.0%, inset windows
// 28.9% -> 27.6%, each with a spread of 5 to 10 points between runs, so
// only the instruction counts say something. What bounds the rest: with
// 3,000 targets the host's own part of the labels (its screen objects copy
// the information text once per clickable field, the sector-file walk for
// the active runway ends of every runway field, the previous positions of
// the history dots) is about a sixth of the own work, the label fields and
// their measuring about a quarter, the drawing calls' bookkeeping (about 85
// instructions of state record per call) a tenth; with 300 the map walk
// (steps, kept pixels, the per-map checks) and the bookkeeping of its
// drawing calls.
//
// The simulator measures texts with fixed metrics (so that transcripts are
// the same on every system); the frames here measure with the system's fonts
// again, as in the host. Pinned (taskset -c 6) at a load of 3 on 8 cores,
// five runs, --benchmark_min_time=0.5, medians: 300 targets 14.9% outside
// rasterising (12.7-16.0%), 3,000 targets 26.7% (24.0-28.2%), the three
// inset windows 25.6% (25.4-27.1%). In time the own work is still about 1.7
// times its share of instructions.
//
// The stub library for the own work alone is bench/no_painting, built
// beside the benchmarks as libbench_no_painting.so: PaintRecord and
// CopyPixels (which stay exported for it) doing nothing. Preload it:
//   LD_PRELOAD=build/release/bench/libbench_no_painting.so (then as above)
// The callgrind command above times three frames; the instruction counts
// below are for those three.
//
// Then a cairo target came to paint in runs of 64 records, built in the
// queue's slots with what painting reads (16 was slower, 256 no better); the
// map walk kept its pens, fonts and symbol tools over the maps and selects
// them only when a primitive draws; one aircraft pass keeps its runway ends,
// alert look-ups, filler widths and label lists from target to target; the
// host simulator reuses its screen objects' storage, keeps its view's scales
// and walks a target's history from where it stopped. Own work (three
// frames, with the stub): 300 targets 22.9 -> 14.8 million instructions,
// 3,000 targets 77.6 -> 47.8 million, the three inset windows 63.7 -> 49.2
// million. By time (taskset -c 6, six alternations, load 1.4-2.7 on 8
// cores, --benchmark_min_time=0.5), medians (range): 300 targets 14.9%
// (14.4-15.8%) -> 10.6% (9.4-10.9%), 3,000 targets 26.6% -> 20.7%, inset
// windows 26.1% -> 23.5%.
//
// Later a pen's data became plain bytes (its dashes inline), so a queue
// slot takes it with one copy; and a symbol program became one flat list per
// symbol instead of a list per operation. Own work: 300 targets 14.8 -> 14.1
// million, 3,000 targets 47.7 -> 46.8 million; in time the flat symbols,
// whose operations no longer sit in allocations of their own, counted more
// than the instructions. By time, alternated six times with the build
// before (as above, load under 2), medians (range): 300 targets 10.1%
// (9.3-10.8%) -> 7.7% (7.3-9.3%), 3,000 targets 21.5% -> 19.1%
// (18.3-19.8%), inset windows (four runs) 22.0% -> 20.6%; frames 23.6, 52.4
// and 38.9 ms. When the machine's cores are slower (the same frames then
// take 37, 82 and 57 ms) every share is lower: 8.0% -> 6.2%, 19.9% ->
// 17.1%, 21.6% -> 19.3%. The simulator then came to keep a name's first
// record in its index slot (one cold list fewer per flight-plan look-up):
// 3,000 targets about half a point lower, inside the noise.
//
// What the own work's time is: it runs far slower per instruction than the
// rasteriser (about 4.7 million instructions take about 2 ms of a 24 ms
// frame with 300 targets), because every run of painting evicts the data it
// walks next: the map program's steps, their kept pixels and operands. With
// the painting stubbed the same frame's own work takes about 1.1 ms. With
// 3,000 targets perf_split.py puts the own work at about 23% of the frame:
// plug-in 10.4 points, the simulated host's calls 8.9 (finding a flight plan
// by callsign in its hash index, the targets' latest reports, its screen
// objects), the drawing layer's calls 3.9. With 300: plug-in 7.2 (all of it
// the map walk), drawing layer 2.4, simulated host 2.0. (Perf's unwinding
// slows the frame, so take these as proportions.) perf_split.py then
// counted standard-library code, such as the simulator's hash index, for
// the plug-in; counted for its caller, as it is now, the same profile gives
// plug-in 6.7 points, simulated host 10.7.
//
// Later the benchmark got 240 stands, D0 to D239, with the arrivals
// assigned all over them, as at a large airport. With them the stand alert
// of every arrival's label walked all the stands (about 2.8 million
// instructions a frame with 3,000 targets); it now finds the stand by name
// in the stands' index. The simulator came to find a name's records in one
// open-addressed table, to keep a target's latest report, its hot fields
// and a report's squawk within a cache line, and to write its screen
// objects' texts one after the other into a store per display (a label's
// fields share their symbol's tooltip) instead of moving tens of thousands
// of objects with their strings between two lists every frame. Own work
// with 3,000 targets and the stands (three frames, with the stub): 55.9 ->
// 46.4 million instructions. By time, alternated eight times with the
// build before (its benchmark given the same stands), medians (range):
// 3,000 targets 22.5% (18.8-23.3%) -> 17.8% (16.3-19.7%), frames 55 and
// 53 ms; 300 targets 7.6% -> 7.3%; inset windows (four runs) 20.4% ->
// 17.4%. Without the stands, in the slower machine state (80 ms frames),
// 3,000 targets came to 15.3-15.9%.
//
// What bounds the rest is the first read of data no cache holds, not
// instructions. callgrind's cache simulation, with the stub and a
// second-level cache like the measuring machine's:
//   valgrind --tool=callgrind --cache-sim=yes --LL=1048576,8,64
//     --D1=49152,12,64 --toggle-collect='*TimedFrame*' (then as above)
//   callgrind_annotate --show=DLmr,DLmw --sort=DLmr callgrind.out.*
// counts, with 3,000 targets, 73,600 misses of that cache a frame before
// and 42,400 after: the simulator's screen objects (about 27,000 with the
// copies of their texts) are gone. Of the 42,400: the simulated host's
// records 49% (about 7 lines of each target's record, plan and reports),
// the map walk 22% (the same every frame), host texts the plug-in reads
// first 13%, the plug-in's own data 7% (a label's stand assignment and the
// widths of its new texts), copies 5%, the drawing layer 4%. With the
// painting stubbed, the frame's own work takes about 100 to 300 ns for
// each of them.
//
// Then the stands got parked aircraft: the odd half held, the arrivals
// assigned to the even half, so that every arrival's stand alert asks
// whether its stand is held. A label found its arrival's assignment through
// a chain of four hash-map nodes, each read from memory after the painting
// before it, and then the stand through the stands' index; now the held
// first stands are collected once a pass, and the assignments are found
// through a compact table of the assignment map (made again after entries
// are added or removed). The text widths' table came to 32-byte slots,
// aligned, a short text inline. Own work (three frames, with the stub,
// 3,000 targets): 46.3 -> 46.4 million instructions; the change is in the
// reads from memory. With the stands free, as before, the share by the
// replay went from 18.8% to 16.4-16.8% (3,000 targets, ten alternations).
//
// The frame's painting is now also timed inside the frame (PaintSeconds():
// each run of queued records, each blit and each replay timed whole), which
// gives outside_share_in_frame. The replay takes longer than the frame's own
// painting of the same records (it paints them one by one from the recorded
// list, which it streams from memory, where the frame paints runs of 64
// from its queue's slots), so the replay's split counts about 2 to 3 points
// of the frame's own work as rasterising. The split in the frame moves by a
// few tenths of a point from run to run where the replay's moves by several
// points, but it moves with the machine's state (the same frames took 60 or
// 87 ms in one morning). Alternated six times with the build before this
// change, in one state (3,000-target frames of 77 ms), medians (range), by
// the replay and then in the frame: 300 targets 7.5% -> 8.3% (5.6-9.1%) and
// 11.2% -> 11.0% (10.9-11.5%); 3,000 targets 17.2% -> 16.8% (15.6-17.7%)
// and 20.1% -> 19.5% (19.4-19.8%); inset windows 18.7% -> 18.9% and 19.7%
// -> 19.8%. In the faster state (frames of 60 ms) the split in the frame
// was about 20% at 3,000 targets; in a slower one (87 ms) 16.7% at 3,000
// and 9.3% at 300. A profile of the 300-target frame (perf_split.py) puts
// 5.9 of its 9.1 points in the map walk and its drawing calls, waiting on
// the steps and kept pixels that each run of painting evicted; the aircraft
// are 3.1.
//
// With that steadier split the painting's run length was tried again
// (alternated, 24 and 51 ms frames): runs of 64, 128, 256, 512 and 1,024
// records gave 11.0%, 11.0%, 10.4%, 10.3% and 10.6% in the frame at 300
// targets, and 18.9-19.1%, 18.9%, 18.5%, 18.3% and 18.5% at 3,000; but
// the frames took as long (256 against 64, six alternations: 23.8 against
// 24.0 ms, 51.0 against 51.6, 39.2 against 39.3), and in one sitting in the
// slower state longer. A longer run moves waiting from the plug-in's data
// to the run's records without making the frame faster, so runs stay at 64.
//
// What painting's evictions cost, measured by timing the same frames with
// the stub preloaded (alternated four times with the plain frames, in a
// state of 24 and 50 ms frames, taskset -c 6): the own work alone takes
// 1.1-1.3 ms with 300 targets, 5.8-8.2 ms with 3,000 and 4.9-5.8 ms with
// the inset windows, against 2.6, 9.4-9.8 and 7.3-7.8 ms of the frames'
// time outside painting. So with 300 targets half the time outside
// rasterising is data fetched again after painting (under perf the map
// walk took 2.1 ms in the frame against 0.9 alone, the aircraft 0.9
// against 0.5): without it the split would be about 5%. By owner (perf_split.py, the same state): 300
// targets 11.5% outside = plug-in 7.6, drawing layer 2.2, simulated host
// 1.7; 3,000 targets 19.0% = plug-in 8.5, simulated host 7.4, drawing layer
// 3.1. Touching the next target's latest report before drawing the current
// one (so that its miss overlaps the drawing) gave nothing measurable and
// was left out.
//
// Then the map drawing came to find a layer's shown maps and their kept
// pixels before drawing any of them, so that the per-map checks (whether
// the map is shown, whether its program and pixels are still those of the
// map) read the 480 maps' records in one go and not each after a run of
// painting. Alternated with the build before (six times, taskset -c 6), in
// the frame: 300 targets 11.0% -> 10.3% (10.0-10.4%), the time outside
// painting 2.66 -> 2.43 ms where both ran in the same state; 3,000 targets
// 19.2% -> 18.6%; inset windows 20.1% -> 18.7%. Tried the same way and
// left out, as nothing moved: reading every target's name, latest report
// and plan before drawing any (the time outside painting went up by 0.6 ms
// with 3,000 targets: the data is read again when the target is drawn),
// and giving the names the maps look up (colours, line styles, symbols) a
// number shared by all programs, so that a drawing looks each up once
// rather than once per map. Painting runs of 32 records instead of 64,
// tried again with the change, were slower (six alternations: 300 targets
// 10.6% -> 11.1% in the frame, frames 23.8 -> 24.0 ms; 3,000 targets 18.8%
// -> 19.4%, 51.0 -> 52.0 ms).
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
