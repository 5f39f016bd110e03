#include "interaction/menus/top_bar_clicks.h"

#include <array>
#include <cstdlib>
#include <initializer_list>

#include "interaction/input/click_dispatch.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/label_fields_menu.h"
#include "interaction/menus/list_settings_pages.h"
#include "interaction/menus/menu_engine.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/state.h"

void TopBarClick::OpenEdit(int functionId, const std::string& text) const {
  OpenMenuEdit(Screen, Click.Area, gInteraction.MenuCharWidth, functionId, text);
}

namespace {

using Row = MenuClickRow<const TopBarClick>;

// ---- Top-bar buttons ----

// The four menus: one open at a time.
void ToggleMenu(const TopBarClick& c, bool DisplayData::*menu) {
  DisplayData& d = c.Display;
  const bool open = !(d.*menu);
  d.SetMenuOpen = d.WinMenuOpen = d.FuncMenuOpen = d.DevMenuOpen = false;
  d.*menu = open;
}

// Acknowledges a changed QNH of the display's airport.
void AcknowledgeQnh(const TopBarClick& c) {
  const auto report = gShared.MetarReports.find(c.Display.View.AirportIcao);
  if (report != gShared.MetarReports.end()) report->second.qnh = std::abs(report->second.qnh);
}

// Low-visibility procedures of the display's airport on or off.
void ToggleLvp(const TopBarClick& c) {
  std::unordered_set<std::string>& airports = gInteraction.LvpAirports;
  ViewSettings& view = c.Display.View;
  if (!airports.erase(view.AirportIcao)) airports.insert(view.AirportIcao);
  view.lvpActive = airports.contains(view.AirportIcao);
  ViewSettings& current = gSettings.CurrentViewSettings;
  current.lvpActive = airports.contains(current.AirportIcao);
  gShared.NextMapActivationCheck = -1;
}

// A monitor switch: 0 becomes 1, anything else 0; the monitor's current
// alerts go at once (the timer finds them again while it is on).
void SwitchMonitor(const TopBarClick& c, int DisplayData::*value, std::initializer_list<AlertMap SharedState::*> maps) {
  int& v = c.Display.*value;
  v = v == 0 ? 1 : 0;
  for (AlertMap SharedState::*map : maps) (gShared.*map).clear();
}

using S = SharedState;
using D = DisplayData;

constexpr std::array<Row, 18> kTopBarButtons{{
    {"TopBarPIN",
     [](const TopBarClick& c) {
       c.Display.System_GlobalMenu_Pin = !c.Display.System_GlobalMenu_Pin;
       c.Display.TopBarOpen = true;
     }},
    {"TopBarSETmenu", [](const TopBarClick& c) { ToggleMenu(c, &D::SetMenuOpen); }},
    {"TopBarWINmenu", [](const TopBarClick& c) { ToggleMenu(c, &D::WinMenuOpen); }},
    {"TopBarFUNCmenu", [](const TopBarClick& c) { ToggleMenu(c, &D::FuncMenuOpen); }},
    {"TopBarDEVmenu", [](const TopBarClick& c) { ToggleMenu(c, &D::DevMenuOpen); }},
    {"TopBarALERTS", [](const TopBarClick& c) { OpenFixedWindow(c.Display, &D::AlertsWindow, AlertsWindowId); }},
    {"TopBarQNH", AcknowledgeQnh},
    {"TopBarLVP", ToggleLvp},
    {"TopBarAPM", [](const TopBarClick& c) { SwitchMonitor(c, &D::System_APM, {&S::AlertMap_APM}); }},
    {"TopBarAPW",
     [](const TopBarClick& c) {
       SwitchMonitor(
           c, &D::System_APW,
           {&S::AlertMap_APW, &S::AlertMap_Rwy_Closed, &S::AlertMap_Rwy_Closed_Info, &S::AlertMap_Twy_Closed});
     }},
    {"TopBarCVM",
     [](const TopBarClick& c) {
       SwitchMonitor(c, &D::System_CBM,
                     {&S::AlertMap_High_Speed, &S::AlertMap_High_Speed_Info, &S::AlertMap_No_Takeoff_Clr,
                      &S::AlertMap_No_Taxi_Clr_Info, &S::AlertMap_No_Push_Clr_Info, &S::AlertMap_No_Contact_Info,
                      &S::AlertMap_Transfer_Info, &S::AlertMap_Stationary_RPA});
     }},
    {"TopBarECM", [](const TopBarClick& c) { SwitchMonitor(c, &D::System_ECM, {}); }},
    {"TopBarOSM", [](const TopBarClick& c) { SwitchMonitor(c, &D::System_OSM, {}); }},
    {"TopBarRIM",
     [](const TopBarClick& c) {
       SwitchMonitor(c, &D::System_RIM, {&S::AlertMap_RMCA, &S::AlertMap_RMCA_Info, &S::AlertMap_RIM});
     }},
    {"TopBarRVM",
     [](const TopBarClick& c) {
       SwitchMonitor(c, &D::System_RVM,
                     {&S::AlertMap_RVM, &S::AlertMap_Rwy_Type, &S::AlertMap_Rwy_Type_Info, &S::AlertMap_Twy_Type});
     }},
    {"TopBarSRM", [](const TopBarClick& c) { SwitchMonitor(c, &D::System_RUM, {}); }},
    {"TopBarICM", [](const TopBarClick& c) { SwitchMonitor(c, &D::System_ICM, {&S::AlertMap_ICM_Info}); }},
    {"TopBarClock", [](const TopBarClick& c) { OpenFixedWindow(c.Display, &D::ClockWindow, ClockWindowId); }},
}};

// ---- SETTINGS menu ----

// The four submenus: one open at a time.
void TogglePage(const TopBarClick& c, bool DisplayData::*page) {
  DisplayData& d = c.Display;
  const bool open = !(d.*page);
  d.SetDisplayPageOpen = d.SetLabelsPageOpen = d.SetListsPageOpen = d.SetRawVideoPageOpen = false;
  d.*page = open;
}

// A track or filter switch of the display; with the TSW sync setting every
// TSW window takes the display's new value.
template <class Field>
void SyncTowerWindows(const TopBarClick& c, bool value, Field field) {
  if (!gSettings.Window_TSW_Sync_Display) return;
  for (DisplayWindow& window : c.Display.TowerWindows) field(window) = value;
}

void ToggleGroundFilter(const TopBarClick& c, bool DisplayData::*flag, std::size_t filter) {
  bool& value = c.Display.*flag;
  value = !value;
  SyncTowerWindows(c, value, [filter](DisplayWindow& w) -> bool& { return w.LabelFilters[filter]; });
}

constexpr std::array<Row, 25> kSettingsEntries{{
    {"TopBarSETmenuDisplay", [](const TopBarClick& c) { TogglePage(c, &D::SetDisplayPageOpen); }},
    {"TopBarSETmenuLabels", [](const TopBarClick& c) { TogglePage(c, &D::SetLabelsPageOpen); }},
    {"TopBarSETmenuLists", [](const TopBarClick& c) { TogglePage(c, &D::SetListsPageOpen); }},
    {"TopBarSETmenuRawVideo", [](const TopBarClick& c) { TogglePage(c, &D::SetRawVideoPageOpen); }},
    {"TopBarSETmenuLists1", [](const TopBarClick& c) { c.Display.SetListsPage = 1; }},
    {"TopBarSETmenuLists2", [](const TopBarClick& c) { c.Display.SetListsPage = 2; }},
    {"TopBarSETmenuLists3", [](const TopBarClick& c) { c.Display.SetListsPage = 3; }},
    {"TopBarSETmenuLists4", [](const TopBarClick& c) { c.Display.SetListsPage = 4; }},
    {"TopBarSETmenuLists5", [](const TopBarClick& c) { c.Display.SetListsPage = 5; }},
    {"TopBarSETmenuLists6", [](const TopBarClick& c) { c.Display.SetListsPage = 6; }},
    {"TopBarSETmenuLists7", [](const TopBarClick& c) { c.Display.SetListsPage = 7; }},
    // The Display page.
    {"TopBarSETmenuDisplayProMode", [](const TopBarClick&) { gShared.Equip_ProMode = !gShared.Equip_ProMode; }},
    {"TopBarSETmenuDisplayTRKhist_gnd",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::GroundHistoryDotsEdit, MenuEditText(c.Display.Track_HistoryDots_GND)); }},
    {"TopBarSETmenuDisplayTRKhist_twr",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::TowerHistoryDotsEdit, MenuEditText(c.Display.Track_HistoryDots_TWR)); }},
    {"TopBarSETmenuDisplayTRKpred_twr",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::TowerPredictionEdit, MenuEditText(c.Display.Track_PredictionLine_TWR)); }},
    // Tracks go off only while raw video shows the traffic.
    {"TopBarSETmenuDisplayGnd",
     [](const TopBarClick& c) {
       DisplayData& d = c.Display;
       d.GroundLabel = !d.GroundLabel || !d.RawVideo;
       SyncTowerWindows(c, d.GroundLabel, [](DisplayWindow& w) -> bool& { return w.ShowTraffic; });
     }},
    {"TopBarSETmenuDisplayHDGline",
     [](const TopBarClick& c) {
       DisplayData& d = c.Display;
       d.Track_Heading_Line = !d.Track_Heading_Line;
       SyncTowerWindows(c, d.Track_Heading_Line, [](DisplayWindow& w) -> bool& { return w.HeadingLine; });
     }},
    {"TopBarSETmenuDisplayAltFilter_Gnd",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::GroundAltFilterEdit, MenuHundredsOfFeet(c.Display.System_GroundMode_AltFilter_AAL)); }},
    {"TopBarSETmenuDisplayAltFilter_Twr_Low",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::TowerAltFilterLowEdit, MenuHundredsOfFeet(c.Display.System_TowerMode_AltFilter_Low)); }},
    {"TopBarSETmenuDisplayAltFilter_Twr_High",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::TowerAltFilterHighEdit, MenuHundredsOfFeet(c.Display.System_TowerMode_AltFilter_High)); }},
    {"TopBarSETmenuDisplayGndFilterStby",
     [](const TopBarClick& c) { ToggleGroundFilter(c, &D::GroundLabel_Filter_Stby, 0); }},
    {"TopBarSETmenuDisplayGndFilterSqError",
     [](const TopBarClick& c) { ToggleGroundFilter(c, &D::GroundLabel_Filter_Squawk_Error, 1); }},
    {"TopBarSETmenuDisplayGndFilterNoState",
     [](const TopBarClick& c) { ToggleGroundFilter(c, &D::GroundLabel_Filter_NoState, 2); }},
    {"TopBarSETmenuDisplayGndFilterOnFreq",
     [](const TopBarClick& c) { ToggleGroundFilter(c, &D::GroundLabel_Filter_OnFreq, 3); }},
    {"TopBarSETmenuDisplayGndFilterParked",
     [](const TopBarClick& c) { ToggleGroundFilter(c, &D::GroundLabel_Filter_Parked, 4); }},
}};

