// The rows of the right-click menus of the APP, TSW and approach-path
// windows, and the clicks on them: the submenu pages, the edits of the
// window's values (answered through the display's function ids), the
// switches of a TSW window (for every TSW window and the display while they
// follow it), and the way to the window's map selection.
#include "interaction/menus/window_menu_clicks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "interaction/interaction_state.h"
#include "interaction/windows/family_window_clicks.h"
#include "interaction/windows/map_selection_clicks.h"
#include "maps/map_store.h"
#include "settings/approach_path.h"
#include "settings/settings_state.h"
#include "shared/state.h"

// Outside pro mode raw video is always offered; in pro mode it is offered only while the display's
// airport view has a nonzero Airport_SMR_Raw.
bool WindowRawVideoOffered(const DisplayData& display) {
  return !gShared.Equip_ProMode || display.View.Airport_SMR_Raw != 0;
}

namespace {

using C = WindowMenuClick;
using V = WindowMenuView;
using Row = WindowMenuRow;

// Every row action and row look reads and writes the one shared interaction state through this.
InteractionState& Ui() { return gInteraction; }

// ---- The main menus ----

void ToggleDisplayPage(C&) {
  // Opening one submenu page closes the other two, so at most one of Display, Labels and Raw Video
  // is open at a time. A second click on the same entry closes it again.
  InteractionState& ui = Ui();
  ui.DisplaySubmenuOpen = !ui.DisplaySubmenuOpen;
  ui.LabelsSubmenuOpen = ui.RawVideoSubmenuOpen = false;
}
void ToggleLabelsPage(C&) {
  // Same rule as the Display page: this page opens alone.
  InteractionState& ui = Ui();
  ui.LabelsSubmenuOpen = !ui.LabelsSubmenuOpen;
  ui.DisplaySubmenuOpen = ui.RawVideoSubmenuOpen = false;
}
void ToggleRawVideoPage(C&) {
  // Same rule as the Display page: this page opens alone.
  InteractionState& ui = Ui();
  ui.RawVideoSubmenuOpen = !ui.RawVideoSubmenuOpen;
  ui.DisplaySubmenuOpen = ui.LabelsSubmenuOpen = false;
}

// Opens the map selection window for this window (target 1 TSW, 2 APP)
// at the cursor; the window menu closes.
template <int Target>
void OpenMapSelection(C& c) {
  InteractionState& ui = Ui();
  // Clearing the owner closes the window menu. The submenu flags are reset as well, so no page
  // stays flagged open for the next menu.
  ui.WindowMenuOwner = 0;
  ui.DisplaySubmenuOpen = ui.LabelsSubmenuOpen = ui.RawVideoSubmenuOpen = false;
  OpenMapSelectionWindow(c.Display, Target, static_cast<int>(c.Index), ui.CursorPoint);
}

// Some map may be drawn in windows of this family at the display's airport.
template <WindowFamily Family>
bool MapsOffered(const DisplayData& d) {
  // A map counts when it lists no airports or lists the display's airport. TSW windows go by
  // drawFlag2 and every other family by drawFlagA. An empty store gives false.
  const MapStore& store = gMaps.mapStore;
  return std::any_of(store.maps.begin(), store.maps.end(), [&](const MapRecord& map) {
    const bool airport = map.airports.empty() || map.airports.contains(d.View.AirportIcao);
    return airport && (Family == WindowFamily::TowerInset ? map.drawFlag2 != 0 : map.drawFlagA != 0);
  });
}

// Shared by all three main menus; the look marks the entry as an open submenu while its page flag
// is set.
constexpr Row kDisplayEntry{"Display", "WindowMenuDisplay", ToggleDisplayPage,
                            [](MenuEntry e, const V&) { return std::move(e).OpensSubmenu(Ui().DisplaySubmenuOpen); }};
constexpr Row kLabelsEntry{"Labels", "WindowMenuLabels", ToggleLabelsPage,
                           [](MenuEntry e, const V&) { return std::move(e).OpensSubmenu(Ui().LabelsSubmenuOpen); }};
// Never shown as an open submenu, because a click opens a separate window instead. The entry is
// disabled when no map fits the family at the airport.
template <WindowFamily Family, int Target>
constexpr Row kMapsEntry{"Maps", "WindowMenuMaps", OpenMapSelection<Target>, [](MenuEntry e, const V& v) {
                           return std::move(e).OpensSubmenu(false).DisabledIf(!MapsOffered<Family>(v.Display));
                         }};

// APP main menu; its Maps entry opens map selection with target 2.
constexpr Row kApproachMain[] = {kDisplayEntry, kLabelsEntry, kMapsEntry<WindowFamily::ApproachInset, 2>};
// TSW main menu: Raw Video sits between Labels and Maps, and Maps uses target 1.
constexpr Row kTowerMain[] = {
    kDisplayEntry,
    kLabelsEntry,
    {"Raw Video", "WindowMenuRawVideo", ToggleRawVideoPage,
     [](MenuEntry e, const V& v) {
       // Disabled when WindowRawVideoOffered says raw video is not available for this display.
       return std::move(e).OpensSubmenu(Ui().RawVideoSubmenuOpen).DisabledIf(!WindowRawVideoOffered(v.Display));
     }},
    kMapsEntry<WindowFamily::TowerInset, 1>,
};
// The approach-path menu has neither Maps nor Raw Video.
constexpr Row kApproachPathMain[] = {kDisplayEntry, kLabelsEntry};

// ---- The Display pages ----

void Edit(C& c, int functionId, const std::string& text) {
  // Opens a popup edit over the clicked entry, starting from `text`. The display answers through
  // functionId with the typed value.
  OpenMenuEdit(c.Screen, c.Click.Area, Ui().WindowCharWidth, functionId, text);
}

// No bound checks here: HandleWindowMenuClick checks Index against the APP or TSW list before any
// action runs, and the view's window exists while the rows are drawn.
DisplayWindow& ApproachWindow(C& c) { return c.Display.ApproachWindows[c.Index]; }
const DisplayWindow& ApproachWindow(const V& v) { return v.Display.ApproachWindows[v.Index]; }
DisplayWindow& TowerWindow(C& c) { return c.Display.TowerWindows[c.Index]; }
const DisplayWindow& TowerWindow(const V& v) { return v.Display.TowerWindows[v.Index]; }

// The rotation's edit is five characters wide.
template <DisplayWindow& (*Window)(C&)>
void EditRotation(C& c) {
  // Without a plug-in nothing can open the edit, so the click does nothing.
  EuroScopePlugIn::CPlugIn* plugin = c.Screen.GetPlugIn();
  if (!plugin) return;
  const RECT& entry = c.Click.Area;
  // The edit box covers the right end of the entry, five window characters wide before scaling,
  // inset one pixel at the top and two at the bottom.
  const RECT area{entry.right - ScaledPixels(Ui().WindowCharWidth * 5.0), entry.top + 1, entry.right, entry.bottom - 2};
  // The start text has one decimal and is padded to six characters, e.g. 123.4 gives " 123.4".
  plugin->OpenPopupEdit(area, DisplayFunction::InsetRotationEdit, fmt::format("{:6.1f}", Window(c).Rotation).c_str());
}

// "auto" (greyed) while the window follows the display, else the degrees.
MenuEntry RotationLook(MenuEntry e, const DisplayWindow& w) {
  // Degrees are rounded to whole and right-aligned in four characters, e.g. 12.6 gives "  13".
  e = std::move(e).WithValue(w.AutoRotation ? std::string("auto") : fmt::format("{:4d}", std::lround(w.Rotation)));
  e.ValueBoxChars = 5;
  e.ValueGrey = w.AutoRotation;
  return e;
}

// APP windows: entries int(2 C) in.
MenuEntry ApproachEntry(MenuEntry e, const V& v) { return std::move(e).At(v.Look.Chars(2)); }
// Shows member Field of this APP window through MenuCountText, so one template serves History,
// Prediction and Extensions.
template <auto Field>
MenuEntry ApproachCount(MenuEntry e, const V& v) {
  return ApproachEntry(std::move(e), v).WithValue(MenuCountText(ApproachWindow(v).*Field));
}

// Rows with an empty id and no action are section headings. Each value row opens an edit whose
// function id tells the display which APP field to set. AltFilter is shown and edited through
// MenuHundredsOfFeet.
constexpr Row kApproachDisplayPage[] = {
    {"General---------", ""},
    {"Rotation", "WindowMenuDisplayRotation", EditRotation<ApproachWindow>,
     [](MenuEntry e, const V& v) { return RotationLook(ApproachEntry(std::move(e), v), ApproachWindow(v)); }},
    {"Tracks----------", ""},
    {"History", "WindowMenuDisplayHistory",
     [](C& c) { Edit(c, DisplayFunction::ApproachHistoryDotsEdit, MenuEditText(ApproachWindow(c).HistoryDots)); },
     ApproachCount<&DisplayWindow::HistoryDots>},
    {"Prediction", "WindowMenuDisplayPrediction",
     [](C& c) { Edit(c, DisplayFunction::ApproachPredictionEdit, MenuEditText(ApproachWindow(c).PredictionLine)); },
     ApproachCount<&DisplayWindow::PredictionLine>},
    {"Extensions", "WindowMenuDisplayExtensions",
     [](C& c) { Edit(c, DisplayFunction::ApproachExtensionsEdit, MenuEditText(ApproachWindow(c).Extensions)); },
     ApproachCount<&DisplayWindow::Extensions>},
    {"AltFilter", "WindowMenuDisplayAltFilter",
     [](C& c) { Edit(c, DisplayFunction::ApproachAltFilterEdit, MenuHundredsOfFeet(ApproachWindow(c).AltFilter)); },
     [](MenuEntry e, const V& v) {
       return ApproachEntry(std::move(e), v).WithValue(MenuHundredsOfFeet(ApproachWindow(v).AltFilter));
     }},
};

// A switch of the TSW windows: while they follow the display, the value
// worked out from this window goes to the display and to every TSW window.
template <class Value>
void SetTowerValue(C& c, Value DisplayWindow::*field, Value& displayValue, Value value) {
  // Without sync only this window changes. With sync the display's own value takes the value too,
  // so the display and every TSW window end up equal.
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
void ToggleTowerFilter(C& c) {
  DisplayData& d = c.Display;
  // The order of this array matches the LabelFilters indices 0 to 4 that the Display page rows
  // pass as Filter.
  bool* const displayFilters[] = {&d.GroundLabel_Filter_Stby, &d.GroundLabel_Filter_Squawk_Error,
                                  &d.GroundLabel_Filter_NoState, &d.GroundLabel_Filter_OnFreq,
                                  &d.GroundLabel_Filter_Parked};
  // The new value comes from this window alone. With sync, every window takes this window's
  // inverted state, even windows that differed before.
  const bool value = !TowerWindow(c).LabelFilters[Filter];
  if (!gSettings.Window_TSW_Sync_Display) {
    TowerWindow(c).LabelFilters[Filter] = value;
    return;
  }
  *displayFilters[Filter] = value;
  for (DisplayWindow& w : d.TowerWindows) w.LabelFilters[Filter] = value;
}

// TSW windows: entries int(4 C) in; without traffic their options are grey.
MenuEntry TowerEntry(MenuEntry e, const V& v) { return std::move(e).At(v.Look.Chars(4)); }
// Options are greyed while this window hides its traffic.
MenuEntry TowerOption(MenuEntry e, const V& v) {
  return TowerEntry(std::move(e), v).GreyIf(!TowerWindow(v).ShowTraffic);
}
// Ticked while this window's filter is set.
template <std::size_t Filter>
MenuEntry TowerFilterLook(MenuEntry e, const V& v) {
  return TowerOption(std::move(e), v).Tick(TowerWindow(v).LabelFilters[Filter]);
}

// Rows with an empty id are headings. The Label Filters heading greys along with its filters while
// traffic is hidden.
constexpr Row kTowerDisplayPage[] = {
    {"General-----------", ""},
    {"Rotation", "WindowMenuDisplayRotation", EditRotation<TowerWindow>,
     [](MenuEntry e, const V& v) { return RotationLook(TowerEntry(std::move(e), v), TowerWindow(v)); }},
    {"Tracks------------", ""},
    {"Display", "WindowMenuDisplayTracks",
     [](C& c) {
       // Tracks stay on while raw video is off, so the window never shows nothing.
       const DisplayWindow& w = TowerWindow(c);
       // Tracks on and raw video on gives off. Tracks on and raw video off stays on. Tracks off
       // gives on. Under sync the display's GroundLabel takes the same value.
       SetTowerValue(c, &DisplayWindow::ShowTraffic, c.Display.GroundLabel, !w.ShowTraffic || !w.RawVideo);
     },
     [](MenuEntry e, const V& v) { return TowerEntry(std::move(e), v).Tick(TowerWindow(v).ShowTraffic); }},
    {"History", "WindowMenuDisplayHistory",
     [](C& c) { Edit(c, DisplayFunction::GroundHistoryDotsEdit, MenuEditText(TowerWindow(c).HistoryDots)); },
     [](MenuEntry e, const V& v) {
       return TowerOption(std::move(e), v).WithValue(MenuCountText(TowerWindow(v).HistoryDots));
     }},
    {"HDG line", "WindowMenuDisplayHDGline",
     [](C& c) {
       // Under sync the display's Track_Heading_Line follows the toggle.
       SetTowerValue(c, &DisplayWindow::HeadingLine, c.Display.Track_Heading_Line, !TowerWindow(c).HeadingLine);
     },
     [](MenuEntry e, const V& v) { return TowerOption(std::move(e), v).Tick(TowerWindow(v).HeadingLine); }},
    {"AltFilter", "WindowMenuDisplayAltFilter",
     [](C& c) { Edit(c, DisplayFunction::GroundAltFilterEdit, MenuHundredsOfFeet(TowerWindow(c).AltFilterAal)); },
     [](MenuEntry e, const V& v) {
       return TowerOption(std::move(e), v).WithValue(MenuHundredsOfFeet(TowerWindow(v).AltFilterAal));
     }},
    {"Label Filters-----", "", nullptr,
     [](MenuEntry e, const V& v) { return std::move(e).GreyIf(!TowerWindow(v).ShowTraffic); }},
    {"Stby", "WindowMenuDisplayGndFilterStby", ToggleTowerFilter<0>, TowerFilterLook<0>},
    {"SqError", "WindowMenuDisplayGndFilterSqError", ToggleTowerFilter<1>, TowerFilterLook<1>},
    {"NoState", "WindowMenuDisplayGndFilterNoState", ToggleTowerFilter<2>, TowerFilterLook<2>},
    {"OnFreq", "WindowMenuDisplayGndFilterOnFreq", ToggleTowerFilter<3>, TowerFilterLook<3>},
    {"Parked", "WindowMenuDisplayGndFilterParked", ToggleTowerFilter<4>, TowerFilterLook<4>},
};

// The path window of the menu, or null when it no longer exists.
ApproachPath* PathWindow(C& c) {
  // Bound-checked here because HandleWindowMenuClick does not check approach-path indices.
  std::vector<ApproachPath>& paths = c.Display.ApproachPathWindows;
  return c.Index < paths.size() ? &paths[c.Index] : nullptr;
}
template <auto Field>
MenuEntry PathCount(MenuEntry e, const V& v) {
  return std::move(e).At(v.Look.Chars(2)).WithValue(MenuCountText(v.Display.ApproachPathWindows[v.Index].*Field));
}

constexpr Row kApproachPathDisplayPage[] = {
    {"Tracks----------", ""},
    {"History", "WindowMenuDisplayHistory",
     [](C& c) {
       // The edit opens only while the path window still exists.
       if (ApproachPath* path = PathWindow(c))
         Edit(c, DisplayFunction::ApproachPathHistoryDotsEdit, MenuEditText(path->historyDots));
     },
     PathCount<&ApproachPath::historyDots>},
    {"Prediction", "WindowMenuDisplayPrediction",
     [](C& c) {
       if (ApproachPath* path = PathWindow(c))
         Edit(c, DisplayFunction::ApproachPathPredictionEdit, MenuEditText(path->predictionSeconds));
     },
     PathCount<&ApproachPath::predictionSeconds>},
};

// ---- The Raw Video page of TSW windows ----

template <auto Field>
MenuEntry RawVideoCount(MenuEntry e, const V& v) {
  // Greyed while raw video is off in this window.
  const DisplayWindow& w = TowerWindow(v);
  return std::move(e).GreyIf(!w.RawVideo).WithValue(MenuCountText(w.*Field));
}

constexpr Row kRawVideoPage[] = {
    {"Display", "WindowMenuRawVideoX",
     [](C& c) {
       // Raw video stays on while the tracks are off.
       DisplayWindow& w = TowerWindow(c);
       // Raw video on with tracks shown gives off. Raw video on with tracks hidden stays on. Raw
       // video off gives on.
       w.RawVideo = !w.RawVideo || !w.ShowTraffic;
     },
     [](MenuEntry e, const V& v) { return std::move(e).Tick(TowerWindow(v).RawVideo); }},
    {"Brightness", "WindowMenuRawVideoBrt",
     [](C& c) { Edit(c, DisplayFunction::RawVideoBrightnessEdit, MenuEditText(TowerWindow(c).RawVideoBrightness)); },
     RawVideoCount<&DisplayWindow::RawVideoBrightness>},
    {"Afterglow", "WindowMenuRawVideoGlow",
     [](C& c) { Edit(c, DisplayFunction::RawVideoAfterglowEdit, MenuEditText(TowerWindow(c).RawVideoAfterglow)); },
     RawVideoCount<&DisplayWindow::RawVideoAfterglow>},
    {"History", "WindowMenuRawVideoMaxHistory",
     [](C& c) { Edit(c, DisplayFunction::RawVideoMaxHistoryEdit, MenuEditText(TowerWindow(c).RawVideoMaxHistory)); },
     RawVideoCount<&DisplayWindow::RawVideoMaxHistory>},
};

}  // namespace

// Any family other than APP and TSW gets the approach-path menu.
std::span<const WindowMenuRow> WindowMenuMainRows(WindowFamily family) {
  switch (family) {
    case WindowFamily::ApproachInset:
      return kApproachMain;
    case WindowFamily::TowerInset:
      return kTowerMain;
    default:
      return kApproachPathMain;
  }
}

// Same family mapping as the main rows.
std::span<const WindowMenuRow> WindowMenuDisplayRows(WindowFamily family) {
  switch (family) {
    case WindowFamily::ApproachInset:
      return kApproachDisplayPage;
    case WindowFamily::TowerInset:
      return kTowerDisplayPage;
    default:
      return kApproachPathDisplayPage;
  }
}

std::span<const WindowMenuRow> WindowMenuRawVideoRows() { return kRawVideoPage; }

// Returns false unless the click type decodes to a window-menu object. For APP and TSW the index
// must also be in range. Otherwise it is true when an entry's action ran, or, for other buttons,
// when the id belongs to one of the family's pages.
bool HandleWindowMenuClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  const std::optional<WindowObject> menu = DecodeWindowObject(click.Type);
  if (!menu || menu->Part != WindowPart::Menu) return false;
  const std::size_t index = static_cast<std::size_t>(menu->Index);
  const WindowFamily family = menu->Family;
  const bool tower = family == WindowFamily::TowerInset;
  // Only APP and TSW windows are bound-checked here; approach-path actions check their own index.
  if (family != WindowFamily::ApproachPath) {
    const bool approach = family == WindowFamily::ApproachInset;
    if (index >= (approach ? display.ApproachWindows.size() : display.TowerWindows.size())) return false;
    // A button other than left or right runs no action, but it still claims the click when the id
    // is one of this family's entries.
    if (click.Button != EuroScopePlugIn::BUTTON_LEFT && click.Button != EuroScopePlugIn::BUTTON_RIGHT) {
      return HasMenuEntry(WindowMenuMainRows(family), click.Id) ||
             HasMenuEntry(WindowMenuDisplayRows(family), click.Id) || (tower && HasMenuEntry(kRawVideoPage, click.Id));
    }
  }
  WindowMenuClick context{screen, display, click, index};
  // The main menu is tried first, then the Display page, then the Raw Video page for TSW only. The
  // first page holding click.Id runs its action.
  if (RunMenuClick(WindowMenuMainRows(family), click.Id, context)) return true;
  if (RunMenuClick(WindowMenuDisplayRows(family), click.Id, context)) return true;
  return tower && RunMenuClick(kRawVideoPage, click.Id, context);
}
