// MapStore::Load from the file and from a fetched copy, what a load resets,
// and the selection of maps by folder and name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "maps/map_store.h"
#include "maps_test_support.h"
#include "shared/state.h"

namespace {

// Relative root of the fixture folders. UseFolder appends a subfolder and a trailing slash, and
// the store reads AXpluginMaps.txt from there through gShared.PluginDirectory.
constexpr const char* kFixtures = "tests/maps/fixtures/reader/";

// Loads write into the globals gShared and gMaps, so both are reset before and after each test to
// keep tests apart.
class MapStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    ResetMapsState();
  }
  void TearDown() override {
    ResetSharedState();
    ResetMapsState();
  }
  // The trailing "/" is needed because data paths append the file name directly to
  // PluginDirectory, as DataPathsUseTheFolderAndForwardSlashes shows.
  void UseFolder(const std::string& folder) { gShared.PluginDirectory = kFixtures + folder + "/"; }
};

TEST_F(MapStoreTest, FileLoadKeepsEverythingButTheBadLines) {
  UseFolder("airport");
  MapStore store;
  // Load(true) reads the file. The dump shows the bad lines dropped and every other map kept, and
  // a file load leaves geometry unresolved.
  store.Load(true);
  EXPECT_EQ(DumpMapStore(store), ReadFileForTest(std::string(kFixtures) + "airport.dump"));
  EXPECT_FALSE(store.geometryResolved);
}

TEST_F(MapStoreTest, MissingFileGivesAnEmptyStoreWithoutProblem) {
  UseFolder("nowhere");
  MapStore store;
  EXPECT_TRUE(store.maps.empty());
  EXPECT_TRUE(store.layers.empty());
  // Stale values are set first, to show that a missing file clears problem and fileVersion instead
  // of keeping them.
  store.problem = "old";
  store.fileVersion = "1";
  store.Load(true);
  EXPECT_EQ(store.problem, "");
  EXPECT_TRUE(store.maps.empty());
  // Even with no maps, layers holds 0 after a load.
  EXPECT_EQ(store.layers, std::vector<std::int32_t>{0});
  EXPECT_EQ(store.fileVersion, "");
}

TEST_F(MapStoreTest, AFileThatCannotBeReadIsNamedAndLeavesTheMaps) {
  UseFolder("airport");
  // The fixture has one bad line, so exactly one message, which names the file and the line.
  const std::vector<std::string> first = LoadMapsFile();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].starts_with("File AXpluginMaps.txt contains bad information: Line ")) << first[0];
  const std::size_t maps = gMaps.mapStore.maps.size();
  ASSERT_GT(maps, 0u);

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("apronis_maps_refused_" + std::to_string(getpid()));
  // A directory under the file's name makes the file refused as not regular, and the maps read
  // earlier stay.
  std::filesystem::create_directories(folder / "AXpluginMaps.txt");
  gShared.PluginDirectory = folder.string() + "/";
  EXPECT_EQ(LoadMapsFile(), std::vector<std::string>{"File AXpluginMaps.txt cannot be read: it is not a regular file"});
  EXPECT_EQ(gMaps.mapStore.maps.size(), maps);

  std::filesystem::remove_all(folder / "AXpluginMaps.txt");
  // Unlike a refused file, a missing file empties the maps.
  EXPECT_EQ(LoadMapsFile(), std::vector<std::string>{"File AXpluginMaps.txt not found"});
  EXPECT_TRUE(gMaps.mapStore.maps.empty());
  std::filesystem::remove_all(folder);
}

