/*
 * Runs a display's keyboard shortcuts. HandleHotkey tries the map-selection window key first, then
 * the first shortcut slot bound to the key: a map target goes to SwitchShortcutMaps, and a
 * transfer target alone goes to HandOff. SwitchShortcutMaps reads the target, switches every map
 * of the display's airport and mode that it names, all in one direction, and redraws only the
 * pictures those maps need. The hover callback's gInteraction state supplies the window under the
 * cursor and the hovered callsign.
 */
#include "interaction/input/hotkeys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interaction/input/click_dispatch.h"
#include "interaction/input/click_handlers.h"
#include "interaction/input/hover.h"
#include "interaction/interaction_state.h"
#include "interaction/windows/map_selection_clicks.h"
#include "maps/map_activation.h"
#include "maps/map_store.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "shared/text.h"

using EuroScopePlugIn::CController;
using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;
using EuroScopePlugIn::CRadarScreen;

namespace {

constexpr int Taken = 0;
constexpr int NotTaken = -1;

// A modifier of 0 needs nothing held.
bool Held(int modifier) { return modifier == 0 || GetKeyState(modifier) < 0; }

// The map-selection window key opens the window at the cursor for the
// display itself, or closes it; over a window it does nothing.
void ToggleMapSelectionWindow(CRadarScreen& screen, DisplayData& display) {
  // WindowUnderCursor is kept by the hover callback and is 0 while the cursor rests on the radar
  // area itself.
  if (gInteraction.WindowUnderCursor != 0) return;
  MapSelectionWindowState& w = display.MapSelectionWindow;
  if (w.Open) {
    w.Open = false;
  } else {
    // A window drawn before keeps its size.
    WindowFrame& f = w.Frame;
    // The old extent is taken in 64 bits, before OpenMapSelectionWindow moves the frame to the
    // cursor.
    const std::int64_t width = std::int64_t{f.Right} - f.Left;
    const std::int64_t height = std::int64_t{f.Bottom} - f.Top;
    OpenMapSelectionWindow(display, 0, 0, CursorClientPoint());
    // An opened edge that is not negative is laid from the new corner: Left moved to 400 with
    // width 250 gives Right 650, saturated to int.
    if (f.Right >= 0) f.Right = SaturateToInt(f.Left + width);
    if (f.Bottom >= 0) f.Bottom = SaturateToInt(f.Top + height);
  }
  screen.RequestRefresh();
}

// The target aircraft under the mouse is handed over to the first online
// position of the list when this controller tracks it.
int HandOff(CRadarScreen& screen, const std::string& positions) {
  CPlugIn* plugin = screen.GetPlugIn();
  // Without a plug-in the key goes on to the host; with no aircraft hovered, the key is still
  // taken and nothing happens.
  if (!plugin) return NotTaken;
  const std::string& callsign = gInteraction.HoveredCallsign;
  if (callsign.empty()) return Taken;
  CFlightPlan plan = plugin->FlightPlanSelect(callsign.c_str());
  std::vector<std::string> ids;
  // The positions are comma-separated and tried in order; the first valid controller wins, and if
  // none is valid no handoff starts.
  SplitString(positions, ids, ",", true);
  CController controller;
  for (const std::string& id : ids) {
    controller = plugin->ControllerSelectByPositionId(id.c_str());
    if (controller.IsValid()) break;
  }
  // Only an assumed plan is handed over, and only to a station that is a controller; the key is
  // taken either way.
  if (plan.IsValid() && plan.GetState() == EuroScopePlugIn::FLIGHT_PLAN_STATE_ASSUMED && controller.IsValid() &&
      controller.IsController()) {
    plan.InitiateHandoff(controller.GetCallsign());
  }
  return Taken;
}

// What a map target names: one map, or a folder with its subfolders.
struct MapTarget {
  std::string Folder;
  std::optional<std::string> Name;
};

std::optional<MapTarget> ReadMapTarget(std::string_view text) {
  const std::size_t first = text.find('\\');
  if (first == std::string_view::npos) return MapTarget{std::string(text), std::nullopt};
  if (text.back() == '\\') {
    if (first != text.size() - 1) return std::nullopt;
    return MapTarget{std::string(text.substr(0, first)), std::nullopt};
  }
  return MapTarget{std::string(text.substr(0, first)), std::string(text.substr(first + 1))};
}

// Maps of the display's airport drawn in its current mode.
bool IsCandidate(const MapRecord& map, const DisplayData& display) {
  // A map that lists no airports belongs to every airport.
  if (!map.airports.empty() && map.airports.count(display.View.AirportIcao) == 0) return false;
  const InteractionState& ui = gInteraction;
  // Ground mode accepts any of the G, 2 or A flags and tower mode only T; with neither mode
  // active, every map qualifies.
  if (ui.GroundModeActive) return map.drawFlagG || map.drawFlag2 || map.drawFlagA;
  if (ui.TowerModeActive) return map.drawFlagT;
  return true;
}

// Subfolders follow a '|', so target SMR matches SMR and SMR|Taxi but not SMRX.
bool Matches(const MapRecord& map, const MapTarget& target) {
  if (target.Name) return map.folder == target.Folder && map.name == *target.Name;
  return map.folder == target.Folder ||
         (map.folder.size() > target.Folder.size() && map.folder.starts_with(target.Folder) &&
          map.folder[target.Folder.size()] == '|');
}

std::string MapKey(const MapRecord& map) { return map.folder + "\\" + map.name; }

// Screen-specific maps are shown per display through ActiveMaps; the others show wherever they are
// on by hand or by rule.
bool IsShown(const MapRecord& map, const DisplayData& display) {
  if (map.screenSpecific) return display.ActiveMaps.count(MapKey(map)) > 0;
  return map.activeManual || map.activeByRule;
}

void Switch(MapStore& store, MapRecord& map, DisplayData& display, bool on) {
  if (map.screenSpecific) {
    if (on) {
      display.ActiveMaps.insert(MapKey(map));
    } else {
      display.ActiveMaps.erase(MapKey(map));
    }
    // Other-map actions act on the same display set, and with TSW map sync on, every tower window
    // takes a copy of the whole set.
    MapActivation::ApplyActions(store, map.otherMapActions, on, true, &display.ActiveMaps);
    if (gSettings.Window_TSW_Sync_Maps) {
      for (DisplayWindow& window : display.TowerWindows) window.ActiveMaps = display.ActiveMaps;
    }
    return;
  }
  // The shortcut leaves only the manual state, dropping automatic and rule activation.
  map.autoActivation = false;
  map.activeByRule = false;
  map.activeManual = on;
  MapActivation::ApplyActions(store, map.otherMapActions, on, false, nullptr);
  gShared.NextMapActivationCheck = -1;
}

// The pictures that show the switched maps are drawn anew.
struct RedrawNeeds {
  bool Approach = false;
  bool Tower = false;
  bool Background = false;
};

void Redraw(CRadarScreen& screen, DisplayData& display, const RedrawNeeds& needs) {
  if (needs.Approach) {
    for (std::size_t i = 0; i < display.ApproachWindows.size(); ++i)
      RenderInsetPictureAnew(screen, display, ApproachInsetWindowIdBase + static_cast<int>(i));
  }
  if (needs.Tower) {
    for (std::size_t i = 0; i < display.TowerWindows.size(); ++i)
      RenderInsetPictureAnew(screen, display, TowerInsetWindowIdBase + static_cast<int>(i));
  }
  if (needs.Background) screen.RefreshMapContent();
}

}  // namespace

