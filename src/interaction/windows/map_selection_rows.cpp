/*
 * Builds the rows of the map selection window from the map store. Each listed map's '|'-separated
 * folder string becomes nested folder paths. A folder row appears for every top-level folder and
 * for each sub-folder whose parent is in ExpandedFolders, and map rows appear only under expanded
 * folders. FolderStates merges, for each folder path, whether its maps are on, judged by
 * MapSelectionMapOn against the set that MapSelectionTargetMaps picks for the window's target.
 * Maps without a folder are added after the tree, and then all rows are stably sorted.
 */
#include "interaction/windows/map_selection_rows.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "interaction/interaction_state.h"
#include "shared/text.h"

namespace {

// Folder state of one map joined in: 2 all on, 1 some, 0 none.
void JoinFolderState(std::unordered_map<std::string, int>& states, const std::string& path, bool on) {
  // Only the first map of a path inserts; later maps merge into it. For example, an on map (2)
  // followed by an off map becomes 1, and once a state is 1 neither test matches, so it stays 1.
  const auto [it, inserted] = states.try_emplace(path, on ? 2 : 0);
  if (inserted) return;
  if ((on && it->second == 0) || (!on && it->second == 2)) it->second = 1;
}

// Folder rows carry the index of the map that first created them. Under sorting 1 the rows
// therefore follow store order, and for one index the folder rows come first, shallow before deep.
// Otherwise rows go by path, then folders before maps, then name.
bool Before(const MapSelectionRow& a, const MapSelectionRow& b, int sorting) {
  if (sorting == 1) {
    if (a.MapIndex != b.MapIndex) return a.MapIndex < b.MapIndex;
    if (a.IsFolder != b.IsFolder) return a.IsFolder;
    return a.Depth < b.Depth;
  }
  if (a.Path != b.Path) return a.Path < b.Path;
  if (a.IsFolder != b.IsFolder) return a.IsFolder;
  return a.Name < b.Name;
}

}  // namespace

MapSelectionView MapSelectionViewOf(const DisplayData& display) {
  return {display.View.AirportIcao, gInteraction.GroundModeActive, gInteraction.TowerModeActive};
}

bool ListedForTarget(const MapRecord& map, int target, const MapSelectionView& view) {
  // An empty airport set means the map applies at every airport.
  if (!map.airports.empty() && !map.airports.contains(view.Airport)) return false;
  if (map.hidden) return false;
  switch (target) {
    case 1: return map.drawFlag2 != 0;
    case 2: return map.drawFlagA != 0;
    // On the display, ground mode drops maps without drawFlagG and tower mode drops maps without
    // drawFlagT. With neither mode on, every map that is not hidden passes.
    default: return !(view.GroundMode && !map.drawFlagG) && !(view.TowerMode && !map.drawFlagT);
  }
}

std::set<std::string>& MapSelectionTargetMaps(DisplayData& d) {
  const MapSelectionWindowState& w = d.MapSelectionWindow;
  // A negative index is read as 0. Target 0, or an index past the window lists, falls back to the
  // display's own ActiveMaps.
  const std::size_t i = static_cast<std::size_t>(std::max(0, w.TargetIndex));
  if (w.Target == 1 && i < d.TowerWindows.size()) return d.TowerWindows[i].ActiveMaps;
  if (w.Target == 2 && i < d.ApproachWindows.size()) return d.ApproachWindows[i].ActiveMaps;
  return d.ActiveMaps;
}

bool MapSelectionMapOn(const MapRecord& map, const std::set<std::string>& targetMaps) {
  return (map.autoActivation && map.activeByRule) || map.activeManual ||
         targetMaps.contains(map.folder + "\\" + map.name);
}

void RebuildMapSelectionRows(MapSelectionWindowState& w, const MapStore& store, const MapSelectionView& view,
                             int sorting, const std::set<std::string>& targetMaps) {
  w.Rows.clear();
  w.FolderStates.clear();
  w.WidthChars = 0;
  w.MapCountAtBuild = static_cast<int>(store.maps.size());
  w.MapLoadAtBuild = store.loadCount;
  // Holds every folder path met, including those under collapsed parents, so they count for the
  // width and for the single-folder test at the end.
  std::unordered_set<std::string> seen;
  std::vector<int> withoutFolder;
  // Two store entries with the same folder, name and rules flag yield a single map row.
  const auto sameMap = [&](const MapSelectionRow& row, const MapRecord& map) {
    const MapRecord& other = store.maps[static_cast<std::size_t>(row.MapIndex)];
    return !row.IsFolder && other.folder == map.folder && other.name == map.name &&
           other.hasActivationRules == map.hasActivationRules;
  };
  for (int i = 0; i < w.MapCountAtBuild; ++i) {
    const MapRecord& map = store.maps[static_cast<std::size_t>(i)];
    if (!ListedForTarget(map, w.Target, view)) continue;
    std::vector<std::string> parts;
    SplitString(map.folder, parts, "|", true);
    if (parts.empty()) {
      withoutFolder.push_back(i);
      continue;
    }
    const bool on = MapSelectionMapOn(map, targetMaps);
    std::string path;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const std::string parent = path;
      path = k == 0 ? parts[0] : path + "|" + parts[k];
      if (seen.insert(path).second) {
        // Two characters per level of indent plus the name plus 4. For example, a sub-folder "Sub"
        // at depth 1 needs 2+3+4 = 9.
        w.WidthChars = std::max(w.WidthChars, static_cast<int>(2 * k + parts[k].size() + 4));
        if (k == 0 || w.ExpandedFolders.contains(parent)) {
          w.Rows.emplace_back(static_cast<int>(k), path, parts[k], true, i);
        }
      }
      // The state is joined at every level, so a top folder sums the maps of all its sub-folders.
      JoinFolderState(w.FolderStates, path, on);
    }
    w.WidthChars = std::max(w.WidthChars, static_cast<int>(2 * parts.size() + map.name.size() + 4));
    if (w.ExpandedFolders.contains(path) &&
        std::none_of(w.Rows.begin(), w.Rows.end(), [&](const MapSelectionRow& r) { return sameMap(r, map); })) {
      w.Rows.emplace_back(static_cast<int>(parts.size()) - 1, map.folder, map.name, false, i);
    }
  }
  EraseUnmarked(w.FolderStates);
  // Maps without a folder get depth 0 and an empty path, and are checked for duplicates only
  // against other empty-path rows.
  for (const int i : withoutFolder) {
    const MapRecord& map = store.maps[static_cast<std::size_t>(i)];
    if (std::any_of(w.Rows.begin(), w.Rows.end(), [&](const MapSelectionRow& r) { return r.Path.empty() && sameMap(r, map); })) {
      continue;
    }
    w.Rows.emplace_back(0, "", map.name, false, i);
    w.WidthChars = std::max(w.WidthChars, static_cast<int>(map.name.size() + 4));
  }
  std::stable_sort(w.Rows.begin(), w.Rows.end(),
                   [sorting](const MapSelectionRow& a, const MapSelectionRow& b) { return Before(a, b, sorting); });
  // One folder without sub-folders holding every map opens by itself.
  if (seen.size() == 1 && withoutFolder.empty() && !w.ExpandedFolders.contains(*seen.begin())) {
    w.ExpandedFolders.insert(*seen.begin());
    w.Rows.clear();
  }
}
