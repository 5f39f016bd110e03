// The windows and lists of one display: their records, the display's copies
// of the window and list settings, the z-order and the run-time state that
// the refresh and the mouse handlers share. `DisplayData` derives from
// `DisplayWindowState`, so every field here is a field of the display.
//
// The copies of the window and list keys start at the keys' built-in values;
// the rows of those keys (copy classes Load and Creation) take the globals
// over through the registry like every other display copy.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"
#include "platform/types.h"
#include "settings/copied_settings.h"
#include "settings/list_settings.h"
#include "settings/z_order.h"
#include "shared/host_ids.h"


// The rectangle of a fixed window.
struct WindowFrame {
  int Left = 100;
  int Top = 100;
  // -1 until the window is first drawn.
  int Right = -1;
  int Bottom = -1;
  // Cursor minus (Left, Top) when a title drag starts.
  int DragDx = 0;
  int DragDy = 0;
  // Right - Left and Bottom - Top, kept through placement and dragging.
  int Width = 0;
  int Height = 0;
  bool Dragging = false;
};

// The off-screen picture of an inset window: a memory device context with a
// bitmap compatible with the screen. Owns both; moving hands them over.
struct OffscreenBuffer {
  HDC Dc = nullptr;
  HBITMAP Bitmap = nullptr;
  // What the bitmap replaced in Dc; selected back before Dc is deleted.
  HGDIOBJ PreviousObject = nullptr;
  int Width = 0;
  int Height = 0;

  OffscreenBuffer() = default;
  OffscreenBuffer(const OffscreenBuffer&) = delete;
  OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;
  OffscreenBuffer(OffscreenBuffer&& other) noexcept;
  OffscreenBuffer& operator=(OffscreenBuffer&& other) noexcept;
  ~OffscreenBuffer();

  // (Re)makes the DC and the bitmap at this size, releasing the old ones.
  void Create(int width, int height);
  // Releases DC and bitmap; the buffer is empty afterwards.
  void Release();
};

// An APP or TSW inset window; one shape for both kinds.
struct DisplayWindow {
  // The initial record of APP window `number` (1 up) or TSW window `number`
  // (2 up), at the default position of its kind.
  static DisplayWindow Approach(int number);
  static DisplayWindow Tower(int number);

  bool Open = false;
  int Number = 0;
  // APP: history dots, prediction line (minutes), runway extension length
  // (NM) and tick half width (NM), altitude filter (feet).
  int HistoryDots = 0;
  int PredictionLine = 0;
  int Extensions = 0;
  double TickWidth = 0.0;
  int AltFilter = 0;
  // TSW: draws traffic, heading lines, altitude filter above the airport
  // (feet), raw video with its brightness, afterglow and history, and the
  // five label filters of stationary ground traffic.
  bool ShowTraffic = true;
  bool HeadingLine = false;
  int AltFilterAal = 0;
  bool RawVideo = true;
  int RawVideoBrightness = 0;
  int RawVideoAfterglow = 0;
  int RawVideoMaxHistory = 0;
  std::array<bool, 5> LabelFilters{};
  // Degrees clockwise; with AutoRotation the main display's orientation.
  double Rotation = 0.0;
  bool AutoRotation = false;
  EuroScopePlugIn::CPosition Centre;
  double Scale = 1.0;  // pixels per NM before the window GUI scale
  OffscreenBuffer Buffer;
  int Left = 100;
  int Top = 100;
  int Right = -1;
  int Bottom = -1;
  int Width = 0;
  int Height = 0;
  // Title drag, resize and pan of the picture.
  bool Dragging = false;
  int DragDx = 0;
  int DragDy = 0;
  bool Resizing = false;
  int ResizeStartWidth = 0;
  int ResizeStartHeight = 0;
  bool Panning = false;
  int PanDx = 0;
  int PanDy = 0;
  // Cursor and centre when the pan began.
  int PanStartX = 0;
  int PanStartY = 0;
  EuroScopePlugIn::CPosition PanStartCentre;
  // Label offsets dragged in this window, per callsign.
  std::unordered_map<std::string, POINT> LabelOffsetMap;
  // Screen-specific maps shown in this window (folder\name).
  std::set<std::string> ActiveMaps;
};

// The inbound or outbound window of one runway end.
struct RunwayEndWindow {
  RunwayEndWindow() = default;
  // `index`: the window's position among the airport's runway ends; the
  // position is the family's default position.
  RunwayEndWindow(int index, POINT defaultPosition);

  int Index = 0;
  bool Open = false;
  // Follows the activity of its runway end.
  bool AutoOpen = false;
  int Left = 100;
  int Top = 100;
  int DragDx = 0;
  int DragDy = 0;
  bool Dragging = false;
};

// The wind rose of one runway end.
struct WindRoseWindow {
  WindRoseWindow() = default;
  WindRoseWindow(std::string runwayEnd, double heading);

  // Shown while the end is active for arrival / departure; opened by hand;
  // wide layout.
  bool AutoArrival = false;
  bool AutoDeparture = false;
  bool Open = false;
  bool Wide = false;
  std::string RunwayEnd;
  double Heading = 0.0;  // degrees true
  int Left = 100;
  int Top = 100;
  int Right = -1;
  int Bottom = -1;
  int DragDx = 0;
  int DragDy = 0;
  bool Dragging = false;
};

// One row of the map selection window: a folder or a map.
struct MapSelectionRow {
  MapSelectionRow() = default;
  MapSelectionRow(int depth, std::string path, std::string name, bool isFolder, int mapIndex)
      : Depth(depth), Path(std::move(path)), Name(std::move(name)), IsFolder(isFolder), MapIndex(mapIndex) {}

