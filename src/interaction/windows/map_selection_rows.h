// The rows of the map selection window: which maps it lists for its target
// (the main display, a TSW or an APP window), the folder tree they form, the
// folders' states and the order of the rows. The refresh builds them; the
// clicks switch the maps they name.
#pragma once

#include <set>
#include <string>
#include <unordered_set>

#include "maps/map_store.h"
#include "settings/display_data.h"

// What decides which maps the window lists besides its target.
struct MapSelectionView {
  std::string Airport;
  bool GroundMode = false;
  bool TowerMode = false;
};
MapSelectionView MapSelectionViewOf(const DisplayData& display);

// The map applies to the airport, is not hidden and may be drawn where the
// window's target (0 display, 1 TSW, 2 APP) draws maps.
bool ListedForTarget(const MapRecord& map, int target, const MapSelectionView& view);

// The switched-on screen-specific maps of the window's target.
std::set<std::string>& MapSelectionTargetMaps(DisplayData& display);

// On by its rules, by hand, or in the target's set.
bool MapSelectionMapOn(const MapRecord& map, const std::set<std::string>& targetMaps);

// Erases the sub-folder paths of `path` (path, "|", …); returns how many.
int CollapseFolder(const std::string& path, std::unordered_set<std::string>& expanded);

// Builds the rows, folder states and width of the window from the store.
void RebuildMapSelectionRows(MapSelectionWindowState& window, const MapStore& store, const MapSelectionView& view,
                             int sorting, const std::set<std::string>& targetMaps);
