// The numbers and id texts the plug-in registers with the host and gets
// back in its callbacks, each named once: the screen-object types that the
// refresh registers its objects under (clicks, hovers and drags come back
// with them) and the object ids it gives them, the mouse-wheel targets, the
// tag item types, and the function ids that popups, edits and tag functions
// return. The drawing side and the handling side both use these names; a
// number or id written anywhere else is a fault.
#pragma once

#include <optional>

// ---- Screen-object types of the main picture ----

inline constexpr int NoteObjectType = 5;         // text notes in delete mode; id: the note's index
inline constexpr int TopBarObjectType = 15;      // top-bar buttons and menu entries
// The background, the top bar's area and the menu panels: they keep clicks
// from the objects below them and do nothing themselves.
inline constexpr int BackgroundObjectType = 99;
inline constexpr int TargetObjectType = 1001;    // a target's symbol without flight plan; id: its system id
inline constexpr int AircraftObjectType = 1002;  // an aircraft's symbol; id: the callsign
inline constexpr int FolderRowObjectType = 2101; // map-selection window: a folder row
inline constexpr int MapRowObjectType = 2102;    // map-selection window: a map row

// The fixed windows; a window's own objects (title, close, body, rows) are
// registered under its id.
inline constexpr int StandsWindowId = 17;
inline constexpr int ArrivalsWindowId = 18;
inline constexpr int DeparturesWindowId = 19;
inline constexpr int AlertsWindowId = 20;
inline constexpr int MapSelectionWindowId = 21;
inline constexpr int RunwayConfigWindowId = 23;
inline constexpr int RvrWindowId = 24;
inline constexpr int QnhWindowId = 25;
inline constexpr int MetarWindowId = 26;
inline constexpr int ClockWindowId = 27;

// Where the flight plan of a label is found: none (a target without one),
// the target's correlated plan, or the plan of the label's callsign.
enum class LabelPlan { None, Correlated, ByCallsign };

// Labels of the main picture (id: the callsign; a field: callsign ":" code).
// Tower drawing has labels without and with a plan; ground drawing one type
// per LabelPlan.
inline constexpr int TowerLabelTypes = 1101;   // 1101 without a plan, 1102 with one
inline constexpr int GroundLabelTypes = 1201;  // 1201 + LabelPlan
constexpr int TowerLabelObjectType(bool withPlan) { return TowerLabelTypes + (withPlan ? 1 : 0); }
constexpr int GroundLabelObjectType(LabelPlan plan) { return GroundLabelTypes + static_cast<int>(plan); }
constexpr bool IsGroundLabelObjectType(int type) { return type >= GroundLabelTypes && type <= GroundLabelTypes + 2; }
// The plan of a main-picture label type; none for any other type.
constexpr std::optional<LabelPlan> MainLabelPlan(int type) {
  if (type == TowerLabelTypes) return LabelPlan::None;
  if (type == TowerLabelTypes + 1) return LabelPlan::Correlated;
  if (IsGroundLabelObjectType(type)) return static_cast<LabelPlan>(type - GroundLabelTypes);
  return std::nullopt;
}

// ---- Numbered window families ----

// Window i of a family (counted from 0) has the id base + i, its object type.
// APP and TSW windows leave room for 10 windows, the others for 100.
enum class WindowFamily { ApproachPath, Inbound, Outbound, ApproachInset, TowerInset, WindRose };
inline constexpr int ApproachPathWindowIdBase = 99000;
inline constexpr int InboundWindowIdBase = 99100;
inline constexpr int OutboundWindowIdBase = 99200;
inline constexpr int ApproachInsetWindowIdBase = 99300;
inline constexpr int TowerInsetWindowIdBase = 99400;
inline constexpr int WindRoseWindowIdBase = 99500;
// The families' windows have ids from ApproachPathWindowIdBase to below this.
inline constexpr int FamilyWindowIdEnd = WindRoseWindowIdBase + 100;

