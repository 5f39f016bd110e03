/*
 * Keeps the projected pixels of each map's points on one surface from one drawing to the next.
 * BeginDrawing turns the view into a list of numbers and drops everything kept when that list
 * differs from the last one. Current hands back a map's kept pixels while their program is still
 * made from the map. PixelsOf projects a program's points in step order and notes where each step
 * starts. EndDrawing drops the maps the drawing did not touch. The order is one BeginDrawing, then
 * Hold, then Current or PixelsOf per map, then EndDrawing.
 */
#include "maps/map_pixel_cache.h"

#include "maps/map_draw_program.h"
#include "maps/map_records.h"
#include "maps/projection.h"

using EuroScopePlugIn::CPosition;

namespace {

// The area's four edges open every view list, so a moved or resized area alone is enough to drop
// the kept pixels.
void AppendArea(std::vector<double>& view, const RECT& area) {
  view.insert(view.end(), {static_cast<double>(area.left), static_cast<double>(area.top),
                           static_cast<double>(area.right), static_cast<double>(area.bottom)});
}

}  // namespace

void MapPixelCache::BeginDrawing(EuroScopePlugIn::CRadarScreen& screen, const RECT& area) {
  // Three corners of the area: a shift, a turn or a new scale of the view
  // moves at least one of them.
  const POINT corners[kProbes] = {{area.left, area.top}, {area.right, area.top}, {area.left, area.bottom}};
  std::vector<double> view;
  // Four area numbers, then a latitude and a longitude for each probe: 4 + 2 × 3 = 10 numbers.
  view.reserve(4 + 2 * kProbes);
  AppendArea(view, area);
  for (const POINT& corner : corners) {
    const CPosition probe = screen.ConvertCoordFromPixelToPosition(corner);
    view.insert(view.end(), {probe.m_Latitude, probe.m_Longitude});
  }
  BeginDrawingInView(std::move(view));
}

// The inset view list also has 10 numbers: the 4 area edges, the centre's latitude and longitude,
// the scale, the rotation and the centre pixel (cx, cy).
void MapPixelCache::BeginDrawing(const InsetWindowView& inset, int cx, int cy, const RECT& area) {
  std::vector<double> view;
  AppendArea(view, area);
  view.insert(view.end(), {inset.centre.m_Latitude, inset.centre.m_Longitude, inset.pixelsPerNm, inset.rotation,
                           static_cast<double>(cx), static_cast<double>(cy)});
  BeginDrawingInView(std::move(view));
}

void MapPixelCache::BeginDrawingInView(std::vector<double>&& view) {
  // The counter advances even when the view is unchanged, so that EndDrawing can tell the maps
  // used in this drawing from those left over from earlier ones.
  ++drawing_;
  // The doubles are compared exactly, so any change in a probe's position drops every map. The
  // empty starting view never equals a list of 10 numbers, so the first drawing always starts
  // empty.
  if (view == view_) return;
  maps_.clear();
  view_ = std::move(view);
}

void MapPixelCache::Hold(std::size_t maps) {
  // Only grows. Once Hold has run, PixelsOf does not resize during the drawing, so the pointers
  // that DrawMaps keeps from Current and PixelsOf stay valid.
  if (maps_.size() < maps) maps_.resize(maps);
}

const MapPixelCache::MapPixels* MapPixelCache::Current(std::size_t index, const MapRecord& map) {
  if (index >= maps_.size()) return nullptr;
  MapPixels& kept = maps_[index];
  // A null program means the slot was dropped or never filled. MadeFrom ties the pixels to the
  // map's present contents, so a map whose points changed is projected again.
  if (!kept.program || !kept.program->MadeFrom(map)) return nullptr;
  // Marks the map as used, so EndDrawing keeps it.
  kept.drawing = drawing_;
  return &kept;
}

const MapPixelCache::MapPixels& MapPixelCache::PixelsOf(std::size_t index, const MapRecord& map,
                                                        const std::shared_ptr<const MapDrawProgram>& program,
                                                        const SurfaceProjection& project) {
  if (index >= maps_.size()) maps_.resize(index + 1);
  MapPixels& kept = maps_[index];
  kept.drawing = drawing_;
  // The same program in the same view means the same pixels, because BeginDrawing cleared every
  // slot when the view changed.
  if (kept.program == program) return kept;
  kept.program = program;
  kept.stepStart.clear();
  kept.pixels.clear();
  kept.stepStart.reserve(program->steps.size() + 1);
  for (const MapDrawStep& step : program->steps) {
    // Each step gets a start offset, even a step that adds no pixels. For the steps Line, Color,
    // Text the starts are 0, 2, 2, and the final entry is 3.
    kept.stepStart.push_back(static_cast<std::uint32_t>(kept.pixels.size()));
    switch (step.kind) {
      case MapStepKind::Line: {
        const MapLineOperands& line = program->Line(step);
        // A line that cannot be drawn still takes two placeholder pixels, so its count matches the
        // 2 that the renderer expects.
        kept.pixels.push_back(step.drawable ? project(line.a) : POINT{});
        kept.pixels.push_back(step.drawable ? project(line.b) : POINT{});
        break;
      }
      case MapStepKind::Symbol:
      case MapStepKind::Text:
        kept.pixels.push_back(step.drawable ? project(program->Placed(step).a) : POINT{});
        break;
      case MapStepKind::Shape: {
        const std::int32_t shape = program->Shape(step).shape;
        // A shape whose index is out of range adds no pixels, and the renderer then draws nothing
        // for it.
        if (shape >= 0 && static_cast<std::size_t>(shape) < map.resolvedGeometry.size()) {
          for (const CPosition& position : map.resolvedGeometry[static_cast<std::size_t>(shape)]) {
            kept.pixels.push_back(project(position));
          }
        }
        break;
      }
      default:
        break;
    }
  }
  // The closing entry lets step i's count be worked out as stepStart[i + 1] − stepStart[i] for the
  // last step too.
  kept.stepStart.push_back(static_cast<std::uint32_t>(kept.pixels.size()));
  return kept;
}

void MapPixelCache::EndDrawing() {
  for (MapPixels& kept : maps_) {
    // Assigning an empty MapPixels frees the pixel memory but keeps the slot, so map indices still
    // line up with the store.
    if (kept.program && kept.drawing != drawing_) kept = MapPixels{};
  }
}
