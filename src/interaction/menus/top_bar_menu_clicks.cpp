// The rows of the WINDOW, FUNCTIONS and DEV menus, and the clicks on them
// and on the entries of the WINDOW menu's submenus that open a window. A left click on an entry that opens a window
// or runs a function closes its menu afterwards; a right click does the same
// work and leaves the menu open.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "interaction/input/click_dispatch.h"
#include "interaction/menus/display_functions.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/menu_engine.h"
#include "interaction/menus/top_bar_clicks.h"
#include "interaction/windows/map_selection_clicks.h"
#include "maps/map_store.h"
#include "maps/sector_file.h"
#include "settings/display_data.h"
#include "settings/setting_forms.h"
#include "settings/settings_loader.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/messages.h"
#include "shared/state.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

using D = DisplayData;
using V = TopBarMenuView;
using Row = TopBarMenuRow;

// ---- WINDOW menu ----

// The number after an id's fixed start ("TopBarWINmenuTSW_2" gives 2).
int NumberAfter(std::string_view id, std::string_view start) { return ReadLenientInteger(id.substr(start.size())); }

// The index of the first window of the list with that number, or -1.
int WindowWithNumber(const std::vector<DisplayWindow>& windows, int number) {
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (windows[i].Number == number) return static_cast<int>(i);
  }
  return -1;
}

// A window opened for the first time takes its default size.
bool SizeIfNeverSized(DisplayWindow& window, SIZE size) {
  if (window.Right != -1 || window.Bottom != -1) return false;
  window.Right = window.Left + size.cx;
  window.Bottom = window.Top + size.cy;
  window.Width = size.cx;
  window.Height = size.cy;
  return true;
}

// A TSW window opened for the first time starts from the display's track,
// filter and raw-video values; one opened before keeps its own.
void TakeDisplayValues(DisplayWindow& w, const DisplayData& d) {
  w.ShowTraffic = d.GroundLabel;
  w.HistoryDots = d.Track_HistoryDots_GND;
  w.HeadingLine = d.Track_Heading_Line;
  w.AltFilterAal = d.System_GroundMode_AltFilter_AAL;
  w.RawVideo = d.RawVideo;
  w.RawVideoBrightness = d.RawVideo_Brightness;
  w.RawVideoAfterglow = d.RawVideo_Afterglow;
  w.RawVideoMaxHistory = d.RawVideo_MaxHistory;
  w.LabelFilters = {d.GroundLabel_Filter_Stby, d.GroundLabel_Filter_Squawk_Error, d.GroundLabel_Filter_NoState,
                    d.GroundLabel_Filter_OnFreq, d.GroundLabel_Filter_Parked};
}

// An APP window opened for the first time starts from the display's values.
void TakeApproachValues(DisplayWindow& w, const DisplayData& d) {
  w.HistoryDots = d.Track_HistoryDots_APP;
  w.PredictionLine = d.Track_PredictionLine_APP;
  w.Extensions = d.View.Window_APP_Extensions;
  w.AltFilter = d.View.Window_APP_AltFilter;
}

// Opens the inset window of `windows` that has the number, renders its
// picture and brings it to the front.
void OpenInsetWindow(const TopBarClick& c, std::vector<DisplayWindow>& windows, int number, int idBase, SIZE size,
                     void (*takeValues)(DisplayWindow&, const DisplayData&)) {
  const int index = WindowWithNumber(windows, number);
  if (index < 0) return;
  DisplayWindow& window = windows[static_cast<std::size_t>(index)];
  window.Open = true;
  if (SizeIfNeverSized(window, size)) takeValues(window, c.Display);
  if (c.LeftButton()) c.Display.WinMenuOpen = false;
  RenderInsetPictureAnew(c.Screen, c.Display, idBase + index);
  BringWindowToFront(c.Display, idBase + index);
}

bool RunInsetWindowEntry(const TopBarClick& c) {
  const std::string_view id = c.Click.Id;
  DisplayData& d = c.Display;
  if (id.starts_with(TowerWindowEntryPrefix)) {
    OpenInsetWindow(c, d.TowerWindows, NumberAfter(id, TowerWindowEntryPrefix), TowerInsetWindowIdBase,
                    gSettings.Window_TSW_DefSize, TakeDisplayValues);
    return true;
  }
  if (id.starts_with(ApproachWindowEntryPrefix)) {
    OpenInsetWindow(c, d.ApproachWindows, NumberAfter(id, ApproachWindowEntryPrefix), ApproachInsetWindowIdBase,
                    gSettings.Window_APP_DefSize, TakeApproachValues);
    return true;
  }
  return false;
}