constexpr int WindowIdBase(WindowFamily family) {
  switch (family) {
    case WindowFamily::ApproachPath: return ApproachPathWindowIdBase;
    case WindowFamily::Inbound: return InboundWindowIdBase;
    case WindowFamily::Outbound: return OutboundWindowIdBase;
    case WindowFamily::ApproachInset: return ApproachInsetWindowIdBase;
    case WindowFamily::TowerInset: return TowerInsetWindowIdBase;
    case WindowFamily::WindRose: return WindRoseWindowIdBase;
  }
  return 0;
}

// Besides the windows' own objects, the families' blocks of types hold the
// labels drawn inside APP, TSW and approach-path windows and the entries of
// their right-click menus, at these offsets from the window's id: an APP
// window's labels at +10; a TSW window's at +10, +20 and +30 and an
// approach-path window's at +600, +700 and +800, by LabelPlan; the menus at
// +90 (APP, TSW) and +900 (approach path).
enum class WindowPart { Window, Label, Menu };
inline constexpr int InsetLabelOffset = 10;
inline constexpr int InsetMenuOffset = 90;
inline constexpr int ApproachPathLabelOffset = 600;
inline constexpr int ApproachPathMenuOffset = 900;

// What an object type of a numbered family names.
struct WindowObject {
  WindowFamily Family = WindowFamily::ApproachPath;
  int Index = 0;  // the window's place in its family
  WindowPart Part = WindowPart::Window;
  // Of a TSW or approach-path label (an APP label's plan follows the pro mode).
  LabelPlan Plan = LabelPlan::None;

  constexpr int WindowId() const { return WindowIdBase(Family) + Index; }
};

// None for a type outside the families' blocks or on a number the blocks
// leave unused.
constexpr std::optional<WindowObject> DecodeWindowObject(int type) {
  using F = WindowFamily;
  using P = WindowPart;
  // Window `index` of a run of `windows` starting at `first`.
  const auto in = [type](int first, int windows) { return type >= first && type < first + windows; };
  const auto plan = [](int offset, int stride) { return static_cast<LabelPlan>(offset / stride); };
  constexpr int app = ApproachInsetWindowIdBase, tsw = TowerInsetWindowIdBase, path = ApproachPathWindowIdBase;
  if (in(path, 100)) return WindowObject{F::ApproachPath, type - path};
  if (in(InboundWindowIdBase, 100)) return WindowObject{F::Inbound, type - InboundWindowIdBase};
  if (in(OutboundWindowIdBase, 100)) return WindowObject{F::Outbound, type - OutboundWindowIdBase};
  if (in(app, 10)) return WindowObject{F::ApproachInset, type - app};
  if (in(app + InsetLabelOffset, 10)) return WindowObject{F::ApproachInset, type % 10, P::Label};
  if (in(app + InsetMenuOffset, 10)) return WindowObject{F::ApproachInset, type % 10, P::Menu};
  if (in(tsw, 10)) return WindowObject{F::TowerInset, type - tsw};
  if (in(tsw + InsetLabelOffset, 30))
    return WindowObject{F::TowerInset, type % 10, P::Label, plan(type - tsw - InsetLabelOffset, 10)};
  if (in(tsw + InsetMenuOffset, 10)) return WindowObject{F::TowerInset, type % 10, P::Menu};
  if (in(WindRoseWindowIdBase, 100)) return WindowObject{F::WindRose, type - WindRoseWindowIdBase};
  if (in(path + ApproachPathLabelOffset, 300))
    return WindowObject{F::ApproachPath, type % 100, P::Label, plan(type - path - ApproachPathLabelOffset, 100)};
  if (in(path + ApproachPathMenuOffset, 100)) return WindowObject{F::ApproachPath, type % 100, P::Menu};
  return std::nullopt;
}

