// The rows of the map selection window and the folder clicks' collapse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/windows/map_selection_rows.h"

namespace {

MapRecord Map(const std::string& folder, const std::string& name, bool rules = false) {
  MapRecord map;
  map.folder = folder;
  map.name = name;
  map.hasActivationRules = rules;
  return map;
}

std::vector<std::string> Names(const MapSelectionWindowState& w) {
  std::vector<std::string> names;
  for (const MapSelectionRow& row : w.Rows) names.push_back((row.IsFolder ? "+" : "") + row.Name);
  return names;
}

TEST(MapSelectionRowsTest, TreeOrderAndDuplicates) {
  MapStore store;
  store.maps = {Map("X", "M3"), Map("", "M2"), Map("X", "M1"), Map("A|B", "M4"), Map("X", "M1"),
                Map("X", "M1", true), Map("", "H")};
  store.maps[6].hidden = 1;
  MapSelectionWindowState w;
  w.ExpandedFolders = {"X", "A"};
  const MapSelectionView view{"EHAM", true, false};
  RebuildMapSelectionRows(w, store, view, 0, {});
  // Maps without folder first, folders and their maps by name; A|B is shut.
  EXPECT_THAT(Names(w), ::testing::ElementsAre("M2", "+A", "+B", "+X", "M1", "M1", "M3"));
  RebuildMapSelectionRows(w, store, view, 1, {});
  EXPECT_THAT(Names(w), ::testing::ElementsAre("+X", "M3", "M2", "M1", "+A", "+B", "M1"));

  // One folder holding every map opens by itself at the next build.
  MapStore single;
  single.maps = {Map("G", "a"), Map("G", "b")};
  single.maps[0].activeManual = true;
  MapSelectionWindowState one;
  RebuildMapSelectionRows(one, single, view, 0, {});
  EXPECT_TRUE(one.Rows.empty());
  RebuildMapSelectionRows(one, single, view, 0, {});
  EXPECT_THAT(Names(one), ::testing::ElementsAre("+G", "a", "b"));
  EXPECT_EQ(one.FolderStates.at("G"), 1);
}

TEST(MapSelectionRowsTest, CollapseTakesOnlySubfolders) {
  std::unordered_set<std::string> open{"A", "A|B", "A|B|C", "AB"};
  EXPECT_EQ(CollapseFolder("A", open), 2);
  EXPECT_EQ(open, (std::unordered_set<std::string>{"A", "AB"}));
}

}  // namespace
