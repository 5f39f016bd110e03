/*
 * Answers clicks on the top bar's buttons and on the SETTINGS menu and its pages, and hands the
 * remaining ids to RunTopBarMenuClick. HandleTopBarClick bundles the screen, the display and the
 * click into one TopBarClick and dispatches on the mouse button. A left click tries the buttons
 * first, then the SETTINGS row tables, with some pages gated on whether a sibling page is open.
 * Each row pairs a caption and an id with an optional click action and an optional function that
 * shapes its drawn entry. The same tables are returned as spans, so drawing and clicks read one
 * list; the toggles write into DisplayData and into shared globals such as pro mode, LVP airports
 * and alert maps.
 */
#include "interaction/menus/top_bar_clicks.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "interaction/interaction_state.h"
#include "interaction/menus/label_fields_menu.h"
#include "interaction/menus/list_settings_pages.h"
#include "settings/settings_state.h"

void TopBarClick::OpenEdit(int functionId, const std::string& text) const {
  // The edit is placed over the clicked entry's area and uses the interaction state's menu
  // character width.
  OpenMenuEdit(Screen, Click.Area, gInteraction.MenuCharWidth, functionId, text);
}

bool SettingsRawVideoOffered(const DisplayData& display) {
  // Ground mode is required; with pro mode on, the view's Airport_SMR_Raw must also be non-zero.
  // For example, ground mode on, pro mode on and Airport_SMR_Raw 0 gives false.
  return gInteraction.GroundModeActive && !(gShared.Equip_ProMode && display.View.Airport_SMR_Raw == 0);
}

