// The top bar's buttons and its menus (SETTINGS, WINDOW, FUNCTIONS, DEV) as
// their drawing (display/top_bar.cpp, settings_menu.cpp, top_bar_menus.cpp)
// and their clicks both read them: the buttons' ids and the rows of every
// menu whose lines are fixed. The buttons and the SETTINGS menu are answered
// in top_bar_clicks.cpp, the other menus in top_bar_menu_clicks.cpp.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "interaction/input/click_dispatch.h"
#include "interaction/input/click_handlers.h"
#include "interaction/menus/menu_engine.h"
#include "settings/display_data.h"
#include "shared/state.h"

// One click and what it works on.
struct TopBarClick {
  EuroScopePlugIn::CRadarScreen& Screen;
  DisplayData& Display;
  const ScreenClick& Click;

  bool LeftButton() const { return Click.Button == EuroScopePlugIn::BUTTON_LEFT; }
  // Opens a number edit over the clicked entry with the top bar's character
  // width; its answer is display function `functionId`.
  void OpenEdit(int functionId, const std::string& text) const;
};

// ---- Buttons ----

inline constexpr const char* PinButtonId = "TopBarPIN";
inline constexpr const char* AlertsButtonId = "TopBarALERTS";
inline constexpr const char* QnhButtonId = "TopBarQNH";
inline constexpr const char* LvpButtonId = "TopBarLVP";
inline constexpr const char* ClockButtonId = "TopBarClock";
// Over the hidden bar: hovering it shows the bar.
inline constexpr const char* HiddenBarId = "TopBarMouseOver";

// The menu openers: the captions of each style, the classic caption's width
// in small characters, the id and the display's flag of the menu.
struct MenuOpener {
  const char* Classic;
  const char* Flat;
  int Chars;
  const char* Id;
  bool DisplayData::*Open;
};
inline constexpr MenuOpener SettingsOpener{" SETTINGS ", " Settings ", 10, "TopBarSETmenu", &DisplayData::SetMenuOpen};
inline constexpr MenuOpener WindowOpener{" WINDOW ", " Window ", 8, "TopBarWINmenu", &DisplayData::WinMenuOpen};
inline constexpr MenuOpener FunctionsOpener{" FUNCTIONS ", " Functions ", 11, "TopBarFUNCmenu",
                                            &DisplayData::FuncMenuOpen};
// The DEV opener sits at the bar's right end; the flat style shows an emblem.
inline constexpr MenuOpener DevOpener{"DEV", nullptr, 0, "TopBarDEVmenu", &DisplayData::DevMenuOpen};

