/*
 * Formats map numbers exactly as "{:.<decimals>f}" would, and builds the point lists of map
 * constructions: arcs, circles, holdings, direct-to-fix turns and plain turns. A fast writer
 * handles up to 12 decimals while the scaled value is exact in doubles; larger values fall back to
 * std::to_chars and then fmt. Every construction places its points with PointOnCircle, a
 * great-circle destination from a centre. Turn radius and speed convert both ways through a
 * rate-one turn below the switch point and a fixed bank angle above it.
 */
#include "maps/map_geometry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

#include "maps/maps_numbers.h"
#include "shared/geodesy.h"

using EuroScopePlugIn::CPosition;

namespace {

constexpr double kMetresPerNM = 1852.0;
constexpr double kRateOneTurn = 0.05235987755982988;  // 3 degrees, radians
constexpr double kBankAngle = 0.4363323129985824;     // 25 degrees, radians
constexpr double kGravity = 9.81;                     // metres per second squared
// Below this speed (kt) a turn is flown at rate one, from it at the bank
// angle; the inverse switches at this radius (NM).
constexpr double kBankSpeed = 170.0;
// At 170 kt (87.46 m/s) both formulas give about 0.90 NM: 87.46 / 0.05236 is 1670 m, and 87.46² /
// (tan 25° × 9.81) is 1672 m, so the two switches sit at the same turn.
constexpr double kBankRadius = 0.9;

}  // namespace

CPosition MapPosition(double latitude, double longitude) {
  CPosition position;
  position.m_Latitude = latitude;
  position.m_Longitude = longitude;
  return position;
}

namespace {

// Both tables are indexed by `decimals`, so every caller must keep it within 0 to 12.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
constexpr std::uint64_t kWholePowersOfTen[] = {1,          10,          100,          1000,          10000,
                                               100000,     1000000,     10000000,     100000000,     1000000000,
                                               10000000000, 100000000000, 1000000000000};

// The digit pairs "00" to "99" back to back, so pair n starts at 2 * n.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// `value` * 10^decimals rounded to a whole number exactly as
// "{:.<decimals>f}" rounds (to nearest, ties to even, on the exact binary
// value), without the sign. Only while |value| * 10^decimals stays below
// 10^15 (< 2^50): the product and its rounding error are then exact in two
// doubles.
double FixedDecimalUnits(double value, int decimals) {
  // The sign is dropped here and written back by each caller from std::signbit.
  const double magnitude = std::fabs(value);
  const double scale = kPowersOfTen[decimals];
  const double scaled = magnitude * scale;
  const double error = std::fma(magnitude, scale, -scaled);  // magnitude * scale == scaled + error
  double whole = std::nearbyint(scaled);
  const double rest = scaled - whole;  // exact, within [-0.5, 0.5]
  // A tie in the rounded product is only a tie if the exact product was a tie: 2.675 is stored
  // slightly below itself, the product rounds to 267.5 with error < 0, nearbyint gives 268 (even),
  // rest is -0.5, and the step back gives 267, as "2.67" is written.
  if (rest == 0.5 && error > 0) whole += 1.0;
  if (rest == -0.5 && error < 0) whole -= 1.0;
  return whole;
}

// With 12 decimals this allows |value| below 1000, which covers every latitude and longitude.
bool FixedDecimalsExact(double value, int decimals) { return std::fabs(value) < 1e15 / kPowersOfTen[decimals]; }

// Writes `value` with `decimals` decimals into `text`, as "{:.<decimals>f}"
// writes it (FixedDecimalsExact must hold). Returns the end of the text.
char* WriteFixedDecimals(double value, int decimals, char* text) {
  const double whole = FixedDecimalUnits(value, decimals);
  // Below 10^15 the whole number fits a uint64 exactly.
  const auto units = static_cast<std::uint64_t>(whole);
  // Coordinates (twelve decimals) divide by a constant: a multiplication
  // instead of a division instruction.
  constexpr std::uint64_t coordinateUnit = kWholePowersOfTen[12];
  const std::uint64_t unit = kWholePowersOfTen[decimals];
  // Splits the units at the decimal point: 3.5 with one decimal gives units 35, integral 3 and
  // fraction 5.
  const std::uint64_t integral = decimals == 12 ? units / coordinateUnit : units / unit;
  std::uint64_t fraction = decimals == 12 ? units % coordinateUnit : units % unit;
  // The minus comes from the sign bit, so -0.001 with two decimals writes "-0.00".
  if (std::signbit(value)) *text++ = '-';
  // Twenty characters hold the largest uint64.
  text = std::to_chars(text, text + 20, integral).ptr;
  if (decimals == 0) return text;
  *text++ = '.';
  // The decimals from the last, two digits at a time.
  int i = decimals;
  // Pairs are written right to left at their final offsets, so leading zeros of the fraction stay:
  // three decimals with fraction 45 write "45" at offsets 1 and 2, then "0" at offset 0.
  for (; i >= 2; fraction /= 100) {
    i -= 2;
    std::memcpy(text + i, kDigitPairs + 2 * (fraction % 100), 2);
  }
  if (i == 1) text[0] = static_cast<char>('0' + fraction);
  return text + decimals;
}

}  // namespace

