#include "interaction/menus/display_functions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interaction/menus/aircraft_popup.h"
#include "interaction/input/click_handlers.h"
#include "interaction/interaction_state.h"
#include "maps/maps_numbers.h"
#include "settings/display_data.h"
#include "settings/setting_forms.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"

using EuroScopePlugIn::CRadarScreen;

namespace {

// The open right-click menu of an APP, TSW or approach-path window, whose
// values the edits send here.
std::optional<WindowObject> OpenWindowMenu() {
  const std::optional<WindowObject> menu = DecodeWindowObject(gInteraction.WindowMenuOwner);
  if (!menu || menu->Part != WindowPart::Menu) return std::nullopt;
  return menu;
}

// The window of `kind` whose menu is open, if it exists.
template <class Window>
Window* MenuWindow(WindowFamily kind, std::vector<Window>& windows) {
  const std::optional<WindowObject> menu = OpenWindowMenu();
  if (!menu || menu->Family != kind || static_cast<std::size_t>(menu->Index) >= windows.size()) return nullptr;
  return &windows[menu->Index];
}

// The leading whole number of an edit, clamped.
int EditNumber(std::string_view text, int low, int high) { return std::clamp(ReadLenientInteger(text), low, high); }

// Altitudes: empty gives `empty`; up to three characters are hundreds of
// feet, longer texts feet.
int EditAltitude(std::string_view text, int empty, int low, int high) {
  if (text.empty()) return empty;
  long long feet = ReadLenientInteger(text);
  if (text.size() <= 3) feet *= 100;
  return static_cast<int>(std::clamp<long long>(feet, low, high));
}

// A label offset typed in scaled pixels, stored unscaled.
int EditLabelOffset(std::string_view text) {
  const double value = std::trunc(ReadLenientInteger(text) / gSettings.System_GUI_Scale_Tracks);
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -99.0, 99.0));
}

// The window rule of the inset-window values: with the kind's sync setting
// the display and every window of the kind take the value; otherwise the
// display when no window menu is open, or the window whose menu is open.
template <class Window>
void ApplyWindowRule(WindowFamily kind, bool sync, int& displayValue, std::vector<Window>& windows, int Window::*field,
                     int value) {
  if (sync) {
    displayValue = value;
    for (Window& window : windows) window.*field = value;
  } else if (!OpenWindowMenu()) {
    displayValue = value;
  } else if (Window* window = MenuWindow(kind, windows)) {
    window->*field = value;
  }
}

// Raw-video values: the display without a window menu, a TSW window through
// its own menu.
void ApplyRawVideo(DisplayData& display, int& displayValue, int DisplayWindow::*field, int value) {
  if (!OpenWindowMenu()) {
    displayValue = value;
  } else if (DisplayWindow* window = MenuWindow(WindowFamily::TowerInset, display.TowerWindows)) {
    window->*field = value;
  }
}

// Changes one coordinate of a default label offset (pair GroundOffsets …). The labels placed from
// the old default start again from the new one. False when nothing changed.
bool SetDefaultLabelOffset(DisplayData& display, int kind, bool y, std::string_view text) {
  const int value = EditLabelOffset(text);
  LabelOffset& pair = display.LabelOffsets[kind];
  int& slot = y ? pair.dy : pair.dx;
  if (slot == value) return false;
  if (kind == GroundOffsets || kind == TowerOffsets) {
    display.LabelPlacements.clear();
  } else if (kind == ApproachOffsets) {
    for (DisplayWindow& window : display.ApproachWindows) window.LabelOffsetMap.clear();
  } else {
    for (ApproachPath& window : display.ApproachPathWindows) window.labelOffsets.clear();
  }
  slot = value;
  return true;
}

// The APP window values of its own menu (altitude filter, runway
// extensions): every APP window with the sync setting, else the one whose
// menu is open. Nothing without an APP window's menu. Returns the indexes
// of the windows that changed.
std::optional<std::vector<int>> ApplyToApproachWindows(DisplayData& display, int DisplayWindow::*field, int value) {
  const std::optional<WindowObject> menu = OpenWindowMenu();
  if (!menu || menu->Family != WindowFamily::ApproachInset) return std::nullopt;
  std::vector<int> changed;
  std::vector<DisplayWindow>& windows = display.ApproachWindows;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (!gSettings.Window_APP_Sync_Display && static_cast<int>(i) != menu->Index) continue;
    windows[i].*field = value;
    changed.push_back(static_cast<int>(i));
  }
  return changed;
}