// The monitor switches: caption, id, the display's setting copy, and the
// alerts of the monitor, dropped when it is switched.
struct MonitorSwitch {
  const char* Caption;
  const char* Id;
  int DisplayData::*Value;
  std::span<AlertMap SharedState::*const> Alerts;
};
namespace monitor_alerts {
using S = SharedState;
inline constexpr AlertMap S::*Rim[] = {&S::AlertMap_RMCA, &S::AlertMap_RMCA_Info, &S::AlertMap_RIM};
inline constexpr AlertMap S::*Rvm[] = {&S::AlertMap_RVM, &S::AlertMap_Rwy_Type, &S::AlertMap_Rwy_Type_Info,
                                       &S::AlertMap_Twy_Type};
inline constexpr AlertMap S::*Apm[] = {&S::AlertMap_APM};
inline constexpr AlertMap S::*Apw[] = {&S::AlertMap_APW, &S::AlertMap_Rwy_Closed, &S::AlertMap_Rwy_Closed_Info,
                                       &S::AlertMap_Twy_Closed};
inline constexpr AlertMap S::*Icm[] = {&S::AlertMap_ICM_Info};
inline constexpr AlertMap S::*Cbm[] = {&S::AlertMap_High_Speed,       &S::AlertMap_High_Speed_Info,
                                       &S::AlertMap_No_Takeoff_Clr,   &S::AlertMap_No_Taxi_Clr_Info,
                                       &S::AlertMap_No_Push_Clr_Info, &S::AlertMap_No_Contact_Info,
                                       &S::AlertMap_Transfer_Info,    &S::AlertMap_Stationary_RPA};
}  // namespace monitor_alerts
inline constexpr MonitorSwitch RimSwitch{"RIM", "TopBarRIM", &DisplayData::System_RIM, monitor_alerts::Rim};
inline constexpr MonitorSwitch RvmSwitch{"RVM", "TopBarRVM", &DisplayData::System_RVM, monitor_alerts::Rvm};
inline constexpr MonitorSwitch RumSwitch{"RUM", "TopBarSRM", &DisplayData::System_RUM, {}};
inline constexpr MonitorSwitch ApmSwitch{"APM", "TopBarAPM", &DisplayData::System_APM, monitor_alerts::Apm};
inline constexpr MonitorSwitch ApwSwitch{"APW", "TopBarAPW", &DisplayData::System_APW, monitor_alerts::Apw};
inline constexpr MonitorSwitch IcmSwitch{"ICM", "TopBarICM", &DisplayData::System_ICM, monitor_alerts::Icm};
inline constexpr MonitorSwitch OsmSwitch{"OSM", "TopBarOSM", &DisplayData::System_OSM, {}};
inline constexpr MonitorSwitch CbmSwitch{"CBM", "TopBarCVM", &DisplayData::System_CBM, monitor_alerts::Cbm};
inline constexpr MonitorSwitch EcmSwitch{"ECM", "TopBarECM", &DisplayData::System_ECM, {}};
// Every switch, in the classic style's order.
inline constexpr std::array<const MonitorSwitch*, 9> ClassicMonitorOrder{
    &ApmSwitch, &ApwSwitch, &RimSwitch, &CbmSwitch, &IcmSwitch, &OsmSwitch, &RvmSwitch, &EcmSwitch, &RumSwitch};

// ---- Menus ----

// What the menus' rows read to show the state of the moment.
struct TopBarMenuView {
  const DisplayData& Display;
  const MenuLook& Look;
};
using TopBarMenuRow = MenuRow<const TopBarClick, TopBarMenuView>;

// SETTINGS: the main menu, the Display page of ground and of tower drawing,
// and the Raw Video page. The Labels page and the Lists pages are described
// in label_fields_menu.h and list_settings_pages.h.
std::span<const TopBarMenuRow> SettingsMenuRows();
std::span<const TopBarMenuRow> GroundDisplayPageRows();
std::span<const TopBarMenuRow> TowerDisplayPageRows();
std::span<const TopBarMenuRow> RawVideoPageRows();
// The SETTINGS menu offers Raw Video in ground drawing, unless pro mode
// shows the traffic without it.
bool SettingsRawVideoOffered(const DisplayData& display);

// WINDOW: the rows after the APP and TSW windows' own, and the Lists page.
std::span<const TopBarMenuRow> WindowMenuRows();
std::span<const TopBarMenuRow> WindowListsPageRows();
// The rows of the APP and TSW windows: the prefix and the window's number.
inline constexpr std::string_view TowerWindowEntryPrefix = "TopBarWINmenuTSW_";
inline constexpr std::string_view ApproachWindowEntryPrefix = "TopBarWINmenuAPPW_";
// The rows of the WINDOW pages that open a numbered window: the prefix and
// the window's id.
inline constexpr std::string_view OpenWindowEntryPrefix = "open_";

// FUNCTIONS and its Text notes page; DEV.
std::span<const TopBarMenuRow> FunctionsMenuRows();
std::span<const TopBarMenuRow> TextNotesPageRows();
std::span<const TopBarMenuRow> DevMenuRows();

// Opens a fixed window and brings it to the front.
template <class Window>
void OpenFixedWindow(DisplayWindowState& display, Window DisplayWindowState::*window, int id) {
  (display.*window).Open = true;
  BringWindowToFront(display, id);
}

// The WINDOW, FUNCTIONS and DEV entries and the "open_" entries: a left
// click while the SETTINGS menu is closed, or any right click. Does
// nothing, and gives false, for other ids.
bool RunTopBarMenuClick(const TopBarClick& click);