// Alt+key arrives as WM_SYSKEYDOWN with the Alt bit set; other system keys and auto-repeats are
// refused.
bool IsShortcutKeyMessage(UINT message, LPARAM lParam) {
  const bool pressed = message == WM_KEYDOWN || (message == WM_SYSKEYDOWN && (lParam & KF_ALT_BIT) != 0);
  return pressed && (lParam & KF_REPEAT_BIT) == 0 && gSettings.ShortcutTargetsDefined;
}

int HandleHotkey(CRadarScreen* screen, DisplayData* display, int key) {
  if (!screen || !display) return NotTaken;
  // With TimerCounterAtRefresh 5, a TimerCounterSeen of 6 is served and 7 is refused; 64 bits keep
  // the +1 from overflowing.
  if (std::int64_t{display->TimerCounterSeen} > std::int64_t{display->TimerCounterAtRefresh} + 1) return NotTaken;
  const ViewSettings& view = display->View;
  if (key == view.Shortcut_Maps && Held(view.Shortcut_Maps_Combo)) {
    ToggleMapSelectionWindow(*screen, *display);
    return Taken;
  }
  for (std::size_t slot = 0; slot < view.Shortcut_Map_Xfr_Key.size(); ++slot) {
    if (view.Shortcut_Map_Xfr_Key[slot] != key) continue;
    // Only the first slot bound to the key counts, so if its modifier isn't held, later slots with
    // the same key go untried.
    if (!Held(view.Shortcut_Map_Xfr_Combo[slot])) return NotTaken;
    if (!view.Shortcut_Map_Target[slot].empty()) {
      SwitchShortcutMaps(*screen, *display, view.Shortcut_Map_Target[slot]);
      return Taken;
    }
    if (!view.Shortcut_Xfr_Target[slot].empty()) return HandOff(*screen, view.Shortcut_Xfr_Target[slot]);
    return NotTaken;
  }
  return NotTaken;
}

void SwitchShortcutMaps(CRadarScreen& screen, DisplayData& display, const std::string& text) {
  const std::optional<MapTarget> target = ReadMapTarget(text);
  if (!target) return;
  MapStore& store = gMaps.mapStore;
  std::optional<bool> on;
  RedrawNeeds needs;
  for (std::size_t i = 0; i < store.maps.size(); ++i) {
    MapRecord& map = store.maps[i];
    if (!IsCandidate(map, display) || !Matches(map, *target)) continue;
    // The first match decides: if it is shown, every match is turned off; otherwise every match is
    // turned on.
    if (!on) on = !IsShown(map, display);
    Switch(store, map, display, *on);
    // Flag A asks for the APP windows, flag 2 for the TSW windows, and G or T for the background
    // map content.
    needs.Approach |= map.drawFlagA != 0;
    needs.Tower |= map.drawFlag2 != 0;
    needs.Background |= map.drawFlagG != 0 || map.drawFlagT != 0;
  }
  Redraw(screen, display, needs);
}