// Rotation of the APP or TSW window whose menu is open: empty follows the
// display; a number (degrees) fixes it. False when no refresh is wanted.
bool SetWindowRotation(CRadarScreen& screen, DisplayData& display, std::string_view text) {
  const std::optional<WindowObject> menu = OpenWindowMenu();
  if (!menu || menu->Family == WindowFamily::ApproachPath) return true;
  const bool approach = menu->Family == WindowFamily::ApproachInset;
  DisplayWindow* window = MenuWindow(menu->Family, approach ? display.ApproachWindows : display.TowerWindows);
  if (!window) return true;
  if (text.empty()) {
    window->AutoRotation = true;
    screen.RefreshMapContent();
    return false;
  }
  window->AutoRotation = false;
  window->Rotation = std::clamp(MapsReadDecimalLenient(text), -360.0, 360.0);
  RenderInsetPictureAnew(screen, display, menu->WindowId());
  return true;
}

// The note text typed in the FUNCTIONS menu; the next refresh places it at
// the cursor.
void RequestTextNote(DisplayData& display, std::string_view text) {
  if (text.empty() || text == NoteStartText) return;
  InteractionState& ui = gInteraction;
  ui.PendingNoteText = text;
  ui.NoteCreateRequest = true;
  ui.NoteDeleteMode = false;
  display.FuncMenuOpen = false;
}

// The callsign typed in the FUNCTIONS menu opens the host's flight-plan
// dialog of that flight.
void SearchFlightPlan(CRadarScreen& screen, DisplayData& display, std::string_view text, POINT point, RECT area) {
  if (!display.CallsignEditPending) return;
  display.CallsignEditPending = false;
  if (text.empty() || text == FlightPlanSearchStartText) return;
  display.FuncMenuOpen = false;
  const std::string callsign = StandUpperCase(text);
  screen.StartTagFunction(callsign.c_str(), nullptr, 0, "", nullptr, HostFunction::FlightPlanDialog, point, area);
}

