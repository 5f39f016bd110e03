/*
 * Implements the shared geometry helpers. Latitude and longitude fields are parsed and
 * range-checked, with the problem put on the statement. Points go into the open map's commands,
 * and deferred commands also mark that map for resolution. Hatch and fill symbols are turned into
 * their style codes as text.
 */
#include "maps/geometry_statements.h"

#include <cmath>

#include "maps/maps_numbers.h"
#include "shared/coordinates.h"

using EuroScopePlugIn::CPosition;

bool IsMapPositionInRange(const CPosition& position) {
  return std::fabs(position.m_Latitude) <= 90.0 && std::fabs(position.m_Longitude) <= 180.0;
}

std::optional<CPosition> ReadMapLatLon(MapsStatement& s, std::size_t index, std::string_view latitudeProblem,
                                       std::string_view longitudeProblem) {
  // Reads fields `index` and `index` + 1, so the caller must have checked that both exist.
  const CPosition position = ParseLatLon(s.fields[index], s.fields[index + 1]);
  // The latitude is tested first, so a line with both values bad reports only the latitude
  // problem.
  if (std::fabs(position.m_Latitude) > 90.0) {
    s.Problem(latitudeProblem);
    return std::nullopt;
  }
  if (std::fabs(position.m_Longitude) > 180.0) {
    s.Problem(longitudeProblem);
    return std::nullopt;
  }
  return position;
}

bool ReadMapLatLonForm(MapsStatement& s, std::size_t count, std::size_t index, std::optional<CPosition>& position) {
  // Fewer fields means the named-point form: true, with `position` left as it was;
  // ReadCourseToDistance passes 5 and 2, so five fields put a latitude and longitude in fields 2
  // and 3.
  if (s.Count() < count) return true;
  position = ReadMapLatLon(s, index);
  return position.has_value();
}

void AddMapPoint(MapsStatement& s, const CPosition& position) { AddMapPointCommand(s.Map().commands, position); }

void AddMapPoints(MapsStatement& s, const MapPoints& points) {
  for (const CPosition& point : points) AddMapPoint(s, point);
}

void AddDeferredMapCommand(MapsStatement& s, MapCommand command) {
  s.Map().commands.Add(std::move(command));
  // This flag is what tells the refresh that the map still holds commands to compute.
  s.Map().needsLocationResolution = true;
}

std::optional<double> ReadStrictMapNumber(MapsStatement& s, std::size_t index, std::string_view problem) {
  const auto value = MapsReadDecimal(s.fields[index]);
  if (!value) s.Problem(problem);
  return value;
}

bool CheckMapRange(MapsStatement& s, double value, double low, double high, std::string_view problem) {
  // Both bounds are inclusive, and a NaN fails both tests and is refused.
  if (value >= low && value <= high) return true;
  s.Problem(problem);
  return false;
}

std::optional<std::string> MapHatchText(std::string_view symbol) {
  if (symbol == "-") return "0";
  if (symbol == "|" || symbol == "I") return "1";
  if (symbol == "\\") return "2";
  if (symbol == "/") return "3";
  if (symbol == "+") return "4";
  if (symbol == "X" || symbol == "x") return "5";
  // "0" and "O" give -1, the same text that MapFillText gives for "0".
  if (symbol == "0" || symbol == "O") return "-1";
  return std::nullopt;
}

std::optional<std::string> MapFillText(std::string_view symbol) {
  // Percentages and the GDI+ hatch styles that draw them.
  constexpr std::pair<std::string_view, std::string_view> kFills[] = {
      {"0", "-1"},  {"5", "6"},   {"10", "7"},  {"20", "8"},  {"25", "9"},  {"30", "10"}, {"40", "11"},
      {"50", "12"}, {"60", "13"}, {"70", "14"}, {"75", "15"}, {"80", "16"}, {"90", "17"}, {"100", "53"},
      {"E0", "0"},
  };
  for (const auto& [fill, text] : kFills) {
    if (symbol == fill) return std::string(text);
  }
  if (symbol.size() >= 2 && symbol[0] == 'E') {
    const std::int32_t style = MapsReadIntLenient(symbol.substr(1));
    // Returns the text after "E" as written, not the parsed number; "E53" is refused, and "E0" is
    // matched by the table above.
    if (style >= 1 && style <= 52) return std::string(symbol.substr(1));
  }
  return std::nullopt;
}

std::string MapsUpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Only a to z are changed, so the result does not depend on the C locale.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}
