#include "stands/stand_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "shared/geodesy.h"
#include "stands/aircraft_size.h"
#include "stands/stands_data.h"

using EuroScopePlugIn::CPosition;

namespace {

// Cells are 1/512 degree of latitude by 1/512 degree of longitude; the
// columns go round the globe.
constexpr double kCellsPerDegree = 512;
constexpr std::int64_t kColumns = 360 * 512;
constexpr std::int64_t kRowBias = 90 * 512;
// An outline covering more cells is tested at every position instead.
constexpr std::int64_t kMaxCellsPerStand = 256;
// Boxes are widened by this much (degrees) so that rounding at their edges
// never leaves out a cell.
constexpr double kPad = 1e-6;
// Outlines beyond this many degrees are not gridded at all.
constexpr double kMaxGriddedDegrees = 1000;
// Circle radii are turned into angles with an earth radius (NM) smaller than
// any the host's distance may use, so that the box holds the whole circle.
constexpr double kSmallEarthRadiusNM = 3300;

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SamePositions(const std::vector<CPosition>& a, const std::vector<CPosition>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CPosition& p, const CPosition& q) {
    return SameBits(p.m_Latitude, q.m_Latitude) && SameBits(p.m_Longitude, q.m_Longitude);
  });
}

bool Gridded(double degrees) { return std::abs(degrees) <= kMaxGriddedDegrees; }  // false for NaN

std::int64_t Row(double latitude) {
  return static_cast<std::int64_t>(std::floor(std::clamp(latitude, -90.0, 90.0) * kCellsPerDegree));
}

// A longitude taken round to [0, 360].
double Reduced(double longitude) {
  const double r = std::fmod(longitude, 360.0);
  return r < 0 ? r + 360 : r;
}

std::int64_t Column(double reducedLongitude) {
  return static_cast<std::int64_t>(std::floor(reducedLongitude * kCellsPerDegree));
}

std::uint64_t CellKey(std::int64_t row, std::int64_t column) {
  return static_cast<std::uint64_t>(row + kRowBias) * kColumns + static_cast<std::uint64_t>(column % kColumns);
}

// The box of latitudes and longitudes that holds every position the stand
// can contain; false when it has none that a grid can hold.
struct Box {
  double latLo, latHi, lonLo, lonHi;
};

bool CircleBox(const CPosition& centre, double radiusNM, Box& box) {
  const double lat = centre.m_Latitude;
  const double lon = centre.m_Longitude;
  const double angle = radiusNM / kSmallEarthRadiusNM;  // radians
  const double angleDeg = angle / DegToRad;
  if (!Gridded(lat) || !Gridded(lon) || !(angleDeg < 10) || std::abs(lat) + angleDeg >= 89) return false;
  // The widest longitude difference on a small circle round the centre.
  const double halfWidth = std::asin(std::sin(angle) / std::cos(lat * DegToRad)) / DegToRad;
  box = {lat - angleDeg, lat + angleDeg, lon - halfWidth, lon + halfWidth};
  return true;
}

// The even-odd test of a polygon holds only between its lowest and highest
// vertex and west of its easternmost one.
bool PolygonBox(const std::vector<CPosition>& vertices, Box& box) {
  box = {vertices[0].m_Latitude, vertices[0].m_Latitude, vertices[0].m_Longitude, vertices[0].m_Longitude};
  for (const CPosition& v : vertices) {
    if (!Gridded(v.m_Latitude) || !Gridded(v.m_Longitude)) return false;
    box.latLo = std::min(box.latLo, v.m_Latitude);
    box.latHi = std::max(box.latHi, v.m_Latitude);
    box.lonLo = std::min(box.lonLo, v.m_Longitude);
    box.lonHi = std::max(box.lonHi, v.m_Longitude);
  }
  return true;
}

std::span<const std::uint32_t> Find(const std::unordered_map<std::string, std::vector<std::uint32_t>>& groups,
                                    const std::string& key) {
  auto it = groups.find(key);
  if (it == groups.end()) return {};
  return it->second;
}

}  // namespace