// The Raw Video page; raw video goes off only while tracks are shown.
constexpr std::array<Row, 4> kRawVideoEntries{{
    {"TopBarSETmenuRawVideoX",
     [](const TopBarClick& c) {
       DisplayData& d = c.Display;
       d.RawVideo = !d.RawVideo || !d.GroundLabel;
     }},
    {"TopBarSETmenuRawVideoBrt",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::RawVideoBrightnessEdit, MenuEditText(c.Display.RawVideo_Brightness)); }},
    {"TopBarSETmenuRawVideoGlow",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::RawVideoAfterglowEdit, MenuEditText(c.Display.RawVideo_Afterglow)); }},
    {"TopBarSETmenuRawVideoMaxHistory",
     [](const TopBarClick& c) { c.OpenEdit(DisplayFunction::RawVideoMaxHistoryEdit, MenuEditText(c.Display.RawVideo_MaxHistory)); }},
}};

// The Lists pages: the count edits and the column switches.
bool RunListsPageClick(const TopBarClick& c) {
  for (const ListSettingsPage& page : ListSettingsPages()) {
    if (!page.ItemsId.empty() && page.ItemsId == c.Click.Id) {
      c.OpenEdit(page.ItemsFunction, MenuEditText(c.Display.*page.Items));
      return true;
    }
    for (const ListColumnEntry& column : page.Columns) {
      if (column.Id != c.Click.Id) continue;
      bool& flag = c.Display.*column.Flag;
      flag = !flag;
      return true;
    }
  }
  return false;
}