  int Depth = 0;
  std::string Path;
  std::string Name;
  bool IsFolder = false;
  int MapIndex = 0;
};

// A text placed on the picture by the controller; shared by all displays.
struct TextNote {
  TextNote() = default;
  TextNote(EuroScopePlugIn::CPosition position, std::string text) : Position(position), Text(std::move(text)) {}

  EuroScopePlugIn::CPosition Position;
  std::string Text;
};

// Open flag and rectangle of a fixed window; the lists add their scrolling.
struct FixedWindow {
  bool Open = false;
  WindowFrame Frame;
};
struct ListWindow : FixedWindow {
  int FirstRow = 0;
};
struct StandsListWindow : ListWindow {
  // Rows available, set when the list is drawn.
  int RowCount = 0;
};
struct MapSelectionWindowState : ListWindow {
  // Whose active maps the window edits: 0 the main display, 1 the TSW
  // window at TargetIndex, 2 the APP window at TargetIndex.
  int Target = 0;
  int TargetIndex = 0;
  std::unordered_set<std::string> ExpandedFolders;
  std::unordered_map<std::string, int> FolderStates;
  std::vector<MapSelectionRow> Rows;
  int WidthChars = 0;
  int MapCountAtBuild = 0;
  // The maps load the rows were built from (MapStore::loadCount).
  std::uint64_t MapLoadAtBuild = 0;
};

// Per-callsign offsets of a dragged main-display label: ground, then tower.
using LabelPlacementPair = std::array<POINT, 2>;

// The list windows' rows shown, column switches and sort choices, and the
// options of the other tool windows, come from their blocks (list_settings.h,
// copied_settings.h).
struct DisplayWindowState : ListLoadSettings, ToolWindowOptions {
  // Takes the settings generation of the moment.
  DisplayWindowState();

  // Settings generation the display's copies were loaded for.
  int SettingsGenerationSeen = 0;
  // Written by the timer every tick; copied at every phase-1 refresh.
  int TimerCounterSeen = 0;
  int TimerCounterAtRefresh = 0;
  int TransitionAltitude = 0;  // feet; set at every phase-1 refresh

  // Window ids, drawn first to last (the last on top).
  std::vector<int> ZOrder = InitialZOrder();
  std::vector<DisplayWindow> TowerWindows;     // 99400 + position
  std::vector<DisplayWindow> ApproachWindows;  // 99300 + position
  std::vector<WindRoseWindow> WindRoseWindows;  // 99500 + position

  ListWindow ArrivalsWindow;    // 18
  ListWindow DeparturesWindow;  // 19
  // Per runway-end designator; ids 99100 + Index and 99200 + Index.
  std::map<std::string, RunwayEndWindow> InboundWindows;
  std::map<std::string, RunwayEndWindow> OutboundWindows;

  FixedWindow RunwayConfigWindow;  // 23
  FixedWindow RvrWindow;           // 24
  StandsListWindow StandsWindow;   // 17
  ListWindow AlertsWindow;  // 20
  MapSelectionWindowState MapSelectionWindow;  // 21
  FixedWindow QnhWindow;  // 25
  FixedWindow MetarWindow;  // 26
  FixedWindow ClockWindow;  // 27

  // Per callsign, the offsets of a dragged label.
  std::unordered_map<std::string, LabelPlacementPair> LabelPlacements;

  // Menus: the unpinned top bar, the four top-bar menus and their pages.
  bool TopBarOpen = false;
  bool SetMenuOpen = false, SetDisplayPageOpen = false, SetLabelsPageOpen = false, SetListsPageOpen = false;
  int SetListsPage = 0;
  bool SetRawVideoPageOpen = false;
  bool WinMenuOpen = false, WinApproachPathPageOpen = false, WinInboundPageOpen = false,
       WinDepTimerPageOpen = false, WinListsPageOpen = false, WinWindRosePageOpen = false;
  bool FuncMenuOpen = false;
  // The FUNCTIONS menu asked the host for the callsign edit; no answer yet.
  bool CallsignEditPending = false;
  bool FuncTextNotesPageOpen = false;
  bool DevMenuOpen = false;
};

// The fixed window with this id (the lists, the map selection and the tool
// windows); nullptr for any other id.
inline FixedWindow* FixedWindowOf(DisplayWindowState& d, int id) {
  switch (id) {
    case StandsWindowId: return &d.StandsWindow;
    case ArrivalsWindowId: return &d.ArrivalsWindow;
    case DeparturesWindowId: return &d.DeparturesWindow;
    case AlertsWindowId: return &d.AlertsWindow;
    case MapSelectionWindowId: return &d.MapSelectionWindow;
    case RunwayConfigWindowId: return &d.RunwayConfigWindow;
    case RvrWindowId: return &d.RvrWindow;
    case QnhWindowId: return &d.QnhWindow;
    case MetarWindowId: return &d.MetarWindow;
    case ClockWindowId: return &d.ClockWindow;
    default: return nullptr;
  }
}


// Integer part (toward zero) of a scaled pixel size, saturated to the int
// range; 0 for a value that is not a number.
int ScaledPixels(double value);
// The value held within the int range.
int SaturateToInt(std::int64_t value);

bool PointsEqual(POINT a, POINT b);
bool PointsDiffer(POINT a, POINT b);
// Some entry's mapped value (not its key) equals `text`.
bool HasMappedValue(const std::unordered_map<std::string, std::string>& map, const std::string& text);
// Erases the entries whose value is 0; returns how many.
int EraseUnmarked(std::unordered_map<std::string, int>& map);