// The five WINDOW submenus: one open at a time; the menu stays open.
void ToggleWindowPage(const TopBarClick& c, bool DisplayData::*page) {
  DisplayData& d = c.Display;
  const bool open = !(d.*page);
  d.WinApproachPathPageOpen = d.WinInboundPageOpen = d.WinDepTimerPageOpen = d.WinListsPageOpen =
      d.WinWindRosePageOpen = false;
  d.*page = open;
}

template <class Window>
void OpenListedWindow(const TopBarClick& c, Window DisplayWindowState::*window, int id) {
  OpenFixedWindow(c.Display, window, id);
  if (c.LeftButton()) c.Display.WinMenuOpen = false;
}

// Approach paths of the display's airport have windows to open.
bool AirportHasApproachPaths(const DisplayData& d) {
  const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
  return std::any_of(d.ApproachPathWindows.begin(), d.ApproachPathWindows.end(),
                     [&airport](const ApproachPath& path) { return path.airport == airport; });
}

template <auto Page>
MenuEntry PageLook(MenuEntry e, const V& v) {
  return std::move(e).OpensSubmenu(v.Display.*Page);
}
// The tick of a fixed window that is open.
template <auto W>
MenuEntry OpenTick(MenuEntry e, const V& v) {
  return std::move(e).Tick((v.Display.*W).Open);
}

constexpr Row kWindowMenu[] = {
    {"Approach Path", "TopBarWINmenuApproachPath",
     [](const TopBarClick& c) { ToggleWindowPage(c, &D::WinApproachPathPageOpen); },
     [](MenuEntry e, const V& v) {
       return PageLook<&D::WinApproachPathPageOpen>(std::move(e), v).DisabledIf(!AirportHasApproachPaths(v.Display));
     }},
    {"TTT", "TopBarWINmenuInbd", [](const TopBarClick& c) { ToggleWindowPage(c, &D::WinInboundPageOpen); },
     PageLook<&D::WinInboundPageOpen>},
    {"Dep Timer", "TopBarWINmenuDepTimer", [](const TopBarClick& c) { ToggleWindowPage(c, &D::WinDepTimerPageOpen); },
     PageLook<&D::WinDepTimerPageOpen>},
    {"Lists", "TopBarWINmenuLists", [](const TopBarClick& c) { ToggleWindowPage(c, &D::WinListsPageOpen); },
     PageLook<&D::WinListsPageOpen>},
    {"Runway Conf", "TopBarWINmenuRunwayConf",
     [](const TopBarClick& c) { OpenListedWindow(c, &D::RunwayConfigWindow, RunwayConfigWindowId); },
     OpenTick<&D::RunwayConfigWindow>},
    {"RVR", "TopBarWINmenuRVR", [](const TopBarClick& c) { OpenListedWindow(c, &D::RvrWindow, RvrWindowId); },
     OpenTick<&D::RvrWindow>},
    {"QNH", "TopBarWINmenuQNH", [](const TopBarClick& c) { OpenListedWindow(c, &D::QnhWindow, QnhWindowId); },
     OpenTick<&D::QnhWindow>},
    {"METAR", "TopBarWINmenuMETAR", [](const TopBarClick& c) { OpenListedWindow(c, &D::MetarWindow, MetarWindowId); },
     OpenTick<&D::MetarWindow>},
    {"Wind Rose", "TopBarWINmenuWRW", [](const TopBarClick& c) { ToggleWindowPage(c, &D::WinWindRosePageOpen); },
     PageLook<&D::WinWindRosePageOpen>},
};

constexpr Row kWindowListsPage[] = {
    {"ARR", "TopBarWINmenuARRW",
     [](const TopBarClick& c) { OpenListedWindow(c, &D::ArrivalsWindow, ArrivalsWindowId); },
     OpenTick<&D::ArrivalsWindow>},
    {"DEP", "TopBarWINmenuDEPW",
     [](const TopBarClick& c) { OpenListedWindow(c, &D::DeparturesWindow, DeparturesWindowId); },
     OpenTick<&D::DeparturesWindow>},
    {"Stands", "TopBarWINmenuSW", [](const TopBarClick& c) { OpenListedWindow(c, &D::StandsWindow, StandsWindowId); },
     OpenTick<&D::StandsWindow>},
};