// A window of a family, named by its own object type (frame, body, buttons).
constexpr std::optional<WindowObject> DecodeFamilyWindow(int type) {
  const std::optional<WindowObject> object = DecodeWindowObject(type);
  if (object && object->Part != WindowPart::Window) return std::nullopt;
  return object;
}

constexpr bool IsWindowMenuObjectType(int type) {
  const std::optional<WindowObject> object = DecodeWindowObject(type);
  return object && object->Part == WindowPart::Menu;
}

// The object type of a label in window `windowId` (APP, TSW or approach
// path) and of its right-click menu's entries.
constexpr int WindowLabelObjectType(int windowId, LabelPlan plan) {
  const int kind = static_cast<int>(plan);
  if (windowId < InboundWindowIdBase) return windowId + ApproachPathLabelOffset + 100 * kind;
  if (windowId < TowerInsetWindowIdBase) return windowId + InsetLabelOffset;
  return windowId + InsetLabelOffset + 10 * kind;
}
constexpr int WindowMenuObjectType(int windowId) {
  return windowId + (windowId < InboundWindowIdBase ? ApproachPathMenuOffset : InsetMenuOffset);
}

// ---- Mouse-wheel targets ----

// What the wheel acts on over a scrollable list; over an APP or TSW window
// the target is the window's id.
inline constexpr int StandsListWheel = 10001;
inline constexpr int ArrivalsListWheel = 10002;
inline constexpr int DeparturesListWheel = 10003;
inline constexpr int AlertsListWheel = 10004;
inline constexpr int MapSelectionWheel = 10005;

// ---- Tag items and function ids ----

// The tag item types the host asks CAXtags::OnGetTagItem for.
namespace TagItem {
inline constexpr int DepartureStand = 1;
inline constexpr int ArrivalStand = 2;
inline constexpr int GroundStateCaps = 3;
inline constexpr int GroundState = 4;
}  // namespace TagItem

// The plug-in object's function ids, answered by CAXtags::OnFunctionCall:
// its tag functions, and the entries and edits of the popups it opens (the
// stand and ground-state menus, the lists the stands and departures
// windows ask for).
namespace PluginFunction {
inline constexpr int StandMenu = 1;              // tag function "Open Stand menu"
inline constexpr int AutoStand = 2;              // Stand Assignment: Auto
inline constexpr int ManualStand = 3;            //   Manual: the stand list at the next tick
inline constexpr int StandListEdit = 4;          // the stand list's "[---]": the typed stand
inline constexpr int ClearStand = 5;             // Stand Assignment: Clear
inline constexpr int PublishStand = 6;           //   Publish
inline constexpr int StandList = 7;              // a stand of the stand list
inline constexpr int ParkedList = 8;             // a callsign of the stands window's Parked list
inline constexpr int InboundList = 9;            // a callsign of its Inbound list
inline constexpr int DepartureStandList = 10;    // a stand of the departure stand list
inline constexpr int DepartureStandClear = 11;   // its "[---]" (the typed stand) and "Clear"
inline constexpr int DepartureStandEdit = 12;    // the typed departure stand
inline constexpr int DepartureStateMenuCaps = 13;  // tag function "Open Ground state menu (CAPS)"
// The ground-state menus' entries, one per state word sent.
inline constexpr int PushState = 14;
inline constexpr int TaxiOutState = 15;
inline constexpr int LineUpState = 16;
inline constexpr int DepartedState = 17;
inline constexpr int OnFrequencyState = 18;
inline constexpr int DeIceState = 19;
inline constexpr int NoDepartureState = 20;
inline constexpr int StartUpState = 21;
inline constexpr int TaxiInState = 22;
inline constexpr int ParkedState = 23;
inline constexpr int NoArrivalState = 24;
inline constexpr int ArrivalStateMenu = 25;
inline constexpr int ArrivalStandEdit = 26;      // the typed arrival stand
inline constexpr int DepartureStateMenu = 27;    // tag function "Open Ground state menu"
inline constexpr int ArrivalStateMenuCaps = 28;
inline constexpr int Last = ArrivalStateMenuCaps;
}  // namespace PluginFunction

