// The refresh of a display: what runs in which of the host's four phases.
#include <string>
#include <optional>
#include <string_view>
#include <utility>

#include "display/airport_setup.h"
#include "display/display_state.h"
#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "settings/z_order.h"
#include "interaction/input/hover.h"
#include "interaction/input/mouse_wheel.h"
#include "interaction/interaction_state.h"
#include "maps/map_geometry_resolution.h"
#include "maps/map_location.h"
#include "maps/map_store.h"
#include "settings/approach_path.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "settings/window_placement.h"
#include "shared/builtin.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// The radar area, reaching down to the chat area's bottom when that is lower.
RECT TakeRadarArea(CAXscreen& display) {
  // Only the bottom can change; the left, top and right stay the radar's. For example, a radar
  // bottom of 700 with a chat bottom of 760 gives 760, while a chat bottom of 650 leaves 700.
  RECT area = display.GetRadarArea();
  const RECT chat = display.GetChatArea();
  if (chat.bottom > area.bottom) area.bottom = chat.bottom;
  return area;
}

// Fixed ids are matched first. Any other id is decoded as a window of a family, and an id that
// decodes to nothing draws nothing. Only approach-path windows receive `apmAlerts`.
void DispatchWindow(HDC dc, int id, CAXscreen& d, WindowDrawingSet& set, AlertMap& apmAlerts) {
  switch (id) {
    case StandsWindowId: return DrawStandsList(dc, id, d, set);
    case ArrivalsWindowId: return DrawArrivalsList(dc, id, d, set);
    case DeparturesWindowId: return DrawDeparturesList(dc, id, d, set);
    case AlertsWindowId: return DrawAlertsList(dc, id, d, set);
    case MapSelectionWindowId: return DrawMapSelectionWindow(dc, id, d, set);
    case RunwayConfigWindowId:
    case RvrWindowId:
    case QnhWindowId:
    case MetarWindowId:
    case ClockWindowId: return DrawToolWindow(dc, id, d, set);
    default: break;
  }
  const std::optional<WindowObject> window = DecodeFamilyWindow(id);
  if (!window) return;
  switch (window->Family) {
    case WindowFamily::ApproachPath: return DrawApproachPathWindow(dc, id, d, set, apmAlerts);
    case WindowFamily::Inbound: return DrawInboundWindow(dc, id, d, set);
    case WindowFamily::Outbound: return DrawOutboundWindow(dc, id, d, set);
    case WindowFamily::ApproachInset: return DrawApproachInsetWindow(dc, id, d, set);
    case WindowFamily::TowerInset: return DrawTowerInsetWindow(dc, id, d, set);
    case WindowFamily::WindRose: return DrawWindRoseWindow(dc, id, d, set);
  }
}

}  // namespace

// The text alignment is saved before the phase and restored after it, so the left-baseline
// alignment phase 3 sets does not stay on the host's context. Phase 2 is skipped while the display
// is inactive, as last set by the before-tags phase.
void CAXscreen::OnRefresh(HDC hDC, int Phase) {
  const UINT savedAlign = GetTextAlign(hDC);
  switch (Phase) {
    case EuroScopePlugIn::REFRESH_PHASE_BACK_BITMAP: RefreshBackground(hDC); break;
    case EuroScopePlugIn::REFRESH_PHASE_BEFORE_TAGS: RefreshBeforeTags(hDC); break;
    case EuroScopePlugIn::REFRESH_PHASE_AFTER_TAGS:
      if (!gInteraction.DisplayInactive) RefreshAfterTags(hDC);
      break;
    case EuroScopePlugIn::REFRESH_PHASE_AFTER_LISTS: RefreshAfterLists(hDC); break;
    default: break;
  }
  SetTextAlign(hDC, savedAlign);
}

void CAXscreen::RefreshBackground(HDC dc) {
  gInteraction.RadarArea = TakeRadarArea(*this);
  // A radar area whose right edge is not beyond its left ends the background phase before anything
  // is placed or drawn.
  if (gInteraction.RadarArea.right <= gInteraction.RadarArea.left) return;
  UpdateDisplayAirport(*this);
  // The windows are placed for the mode of this display.
  PlaceDisplayWindows(*this, gInteraction.RadarArea, ReadDisplayAirportItem(*this).Ground,
                      gInteraction.ListCharWidth);
  MapStore& store = gMaps.mapStore;
  // Geometry is resolved only while `geometryResolved` is unset. The host's active sector file is
  // selected first so that point names resolve against it, and without a host plug-in nothing is
  // tried in this refresh.
  if (!store.geometryResolved) {
    if (EuroScopePlugIn::CPlugIn* host = GetPlugIn()) {
      host->SelectActiveSectorfile();
      ResolveMapGeometry(
          store, [host](const std::string& identifier) { return ResolveMapPointName(*host, identifier); },
          gShared.MagneticVariation);
    }
  }
  DrawBackgroundProducts(*this, dc);
}

