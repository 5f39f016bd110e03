// The pixels of the maps' points on one surface (the main display or an
// inset window's picture), kept from one background to the next. The host
// draws the background anew after every change of map content (a map
// switched on or off, a stand recoloured) as well as after a change of view;
// with the view unchanged, every point lands on the pixel it had, and the
// conversion of tens of thousands of points need not run again.
//
// The pixels stay only while the view is the one they were worked out for:
// on the main display three pixels of the radar area must convert to exactly
// the positions they converted to then; in an inset window its centre,
// scale, rotation and centre pixel must be the same; on both the area drawn
// must be the same. A map's pixels belong to its draw program
// (map_draw_program.h), which is made anew whenever the map's points change.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct MapDrawProgram;
struct MapRecord;
class SurfaceProjection;
struct InsetWindowView;

class MapPixelCache {
 public:
  // The pixels of one map's points in step order: a line's two ends, the
  // anchor of a symbol or text, every point of a shape.
  struct MapPixels {
    std::shared_ptr<const MapDrawProgram> program;
    // Where each step's pixels start; one more entry for the end.
    std::vector<std::uint32_t> stepStart;
    std::vector<POINT> pixels;
    std::uint64_t drawing = 0;  // the last drawing that used them
  };

  // Starts a drawing of the main display's background: everything kept is
  // dropped unless the view is still the one it was worked out for.
  void BeginDrawing(EuroScopePlugIn::CRadarScreen& screen, const RECT& area);
  // The same for an inset window's picture around pixel (cx, cy).
  void BeginDrawing(const InsetWindowView& view, int cx, int cy, const RECT& area);
  // Makes room for `maps` maps, so that the pixels handed out for any of
  // them stay where they are until the drawing ends.
  void Hold(std::size_t maps);
  // The pixels of the map at `index` in the store when they are kept and
  // their program is still made from the map (then it serves as the map's
  // program too); null otherwise.
  const MapPixels* Current(std::size_t index, const MapRecord& map);
  // The pixels of the map at `index` in the store, worked out now when they
  // are missing.
  const MapPixels& PixelsOf(std::size_t index, const MapRecord& map,
                            const std::shared_ptr<const MapDrawProgram>& program, const SurfaceProjection& project);
  // Ends the drawing: the maps it did not draw are dropped.
  void EndDrawing();

 private:
  // Starts a drawing in the view that these numbers describe.
  void BeginDrawingInView(std::vector<double>&& view);

  static constexpr int kProbes = 3;
  std::vector<double> view_;  // empty: no view known
  std::uint64_t drawing_ = 0;
  std::vector<MapPixels> maps_;  // by the map's index in the store
};
