// Helpers of the renderer tests: maps built from stored commands and drawn on
// the test display (support/drawing_test_display.h) into a recording surface.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "maps/map_renderer.h"
#include "maps/map_store.h"
#include "support/drawing_test_display.h"

namespace map_render_test {

using drawing_test::At;
using drawing_test::TestScreen;
using EuroScopePlugIn::CPosition;

// A coordinate operand, as the maps reader keeps it.
inline double Deg(double degrees) { return MapCoordinate(degrees); }

class MapRenderTest : public drawing_test::DrawingDisplayFixture {
 protected:
  void SetUp() override {
    DrawingDisplayFixture::SetUp();
    ResetMapsState();
    gMaps.mapStore.layers = {0, 1};
  }

  void TearDown() override {
    DrawingDisplayFixture::TearDown();
    ResetMapsState();
  }

  // A map of the store, shown on every surface by its switched-on flag.
  MapRecord& AddMap(const std::string& name, MapCommandList commands, int layer = 1) {
    MapRecord& map = gMaps.mapStore.maps.emplace_back();
    map.folder = "F";
    map.name = name;
    map.layer = layer;
    map.activeManual = true;
    map.commands = std::move(commands);
    return map;
  }

  // A COORDTYPE group: the header with its shape index, and the shape.
  static MapCommand AddShape(MapRecord& map, MapCommand header, std::vector<CPosition> points) {
    header.emplace_back(static_cast<double>(map.resolvedGeometry.size()));
    map.resolvedGeometry.push_back(std::move(points));
    return header;
  }

  // Draws the maps (by default on the main display with the whole surface as
  // clip) into a fresh recording surface and gives the records.
  const std::vector<platform::DrawRecord>& Draw(bool groundMode = true, int kind = 0, RECT clip = {0, 0, 400, 300},
                                                int cx = 0, int cy = 0) {
    TestScreen& screen = Screen();
    HDC dc = NewSurface();
    DrawMaps(screen, screen, groundMode, dc, kind, clip, cx, cy);
    return platform::Records(dc);
  }
};

}  // namespace map_render_test