void CAXscreen::RefreshBeforeTags(HDC dc) {
  InteractionState& ui = gInteraction;
  // Makes this the display whose shortcuts `DisplayWindowProc` serves.
  gDisplay.CurrentScreen = this;
  TimerCounterAtRefresh = TimerCounterSeen;
  // This refresh draws what a waiting wheel request changes.
  ServeWheelRequest(*this, *this);
  // A transition altitude of 0 or more from the view wins. A negative one takes the host's value
  // when a plug-in is attached, and otherwise the old value stays.
  if (View.Airport_TransAlt >= 0) {
    TransitionAltitude = View.Airport_TransAlt;
  } else if (EuroScopePlugIn::CPlugIn* host = GetPlugIn()) {
    TransitionAltitude = host->GetTransitionAltitude();
  }
  ui.RadarArea = TakeRadarArea(*this);
  // The radar area is registered when no callsign is hovered, or, outside a drag, when the cursor
  // is over a window or a wheel target is set from the last refresh.
  if (ui.HoveredCallsign.empty() ||
      (!ui.DragActive && (ui.WindowUnderCursor > 0 || gShared.WheelTarget.load() != 0))) {
    AddScreenObject(BackgroundObjectType, BackgroundIds::RadarArea, ui.RadarArea, false, "");
  }
  ui.CursorPoint = CursorClientPoint();
  // Whatever `HoverKind` holds at the end of phase 3 becomes `gShared.WheelTarget`.
  ui.HoverKind = 0;

  // A settings generation other than the one this display last saw starts a reload, but only once
  // the view has an airport.
  if (SettingsGenerationSeen != gSettings.SettingsGeneration && !View.AirportIcao.empty()) ReloadSettings();

  const DisplayAirportItem item = ReadDisplayAirportItem(*this);
  ui.GroundModeActive = item.Ground;
  ui.TowerModeActive = item.Tower;
  // A display that is neither ground nor tower is inactive. It keeps no airport and no LVP flags,
  // and it skips phase 2.
  ui.DisplayInactive = !item.Ground && !item.Tower;
  ViewSettings& current = gSettings.CurrentViewSettings;
  if (!ui.DisplayInactive) {
    ui.CurrentScreenAirport = item.Airport;
    View.lvpActive = ui.LvpAirports.contains(View.AirportIcao);
    current.lvpActive = ui.LvpAirports.contains(current.AirportIcao);
    // Another airport's view is current: the next background of this
    // display makes its own view current.
    if (ui.CurrentScreenAirport.find(current.AirportIcao) == std::string::npos) {
      gShared.NextMapActivationCheck = -1;
      RefreshMapContent();
      // Returning here also skips the window hook, the pending tag function and the phase 1
      // overlays for this refresh.
      return;
    }
  } else {
    ui.CurrentScreenAirport.clear();
    View.lvpActive = false;
    current.lvpActive = false;
  }

  SubclassHostWindow();
  // Any nonzero `GetAsyncKeyState` for Escape, or an inactive display, ends note delete mode.
  if (GetAsyncKeyState(VK_ESCAPE) != 0 || ui.DisplayInactive) ui.NoteDeleteMode = false;
  StartPendingTagFunction();
  DrawAirportDataOverlay(*this, dc);
  HandleTextNotes(*this, dc);
  DrawRawVideo(*this, dc);
}

// Each file is read twice, the main file before the local one each time. The first pass comes
// before the inset windows are rebuilt and the second after it; the approach-path windows are
// taken before both passes, and their track settings applied after them.
void CAXscreen::ReloadSettings() {
  // Stored first, so each new generation starts one reload on this display.
  SettingsGenerationSeen = gSettings.SettingsGeneration;
  TakeApproachPathWindows(*this);
  SettingsLoader::Load(this, SettingsLoader::MainFile, false, true);
  SettingsLoader::Load(this, SettingsLoader::LocalFile, false, true);
  RebuildInsetWindows(*this);
  SettingsLoader::Load(this, SettingsLoader::MainFile, true, false);
  SettingsLoader::Load(this, SettingsLoader::LocalFile, true, false);
  ApplyApproachPathTrackSettings(*this);
  // The rebuilt inset windows have no picture yet: this refresh draws them
  // with one, and the background follows the new settings.
  if (ReadDisplayAirportItem(*this).Ground) RenderInsetPictures(*this);
  RefreshMapContent();
}

