// Points of a map's shapes: given directly, by bearing and distance, by two
// bearings, from the previous point, or as a list in one line. A point given
// by coordinates is computed here; one that needs a named point, the previous
// point or the magnetic variation is stored as written (with its coordinates
// rewritten) for the refresh to compute.
#include <optional>

#include "maps/geometry_statements.h"
#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "shared/coordinates.h"
#include "shared/geodesy.h"
#include "shared/text.h"

using EuroScopePlugIn::CPosition;

namespace {

constexpr std::string_view kInvalidBearing = " (Problem: Invalid bearing)";
constexpr std::string_view kBearingOutOfRange = " (Problem: Bearing value out of range)";

bool CheckBearing(MapsStatement& s, double bearing) { return CheckMapRange(s, bearing, 0, 360, kBearingOutOfRange); }

std::optional<double> ReadBearing(MapsStatement& s, std::size_t index) {
  const auto bearing = ReadStrictMapNumber(s, index, kInvalidBearing);
  if (!bearing || !CheckBearing(s, *bearing)) return std::nullopt;
  return bearing;
}

std::optional<double> ReadDistance(MapsStatement& s, std::size_t index) {
  const auto distance = ReadStrictMapNumber(s, index, " (Problem: Invalid distance)");
  if (!distance || !CheckMapRange(s, *distance, 0.1, 9999.9, " (Problem: Distance value out of range)")) {
    return std::nullopt;
  }
  return distance;
}

void ReadCoord(MapsStatement& s) {
  if (!s.NeedMap()) return;
  if (s.Count() == 1) return s.Problem(" (Problem: COORD line missing any position data)");
  if (s.Count() == 2) {
    const CPosition position = ParseCoordinate(s.fields[1]);
    if (position.m_Latitude <= 90.0) return AddMapPoint(s, position);
    // Not a coordinate: an identifier that the refresh looks up.
    return AddDeferredMapCommand(s, {"COORD", s.fields[1]});
  }
  if (const auto position = ReadMapLatLon(s, 1)) AddMapPoint(s, *position);
}

// Point, bearing, distance; or lat, lon, bearing, distance.
void ReadBearingDistance(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(4)) return;
  if (s.Count() == 4) {
    if (ReadBearing(s, 2) && ReadDistance(s, 3)) AddDeferredMapCommand(s, s.Operands(0));
    return;
  }
  const auto position = ReadMapLatLon(s, 1);
  if (!position) return;
  const auto bearing = ReadBearing(s, 3);
  if (!bearing) return;
  const auto distance = ReadDistance(s, 4);
  if (!distance) return;
  if (IsMagneticAngle(s.fields[3])) {
    return AddDeferredMapCommand(s, {"COORD_PBD", MapCoordinate(position->m_Latitude),
                                     MapCoordinate(position->m_Longitude), s.fields[3], s.fields[4]});
  }
  AddMapPoint(s, GeoDestination(*position, *bearing, *distance, false));
}

// Two bearings read before either is tested.
bool ReadBearingPair(MapsStatement& s, std::size_t first, std::size_t second, double& bearing1, double& bearing2) {
  const auto b1 = ReadStrictMapNumber(s, first, kInvalidBearing);
  if (!b1) return false;
  const auto b2 = ReadStrictMapNumber(s, second, kInvalidBearing);
  if (!b2 || !CheckBearing(s, *b1) || !CheckBearing(s, *b2)) return false;
  bearing1 = *b1;
  bearing2 = *b2;
  return true;
}

// Point 1, bearing 1, point 2, bearing 2; or lat 1, lon 1, bearing 1, lat 2,
// lon 2, bearing 2.
void ReadBearingCrossing(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(5)) return;
  double bearing1 = 0.0;
  double bearing2 = 0.0;
  if (s.Count() <= 6) {
    if (ReadBearingPair(s, 2, 4, bearing1, bearing2)) AddDeferredMapCommand(s, s.Operands(0));
    return;
  }
  const auto position1 = ReadMapLatLon(s, 1);
  if (!position1) return;
  const auto position2 = ReadMapLatLon(s, 4);
  if (!position2 || !ReadBearingPair(s, 3, 6, bearing1, bearing2)) return;
  if (IsMagneticAngle(s.fields[3]) || IsMagneticAngle(s.fields[6])) {
    return AddDeferredMapCommand(
        s, {"COORD_PBX", MapCoordinate(position1->m_Latitude), MapCoordinate(position1->m_Longitude), s.fields[3],
            MapCoordinate(position2->m_Latitude), MapCoordinate(position2->m_Longitude), s.fields[6]});
  }
  AddMapPoint(s, CourseIntersection(*position1, bearing1, *position2, bearing2));
}