// The settings and menu functions; false when the id asks for no refresh.
bool RunSettingFunction(CRadarScreen& screen, DisplayData& d, int id, std::string_view text, POINT point, RECT area) {
  namespace F = DisplayFunction;
  const SettingsState& s = gSettings;
  switch (id) {
    case F::NoteTextEdit: RequestTextNote(d, text); return true;
    case F::GroundHistoryDotsEdit:
      ApplyWindowRule(WindowFamily::TowerInset, s.Window_TSW_Sync_Display, d.Track_HistoryDots_GND, d.TowerWindows,
                      &DisplayWindow::HistoryDots, EditNumber(text, 0, 19));
      return true;
    case F::TowerPredictionEdit: d.Track_PredictionLine_TWR = EditNumber(text, 0, 99); return true;
    case F::GroundLabelOffsetXEdit: return SetDefaultLabelOffset(d, GroundOffsets, false, text);
    case F::GroundLabelOffsetYEdit: return SetDefaultLabelOffset(d, GroundOffsets, true, text);
    case F::FlightPlanSearchEdit: SearchFlightPlan(screen, d, text, point, area); return true;
    case F::TowerLabelOffsetXEdit: return SetDefaultLabelOffset(d, TowerOffsets, false, text);
    case F::TowerLabelOffsetYEdit: return SetDefaultLabelOffset(d, TowerOffsets, true, text);
    case F::ApproachLabelOffsetXEdit: return SetDefaultLabelOffset(d, ApproachOffsets, false, text);
    case F::ApproachLabelOffsetYEdit: return SetDefaultLabelOffset(d, ApproachOffsets, true, text);
    case F::TowerHistoryDotsEdit: d.Track_HistoryDots_TWR = EditNumber(text, 0, 19); return true;
    case F::StandsItemsEdit: d.List_Stand_Items = EditNumber(text, 5, 999); return true;
    case F::RawVideoBrightnessEdit:
      ApplyRawVideo(d, d.RawVideo_Brightness, &DisplayWindow::RawVideoBrightness, EditNumber(text, 0, 100));
      return true;
    case F::RawVideoAfterglowEdit:
      ApplyRawVideo(d, d.RawVideo_Afterglow, &DisplayWindow::RawVideoAfterglow, EditNumber(text, 0, 100));
      return true;
    case F::ApproachHistoryDotsEdit:
      ApplyWindowRule(WindowFamily::ApproachInset, s.Window_APP_Sync_Display, d.Track_HistoryDots_APP, d.ApproachWindows,
                      &DisplayWindow::HistoryDots, EditNumber(text, 0, 19));
      return true;
    case F::RawVideoMaxHistoryEdit:
      ApplyRawVideo(d, d.RawVideo_MaxHistory, &DisplayWindow::RawVideoMaxHistory, EditNumber(text, 0, 10));
      return true;
    case F::ApproachPredictionEdit:
      ApplyWindowRule(WindowFamily::ApproachInset, s.Window_APP_Sync_Display, d.Track_PredictionLine_APP, d.ApproachWindows,
                      &DisplayWindow::PredictionLine, EditNumber(text, 0, 99));
      return true;
    case F::InsetRotationEdit: return SetWindowRotation(screen, d, text);
    case F::ArrivalsItemsEdit:
    case F::DeparturesItemsEdit:
    case F::AlertsItemsEdit: {
      int& items = id == F::ArrivalsItemsEdit     ? d.List_Arrival_Items
                   : id == F::DeparturesItemsEdit ? d.List_Departure_Items
                                                  : d.List_Alerts_Items;
      items = EditNumber(text, 5, 999);
      gShared.NextListRebuild = 0;
      return true;
    }
    case F::ApproachAltFilterEdit:
      return ApplyToApproachWindows(d, &DisplayWindow::AltFilter, EditAltitude(text, 99900, 0, 99900)).has_value();
    case F::GroundAltFilterEdit:
      ApplyWindowRule(WindowFamily::TowerInset, s.Window_TSW_Sync_Display, d.System_GroundMode_AltFilter_AAL, d.TowerWindows,
                      &DisplayWindow::AltFilterAal, EditAltitude(text, 99900, 100, 99900));
      return true;
    case F::TowerAltFilterLowEdit: d.System_TowerMode_AltFilter_Low = EditAltitude(text, -1000, -1000, 99900); return true;
    case F::TowerAltFilterHighEdit: d.System_TowerMode_AltFilter_High = EditAltitude(text, 99900, -1000, 99900); return true;
    case F::ApproachExtensionsEdit: {
      const auto changed = ApplyToApproachWindows(d, &DisplayWindow::Extensions, EditNumber(text, 0, 999));
      if (!changed) return false;
      for (int index : *changed) RenderInsetPictureAnew(screen, d, ApproachInsetWindowIdBase + index);
      return true;
    }
    case F::ApproachPathHistoryDotsEdit:
      ApplyWindowRule(WindowFamily::ApproachPath, s.Window_APW_Sync_Display, d.Track_HistoryDots_APW, d.ApproachPathWindows,
                      &ApproachPath::historyDots, EditNumber(text, 0, 19));
      return true;
    case F::ApproachPathLabelOffsetXEdit: return SetDefaultLabelOffset(d, ApproachPathOffsets, false, text);
    case F::ApproachPathLabelOffsetYEdit: return SetDefaultLabelOffset(d, ApproachPathOffsets, true, text);
    case F::ApproachPathPredictionEdit:
      ApplyWindowRule(WindowFamily::ApproachPath, s.Window_APW_Sync_Display, d.Track_PredictionLine_APW_sec, d.ApproachPathWindows,
                      &ApproachPath::predictionSeconds, EditNumber(text, 0, 999));
      return true;
    case F::MapsItemsEdit: d.Window_Maps_Items = EditNumber(text, 5, 999); return true;
    default: return false;
  }
}

}  // namespace

void RunDisplayFunction(CRadarScreen& screen, DisplayData& display, int functionId, const char* itemString, POINT point,
                        RECT area) {
  const std::string_view text = itemString ? itemString : "";
  if (RunAircraftFunction(screen, functionId, text, point, area)) return;
  if (RunSettingFunction(screen, display, functionId, text, point, area)) screen.RequestRefresh();
}