// A left click: the bar, the SETTINGS menu's pages and the Display page;
// the Labels page unless the Display page is open; the Lists and Raw Video
// pages unless the Labels page is open; the other menus while SETTINGS is
// closed.
void RunLeftClick(const TopBarClick& c) {
  const std::string& id = c.Click.Id;
  DisplayData& d = c.Display;
  if (RunMenuClick<const TopBarClick>(kTopBarButtons, id, c)) return;
  if (RunMenuClick<const TopBarClick>(kSettingsEntries, id, c)) return;
  if (!d.SetDisplayPageOpen && RunLabelsPageClick(c.Screen, d, id, c.Click.Area, gInteraction.MenuCharWidth)) return;
  if (!d.SetLabelsPageOpen && (RunListsPageClick(c) || RunMenuClick<const TopBarClick>(kRawVideoEntries, id, c)))
    return;
  if (!d.SetMenuOpen) RunTopBarMenuClick(c);
}

}  // namespace

void HandleTopBarClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  const TopBarClick c{screen, display, click};
  if (click.Button == EuroScopePlugIn::BUTTON_LEFT) {
    RunLeftClick(c);
  } else if (click.Button == EuroScopePlugIn::BUTTON_RIGHT) {
    RunTopBarMenuClick(c);
  }
}