// The display's function ids, answered by CAXscreen::OnFunctionCall.
namespace DisplayFunction {
// Edits of the display's values, opened by the SETTINGS, FUNCTIONS and
// window menus; the answer is the typed text.
inline constexpr int NoteTextEdit = 101;
inline constexpr int GroundHistoryDotsEdit = 102;
inline constexpr int TowerPredictionEdit = 103;
inline constexpr int GroundLabelOffsetXEdit = 104;
inline constexpr int GroundLabelOffsetYEdit = 105;
inline constexpr int FlightPlanSearchEdit = 106;
inline constexpr int TowerLabelOffsetXEdit = 107;
inline constexpr int TowerLabelOffsetYEdit = 108;
inline constexpr int ApproachLabelOffsetXEdit = 109;
inline constexpr int ApproachLabelOffsetYEdit = 110;
inline constexpr int TowerHistoryDotsEdit = 111;
inline constexpr int StandsItemsEdit = 119;
inline constexpr int RawVideoBrightnessEdit = 122;
inline constexpr int RawVideoAfterglowEdit = 123;
inline constexpr int ApproachHistoryDotsEdit = 124;
inline constexpr int RawVideoMaxHistoryEdit = 125;
inline constexpr int ApproachPredictionEdit = 126;
inline constexpr int InsetRotationEdit = 127;
inline constexpr int ArrivalsItemsEdit = 128;
inline constexpr int DeparturesItemsEdit = 129;
inline constexpr int AlertsItemsEdit = 130;
inline constexpr int ApproachAltFilterEdit = 131;
inline constexpr int GroundAltFilterEdit = 132;
inline constexpr int TowerAltFilterLowEdit = 133;
inline constexpr int TowerAltFilterHighEdit = 134;
inline constexpr int ApproachExtensionsEdit = 136;
inline constexpr int ApproachPathHistoryDotsEdit = 138;
inline constexpr int ApproachPathLabelOffsetXEdit = 139;
inline constexpr int ApproachPathLabelOffsetYEdit = 140;
inline constexpr int ApproachPathPredictionEdit = 145;
inline constexpr int MapsItemsEdit = 146;
// What acts on an aircraft: popups and their entries, edits, and the tag
// functions that label fields start.
inline constexpr int AircraftMenu = 112;
inline constexpr int CorrelateMenu = 113;
inline constexpr int CorrelateEntry = 114;
inline constexpr int CorrelateEdit = 115;
inline constexpr int Uncorrelate = 116;
inline constexpr int StandMenu = 117;
inline constexpr int AircraftEntry = 120;
inline constexpr int ManualTransfer = 121;
inline constexpr int DepartureState = 135;
inline constexpr int ArrivalState = 137;
inline constexpr int FlightPlanDialog = 143;
inline constexpr int RemarkEdit = 144;
}  // namespace DisplayFunction

// The host's own tag functions that the display starts.
namespace HostFunction {
inline constexpr int FlightPlanDialog = 7;
inline constexpr int ClearedLevelMenu = 11;
inline constexpr int HeadingMenu = 14;
inline constexpr int SidMenu = 17;
inline constexpr int StarMenu = 18;
inline constexpr int ArrivalRunwayMenu = 19;
}  // namespace HostFunction

// ---- Object ids ----

// The id texts that the drawing registers its objects under and the
// handlers of clicks, hovers and drags compare or take apart.

// A window's frame, under the window's type: the title strip (dragged to
// move the window), the close button, the zoom buttons of the APP and TSW
// windows, the resize grip, and the strip of settings lines shown with the
// airport data.
namespace FrameIds {
inline constexpr const char* Title = "title";
inline constexpr const char* Close = "close";
inline constexpr const char* ZoomIn = "scale+";
inline constexpr const char* ZoomOut = "scale-";
inline constexpr const char* Resize = "resize";
inline constexpr const char* SettingsLines = "debug";
}  // namespace FrameIds

