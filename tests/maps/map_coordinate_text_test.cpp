// Coordinates are stored as "{:.12f}" texts and measures as "{:.6f}"; the
// writer's own digit loop must give the library's text for every value, ties
// and signs included.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "maps/map_geometry.h"

namespace {

std::string LibraryText(double value, int decimals = 12) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

TEST(MapCoordinateText, WritesTwelveDecimalsAsTheLibraryDoes) {
  const double values[] = {
      0.0, -0.0, 55.6, -0.49, 12.927295, 180.0, -180.0, 90.0, 999.9999999999995, -999.9999999999994, 1000.0,
      -123456.789, 1e-13, -1e-13, 5e-13, -5e-13, 4.9999999999999e-13,
      // Exact binary ties at the twelfth decimal go to the even digit.
      1.0 / 8192, 3.0 / 8192, -5.0 / 8192, 12.5 + 1.0 / 8192,
      // Just beside a tie.
      std::nextafter(1.0 / 8192, 0.0), std::nextafter(1.0 / 8192, 1.0),
      std::numeric_limits<double>::infinity(), std::nan(""),
  };
  for (double value : values) EXPECT_EQ(MapCoordinateText(value), LibraryText(value)) << value;
}

TEST(MapFixedText, WritesFewerDecimalsAsTheLibraryDoes) {
  const double values[] = {0.0, -0.0, 45.5, 999.99, 0.0000005, 0.0000015, -2.5, 0.5, 1.5, 123456789.123, 1e9, 1e20};
  for (int decimals : {0, 1, 6}) {
    for (double value : values) EXPECT_EQ(MapFixedText(value, decimals), LibraryText(value, decimals)) << value;
  }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> metres(-2000.0, 2000.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = metres(random);
    ASSERT_EQ(MapFixedText(value, 6), LibraryText(value, 6)) << value;
  }
}

TEST(MapCoordinateText, AgreesWithTheLibraryOverManyCoordinates) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> degrees(-200.0, 200.0);
  std::uniform_int_distribution<std::int64_t> halves(-400000000000000, 400000000000000);
  for (int i = 0; i < 100000; ++i) {
    const double value = degrees(random);
    ASSERT_EQ(MapCoordinateText(value), LibraryText(value)) << value;
    // Decimal halves at the thirteenth place: the nearest doubles lie on
    // either side of the rounding boundary.
    const double half = (static_cast<double>(halves(random)) * 2 + 1) / 2e12;
    ASSERT_EQ(MapCoordinateText(half), LibraryText(half)) << half;
  }
}

}  // namespace
