// Curved runs of points: arcs and circles around a centre, turns from the
// previous point (towards a fix or by a change of track) and holding
// patterns. Given by coordinates they are computed here (unless an angle is
// magnetic); around a named point or from the previous point they are stored
// with their numbers made plain, for the refresh to compute.
#include <optional>

#include "maps/geometry_statements.h"
#include "maps/map_store.h"
#include "maps/maps_numbers.h"

using EuroScopePlugIn::CPosition;

namespace {

constexpr std::string_view kRadiusOutOfRange = " (Problem: Radius value out of range)";
constexpr std::string_view kStartOutOfRange = " (Problem: Arc starting angle value out of range)";
constexpr std::string_view kEndOutOfRange = " (Problem: Arc ending angle value out of range)";
constexpr std::string_view kInvalidArcDirection = " (Problem: Invalid arc direction)";

// Every number of these statements is read leniently.
double Number(const MapsStatement& s, std::size_t index) { return MapsReadDecimalLenient(s.fields[index]); }

bool CheckSpacing(MapsStatement& s, double spacing) {
  return CheckMapRange(s, spacing, 0.1, 120, " (Problem: Spacing value out of range)");
}

bool CheckAngle(MapsStatement& s, double angle, std::string_view problem) {
  return CheckMapRange(s, angle, 0, 360, problem);
}

bool IsArcDirection(std::string_view field) { return field == "<" || field == ">"; }

// A speed-or-radius field: a speed when it ends in "KTS".
bool IsSpeed(std::string_view field) { return field.ends_with("KTS"); }
double TurnRadiusOf(const MapsStatement& s, std::size_t index) {
  const double value = Number(s, index);
  return IsSpeed(s.fields[index]) ? TurnRadiusForSpeed(value) : value;
}

// How a computed number is kept in a stored command (as "%f" writes it).
double PlainNumber(double value) { return MapFixedNumber(value, 6); }

// Centre (or lat, lon), radius, spacing, start angle, direction, end angle.
void ReadArc(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(7)) return;
  if (s.Count() == 7) {
    const double radius = Number(s, 2);
    if (!(radius > 0) || radius > 9999) return s.Problem(kRadiusOutOfRange);
    if (!CheckSpacing(s, Number(s, 3)) || !CheckAngle(s, Number(s, 4), kStartOutOfRange) ||
        !CheckAngle(s, Number(s, 6), kEndOutOfRange)) {
      return;
    }
    if (!IsArcDirection(s.fields[5])) return s.Problem(kInvalidArcDirection);
    MapCommand command = s.Operands(0);
    command[0] = "COORD_AF";
    return AddDeferredMapCommand(s, std::move(command));
  }
  const auto centre = ReadMapLatLon(s, 1);
  if (!centre) return;
  const double radius = Number(s, 3);
  const double spacing = Number(s, 4);
  // A magnetic angle is tested as a true one, which is always in range.
  const double start = TrueMapAngle(s.fields[5], 0.0);
  const double end = TrueMapAngle(s.fields[7], 0.0);
  if (!CheckMapRange(s, radius, 0.1, 9999.9, kRadiusOutOfRange) || !CheckSpacing(s, spacing) ||
      !CheckAngle(s, start, kStartOutOfRange)) {
    return;
  }
  if (!IsArcDirection(s.fields[6])) return s.Problem(kInvalidArcDirection);
  if (!CheckAngle(s, end, kEndOutOfRange)) return;
  if (IsMagneticAngle(s.fields[5]) || IsMagneticAngle(s.fields[7])) {
    MapCommand command = s.Operands(0);
    command.resize(8);
    command[0] = "COORD_AF";
    command[1] = MapCoordinate(centre->m_Latitude);
    command[2] = MapCoordinate(centre->m_Longitude);
    return AddDeferredMapCommand(s, std::move(command));
  }
  AddMapPoints(s, ArcPoints(*centre, radius, spacing, start, s.fields[6] == ">", end));
}

// Centre (or lat, lon), radius, spacing.
void ReadCircle(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(4)) return;
  std::optional<CPosition> centre;
  if (!ReadMapLatLonForm(s, 5, 1, centre)) return;
  const std::size_t o = centre ? 1 : 0;
  const double radius = Number(s, 2 + o);
  const double spacing = Number(s, 3 + o);
  if (!CheckMapRange(s, radius, 0.1, 9999.9, kRadiusOutOfRange) || !CheckSpacing(s, spacing)) return;
  if (!centre) return AddDeferredMapCommand(s, s.Operands(0));
  AddMapPoints(s, CirclePoints(*centre, radius, spacing));
}

