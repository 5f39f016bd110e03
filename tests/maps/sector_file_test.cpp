/*
 * Checks how sector files are read into a SectorFile record. A suite fixture reads one fixture
 * file once and checks its GEO runs, SID and STAR elements, regions, free-text groups, sector
 * lines and sectors. A second fixture writes small files into a fresh temporary folder for each
 * test to check how ReadSectorFile resolves a path against the plug-in folder: the trailing star,
 * the companion .ese file, absolute paths and paths that find nothing. The last tests cover
 * reloading through the map store's path and IsNetworkOrDevicePath. Positions are compared
 * exactly, built from the same kind of strings the file holds.
 */
#include "maps/sector_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "maps/map_store.h"
#include "shared/state.h"

namespace {

using EuroScopePlugIn::CPosition;
namespace fs = std::filesystem;

// LoadFromStrings takes the longitude first, so Pos swaps its arguments to read latitude-first
// like the file. A string that fails to load fails the current test but still returns the
// position.
CPosition Pos(const char* latitude, const char* longitude) {
  CPosition p;
  EXPECT_TRUE(p.LoadFromStrings(longitude, latitude)) << latitude << " " << longitude;
  return p;
}

// Exact equality, with no tolerance, holds because both sides are parsed from identical coordinate
// strings.
bool Same(const CPosition& a, const CPosition& b) {
  return a.m_Latitude == b.m_Latitude && a.m_Longitude == b.m_Longitude;
}

// Lets EXPECT_THAT compare a position with a latitude and longitude string pair.
MATCHER_P2(IsAt, latitude, longitude, "") { return Same(arg, Pos(latitude, longitude)); }

void ExpectPoints(const std::vector<CPosition>& actual, const std::vector<CPosition>& expected) {
  // Asserting the size first stops the loop from indexing past the shorter vector.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_TRUE(Same(actual[i], expected[i])) << "point " << i;
  }
}

class SectorFileFixture : public ::testing::Test {
 protected:
  // The file is read once for the whole suite, so every test shares this record and none may
  // change it.
  static void SetUpTestSuite() {
    // The second argument is the plug-in folder that the relative, dot-prefixed path is resolved
    // against.
    file_ = new SectorFile(ReadSectorFile("./fixtures/sector/basic.sct", "tests/maps/"));
  }
  static void TearDownTestSuite() {
    delete file_;
    file_ = nullptr;
  }
  static SectorFile* file_;
};
SectorFile* SectorFileFixture::file_ = nullptr;

TEST_F(SectorFileFixture, GeoRunsJoinByColourAndEndPointAcrossSeparatorLines) {
  const auto& geo = file_->geo;
  ASSERT_EQ(geo.size(), 2u);

  EXPECT_EQ(geo[0].name, "EHAM apron edge");
  const auto& runs = geo[0].runs;
  ASSERT_EQ(runs.size(), 4u);
  // Two lines of one colour, the first ending where the second starts: one run.
  ExpectPoints(runs[0].points, {Pos("N052.18.00.000", "E004.45.00.000"), Pos("N052.18.10.000", "E004.45.10.000"),
                                Pos("N052.18.20.000", "E004.45.20.000")});
  EXPECT_EQ(runs[0].colour, 12632256u);  // "#define Apron"
  EXPECT_EQ(runs[1].colour, 8421504u);   // "#define Taxiway"
  EXPECT_EQ(runs[2].colour, 255u);       // a number without a definition
  EXPECT_EQ(runs[3].colour, 0u);         // neither a definition nor a number
  EXPECT_EQ(runs[1].points.size(), 2u);

  // Southern and western hemispheres; the dummy S999 line neither makes a
  // segment nor breaks the run.
  EXPECT_EQ(geo[1].name, "SBGR taxi");
  ASSERT_EQ(geo[1].runs.size(), 1u);
  EXPECT_EQ(geo[1].runs[0].colour, 0xFFFFFFu);
  ExpectPoints(geo[1].runs[0].points, {Pos("S023.26.00.000", "W046.28.00.000"),
                                       Pos("S023.26.30.000", "W046.29.00.000"),
                                       Pos("S023.27.00.000", "W046.29.30.000")});
  EXPECT_NEAR(geo[1].runs[0].points[0].m_Latitude, -(23 + 26 / 60.0), 1e-9);
  EXPECT_NEAR(geo[1].runs[0].points[0].m_Longitude, -(46 + 28 / 60.0), 1e-9);

  // Each corner combines extremes of the run's points. North means the largest latitude (S023.26,
  // closest to zero) and east the largest longitude (W046.28); south and west are the smallest of
  // each.
  const SectorBounds& box = geo[1].bounds;
  EXPECT_THAT(box.northEast, IsAt("S023.26.00.000", "W046.28.00.000"));
  EXPECT_THAT(box.southWest, IsAt("S023.27.00.000", "W046.29.30.000"));
  EXPECT_THAT(box.southEast, IsAt("S023.27.00.000", "W046.28.00.000"));
  EXPECT_THAT(box.northWest, IsAt("S023.26.00.000", "W046.29.30.000"));
}

