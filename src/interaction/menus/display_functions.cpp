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
#include "shared/state.h"
#include "stands/aircraft_size.h"

using EuroScopePlugIn::CRadarScreen;

namespace {

// The kinds of inset window whose right-click menus send values here.
enum class InsetKind { App, Tsw, Apw };

struct WindowMenu {
  InsetKind Kind;
  int Index;
};

// The open right-click menu: 99390 + i (APP window i), 99490 + i (TSW
// window i), 99900 + i (approach-path window i).
std::optional<WindowMenu> OpenWindowMenu() {
  const int owner = gInteraction.WindowMenuOwner;
  if (owner >= 99390 && owner <= 99399) return WindowMenu{InsetKind::App, owner % 10};
  if (owner >= 99490 && owner <= 99499) return WindowMenu{InsetKind::Tsw, owner % 10};
  if (owner >= 99900 && owner <= 99999) return WindowMenu{InsetKind::Apw, owner % 100};
  return std::nullopt;
}

// The window of `kind` whose menu is open, if it exists.
template <class Window>
Window* MenuWindow(InsetKind kind, std::vector<Window>& windows) {
  const std::optional<WindowMenu> menu = OpenWindowMenu();
  if (!menu || menu->Kind != kind || static_cast<std::size_t>(menu->Index) >= windows.size()) return nullptr;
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
void ApplyWindowRule(InsetKind kind, bool sync, int& displayValue, std::vector<Window>& windows, int Window::*field,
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
  } else if (DisplayWindow* window = MenuWindow(InsetKind::Tsw, display.TowerWindows)) {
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
  const std::optional<WindowMenu> menu = OpenWindowMenu();
  if (!menu || menu->Kind != InsetKind::App) return std::nullopt;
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
  const std::optional<WindowMenu> menu = OpenWindowMenu();
  if (!menu || menu->Kind == InsetKind::Apw) return true;
  const bool approach = menu->Kind == InsetKind::App;
  DisplayWindow* window = MenuWindow(menu->Kind, approach ? display.ApproachWindows : display.TowerWindows);
  if (!window) return true;
  if (text.empty()) {
    window->AutoRotation = true;
    screen.RefreshMapContent();
    return false;
  }
  window->AutoRotation = false;
  window->Rotation = std::clamp(MapsReadDecimalLenient(text), -360.0, 360.0);
  const int base = approach ? ApproachInsetWindowIdBase : TowerInsetWindowIdBase;
  RenderInsetPictureAnew(screen, display, base + menu->Index);
  return true;
}

// The note text typed in the FUNCTIONS menu; the next refresh places it at
// the cursor.
void RequestTextNote(DisplayData& display, std::string_view text) {
  if (text.empty() || text == "Note text") return;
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
  if (text.empty() || text == "Callsign") return;
  display.FuncMenuOpen = false;
  const std::string callsign = StandUpperCase(text);
  screen.StartTagFunction(callsign.c_str(), nullptr, 0, "", nullptr, 7, point, area);
}

// The settings and menu functions; false when the id asks for no refresh.
bool RunSettingFunction(CRadarScreen& screen, DisplayData& d, int id, std::string_view text, POINT point, RECT area) {
  const SettingsState& s = gSettings;
  switch (id) {
    case 101: RequestTextNote(d, text); return true;
    case 102:
      ApplyWindowRule(InsetKind::Tsw, s.Window_TSW_Sync_Display, d.Track_HistoryDots_GND, d.TowerWindows,
                      &DisplayWindow::HistoryDots, EditNumber(text, 0, 19));
      return true;
    case 103: d.Track_PredictionLine_TWR = EditNumber(text, 0, 99); return true;
    case 104: return SetDefaultLabelOffset(d, GroundOffsets, false, text);
    case 105: return SetDefaultLabelOffset(d, GroundOffsets, true, text);
    case 106: SearchFlightPlan(screen, d, text, point, area); return true;
    case 107: return SetDefaultLabelOffset(d, TowerOffsets, false, text);
    case 108: return SetDefaultLabelOffset(d, TowerOffsets, true, text);
    case 109: return SetDefaultLabelOffset(d, ApproachOffsets, false, text);
    case 110: return SetDefaultLabelOffset(d, ApproachOffsets, true, text);
    case 111: d.Track_HistoryDots_TWR = EditNumber(text, 0, 19); return true;
    case 119: d.List_Stand_Items = EditNumber(text, 5, 999); return true;
    case 122:
      ApplyRawVideo(d, d.RawVideo_Brightness, &DisplayWindow::RawVideoBrightness, EditNumber(text, 0, 100));
      return true;
    case 123:
      ApplyRawVideo(d, d.RawVideo_Afterglow, &DisplayWindow::RawVideoAfterglow, EditNumber(text, 0, 100));
      return true;
    case 124:
      ApplyWindowRule(InsetKind::App, s.Window_APP_Sync_Display, d.Track_HistoryDots_APP, d.ApproachWindows,
                      &DisplayWindow::HistoryDots, EditNumber(text, 0, 19));
      return true;
    case 125:
      ApplyRawVideo(d, d.RawVideo_MaxHistory, &DisplayWindow::RawVideoMaxHistory, EditNumber(text, 0, 10));
      return true;
    case 126:
      ApplyWindowRule(InsetKind::App, s.Window_APP_Sync_Display, d.Track_PredictionLine_APP, d.ApproachWindows,
                      &DisplayWindow::PredictionLine, EditNumber(text, 0, 99));
      return true;
    case 127: return SetWindowRotation(screen, d, text);
    case 128:
    case 129:
    case 130: {
      int& items = id == 128 ? d.List_Arrival_Items : id == 129 ? d.List_Departure_Items : d.List_Alerts_Items;
      items = EditNumber(text, 5, 999);
      gShared.NextListRebuild = 0;
      return true;
    }
    case 131:
      return ApplyToApproachWindows(d, &DisplayWindow::AltFilter, EditAltitude(text, 99900, 0, 99900)).has_value();
    case 132:
      ApplyWindowRule(InsetKind::Tsw, s.Window_TSW_Sync_Display, d.System_GroundMode_AltFilter_AAL, d.TowerWindows,
                      &DisplayWindow::AltFilterAal, EditAltitude(text, 99900, 100, 99900));
      return true;
    case 133: d.System_TowerMode_AltFilter_Low = EditAltitude(text, -1000, -1000, 99900); return true;
    case 134: d.System_TowerMode_AltFilter_High = EditAltitude(text, 99900, -1000, 99900); return true;
    case 136: {
      const auto changed = ApplyToApproachWindows(d, &DisplayWindow::Extensions, EditNumber(text, 0, 999));
      if (!changed) return false;
      for (int index : *changed) RenderInsetPictureAnew(screen, d, ApproachInsetWindowIdBase + index);
      return true;
    }
    case 138:
      ApplyWindowRule(InsetKind::Apw, s.Window_APW_Sync_Display, d.Track_HistoryDots_APW, d.ApproachPathWindows,
                      &ApproachPath::historyDots, EditNumber(text, 0, 19));
      return true;
    case 139: return SetDefaultLabelOffset(d, ApproachPathOffsets, false, text);
    case 140: return SetDefaultLabelOffset(d, ApproachPathOffsets, true, text);
    case 145:
      ApplyWindowRule(InsetKind::Apw, s.Window_APW_Sync_Display, d.Track_PredictionLine_APW_sec, d.ApproachPathWindows,
                      &ApproachPath::predictionSeconds, EditNumber(text, 0, 999));
      return true;
    case 146: d.Window_Maps_Items = EditNumber(text, 5, 999); return true;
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