namespace {

using D = DisplayData;
using V = TopBarMenuView;
using Row = TopBarMenuRow;

// ---- Top-bar buttons ----

// The four menus: one open at a time.
void ToggleMenu(const TopBarClick& c, bool DisplayData::*menu) {
  DisplayData& d = c.Display;
  // The new state is read before the clear below, because `menu` points at one of the four flags;
  // clearing first would make every click open the menu. Clicking the open menu closes it, and
  // clicking another menu swaps them.
  const bool open = !(d.*menu);
  d.SetMenuOpen = d.WinMenuOpen = d.FuncMenuOpen = d.DevMenuOpen = false;
  d.*menu = open;
}

// Acknowledges a changed QNH of the display's airport.
void AcknowledgeQnh(const TopBarClick& c) {
  const auto report = gShared.MetarReports.find(c.Display.View.AirportIcao);
  // A negative stored qnh is made positive and a positive one is left unchanged, so a repeated
  // click changes nothing. An airport without a report is ignored.
  if (report != gShared.MetarReports.end()) report->second.qnh = std::abs(report->second.qnh);
}

// Low-visibility procedures of the display's airport on or off.
void ToggleLvp(const TopBarClick& c) {
  std::unordered_set<std::string>& airports = gInteraction.LvpAirports;
  ViewSettings& view = c.Display.View;
  // erase returns the number of elements removed; zero means the airport was absent, so it is
  // inserted, and one click flips its membership.
  if (!airports.erase(view.AirportIcao)) airports.insert(view.AirportIcao);
  view.lvpActive = airports.contains(view.AirportIcao);
  ViewSettings& current = gSettings.CurrentViewSettings;
  // The current view settings may name another airport, so its flag is read from the set instead
  // of being copied from the display.
  current.lvpActive = airports.contains(current.AirportIcao);
  gShared.NextMapActivationCheck = -1;
}

// A monitor switch: 0 becomes 1, anything else 0; the monitor's current
// alerts go at once (the timer finds them again while it is on).
void SwitchMonitor(const TopBarClick& c, const MonitorSwitch& monitor) {
  int& v = c.Display.*monitor.Value;
  // Any non-zero value is treated as on: 2 becomes 0, and 0 becomes 1.
  v = v == 0 ? 1 : 0;
  // RUM, OSM and ECM have empty Alerts spans, so switching them clears nothing.
  for (AlertMap SharedState::*map : monitor.Alerts) (gShared.*map).clear();
}

// Captions stay empty; only the ids and actions are used for these buttons.
constexpr Row kTopBarButtons[] = {
    {"", PinButtonId,
     [](const TopBarClick& c) {
       c.Display.System_GlobalMenu_Pin = !c.Display.System_GlobalMenu_Pin;
       // Pinning or unpinning leaves the bar shown.
       c.Display.TopBarOpen = true;
     }},
    {"", SettingsOpener.Id, [](const TopBarClick& c) { ToggleMenu(c, SettingsOpener.Open); }},
    {"", WindowOpener.Id, [](const TopBarClick& c) { ToggleMenu(c, WindowOpener.Open); }},
    {"", FunctionsOpener.Id, [](const TopBarClick& c) { ToggleMenu(c, FunctionsOpener.Open); }},
    {"", DevOpener.Id, [](const TopBarClick& c) { ToggleMenu(c, DevOpener.Open); }},
    {"", AlertsButtonId, [](const TopBarClick& c) { OpenFixedWindow(c.Display, &D::AlertsWindow, AlertsWindowId); }},
    {"", QnhButtonId, AcknowledgeQnh},
    {"", LvpButtonId, ToggleLvp},
    {"", ClockButtonId, [](const TopBarClick& c) { OpenFixedWindow(c.Display, &D::ClockWindow, ClockWindowId); }},
};

bool RunButtonClick(const TopBarClick& c) {
  // The monitor switches are not table rows, so they are matched by id afterwards; the first
  // switch in ClassicMonitorOrder with the id wins.
  if (RunMenuClick(kTopBarButtons, c.Click.Id, c)) return true;
  for (const MonitorSwitch* monitor : ClassicMonitorOrder) {
    if (c.Click.Id != monitor->Id) continue;
    SwitchMonitor(c, *monitor);
    return true;
  }
  // False lets RunLeftClick go on to the menus.
  return false;
}

// ---- SETTINGS menu ----

// The four submenus: one open at a time.
void TogglePage(const TopBarClick& c, bool DisplayData::*page) {
  DisplayData& d = c.Display;
  // As in ToggleMenu, the new state is taken before all four page flags are cleared.
  const bool open = !(d.*page);
  d.SetDisplayPageOpen = d.SetLabelsPageOpen = d.SetListsPageOpen = d.SetRawVideoPageOpen = false;
  d.*page = open;
}

// The Labels row uses LabelsPageIdPrefix as its id, the id the Labels page code works with.
constexpr Row kSettingsMenu[] = {
    {"Display", "TopBarSETmenuDisplay", [](const TopBarClick& c) { TogglePage(c, &D::SetDisplayPageOpen); },
     [](MenuEntry e, const V& v) { return std::move(e).OpensSubmenu(v.Display.SetDisplayPageOpen); }},
    {"Labels", LabelsPageIdPrefix, [](const TopBarClick& c) { TogglePage(c, &D::SetLabelsPageOpen); },
     [](MenuEntry e, const V& v) { return std::move(e).OpensSubmenu(v.Display.SetLabelsPageOpen); }},
    {"Lists", "TopBarSETmenuLists", [](const TopBarClick& c) { TogglePage(c, &D::SetListsPageOpen); },
     [](MenuEntry e, const V& v) {
       // Lists is disabled outside ground mode; the Lists pages' own clicks are still routed by
       // RunLeftClick.
       return std::move(e).OpensSubmenu(v.Display.SetListsPageOpen).DisabledIf(!gInteraction.GroundModeActive);
     }},
    {"Raw Video", "TopBarSETmenuRawVideo", [](const TopBarClick& c) { TogglePage(c, &D::SetRawVideoPageOpen); },
     [](MenuEntry e, const V& v) {
       return std::move(e).OpensSubmenu(v.Display.SetRawVideoPageOpen).DisabledIf(!SettingsRawVideoOffered(v.Display));
     }},
};

// A track or filter switch of the display; with the TSW sync setting every
// TSW window takes the display's new value.
template <class Field>
void SyncTowerWindows(const TopBarClick& c, bool value, Field field) {
  // With sync off, only the display's own value changes.
  if (!gSettings.Window_TSW_Sync_Display) return;
  // Every tower window takes the value, whether it is open or not.
  for (DisplayWindow& window : c.Display.TowerWindows) field(window) = value;
}

// Filter is the position in LabelFilters, in the same order TakeDisplayValues fills it: Stby 0,
// SqError 1, NoState 2, OnFreq 3, Parked 4.
template <auto Flag, std::size_t Filter>
void ToggleGroundFilter(const TopBarClick& c) {
  bool& value = c.Display.*Flag;
  value = !value;
  SyncTowerWindows(c, value, [](DisplayWindow& w) -> bool& { return w.LabelFilters[Filter]; });
}

// Pro mode lives in shared state, not in this display, so the ground page and the tower page flip
// the same flag.
void TogglePro(const TopBarClick&) { gShared.Equip_ProMode = !gShared.Equip_ProMode; }

// The ground Display page: entries int(4 C) in; without tracks their
// options are grey, but still react.
MenuEntry GroundEntry(MenuEntry e, const V& v) { return std::move(e).At(v.Look.Chars(4)); }
// GreyIf only changes the look; the row's click action still runs.
MenuEntry GroundOption(MenuEntry e, const V& v) { return GroundEntry(std::move(e), v).GreyIf(!v.Display.GroundLabel); }
template <auto Flag>
MenuEntry GroundSwitch(MenuEntry e, const V& v) {
  return GroundOption(std::move(e), v).Tick(v.Display.*Flag);
}

constexpr Row kGroundDisplayPage[] = {
    {"Surveillance------", ""},
    {"Pro mode", "TopBarSETmenuDisplayProMode", TogglePro,
     [](MenuEntry e, const V& v) { return GroundEntry(std::move(e), v).Tick(gShared.Equip_ProMode); }},
    {"Tracks------------", ""},
    // Tracks go off only while raw video shows the traffic.
    {"Display", "TopBarSETmenuDisplayGnd",
     [](const TopBarClick& c) {
       DisplayData& d = c.Display;
       // Tracks can be turned off only while raw video is on. GroundLabel true with RawVideo false
       // gives !true || !false = true, so tracks stay on; GroundLabel false always gives true.
       d.GroundLabel = !d.GroundLabel || !d.RawVideo;
       // The value is synced after the rule above has been applied, so tower windows never receive
       // a refused off.
       SyncTowerWindows(c, d.GroundLabel, [](DisplayWindow& w) -> bool& { return w.ShowTraffic; });
     },
     [](MenuEntry e, const V& v) { return GroundEntry(std::move(e), v).Tick(v.Display.GroundLabel); }},
    {"History", "TopBarSETmenuDisplayTRKhist_gnd",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::GroundHistoryDotsEdit, MenuEditText(c.Display.Track_HistoryDots_GND));
     },
     [](MenuEntry e, const V& v) {
       return GroundOption(std::move(e), v).WithValue(MenuCountText(v.Display.Track_HistoryDots_GND));
     }},
    {"HDG line", "TopBarSETmenuDisplayHDGline",
     [](const TopBarClick& c) {
       DisplayData& d = c.Display;
       d.Track_Heading_Line = !d.Track_Heading_Line;
       SyncTowerWindows(c, d.Track_Heading_Line, [](DisplayWindow& w) -> bool& { return w.HeadingLine; });
     },
     GroundSwitch<&D::Track_Heading_Line>},
    {"AltFilter", "TopBarSETmenuDisplayAltFilter_Gnd",
     [](const TopBarClick& c) {
       // The edit opens with the filter in hundreds of feet, the same text the entry shows.
       c.OpenEdit(DisplayFunction::GroundAltFilterEdit, MenuHundredsOfFeet(c.Display.System_GroundMode_AltFilter_AAL));
     },
     [](MenuEntry e, const V& v) {
       return GroundOption(std::move(e), v).WithValue(MenuHundredsOfFeet(v.Display.System_GroundMode_AltFilter_AAL));
     }},
    {"Label Filters-----", "", nullptr,
     [](MenuEntry e, const V& v) { return std::move(e).GreyIf(!v.Display.GroundLabel); }},
    {"Stby", "TopBarSETmenuDisplayGndFilterStby", ToggleGroundFilter<&D::GroundLabel_Filter_Stby, 0>,
     GroundSwitch<&D::GroundLabel_Filter_Stby>},
    {"SqError", "TopBarSETmenuDisplayGndFilterSqError", ToggleGroundFilter<&D::GroundLabel_Filter_Squawk_Error, 1>,
     GroundSwitch<&D::GroundLabel_Filter_Squawk_Error>},
    {"NoState", "TopBarSETmenuDisplayGndFilterNoState", ToggleGroundFilter<&D::GroundLabel_Filter_NoState, 2>,
     GroundSwitch<&D::GroundLabel_Filter_NoState>},
    {"OnFreq", "TopBarSETmenuDisplayGndFilterOnFreq", ToggleGroundFilter<&D::GroundLabel_Filter_OnFreq, 3>,
     GroundSwitch<&D::GroundLabel_Filter_OnFreq>},
    {"Parked", "TopBarSETmenuDisplayGndFilterParked", ToggleGroundFilter<&D::GroundLabel_Filter_Parked, 4>,
     GroundSwitch<&D::GroundLabel_Filter_Parked>},
};

