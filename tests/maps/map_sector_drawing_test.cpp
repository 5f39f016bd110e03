// Maps that draw pieces of the sector file: the host's elements (SCTDATA)
// and the plug-in's own reading of the sector files (SCTFILEDATA).
#include <gtest/gtest.h>

#include "map_render_support.h"
#include "maps/sector_file.h"

namespace map_render_test {
namespace {

using EuroScopePlugIn::SECTOR_ELEMENT_FREE_TEXT;
using EuroScopePlugIn::SECTOR_ELEMENT_GEO;
using EuroScopePlugIn::SECTOR_ELEMENT_SID;

// SectorColourNone is the default: such a run is drawn in the map's colour, as the tests below
// expect.
SectorRun SectorRunOf(std::vector<CPosition> points, COLORREF colour = SectorColourNone) {
  return SectorRun{std::move(points), colour};
}

// Grows the northeast and southwest corners over every point, then derives the southeast and
// northwest corners from those two extremes.
SectorBounds BoundsOf(const std::vector<CPosition>& points) {
  SectorBounds b;
  for (const CPosition& p : points) {
    b.northEast = SectorPosition(std::max(b.northEast.m_Latitude, p.m_Latitude),
                                 std::max(b.northEast.m_Longitude, p.m_Longitude));
    b.southWest = SectorPosition(std::min(b.southWest.m_Latitude, p.m_Latitude),
                                 std::min(b.southWest.m_Longitude, p.m_Longitude));
  }
  b.southEast = SectorPosition(b.southWest.m_Latitude, b.northEast.m_Longitude);
  b.northWest = SectorPosition(b.northEast.m_Latitude, b.southWest.m_Longitude);
  return b;
}

class SectorDrawingTest : public MapRenderTest {
 protected:
  void SetUp() override {
    MapRenderTest::SetUp();
    // Red as the pen colour and green as the fill colour for the region tests.
    gMaps.mapStore.colors = {{"red", RGB(255, 0, 0)}, {"green", RGB(0, 128, 0)}};
  }
  void AddHost(int type, const std::string& name, std::vector<CPosition> positions) {
    // Adds a sector element to the simulated host and gives it its positions.
    Sim().AddSectorElement(type, name).positions = std::move(positions);
  }
  std::vector<std::string> DrawCommands(std::vector<MapCommand> commands) {
    // Each call draws one fresh map made of `commands` and returns the text form of what was
    // drawn.
    gMaps.mapStore.maps.clear();
    AddMap("M", std::move(commands));
    Draw();
    return Drawn();
  }
};

TEST_F(SectorDrawingTest, HostLineElementsByTypeAndName) {
  AddHost(SECTOR_ELEMENT_GEO, "Apron", {At(0, 0), At(0, 0.001), At(0.001, 0.001)});
  AddHost(SECTOR_ELEMENT_GEO, "Grass", {At(0, 0), At(0, -0.001)});
  // A single position makes no line, so "Lone" is never among the results.
  AddHost(SECTOR_ELEMENT_GEO, "Lone", {At(0, 0)});  // one point: nothing to join
  AddHost(SECTOR_ELEMENT_SID, "Apron", {At(0.002, 0), At(0.003, 0)});
  const std::string apron = "Polyline (200,150) (210,150) (210,140) pen #FF0000 w1 style0";
  const std::string grass = "Polyline (200,150) (190,150) pen #FF0000 w1 style0";
  // An empty name takes every GEO element, in the order they were added. The SID element named
  // Apron is left out by its type.
  EXPECT_EQ(DrawCommands({{"COLOR", "red"}, {"SCTDATA", "GEO", ""}}), (std::vector<std::string>{apron, grass}));
  EXPECT_EQ(DrawCommands({{"COLOR", "red"}, {"SCTDATA", "GEO", "Apron"}}), (std::vector<std::string>{apron}));
  EXPECT_EQ(DrawCommands({{"COLOR", "red"}, {"SCTDATA", "SID", "Apron"}}),
            (std::vector<std::string>{"Polyline (200,130) (200,120) pen #FF0000 w1 style0"}));
  // A translucent map colour draws the element through GDI+ with alpha 100 (0x64).
  EXPECT_EQ(DrawCommands({{"COLOR", "red/100"}, {"SCTDATA", "GEO", "Grass"}}),
            (std::vector<std::string>{"PlusDrawLines (200,150) (190,150) #64FF0000"}));
}

TEST_F(SectorDrawingTest, HostFreeTextsByGroupAndText) {
  AddHost(SECTOR_ELEMENT_FREE_TEXT, "Gates\\A1", {At(0, 0)});
  AddHost(SECTOR_ELEMENT_FREE_TEXT, "Gates\\A2", {At(0, 0.001)});
  AddHost(SECTOR_ELEMENT_FREE_TEXT, "LOOSE", {At(0, 0.002)});
  // An element with no position draws nothing, even though its name matches the group.
  AddHost(SECTOR_ELEMENT_FREE_TEXT, "Gates\\NOWHERE", {});
  const auto texts = [&](const std::string& group, const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& d : DrawCommands({{"SCTDATA", "FREETEXT", group, text}})) {
      // Keeps only the position and the text, up to " colour".
      found.push_back(d.substr(0, d.find(" colour")));
    }
    return found;
  };
  EXPECT_EQ(texts("", ""),
            (std::vector<std::string>{"Text (200,143) \"A1\"", "Text (210,143) \"A2\"", "Text (220,143) \"LOOSE\""}));
  EXPECT_EQ(texts("Gates", ""), (std::vector<std::string>{"Text (200,143) \"A1\"", "Text (210,143) \"A2\""}));
  EXPECT_EQ(texts("", "A2"), (std::vector<std::string>{"Text (210,143) \"A2\""}));
  // A name without a backslash has no group.
  EXPECT_EQ(texts("LOOSE", ""), std::vector<std::string>{});
}

TEST_F(SectorDrawingTest, OwnLineSectionsInTheirColoursOrTheMaps) {
  std::vector<CPosition> points = {At(0, 0), At(0, 0.001)};
  // The first run has its own colour. The second has none and takes the map's colour. The third
  // has one point and is not drawn.
  SectorElement taxiway{"TWY",
                        {SectorRunOf(points, RGB(1, 2, 3)), SectorRunOf(points), SectorRunOf({At(0, 0)}, RGB(4, 5, 6))},
                        BoundsOf(points)};
  gMaps.LoadedSectorFile.geo = {taxiway};
  // STYLE 1 2 applies to both runs: width 2, style 65537, which is PS_DASH plus PS_GEOMETRIC.
  EXPECT_EQ(DrawCommands({{"COLOR", "red"}, {"STYLE", "1", "2"}, {"SCTFILEDATA", "GEO", ""}}),
            (std::vector<std::string>{"Polyline (200,150) (210,150) pen #010203 w2 style65537",
                                      "Polyline (200,150) (210,150) pen #FF0000 w2 style65537"}));
  // MONO draws every run in the map's colour, ignoring the run's own colour. This map sets no
  // style, so the pen is the default one.
  EXPECT_EQ(DrawCommands({{"COLOR", "red"}, {"SCTFILEDATA/MONO", "GEO", "TWY"}}),
            (std::vector<std::string>{"Polyline (200,150) (210,150) pen #FF0000 w1 style0",
                                      "Polyline (200,150) (210,150) pen #FF0000 w1 style0"}));
  EXPECT_TRUE(DrawCommands({{"SCTFILEDATA", "GEO", "RWY"}}).empty());
  EXPECT_TRUE(DrawCommands({{"SCTFILEDATA", "SID", ""}}).empty());
}

TEST_F(SectorDrawingTest, ElementsBesideTheClipAreNotDrawn) {
  const std::vector<CPosition> inside = {At(0, 0), At(0, 0.001)};
  // The bounds of WEST and SOUTH lie wholly outside the 400 by 300 display, so those lines are
  // skipped.
  const std::vector<CPosition> west = {At(0, -0.03), At(0, -0.025)};  // x -100 to -50
  const std::vector<CPosition> south = {At(-0.02, 0), At(-0.03, 0)};  // y 350 to 450
  const std::vector<CPosition> across = {At(0, -0.05), At(0, 0.05)};  // wider than the display
  gMaps.LoadedSectorFile.sectorLines = {{"IN", inside, BoundsOf(inside)},
                                        {"WEST", west, BoundsOf(west)},
                                        {"SOUTH", south, BoundsOf(south)},
                                        {"ACROSS", across, BoundsOf(across)}};
  const auto drawn = DrawCommands({{"SCTFILEDATA", "SECTORLINE", ""}});
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], "Polyline (200,150) (210,150) pen #000000 w1 style0");
  // ACROSS has both ends outside, but its bounds span the display, so it is drawn: longitude -0.05
  // gives x 200 - 500 = -300.
  EXPECT_EQ(drawn[1], "Polyline (-300,150) (700,150) pen #000000 w1 style0");
}

