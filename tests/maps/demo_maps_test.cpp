// The demo airport's maps file, read, resolved and painted with cairo on the
// demo's ground display: a few pixels of the picture.
#include <gtest/gtest.h>

#include "map_render_support.h"
#include "maps/map_activation.h"
#include "maps/map_geometry_resolution.h"
#include "maps/maps_reader.h"
#include "maps_test_support.h"

namespace map_render_test {
namespace {

class DemoMapsTest : public MapRenderTest {
 protected:
  void SetUp() override {
    MapRenderTest::SetUp();
    // The display of the demo scenario: 1920 x 1080, 722 pixels a mile.
    Record().width = 1920;
    Record().height = 1080;
    Record().centre = At(52.3095, 4.7697);
    Record().scale = 722.0;
    Record().settings = {{"GroundMode", "EHAM"}};
    Screen().View.AirportIcao = "EHAM";
    ReadMapsText(gMaps.mapStore, ReadFileForTest("examples/demo/data/AXpluginMaps.txt"), false);
    gMaps.mapStore.geometryResolved = false;
    ResolveMapGeometry(
        gMaps.mapStore, [](const std::string&) { return At(91, 181); }, 0.0);
    dc_ = platform::CreateSurfaceDC(1920, 1080, platform::Backend::Cairo);
  }
  void TearDown() override {
    DeleteDC(dc_);
    MapRenderTest::TearDown();
  }

  void Paint() {
    MapActivationRunways arrivals{{"EHAM", {"18R"}}}, departures{{"EHAM", {"27"}}};
    MapActivationInputs inputs;
    inputs.airport = "EHAM";
    inputs.arrivalRunways = &arrivals;
    inputs.departureRunways = &departures;
    MapActivation::Evaluate(gMaps.mapStore, inputs);
    gShared.ActiveArrivalRunways = {{"EHAM", {"18R"}}};
    gShared.ActiveDepartureRunways = {{"EHAM", {"27"}}};
    DrawMaps(Screen(), Screen(), true, dc_, 0, RECT{0, 0, 1920, 1080}, 0, 0);
  }

  POINT PixelOf(double lat, double lon) { return Screen().ConvertCoordFromPositionToPixel(At(lat, lon)); }
  COLORREF ColourAt(POINT p, int dx = 0, int dy = 0) { return GetPixel(dc_, p.x + dx, p.y + dy); }
  // Whether a pixel within one pixel of p has the colour.
  bool Near(POINT p, COLORREF colour) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (ColourAt(p, dx, dy) == colour) return true;
      }
    }
    return false;
  }

  HDC dc_ = nullptr;
};

TEST_F(DemoMapsTest, TheFileReadsWithoutProblems) { EXPECT_EQ(gMaps.mapStore.problem, ""); }

TEST_F(DemoMapsTest, RunwayTaxiwayAndGrass) {
  Paint();
  const COLORREF grass = RGB(28, 52, 28), runway = RGB(72, 72, 72), taxiway = RGB(84, 84, 84);
  // Runway 09/27, 10 m north of its centre line (45 m wide).
  EXPECT_EQ(ColourAt(PixelOf(52.299258, 4.771243)), runway);
  // Taxiway B between two of its lights: the yellow centre line, the
  // taxiway's surface three pixels beside it.
  const POINT b = PixelOf(52.300967, 4.756167);
  EXPECT_TRUE(Near(b, RGB(230, 190, 0)));
  EXPECT_EQ(ColourAt(b, 0, 3), taxiway);
  // Open grass between the runways and the terminal.
  EXPECT_EQ(ColourAt(PixelOf(52.314906, 4.763889)), grass);
}

TEST_F(DemoMapsTest, StandsTakeTheColourOfTheirState) {
  gMaps.mapStore.occupiedStands = {"EHAM/A1"};
  Paint();
  // The south-west corners of the outlines of stands A1 and A2.
  EXPECT_TRUE(Near(PixelOf(52.311568, 4.757141), RGB(190, 60, 50)));
  EXPECT_TRUE(Near(PixelOf(52.311568, 4.758318), RGB(40, 140, 70)));
}

}  // namespace
}  // namespace map_render_test
