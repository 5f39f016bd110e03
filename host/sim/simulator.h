// The host simulator: it loads a plug-in module through its entry functions,
// answers the plug-in's host calls from an in-memory World, drives the
// plug-in's callbacks second by second and records everything in a
// Transcript.
//
// Typical use in a test:
//
//   hostsim::Simulator sim;
//   sim.AddFlightPlan("KLM123").destination = "EHAM";
//   sim.AddDisplay("Apronis display", {{"GroundMode", "EHAM"}});
//   sim.LoadModule(path);          // or Attach(&EuroScopePlugInInit, &EuroScopePlugInExit)
//   sim.Start();                   // second 0: displays open, first refresh
//   sim.RunUntil(10);              // seconds 1..10: reports, timer, actions, refresh
//   sim.Click(0, 15, "TopBarSETmenu");
//   auto popups = sim.transcript().Events("popupList");
//
// One Simulator is active at a time: the host interface answers from it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "host/sim/transcript.h"
#include "host/sim/world.h"

namespace hostsim {

// What the plug-in registered with the host.
struct PluginRecord {
  EuroScopePlugIn::CPlugIn* object = nullptr;
  int compatibility = 0;
  std::string name;
  std::string version;
  std::string author;
  std::string copyright;
  std::vector<std::pair<std::string, int>> tagItemTypes;
  std::vector<std::pair<std::string, int>> tagFunctions;
  struct DisplayType {
    std::string name;
    bool needRadarContent = false;
    bool geoReferenced = false;
    bool canBeSaved = false;
    bool canBeCreated = false;
  };
  std::vector<DisplayType> displayTypes;
};

struct PopupEntry {
  std::string text;
  std::string text2;
  int functionId = 0;
  bool selected = false;
  int check = EuroScopePlugIn::POPUP_ELEMENT_NO_CHECKBOX;
  bool disabled = false;
  bool fixed = false;
};

// The popup the plug-in opened last; it stays open until an entry is chosen,
// a text is entered, it is closed or another popup replaces it.
struct Popup {
  bool open = false;
  bool edit = false;
  RECT area{};
  std::string title;
  int columns = 1;
  std::vector<PopupEntry> entries;
  int editFunction = 0;
  std::string editText;
  int context = -1;  // the display whose callback opened it, -1 for none
};

// Function ids and the object that owns them.
constexpr int kPluginFunctionFirst = 1;
constexpr int kPluginFunctionLast = 28;
constexpr int kDisplayFunctionFirst = 101;
constexpr int kDisplayFunctionLast = 146;

struct SimOptions {
  // Name of the scenario, for the transcript.
  std::string name;
  // The plug-in's data folder; the plug-in finds it as the folder of its module file.
  std::string dataFolder;
  // Where rendered frames are written (PNG files under <outputFolder>/frames).
  std::string outputFolder;
  // Seconds between the host's regular redraws of every display; 0: only on request.
  int refreshInterval = 1;
  // Record every screen object of every refresh.
  bool recordScreenObjects = false;
  // In a run without frames, the plug-in's off-screen pictures and the
  // displays' backgrounds keep what is drawn on them as records, for tests to
  // read. apronis-sim turns this off, since it reads nothing but the frames:
  // then, unless a frame is scheduled before the start, drawing off the
  // display goes nowhere (platform::Backend::Discard).
  bool recordDrawing = true;
  // Title of the host's main window; the plug-in looks for "EuroScope v" in
  // it before it replaces the window's procedure for its keyboard shortcuts.
  std::string windowTitle = "EuroScope v0 (simulated host)";
  // Seed of the simulated random generator.
  std::uint32_t seed = 1;
  // The font families the plug-in finds installed (the same on every machine).
  std::vector<std::string> fonts = {
      "Arial",     "Courier New",    "DejaVu Sans",         "DejaVu Sans Mono",
      "EuroScope", "Lucida Console", "Lucida Sans Unicode", "Segoe UI",
      "Tahoma"};
};

using InitFunction = void (*)(EuroScopePlugIn::CPlugIn**);
using ExitFunction = void (*)();

// The decorated names under which a module exports its entry functions (C++
// functions at global scope, as the host's interface declares them).
constexpr const char* kInitSymbol = "_Z19EuroScopePlugInInitPPN15EuroScopePlugIn7CPlugInE";
constexpr const char* kExitSymbol = "_Z19EuroScopePlugInExitv";

// Size of the text buffer the host hands to OnGetTagItem, terminating zero included.
constexpr int kTagItemTextSize = 16;

class Simulator {
 public:
  explicit Simulator(SimOptions options = {});
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // The simulator the host interface answers from; null when none exists.
  static Simulator* Active();

  World& world() { return world_; }
  Transcript& transcript() { return transcript_; }
  SimOptions& options() { return options_; }
  PluginRecord* plugin() { return plugin_.get(); }
  const Popup& popup() const { return popup_; }
  std::int64_t now() const { return world_.now; }
  bool started() const { return started_; }

