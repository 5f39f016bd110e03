// Runway markings and stop bars built from a few measurements: the runway
// surface, rows of arrows and crosses along a runway, and a stop bar with its
// side legs. Every corner is computed here; each marking is a header command
// followed by its "COORD" points, which the refresh gathers into a shape.
#include <algorithm>
#include <cmath>
#include <optional>

#include "maps/geometry_statements.h"
#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "shared/coordinates.h"
#include "shared/geodesy.h"
#include "shared/text.h"

using EuroScopePlugIn::CPosition;

namespace {

constexpr double kMetresPerNM = 1852.0;
// A row of more arrows or crosses than this is refused: no runway needs it,
// and a long line with a small spacing would fill the memory.
constexpr double kMostMarkingsInARow = 10000.0;
constexpr std::string_view kSpacingProblem = " (Problem: Spacing value out of range)";

double Wrap(double angle) { return WrapAngle(angle, 0.0, 360.0); }

// Numbers of the runway markings read like atof: 0 when there is none.
double Number(const MapsStatement& s, std::size_t index) { return MapsReadDecimalLenient(s.fields[index]); }
double OptionalNumber(const MapsStatement& s, std::size_t index, double absent) {
  return index < s.Count() ? Number(s, index) : absent;
}

struct MarkingStyle {
  std::string hatch = "auto";
  std::string fill = "auto";
};

// Hatch and fill written after the keyword ("RWY_AREA/X/50"); a runway-arrow
// keyword with one number from 1 to 255 gives the arrows' opacity instead.
std::optional<MarkingStyle> ReadMarkingStyle(MapsStatement& s, bool arrows) {
  std::vector<std::string> parts;
  SplitString(s.fields[0], parts, "/", false);
  MarkingStyle style;
  if (parts.size() == 1) {
    if (arrows) style.fill = "255";
    return style;
  }
  if (arrows && parts.size() == 2) {
    const std::int32_t opacity = MapsReadIntLenient(parts[1]);
    if (opacity >= 1 && opacity <= 255) {
      style.fill = parts[1];
      return style;
    }
  }
  auto hatch = MapHatchText(parts[1]);
  if (!hatch) {
    s.Problem(" (Problem: Invalid hatch type)");
    return std::nullopt;
  }
  style.hatch = std::move(*hatch);
  style.fill.clear();
  if (parts.size() >= 3) {
    auto fill = MapFillText(parts[2]);
    if (!fill) {
      s.Problem(" (Problem: Invalid fill type)");
      return std::nullopt;
    }
    style.fill = std::move(*fill);
  }
  return style;
}

// The runway from its start to its end, both ends moved by the offsets, and
// its width (NM).
struct RunwayAxis {
  CPosition start;
  CPosition end;
  double width = 0.0;
  double bearing = 0.0;  // start to end, after the offsets
  double length = 0.0;
};

// Fields from 1 + `o`: lat 1, lon 1, lat 2, lon 2, width, offset 1,
// offset 2 (metres).
std::optional<RunwayAxis> ReadRunwayAxis(MapsStatement& s, std::size_t o) {
  const auto start = ReadMapLatLon(s, 1 + o, " (Problem: Invalid start latitude coordinate)",
                                   " (Problem: Invalid start longitude coordinate)");
  if (!start) return std::nullopt;
  const auto end = ReadMapLatLon(s, 3 + o, " (Problem: Invalid end latitude coordinate)",
                                 " (Problem: Invalid end longitude coordinate)");
  if (!end) return std::nullopt;
  RunwayAxis axis{*start, *end};
  const double startToEnd = InitialBearing(*start, *end, true);
  const double endToStart = InitialBearing(*end, *start, true);
  const double length = GeoDistance(*start, *end, false);
  axis.width = Number(s, 5 + o) / kMetresPerNM;
  if (!CheckMapRange(s, axis.width, 1.0 / kMetresPerNM, 999.9 / kMetresPerNM, " (Problem: Width value out of range)")) {
    return std::nullopt;
  }
  // Both offsets move their end along the runway, positive towards its end.
  const auto offset = [&](std::size_t index) -> std::optional<double> {
    const double value = OptionalNumber(s, index, 0.0) / kMetresPerNM;
    if (!CheckMapRange(s, value, -9999.9 / kMetresPerNM, 9999.9 / kMetresPerNM,
                       " (Problem: Offset value out of range)")) {
      return std::nullopt;
    }
    return value;
  };
  const auto offset1 = offset(6 + o);
  if (!offset1) return std::nullopt;
  if (*offset1 > 0) axis.start = GeoDestination(axis.start, startToEnd, *offset1, false);
  if (*offset1 < 0) axis.start = GeoDestination(axis.start, Wrap(startToEnd + 180.0), -*offset1, false);
  const auto offset2 = offset(7 + o);
  if (!offset2) return std::nullopt;
  if (*offset2 < 0) axis.end = GeoDestination(axis.end, endToStart, -*offset2, false);
  if (*offset2 > 0) axis.end = GeoDestination(axis.end, Wrap(endToStart + 180.0), *offset2, false);
  if (*offset1 - *offset2 > length) {
    s.Problem(" (Problem: Offset values greater than runway length)");
    return std::nullopt;
  }
  axis.bearing = InitialBearing(axis.start, axis.end, true);
  axis.length = GeoDistance(axis.start, axis.end, false);
  return axis;
}

// The spacing of a row of markings (NM): field `index` or 270 m.
std::optional<double> ReadRowSpacing(MapsStatement& s, std::size_t index) {
  const double spacing = OptionalNumber(s, index, 270.0 / kMetresPerNM);
  if (!CheckMapRange(s, spacing, 1.0 / kMetresPerNM, 9999.9 / kMetresPerNM, kSpacingProblem)) return std::nullopt;
  return spacing;
}

void AddHeader(MapsStatement& s, std::string type, std::string operand) {
  s.Map().commands.Add({"COORDTYPE", type, operand});
}

void ReadRunwayArea(MapsStatement& s) {
  const auto style = ReadMarkingStyle(s, false);
  if (!style || !s.NeedMap() || !s.NeedFields(6)) return;
  const auto axis = ReadRunwayAxis(s, 0);
  if (!axis) return;
  const double toStart = InitialBearing(axis->end, axis->start, true);
  const double half = axis->width / 2;
  AddHeader(s, "RWY_AREA", style->hatch + "/" + style->fill);
  AddMapPoints(s, {GeoDestination(axis->start, Wrap(axis->bearing - 90), half, false),
                   GeoDestination(axis->end, Wrap(toStart + 90), half, false),
                   GeoDestination(axis->end, Wrap(toStart - 90), half, false),
                   GeoDestination(axis->start, Wrap(axis->bearing + 90), half, false)});
}

// Two groups that switch the map on while the runway is active, one for
// arrivals and one for departures, after the group the map is building.
void AddRunwayActivation(MapsStatement& s, const std::string& runway) {
  MapRecord& map = s.Map();
  if (!s.read.openGroup.IsEmpty()) map.groups.push_back(std::move(s.read.openGroup));
  s.read.openGroup = ActivationGroup{};
  for (const bool arrival : {true, false}) {
    RunwayRule rule;
    (arrival ? rule.arrivalActive : rule.departureActive).push_back(runway);
    map.groups.emplace_back().runwayRules.push_back(std::move(rule));
  }
  map.hasActivationRules = true;
  map.autoActivation = true;
}

// Chevrons along the runway pointing from its start to its end.
void ReadRunwayArrows(MapsStatement& s) {
  const auto style = ReadMarkingStyle(s, true);
  if (!style || !s.NeedMap() || !s.NeedFields(7)) return;
  const std::string_view runway = s.fields[1];
  const std::int32_t number = runway.size() >= 5 ? MapsReadIntLenient(runway.substr(4)) : 0;
  if (number < 1 || number > 36) return s.Problem(" (Problem: Invalid runway id)");
  const auto axis = ReadRunwayAxis(s, 1);
  if (!axis) return;
  const auto spacing = ReadRowSpacing(s, 9);
  if (!spacing) return;
  double arrowLength = axis->width;
  if (s.Count() > 10) {
    const double factor = Number(s, 10);
    if (!CheckMapRange(s, factor, 0.1, 999.9, " (Problem: Length factor value out of range)")) return;
    arrowLength = factor * axis->width;
  }
  const double length = axis->length;
  if (length / *spacing > kMostMarkingsInARow) return s.Problem(kSpacingProblem);

  const double b = axis->bearing;
  const double half = axis->width / 2;
  const CPosition left = GeoDestination(axis->start, Wrap(b - 90), half, false);
  const CPosition centre = GeoDestination(axis->start, b, half, false);
  const CPosition right = GeoDestination(axis->start, Wrap(b + 90), half, false);
  const std::string type = "RWY_ARROWS/" + style->hatch + "/" + style->fill;
  if (length > 0) {
    for (double d = 0; d < length; d += *spacing) {
      const double e = d + arrowLength;
      AddHeader(s, type, std::string(runway));
      AddMapPoints(s, {GeoDestination(left, b, d, false), GeoDestination(left, b, std::min(e, length), false),
                       GeoDestination(centre, b, std::min(e, length - half), false),
                       GeoDestination(right, b, std::min(e, length), false), GeoDestination(right, b, d, false),
                       GeoDestination(centre, b, std::min(d, length - half), false)});
    }
  }
  AddRunwayActivation(s, std::string(runway));
}

// Crosses along the runway, each one runway width long, two bars a cross.
void ReadRunwayCrosses(MapsStatement& s) {
  const auto style = ReadMarkingStyle(s, false);
  if (!style || !s.NeedMap() || !s.NeedFields(6)) return;
  const auto axis = ReadRunwayAxis(s, 0);
  if (!axis) return;
  const auto spacing = ReadRowSpacing(s, 8);
  if (!spacing) return;
  const double width = axis->width;
  double thickness = width / 5;
  if (s.Count() > 9) {
    const double factor = Number(s, 9);
    if (!CheckMapRange(s, factor, 0.01, 1.0, " (Problem: Thickness factor value out of range)")) return;
    thickness = factor * width;
  }
  if (axis->length / *spacing > kMostMarkingsInARow) return s.Problem(kSpacingProblem);

  const double b = axis->bearing;
  const CPosition left = GeoDestination(axis->start, Wrap(b - 90), width / 2, false);
  const CPosition right = GeoDestination(axis->start, Wrap(b + 90), width / 2, false);
  const std::string operand = style->hatch + "/" + style->fill;
  // Corners of one side of a cross: the bar's start, its thickness on, the
  // cross's far end and its thickness on.
  struct Side {
    CPosition p1, p2, p3, p4;
  };
  const auto side = [&](const CPosition& edge, double d) {
    const CPosition p1 = GeoDestination(edge, b, d, false);
    const CPosition p3 = GeoDestination(p1, b, width, false);
    return Side{p1, GeoDestination(p1, b, thickness, false), p3, GeoDestination(p3, b, thickness, false)};
  };
  for (double d = 0; d + width + thickness < axis->length; d += *spacing) {
    const Side l = side(left, d);
    const Side r = side(right, d);
    AddHeader(s, "RWY_XS", operand);
    AddMapPoints(s, {l.p1, l.p2, r.p4, r.p3});
    AddHeader(s, "RWY_XS", operand);
    AddMapPoints(s, {r.p1, r.p2, l.p4, l.p3});
  }
}

// Type, position, heading, then optionally width, side length (metres) and
// the side legs' angle: the bar across the heading and its legs angled back.
void ReadStopBar(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(5)) return;
  const auto type = MapsReadInt(s.fields[1]);
  if (!type) return s.Problem(" (Problem: Invalid stopbar type)");
  const CPosition position = ParseLatLon(s.fields[2], s.fields[3]);
  const auto heading = ReadStrictMapNumber(s, 4, " (Problem: Invalid heading)");
  if (!heading) return;
  double halfWidth = 25.0 / kMetresPerNM;
  if (s.Count() > 5) {
    const auto width = ReadStrictMapNumber(s, 5, " (Problem: Invalid width)");
    if (!width) return;
    halfWidth = *width / kMetresPerNM / 2;
  }
  double sides = 25.0 / kMetresPerNM;
  if (s.Count() > 6) {
    const auto read = ReadStrictMapNumber(s, 6, " (Problem: Invalid sides length)");
    if (!read) return;
    sides = *read / kMetresPerNM;
  }
  double angle = 60.0;
  if (s.Count() > 7) {
    const auto read = ReadStrictMapNumber(s, 7, " (Problem: Invalid angle)");
    if (!read) return;
    angle = *read;
  }
  if (!CheckMapRange(s, *type, 1, 3, " (Problem: Stopbar type out of range)") ||
      !CheckMapRange(s, position.m_Latitude, -90, 90, " (Problem: Invalid latitude value)") ||
      !CheckMapRange(s, position.m_Longitude, -180, 180, " (Problem: Invalid longitude value)") ||
      !CheckMapRange(s, *heading, 0, 360, " (Problem: Heading out of range)") ||
      !CheckMapRange(s, halfWidth, 0, 999.9, " (Problem: Width out of range)") ||
      !CheckMapRange(s, sides, 0, 999.9 / kMetresPerNM, " (Problem: Sides length out of range)") ||
      !CheckMapRange(s, angle, 10, 170, " (Problem: Angle out of range)")) {
    return;
  }
  // Twice the depth the legs reach behind the bar over the bar's width; a
  // bar of no width has no ratio and is written with 0.
  const double ratio = std::sin(angle * DegToRad) * 2 * sides / (2 * halfWidth);
  const CPosition leftEnd = GeoDestination(position, Wrap(*heading - 90), halfWidth, false);
  const CPosition rightEnd = GeoDestination(position, Wrap(*heading + 90), halfWidth, false);
  s.Map().commands.Add(
      {"STOPBAR", s.fields[1], MapFixedNumber(std::isfinite(ratio) ? ratio : 0.0, 6)});
  AddMapPoints(s, {GeoDestination(leftEnd, Wrap(*heading - 90 - angle), sides, false), leftEnd, rightEnd,
                   GeoDestination(rightEnd, Wrap(*heading + 90 + angle), sides, false)});
}

bool AnyStyleSuffix(std::string_view) { return true; }

constexpr MapsStatementRow kRows[] = {
    {"RWY_AREA", &ReadRunwayArea, &AnyStyleSuffix},
    {"RWY_ARROWS", &ReadRunwayArrows, &AnyStyleSuffix},
    {"RWY_XS", &ReadRunwayCrosses, &AnyStyleSuffix},
    {"STOPBAR", &ReadStopBar},
};

}  // namespace

std::span<const MapsStatementRow> MarkingStatementRows() { return kRows; }