TEST_F(SectorDrawingTest, RegionsPlainAndMonochrome) {
  const std::vector<CPosition> triangle = {At(0, 0), At(0, 0.001), At(0.001, 0)};
  SectorRegion apron{"APRON",
                     {SectorRunOf(triangle, RGB(9, 9, 9)), SectorRunOf(triangle), SectorRunOf({At(0, 0), At(0, 1)}, 0)},
                     BoundsOf(triangle)};
  gMaps.LoadedSectorFile.regions = {apron};
  const std::string tri = "(200,150) (210,150) (200,140)";
  // A run's own colour serves as both pen and brush. A run without one takes the map's fill colour
  // for both.
  EXPECT_EQ(DrawCommands({{"COLOR", "red", "green"}, {"SCTFILEDATA", "REGIONS", "APRON"}}),
            (std::vector<std::string>{"Polygon " + tri + " pen #090909 w1 style0 brush #090909",
                                      // no colour of its own: the map's fill colour
                                      "Polygon " + tri + " pen #008000 w1 style0 brush #008000"}));
  // MONO uses the map's pen and fill colours for every run. An empty name takes every region.
  EXPECT_EQ(DrawCommands({{"COLOR", "red", "green"}, {"SCTFILEDATA/MONO", "REGIONS", ""}}),
            (std::vector<std::string>{"Polygon " + tri + " pen #FF0000 w1 style0 brush #008000",
                                      "Polygon " + tri + " pen #FF0000 w1 style0 brush #008000"}));
  EXPECT_EQ(
      DrawCommands({{"COLOR", "red", "green/128"}, {"SCTFILEDATA/MONO", "REGIONS", ""}}),
      (std::vector<std::string>{"PlusFillPolygon " + tri + " #80008000", "PlusDrawPolygon " + tri + " #FFFF0000",
                                "PlusFillPolygon " + tri + " #80008000", "PlusDrawPolygon " + tri + " #FFFF0000"}));
}