  // ---- Building the world (before or during a run) ----
  FlightPlanRecord& AddFlightPlan(const std::string& callsign);
  // A radar target; a flight plan of the same callsign is correlated with it.
  RadarTargetRecord& AddRadarTarget(const std::string& callsign, const std::string& systemId = {});
  // Adds a report received at second t (history when t <= now).
  RadarReport& AddReport(RadarTargetRecord& target, std::int64_t t, double latitude,
                         double longitude);
  ControllerRecord& AddController(const std::string& callsign, const std::string& positionId,
                                  int facility, double frequency);
  SectorElementRecord& AddSectorElement(int type, const std::string& name);
  SectorElementRecord& AddRunway(const std::string& airport, const std::string& end0,
                                 const std::string& end1, CPosition threshold0,
                                 CPosition threshold1);
  DisplayRecord& AddDisplay(const std::string& type,
                            std::map<std::string, std::string> settings = {});

  // ---- The plug-in ----
  // Loads a module file and calls its EuroScopePlugInInit. On failure returns
  // false with the reason in *error.
  bool LoadModule(const std::string& path, std::string* error);
  // Uses entry functions linked into the program instead of a module file.
  void Attach(InitFunction init, ExitFunction exit);
  // Closes every display, calls the exit function and unloads the module.
  void Unload();

  // ---- Running ----
  // Second 0: the displays open, reports up to now arrive, actions of
  // second 0 run and every display is refreshed.
  void Start();
  // The next second: reports, OnTimer, scheduled actions, redraws.
  void Step();
  void RunUntil(std::int64_t t);
  // Runs `action` at second t, after the timer of that second; actions of
  // one second run in the order they were scheduled.
  void Schedule(std::int64_t t, std::function<void()> action);
  // Renders a frame of every open display at second t (PNG and drawn texts).
  void ScheduleFrame(std::int64_t t);

  // ---- Actions (record an "action" event; false with an "actionFailed" event
  // when the target does not exist) ----
  bool Click(int display, int type, const std::string& id, int button = 1,
             std::optional<POINT> point = {});
  bool DoubleClick(int display, int type, const std::string& id, int button = 1,
                   std::optional<POINT> point = {});
  bool Hover(int display, int type, const std::string& id, std::optional<POINT> point = {});
  // Drags a moveable object from its centre to `to`: a move at the centre, then
  // `steps` moves, the last released.
  bool Drag(int display, int type, const std::string& id, POINT to, int steps = 1);
  // Chooses the entry of the open popup list with this first text, or its index.
  bool Choose(const std::string& text);
  bool ChooseIndex(int index);
  // Enters a text into the open popup edit.
  bool EnterText(const std::string& text);
  void ClosePopup();
  // Mouse-wheel notches (positive away from the user) at a point of a display.
  void Wheel(int display, int notches, POINT point);
  // A key press (virtual-key code) with modifier keys held.
  void KeyPress(int display, int virtualKey, bool shift = false, bool control = false,
                bool alt = false);
  // Another controller writes a scratch pad.
  bool ScratchPadFromOther(const std::string& callsign, const std::string& text,
                           const std::string& sender = "OTHER");
  // The host's ground state of a flight changes (reported as data type 6).
  bool SetHostGroundState(const std::string& callsign, const std::string& word);
  // The controller changes runway activity; OnAirportRunwayActivityChanged follows.
  bool SetRunwayActivity(const std::string& airport, const std::string& runway, bool departure,
                         bool arrival);
  void ReceiveMetar(const std::string& station, const std::string& text);
  bool DisconnectFlightPlan(const std::string& callsign);
  // Changes filed data of a flight plan; OnFlightPlanFlightPlanDataUpdate follows.
  bool UpdateFlightPlan(const std::string& callsign,
                        const std::function<void(FlightPlanRecord&)>& change);
  // The host user selects an aircraft (ASEL).
  bool Select(const std::string& callsign);
  // Asks every registered tag item of the flights (all when empty) and records the answers.
  void RecordTagItems(const std::vector<std::string>& callsigns = {});
  // Records the screen objects a display registered in its last refresh.
  void RecordScreenObjects(int display);
  // Starts a registered tag function of the plug-in for a flight, as the host's
  // lists do; `function` is the registered name or its number as text.
  bool StartTagFunctionFromHost(const std::string& callsign, const std::string& function,
                                const std::string& itemString = {});
  // Moves or zooms a display's view; its background is drawn anew.
  void SetView(int display, std::optional<CPosition> centre, std::optional<double> scale);
  // The user reloads through the display's development menu: what is
  // "settings" or "data".
  bool Reload(int display, const std::string& what);
  // A data file of the plug-in changes on disk: the entry `name` of the
  // plug-in's folder is replaced by the file `source` (`given` is the path
  // as the scenario wrote it, for the transcript).
  bool ReplaceDataFile(const std::string& name, const std::string& source, const std::string& given);
  void CloseDisplay(int display);
  // Redraws a display now; with `render` the frame is also written and its texts recorded.
  void Refresh(int display, bool render = false);
  // While held, the redraws that actions ask for wait for the next action
  // after the hold or for the second's redraw: the user acts again before
  // the host has drawn.
  void HoldRedraws(bool held) { redrawsHeld_ = held; }

