#include "maps/map_pixel_cache.h"

#include <iterator>

#include "maps/map_draw_program.h"
#include "maps/map_records.h"
#include "maps/projection.h"

using EuroScopePlugIn::CPosition;

namespace {

bool SamePosition(const CPosition& a, const CPosition& b) {
  return a.m_Latitude == b.m_Latitude && a.m_Longitude == b.m_Longitude;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

void MapPixelCache::BeginDrawing(EuroScopePlugIn::CRadarScreen& screen, const RECT& area) {
  ++drawing_;
  // Three corners of the area: a shift, a turn or a new scale of the view
  // moves at least one of them.
  const POINT corners[kProbes] = {{area.left, area.top}, {area.right, area.top}, {area.left, area.bottom}};
  CPosition probes[kProbes];
  bool same = viewKnown_ && SameRect(area, area_);
  for (int i = 0; i < kProbes; ++i) {
    probes[i] = screen.ConvertCoordFromPixelToPosition(corners[i]);
    same = same && SamePosition(probes[i], probes_[i]);
  }
  if (same) return;
  maps_.clear();
  viewKnown_ = true;
  area_ = area;
  std::copy(std::begin(probes), std::end(probes), std::begin(probes_));
}

const MapPixelCache::MapPixels* MapPixelCache::Current(std::size_t index, const MapRecord& map) {
  if (index >= maps_.size()) return nullptr;
  MapPixels& kept = maps_[index];
  if (!kept.program || !kept.program->MadeFrom(map)) return nullptr;
  kept.drawing = drawing_;
  return &kept;
}

const MapPixelCache::MapPixels& MapPixelCache::PixelsOf(std::size_t index, const MapRecord& map,
                                                        const std::shared_ptr<const MapDrawProgram>& program,
                                                        const SurfaceProjection& project) {
  if (index >= maps_.size()) maps_.resize(index + 1);
  MapPixels& kept = maps_[index];
  kept.drawing = drawing_;
  if (kept.program == program) return kept;
  kept.program = program;
  kept.stepStart.clear();
  kept.pixels.clear();
  kept.stepStart.reserve(program->steps.size() + 1);
  for (const MapDrawStep& step : program->steps) {
    kept.stepStart.push_back(static_cast<std::uint32_t>(kept.pixels.size()));
    switch (step.kind) {
      case MapStepKind::Line: {
        const MapLineOperands& line = program->Line(step);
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
  kept.stepStart.push_back(static_cast<std::uint32_t>(kept.pixels.size()));
  return kept;
}

void MapPixelCache::EndDrawing() {
  for (MapPixels& kept : maps_) {
    if (kept.program && kept.drawing != drawing_) kept = MapPixels{};
  }
}