std::string MapFixedText(double value, int decimals) {
  // Room for the widest fixed double, about 309 integer digits, plus sign, point and twelve
  // decimals.
  char text[400];
  if (FixedDecimalsExact(value, decimals)) return std::string(text, WriteFixedDecimals(value, decimals, text));
  // to_chars needs no format parsing and no locale.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  // Only when to_chars reports an error does fmt format the value.
  if (error != std::errc{}) return fmt::format("{:.{}f}", value, decimals);
  return std::string(text, end);
}

std::string MapCoordinateText(double degrees) { return MapFixedText(degrees, 12); }

double MapFixedNumber(double value, int decimals) {
  // Outside the exact range the value is written and read back, so the number always matches its
  // text.
  if (!FixedDecimalsExact(value, decimals)) return MapsReadDecimalLenient(MapFixedText(value, decimals));
  // The whole number and the power of ten are exact doubles and the division
  // rounds correctly: the double nearest to the written decimal, as reading
  // the text gives it.
  const double read = FixedDecimalUnits(value, decimals) / kPowersOfTen[decimals];
  // The sign is applied after the division, so a negative value that rounds to zero returns -0.0.
  return std::signbit(value) ? -read : read;
}

void AddMapPointCommand(MapCommandList& commands, const CPosition& position) {
  commands.AddNumbers("COORD", {MapCoordinate(position.m_Latitude), MapCoordinate(position.m_Longitude)});
}

void AddMapLineCommand(MapCommandList& commands, const CPosition& start, const CPosition& end) {
  commands.AddNumbers("LINE", {MapCoordinate(start.m_Latitude), MapCoordinate(start.m_Longitude),
                               MapCoordinate(end.m_Latitude), MapCoordinate(end.m_Longitude)});
}

// An empty field is not magnetic.
bool IsMagneticAngle(std::string_view field) { return !field.empty() && field.back() == 'M'; }

double TrueMapAngle(std::string_view field, double magneticVariation) {
  const double angle = MapsReadDecimalLenient(field);
  // A true angle is returned as read, without wrapping. Example: "350M" with variation 15 gives
  // 365, wrapped to 5.
  return IsMagneticAngle(field) ? WrapAngle(angle + magneticVariation, 0.0, 360.0) : angle;
}

double TurnRadiusForSpeed(double knots) {
  const double metresPerSecond = knots * kMetresPerNM / 3600.0;
  // Rate one: radius is speed over turn rate. At 120 kt, 61.73 m/s / 0.05236 is 1179 m, or 0.64
  // NM.
  if (knots < kBankSpeed) return metresPerSecond / kRateOneTurn / kMetresPerNM;
  return metresPerSecond * metresPerSecond / (std::tan(kBankAngle) * kGravity) / kMetresPerNM;
}

double SpeedForTurnRadius(double radius) {
  // The metres cancel: 0.64 NM × 0.05236 × 3600 gives 120 kt again.
  if (radius < kBankRadius) return radius * kRateOneTurn * 3600.0;
  return std::sqrt(std::tan(kBankAngle) * kGravity * radius * kMetresPerNM) / kMetresPerNM * 3600.0;
}

CPosition PointOnCircle(const CPosition& centre, double angle, double radius) {
  return GeoDestination(centre, angle, radius, false);
}

MapPoints ArcPoints(const CPosition& centre, double radius, double spacing, double start, bool increasing,
                    double end) {
  MapPoints points;
  double a = start;
  if (spacing > 0.0) {
    if (increasing) {
      // The start is moved a turn back so the loop climbs to `end`: increasing from 350 to 10
      // starts at -10. Equal start and end give only the end point.
      if (a > end) a -= 360.0;
      for (; a < end; a += spacing) points.push_back(PointOnCircle(centre, a, radius));
    } else {
      if (end > a) a += 360.0;
      for (; a > end; a -= spacing) points.push_back(PointOnCircle(centre, a, radius));
    }
  }
  // The end point is added even when the spacing allows no steps.
  points.push_back(PointOnCircle(centre, end, radius));
  return points;
}