TEST_F(SectorFileFixture, ContinuationLinesAndFixNamesExtendTheElementBeingBuilt) {
  ASSERT_EQ(file_->sids.size(), 1u);
  const SectorElement& sid = file_->sids[0];
  EXPECT_EQ(sid.name, "EHAM SID ARTIP 1A");
  ASSERT_EQ(sid.runs.size(), 1u);
  // A SID run without a colour keeps SectorColourNone instead of 0 or white.
  EXPECT_EQ(sid.runs[0].colour, SectorColourNone);
  // The fix written twice takes its first definition from [FIXES].
  ExpectPoints(sid.runs[0].points, {Pos("N052.18.00.000", "E004.45.00.000"), Pos("N052.20.00.000", "E004.50.00.000"),
                                    Pos("N052.30.58.000", "E005.34.06.000")});

  // Coordinates from the first word right after the header: the element
  // carries the section's name.
  ASSERT_EQ(file_->stars.size(), 2u);
  EXPECT_EQ(file_->stars[0].name, "STAR");
  // Beacon and airport names written twice: [VOR], [AIRPORT] and [NDB].
  EXPECT_EQ(file_->stars[1].name, "ARRIVAL 1");
  ASSERT_EQ(file_->stars[1].runs.size(), 1u);
  ExpectPoints(file_->stars[1].runs[0].points, {Pos("N052.32.24.000", "E004.51.15.000"),
                                                Pos("N052.18.29.000", "E004.45.51.000"),
                                                Pos("N052.10.00.000", "E004.30.00.000")});

  EXPECT_TRUE(file_->lowAirways.empty());
  EXPECT_TRUE(file_->artcc.empty());
}

TEST_F(SectorFileFixture, RegionsTakeTheColourOfTheirFirstPointAndStartEmpty) {
  const auto& regions = file_->regions;
  ASSERT_EQ(regions.size(), 2u);

  EXPECT_EQ(regions[0].name, "EHAM apron");
  // The taxiway polygon had only two points when the next region began: it is
  // dropped, and does not move into the next region.
  ASSERT_EQ(regions[0].polygons.size(), 1u);
  EXPECT_EQ(regions[0].polygons[0].colour, 12632256u);
  ExpectPoints(regions[0].polygons[0].points, {Pos("N052.18.00.000", "E004.45.00.000"),
                                               Pos("N052.18.00.000", "E004.46.00.000"),
                                               Pos("N052.19.00.000", "E004.46.00.000")});

  EXPECT_EQ(regions[1].name, "SBGR grass");
  ASSERT_EQ(regions[1].polygons.size(), 1u);
  EXPECT_EQ(regions[1].polygons[0].colour, 0xFF0000u);
  // The size is asserted first because the next line reads the fourth point.
  ASSERT_EQ(regions[1].polygons[0].points.size(), 4u);
  EXPECT_THAT(regions[1].polygons[0].points[3], IsAt("N052.31.30.000", "E003.58.09.000"));
}

TEST_F(SectorFileFixture, FreeTextsGroupByNameAndKeepColonsAndBytes) {
  const auto& groups = file_->freeTextGroups;
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].name, "EHAM gates");
  ASSERT_EQ(groups[0].items.size(), 3u);
  EXPECT_EQ(groups[0].items[0].text, "A12");
  // A colon inside the text stays part of it and does not split the item.
  EXPECT_EQ(groups[0].items[1].text, "B 14:north");
  // A later item of a group already stored joins that group.
  EXPECT_EQ(groups[0].items[2].text, "C3");
  EXPECT_THAT(groups[0].items[2].position, IsAt("N052.18.20.000", "E004.45.20.000"));

  EXPECT_EQ(groups[1].name, "Fixes");
  ASSERT_EQ(groups[1].items.size(), 1u);
  EXPECT_THAT(groups[1].items[0].position, IsAt("N052.30.58.000", "E005.34.06.000"));

  EXPECT_EQ(groups[2].name, "Names");
  ASSERT_EQ(groups[2].items.size(), 1u);
  // The byte 0xFC is kept as read, with no change of encoding.
  EXPECT_EQ(groups[2].items[0].text, "Z\xFCrich");
}