// The tower Display page: entries int(2 C) in, under the pro mode.
template <auto Feet>
MenuEntry TowerFeet(MenuEntry e, const V& v) {
  // The tower page's entries are indented by two characters, the ground page's by four.
  return std::move(e).At(v.Look.Chars(2)).WithValue(MenuHundredsOfFeet(v.Display.*Feet));
}
template <auto Count>
MenuEntry TowerCount(MenuEntry e, const V& v) {
  return std::move(e).At(v.Look.Chars(2)).WithValue(MenuCountText(v.Display.*Count));
}

constexpr Row kTowerDisplayPage[] = {
    {"Pro mode", "TopBarSETmenuDisplayProMode", TogglePro,
     [](MenuEntry e, const V&) { return std::move(e).WithValue(gShared.Equip_ProMode ? " On" : "Off"); }},
    {"Tracks----------", ""},
    {"History", "TopBarSETmenuDisplayTRKhist_twr",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::TowerHistoryDotsEdit, MenuEditText(c.Display.Track_HistoryDots_TWR));
     },
     TowerCount<&D::Track_HistoryDots_TWR>},
    {"Prediction", "TopBarSETmenuDisplayTRKpred_twr",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::TowerPredictionEdit, MenuEditText(c.Display.Track_PredictionLine_TWR));
     },
     TowerCount<&D::Track_PredictionLine_TWR>},
    {"Filter Hi", "TopBarSETmenuDisplayAltFilter_Twr_High",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::TowerAltFilterHighEdit,
                  MenuHundredsOfFeet(c.Display.System_TowerMode_AltFilter_High));
     },
     TowerFeet<&D::System_TowerMode_AltFilter_High>},
    {"Filter Lo", "TopBarSETmenuDisplayAltFilter_Twr_Low",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::TowerAltFilterLowEdit, MenuHundredsOfFeet(c.Display.System_TowerMode_AltFilter_Low));
     },
     TowerFeet<&D::System_TowerMode_AltFilter_Low>},
};