// Bearing, distance from the previous point.
void ReadFromPrevious(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  if (ReadBearing(s, 1) && ReadDistance(s, 2)) AddDeferredMapCommand(s, s.Operands(0));
}

// Stores the line as `keyword` with the position of fields 2 and 3 written
// as coordinates (when it was given as lat, lon).
void StoreWithPosition(MapsStatement& s, const char* keyword, const std::optional<CPosition>& position) {
  MapCommand command = s.Operands(0);
  command[0] = keyword;
  if (position) {
    command[2] = MapCoordinate(position->m_Latitude);
    command[3] = MapCoordinate(position->m_Longitude);
  }
  AddDeferredMapCommand(s, std::move(command));
}

// Bearing from the previous point, then point (or lat, lon) and distance.
void ReadCourseToDistance(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(4) || !ReadBearing(s, 1)) return;
  std::optional<CPosition> position;
  if (!ReadMapLatLonForm(s, 5, 2, position)) return;
  if (ReadDistance(s, s.Count() == 4 ? 3 : 4)) StoreWithPosition(s, "COORD_FD", position);
}

// Course from the previous point, then point (or lat, lon) and radial; the
// angles read leniently.
void ReadCourseToRadial(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(4)) return;
  if (!CheckMapRange(s, MapsReadDecimalLenient(s.fields[1]), 0, 360, " (Problem: Course value out of range)")) return;
  std::optional<CPosition> position;
  if (!ReadMapLatLonForm(s, 5, 2, position)) return;
  const double radial = MapsReadDecimalLenient(s.fields[s.Count() == 4 ? 3 : 4]);
  if (CheckMapRange(s, radial, 0, 360, " (Problem: Radial value out of range)")) {
    StoreWithPosition(s, "COORD_CR", position);
  }
}

// Point separators, coordinate separators, then the points: each one
// coordinate or identifier, or a latitude and a longitude.
void ReadCoordList(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(4)) return;
  std::string data(s.fields[3]);
  for (std::size_t i = 4; i < s.Count(); ++i) {
    data += ':';
    data += s.fields[i];
  }
  std::vector<std::string> points;
  SplitString(data, points, s.fields[1], false);
  std::vector<std::string> pieces;
  for (const std::string& point : points) {
    SplitString(point, pieces, s.fields[2], true);
    if (pieces.size() == 1) {
      const CPosition position = ParseCoordinate(pieces[0]);
      if (IsMapPositionInRange(position)) {
        AddMapPoint(s, position);
      } else {
        AddDeferredMapCommand(s, {"COORD", pieces[0]});
      }
      continue;
    }
    if (pieces.size() == 2) {
      const CPosition position = ParseLatLon(pieces[0], pieces[1]);
      if (IsMapPositionInRange(position)) {
        AddMapPoint(s, position);
        continue;
      }
    }
    // The points before this one stay.
    return s.Problem(std::string(kUnidentifiedDataProblem) + " (" + point + ")");
  }
}

constexpr MapsStatementRow kRows[] = {
    {"COORD", &ReadCoord},
    {"COORD_IF", &ReadCoord},
    {"COORD_TF", &ReadCoord},
    {"COORD_PBD", &ReadBearingDistance},
    {"COORD_PBX", &ReadBearingCrossing},
    {"COORD_FC", &ReadFromPrevious},
    {"COORD_CD", &ReadCourseToDistance},
    {"COORD_FD", &ReadCourseToDistance},
    {"COORD_CI", &ReadCourseToRadial},
    {"COORD_CR", &ReadCourseToRadial},
    {"COORD_LIST", &ReadCoordList},
};

}  // namespace

std::span<const MapsStatementRow> ConstructionStatementRows() { return kRows; }