void CAXscreen::SubclassHostWindow() {
  // Skipped once a previous procedure is stored, or while no shortcut targets are defined.
  if (!gSettings.ShortcutTargetsDefined || gShared.HostWindowProc) return;
  char title[256] = {};
  GetWindowTextA(GetActiveWindow(), title, sizeof title);
  // The focused window is hooked only while the active window's title, read into 256 bytes,
  // contains "EuroScope v".
  if (std::string_view(title).find("EuroScope v") == std::string_view::npos) return;
  HWND window = GetFocus();
  // A failed replacement leaves the procedure unset, so the next refresh tries again.
  const LONG_PTR previous =
      SetWindowLongPtrA(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&DisplayWindowProc));
  // Getting `DisplayWindowProc` back means it was already installed; storing it as the previous
  // procedure would make `DisplayWindowProc` call itself.
  if (previous == 0 || previous == reinterpret_cast<LONG_PTR>(&DisplayWindowProc)) return;
  gShared.HostWindow = window;
  gShared.HostWindowProc = reinterpret_cast<WNDPROC>(previous);
}

// Starts at most one queued tag function per refresh. For example, id 7 starts this plug-in's
// function 7, and -5 starts the host's function 5.
void CAXscreen::StartPendingTagFunction() {
  InteractionState& ui = gInteraction;
  const int id = ui.PendingTagFunctionId;
  if (id == 0) return;
  const std::string callsign = ui.PendingTagFunctionCallsign;
  const std::string pluginName(PluginName);
  // Above 0 a function of this plug-in, below 0 one of the host itself.
  StartTagFunction(callsign.c_str(), nullptr, 0, callsign.c_str(), id > 0 ? pluginName.c_str() : nullptr,
                   id > 0 ? id : -id, ui.PendingTagFunctionPoint, ui.PendingTagFunctionArea);
  // Cleared after starting, so the next refresh does not start the same function again.
  ui.PendingTagFunctionId = 0;
}

void CAXscreen::RefreshAfterTags(HDC dc) {
  // The top bar is prepared before the aircraft and drawn after them, so it lies over them.
  PhaseObjects objects(dc);
  PrepareTopBar(*this);
  DrawAircraft(*this, objects);
  DrawTopBar(*this, objects);
}

void CAXscreen::RefreshAfterLists(HDC dc) {
  InteractionState& ui = gInteraction;
  // Window texts are drawn over their windows' own fills.
  const int previousBackgroundMode = SetBkMode(dc, TRANSPARENT);
  {
    // The set lives only in this block, so it is gone before the background mode is restored.
    WindowDrawingSet set(dc, *this);
    // Windows draw in z-order, later ids over earlier ones, after the order is checked and synced
    // with the windows.
    CheckZOrder(*this);
    SyncZOrderWithWindows(*this);
    AlertMap apmAlerts;
    const std::size_t count = ZOrder.size();
    // The loop stops at the count taken before drawing and at the current size. Ids added while
    // drawing wait for the next refresh, and a shrinking list is never read past its end.
    for (std::size_t i = 0; i < count && i < ZOrder.size(); ++i) DispatchWindow(dc, ZOrder[i], *this, set, apmAlerts);
    // The alerts gathered in this refresh replace the shared map as a whole, so an alert no window
    // reports any more is gone.
    gShared.AlertMap_APM = std::move(apmAlerts);

    set.Objects.Select(set.ThinBackgroundPen);
    set.Objects.Select(set.BackgroundBrush);
    set.Objects.Select(set.MenuFont);
    SetTextColor(dc, Color_WForeground);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    // With a global-menu scale of 1.0, the menus' top edge lies `ScaledPixels(21)` below the radar
    // area's top.
    const int menuBaseline = ScaledPixels(21 * gSettings.System_GUI_Scale_GlobalMenu) + ui.RadarArea.top;
    DrawSettingsMenu(dc, *this, set, menuBaseline);
    DrawTopBarMenus(dc, *this, set, menuBaseline);
    DrawWindowMenus(dc, *this, set);
  }
  SetBkMode(dc, previousBackgroundMode);
  // After the cursor moves, hover state is cleared: the callsign and label item only when no side
  // is dragged, and the window under the cursor only outside a drag.
  if (PointsDiffer(ui.CursorPoint, ui.LastOverPoint)) {
    if (ui.DragSide == 0) {
      ui.HoveredCallsign.clear();
      ui.HoveredLabelItem.clear();
    }
    if (!ui.DragActive) ui.WindowUnderCursor = 0;
    ui.MouseOverId.clear();
  }
  // The hover kind of this refresh is what the next before-tags phase tests when deciding whether
  // to register the radar area.
  gShared.WheelTarget = ui.HoverKind;
}