MapPoints CirclePoints(const CPosition& centre, double radius, double spacing) {
  MapPoints points;
  // The ring is closed by repeating the point at 0; with no spacing it holds just those two
  // identical points.
  points.push_back(PointOnCircle(centre, 0.0, radius));
  if (spacing > 0.0) {
    for (double a = spacing; a < 360.0; a += spacing) points.push_back(PointOnCircle(centre, a, radius));
  }
  points.push_back(PointOnCircle(centre, 0.0, radius));
  return points;
}

namespace {

// Half a turn around `centre` from angle `a`, a point every spacing degrees.
void AddHalfTurn(MapPoints& points, const CPosition& centre, double radius, double a, double step, double spacing) {
  // Written as a negation so that a NaN spacing also adds nothing.
  if (!(spacing > 0.0)) return;
  // Adds points at turned 0, 30, …, 150 for a spacing of 30; the caller adds the point at 180.
  for (double turned = 0.0; turned < 180.0; turned += spacing, a += step) {
    points.push_back(PointOnCircle(centre, a, radius));
  }
}

}  // namespace

MapPoints HoldingPoints(const CPosition& fix, double inboundCourse, bool rightTurns, double leg, double radius,
                        double spacing) {
  // `side` points from the fix to the first turn's centre, and `back` points from that centre to
  // the fix, so the first half turn starts at the fix.
  const double side = rightTurns ? inboundCourse + 90.0 : inboundCourse - 90.0;
  const double back = rightTurns ? inboundCourse - 90.0 : inboundCourse + 90.0;
  const double step = rightTurns ? spacing : -spacing;
  MapPoints points;
  const CPosition centre1 = GeoDestination(fix, side, radius, false);
  AddHalfTurn(points, centre1, radius, back, step, spacing);
  // The point opposite the fix, two radii abeam of it, where the outbound leg starts.
  const CPosition turnEnd = PointOnCircle(centre1, side, radius);
  points.push_back(turnEnd);
  const CPosition outboundEnd = GeoDestination(turnEnd, inboundCourse + 180.0, leg, false);
  // The second turn's centre lies so that its half turn, from `side` to `back`, ends on the
  // inbound course line, leading back to the fix.
  const CPosition centre2 = GeoDestination(outboundEnd, back, radius, false);
  AddHalfTurn(points, centre2, radius, side, step, spacing);
  points.push_back(PointOnCircle(centre2, back, radius));
  points.push_back(fix);
  return points;
}

MapPoints DirectToFixPoints(const CPosition& start, double course, bool rightTurn, double radius, double spacing,
                            const CPosition& fix) {
  MapPoints points;
  // The centre lies abeam the start, to the side of the turn; `a` is the angle from that centre
  // back to the start.
  const CPosition centre = GeoDestination(start, rightTurn ? course + 90.0 : course - 90.0, radius, false);
  double a = rightTurn ? course - 90.0 : course + 90.0;
  double track = course;
  CPosition current = start;
  if (spacing > 0.0) {
    // Stops once the difference between the bearing to the fix and the track is below one spacing,
    // or after a full turn of steps.
    for (double turned = 0.0; turned < 360.0; turned += spacing) {
      if (spacing > AngleDifference(true, InitialBearing(current, fix, true), track)) break;
      a += rightTurn ? spacing : -spacing;
      track = WrapAngle(track + (rightTurn ? spacing : -spacing), 0.0, 360.0);
      current = PointOnCircle(centre, a, radius);
      points.push_back(current);
    }
  }
  points.push_back(fix);
  return points;
}

MapPoints TurnPoints(const CPosition& start, double radius, double spacing, double track, double change) {
  MapPoints points;
  // A change of 0 takes the left branch and gives only the point at track + 90 from the centre,
  // which is the start.
  const bool right = change > 0.0;
  const CPosition centre = GeoDestination(start, right ? track + 90.0 : track - 90.0, radius, false);
  if (right) {
    double a = track - 90.0;
    if (spacing > 0.0) {
      // The first point, at turned 0, is the start itself. Example: track 90, change 45, spacing
      // 15 give points at 0, 15 and 30 from the centre, then the final one at 45.
      for (double turned = 0.0; change > turned; turned += spacing, a += spacing) {
        points.push_back(PointOnCircle(centre, a, radius));
      }
    }
    points.push_back(PointOnCircle(centre, track - 90.0 + change, radius));
  } else {
    double a = track + 90.0;
    if (spacing > 0.0) {
      for (double turned = 0.0; turned > change; turned -= spacing, a -= spacing) {
        points.push_back(PointOnCircle(centre, a, radius));
      }
    }
    points.push_back(PointOnCircle(centre, track + 90.0 + change, radius));
  }
  return points;
}
