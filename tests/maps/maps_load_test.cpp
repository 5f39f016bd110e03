// A load read away from the store and installed later: what the store
// takes, and what it leaves as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "maps/map_store.h"
#include "shared/state.h"

namespace {

class MapsLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetMapsState();
    folder_ = std::filesystem::temp_directory_path() / ("apronis_maps_load_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    gShared.PluginDirectory = folder_.string() + "/";
  }
  void TearDown() override {
    ResetMapsState();
    std::filesystem::remove_all(folder_);
  }
  void WriteMaps(const std::string& text) {
    std::ofstream(folder_ / "AXpluginMaps.txt", std::ios::binary) << text;
  }

  std::filesystem::path folder_;
};

TEST_F(MapsLoadTest, AFetchedCopyReadBeforeANewerFileIsNotTaken) {
  MapStore& store = gMaps.mapStore;
  WriteMaps("//VERSION:2\nMAP:File\nFOLDER:F\nLINE:51:1:52:2\n");
  store.Load(true);
  store.fetchedText = "//VERSION:3\nMAP:Fetched\nFOLDER:F\nLINE:51:1:52:2\n";
  const auto fetched = ReadMapsLoad(MapsLoadInputOf(store, false));
  // The file moves on while the copy is read.
  WriteMaps("//VERSION:4\nMAP:Newer file\nFOLDER:F\nLINE:51:1:52:2\n");
  store.Load(true);
  EXPECT_FALSE(store.Install(*fetched));
  ASSERT_EQ(store.maps.size(), 1u);
  EXPECT_EQ(store.maps[0].name, "Newer file");
  EXPECT_EQ(store.versionText, "4");
}

TEST_F(MapsLoadTest, InstallLeavesTheEarlierMapsInTheLoad) {
  MapStore& store = gMaps.mapStore;
  WriteMaps("MAP:First\nFOLDER:F\nLINE:51:1:52:2\n");
  store.Load(true);
  const std::uint64_t loads = store.loadCount;
  WriteMaps("MAP:Second\nFOLDER:F\nLINE:51:1:52:2\nLINE:bad\n");
  const auto load = ReadMapsLoad(MapsLoadInputOf(store, true));
  EXPECT_EQ(store.maps[0].name, "First");  // reading touches nothing
  ASSERT_TRUE(store.Install(*load));
  EXPECT_EQ(store.loadCount, loads + 1);
  EXPECT_EQ(store.maps[0].name, "Second");
  EXPECT_FALSE(store.geometryResolved);
  EXPECT_EQ(store.problem, "Line 4 : LINE:bad (Problem: Line is missing some of the required elements)");
  ASSERT_EQ(load->next.maps.size(), 1u);
  EXPECT_EQ(load->next.maps[0].name, "First");

  // A refused file (a folder of that name): the maps stay, the problem of
  // their contents goes.
  std::filesystem::remove(folder_ / "AXpluginMaps.txt");
  std::filesystem::create_directory(folder_ / "AXpluginMaps.txt");
  const auto refused = ReadMapsLoad(MapsLoadInputOf(store, true));
  EXPECT_FALSE(store.Install(*refused));
  EXPECT_EQ(store.maps[0].name, "Second");
  EXPECT_TRUE(store.problem.empty());
  EXPECT_FALSE(store.fileProblem.empty());
}

}  // namespace
