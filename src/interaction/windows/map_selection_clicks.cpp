// Clicks on the map selection window: its frame and scroll bar (21), its
// folder rows (2101), which open and close, and its map rows (2102), which
// switch the maps of a name by hand (left) or hand them back to their
// activation rules (right).
#include "interaction/windows/map_selection_clicks.h"

#include <cstdint>
#include <string>
#include <vector>

#include "interaction/input/click_dispatch.h"
#include "interaction/input/click_handlers.h"
#include "interaction/windows/frame_clicks.h"
#include "interaction/windows/list_rows.h"
#include "interaction/windows/map_selection_rows.h"
#include "maps/map_activation.h"
#include "settings/display_data.h"
#include "settings/setting_forms.h"
#include "settings/settings_state.h"
#include "settings/z_order.h"
#include "shared/state.h"

namespace {

constexpr int Left = EuroScopePlugIn::BUTTON_LEFT;
constexpr int Right = EuroScopePlugIn::BUTTON_RIGHT;

// The frame (title, close, stacking) is tried first. Otherwise the scroll bar may take the click.
bool FrameClick(DisplayData& d, const ScreenClick& click) {
  if (WindowFrameClick(d, click, [&d] { d.MapSelectionWindow.Open = false; })) return true;
  const std::optional<ScrollableList> list = ScrollableListOf(d, MapSelectionWindowId);
  return list && ScrollListByClick(*list, click.Id, click.Button, click.Point.y);
}

void FolderClick(DisplayData& d, const ScreenClick& click) {
  if (click.Button != Left) return;
  MapSelectionWindowState& w = d.MapSelectionWindow;
  // Removing an expanded folder also collapses every folder beneath it. An unknown folder is
  // expanded alone. The built rows are dropped after either change.
  if (w.ExpandedFolders.erase(click.Id) > 0) {
    CollapseFolder(click.Id, w.ExpandedFolders);
  } else {
    w.ExpandedFolders.insert(click.Id);
  }
  w.Rows.clear();
}

// The maps of the clicked map's folder and name that the window lists.
std::vector<MapRecord*> MapGroup(MapStore& store, const MapRecord& clicked, int target, const MapSelectionView& view) {
  std::vector<MapRecord*> group;
  for (MapRecord& map : store.maps) {
    // Maps that share folder and name are switched together by one row. ListedForTarget keeps only
    // those shown for the window's current target.
    if (ListedForTarget(map, target, view) && map.folder == clicked.folder && map.name == clicked.name) {
      group.push_back(&map);
    }
  }
  return group;
}

// The clicked row still names the map it was built for: the store was not
// loaded again since and holds the index.
MapRecord* ClickedMap(DisplayData& d, const ScreenClick& click) {
  MapStore& store = gMaps.mapStore;
  const MapSelectionWindowState& w = d.MapSelectionWindow;
  // The row's id carries the map's index into store.maps. A missing, negative or out-of-range
  // index, or a store reloaded since the rows were built, gives null.
  const std::optional<int> index = ReadSettingInteger(click.Id);
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= store.maps.size()) return nullptr;
  if (store.loadCount != w.MapLoadAtBuild) return nullptr;
  for (const MapSelectionRow& row : w.Rows) {
    if (!row.IsFolder && row.MapIndex == *index) {
      const MapRecord& map = store.maps[static_cast<std::size_t>(*index)];
      // The first row with this index decides. The map must still have that row's name and folder,
      // otherwise null.
      return map.name == row.Name && map.folder == row.Path ? &store.maps[static_cast<std::size_t>(*index)] : nullptr;
    }
  }
  return nullptr;
}

// Target 0 copies the display's maps to every TSW window; target 1 copies the chosen TSW window's
// maps to the display and every TSW window; target 2 copies the chosen APP window's maps to every
// APP window. Each copy happens only when its sync setting is on, and an out-of-range TargetIndex
// skips it.
void KeepWindowsInStep(DisplayData& d) {
  MapSelectionWindowState& w = d.MapSelectionWindow;
  const std::size_t i = static_cast<std::size_t>(w.TargetIndex);
  if (w.Target == 0 && gSettings.Window_TSW_Sync_Maps) {
    for (DisplayWindow& tsw : d.TowerWindows) tsw.ActiveMaps = d.ActiveMaps;
  } else if (w.Target == 1 && gSettings.Window_TSW_Sync_Maps && i < d.TowerWindows.size()) {
    d.ActiveMaps = d.TowerWindows[i].ActiveMaps;
    for (DisplayWindow& tsw : d.TowerWindows) tsw.ActiveMaps = d.ActiveMaps;
  } else if (w.Target == 2 && gSettings.Window_APP_Sync_Maps && i < d.ApproachWindows.size()) {
    const std::set<std::string> maps = d.ApproachWindows[i].ActiveMaps;
    for (DisplayWindow& app : d.ApproachWindows) app.ActiveMaps = maps;
  }
}

