// Positions to pixels on the main display and in the inset windows, and the
// maps the renderer draws into an inset window.
#include "maps/projection.h"

#include <gtest/gtest.h>

#include <functional>

#include "map_render_support.h"
#include "maps/map_pixel_cache.h"
#include "shared/geodesy.h"

namespace map_render_test {
namespace {

class ProjectionTest : public MapRenderTest {
 protected:
  DisplayWindow& AddApproachWindow(int number, CPosition centre, double scale, double rotation = 0.0) {
    DisplayWindow& w = Screen().ApproachWindows.emplace_back(DisplayWindow::Approach(number));
    w.Centre = centre;
    w.Scale = scale;
    w.Rotation = rotation;
    return w;
  }
  POINT Project(const CPosition& p, int kind, int cx = 100, int cy = 80) {
    return PositionToPixel(Screen(), Screen(), p, kind, cx, cy);
  }
};

TEST_F(ProjectionTest, TheMainDisplayUsesTheHostsConversion) {
  for (int kind : {0, 42, 99}) {
    const POINT p = Project(At(0.001, -0.002), kind);
    EXPECT_EQ(p.x, 180);
    EXPECT_EQ(p.y, 140);
  }
}

TEST_F(ProjectionTest, InsetWindowsAreAzimuthalAroundTheirCentre) {
  const CPosition centre = At(52.0, 4.0);
  AddApproachWindow(1, centre, 10.0);
  AddApproachWindow(2, centre, 10.0, 90.0);
  AddApproachWindow(3, centre, 10.0, -45.0);
  Screen().TowerWindows.push_back(DisplayWindow::Tower(2));
  Screen().TowerWindows.back().Centre = centre;
  Screen().TowerWindows.back().Scale = 4.0;
  gSettings.System_GUI_Scale_Windows = 1.5;  // 15 pixels a nautical mile in the APP windows

  const CPosition north = GeoDestination(centre, 0.0, 2.0, false);
  const CPosition east = GeoDestination(centre, 90.0, 2.0, false);
  struct Case {
    CPosition position;
    int kind;
    POINT expected;
  };
  const Case cases[] = {
      {centre, 101, {100, 80}}, {north, 101, {100, 50}},
      {east, 101, {130, 80}},   {north, 102, {130, 80}},  // turned clockwise by 90 degrees
      {east, 102, {100, 110}},  {north, 103, {79, 59}},   // 30 pixels at 315 degrees
      {north, 202, {100, 68}},                            // the TSW window numbered 2
      {north, 105, {0, 0}},                               // no APP window numbered 5
      {north, 201, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const POINT p = Project(c.position, c.kind);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
  }
}

TEST_F(ProjectionTest, InsetPicturesShowTheMapsOfTheirKind) {
  DisplayWindow& window = AddApproachWindow(1, At(0, 0), 100.0);
  Screen().TowerWindows.push_back(DisplayWindow::Tower(2));
  AddMap("Approach", {{"LINE", Deg(0), Deg(0), Deg(0.01), Deg(0)}}).drawFlagA = 1;
  MapRecord& own = AddMap("Own", {{"LINE", Deg(0), Deg(0), Deg(0), Deg(0.01)}});
  own.activeManual = false;
  own.screenSpecific = true;
  own.drawFlagA = 1;
  window.ActiveMaps = {"F\\Own"};
  Screen().ActiveMaps.clear();

  const RECT clip{0, 0, 200, 160};
  EXPECT_EQ(Draw(true, 101, clip, 100, 80).size(), 2u);
  const std::vector<std::string> drawn = Drawn();
  // 0.01 degrees is 0.6 NM: 60 pixels at 100 pixels a nautical mile.
  EXPECT_EQ(drawn[0], "Line (100,80) (100,20) pen #000000 w1 style0");
  EXPECT_EQ(drawn[1], "Line (100,80) (160,80) pen #000000 w1 style0");
  // The window's screen-specific map is not on for the main display.
  EXPECT_EQ(Draw(true, 0).size(), 1u);
  // A TSW picture of a ground display takes the maps flagged 2, and its own
  // set of screen-specific maps.
  EXPECT_EQ(Draw(true, 202, clip, 100, 80).size(), 1u);
  // A tower display takes those flagged T everywhere.
  own.drawFlagA = 0;
  EXPECT_EQ(Draw(false, 101, clip, 100, 80).size(), 2u);
}

TEST_F(ProjectionTest, AZoomGateInAWindowReadsTheWindowsScale) {
  AddApproachWindow(1, At(0, 0), 20.0);
  AddMap("M", {{"ZOOM", "25"}, {"LINE", Deg(0), Deg(0), Deg(0.01), Deg(0)}}).drawFlagA = 1;
  const RECT clip{0, 0, 200, 160};
  EXPECT_EQ(Draw(true, 101, clip, 100, 80).size(), 0u);  // 20 pixels a nautical mile
  gSettings.System_GUI_Scale_Windows = 1.5;
  EXPECT_EQ(Draw(true, 101, clip, 100, 80).size(), 1u);  // 30
  // The gate of a window that no longer exists is ignored (and every point
  // lands on the corner).
  EXPECT_EQ(Draw(true, 104, clip, 100, 80).size(), 1u);
}

// An inset picture that keeps its maps' pixels draws what it draws without
// them, while its view stays and after every change of it.
TEST_F(ProjectionTest, KeptPixelsOfAnInsetPictureFollowItsView) {
  DisplayWindow& window = AddApproachWindow(1, At(0, 0), 100.0);
  AddMap("M", {{"LINE", Deg(0), Deg(0), Deg(0.01), Deg(0.005)}}).drawFlagA = 1;
  MapPixelCache kept;
  const auto drawn = [&](int cx, bool withKept) {
    TestScreen& screen = Screen();
    DrawMaps(screen, screen, true, NewSurface(), 101, RECT{0, 0, 200, 160}, cx, 80, withKept ? &kept : nullptr);
    return Drawn();
  };
  struct Change {
    const char* name;
    std::function<void()> apply;
    int cx;
  };
  const Change changes[] = {
      {"first drawing", [] {}, 100},
      {"same view", [] {}, 100},
      {"scale", [&] { window.Scale = 150.0; }, 100},
      {"rotation", [&] { window.Rotation = 30.0; }, 100},
      {"centre", [&] { window.Centre = At(0.002, 0.0); }, 100},
      {"window scale", [] { gSettings.System_GUI_Scale_Windows = 1.5; }, 100},
      {"centre pixel", [] {}, 90},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    c.apply();
    const std::vector<std::string> fresh = drawn(c.cx, false);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(drawn(c.cx, true), fresh);
  }
}

// Pixels worked out for one map while others are kept stay those of the map.
TEST_F(ProjectionTest, KeptPixelsOfSeveralMapsOnTheMainDisplay) {
  AddMap("A", {{"LINE", Deg(0), Deg(0), Deg(0.01), Deg(0.005)}});
  AddMap("B", {{"SYMBOL", "S", Deg(0.001), Deg(0)}, {"TEXT", Deg(0.002), Deg(0.001), "T"}});
  AddMap("C", {{"LINE", Deg(0.003), Deg(0), Deg(0), Deg(0.003)}}, 0);
  gMaps.mapStore.symbols["S"] = {{6, 0, 0, 2, 2}};
  MapPixelCache kept;
  const auto drawn = [&](bool withKept) {
    TestScreen& screen = Screen();
    DrawMaps(screen, screen, true, NewSurface(), 0, RECT{0, 0, 400, 300}, 0, 0, withKept ? &kept : nullptr);
    return Drawn();
  };
  const std::vector<std::string> fresh = drawn(false);
  ASSERT_EQ(fresh.size(), 4u);
  EXPECT_EQ(drawn(true), fresh);  // worked out
  EXPECT_EQ(drawn(true), fresh);  // kept
}

// A drawing finds the pixels of a layer's maps before it draws the layer:
// pixels handed out for one map stay where they are while those of the maps
// after it are worked out.
TEST_F(ProjectionTest, KeptPixelsStayInPlaceWhileLaterMapsAreWorkedOut) {
  for (int i = 0; i < 40; ++i) AddMap("M" + std::to_string(i), {{"LINE", Deg(0), Deg(0), Deg(0.01), Deg(0.005)}});
  const std::vector<MapRecord>& maps = gMaps.mapStore.maps;
  TestScreen& screen = Screen();
  const SurfaceProjection project(screen, screen, 0, 0, 0);
  MapPixelCache kept;
  kept.BeginDrawing(screen, RECT{0, 0, 400, 300});
  kept.Hold(maps.size());
  const MapPixelCache::MapPixels* first = &kept.PixelsOf(0, maps[0], maps[0].drawProgram.Get(maps[0]), project);
  for (std::size_t i = 1; i < maps.size(); ++i) kept.PixelsOf(i, maps[i], maps[i].drawProgram.Get(maps[i]), project);
  EXPECT_EQ(kept.Current(0, maps[0]), first);
  kept.EndDrawing();
}

}  // namespace
}  // namespace map_render_test
