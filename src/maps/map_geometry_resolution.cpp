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

double Number(const MapCommand& c, std::size_t i) { return MapsReadDecimalLenient(c[i]); }
CPosition PositionAt(const MapCommand& c, std::size_t i) { return MapPosition(Number(c, i), Number(c, i + 1)); }
bool Resolved(const CPosition& p) { return p.m_Latitude <= 90.0; }

// Walks the commands of one map into a new list, with the previous point.
class CommandResolver {
 public:
  CommandResolver(const MapLocationLookup& lookup, double variation, std::vector<MapCommand>& out)
      : lookup_(lookup), variation_(variation), out_(out) {}

  void Resolve(MapCommand& c) {
    const std::string& keyword = c[0];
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
    out_.push_back(std::move(c));
  }

 private:
  // The position of an identifier: the lookup, else a coordinate text.
  CPosition Named(const std::string& identifier) {
    CPosition position = lookup_ ? lookup_(identifier) : MapPosition(91.0, 181.0);
    if (!Resolved(position)) position = ParseCoordinate(identifier);
    return position;
  }

  double Angle(const std::string& field) const { return TrueMapAngle(field, variation_); }

  void Emit(const CPosition& point) {
    out_.push_back(MapPointCommand(point));
    previous_ = point;
  }
  void EmitAll(const MapPoints& points) {
    for (const CPosition& point : points) Emit(point);
  }
  // The stand-in of a construction without its reference point.
  void Unresolved(const CPosition& previous) {
    out_.push_back({"COORD", kUnresolvedMapPointLatitude, kUnresolvedMapPointLongitude});
    previous_ = previous;
  }
  void Unresolved() { Unresolved(MapPosition(91.0, 0.0)); }

  // Writes the position of the name at `at` + 1 into texts `at` and `at` + 1.
  CPosition ResolveMarked(MapCommand& c, std::size_t at) {
    const CPosition position = Named(c[at + 1]);
    c[at] = MapCoordinateText(position.m_Latitude);
    c[at + 1] = MapCoordinateText(position.m_Longitude);
    return position;
  }

  void Line(MapCommand& c) {
    if (c.size() >= 5) {
      if (c[1] == "<!>") {
        ResolveMarked(c, 1);
        previous_ = ResolveMarked(c, 3);
      } else {
        previous_ = PositionAt(c, 3);
      }
    }
    out_.push_back(std::move(c));
  }

  // "SYMBOL" and "TEXT" do not move the previous point.
  void Keep(MapCommand& c, std::size_t marker) {
    if (c.size() > marker + 1 && c[marker] == "<!>") ResolveMarked(c, marker);
    out_.push_back(std::move(c));
  }

  void Coord(MapCommand& c) {
    if (c.size() == 2) return Emit(Named(c[1]));
    if (c.size() >= 3) previous_ = PositionAt(c, 1);
    out_.push_back(std::move(c));
  }

  // Named: point, bearing, distance. By coordinates: lat, lon, bearing,
  // distance.
  void BearingDistance(const MapCommand& c) {
    const std::size_t o = c.size() >= 5 ? 1 : 0;
    if (c.size() < 4) return Unresolved();
    const CPosition point = o == 1 ? PositionAt(c, 1) : Named(c[1]);
    if (!Resolved(point)) return Unresolved(point);
    Emit(GeoDestination(point, Angle(c[2 + o]), Number(c, 3 + o), false));
  }

  // Named: point 1, bearing 1, point 2, bearing 2 (and a text never read).
  // By coordinates: lat 1, lon 1, bearing 1, lat 2, lon 2, bearing 2.
  void BearingCrossing(const MapCommand& c) {
    if (c.size() >= 7) {
      return Emit(CourseIntersection(PositionAt(c, 1), Angle(c[3]), PositionAt(c, 4), Angle(c[6])));
    }
    if (c.size() < 5) return Unresolved();
    const CPosition point1 = Named(c[1]);
    const CPosition point2 = Named(c[3]);
    if (!Resolved(point1) || !Resolved(point2)) return Unresolved(point1);
    Emit(CourseIntersection(point1, Angle(c[2]), point2, Angle(c[4])));
  }

  // Bearing, distance.
  void FromPrevious(const MapCommand& c) {
    if (c.size() < 3) return Unresolved();
    Emit(GeoDestination(previous_, Angle(c[1]), Number(c, 2), false));
  }

  // The reference point of "COORD_FD" and "COORD_CR": named (four texts) or
  // by coordinates (five); latitude 91 for any other count.
  CPosition Reference(const MapCommand& c) {
    if (c.size() == 4) return Named(c[2]);
    if (c.size() == 5) return PositionAt(c, 2);
    return MapPosition(91.0, 0.0);
  }

  void CourseToDistance(const MapCommand& c) {
    const CPosition centre = Reference(c);
    if (!Resolved(centre)) return Unresolved(centre);
    Emit(CourseCircleCrossing(centre, Number(c, c.size() - 1), previous_, Angle(c[1])));
  }

