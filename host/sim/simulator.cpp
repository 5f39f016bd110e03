/*
 * Drives one plug-in module through a scripted run and records everything it does as transcript
 * events. The world of flight plans, radar targets, controllers, sector elements and displays is
 * built first. LoadModule or Attach then brings the plug-in in, and Start or Step advance a clock
 * one second at a time: due radar reports, OnTimer, scheduled actions, then display refreshes,
 * with pixels rendered only on frame seconds. Scripted actions such as clicks, keys, popup choices
 * and data changes go through OpenDisplay, CallDisplay and AfterAction. The Host* methods are
 * called back by the plug-in and change the world or popup_ state. callbackDisplay_ names the
 * display a callback belongs to, and SettleWorkers waits for the module's threads after each
 * callback.
 */
#include "host/sim/simulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "host/sim/access.h"
#include "host/sim/module_loader.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/gdi.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/text_metrics.h"
#include "platform/user.h"
#include "platform/worker.h"

namespace fs = std::filesystem;
using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CRadarTarget;
using EuroScopePlugIn::CPlugInHost;

namespace hostsim {

namespace {

// The one live simulator. The constructor sets it, the destructor clears it, and Active() hands it
// to free callbacks such as the host window procedure, which have no other way to reach it.
Simulator* gActiveSimulator = nullptr;

// How long the simulator waits for the plug-in's worker threads to finish
// before it goes on with the next callback.
constexpr auto kWorkerWait = std::chrono::seconds(60);

// How much one wheel notch that reaches the host zooms its display.
constexpr double kHostWheelZoom = 1.25;

// Integer midpoint, rounding toward zero; RECT{0,0,100,20} gives (50,10). Actions with no given
// point, and popup functions, use it as their click point.
POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Moves all four edges by the same delta, keeping the size; Drag uses it to carry an object's area
// along with the cursor.
RECT Offset(RECT r, int dx, int dy) {
  r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
  return r;
}

// Formats epoch seconds as UTC in ISO 8601. tm_year counts from 1900 and tm_mon from zero, so
// January comes out as "01".
std::string IsoTime(std::int64_t epoch) {
  const std::tm tm = platform::UtcTime(epoch);
  return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}Z", tm.tm_year + 1900, tm.tm_mon + 1,
                     tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// Lowercase "#rrggbb"; a colour with red 255, green 128 and blue 0 gives "#ff8000".
std::string Hex(COLORREF c) {
  return fmt::format("#{:02x}{:02x}{:02x}", GetRValue(c), GetGValue(c), GetBValue(c));
}

// The host window's own procedure: the end of the chain a key or mouse
// message runs through after the plug-in's procedure passed it on.
LRESULT HostWindowProcedure(HWND, UINT message, WPARAM wParam, LPARAM) {
  // A key reaching here is one the plug-in did not swallow, so it is logged as hostKey. Without an
  // active simulator it is dropped, and 0 tells the caller the message was handled.
  if (Simulator* sim = Simulator::Active())
    sim->transcript().Add(EventBuilder(sim->now(), "hostKey")
                              .Int("message", message)
                              .Int("key", static_cast<std::int64_t>(wParam)));
  return 0;
}

}  // namespace

// Null whenever no Simulator object exists.
Simulator* Simulator::Active() { return gActiveSimulator; }

// The slot is checked before it is taken, so a second construction throws and leaves the first
// simulator registered.
Simulator::Simulator(SimOptions options) : options_(std::move(options)) {
  if (gActiveSimulator) throw std::logic_error("only one host simulator may exist at a time");
  gActiveSimulator = this;
  // Each run starts from a cleared platform user state; the destructor clears it again for
  // whatever runs next.
  platform::ResetUserState();
  // Texts measure alike on every machine and system: what the plug-in lays
  // out, and so the transcript, does not follow the fonts installed.
  platform::SetFixedTextMetrics(true);
  // Every message box the plug-in opens is logged and answered IDOK at once, so a run never waits
  // on a person.
  platform::SetMessageBoxSink([this](const platform::MessageBoxCall& box) {
    transcript_.Add(Event("messageBox")
                        .Str("caption", box.caption)
                        .Str("text", box.text)
                        .Int("type", box.type)
                        .Flag("owner", box.hasOwner));
    return IDOK;
  });
}

// Teardown order: the plug-in is unloaded while displays and module still exist, then back bitmaps
// and the host window are freed, then the platform globals go back to system fonts, measured text
// and the recording backend. The singleton is cleared last.
Simulator::~Simulator() {
  Unload();
  for (auto& d : world_.displays) {
    if (d.background) platform::DeleteSurfaceDC(d.background);
    d.background = nullptr;
  }
  if (hostWindow_) platform::DestroyHostWindow(hostWindow_);
  platform::ResetUserState();
  platform::UseSystemFontFamilies();
  platform::SetFixedTextMetrics(false);
  platform::SetScreenBackend(platform::Backend::Recording);
  std::error_code ec;
  // Only a temporary run folder is deleted. The output folder's plugin subfolder stays for
  // inspection, and the error_code form keeps a failed delete from throwing out of the destructor.
  if (!runFolder_.empty() && ownsRunFolder_) fs::remove_all(runFolder_, ec);
  gActiveSimulator = nullptr;
}

// ---- Building the world ----

FlightPlanRecord& Simulator::AddFlightPlan(const std::string& callsign) {
  // A new plan correlates with a radar target of its callsign that has no plan yet. FindTarget's
  // answer is tried first. If that target is already taken, the loop scans every target for a free
  // one with the same callsign; it stops acting once p.target is set.
  auto& p = world_.flightPlans.emplace_back();
  p.callsign = callsign;
  if (RadarTargetRecord* t = world_.FindTarget(callsign); t && !t->plan) world_.Correlate(p, *t);
  for (auto& t : world_.targets)
    if (!p.target && !t.plan && t.callsign == callsign) world_.Correlate(p, t);
  return p;
}

RadarTargetRecord& Simulator::AddRadarTarget(const std::string& callsign,
                                             const std::string& systemId) {
  // Without a given system id the target gets its 1-based place in the target list, so the third
  // target added becomes "3".
  auto& t = world_.targets.emplace_back();
  t.callsign = callsign;
  t.systemId = systemId.empty() ? std::to_string(world_.targets.size()) : systemId;
  // Only the first connected, uncorrelated plan of the callsign is taken; break keeps a second
  // plan of the same name free.
  for (auto& p : world_.flightPlans)
    if (p.connected && !p.target && p.callsign == callsign) {
      world_.Correlate(p, t);
      break;
    }
  return t;
}

RadarReport& Simulator::AddReport(RadarTargetRecord& target, std::int64_t t, double latitude,
                                  double longitude) {
  // The search covers only reports not yet received and finds the first one later than t, so a
  // report at a second already present goes after it. With reports at 10, 20 and 30, received 1
  // and t 20, the new one lands before 30.
  auto it = std::upper_bound(target.reports.begin() + static_cast<std::ptrdiff_t>(target.received),
                             target.reports.end(), t,
                             [](std::int64_t time, const RadarReport& r) { return time < r.time; });
  RadarReport r;
  // The new report copies its predecessor, or its successor when it becomes the first, so only
  // time and position differ and every other field carries over.
  if (!target.reports.empty()) r = it == target.reports.begin() ? *it : *(it - 1);
  r.time = t;
  r.position = MakePosition(latitude, longitude);
  auto& added = *target.reports.insert(it, r);
  // Cached pointers into the report list are cleared, because the insert changes which reports are
  // latest and previous.
  target.lastPreviousReport = nullptr;
  target.ForgetLatest();
  // Reports at or before the current second are history already.
  if (started_ && t <= world_.now) ++target.received;
  return added;
}

ControllerRecord& Simulator::AddController(const std::string& callsign,
                                           const std::string& positionId, int facility,
                                           double frequency) {
  auto& c = world_.controllers.emplace_back();
  c.callsign = callsign;
  c.positionId = positionId;
  c.facility = facility;
  c.frequency = frequency;
  return c;
}

SectorElementRecord& Simulator::AddSectorElement(int type, const std::string& name) {
  auto& e = world_.elements.emplace_back();
  // Index is the element's zero-based place in the element list.
  e.index = world_.elements.size() - 1;
  e.type = type;
  e.name = name;
  return e;
}

SectorElementRecord& Simulator::AddRunway(const std::string& airport, const std::string& end0,
                                          const std::string& end1, CPosition threshold0,
                                          CPosition threshold1) {
  // Named from both ends, so ends "09" and "27" give "09 - 27".
  auto& e = AddSectorElement(EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY, end0 + " - " + end1);
  e.airport = airport;
  e.runway[0] = end0;
  e.runway[1] = end1;
  e.positions = {threshold0, threshold1};
  return e;
}

DisplayRecord& Simulator::AddDisplay(const std::string& type,
                                     std::map<std::string, std::string> settings) {
  auto& d = world_.displays.emplace_back();
  // Index is zero-based and the name 1-based: the first display of type "Radar" is index 0, named
  // "Radar 1".
  d.index = static_cast<int>(world_.displays.size()) - 1;
  d.type = type;
  d.name = type + " " + std::to_string(d.index + 1);
  d.settings = std::move(settings);
  return d;
}

// ---- The plug-in ----

bool Simulator::PrepareRunFolder(const std::string& modulePath, std::string& loadPath,
                                 std::string* error) {
  // Without a data folder the module is loaded from where it lies and no run folder is made.
  loadPath = modulePath;
  if (options_.dataFolder.empty()) return true;
  // The plug-in finds its data next to its module file: the module is loaded
  // through a link in a folder that links every entry of the data folder.
  std::error_code ec;
  const fs::path data = fs::absolute(options_.dataFolder, ec);
  if (ec || !fs::is_directory(data, ec)) {
    if (error) *error = "data folder " + options_.dataFolder + " does not exist";
    return false;
  }
  // Given an output folder, the run folder is <output>/plugin, emptied first and kept after the
  // run. Otherwise a fresh temporary folder is made, which the destructor deletes.
  if (!options_.outputFolder.empty()) {
    runFolder_ = (fs::absolute(options_.outputFolder) / "plugin").string();
    fs::remove_all(runFolder_, ec);
    fs::create_directories(runFolder_, ec);
    ownsRunFolder_ = false;
  } else {
    std::string folder = MakeTemporaryFolder();
    if (folder.empty()) {
      if (error) *error = "cannot make a folder for the plug-in";
      return false;
    }
    runFolder_ = folder;
    ownsRunFolder_ = true;
  }
  // Each top-level entry of the data folder appears in the run folder under its own name, so the
  // plug-in finds its files next to its module.
  for (const auto& entry : fs::directory_iterator(data, ec))
    LinkOrCopy(entry.path(), fs::path(runFolder_) / entry.path().filename(), ec);
  const fs::path module = fs::absolute(modulePath, ec);
  const fs::path link = fs::path(runFolder_) / module.filename();
  // Any entry already under the module's file name is removed first, so the module link always
  // takes that name.
  fs::remove(link, ec);
  LinkOrCopy(module, link, ec);
  // An error left in ec stops the load, and the message names the run folder.
  if (ec) {
    if (error) *error = "cannot link the module into " + runFolder_ + ": " + ec.message();
    return false;
  }
  // The module is opened through the link, so its own location points into the run folder.
  loadPath = link.string();
  return true;
}

bool Simulator::LoadModule(const std::string& path, std::string* error) {
  // Only one plug-in per simulator. init_ is checked too, because Attach can install one without a
  // module file.
  if (module_ || init_) {
    if (error) *error = "a plug-in is loaded already";
    return false;
  }
  std::string loadPath;
  if (!PrepareRunFolder(path, loadPath, error)) return false;
  std::string reason;
  void* module = OpenModule(loadPath, &reason);
  if (!module) {
    if (error) *error = "cannot load " + path + ": " + reason;
    return false;
  }
  // Both entry points are required. The module is closed when either is missing, so a refused
  // module keeps no handle open.
  auto init = reinterpret_cast<InitFunction>(ModuleSymbol(module, kInitSymbol));
  auto exit = reinterpret_cast<ExitFunction>(ModuleSymbol(module, kExitSymbol));
  if (!init || !exit) {
    CloseModule(module);
    if (error) *error = path + " does not export EuroScopePlugInInit and EuroScopePlugInExit";
    return false;
  }
  module_ = module;
  // Writing the header first makes "start" the transcript's first event, ahead of "load".
  Header();
  transcript_.Add(Event("load").Str("module", fs::path(path).filename().string()));
  Attach(init, exit);
  return true;
}

// Attach also serves plug-ins linked in directly, given as two function pointers with no module_.
// Header does nothing when LoadModule already wrote it.
void Simulator::Attach(InitFunction init, ExitFunction exit) {
  Header();
  init_ = init;
  exit_ = exit;
  // The init function's address identifies the module when the platform counts or stops the worker
  // threads it started.
  moduleAddress_ = reinterpret_cast<const void*>(init);
  // Fonts, random seed and clock are set before init, so the plug-in's constructor already sees
  // the run's fonts, random numbers and time.
  platform::SetInstalledFontFamilies(options_.fonts);
  platform::SeedRandom(options_.seed);
  SetClock();
  EuroScopePlugIn::CPlugIn* object = nullptr;
  init_(&object);
  // Threads started during init finish before the registration checks and any later callback.
  SettleWorkers();
  if (!object) {
    Problem("EuroScopePlugInInit returned no plug-in object");
  } else if (!plugin_ || plugin_->object != object) {
    Problem("the plug-in object did not register through the CPlugIn constructor");
  }
  // The object is kept even after a problem, so the run goes on calling it.
  object_ = object;
}

void Simulator::Unload() {
  // Nothing to do when no plug-in was attached.
  if (!init_) return;
  // Displays close before the exit call, so the plug-in removes its screens while its code is
  // still loaded.
  for (auto& d : world_.displays) CloseDisplay(d.index);
  exit_();
  transcript_.Add(Event("unload"));
  // HostPluginDestroyed clears object_ when the object is destroyed, so a non-null object here
  // survived the exit call.
  if (object_) Problem("EuroScopePlugInExit left the plug-in object alive");
  object_ = nullptr;
  // Worker threads are stopped, with up to ten seconds allowed, before the module is closed, since
  // their code lives in it.
  if (moduleAddress_ && !platform::StopModuleWorkers(moduleAddress_, std::chrono::seconds(10)))
    Problem("worker threads of the plug-in still run after unload");
  if (module_) CloseModule(module_);
  module_ = nullptr;
  init_ = nullptr;
  exit_ = nullptr;
  moduleAddress_ = nullptr;
}

// Polls every millisecond until none of the module's worker threads runs, so work the plug-in
// hands to threads lands before the next callback or event. After kWorkerWait it logs a problem
// and returns with the threads still running.
void Simulator::SettleWorkers() {
  if (!moduleAddress_) return;
  const auto deadline = std::chrono::steady_clock::now() + kWorkerWait;
  while (platform::RunningModuleWorkers(moduleAddress_) > 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      Problem("worker threads of the plug-in did not finish within a minute");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// ---- Running ----

void Simulator::SetClock() { platform::SetCurrentSeconds(world_.startEpoch + world_.now); }

// The header is written once only; its time is the run's start epoch plus the current second.
void Simulator::Header() {
  if (headerWritten_) return;
  headerWritten_ = true;
  transcript_.Add(Event("start")
                      .Str("scenario", options_.name)
                      .Str("time", IsoTime(world_.startEpoch + world_.now))
                      .Int("seed", options_.seed));
}

// Start runs once only. With no frames scheduled and drawing not recorded, all drawing is
// discarded; ScheduleFrame switches to pixels later if needed.
void Simulator::Start() {
  if (started_) return;
  started_ = true;
  if (frames_.empty() && !options_.recordDrawing) platform::SetScreenBackend(platform::Backend::Discard);
  SetClock();
  Header();
  // The host window takes the first display's size, or 1280 by 800 without displays.
  int width = 1280, height = 800;
  if (!world_.displays.empty())
    width = world_.displays[0].width, height = world_.displays[0].height;
  hostWindow_ = platform::CreateHostWindow(options_.windowTitle, RECT{0, 0, width, height},
                                           &HostWindowProcedure);
  platform::SetActiveHostWindow(hostWindow_);
  platform::SetFocusWindow(hostWindow_);
  // Order matters: displays open before reports, so screens see the first position updates.
  // Actions for the current second run next, and the first refresh draws every open display.
  OpenDisplays();
  ReceiveReports(true);
  RunActions(world_.now);
  RefreshDue(true);
}

// One second: the clock moves first, so every callback of the step sees the new time. Then
// displays added since open, due reports arrive, OnTimer gets the new second, and actions for it
// run after OnTimer and before the refresh.
void Simulator::Step() {
  if (!started_) Start();
  ++world_.now;
  SetClock();
  OpenDisplays();
  ReceiveReports(false);
  if (object_) {
    object_->OnTimer(static_cast<int>(world_.now));
    SettleWorkers();
  }
  RunActions(world_.now);
  RefreshDue(false);
}

// When t is not after the current second this only starts the run; otherwise it steps until now
// equals t.
void Simulator::RunUntil(std::int64_t t) {
  if (!started_) Start();
  while (world_.now < t) Step();
}

void Simulator::Schedule(std::int64_t t, std::function<void()> action) {
  // scheduleOrder_ grows with each call and orders actions due in the same second by when they
  // were scheduled.
  scheduled_.push_back(Scheduled{t, scheduleOrder_++, std::move(action)});
}

// Each frame second is kept once, whatever the number of calls.
void Simulator::ScheduleFrame(std::int64_t t) {
  if (std::find(frames_.begin(), frames_.end(), t) == frames_.end()) frames_.push_back(t);
  // Off-screen pictures must have pixels to be shown in a frame.
  platform::SetScreenBackend(platform::Backend::Cairo);
}

// Each pass takes the earliest due action, lowest order first among equals. With A at second 5
// (order 0) and B at 3 (order 1), RunActions(5) runs B, then A. An action scheduled during the
// loop for a second not after t runs in the same call.
void Simulator::RunActions(std::int64_t t) {
  // Actions may schedule further actions: take the due ones in order, one at a time.
  for (;;) {
    auto due = scheduled_.end();
    for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it)
      if (it->t <= t && (due == scheduled_.end() || it->t < due->t ||
                         (it->t == due->t && it->order < due->order)))
        due = it;
    if (due == scheduled_.end()) return;
    // The action is moved out and its entry erased before the call, so the action can add entries
    // without touching its own.
    auto action = std::move(due->action);
    scheduled_.erase(due);
    action();
  }
}

void Simulator::OpenDisplays() {
  for (auto& d : world_.displays) {
    // Opened or closed displays are skipped. A closed display never reopens, and a display added
    // later opens on the next Step.
    if (d.screen || d.closed) continue;
    // A display added without its own radar area takes the whole window.
    const RECT untouched{0, 0, 1280, 800};
    // A radar area still equal to {0,0,1280,800} counts as unset and becomes the display's full
    // size. A chat area with top and bottom both 800 likewise becomes an empty strip at the bottom
    // edge.
    if (d.radarArea.left == untouched.left && d.radarArea.top == untouched.top &&
        d.radarArea.right == untouched.right && d.radarArea.bottom == untouched.bottom)
      d.radarArea = RECT{0, 0, d.width, d.height};
    if (d.chatArea.top == 800 && d.chatArea.bottom == 800)
      d.chatArea = RECT{0, d.height, d.width, d.height};
    // The loop has no break, so when a type name was registered twice the last registration
    // counts.
    const PluginRecord::DisplayType* type = nullptr;
    if (plugin_)
      for (const auto& dt : plugin_->displayTypes)
        if (dt.name == d.type) type = &dt;
    // Without a plug-in object or a registered type the display is marked closed for good and a
    // problem is logged.
    if (!object_ || !type) {
      d.closed = true;
      Problem("display \"" + d.name + "\" has type \"" + d.type +
              "\" that no plug-in registered; it stays closed");
      continue;
    }
    auto* screen =
        object_->OnRadarScreenCreated(d.type.c_str(), type->needRadarContent, type->geoReferenced,
                                      type->canBeSaved, type->canBeCreated);
    transcript_.Add(Event("displayCreated")
                        .Int("display", d.index)
                        .Str("type", d.type)
                        .Str("name", d.name)
                        .Flag("accepted", screen != nullptr));
    // The plug-in may refuse by returning no screen; the display is then closed for good.
    if (!screen) {
      d.closed = true;
      continue;
    }
    // The screen is bound to its display record and plug-in before any callback on it, so host
    // calls made from those callbacks find both.
    CPlugInHost::SetDisplay(*screen, &d);
    CPlugInHost::SetPlugIn(*screen, object_);
    d.screen = screen;
    // The first refresh therefore draws the back bitmap.
    d.backgroundDirty = true;
    // Host calls made during OnAsrContentLoaded are credited to this display; afterwards no
    // display is current.
    callbackDisplay_ = d.index;
    screen->OnAsrContentLoaded(true);
    callbackDisplay_ = -1;
  }
}

// Targets past their end second are gone for good and lose the selection. Otherwise received moves
// past every report due by now. Reports at 0 and 5 with received 1 at second 5 give received 2, a
// fresh report, and one position update to the plug-in and each open screen.
void Simulator::ReceiveReports(bool all) {
  for (auto& t : world_.targets) {
    if (t.gone) continue;
    // A target with an end second vanishes at that second, not after it.
    if (t.until && world_.now >= *t.until) {
      t.gone = true;
      if (world_.aselTarget == &t) world_.aselTarget = nullptr;
      continue;
    }
    bool fresh = false;
    while (t.received < t.reports.size() && t.reports[t.received].time <= world_.now) {
      ++t.received;
      fresh = true;
    }
    // all, used by Start, also updates targets whose reports were received earlier. Without a
    // plug-in object the count still advances but nobody is called.
    if (!(fresh || (all && t.received > 0)) || !object_) continue;
    object_->OnRadarTargetPositionUpdate(CPlugInHost::ForTarget(&t));
    for (auto& d : world_.displays)
      if (d.screen) d.screen->OnRadarTargetPositionUpdate(CPlugInHost::ForTarget(&t));
  }
  // Threads started by the position updates finish before the step goes on.
  SettleWorkers();
}

bool Simulator::FrameDue() const {
  return std::find(frames_.begin(), frames_.end(), world_.now) != frames_.end();
}

// A display refreshes on the first call, on every multiple of refreshInterval (interval 5 gives
// seconds 5, 10, 15), on frame seconds, or when it asked. Interval 0 leaves only the first call,
// frames and requests. On a frame second every refreshed display renders.
void Simulator::RefreshDue(bool first) {
  const bool frame = FrameDue();
  const bool regular =
      first || (options_.refreshInterval > 0 && world_.now % options_.refreshInterval == 0);
  for (auto& d : world_.displays)
    if (d.screen && (regular || frame || d.refreshRequested || d.backgroundDirty))
      Refresh(d.index, frame);
}

// Runs after actions: only displays that requested a refresh or need their background redrawn are
// drawn.
void Simulator::RefreshRequested() {
  for (auto& d : world_.displays)
    if (d.screen && (d.refreshRequested || d.backgroundDirty)) Refresh(d.index, false);
}

namespace {

// A frame lists its texts, its own and the background's; the pixels carry
// everything else, so a surface with pixels keeps no other record. Windows
// surfaces are plain bitmaps that keep no records at all.
#ifdef _WIN32
void KeepFrameRecords(HDC) {}
#else
// Only text drawing is recorded on such a surface, the one thing RenderFrame reads back from it.
void KeepFrameRecords(HDC dc) { platform::KeepRecordsOf(dc, {platform::DrawOp::Text}); }
#endif

}  // namespace

// Nothing happens for a display that is not open. callbackDisplay_ is saved and restored, not
// reset to -1, because a refresh can run inside another callback.
void Simulator::Refresh(int display, bool render) {
  DisplayRecord* d = OpenDisplay(display, nullptr);
  if (!d) return;
  const int previous = callbackDisplay_;
  callbackDisplay_ = d->index;
  lastRefreshed_ = d->index;
  d->refreshRequested = false;
  ++d->refreshes;
  // Screen objects are pruned before the plug-in adds this pass's ones; the call with true runs
  // only when the back bitmap is redrawn.
  d->DropObjects(false);
  const bool background = d->backgroundDirty;
  transcript_.Add(Event("refresh").Int("display", d->index).Flag("background", background));
  if (background) {
    d->backgroundDirty = false;
    d->DropObjects(true);
    if (d->background) platform::DeleteSurfaceDC(d->background);
    // A new back bitmap on the current backend replaces the old one and stays in the record across
    // refreshes until the next redraw or the destructor. drawingBackground_ marks objects added
    // during this pass as background ones.
    d->background = platform::CreateSurfaceDC(d->width, d->height, platform::ScreenBackend(), true);
    KeepFrameRecords(d->background);
    drawingBackground_ = true;
    d->screen->OnRefresh(d->background, EuroScopePlugIn::REFRESH_PHASE_BACK_BITMAP);
    drawingBackground_ = false;
  }
  // Only a frame is looked at: between frames the display's drawing, and what
  // is blitted onto it, goes nowhere.
  HDC dc = platform::CreateSurfaceDC(d->width, d->height,
                                     render ? platform::Backend::Cairo : platform::Backend::Discard, render);
  // The radar screen's context draws texts without a background box unless
  // the plug-in asks for one.
  SetBkMode(dc, TRANSPARENT);
  KeepFrameRecords(dc);
  // The back bitmap is copied in only when rendering; otherwise the phases draw on a discard
  // surface.
  if (render && d->background) BitBlt(dc, 0, 0, d->width, d->height, d->background, 0, 0, SRCCOPY);
  // Every phase from before-tags to after-lists runs in order; the loop stops early if a callback
  // closed the display and cleared its screen.
  for (int phase = EuroScopePlugIn::REFRESH_PHASE_BEFORE_TAGS;
       phase <= EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS && d->screen; ++phase)
    d->screen->OnRefresh(dc, phase);
  if (render) RenderFrame(*d, dc);
  platform::DeleteSurfaceDC(dc);
  callbackDisplay_ = previous;
  // Threads started while drawing finish before screen objects are listed, so the listing is
  // complete.
  SettleWorkers();
  if (options_.recordScreenObjects) RecordScreenObjects(d->index);
}

// Frames are numbered from 1 over the whole run. Frame 3 drawn at second 42 on display 0 is
// written to frames/0003-t42-d0.png. Without an output folder no file is written and the event's
// png is empty.
void Simulator::RenderFrame(DisplayRecord& d, HDC dc) {
  ++frameCount_;
  std::string png;
  if (!options_.outputFolder.empty()) {
    const fs::path folder = fs::path(options_.outputFolder) / "frames";
    std::error_code ec;
    fs::create_directories(folder, ec);
    png = fmt::format("frames/{:04d}-t{}-d{}.png", frameCount_, world_.now, d.index);
    if (!platform::WritePng(dc, (fs::path(options_.outputFolder) / png).string()))
      Problem("cannot write " + png);
  }
  transcript_.Add(Event("frame").Int("display", d.index).Str("png", png));
  // Each text drawn on the surface becomes one event. Texts with a blit depth above zero came from
  // the back bitmap and are flagged as background.
  for (const auto& t : platform::DrawnTexts(dc)) {
    transcript_.Add(Event("text")
                        .Int("display", d.index)
                        .Int("x", t.at.x)
                        .Int("y", t.at.y)
                        .Str("text", t.text)
                        .Str("colour", Hex(t.colour))
                        .Flag("background", t.blitDepth > 0));
  }
}

// ---- Actions ----

bool Simulator::Fail(const std::string& action, const std::string& reason) {
  // Returns false, so action methods can end with `return Fail(...)`.
  transcript_.Add(Event("actionFailed").Str("action", action).Str("reason", reason));
  return false;
}

// A display counts only when it is in range, has a screen and is not closed. A null action name
// makes this a silent lookup with no failure event.
DisplayRecord* Simulator::OpenDisplay(int index, const char* action) {
  if (index >= 0 && index < static_cast<int>(world_.displays.size())) {
    DisplayRecord& d = world_.displays[index];
    if (d.screen && !d.closed) return &d;
  }
  if (action) Fail(action, fmt::format("display {} is not open", index));
  return nullptr;
}

// All foreground objects are searched before any background one, each set from last added to
// first, so a foreground object hides a background one of the same type and id.
const ScreenObject* Simulator::FindObject(DisplayRecord& d, int type, const std::string& id) {
  // The object drawn last lies on top.
  for (auto it = d.objects.rbegin(); it != d.objects.rend(); ++it)
    if (!it->background && it->type == type && it->id == id) return &*it;
  for (auto it = d.objects.rbegin(); it != d.objects.rend(); ++it)
    if (it->background && it->type == type && it->id == id) return &*it;
  return nullptr;
}

// Shared start of every object action: start the run, find the display and the object, and pick
// the point. The object's id, area and moveable flag are copied out, because the list can change
// during the callbacks that follow.
bool Simulator::ObjectAction(const char* name, int display, int type, const std::string& id,
                             std::optional<POINT> point, DisplayRecord*& d, ActedObject& object,
                             POINT& pt) {
  if (!started_) Start();
  d = OpenDisplay(display, name);
  if (!d) return false;
  const ScreenObject* found = FindObject(*d, type, id);
  if (!found)
    return Fail(name, fmt::format("display {} has no screen object of type {} with id \"{}\"",
                                  display, type, id));
  object = ActedObject{std::string(found->id), found->area, found->moveable};
  // The cursor is put on the point, so a plug-in that reads the cursor position sees the clicked
  // spot.
  pt = point ? *point : CentreOf(object.area);
  platform::SetCursorPosition(pt);
  return true;
}

// Runs after every action that reaches the plug-in. Unless redraws are held, displays that asked
// for a refresh are drawn at once and do not wait for the next second.
void Simulator::AfterAction() {
  SettleWorkers();
  if (!redrawsHeld_) RefreshRequested();
}

EventBuilder Simulator::ObjectEvent(const char* name, int display, int type,
                                    const std::string& id) const {
  return Event("action").Str("do", name).Int("display", display).Int("type", type).Str("id", id);
}

// The display is current only during the callback, then no display is; after that, threads settle
// and requested refreshes are drawn.
void Simulator::CallDisplay(int display, const std::function<void()>& callback) {
  callbackDisplay_ = display;
  callback();
  callbackDisplay_ = -1;
  AfterAction();
}

// Button down, button up, then click, in that order. The later calls check the screen again
// because an earlier callback may have closed the display.
bool Simulator::Click(int display, int type, const std::string& id, int button,
                      std::optional<POINT> point) {
  DisplayRecord* d = nullptr;
  ActedObject o;
  POINT pt;
  if (!ObjectAction("click", display, type, id, point, d, o, pt)) return false;
  transcript_.Add(ObjectEvent("click", display, type, id).Int("button", button).Point("point", pt));
  CallDisplay(display, [&] {
    d->screen->OnButtonDownScreenObject(type, o.id.c_str(), pt, o.area, button);
    if (d->screen) d->screen->OnButtonUpScreenObject(type, o.id.c_str(), pt, o.area, button);
    if (d->screen) d->screen->OnClickScreenObject(type, o.id.c_str(), pt, o.area, button);
  });
  return true;
}

bool Simulator::DoubleClick(int display, int type, const std::string& id, int button,
                            std::optional<POINT> point) {
  DisplayRecord* d = nullptr;
  ActedObject o;
  POINT pt;
  if (!ObjectAction("doubleClick", display, type, id, point, d, o, pt)) return false;
  transcript_.Add(
      ObjectEvent("doubleClick", display, type, id).Int("button", button).Point("point", pt));
  CallDisplay(display, [&] {
    d->screen->OnDoubleClickScreenObject(type, o.id.c_str(), pt, o.area, button);
  });
  return true;
}

bool Simulator::Hover(int display, int type, const std::string& id, std::optional<POINT> point) {
  DisplayRecord* d = nullptr;
  ActedObject o;
  POINT pt;
  if (!ObjectAction("hover", display, type, id, point, d, o, pt)) return false;
  transcript_.Add(ObjectEvent("hover", display, type, id).Point("point", pt));
  CallDisplay(display, [&] { d->screen->OnOverScreenObject(type, o.id.c_str(), pt, o.area); });
  return true;
}

// The object is grabbed at its centre. steps is at least 1, and each step moves by integer
// division, so (0,0) to (10,0) in 3 steps passes x = 3, 6 and 10. Only the last call reports the
// move as finished.
bool Simulator::Drag(int display, int type, const std::string& id, POINT to, int steps) {
  DisplayRecord* d = nullptr;
  ActedObject o;
  POINT from;
  if (!ObjectAction("drag", display, type, id, std::nullopt, d, o, from)) return false;
  if (!o.moveable) return Fail("drag", fmt::format("screen object \"{}\" is not moveable", id));
  steps = std::max(1, steps);
  transcript_.Add(ObjectEvent("drag", display, type, id)
                      .Point("from", from)
                      .Point("to", to)
                      .Int("steps", steps));
  CallDisplay(display, [&] {
    // The drag begins where the object was grabbed, then moves in steps.
    d->screen->OnMoveScreenObject(type, o.id.c_str(), from, o.area, false);
    for (int i = 1; i <= steps && d->screen; ++i) {
      const POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
      platform::SetCursorPosition(p);
      d->screen->OnMoveScreenObject(type, o.id.c_str(), p,
                                    Offset(o.area, p.x - from.x, p.y - from.y), i == steps);
    }
  });
  return true;
}

// The first entry with exactly this text is chosen; a disabled one fails in ChooseIndex.
bool Simulator::Choose(const std::string& text) {
  if (!popup_.open || popup_.edit) return Fail("choose", "no popup list is open");
  for (std::size_t i = 0; i < popup_.entries.size(); ++i)
    if (popup_.entries[i].text == text) return ChooseIndex(static_cast<int>(i));
  return Fail("choose", "the popup list has no entry \"" + text + "\"");
}

bool Simulator::ChooseIndex(int index) {
  if (!popup_.open || popup_.edit) return Fail("choose", "no popup list is open");
  if (index < 0 || index >= static_cast<int>(popup_.entries.size()))
    return Fail("choose", fmt::format("the popup list has no entry {}", index));
  const PopupEntry entry = popup_.entries[index];
  if (entry.disabled) return Fail("choose", "entry \"" + entry.text + "\" is disabled");
  // The popup is copied and closed before delivery, so a function that opens a new popup
  // overwrites popup_ without losing this one's area and display.
  const Popup popup = popup_;
  popup_.open = false;
  transcript_.Add(Event("action").Str("do", "choose").Str("text", entry.text).Int("index", index));
  // The function gets the popup area's centre as its point, and the display that was current when
  // the popup opened as its context.
  DeliverFunction(entry.functionId, entry.text, CentreOf(popup.area), popup.area, popup.context,
                  "popup");
  AfterAction();
  return true;
}

// Edit popups take any text. It goes to the edit's function the way a list entry's text does.
bool Simulator::EnterText(const std::string& text) {
  if (!popup_.open || !popup_.edit) return Fail("edit", "no popup edit is open");
  const Popup popup = popup_;
  popup_.open = false;
  transcript_.Add(Event("action").Str("do", "edit").Str("text", text));
  DeliverFunction(popup.editFunction, text, CentreOf(popup.area), popup.area, popup.context,
                  "edit");
  AfterAction();
  return true;
}

// Closes without calling any function; the event records whether a popup was open at all.
void Simulator::ClosePopup() {
  transcript_.Add(Event("action").Str("do", "closePopup").Flag("open", popup_.open));
  popup_.open = false;
}

// The wheel goes to the host window through the platform. reached means the plug-in passed it on,
// and only then does the host display zoom.
void Simulator::Wheel(int display, int notches, POINT point) {
  if (!started_) Start();
  transcript_.Add(Event("action")
                      .Str("do", "wheel")
                      .Int("display", display)
                      .Int("notches", notches)
                      .Point("point", point));
  platform::SetCursorPosition(point);
  const bool reached = platform::DeliverMouseWheel(notches * WHEEL_DELTA, point, hostWindow_);
  EventBuilder event = Event("wheel").Flag("reachedHost", reached);
  // A wheel turn the plug-in lets through zooms the host's own display
  // about its centre, and its background is drawn anew.
  DisplayRecord* d = reached ? OpenDisplay(display, nullptr) : nullptr;
  if (d) {
    // Each notch multiplies the scale by 1.25: two notches give 1.5625 times, one notch back gives
    // 0.8 times.
    d->scale *= std::pow(kHostWheelZoom, notches);
    d->backgroundDirty = true;
    event.Num("scale", d->scale);
  }
  transcript_.Add(event);
  AfterAction();
}

// Modifier and key states are set first, so a plug-in that asks for key state during the message
// sees them. The SYS message variants go out when alt is held.
void Simulator::KeyPress(int display, int virtualKey, bool shift, bool control, bool alt) {
  if (!started_) Start();
  transcript_.Add(Event("action")
                      .Str("do", "key")
                      .Int("display", display)
                      .Int("key", virtualKey)
                      .Flag("shift", shift)
                      .Flag("control", control)
                      .Flag("alt", alt));
  platform::SetKeyDown(VK_SHIFT, shift);
  platform::SetKeyDown(VK_CONTROL, control);
  platform::SetKeyDown(VK_MENU, alt);
  platform::SetKeyDown(virtualKey, true);
  const LPARAM lp = platform::KeyLParam(alt, false);
  callbackDisplay_ = display;
  platform::SendKeyMessage(hostWindow_, alt ? WM_SYSKEYDOWN : WM_KEYDOWN,
                           static_cast<WPARAM>(virtualKey), lp);
  platform::SetKeyDown(virtualKey, false);
  platform::SendKeyMessage(hostWindow_, alt ? WM_SYSKEYUP : WM_KEYUP,
                           static_cast<WPARAM>(virtualKey), lp);
  callbackDisplay_ = -1;
  // Every key is released afterwards, so no modifier stays down into the next action.
  platform::ReleaseAllKeys();
  AfterAction();
}

// Acts as another controller writing the scratch pad: the plan changes first, then the plug-in and
// each open screen are told.
bool Simulator::ScratchPadFromOther(const std::string& callsign, const std::string& text,
                                    const std::string& sender) {
  FlightPlanRecord* p = world_.FindPlan(callsign);
  if (!p) return Fail("scratchPad", "no flight plan " + callsign);
  transcript_.Add(Event("action")
                      .Str("do", "scratchPad")
                      .Str("callsign", callsign)
                      .Str("text", text)
                      .Str("by", sender));
  p->SetScratchPad(text);
  NotifyAssignedData(*p, EuroScopePlugIn::CTR_DATA_TYPE_SCRATCH_PAD_STRING);
  AfterAction();
  return true;
}

// Acts as the host changing the plan's ground state, with the same notification as a scratch-pad
// change.
bool Simulator::SetHostGroundState(const std::string& callsign, const std::string& word) {
  FlightPlanRecord* p = world_.FindPlan(callsign);
  if (!p) return Fail("groundState", "no flight plan " + callsign);
  transcript_.Add(
      Event("action").Str("do", "groundState").Str("callsign", callsign).Str("state", word));
  p->groundState = word;
  NotifyAssignedData(*p, EuroScopePlugIn::CTR_DATA_TYPE_GROUND_STATE);
  AfterAction();
  return true;
}

bool Simulator::SetRunwayActivity(const std::string& airport, const std::string& runway,
                                  bool departure, bool arrival) {
  // The world is changed first; an airport or runway not in the sector data fails the action.
  if (!world_.SetRunwayActive(airport, runway, departure, arrival))
    return Fail("runway", "the sector file has no runway " + airport + " " + runway);
  transcript_.Add(Event("action")
                      .Str("do", "runway")
                      .Str("airport", airport)
                      .Str("runway", runway)
                      .Flag("departure", departure)
                      .Flag("arrival", arrival));
  if (object_) object_->OnAirportRunwayActivityChanged();
  AfterAction();
  return true;
}

void Simulator::ReceiveMetar(const std::string& station, const std::string& text) {
  transcript_.Add(Event("action").Str("do", "metar").Str("station", station).Str("text", text));
  if (object_) object_->OnNewMetarReceived(station.c_str(), text.c_str());
  AfterAction();
}

// The plug-in and screens are told while the plan is still connected and correlated. Only
// afterwards is it disconnected, uncorrelated and, if selected, unselected.
bool Simulator::DisconnectFlightPlan(const std::string& callsign) {
  FlightPlanRecord* p = world_.FindPlan(callsign);
  if (!p) return Fail("disconnect", "no flight plan " + callsign);
  transcript_.Add(Event("action").Str("do", "disconnect").Str("callsign", callsign));
  const CFlightPlan h = CPlugInHost::ForPlan<CFlightPlan>(p);
  if (object_) object_->OnFlightPlanDisconnect(h);
  for (auto& d : world_.displays)
    if (d.screen) d.screen->OnFlightPlanDisconnect(h);
  p->connected = false;
  world_.Uncorrelate(*p);
  if (world_.aselPlan == p) world_.aselPlan = nullptr;
  AfterAction();
  return true;
}

// The change is applied before the plug-in and screens hear of the update, so they read the new
// data.
bool Simulator::UpdateFlightPlan(const std::string& callsign,
                                 const std::function<void(FlightPlanRecord&)>& change) {
  FlightPlanRecord* p = world_.FindPlan(callsign);
  if (!p) return Fail("update", "no flight plan " + callsign);
  transcript_.Add(Event("action").Str("do", "update").Str("callsign", callsign));
  change(*p);
  const CFlightPlan h = CPlugInHost::ForPlan<CFlightPlan>(p);
  if (object_) object_->OnFlightPlanFlightPlanDataUpdate(h);
  for (auto& d : world_.displays)
    if (d.screen) d.screen->OnFlightPlanFlightPlanDataUpdate(h);
  AfterAction();
  return true;
}

// Prefers the plan's own target when it is visible, else any target of the callsign. The selected
// plan is the found plan or the target's plan, which may be null. Fails only when neither is
// found.
bool Simulator::SelectAircraft(const std::string& callsign) {
  FlightPlanRecord* p = world_.FindPlan(callsign);
  RadarTargetRecord* t =
      p && p->target && p->target->Visible() ? p->target : world_.FindTarget(callsign);
  if (!p && !t) return false;
  world_.aselPlan = p ? p : t->plan;
  world_.aselTarget = t;
  return true;
}

bool Simulator::Select(const std::string& callsign) {
  if (!SelectAircraft(callsign)) return Fail("select", "no aircraft " + callsign);
  transcript_.Add(Event("action").Str("do", "select").Str("callsign", callsign));
  return true;
}

// Every connected plan, or only those listed, is asked for every registered tag item type. A
// target goes along only when the plan's target is correlated and visible; otherwise an empty one
// is passed.
void Simulator::RecordTagItems(const std::vector<std::string>& callsigns) {
  if (!object_ || !plugin_) return;
  for (auto& p : world_.flightPlans) {
    if (!p.connected) continue;
    if (!callsigns.empty() &&
        std::find(callsigns.begin(), callsigns.end(), p.callsign) == callsigns.end())
      continue;
    for (const auto& [name, code] : plugin_->tagItemTypes) {
      // Exactly the size the interface promises, so that a longer write is caught.
      auto text = std::make_unique<char[]>(kTagItemTextSize);
      int colour = EuroScopePlugIn::TAG_COLOR_DEFAULT;
      COLORREF rgb = 0;
      double fontSize = 0.0;
      object_->OnGetTagItem(
          CPlugInHost::ForPlan<CFlightPlan>(&p),
          p.target && p.target->Visible() ? CPlugInHost::ForTarget(p.target) : CRadarTarget{}, code,
          0, text.get(), &colour, &rgb, &fontSize);
      // Without a terminator inside the buffer a problem is logged and the whole buffer becomes
      // the text.
      const void* end = std::memchr(text.get(), 0, kTagItemTextSize);
      if (!end) Problem("tag item \"" + name + "\" of " + p.callsign + " is not zero-terminated");
      const std::size_t length =
          end ? static_cast<const char*>(end) - text.get() : kTagItemTextSize;
      auto e = Event("tagItem");
      e.Str("callsign", p.callsign)
          .Str("item", name)
          .Int("code", code)
          .Str("text", std::string(text.get(), length))
          .Int("colour", colour);
      // The RGB value is read only when the colour says it was set.
      if (colour == EuroScopePlugIn::TAG_COLOR_RGB_DEFINED) e.Str("rgb", Hex(rgb));
      transcript_.Add(e);
    }
  }
  SettleWorkers();
}

// Objects are listed in the order the plug-in added them, background and foreground alike.
void Simulator::RecordScreenObjects(int display) {
  DisplayRecord* d = OpenDisplay(display, "screenObjects");
  if (!d) return;
  for (const auto& o : d->objects)
    transcript_.Add(Event("screenObject")
                        .Int("display", display)
                        .Int("type", o.type)
                        .Str("id", o.id)
                        .Rect("area", o.area)
                        .Flag("moveable", o.moveable)
                        .Str("tooltip", o.tooltip)
                        .Flag("background", o.background));
}

// A function is found by its name or by its number as text, so "12" matches code 12. The loop has
// no break, so the last match counts.
bool Simulator::StartTagFunctionFromHost(const std::string& callsign, const std::string& function,
                                         const std::string& itemString) {
  if (!plugin_) return Fail("tagFunction", "no plug-in is loaded");
  const std::pair<std::string, int>* found = nullptr;
  for (const auto& f : plugin_->tagFunctions)
    if (f.first == function || std::to_string(f.second) == function) found = &f;
  if (!found)
    return Fail("tagFunction", "the plug-in registered no tag function \"" + function + "\"");
  // The aircraft is selected first, so the function acts on it.
  if (!SelectAircraft(callsign)) return Fail("tagFunction", "no aircraft " + callsign);
  transcript_.Add(Event("action")
                      .Str("do", "tagFunction")
                      .Str("callsign", callsign)
                      .Str("function", found->first)
                      .Int("fn", found->second));
  // A fixed 100 by 20 area puts the point at (50,10). Context -1 sends a display function to the
  // last refreshed display, or else the first open one.
  const RECT area{0, 0, 100, 20};
  DeliverFunction(found->second, itemString, CentreOf(area), area, -1, "tagFunction");
  AfterAction();
  return true;
}

// Centre and scale change only when given, and scale only when positive. Either way the background
// is redrawn with the resulting view.
void Simulator::SetView(int display, std::optional<CPosition> centre, std::optional<double> scale) {
  DisplayRecord* d = OpenDisplay(display, "view");
  if (!d) return;
  if (centre) d->centre = *centre;
  if (scale && *scale > 0) d->scale = *scale;
  transcript_.Add(Event("action")
                      .Str("do", "view")
                      .Int("display", display)
                      .Num("latitude", d->centre.m_Latitude)
                      .Num("longitude", d->centre.m_Longitude)
                      .Num("scale", d->scale));
  d->backgroundDirty = true;
  AfterAction();
}

// Only a plain entry name of the run folder is accepted: no slash, ".", "..", or empty name. The
// source must be a regular file, and given is how the scenario named it, for the transcript.
bool Simulator::ReplaceDataFile(const std::string& name, const std::string& source, const std::string& given) {
  if (runFolder_.empty()) return Fail("dataFile", "the scenario has no data folder");
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    return Fail("dataFile", "\"" + name + "\" is no file name of the data folder");
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) return Fail("dataFile", given + " is no file");
  const fs::path entry = fs::path(runFolder_) / name;
  fs::remove(entry, ec);
  LinkOrCopy(fs::absolute(source, ec), entry, ec);
  if (ec) return Fail("dataFile", "cannot replace " + name + ": " + ec.message());
  transcript_.Add(Event("action").Str("do", "dataFile").Str("name", name).Str("from", given));
  return true;
}

// Maps the word to the screen object id of the reload entry.
bool Simulator::Reload(int display, const std::string& what) {
  const std::string id = what == "settings" ? "TopBarDEVmenuReloadSettings"
                         : what == "data"   ? "TopBarDEVmenuReloadDataFiles"
                                            : std::string();
  if (id.empty()) return Fail("reload", "reload what: \"settings\" or \"data\"");
  DisplayRecord* d = OpenDisplay(display, "reload");
  if (!d) return false;
  // The entries exist while the development menu is open.
  if (!FindObject(*d, 15, id)) {
    if (!Click(display, 15, "TopBarDEVmenu")) return false;
    Refresh(display);
  }
  return Click(display, 15, id);
}

// An out-of-range index or a display without a screen is ignored.
void Simulator::CloseDisplay(int display) {
  if (display < 0 || display >= static_cast<int>(world_.displays.size())) return;
  DisplayRecord& d = world_.displays[display];
  if (!d.screen) return;
  transcript_.Add(Event("displayClosed").Int("display", display));
  auto* screen = d.screen;
  callbackDisplay_ = display;
  // The display deletes itself in this call: the object is not touched again.
  d.screen = nullptr;
  screen->OnAsrContentToBeClosed();
  callbackDisplay_ = -1;
  // The display stays closed: OpenDisplays skips it from now on, and its screen objects are
  // dropped.
  d.closed = true;
  d.DropObjects();
}

// ---- Routing ----

void Simulator::DeliverFunction(int functionId, const std::string& text, POINT point, RECT area,
                                int context, const char* via) {
  // A function in the plug-in range goes to the plug-in object. One in the display range goes to
  // the context display, else the last refreshed one, else the first open one. Any other id is
  // only logged as going nowhere. With no receiver a problem is logged and no function event is
  // written.
  auto e = Event("function");
  e.Int("fn", functionId).Str("text", text).Str("via", via);
  if (functionId >= kPluginFunctionFirst && functionId <= kPluginFunctionLast) {
    if (!object_)
      return Problem(fmt::format("function {} has no plug-in object to go to", functionId));
    transcript_.Add(e.Str("to", "plugin"));
    object_->OnFunctionCall(functionId, text.c_str(), point, area);
  } else if (functionId >= kDisplayFunctionFirst && functionId <= kDisplayFunctionLast) {
    DisplayRecord* d = OpenDisplay(context, nullptr);
    if (!d) d = OpenDisplay(lastRefreshed_, nullptr);
    for (auto& candidate : world_.displays)
      if (!d && candidate.screen) d = &candidate;
    if (!d) return Problem(fmt::format("function {} has no open display to go to", functionId));
    transcript_.Add(e.Str("to", "display").Int("display", d->index));
    // The previous current display is restored, because delivery can happen inside another
    // display's callback.
    const int previous = callbackDisplay_;
    callbackDisplay_ = d->index;
    d->screen->OnFunctionCall(functionId, text.c_str(), point, area);
    callbackDisplay_ = previous;
  } else {
    transcript_.Add(e.Str("to", "none"));
  }
  SettleWorkers();
}

// The plug-in object is told first, then each open screen in display order.
void Simulator::NotifyAssignedData(FlightPlanRecord& plan, int dataType) {
  const CFlightPlan h = CPlugInHost::ForPlan<CFlightPlan>(&plan);
  if (object_) object_->OnFlightPlanControllerAssignedDataUpdate(h, dataType);
  for (auto& d : world_.displays)
    if (d.screen) d.screen->OnFlightPlanControllerAssignedDataUpdate(h, dataType);
}

// ---- Host services ----

void Simulator::Problem(const std::string& what) {
  // Problems are logged, not thrown: the run goes on and the transcript shows them.
  transcript_.Add(Event("problem").Str("text", what));
}

// The first living object to register stays the plug-in. Once that object is destroyed, a new
// registration replaces the record and its registered types.
void Simulator::HostRegister(EuroScopePlugIn::CPlugIn* object, int compatibility, const char* name,
                             const char* version, const char* author, const char* copyright) {
  if (plugin_ && plugin_->object) {
    Problem("a second plug-in object registered; the first one stays the plug-in");
    return;
  }
  plugin_ = std::make_unique<PluginRecord>();
  plugin_->object = object;
  plugin_->compatibility = compatibility;
  plugin_->name = name;
  plugin_->version = version;
  plugin_->author = author;
  plugin_->copyright = copyright;
  transcript_.Add(Event("register")
                      .Str("name", name)
                      .Str("version", version)
                      .Str("author", author)
                      .Str("copyright", copyright)
                      .Int("compatibility", compatibility));
  // A wrong compatibility code is logged but the registration stands.
  if (compatibility != EuroScopePlugIn::COMPATIBILITY_CODE)
    Problem(fmt::format("compatibility code {} is not {}", compatibility,
                        EuroScopePlugIn::COMPATIBILITY_CODE));
}

// Called when a plug-in object is destroyed; only the matching record and pointer are cleared.
void Simulator::HostPluginDestroyed(EuroScopePlugIn::CPlugIn* object) {
  if (plugin_ && plugin_->object == object) plugin_->object = nullptr;
  if (object_ == object) object_ = nullptr;
}

// Tag item types are kept in registration order, duplicates included. RecordTagItems asks for each
// one.
void Simulator::HostRegisterTagItemType(const char* name, int code) {
  if (!plugin_) return Problem("tag item type registered before the plug-in");
  plugin_->tagItemTypes.emplace_back(name, code);
  transcript_.Add(Event("tagItemType").Str("name", name).Int("code", code));
}

// Kept in order, duplicates included. StartTagFunctionFromHost picks the last entry that matches.
void Simulator::HostRegisterTagItemFunction(const char* name, int code) {
  if (!plugin_) return Problem("tag function registered before the plug-in");
  plugin_->tagFunctions.emplace_back(name, code);
  transcript_.Add(Event("tagFunction").Str("name", name).Int("code", code));
}

// OpenDisplays looks display types up here by name.
void Simulator::HostRegisterDisplayType(const char* name, bool needRadarContent, bool geoReferenced,
                                        bool canBeSaved, bool canBeCreated) {
  if (!plugin_) return Problem("display type registered before the plug-in");
  plugin_->displayTypes.push_back(
      {name, needRadarContent, geoReferenced, canBeSaved, canBeCreated});
  transcript_.Add(Event("displayType")
                      .Str("name", name)
                      .Flag("needRadarContent", needRadarContent)
                      .Flag("geoReferenced", geoReferenced)
                      .Flag("canBeSaved", canBeSaved)
                      .Flag("canBeCreated", canBeCreated));
}

void Simulator::HostDisplayUserMessage(const char* handler, const char* sender, const char* message,
                                       bool showHandler, bool showUnread, bool showUnreadEvenIfBusy,
                                       bool startFlashing, bool needConfirmation) {
  // The five display flags are logged as 0 or 1 in the order of the parameters.
  transcript_.Add(Event("message")
                      .Str("handler", handler)
                      .Str("sender", sender)
                      .Str("text", message)
                      .Ints("flags", {showHandler, showUnread, showUnreadEvenIfBusy, startFlashing,
                                      needConfirmation}));
}

// A new popup replaces any open one with all its entries. Its context is the display whose
// callback opened it, or -1 outside a display callback.
void Simulator::NewPopup(RECT area, bool edit) {
  popup_ = Popup{};
  popup_.open = true;
  popup_.edit = edit;
  popup_.area = area;
  popup_.context = callbackDisplay_;
}

void Simulator::HostOpenPopupList(RECT area, const char* title, int columns) {
  NewPopup(area, false);
  popup_.title = title;
  popup_.columns = columns;
  transcript_.Add(
      Event("popupList").Rect("area", area).Str("title", title).Int("columns", columns));
}

void Simulator::HostAddPopupListElement(const char* text, const char* text2, int functionId,
                                        bool selected, int check, bool disabled, bool fixed) {
  // Entries need an open list popup; for an edit popup or no popup, a problem is logged and
  // nothing is added.
  if (!popup_.open || popup_.edit) return Problem("popup entry added without an open popup list");
  popup_.entries.push_back({text, text2, functionId, selected, check, disabled, fixed});
  transcript_.Add(Event("popupEntry")
                      .Str("text", text)
                      .Str("text2", text2)
                      .Int("fn", functionId)
                      .Flag("selected", selected)
                      .Int("check", check)
                      .Flag("disabled", disabled)
                      .Flag("fixed", fixed));
}

// The edit's text later goes to this function through EnterText.
void Simulator::HostOpenPopupEdit(RECT area, int functionId, const char* initial) {
  NewPopup(area, true);
  popup_.editFunction = functionId;
  popup_.editText = initial;
  transcript_.Add(Event("popupEdit").Rect("area", area).Int("fn", functionId).Str("text", initial));
}

void Simulator::HostSetAsel(FlightPlanRecord* plan, RadarTargetRecord* target) {
  world_.aselPlan = plan;
  world_.aselTarget = target;
  // The callsign logged is the plan's when a plan is given, otherwise the target's.
  transcript_.Add(Event("asel").Str("callsign", plan ? plan->callsign : target->callsign));
}

// Writes below depth 8 pass, so at most eight writes nest; the ninth is refused and logged.
bool Simulator::HostSetScratchPad(FlightPlanRecord& plan, const char* text) {
  // A plug-in that answers every scratch-pad report with a write would never stop.
  if (scratchPadDepth_ >= 8) {
    Problem("scratch-pad writes nested more than eight deep for " + plan.callsign);
    return false;
  }
  transcript_.Add(Event("scratchPad").Str("callsign", plan.callsign).Str("text", text));
  plan.SetScratchPad(text);
  // The depth counts only the notification, the place where a plug-in's answer can write again.
  ++scratchPadDepth_;
  NotifyAssignedData(plan, EuroScopePlugIn::CTR_DATA_TYPE_SCRATCH_PAD_STRING);
  --scratchPadDepth_;
  return true;
}

// startTracking needs a plan nobody tracks, and acceptHandoff needs a handoff to this controller
// in progress; both make this controller the tracker. endTracking needs this controller's track
// and clears it. initiateHandoff needs this controller's track and a known target controller,
// whose position id it stores. Anything else fails.
bool Simulator::HostTracking(FlightPlanRecord& plan, const char* operation, const char* target) {
  const ControllerRecord& me = world_.myself;
  const bool mine = !plan.trackingCallsign.empty() && plan.trackingCallsign == me.callsign;
  bool ok = false;
  const std::string op = operation;
  if (op == "startTracking" && plan.trackingCallsign.empty()) {
    ok = true;
  } else if (op == "acceptHandoff" &&
             plan.state == EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_TO_ME_INITIATED) {
    ok = true;
  } else if (op == "endTracking" && mine) {
    plan.trackingCallsign.clear();
    plan.trackingId.clear();
    plan.handoffTargetId.clear();
    plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_NON_CONCERNED;
    ok = true;
  } else if (op == "initiateHandoff" && mine) {
    if (const ControllerRecord* c = world_.FindController(target ? target : "")) {
      plan.handoffTargetId = c->positionId;
      plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_TRANSFER_FROM_ME_INITIATED;
      ok = true;
    }
  }
  if (ok && (op == "startTracking" || op == "acceptHandoff")) {
    plan.trackingCallsign = me.callsign;
    plan.trackingId = me.positionId;
    plan.handoffTargetId.clear();
    plan.state = EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED;
  }
  // Every attempt is logged under the operation's name with its outcome.
  auto e = Event(op);
  e.Str("callsign", plan.callsign);
  if (target) e.Str("target", target);
  transcript_.Add(e.Flag("ok", ok));
  return ok;
}

// Logged before the world changes.
void Simulator::HostUncorrelate(FlightPlanRecord& plan) {
  transcript_.Add(Event("uncorrelate").Str("callsign", plan.callsign));
  world_.Uncorrelate(plan);
}

// A null plan is logged as a failed correlation and changes nothing.
bool Simulator::HostCorrelate(RadarTargetRecord& target, FlightPlanRecord* plan) {
  transcript_.Add(Event("correlate")
                      .Str("target", target.callsign)
                      .Str("callsign", plan ? plan->callsign : std::string())
                      .Flag("ok", plan != nullptr));
  if (!plan) return false;
  world_.Correlate(*plan, target);
  return true;
}

void Simulator::HostAddScreenObject(DisplayRecord& display, int type, const char* id, RECT area,
                                    bool moveable, const char* tooltip) {
  // Objects added while the back bitmap is drawn are marked as background ones, which FindObject
  // ranks below the rest.
  display.AddObject(type, id, area, moveable, tooltip, drawingBackground_);
}

// The background is drawn on the next refresh, after the current action or on the next due second.
void Simulator::HostRefreshMapContent(DisplayRecord& display) {
  display.backgroundDirty = true;
  transcript_.Add(Event("refreshMapContent").Int("display", display.index));
}

// Drawn on the next refresh, after the current action or on the next due second.
void Simulator::HostRequestRefresh(DisplayRecord& display) {
  display.refreshRequested = true;
  transcript_.Add(Event("requestRefresh").Int("display", display.index));
}

void Simulator::HostStartTagFunction(DisplayRecord& display, const char* callsign,
                                     const char* itemPlugIn, int itemCode, const char* itemString,
                                     const char* functionPlugIn, int functionId, POINT point,
                                     RECT area) {
  transcript_.Add(Event("startTagFunction")
                      .Int("display", display.index)
                      .Str("callsign", callsign)
                      .Str("itemPlugIn", itemPlugIn)
                      .Int("item", itemCode)
                      .Str("itemText", itemString)
                      .Str("functionPlugIn", functionPlugIn)
                      .Int("fn", functionId)
                      .Point("point", point)
                      .Rect("area", area));
  // An empty plug-in name marks the host's own functions.
  if (*functionPlugIn == '\0') return;  // a function of the host itself: nothing to simulate
  // Only functions of the registered plug-in, matched by name, are simulated; any other plug-in
  // name is logged as a problem.
  if (!plugin_ || plugin_->name != functionPlugIn)
    return Problem(std::string("tag function of an unknown plug-in \"") + functionPlugIn + "\"");
  // The function acts on the aircraft it was started for.
  FlightPlanRecord* p = world_.FindPlan(callsign);
  RadarTargetRecord* t = p ? p->target : world_.FindTarget(callsign);
  // The callsign may also be a system id, which is tried when neither plan nor target has that
  // callsign.
  if (!p && !t) t = world_.FindTargetBySystemId(callsign);
  if (p || t) {
    world_.aselPlan = p ? p : t->plan;
    world_.aselTarget = t;
  }
  // The starting display is the context, so a display function goes back to that display while it
  // is open.
  DeliverFunction(functionId, itemString, point, area, display.index, "tagFunction");
}

// Accepted with no effect and no transcript event.
void Simulator::HostSelectActiveSectorfile() {}

}  // namespace hostsim
