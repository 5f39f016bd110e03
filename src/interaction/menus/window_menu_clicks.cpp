// Clicks on the entries of the right-click menus of the APP, TSW and
// approach-path windows: the submenu pages, the edits of the window's
// values (answered through the display's function ids), the switches of a
// TSW window (for every TSW window and the display while they follow it),
// and the way to the window's map selection.
#include <fmt/format.h>

#include "interaction/input/click_dispatch.h"
#include "shared/host_ids.h"
#include "interaction/windows/family_window_clicks.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/menu_engine.h"
#include "settings/approach_path.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"

namespace {

struct MenuClick {
  EuroScopePlugIn::CRadarScreen& Screen;
  DisplayData& Display;
  const ScreenClick& Click;
  std::size_t Index;
};

InteractionState& Ui() { return gInteraction; }

void ToggleDisplayPage(MenuClick&) {
  InteractionState& ui = Ui();
  ui.DisplaySubmenuOpen = !ui.DisplaySubmenuOpen;
  ui.LabelsSubmenuOpen = ui.RawVideoSubmenuOpen = false;
}
void ToggleLabelsPage(MenuClick&) {
  InteractionState& ui = Ui();
  ui.LabelsSubmenuOpen = !ui.LabelsSubmenuOpen;
  ui.DisplaySubmenuOpen = ui.RawVideoSubmenuOpen = false;
}
void ToggleRawVideoPage(MenuClick&) {
  InteractionState& ui = Ui();
  ui.RawVideoSubmenuOpen = !ui.RawVideoSubmenuOpen;
  ui.DisplaySubmenuOpen = ui.LabelsSubmenuOpen = false;
}

void Edit(MenuClick& c, int functionId, const std::string& text) {
  OpenMenuEdit(c.Screen, c.Click.Area, Ui().WindowCharWidth, functionId, text);
}

// The rotation's edit is five characters wide.
void EditRotation(MenuClick& c, const DisplayWindow& w) {
  EuroScopePlugIn::CPlugIn* plugin = c.Screen.GetPlugIn();
  if (!plugin) return;
  const RECT& entry = c.Click.Area;
  const RECT area{entry.right - ScaledPixels(Ui().WindowCharWidth * 5.0), entry.top + 1, entry.right,
                  entry.bottom - 2};
  plugin->OpenPopupEdit(area, DisplayFunction::InsetRotationEdit, fmt::format("{:6.1f}", w.Rotation).c_str());
}

// Opens the map selection window for this window (target 1 TSW, 2 APP)
// at the cursor; the window menu closes.
void OpenMapSelection(MenuClick& c, int target) {
  InteractionState& ui = Ui();
  ui.WindowMenuOwner = 0;
  ui.DisplaySubmenuOpen = ui.LabelsSubmenuOpen = ui.RawVideoSubmenuOpen = false;
  MapSelectionWindowState& maps = c.Display.MapSelectionWindow;
  maps.Open = true;
  maps.Target = target;
  maps.TargetIndex = static_cast<int>(c.Index);
  maps.ExpandedFolders.clear();
  maps.Rows.clear();
  maps.FirstRow = 0;
  const int inset = ScaledPixels(gSettings.System_GUI_Scale_Windows * 7.5);
  maps.Frame.Left = ui.CursorPoint.x - inset;
  maps.Frame.Top = ui.CursorPoint.y - inset;
  BringWindowToFront(c.Display, MapSelectionWindowId);
}

// ---- APP windows ----

DisplayWindow& ApproachWindow(MenuClick& c) { return c.Display.ApproachWindows[c.Index]; }

constexpr MenuClickRow<MenuClick> ApproachMenuRows[] = {
    {"WindowMenuDisplay", ToggleDisplayPage},
    {"WindowMenuDisplayHistory", [](MenuClick& c) { Edit(c, DisplayFunction::ApproachHistoryDotsEdit, MenuEditText(ApproachWindow(c).HistoryDots)); }},
    {"WindowMenuDisplayPrediction",
     [](MenuClick& c) { Edit(c, DisplayFunction::ApproachPredictionEdit, MenuEditText(ApproachWindow(c).PredictionLine)); }},
    {"WindowMenuDisplayExtensions", [](MenuClick& c) { Edit(c, DisplayFunction::ApproachExtensionsEdit, MenuEditText(ApproachWindow(c).Extensions)); }},
    {"WindowMenuDisplayAltFilter",
     [](MenuClick& c) { Edit(c, DisplayFunction::ApproachAltFilterEdit, MenuHundredsOfFeet(ApproachWindow(c).AltFilter)); }},
    {"WindowMenuDisplayRotation", [](MenuClick& c) { EditRotation(c, ApproachWindow(c)); }},
    {"WindowMenuLabels", ToggleLabelsPage},
    {"WindowMenuMaps", [](MenuClick& c) { OpenMapSelection(c, 2); }},
};

// ---- TSW windows ----

DisplayWindow& TowerWindow(MenuClick& c) { return c.Display.TowerWindows[c.Index]; }

// A switch of the TSW windows: while they follow the display, the value
// worked out from this window goes to the display and to every TSW window.
template <class Value>
void SetTowerValue(MenuClick& c, Value DisplayWindow::*field, Value& displayValue, Value value) {
  if (!gSettings.Window_TSW_Sync_Display) {
    TowerWindow(c).*field = value;
    return;
  }
  displayValue = value;
  for (DisplayWindow& w : c.Display.TowerWindows) w.*field = value;
}

// One of the five label filters (standby, squawk error, no state, on
// frequency, parked) inverted.
template <std::size_t Filter>
void ToggleTowerFilter(MenuClick& c) {
  DisplayData& d = c.Display;
  bool* const displayFilters[] = {&d.GroundLabel_Filter_Stby, &d.GroundLabel_Filter_Squawk_Error,
                                  &d.GroundLabel_Filter_NoState, &d.GroundLabel_Filter_OnFreq,
                                  &d.GroundLabel_Filter_Parked};
  const bool value = !TowerWindow(c).LabelFilters[Filter];
  if (!gSettings.Window_TSW_Sync_Display) {
    TowerWindow(c).LabelFilters[Filter] = value;
    return;
  }
  *displayFilters[Filter] = value;
  for (DisplayWindow& w : d.TowerWindows) w.LabelFilters[Filter] = value;
}

constexpr MenuClickRow<MenuClick> TowerMenuRows[] = {
    {"WindowMenuDisplay", ToggleDisplayPage},
    {"WindowMenuDisplayTracks",
     [](MenuClick& c) {
       // Tracks stay on while raw video is off, so the window never shows nothing.
       const DisplayWindow& w = TowerWindow(c);
       SetTowerValue(c, &DisplayWindow::ShowTraffic, c.Display.GroundLabel, !w.ShowTraffic || !w.RawVideo);
     }},
    {"WindowMenuDisplayHistory", [](MenuClick& c) { Edit(c, DisplayFunction::ApproachHistoryDotsEdit, MenuEditText(TowerWindow(c).HistoryDots)); }},
    {"WindowMenuDisplayHDGline",
     [](MenuClick& c) {
       SetTowerValue(c, &DisplayWindow::HeadingLine, c.Display.Track_Heading_Line, !TowerWindow(c).HeadingLine);
     }},
    {"WindowMenuDisplayAltFilter",
     [](MenuClick& c) { Edit(c, DisplayFunction::GroundAltFilterEdit, MenuHundredsOfFeet(TowerWindow(c).AltFilterAal)); }},
    {"WindowMenuDisplayRotation", [](MenuClick& c) { EditRotation(c, TowerWindow(c)); }},
    {"WindowMenuDisplayGndFilterStby", ToggleTowerFilter<0>},
    {"WindowMenuDisplayGndFilterSqError", ToggleTowerFilter<1>},
    {"WindowMenuDisplayGndFilterNoState", ToggleTowerFilter<2>},
    {"WindowMenuDisplayGndFilterOnFreq", ToggleTowerFilter<3>},
    {"WindowMenuDisplayGndFilterParked", ToggleTowerFilter<4>},
    {"WindowMenuLabels", ToggleLabelsPage},
    {"WindowMenuMaps", [](MenuClick& c) { OpenMapSelection(c, 1); }},
    {"WindowMenuRawVideo", ToggleRawVideoPage},
    {"WindowMenuRawVideoX",
     [](MenuClick& c) {
       // Raw video stays on while the tracks are off.
       DisplayWindow& w = TowerWindow(c);
       w.RawVideo = !w.RawVideo || !w.ShowTraffic;
     }},
    {"WindowMenuRawVideoBrt", [](MenuClick& c) { Edit(c, DisplayFunction::RawVideoBrightnessEdit, MenuEditText(TowerWindow(c).RawVideoBrightness)); }},
    {"WindowMenuRawVideoGlow", [](MenuClick& c) { Edit(c, DisplayFunction::RawVideoAfterglowEdit, MenuEditText(TowerWindow(c).RawVideoAfterglow)); }},
    {"WindowMenuRawVideoMaxHistory",
     [](MenuClick& c) { Edit(c, DisplayFunction::RawVideoMaxHistoryEdit, MenuEditText(TowerWindow(c).RawVideoMaxHistory)); }},
};

// ---- Approach-path windows ----

// The path window of the menu, or null when it no longer exists.
ApproachPath* PathWindow(MenuClick& c) {
  std::vector<ApproachPath>& paths = c.Display.ApproachPathWindows;
  return c.Index < paths.size() ? &paths[c.Index] : nullptr;
}

constexpr MenuClickRow<MenuClick> ApproachPathMenuRows[] = {
    {"WindowMenuDisplay", ToggleDisplayPage},
    {"WindowMenuDisplayHistory",
     [](MenuClick& c) {
       if (ApproachPath* path = PathWindow(c)) Edit(c, DisplayFunction::ApproachPathHistoryDotsEdit, MenuEditText(path->historyDots));
     }},
    {"WindowMenuDisplayPrediction",
     [](MenuClick& c) {
       if (ApproachPath* path = PathWindow(c)) Edit(c, DisplayFunction::ApproachPathPredictionEdit, MenuEditText(path->predictionSeconds));
     }},
    {"WindowMenuLabels", ToggleLabelsPage},
};

}  // namespace

void HandleWindowMenuClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  const std::optional<WindowObject> menu = DecodeWindowObject(click.Type);
  if (!menu || menu->Part != WindowPart::Menu) return;
  const std::size_t index = static_cast<std::size_t>(menu->Index);
  if (menu->Family == WindowFamily::ApproachPath) {
    MenuClick context{screen, display, click, index};
    RunMenuClick<MenuClick>(ApproachPathMenuRows, click.Id, context);
    return;
  }
  const bool approach = menu->Family == WindowFamily::ApproachInset;
  if (index >= (approach ? display.ApproachWindows.size() : display.TowerWindows.size())) return;
  if (click.Button != EuroScopePlugIn::BUTTON_LEFT && click.Button != EuroScopePlugIn::BUTTON_RIGHT) return;
  MenuClick context{screen, display, click, index};
  if (approach) {
    RunMenuClick<MenuClick>(ApproachMenuRows, click.Id, context);
  } else {
    RunMenuClick<MenuClick>(TowerMenuRows, click.Id, context);
  }
}