TEST_F(MapStoreTest, LoadResetsContentsAndKeepsFetchFields) {
  MapStore store;
  // The ACTIVE:STAND:BLOCKED line turns on usesBlocked. The fields set after the load stand for
  // state gathered at run time.
  store.fetchedText = "MAP:A\nFOLDER:F\nACTIVE:STAND:BLOCKED:E/1\nCOLORDEF:c:1:1:1\n";
  store.Load(false);
  ASSERT_TRUE(store.usesBlocked);
  store.blockedStands = {"E/1"};
  store.occupiedStands = {"E/2"};
  store.geometryResolved = true;
  store.mapsUrl = "http://example.invalid/maps";
  store.fetchDone = true;

  // This text has no colours and no blocked-stand line. The load must clear contents, stand sets
  // and geometryResolved, and must keep mapsUrl, fetchDone and fetchedText.
  store.fetchedText = "MAP:B\nFOLDER:F\nZOOM:1\n";
  store.Load(false);
  ASSERT_EQ(store.maps.size(), 1u);
  EXPECT_EQ(store.maps[0].name, "B");
  EXPECT_TRUE(store.colors.empty());
  EXPECT_FALSE(store.usesBlocked);
  EXPECT_TRUE(store.blockedStands.empty());
  EXPECT_TRUE(store.occupiedStands.empty());
  EXPECT_FALSE(store.geometryResolved);
  EXPECT_EQ(store.mapsUrl, "http://example.invalid/maps");
  EXPECT_TRUE(static_cast<bool>(store.fetchDone));
  EXPECT_EQ(store.fetchedText, "MAP:B\nFOLDER:F\nZOOM:1\n");
}

// A fetched copy replaces the maps only when its //VERSION value compares greater than fileVersion
// byte by byte. With an empty fileVersion any copy is taken, with or without a version line.
TEST_F(MapStoreTest, FetchedCopyIsTakenOnlyWhenNewer) {
  struct Case {
    const char* fileVersion;
    const char* firstLine;
    bool taken;
  };
  const Case cases[] = {
      {"1.9", "//VERSION:1.10", false},  // byte order: "1.1" < "1.9"
      {"1.9", "//VERSION:1.9a", true},
      {"1.9", "//VERSION:1.9", false},
      {"1.9", "//VERSION:1.8", false},
      {"1.9", "//VERSION:1.\xE9", true},  // bytes compare unsigned
      {"1.9", "; no version line", false},
      {"", "; no version line", true},
      {"", "//VERSION:0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fileVersion) + " / " + c.firstLine);
    MapStore store;
    // A baseline load without a version line gives map "Old". fileVersion and versionText are then
    // forced to the case's value.
    store.fetchedText = "MAP:Old\nFOLDER:F\nZOOM:1\n";
    store.Load(false);
    store.fileVersion = c.fileVersion;
    store.versionText = c.fileVersion;
    store.problem = "kept";
    // With CRLF ends, "1.9" must not be taken over "1.9", which shows the carriage return is
    // stripped before the comparison.
    store.fetchedText = std::string(c.firstLine) + "\r\nMAP:New\r\nFOLDER:F\r\nZOOM:1\r\n";
    store.Load(false);
    ASSERT_EQ(store.maps.size(), 1u);
    EXPECT_EQ(store.maps[0].name, c.taken ? "New" : "Old");
    // A refused copy leaves "kept" in place and a taken one clears it. fileVersion stays the
    // file's value either way, so a fetched version never becomes the base for the next
    // comparison.
    EXPECT_EQ(store.problem, c.taken ? "" : "kept");
    EXPECT_EQ(store.fileVersion, c.fileVersion);
  }
}

TEST_F(MapStoreTest, FetchedCopyVersionFillsThePlaceholder) {
  MapStore store;
  store.versionText = "file";
  // Without a //VERSION line the placeholder takes the existing versionText "file". With one,
  // versionText becomes "2" first and the placeholder uses that.
  store.fetchedText = "MAP:M\nFOLDER:F\nSCTDATA:GEO\\<VersionString>\n";
  store.Load(false);
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"SCTDATA|GEO|file"});
  store.fetchedText = "//VERSION:2\nMAP:M\nFOLDER:F\nSCTDATA:GEO\\<VersionString>\n";
  store.Load(false);
  EXPECT_EQ(store.versionText, "2");
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"SCTDATA|GEO|2"});
}

TEST_F(MapStoreTest, EmptyFetchedCopyLeavesTheStore) {
  MapStore store;
  store.fetchedText = "MAP:M\nFOLDER:F\nZOOM:1\n";
  store.Load(false);
  // Text of line breaks only has no lines left, so the map from the first load stays.
  store.fetchedText = "\r\n\n\r";
  store.Load(false);
  EXPECT_EQ(store.maps.size(), 1u);
}