TEST_F(SectorDrawingTest, OwnFreeTextsAndSectors) {
  gMaps.LoadedSectorFile.freeTextGroups = {{"Gates", {{"A1", At(0, 0)}, {"A2", At(0, 0.001)}}},
                                           {"Other", {{"A1", At(0, 0.002)}}}};
  Sector sector;
  sector.name = "TWR";
  // The border repeats its first point, so its polyline comes out closed without any help from the
  // renderer.
  sector.border = {At(0, 0), At(0.001, 0), At(0.001, 0.001), At(0, 0)};
  sector.bounds = BoundsOf(sector.border);
  gMaps.LoadedSectorFile.sectors = {sector};
  // LT alignment drops the vertical centring, so the texts sit on their anchors at y 150. An empty
  // group matches A1 in every group: first Gates, then Other at x 220.
  const auto drawn = DrawCommands({{"TEXTALIGN", "LT"},
                                   {"SCTFILEDATA", "FREETEXT", "Gates", "A1"},
                                   {"SCTFILEDATA", "FREETEXT", "", "A1"},
                                   {"SCTFILEDATA", "SECTOR", "TWR"}});
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].substr(0, 19), "Text (200,150) \"A1\"");
  EXPECT_EQ(drawn[1].substr(0, 19), "Text (200,150) \"A1\"");
  EXPECT_EQ(drawn[2].substr(0, 19), "Text (220,150) \"A1\"");
  EXPECT_EQ(drawn[3], "Polyline (200,150) (200,140) (210,140) (200,150) pen #000000 w1 style0");
}

}  // namespace
}  // namespace map_render_test