  // ---- Used by the host interface ----
  void HostRegister(EuroScopePlugIn::CPlugIn* object, int compatibility, const char* name,
                    const char* version, const char* author, const char* copyright);
  void HostPluginDestroyed(EuroScopePlugIn::CPlugIn* object);
  void HostRegisterTagItemType(const char* name, int code);
  void HostRegisterTagItemFunction(const char* name, int code);
  void HostRegisterDisplayType(const char* name, bool needRadarContent, bool geoReferenced,
                               bool canBeSaved, bool canBeCreated);
  void HostDisplayUserMessage(const char* handler, const char* sender, const char* message,
                              bool showHandler, bool showUnread, bool showUnreadEvenIfBusy,
                              bool startFlashing, bool needConfirmation);
  void HostOpenPopupList(RECT area, const char* title, int columns);
  void HostAddPopupListElement(const char* text, const char* text2, int functionId, bool selected,
                               int check, bool disabled, bool fixed);
  void HostOpenPopupEdit(RECT area, int functionId, const char* initial);
  void HostSetAsel(FlightPlanRecord* plan, RadarTargetRecord* target);
  bool HostSetScratchPad(FlightPlanRecord& plan, const char* text);
  bool HostTracking(FlightPlanRecord& plan, const char* operation, const char* target);
  void HostUncorrelate(FlightPlanRecord& plan);
  bool HostCorrelate(RadarTargetRecord& target, FlightPlanRecord* plan);
  void HostAddScreenObject(DisplayRecord& display, int type, const char* id, RECT area,
                           bool moveable, const char* tooltip);
  void HostRefreshMapContent(DisplayRecord& display);
  void HostRequestRefresh(DisplayRecord& display);
  void HostStartTagFunction(DisplayRecord& display, const char* callsign, const char* itemPlugIn,
                            int itemCode, const char* itemString, const char* functionPlugIn,
                            int functionId, POINT point, RECT area);
  void HostSelectActiveSectorfile();
  // Records a problem of the run (bad action, misuse of the interface).
  void Problem(const std::string& what);

 private:
  struct Scheduled {
    std::int64_t t;
    std::uint64_t order;
    std::function<void()> action;
  };

  bool PrepareRunFolder(const std::string& modulePath, std::string& loadPath, std::string* error);
  DisplayRecord* OpenDisplay(int index, const char* action);
  const ScreenObject* FindObject(DisplayRecord& display, int type, const std::string& id);
  // What an action keeps of the object it works on: the plug-in's callbacks
  // may drop the display's objects while it goes on.
  struct ActedObject {
    std::string id;
    RECT area{};
    bool moveable = false;
  };
  // Finds the object an action works on and puts the cursor on its point.
  bool ObjectAction(const char* name, int display, int type, const std::string& id,
                    std::optional<POINT> point, DisplayRecord*& d, ActedObject& object, POINT& pt);
  // The transcript event of an action on a screen object.
  EventBuilder ObjectEvent(const char* name, int display, int type, const std::string& id) const;
  // Runs a display callback on behalf of an action, then lets the plug-in settle.
  void CallDisplay(int display, const std::function<void()>& callback);
  void AfterAction();
  void OpenDisplays();
  void ReceiveReports(bool all);
  void RunActions(std::int64_t t);
  bool FrameDue() const;
  void RefreshDue(bool first);
  void RefreshRequested();
  void DeliverFunction(int functionId, const std::string& text, POINT point, RECT area, int context,
                       const char* via);
  void NotifyAssignedData(FlightPlanRecord& plan, int dataType);
  void RenderFrame(DisplayRecord& display, HDC dc);
  void SetClock();
  // The transcript's first event: scenario, start time and seed.
  void Header();
  bool SelectAircraft(const std::string& callsign);
  // Replaces the open popup by a new one opened in the running callback's display.
  void NewPopup(RECT area, bool edit);
  // Waits until the plug-in's worker threads have finished, so that what
  // they do lands in the transcript at the same place on every run.
  void SettleWorkers();
  EventBuilder Event(std::string ev) const { return EventBuilder(world_.now, std::move(ev)); }
  bool Fail(const std::string& action, const std::string& reason);

  SimOptions options_;
  World world_;
  Transcript transcript_;
  std::unique_ptr<PluginRecord> plugin_;
  void* module_ = nullptr;
  const void* moduleAddress_ = nullptr;
  std::string runFolder_;
  bool ownsRunFolder_ = false;
  HWND hostWindow_ = nullptr;
  InitFunction init_ = nullptr;
  ExitFunction exit_ = nullptr;
  EuroScopePlugIn::CPlugIn* object_ = nullptr;

  Popup popup_;
  std::vector<Scheduled> scheduled_;
  std::uint64_t scheduleOrder_ = 0;
  std::vector<std::int64_t> frames_;
  int frameCount_ = 0;
  bool started_ = false;
  bool headerWritten_ = false;
  int callbackDisplay_ = -1;  // display whose callback is running
  int lastRefreshed_ = -1;    // display of the last refresh
  int scratchPadDepth_ = 0;
  bool drawingBackground_ = false;
  bool redrawsHeld_ = false;
};

}  // namespace hostsim