void Redraw(EuroScopePlugIn::CRadarScreen& screen, DisplayData& d, const std::vector<MapRecord*>& group) {
  // A group redraws the APP pictures if any map has drawFlagA, the TSW pictures if any has
  // drawFlag2, and the main map if any has drawFlagG or drawFlagT.
  bool app = false, tsw = false, main = false;
  for (const MapRecord* map : group) {
    app = app || map->drawFlagA;
    tsw = tsw || map->drawFlag2;
    main = main || map->drawFlagG || map->drawFlagT;
  }
  if (app) {
    for (std::size_t i = 0; i < d.ApproachWindows.size(); ++i) {
      RenderInsetPictureAnew(screen, d, ApproachInsetWindowIdBase + static_cast<int>(i));
    }
  }
  if (tsw) {
    for (std::size_t i = 0; i < d.TowerWindows.size(); ++i) {
      RenderInsetPictureAnew(screen, d, TowerInsetWindowIdBase + static_cast<int>(i));
    }
  }
  if (main) screen.RefreshMapContent();
  d.MapSelectionWindow.Rows.clear();
}

void MapClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& d, const ScreenClick& click) {
  MapRecord* clicked = ClickedMap(d, click);
  // A stale or unknown row switches nothing; the rows are dropped.
  if (!clicked) {
    d.MapSelectionWindow.Rows.clear();
    return;
  }
  MapStore& store = gMaps.mapStore;
  const int target = d.MapSelectionWindow.Target;
  if (click.Button == Left) {
    const std::vector<MapRecord*> group = MapGroup(store, *clicked, target, MapSelectionViewOf(d));
    std::set<std::string>& active = MapSelectionTargetMaps(d);
    for (MapRecord* map : group) {
      // Screen-specific maps toggle in the target's own set under "folder\name". An erase that
      // removes nothing means the map was off, so it is turned on.
      if (map->screenSpecific) {
        const std::string entry = map->folder + "\\" + map->name;
        const bool on = active.erase(entry) == 0;
        if (on) active.insert(entry);
        MapActivation::ApplyActions(store, map->otherMapActions, on, true, &active);
        continue;
      }
      // A map under its rules is taken over by hand in the state opposite to the one its rules
      // gave. A hand-set map simply flips.
      if (map->autoActivation) {
        map->activeManual = !map->activeByRule;
        map->autoActivation = map->activeByRule = false;
      } else {
        map->activeManual = !map->activeManual;
      }
      MapActivation::ApplyActions(store, map->otherMapActions, map->activeManual, false, nullptr);
      gShared.NextMapActivationCheck = -1;
    }
    // Only left clicks bring the synced windows into step; right clicks redraw without it.
    KeepWindowsInStep(d);
    Redraw(screen, d, group);
  } else if (click.Button == Right && clicked->hasActivationRules) {
    const std::vector<MapRecord*> group = MapGroup(store, *clicked, target, MapSelectionViewOf(d));
    for (MapRecord* map : group) {
      if (map->autoActivation) {
        map->activeManual = map->activeByRule;
        map->autoActivation = false;
      } else {
        map->activeManual = false;
        map->autoActivation = true;
      }
      MapActivation::ApplyActions(store, map->otherMapActions, map->activeManual, false, nullptr);
      map->activeByRule = false;
    }
    gShared.NextMapActivationCheck = -1;
    Redraw(screen, d, group);
  }
}

}  // namespace

// Erases every expanded path under `path` followed by "|" and returns how many. Example: "A"
// removes "A|B" and "A|B|C" but keeps "AB" and "A" itself.
int CollapseFolder(const std::string& path, std::unordered_set<std::string>& expanded) {
  const std::string prefix = path + "|";
  return static_cast<int>(std::erase_if(expanded, [&](const std::string& p) { return p.starts_with(prefix); }));
}

bool HandleMapSelectionClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  switch (click.Type) {
    case MapSelectionWindowId: return FrameClick(display, click);
    case FolderRowObjectType: FolderClick(display, click); return true;
    case MapRowObjectType: MapClick(screen, display, click); return true;
    default: return false;
  }
}

// Each opening starts fresh: folders collapsed, rows dropped, scrolled to the top. Only the
// frame's top-left corner is set, 7.5 scaled pixels up and left of the cursor and saturated to
// int, before the window is stacked in front.
void OpenMapSelectionWindow(DisplayData& display, int target, int targetIndex, POINT cursor) {
  MapSelectionWindowState& w = display.MapSelectionWindow;
  w.Open = true;
  w.Target = target;
  w.TargetIndex = targetIndex;
  w.ExpandedFolders.clear();
  w.Rows.clear();
  w.FirstRow = 0;
  const int inset = ScaledPixels(7.5 * gSettings.System_GUI_Scale_Windows);
  w.Frame.Left = SaturateToInt(std::int64_t{cursor.x} - inset);
  w.Frame.Top = SaturateToInt(std::int64_t{cursor.y} - inset);
  BringWindowToFront(display, MapSelectionWindowId);
}