TEST_F(SectorFileFixture, SectorsJoinTheirBorderLinesAndStartEmpty) {
  const auto& lines = file_->sectorLines;
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].name, "north");  // trailing blanks removed

  const auto& sectors = file_->sectors;
  ASSERT_EQ(sectors.size(), 2u);

  const Sector& tower = sectors[0];
  EXPECT_EQ(tower.name, "EHAM_TWR");
  EXPECT_EQ(tower.floor, 0);
  EXPECT_EQ(tower.ceiling, 3000);
  // Owners are kept in the order written.
  EXPECT_EQ(tower.owners, (std::vector<std::string>{"TWR", "GND"}));
  ASSERT_EQ(tower.guests.size(), 1u);
  EXPECT_EQ(tower.guests[0].first, "APP");
  EXPECT_EQ(tower.guests[0].third, "*");
  ASSERT_EQ(tower.actives.size(), 1u);
  EXPECT_EQ(tower.actives[0].second, "18R");
  // north, then west joined at the outline's start (outline reversed), south
  // reversed to join, east as written: a closed square.
  ExpectPoints(tower.border, {Pos("N052.10.00.000", "E004.10.00.000"), Pos("N052.10.00.000", "E004.00.00.000"),
                              Pos("N052.00.00.000", "E004.00.00.000"), Pos("N052.00.00.000", "E004.10.00.000"),
                              Pos("N052.10.00.000", "E004.10.00.000")});
  // The bounds span the closed square from its north-east to its south-west corner.
  EXPECT_THAT(tower.bounds.northEast, IsAt("N052.10.00.000", "E004.10.00.000"));
  EXPECT_THAT(tower.bounds.southWest, IsAt("N052.00.00.000", "E004.00.00.000"));

  // NO_BORDER names an undefined line, so it has no border and is not kept;
  // its owner does not pass on to the next sector.
  const Sector& next = sectors[1];
  EXPECT_EQ(next.name, "NO_OWNER");
  EXPECT_EQ(next.floor, 1000);
  EXPECT_TRUE(next.owners.empty());
  EXPECT_EQ(next.border.size(), 3u);
}

// Writes files for the path tests into a fresh folder, removed afterwards.
class SectorPathTest : public ::testing::Test {
 protected:
  // The folder name joins the process id and the test name, so parallel runs and separate tests
  // never share files. Removing it first clears anything left by an aborted run.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("apronis_sector_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sector");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A sector file with one [GEO] element called `name`.
  void WriteGeo(const std::string& relative, const std::string& name) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before any ReadSectorFile call.
    std::ofstream(dir_ / relative) << "[GEO]\n"
                                   << name << " N052.00.00.000 E004.00.00.000 N052.01.00.000 E004.01.00.000\n";
  }
  void WriteSectorLine(const std::string& relative) {
    // Just enough .ese content to yield one sector line, which shows whether the .ese was read.
    std::ofstream(dir_ / relative) << "[AIRSPACE]\nSECTORLINE:ese\nCOORD:N052.00.00.000:E004.00.00.000\n";
  }
  // The trailing slash matches the form of the plug-in folder used by the suite fixture,
  // "tests/maps/".
  std::string PluginDirectory() const { return dir_.string() + "/"; }

  fs::path dir_;
};

std::vector<std::string> GeoNames(const SectorFile& file) {
  std::vector<std::string> names;
  for (const auto& element : file.geo) names.push_back(element.name);
  return names;
}

TEST_F(SectorPathTest, TrailingStarPicksTheLastMatchingSctAndItsEse) {
  // Only lowercase .sct files whose names start with the prefix are candidates. AREA_3.txt,
  // AREA_9.SCT and OTHER_9 are not chosen.
  for (const char* name : {"AREA_1", "AREA_10", "AREA_2", "OTHER_9"}) WriteGeo(std::string("sector/") + name + ".sct", name);
  WriteGeo("sector/AREA_3.txt", "AREA_3");
  WriteGeo("sector/AREA_9.SCT", "AREA_9");
  WriteSectorLine("sector/AREA_2.ese");
  WriteSectorLine("sector/AREA_10.ese");

  // Of AREA_1, AREA_10 and AREA_2, the last in plain string order is AREA_2, because '2' sorts
  // after '1'. Its .ese is read, giving one sector line, and AREA_10's .ese is not.
  const SectorFile file = ReadSectorFile(".\\sector\\AREA*", PluginDirectory());
  EXPECT_EQ(GeoNames(file), std::vector<std::string>{"AREA_2"});
  EXPECT_EQ(file.sectorLines.size(), 1u);

  // Without a folder the prefix is looked up in the plug-in folder itself.
  WriteGeo("AREA_5.sct", "top");
  // AREA_5.sct sits in the plug-in folder itself, and its element is named "top".
  EXPECT_EQ(GeoNames(ReadSectorFile("AREA*", PluginDirectory())), std::vector<std::string>{"top"});
}

