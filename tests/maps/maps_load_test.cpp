// A load read away from the store and installed later: what the store
// takes, and what it leaves as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "maps/map_store.h"
#include "platform/worker.h"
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

// The worker's hand-over as the timer sees it, while another thread draws
// from the store under its read lock (the thread checker's case).
TEST_F(MapsLoadTest, AWorkerLoadIsTakenWhileAReaderHoldsTheStore) {
  MapStore& store = gMaps.mapStore;
  WriteMaps("MAP:First\nFOLDER:F\nLINE:51:1:52:2\n");
  store.Load(true);
  WriteMaps("MAP:Second\nFOLDER:F\nLINE:51:1:52:2\nLINE:52:2:53:3\n");
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done.load(std::memory_order_acquire)) {
      const auto lock = store.LockForReading();
      std::size_t commands = 0;
      for (const MapRecord& map : store.maps) commands += map.commands.size();
      EXPECT_TRUE(commands == 1 || commands == 2);
    }
  });
  ASSERT_TRUE(StartMapsFileLoad());
  EXPECT_FALSE(StartMapsFileLoad());  // one at a time
  std::optional<std::vector<std::string>> messages;
  for (int i = 0; i < 10000 && !messages; ++i) {
    messages = TakeMapsFileLoad();
    if (!messages) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  done.store(true, std::memory_order_release);
  reader.join();
  ASSERT_TRUE(messages.has_value());
  EXPECT_TRUE(messages->empty());
  ASSERT_EQ(store.maps.size(), 1u);
  EXPECT_EQ(store.maps[0].name, "Second");
  // The worker that frees the earlier maps ends by itself.
  for (int i = 0; i < 10000 && platform::RunningModuleWorkers(reinterpret_cast<const void*>(&StartMapsFileLoad)) > 0;
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(platform::RunningModuleWorkers(reinterpret_cast<const void*>(&StartMapsFileLoad)), 0u);
}

}  // namespace