void StandIndex::Update(const std::vector<Stand>& stands) {
  if (!BuiltFrom(stands)) Build(stands);
}

bool StandIndex::BuiltFrom(const std::vector<Stand>& stands) const {
  if (stands.size() != records_.size()) return false;
  for (std::size_t i = 0; i < stands.size(); ++i) {
    const Stand& s = stands[i];
    const Record& r = records_[i];
    if (s.icao != r.icao || s.name != r.name || !SameBits(s.radius, r.radius) || !SamePositions(s.geometry, r.geometry)) {
      return false;
    }
  }
  return true;
}

void StandIndex::Build(const std::vector<Stand>& stands) {
  records_.clear();
  cells_.clear();
  wide_.clear();
  byStateText_.clear();
  byUpperCaseText_.clear();
  records_.reserve(stands.size());
  for (std::uint32_t i = 0; i < stands.size(); ++i) {
    const Stand& s = stands[i];
    Record& r = records_.emplace_back(Record{s.icao, s.name, s.radius, s.geometry, s.icao + "/" + s.name,
                                            StandUpperCase(s.name)});
    byStateText_[r.stateText].push_back(i);
    byUpperCaseText_[s.icao + "/" + r.upperName].push_back(i);
    AddOutline(i, s);
  }
}

// Mirrors Stand::ContainsPosition: a circle round the first position when
// the radius is positive, else the polygon of all positions. A stand without
// positions contains nothing and is left out.
void StandIndex::AddOutline(std::uint32_t index, const Stand& stand) {
  if (stand.geometry.empty()) return;
  Box box;
  const bool boxed = stand.radius > 0 ? CircleBox(stand.geometry.front(), stand.radius, box)
                                      : PolygonBox(stand.geometry, box);
  const double width = box.lonHi - box.lonLo + 2 * kPad;
  if (!boxed || !(width < 360)) {
    wide_.push_back(index);
    return;
  }
  const std::int64_t firstRow = Row(box.latLo - kPad);
  const std::int64_t lastRow = Row(box.latHi + kPad);
  const double west = Reduced(box.lonLo - kPad);
  const std::int64_t firstColumn = Column(west);
  const std::int64_t lastColumn = Column(west + width);
  if ((lastRow - firstRow + 1) * (lastColumn - firstColumn + 1) > kMaxCellsPerStand) {
    wide_.push_back(index);
    return;
  }
  for (std::int64_t row = firstRow; row <= lastRow; ++row) {
    for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
      cells_[CellKey(row, column)].push_back(index);
    }
  }
}

void StandIndex::Candidates(const CPosition& position, std::vector<std::uint32_t>& out) const {
  out.clear();
  const double lat = position.m_Latitude;
  const double lon = position.m_Longitude;
  if (!(std::abs(lat) <= 90) || !std::isfinite(lon)) {
    out.resize(records_.size());
    std::iota(out.begin(), out.end(), 0u);
    return;
  }
  auto cell = cells_.find(CellKey(Row(lat), Column(Reduced(lon))));
  if (cell == cells_.end()) {
    out = wide_;
    return;
  }
  std::merge(cell->second.begin(), cell->second.end(), wide_.begin(), wide_.end(), std::back_inserter(out));
}

std::span<const std::uint32_t> StandIndex::WithStateText(const std::string& text) const {
  return Find(byStateText_, text);
}

std::span<const std::uint32_t> StandIndex::WithUpperCaseText(const std::string& text) const {
  return Find(byUpperCaseText_, text);
}

std::optional<std::uint32_t> StandIndex::FirstStand(std::string_view icao, std::string_view name) const {
  // A '/' inside the airport or the name could make another stand's state
  // text, so the candidates are checked field by field.
  std::string text(icao);
  text += '/';
  text += name;
  for (const std::uint32_t i : WithStateText(text)) {
    if (records_[i].icao == icao && records_[i].name == name) return i;
  }
  return std::nullopt;
}