TEST_F(SectorPathTest, PathsThatFindNothingGiveAnEmptyRecord) {
  WriteGeo("sector/AREA_1.sct", "AREA_1");
  WriteGeo("A.sct", "A");
  // None of these finds a file. A bare "*" ignores A.sct in the plug-in folder, and a leading
  // backslash does not reach sector/AREA_1.sct.
  for (const char* path : {"", "*", ".\\sector\\*", "\\AREA*", ".\\sector\\NONE*", ".\\sector\\missing.sct"}) {
    const SectorFile file = ReadSectorFile(path, PluginDirectory());
    EXPECT_TRUE(file.geo.empty()) << path;
  }
  // A folder that is not a regular file is not read.
  EXPECT_TRUE(ReadSectorFile(".\\sector", PluginDirectory()).geo.empty());
}

TEST_F(SectorPathTest, OnlyASctPathBringsItsEse) {
  WriteGeo("sector/plain.sct", "plain");
  WriteSectorLine("sector/plain.ese");
  // Same content under a .txt name, next to the same plain.ese.
  fs::copy_file(dir_ / "sector/plain.sct", dir_ / "sector/plain.txt");

  const SectorFile withEse = ReadSectorFile(".\\sector\\plain.sct", PluginDirectory());
  EXPECT_EQ(GeoNames(withEse), std::vector<std::string>{"plain"});
  EXPECT_EQ(withEse.sectorLines.size(), 1u);

  const SectorFile withoutEse = ReadSectorFile(".\\sector\\plain.txt", PluginDirectory());
  EXPECT_EQ(GeoNames(withoutEse), std::vector<std::string>{"plain"});
  EXPECT_TRUE(withoutEse.sectorLines.empty());

  // An absolute path is used as written.
  EXPECT_EQ(GeoNames(ReadSectorFile((dir_ / "sector/plain.sct").string(), "/nowhere/")),
            std::vector<std::string>{"plain"});
}

TEST(LoadedSectorFile, FollowsTheMapStoresPath) {
  // Both resets clear state left by earlier tests before the paths are set.
  ResetSharedState();
  ResetMapsState();
  gShared.PluginDirectory = "tests/maps/";
  gMaps.mapStore.sectorFilePath = ".\\fixtures\\sector\\basic.sct";
  // Reads the map store's path relative to gShared.PluginDirectory into gMaps.LoadedSectorFile.
  // This is the suite's fixture file, hence 2 GEO elements and 2 sectors.
  ReloadLoadedSectorFile();
  EXPECT_EQ(gMaps.LoadedSectorFile.geo.size(), 2u);
  EXPECT_EQ(gMaps.LoadedSectorFile.sectors.size(), 2u);
  gMaps.mapStore.sectorFilePath.clear();
  // With the path cleared, the reload leaves an empty record and does not keep the previous one.
  ReloadLoadedSectorFile();
  EXPECT_TRUE(gMaps.LoadedSectorFile.geo.empty());
  // Reset again so later tests start without this loaded file.
  ResetMapsState();
}

TEST(SectorFilePathCheck, RefusesNetworkAndDevicePaths) {
  // Network paths in backslash, slash or mixed form are refused, as are the device namespace and
  // the names CON, NUL, LPT3 and AUX. These are refused as any path component, in any case, and
  // even with an extension or a trailing blank. CONSOLE and COM10 are not treated as device names.
  struct Case {
    const char* path;
    bool refused;
  } const cases[] = {
      {"\\\\server\\share\\EHAM.sct", true},
      {"//server/share/EHAM.sct", true},
      {"\\/server\\EHAM.sct", true},
      {"\\\\.\\COM1", true},
      {".\\CON", true},
      {"sector\\nul.sct", true},
      {".\\sector\\Lpt3 .txt\\x.sct", true},
      {"aux", true},
      {".\\sector\\EHAM.sct", false},
      {"..\\sector\\EHAM*", false},
      {"\\sector\\CONSOLE.sct", false},
      {".\\COM10.sct", false},
      {"sector/EHAM.sct", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNetworkOrDevicePath(c.path), c.refused) << c.path;
}

}  // namespace