// A window's body, under the window's type. The APP and TSW picture is
// dragged to pan and double-clicked to centre; a right click on it or on an
// approach-path window's body opens the window's menu. The other bodies
// only keep clicks from what lies below.
namespace BodyIds {
inline constexpr const char* InsetPicture = "offset";
inline constexpr const char* ApproachPath = "APW";
inline constexpr const char* Arrivals = "ARRW";
inline constexpr const char* Departures = "DEPW";
inline constexpr const char* Inbound = "IW";
inline constexpr const char* Outbound = "OW";
inline constexpr const char* WindRose = "WRW";
inline constexpr const char* RunwayConfig = "RCW";
inline constexpr const char* Rvr = "RVRW";
inline constexpr const char* Qnh = "QNHW";
inline constexpr const char* Metar = "METARW";
inline constexpr const char* Clock = "ClockW";
inline constexpr const char* List = "bg";  // stands, alerts and map-selection windows
}  // namespace BodyIds

// A list's scroll bar: the arrows step a row, the track above and below
// the thumb a page; the thumb is dragged.
namespace ScrollBarIds {
inline constexpr const char* Up = "up";
inline constexpr const char* Down = "down";
inline constexpr const char* PageUp = "sliderup";
inline constexpr const char* PageDown = "sliderdown";
inline constexpr const char* Thumb = "vslider";
}  // namespace ScrollBarIds

// Arrivals and departures lists: the headings that sort, and a row's cells
// (prefix + callsign).
namespace TrafficListIds {
inline constexpr const char* CallsignHeader = "HeaderC/S";
inline constexpr const char* EtaHeader = "HeaderETA";
inline constexpr const char* EobtHeader = "HeaderEOBT";
inline constexpr const char* ClearanceHeader = "HeaderCLEARANCE";
inline constexpr const char* CallsignCell = "CS:";
inline constexpr const char* RunwayCell = "RWY:";
inline constexpr const char* StandCell = "STAND:";
inline constexpr const char* SidCell = "SID:";
inline constexpr const char* GroundStateCell = "STS:";
}  // namespace TrafficListIds

// Stands list: a row's cells (prefix + the stand's name).
namespace StandsListIds {
inline constexpr const char* Stand = "STAND:";
inline constexpr const char* Parked = "PARKED:";
inline constexpr const char* Inbound = "INBOUND:";
}  // namespace StandsListIds

// Alerts list: a row that can be acknowledged (prefix + callsign).
namespace AlertsListIds {
inline constexpr const char* Callsign = "cs:";
}  // namespace AlertsListIds

// Outbound windows: a departed row (prefix + its place in the list).
namespace OutboundListIds {
inline constexpr const char* Row = "line:";
}  // namespace OutboundListIds

// Buttons inside tool windows: the QNH window's QFE and unit switches, the
// wind rose's layout switch.
namespace ToolButtonIds {
inline constexpr const char* QnhQfe = "qfe";
inline constexpr const char* QnhUnit = "unit";
inline constexpr const char* WindRoseLayout = "mode";
}  // namespace ToolButtonIds

// Map-selection window: what the hover keeps of a folder row or map row
// (prefix + the row's id), for the drawing's highlight.
namespace MapSelectionIds {
inline constexpr const char* FolderHover = "MWF:";
inline constexpr const char* MapHover = "MWM:";
}  // namespace MapSelectionIds

// A label field's id, under the label types above: the callsign, this
// separator and the field's code.
inline constexpr char LabelFieldSeparator = ':';

// Background objects (BackgroundObjectType): the radar area and the top
// bar's area.
namespace BackgroundIds {
inline constexpr const char* RadarArea = "rwbg";
inline constexpr const char* TopBarArea = "TopBarArea";
}  // namespace BackgroundIds