// Initial course, direction, speed or radius, spacing, fix (or lat, lon).
void ReadDirectToFix(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(6)) return;
  std::optional<CPosition> fix;
  if (!ReadMapLatLonForm(s, 7, 5, fix)) return;
  const double radius = TurnRadiusOf(s, 3);
  if (!CheckMapRange(s, Number(s, 1), 0, 360, " (Problem: Initial course value out of range)") ||
      !CheckMapRange(s, radius, 0.1, 999.9, " (Problem: Turn radius value out of range)") ||
      !CheckSpacing(s, Number(s, 4))) {
    return;
  }
  MapCommand command = s.Operands(0);
  command[3] = PlainNumber(radius);
  if (fix) {
    command[5] = MapCoordinate(fix->m_Latitude);
    command[6] = MapCoordinate(fix->m_Longitude);
  }
  AddDeferredMapCommand(s, std::move(command));
}

// Speed or radius, spacing, initial track, track change.
void ReadTurn(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(5)) return;
  const double radius = TurnRadiusOf(s, 1);
  if (!CheckMapRange(s, radius, 0.1, 9999.9, kRadiusOutOfRange) || !CheckSpacing(s, Number(s, 2)) ||
      !CheckMapRange(s, Number(s, 3), 0, 360, " (Problem: Initial track value out of range)") ||
      !CheckMapRange(s, Number(s, 4), -360, 360, " (Problem: Track change value out of range)")) {
    return;
  }
  MapCommand command = s.Operands(0);
  command[1] = PlainNumber(radius);
  AddDeferredMapCommand(s, std::move(command));
}

// Fix (or lat, lon), inbound course, direction, leg (NM, or minutes at the
// holding speed), speed or radius, spacing.
void ReadHolding(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(7)) return;
  std::optional<CPosition> fix;
  if (!ReadMapLatLonForm(s, 8, 1, fix)) return;
  const std::size_t o = fix ? 1 : 0;
  const std::string_view turns = s.fields[3 + o];
  double speed = Number(s, 5 + o);
  double radius = speed;
  if (IsSpeed(s.fields[5 + o])) {
    radius = TurnRadiusForSpeed(speed);
  } else {
    speed = SpeedForTurnRadius(radius);
  }
  double leg = Number(s, 4 + o);
  if (s.fields[4 + o].ends_with("MIN")) leg = leg * speed / 60.0;
  const double spacing = Number(s, 6 + o);
  if (!CheckMapRange(s, Number(s, 2 + o), 0, 360, " (Problem: Inbound course value out of range)")) return;
  if (turns != "L" && turns != "R") return s.Problem(" (Problem: Invalid turn direction value)");
  if (!CheckMapRange(s, leg, 0.1, 999.9, " (Problem: Length value out of range)") ||
      !CheckMapRange(s, radius, 0.1, 999.9, kRadiusOutOfRange) || !CheckSpacing(s, spacing)) {
    return;
  }
  if (!fix || IsMagneticAngle(s.fields[2 + o])) {
    MapCommand command = s.Operands(0);
    command.resize(7 + o);
    command[0] = "COORD_HM";
    if (fix) {
      command[1] = MapCoordinate(fix->m_Latitude);
      command[2] = MapCoordinate(fix->m_Longitude);
    }
    command[4 + o] = PlainNumber(leg);
    command[5 + o] = PlainNumber(radius);
    return AddDeferredMapCommand(s, std::move(command));
  }
  AddMapPoints(s, HoldingPoints(*fix, Number(s, 3), turns == "R", leg, radius, spacing));
}

constexpr MapsStatementRow kRows[] = {
    {"COORD_AF", &ReadArc},       {"COORD_RF", &ReadArc},       {"COORD_CIRCLE", &ReadCircle},
    {"COORD_DF", &ReadDirectToFix}, {"COORD_TURN", &ReadTurn},  {"COORD_HA", &ReadHolding},
    {"COORD_HF", &ReadHolding},   {"COORD_HM", &ReadHolding},
};

}  // namespace

std::span<const MapsStatementRow> ArcStatementRows() { return kRows; }