TEST_F(MapStoreTest, FetchedLineNumbersCountOnlyNonEmptyLines) {
  MapStore store;
  store.fetchedText = "MAP:M\r\n\r\n\r\nFOLDER:F\n\nLAYER:0\n";
  store.Load(false);
  EXPECT_EQ(store.problem, "Line 3 : LAYER:0 (Problem: Invalid layer number)");
}

// Counts calls of the fetch hook installed in gMaps.StartMapsFetch.
int gFetchStarts = 0;
void CountFetchStart(MapStore&) { ++gFetchStarts; }

TEST_F(MapStoreTest, OnlyAFileLoadWithAnAddressStartsTheDownload) {
  UseFolder("airport");
  gFetchStarts = 0;
  gMaps.StartMapsFetch = &CountFetchStart;
  MapStore& store = gMaps.mapStore;
  store.Load(true);
  // With no mapsUrl, a file load starts no fetch.
  EXPECT_EQ(gFetchStarts, 0);
  store.mapsUrl = ".\\maps\\copy.txt";
  store.Load(true);
  EXPECT_EQ(gFetchStarts, 1);
  store.fetchedText = "MAP:M\nFOLDER:F\nZOOM:1\n";
  // Loading the fetched copy with Load(false) must not start another fetch, even though an address
  // is set.
  store.Load(false);
  EXPECT_EQ(gFetchStarts, 1);
}

TEST_F(MapStoreTest, SelectMapsByFolderOrName) {
  MapStore store;
  store.fetchedText =
      "MAP:Base\nFOLDER:Apron\nZOOM:1\n"
      "MAP:Lights\nFOLDER:Apron|Lights\nZOOM:1\n"
      "MAP:Base\nFOLDER:ApronWest\nZOOM:1\n"
      "MAP:Night\nFOLDER:Apron|Lights\nZOOM:1\n"
      "MAP:A\\B\nFOLDER:X\nZOOM:1\n";
  store.Load(false);
  // Lists each selected map as folder\name, joined by spaces, in store order.
  const auto selected = [&](std::string_view value) {
    std::vector<std::string> names;
    for (const MapRecord* map : store.SelectMaps(value)) names.push_back(map->folder + "\\" + map->name);
    return Joined(names, " ");
  };
  // A folder, with or without a trailing backslash, selects that folder and its "|" subfolders but
  // not ApronWest, which only shares a prefix.
  EXPECT_EQ(selected("Apron"), "Apron\\Base Apron|Lights\\Lights Apron|Lights\\Night");
  EXPECT_EQ(selected("Apron\\"), "Apron\\Base Apron|Lights\\Lights Apron|Lights\\Night");
  EXPECT_EQ(selected("Apron|Lights"), "Apron|Lights\\Lights Apron|Lights\\Night");
  // folder\name selects one map. The split is at the first backslash, so "X\A\B" gives folder X
  // and name "A\B".
  EXPECT_EQ(selected("Apron\\Base"), "Apron\\Base");
  EXPECT_EQ(selected("Apron|Lights\\Night"), "Apron|Lights\\Night");
  EXPECT_EQ(selected("X\\A\\B"), "X\\A\\B");
  // A partial folder name, a subfolder written with a backslash, a trailing backslash after a
  // name, and an empty folder or name all select nothing.
  for (const char* none : {"", "Apr", "Apron\\Lights", "Apron\\Base\\", "\\", "\\Base"}) {
    SCOPED_TRACE(none);
    EXPECT_EQ(selected(none), "");
  }
}

TEST_F(MapStoreTest, DataPathsUseTheFolderAndForwardSlashes) {
  gShared.PluginDirectory = "/data/plugin/";
  EXPECT_EQ(MapsDataPath("AXpluginMaps.txt"), "/data/plugin/AXpluginMaps.txt");
  // Backslashes become forward slashes, and ".." is kept as written.
  EXPECT_EQ(MapsDataPath("..\\sector\\ESXX.sct"), "/data/plugin/../sector/ESXX.sct");
}

}  // namespace