// The Raw Video page; raw video goes off only while tracks are shown.
template <auto Value>
MenuEntry RawVideoValue(MenuEntry e, const V& v) {
  // These values are greyed while raw video is off, but they can still be edited.
  return std::move(e).WithValue(MenuCountText(v.Display.*Value)).GreyIf(!v.Display.RawVideo);
}

constexpr Row kRawVideoPage[] = {
    {"Display", "TopBarSETmenuRawVideoX",
     [](const TopBarClick& c) {
       DisplayData& d = c.Display;
       // This mirrors the tracks rule: raw video stays on while tracks are off. RawVideo true with
       // GroundLabel false gives !true || !false = true.
       d.RawVideo = !d.RawVideo || !d.GroundLabel;
     },
     [](MenuEntry e, const V& v) { return std::move(e).Tick(v.Display.RawVideo); }},
    {"Brightness", "TopBarSETmenuRawVideoBrt",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::RawVideoBrightnessEdit, MenuEditText(c.Display.RawVideo_Brightness));
     },
     RawVideoValue<&D::RawVideo_Brightness>},
    {"Afterglow", "TopBarSETmenuRawVideoGlow",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::RawVideoAfterglowEdit, MenuEditText(c.Display.RawVideo_Afterglow));
     },
     RawVideoValue<&D::RawVideo_Afterglow>},
    {"History", "TopBarSETmenuRawVideoMaxHistory",
     [](const TopBarClick& c) {
       c.OpenEdit(DisplayFunction::RawVideoMaxHistoryEdit, MenuEditText(c.Display.RawVideo_MaxHistory));
     },
     RawVideoValue<&D::RawVideo_MaxHistory>},
};

