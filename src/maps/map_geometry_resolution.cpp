#include "maps/map_geometry_resolution.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "maps/map_geometry.h"
#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "shared/coordinates.h"
#include "shared/geodesy.h"

using EuroScopePlugIn::CPosition;

namespace {

CPosition PositionAt(const MapCommandView& c, std::size_t i) { return MapPosition(c.Number(i), c.Number(i + 1)); }
bool Resolved(const CPosition& p) { return p.m_Latitude <= 90.0; }

// Walks the commands of one map into a new list, with the previous point.
class CommandResolver {
 public:
  CommandResolver(const MapLocationLookup& lookup, double variation, MapCommandList& out)
      : lookup_(lookup), variation_(variation), out_(out) {}

  void Resolve(const MapCommandView& c) {
    const std::string_view keyword = c.Keyword();
    if (keyword == "LINE") return Line(c);
    if (keyword == "SYMBOL") return Keep(c, 2);
    if (keyword == "TEXT") return Keep(c, 1);
    if (keyword == "COORD") return Coord(c);
    if (keyword == "COORD_PBD") return BearingDistance(c);
    if (keyword == "COORD_PBX") return BearingCrossing(c);
    if (keyword == "COORD_FC") return FromPrevious(c);
    if (keyword == "COORD_FD") return CourseToDistance(c);
    if (keyword == "COORD_CR") return CourseToRadial(c);
    if (keyword == "COORD_AF") return Arc(c);
    if (keyword == "COORD_CIRCLE") return Circle(c);
    if (keyword == "COORD_DF") return DirectToFix(c);
    if (keyword == "COORD_HM") return Holding(c);
    if (keyword == "COORD_TURN") return Turn(c);
    out_.Add(c);
  }

 private:
  // The position of an identifier: the lookup, else a coordinate text.
  CPosition Named(std::string_view identifier) {
    const std::string name(identifier);
    CPosition position = lookup_ ? lookup_(name) : MapPosition(91.0, 181.0);
    if (!Resolved(position)) position = ParseCoordinate(name);
    return position;
  }

  double Angle(const MapCommandView& c, std::size_t i) const { return TrueMapAngle(c.Text(i), variation_); }

  void Emit(const CPosition& point) {
    AddMapPointCommand(out_, point);
    previous_ = point;
  }
  void EmitAll(const MapPoints& points) {
    for (const CPosition& point : points) Emit(point);
  }
  // The stand-in of a construction without its reference point.
  void Unresolved(const CPosition& previous) {
    out_.Add({"COORD", kUnresolvedMapPointLatitude, kUnresolvedMapPointLongitude});
    previous_ = previous;
  }
  void Unresolved() { Unresolved(MapPosition(91.0, 0.0)); }

  // The position of the name at `at` + 1 in operands `at` and `at` + 1.
  CPosition ResolveMarked(MapCommand& operands, std::size_t at) {
    const CPosition position = Named(operands[at + 1].Text());
    operands[at] = MapCoordinate(position.m_Latitude);
    operands[at + 1] = MapCoordinate(position.m_Longitude);
    return position;
  }

  void Line(const MapCommandView& c) {
    if (c.size() >= 5 && c.Text(1) == "<!>") {
      MapCommand operands = c.Operands();
      ResolveMarked(operands, 1);
      previous_ = ResolveMarked(operands, 3);
      return out_.Add(operands);
    }
    if (c.size() >= 5) previous_ = PositionAt(c, 3);
    out_.Add(c);
  }

  // "SYMBOL" and "TEXT" do not move the previous point.
  void Keep(const MapCommandView& c, std::size_t marker) {
    if (c.size() > marker + 1 && c.Text(marker) == "<!>") {
      MapCommand operands = c.Operands();
      ResolveMarked(operands, marker);
      return out_.Add(operands);
    }
    out_.Add(c);
  }

  void Coord(const MapCommandView& c) {
    if (c.size() == 2) return Emit(Named(c.Text(1)));
    if (c.size() >= 3) previous_ = PositionAt(c, 1);
    out_.Add(c);
  }

