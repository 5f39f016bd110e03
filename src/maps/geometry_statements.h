// Helpers shared by the statements that store geometry: points read from a
// latitude and a longitude field, finished and deferred point commands,
// number fields with their problems, and the hatch and fill codes of filled
// shapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/EuroScopePlugIn.h"
#include "maps/map_geometry.h"
#include "maps/maps_reader.h"

inline constexpr std::string_view kInvalidLatitudeProblem = " (Problem: Invalid latitude coordinate)";
inline constexpr std::string_view kInvalidLongitudeProblem = " (Problem: Invalid longitude coordinate)";
inline constexpr std::string_view kUnidentifiedDataProblem = " (Problem: Unidentified data)";

// Fields `index` and `index` + 1 read as a latitude and a longitude; nothing
// (with the latitude or else the longitude problem) when either is out of
// range or not recognised.
std::optional<EuroScopePlugIn::CPosition> ReadMapLatLon(MapsStatement& s, std::size_t index,
                                                         std::string_view latitudeProblem = kInvalidLatitudeProblem,
                                                         std::string_view longitudeProblem = kInvalidLongitudeProblem);
// The same for the forms that take a latitude and a longitude in place of a
// named point: with at least `count` fields `position` gets the position of
// fields `index` and `index` + 1, else stays empty; false when it is refused.
bool ReadMapLatLonForm(MapsStatement& s, std::size_t count, std::size_t index,
                       std::optional<EuroScopePlugIn::CPosition>& position);
// A position whose latitude and longitude are within 90 and 180 degrees.
bool IsMapPositionInRange(const EuroScopePlugIn::CPosition& position);

// Appends finished "COORD" points to the open map.
void AddMapPoint(MapsStatement& s, const EuroScopePlugIn::CPosition& position);
void AddMapPoints(MapsStatement& s, const MapPoints& points);
// Appends a command that the refresh resolves, and marks the map for it.
void AddDeferredMapCommand(MapsStatement& s, MapCommand command);

// A field read strictly: nothing (with `problem`) when it does not start with
// a number.
std::optional<double> ReadStrictMapNumber(MapsStatement& s, std::size_t index, std::string_view problem);
// False (with `problem`) when `value` is below `low` or above `high`.
bool CheckMapRange(MapsStatement& s, double value, double low, double high, std::string_view problem);

// The GDI hatch style of a hatch symbol ("-", "|", "I", "\", "/", "+", "X",
// "x", "0", "O") as text; nothing for any other symbol.
std::optional<std::string> MapHatchText(std::string_view symbol);
// The GDI+ fill of a fill symbol ("0", a percentage, "100", "E0", or "E" and
// a style number 1 to 52) as text; nothing for any other symbol.
std::optional<std::string> MapFillText(std::string_view symbol);

// Upper case of the ASCII letters.
std::string MapsUpperCase(std::string_view text);