// ---- FUNCTIONS menu ----

// A text edit over the whole entry.
void OpenTextEdit(const TopBarClick& c, int functionId, const char* text) {
  if (EuroScopePlugIn::CPlugIn* plugin = c.Screen.GetPlugIn()) {
    const RECT a = c.Click.Area;
    plugin->OpenPopupEdit(RECT{a.left + 1, a.top + 1, a.right - 1, a.bottom - 2}, functionId, text);
  }
}

void CloseFunctionsMenu(const TopBarClick& c) {
  if (c.LeftButton()) c.Display.FuncMenuOpen = false;
}

// The map selection window for the display itself, at the pointer.
void OpenMapSelection(const TopBarClick& c) {
  OpenMapSelectionWindow(c.Display, 0, 0, gInteraction.CursorPoint);
  CloseFunctionsMenu(c);
}

MenuEntry DisabledWithoutNotes(MenuEntry e, const V&) {
  return std::move(e).DisabledIf(gInteraction.TextNotes.empty());
}

constexpr Row kFunctionsMenu[] = {
    {"Flight Plan", "TopBarFUNCmenuFPL",
     [](const TopBarClick& c) {
       c.Display.FuncTextNotesPageOpen = false;
       OpenTextEdit(c, DisplayFunction::FlightPlanSearchEdit, FlightPlanSearchStartText);
       c.Display.CallsignEditPending = true;
     }},
    {"Text notes", "TopBarFUNCmenuTN",
     [](const TopBarClick& c) { c.Display.FuncTextNotesPageOpen = !c.Display.FuncTextNotesPageOpen; },
     PageLook<&D::FuncTextNotesPageOpen>},
    {"Map Selection", "TopBarFUNCmenuMaps", OpenMapSelection,
     [](MenuEntry e, const V&) { return std::move(e).DisabledIf(gMaps.mapStore.maps.empty()); }},
};

constexpr Row kTextNotesPage[] = {
    {"Create...", "TopBarFUNCmenuTNcreate",
     [](const TopBarClick& c) { OpenTextEdit(c, DisplayFunction::NoteTextEdit, NoteStartText); }},
    {"Delete...", "TopBarFUNCmenuTNdelete",
     [](const TopBarClick& c) {
       if (gInteraction.TextNotes.empty()) return;
       gInteraction.NoteDeleteMode = !gInteraction.NoteDeleteMode;
       CloseFunctionsMenu(c);
     },
     DisabledWithoutNotes},
    {"Delete all", "TopBarFUNCmenuTNdeleteAll",
     [](const TopBarClick& c) {
       if (gInteraction.TextNotes.empty()) return;
       gInteraction.TextNotes.clear();
       gInteraction.NoteDeleteMode = false;
       CloseFunctionsMenu(c);
       // The notes are part of the background picture.
       c.Screen.RefreshMapContent();
     },
     DisabledWithoutNotes},
};

// ---- DEV menu ----

void CloseDevMenu(const TopBarClick& c) {
  if (c.LeftButton()) c.Display.DevMenuOpen = false;
}

// The global part of both settings files again; each display reloads its
// own section at its next refresh.
void ReloadSettings(const TopBarClick& c) {
  SettingsLoader::Load(nullptr, SettingsLoader::MainFile, true, true);
  SettingsLoader::Load(nullptr, SettingsLoader::LocalFile, true, true);
  ++gSettings.SettingsGeneration;
  gSettings.CurrentViewSettings = c.Display.View;
  gShared.NextMapActivationCheck = -1;
  CloseDevMenu(c);
}

