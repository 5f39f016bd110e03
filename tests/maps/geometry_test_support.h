// Helpers of the tests of the geometry statements and their resolution:
// positions read back from stored commands, compared with positions computed
// in the test.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/api/EuroScopePlugIn.h"
#include "maps_test_support.h"
#include "shared/geodesy.h"

using EuroScopePlugIn::CPosition;

inline CPosition Pos(double latitude, double longitude) {
  CPosition position;
  position.m_Latitude = latitude;
  position.m_Longitude = longitude;
  return position;
}

inline double TextNumber(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The points at these angles around a centre.
inline std::vector<CPosition> OnCircle(const CPosition& centre, double radius, std::initializer_list<double> angles) {
  std::vector<CPosition> points;
  for (double angle : angles) points.push_back(GeoDestination(centre, angle, radius, false));
  return points;
}

// The position in operands `index` and `index` + 1 of a command.
inline CPosition PositionIn(const MapCommandView& command, std::size_t index) {
  return Pos(command.Number(index), command.Number(index + 1));
}

// The points of the "COORD" commands of a map, in order.
inline std::vector<CPosition> PointsOf(const MapRecord& map) {
  std::vector<CPosition> points;
  for (const MapCommandView command : map.commands) {
    if (command.Keyword() == "COORD" && command.size() == 3) points.push_back(PositionIn(command, 1));
  }
  return points;
}

// The commands of a map other than "COORD" points, each joined with '|'.
inline std::vector<std::string> HeadersOf(const MapRecord& map) {
  std::vector<std::string> headers;
  for (const MapCommandView command : map.commands) {
    if (command.Keyword() != "COORD") headers.push_back(Joined(command));
  }
  return headers;
}

// Every command of a map, each joined with '|', joined with " / ".
inline std::string AllCommandTexts(const MapRecord& map) {
  std::vector<std::string> commands;
  for (const MapCommandView command : map.commands) commands.push_back(Joined(command));
  return Joined(commands, " / ");
}

// The same, and " +resolve" when the map waits for the refresh to resolve
// a named point or a construction.
inline std::string StoredForResolution(const MapRecord& map) {
  return AllCommandTexts(map) + (map.needsLocationResolution ? " +resolve" : "");
}

// Each point within 1e-9 degrees of the expected one.
inline void ExpectPoints(const std::vector<CPosition>& actual, const std::vector<CPosition>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_NEAR(actual[i].m_Latitude, expected[i].m_Latitude, 1e-9);
    EXPECT_NEAR(actual[i].m_Longitude, expected[i].m_Longitude, 1e-9);
  }
}

// The first map of a load of `text` (which must keep one).
inline MapRecord FirstMap(const std::string& text) {
  MapStore store = ReadMapsForTest(text);
  EXPECT_EQ(store.problem, "");
  if (store.maps.empty()) {
    ADD_FAILURE() << "no map";
    return {};
  }
  return std::move(store.maps.front());
}

// `lines` as the body of map "M" in folder "F".
inline std::string InMap(const std::string& lines) { return "MAP:M\nFOLDER:F\n" + lines; }