  void CourseToRadial(const MapCommand& c) {
    const CPosition point = Reference(c);
    if (!Resolved(point)) return Unresolved(point);
    Emit(CourseIntersection(previous_, Angle(c[1]), point, Angle(c[c.size() - 1])));
  }

  // Named: centre, radius, spacing, start, direction, end. By coordinates:
  // lat, lon, then the same.
  void Arc(const MapCommand& c) {
    if (c.size() < 7) return Unresolved();
    const std::size_t o = c.size() >= 8 ? 1 : 0;
    const CPosition centre = o == 1 ? PositionAt(c, 1) : Named(c[1]);
    if (!Resolved(centre)) return Unresolved(centre);
    EmitAll(ArcPoints(centre, Number(c, 2 + o), Number(c, 3 + o), Angle(c[4 + o]), c[5 + o] == ">",
                      Angle(c[6 + o])));
  }

  // An unknown centre leaves the previous point as it was.
  void Circle(const MapCommand& c) {
    if (c.size() < 4) return Unresolved(previous_);
    const CPosition centre = Named(c[1]);
    if (!Resolved(centre)) return Unresolved(previous_);
    EmitAll(CirclePoints(centre, Number(c, 2), Number(c, 3)));
  }

  // Course, direction, radius, spacing, then the fix named or as lat, lon.
  void DirectToFix(const MapCommand& c) {
    if (c.size() != 6 && c.size() != 7) return Unresolved();
    const CPosition fix = c.size() == 7 ? PositionAt(c, 5) : Named(c[5]);
    if (!Resolved(fix)) return Unresolved(fix);
    EmitAll(DirectToFixPoints(previous_, Angle(c[1]), c[2] == "R", Number(c, 3), Number(c, 4), fix));
  }

  // Named: fix, inbound course, direction, leg, radius, spacing. By
  // coordinates: lat, lon, then the same.
  void Holding(const MapCommand& c) {
    if (c.size() < 7) return Unresolved();
    const std::size_t o = c.size() >= 8 ? 1 : 0;
    const CPosition fix = o == 1 ? PositionAt(c, 1) : Named(c[1]);
    if (!Resolved(fix)) return Unresolved(fix);
    EmitAll(HoldingPoints(fix, Angle(c[2 + o]), c[3 + o] == "R", Number(c, 4 + o), Number(c, 5 + o),
                          Number(c, 6 + o)));
  }

  // Radius, spacing, initial track, track change.
  void Turn(const MapCommand& c) {
    if (c.size() < 5) return Unresolved();
    EmitAll(TurnPoints(previous_, Number(c, 1), Number(c, 2), Angle(c[3]), Number(c, 4)));
  }

  const MapLocationLookup& lookup_;
  double variation_;
  std::vector<MapCommand>& out_;
  CPosition previous_;  // the host's default position until the first point
};

std::vector<MapCommand> ResolvedCommands(std::vector<MapCommand> commands, const MapLocationLookup& lookup,
                                         double variation) {
  std::vector<MapCommand> out;
  out.reserve(commands.size());
  CommandResolver resolver(lookup, variation, out);
  for (MapCommand& command : commands) {
    if (command.empty()) {
      out.push_back(std::move(command));
    } else {
      resolver.Resolve(command);
    }
  }
  return out;
}

}  // namespace

void ResolveMapCommands(MapRecord& map, const MapLocationLookup& lookup, double magneticVariation) {
  map.commands = ResolvedCommands(std::move(map.commands), lookup, magneticVariation);
  map.needsLocationResolution = false;
  MarkMapContentChanged(map);
}

// Walks the commands backwards, as the shapes are numbered from the last
// header; everything but the points and the dropped headers stays.
void GatherMapShapes(MapRecord& map) {
  std::vector<MapCommand>& commands = map.commands;
  std::vector<std::vector<CPosition>>& shapes = map.resolvedGeometry;
  std::vector<MapCommand> kept;
  kept.reserve(commands.size());
  std::vector<CPosition> collected;
  for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
    MapCommand& c = *it;
    const std::string_view keyword = c.empty() ? std::string_view{} : std::string_view(c[0]);
    if (keyword == "COORD") {
      if (c.size() >= 3) collected.push_back(PositionAt(c, 1));
      continue;
    }
    if (keyword == "COORDTYPE" || keyword == "STOPBAR") {
      const std::size_t least = keyword == "STOPBAR" ? 4 : 3;
      if (collected.size() >= least) {
        c.push_back(std::to_string(shapes.size()));
        shapes.push_back(std::move(collected));
        kept.push_back(std::move(c));
      }
      collected.clear();
      continue;
    }
    kept.push_back(std::move(c));
  }
  std::reverse(kept.begin(), kept.end());
  commands.swap(kept);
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