  // Named: point, bearing, distance. By coordinates: lat, lon, bearing,
  // distance.
  void BearingDistance(const MapCommandView& c) {
    const std::size_t o = c.size() >= 5 ? 1 : 0;
    if (c.size() < 4) return Unresolved();
    const CPosition point = o == 1 ? PositionAt(c, 1) : Named(c.Text(1));
    if (!Resolved(point)) return Unresolved(point);
    Emit(GeoDestination(point, Angle(c, 2 + o), c.Number(3 + o), false));
  }

  // Named: point 1, bearing 1, point 2, bearing 2 (and a text never read).
  // By coordinates: lat 1, lon 1, bearing 1, lat 2, lon 2, bearing 2.
  void BearingCrossing(const MapCommandView& c) {
    if (c.size() >= 7) {
      return Emit(CourseIntersection(PositionAt(c, 1), Angle(c, 3), PositionAt(c, 4), Angle(c, 6)));
    }
    if (c.size() < 5) return Unresolved();
    const CPosition point1 = Named(c.Text(1));
    const CPosition point2 = Named(c.Text(3));
    if (!Resolved(point1) || !Resolved(point2)) return Unresolved(point1);
    Emit(CourseIntersection(point1, Angle(c, 2), point2, Angle(c, 4)));
  }

  // Bearing, distance.
  void FromPrevious(const MapCommandView& c) {
    if (c.size() < 3) return Unresolved();
    Emit(GeoDestination(previous_, Angle(c, 1), c.Number(2), false));
  }

  // The reference point of "COORD_FD" and "COORD_CR": named (four operands)
  // or by coordinates (five); latitude 91 for any other count.
  CPosition Reference(const MapCommandView& c) {
    if (c.size() == 4) return Named(c.Text(2));
    if (c.size() == 5) return PositionAt(c, 2);
    return MapPosition(91.0, 0.0);
  }

  void CourseToDistance(const MapCommandView& c) {
    const CPosition centre = Reference(c);
    if (!Resolved(centre)) return Unresolved(centre);
    Emit(CourseCircleCrossing(centre, c.Number(c.size() - 1), previous_, Angle(c, 1)));
  }

  void CourseToRadial(const MapCommandView& c) {
    const CPosition point = Reference(c);
    if (!Resolved(point)) return Unresolved(point);
    Emit(CourseIntersection(previous_, Angle(c, 1), point, Angle(c, c.size() - 1)));
  }

  // Named: centre, radius, spacing, start, direction, end. By coordinates:
  // lat, lon, then the same.
  void Arc(const MapCommandView& c) {
    if (c.size() < 7) return Unresolved();
    const std::size_t o = c.size() >= 8 ? 1 : 0;
    const CPosition centre = o == 1 ? PositionAt(c, 1) : Named(c.Text(1));
    if (!Resolved(centre)) return Unresolved(centre);
    EmitAll(ArcPoints(centre, c.Number(2 + o), c.Number(3 + o), Angle(c, 4 + o), c.Text(5 + o) == ">",
                      Angle(c, 6 + o)));
  }

  // An unknown centre leaves the previous point as it was.
  void Circle(const MapCommandView& c) {
    if (c.size() < 4) return Unresolved(previous_);
    const CPosition centre = Named(c.Text(1));
    if (!Resolved(centre)) return Unresolved(previous_);
    EmitAll(CirclePoints(centre, c.Number(2), c.Number(3)));
  }

  // Course, direction, radius, spacing, then the fix named or as lat, lon.
  void DirectToFix(const MapCommandView& c) {
    if (c.size() != 6 && c.size() != 7) return Unresolved();
    const CPosition fix = c.size() == 7 ? PositionAt(c, 5) : Named(c.Text(5));
    if (!Resolved(fix)) return Unresolved(fix);
    EmitAll(DirectToFixPoints(previous_, Angle(c, 1), c.Text(2) == "R", c.Number(3), c.Number(4), fix));
  }