// The data files that start-up reads, but the settings and the symbols,
// each loader's problems shown as soon as it has ended: the maps file on a
// worker where one can start (the timer takes it over and reads the sector
// files then), else at once with the sector files; then the pictures drawn
// from them.
void ReloadDataFiles(const TopBarClick& c) {
  ShowProblemMessages(LoadReferenceTables());
  if (!StartMapsFileLoad()) {
    ShowProblemMessages(LoadMapsFile());
    ReloadLoadedSectorFile();
  }
  if (const std::string message = LoadStandsFile(); !message.empty()) ShowProblemMessage(message);
  gStands.Store.nextEventCheck = 0;
  gShared.NextMapActivationCheck = -1;
  CloseDevMenu(c);
  RedrawMapPictures(c.Screen, c.Display);
}

constexpr Row kDevMenu[] = {
    {"Reload Settings", "TopBarDEVmenuReloadSettings", ReloadSettings},
    {"Reload Data Files", "TopBarDEVmenuReloadDataFiles", ReloadDataFiles},
    {"Show Airport Data", "TopBarDEVmenuToggleData",
     [](const TopBarClick& c) {
       gInteraction.ShowAirportData = !gInteraction.ShowAirportData;
       CloseDevMenu(c);
     },
     [](MenuEntry e, const V&) {
       if (gInteraction.ShowAirportData) e.Text = "Hide Airport Data";
       return e;
     }},
};

// ---- "open_" + window id ----

// Opens the approach-path, inbound, outbound or wind-rose windows of the id;
// false when none of them exists.
bool OpenNumberedWindow(DisplayData& d, int id) {
  const std::optional<WindowObject> window = DecodeFamilyWindow(id);
  if (!window) return false;
  const int index = window->Index;
  switch (window->Family) {
    case WindowFamily::ApproachPath: {
      if (static_cast<std::size_t>(index) >= d.ApproachPathWindows.size()) return false;
      ApproachPath& path = d.ApproachPathWindows[static_cast<std::size_t>(index)];
      path.windowOpen = true;
      path.autoOpenRunway.clear();
      if (path.windowRight == -1 && path.windowBottom == -1) {
        path.windowLeft = gSettings.Window_APW_DefPos.x;
        path.windowTop = gSettings.Window_APW_DefPos.y;
        path.windowRight = path.windowLeft + gSettings.Window_APW_DefSize.x;
        path.windowBottom = path.windowTop + gSettings.Window_APW_DefSize.y;
      }
      return true;
    }
    case WindowFamily::Inbound:
    case WindowFamily::Outbound: {
      bool opened = false;
      for (auto& [designator, end] : window->Family == WindowFamily::Inbound ? d.InboundWindows : d.OutboundWindows) {
        if (end.Index != index) continue;
        end.Open = true;
        end.AutoOpen = false;
        opened = true;
      }
      return opened;
    }
    case WindowFamily::WindRose: {
      if (static_cast<std::size_t>(index) >= d.WindRoseWindows.size()) return false;
      WindRoseWindow& rose = d.WindRoseWindows[static_cast<std::size_t>(index)];
      rose.Open = true;
      rose.AutoArrival = rose.AutoDeparture = false;
      return true;
    }
    default: return false;
  }
}

bool RunOpenEntry(const TopBarClick& c) {
  const std::string_view id = c.Click.Id;
  if (!id.starts_with(OpenWindowEntryPrefix)) return false;
  const int windowId = NumberAfter(id, OpenWindowEntryPrefix);
  if (!OpenNumberedWindow(c.Display, windowId)) return true;
  if (c.LeftButton()) c.Display.WinMenuOpen = false;
  BringWindowToFront(c.Display, windowId);
  return true;
}

}  // namespace

bool RunTopBarMenuClick(const TopBarClick& c) {
  const std::string& id = c.Click.Id;
  return RunInsetWindowEntry(c) || RunMenuClick(kWindowMenu, id, c) || RunMenuClick(kWindowListsPage, id, c) ||
         RunMenuClick(kFunctionsMenu, id, c) || RunMenuClick(kTextNotesPage, id, c) || RunMenuClick(kDevMenu, id, c) ||
         RunOpenEntry(c);
}

std::span<const TopBarMenuRow> WindowMenuRows() { return kWindowMenu; }
std::span<const TopBarMenuRow> WindowListsPageRows() { return kWindowListsPage; }
std::span<const TopBarMenuRow> FunctionsMenuRows() { return kFunctionsMenu; }
std::span<const TopBarMenuRow> TextNotesPageRows() { return kTextNotesPage; }
std::span<const TopBarMenuRow> DevMenuRows() { return kDevMenu; }