// The Lists submenu's rows open their pages; the pages' count edits and
// column switches.
bool RunListsClick(const TopBarClick& c) {
  // SetListsPage takes the page's 1-based position, so the second page in ListSettingsPages sets
  // 2.
  int number = 0;
  for (const ListSettingsPage& page : ListSettingsPages()) {
    ++number;
    if (page.TabId == c.Click.Id) {
      c.Display.SetListsPage = number;
      return true;
    }
  }
  return false;
}

bool RunListsPageClick(const TopBarClick& c) {
  for (const ListSettingsPage& page : ListSettingsPages()) {
    // The emptiness test keeps a page without a count edit from matching an empty click id.
    if (!page.ItemsId.empty() && page.ItemsId == c.Click.Id) {
      c.OpenEdit(page.ItemsFunction, MenuEditText(c.Display.*page.Items));
      return true;
    }
    for (const ListColumnEntry& column : page.Columns) {
      if (column.Id != c.Click.Id) continue;
      // The first column with the id, in page order, is toggled and the search stops.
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
bool RunLeftClick(const TopBarClick& c) {
  const std::string& id = c.Click.Id;
  DisplayData& d = c.Display;
  // The bar buttons and monitor switches take precedence over every menu id.
  if (RunButtonClick(c)) return true;
  if (RunMenuClick(kSettingsMenu, id, c) || RunListsClick(c) || RunMenuClick(kGroundDisplayPage, id, c) ||
      RunMenuClick(kTowerDisplayPage, id, c))
    return true;
  // Labels-page ids are tried only while the Display page is closed, and Lists and Raw Video page
  // ids only while the Labels page is closed.
  if (!d.SetDisplayPageOpen && RunLabelsPageClick(c.Screen, d, id, c.Click.Area, gInteraction.MenuCharWidth))
    return true;
  if (!d.SetLabelsPageOpen && (RunListsPageClick(c) || RunMenuClick(kRawVideoPage, id, c))) return true;
  // WINDOW, FUNCTIONS, DEV and "open_" ids answer a left click only while SETTINGS is closed.
  return !d.SetMenuOpen && RunTopBarMenuClick(c);
}

}  // namespace

// These spans point at the same constexpr tables the clicks use, so the drawn rows and the
// clickable ids cannot diverge.
std::span<const TopBarMenuRow> SettingsMenuRows() { return kSettingsMenu; }
std::span<const TopBarMenuRow> GroundDisplayPageRows() { return kGroundDisplayPage; }
std::span<const TopBarMenuRow> TowerDisplayPageRows() { return kTowerDisplayPage; }
std::span<const TopBarMenuRow> RawVideoPageRows() { return kRawVideoPage; }

bool HandleTopBarClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  // TopBarClick only holds references, so every change goes straight into the caller's display.
  const TopBarClick c{screen, display, click};
  if (click.Button == EuroScopePlugIn::BUTTON_LEFT) return RunLeftClick(c);
  // A right click skips the buttons and SETTINGS; any button other than left or right returns
  // false.
  return click.Button == EuroScopePlugIn::BUTTON_RIGHT && RunTopBarMenuClick(c);
}