  // Named: fix, inbound course, direction, leg, radius, spacing. By
  // coordinates: lat, lon, then the same.
  void Holding(const MapCommandView& c) {
    if (c.size() < 7) return Unresolved();
    const std::size_t o = c.size() >= 8 ? 1 : 0;
    const CPosition fix = o == 1 ? PositionAt(c, 1) : Named(c.Text(1));
    if (!Resolved(fix)) return Unresolved(fix);
    EmitAll(HoldingPoints(fix, Angle(c, 2 + o), c.Text(3 + o) == "R", c.Number(4 + o), c.Number(5 + o),
                          c.Number(6 + o)));
  }

  // Radius, spacing, initial track, track change.
  void Turn(const MapCommandView& c) {
    if (c.size() < 5) return Unresolved();
    EmitAll(TurnPoints(previous_, c.Number(1), c.Number(2), Angle(c, 3), c.Number(4)));
  }

  const MapLocationLookup& lookup_;
  double variation_;
  MapCommandList& out_;
  CPosition previous_;  // the host's default position until the first point
};

MapCommandList ResolvedCommands(const MapCommandList& commands, const MapLocationLookup& lookup, double variation) {
  MapCommandList out;
  out.Reserve(commands.Words());
  CommandResolver resolver(lookup, variation, out);
  for (const MapCommandView command : commands) {
    if (command.empty()) {
      out.Add(command);
    } else {
      resolver.Resolve(command);
    }
  }
  return out;
}

}  // namespace

void ResolveMapCommands(MapRecord& map, const MapLocationLookup& lookup, double magneticVariation) {
  map.commands = ResolvedCommands(map.commands, lookup, magneticVariation);
  map.needsLocationResolution = false;
  MarkMapContentChanged(map);
}

// Walks the commands backwards, as the shapes are numbered from the last
// header; everything but the points and the dropped headers stays, each
// kept header with its shape's index appended.
void GatherMapShapes(MapRecord& map) {
  const MapCommandList& commands = map.commands;
  std::vector<std::vector<CPosition>>& shapes = map.resolvedGeometry;
  struct Kept {
    MapCommandList::Position position;
    std::int64_t shape;  // -1: kept as it is
  };
  std::vector<Kept> kept;
  std::vector<CPosition> collected;
  const std::vector<MapCommandList::Position> positions = commands.Positions();
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
    const MapCommandView c = commands.At(*it);
    const std::string_view keyword = c.Keyword();
    if (keyword == "COORD") {
      if (c.size() >= 3) collected.push_back(PositionAt(c, 1));
      continue;
    }
    if (keyword == "COORDTYPE" || keyword == "STOPBAR") {
      const std::size_t least = keyword == "STOPBAR" ? 4 : 3;
      if (collected.size() >= least) {
        kept.push_back({*it, static_cast<std::int64_t>(shapes.size())});
        shapes.push_back(std::move(collected));
      }
      collected.clear();
      continue;
    }
    kept.push_back({*it, -1});
  }
  MapCommandList out;
  out.Reserve(commands.Words() + kept.size());
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    const MapCommandView c = commands.At(it->position);
    if (it->shape < 0) {
      out.Add(c);
      continue;
    }
    MapCommand operands = c.Operands();
    operands.emplace_back(static_cast<double>(it->shape));
    out.Add(operands);
  }
  map.commands = std::move(out);
  MarkMapContentChanged(map);
}

void ResolveMapGeometry(MapStore& store, const MapLocationLookup& lookup, double magneticVariation) {
  if (store.geometryResolved) return;
  store.geometryResolved = true;
  // In place, under the lock: copies of large maps would cost more than a
  // worker waiting for this one pass after a load.
  const auto lock = store.LockForWriting();
  for (MapRecord& map : store.maps) {
    if (map.needsLocationResolution) ResolveMapCommands(map, lookup, magneticVariation);
    GatherMapShapes(map);
  }
}
