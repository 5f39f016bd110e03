// The compact command list: operands come back as they went in, and a number
// the reader keeps is the double its written text reads back as.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "maps/map_commands.h"
#include "maps/map_geometry.h"
#include "maps/maps_numbers.h"

namespace {

// Bit for bit, so that -0.0 and 0.0 differ.
void ExpectSameDouble(double kept, double read, double value, int decimals) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(kept), std::bit_cast<std::uint64_t>(read))
      << value << " with " << decimals << " decimals";
}

TEST(MapFixedNumber, IsWhatTheWrittenTextReadsBackAs) {
  const double values[] = {
      0.0, -0.0, 55.6, -0.49, 12.927295, 180.0, -180.0, 999.9999999999995, 1e-13, -1e-13, 5e-13, -5e-13,
      1.0 / 8192, 3.0 / 8192, -5.0 / 8192, std::nextafter(1.0 / 8192, 0.0), 0.0000005, 0.0000015, -2.5,
      // Beyond the exact product: the text is read back.
      123456789.123, 1e20, -1e300, std::numeric_limits<double>::infinity(), std::nan(""),
  };
  for (const int decimals : {0, 6, 12}) {
    for (const double value : values) {
      ExpectSameDouble(MapFixedNumber(value, decimals), MapsReadDecimalLenient(MapFixedText(value, decimals)), value,
                       decimals);
    }
  }
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> degrees(-200.0, 200.0);
  for (int i = 0; i < 50000; ++i) {
    const double value = degrees(random);
    const double kept = MapCoordinate(value);
    const double read = MapsReadDecimalLenient(MapCoordinateText(value));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(kept), std::bit_cast<std::uint64_t>(read)) << value;
  }
}

TEST(MapCommandList, KeepsEveryOperandAsItWasAdded) {
  // Texts of every length modulo the word, empty texts, numbers and a command
  // of more operands than one word of number marks covers.
  MapCommand wide{"WIDE"};
  for (int i = 1; i < 70; ++i) {
    if (i % 3 == 0) {
      wide.emplace_back(std::to_string(i));
    } else {
      wide.emplace_back(i + 0.25);
    }
  }
  const std::vector<MapCommand> commands = {
      {"COORD", 51.5, -0.0},
      {},
      {"TEXT", 1.0, 2.0, "", "a label of some length", "1", "2", "8"},
      wide,
      {"COLOR", "red", "glass/40", "b"},
  };
  MapCommandList list(commands);
  ASSERT_EQ(list.size(), commands.size());
  std::size_t n = 0;
  for (const MapCommandView stored : list) {
    const MapCommand& added = commands[n];
    ASSERT_EQ(stored.size(), added.size()) << n;
    for (std::size_t i = 0; i < added.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "command " << n << " operand " << i);
      ASSERT_EQ(stored.IsNumber(i), added[i].IsNumber());
      if (added[i].IsNumber()) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(stored.Number(i)), std::bit_cast<std::uint64_t>(added[i].Number()));
        EXPECT_EQ(stored.Text(i), "");
      } else {
        EXPECT_EQ(stored.Text(i), added[i].Text());
      }
    }
    EXPECT_EQ(stored.Text(added.size()), "");  // past the end
    ++n;
  }
  EXPECT_EQ(n, commands.size());

  // Positions find the same commands; copies, whole or as operands, are equal.
  MapCommandList copied;
  MapCommandList rebuilt;
  for (const MapCommandList::Position position : list.Positions()) {
    copied.Add(list.At(position));
    rebuilt.Add(list.At(position).Operands());
  }
  EXPECT_EQ(copied, list);
  EXPECT_EQ(rebuilt, list);
  EXPECT_EQ(JoinedMapCommand(list.At(list.Positions()[0])), "COORD|51.5|-0");
}

TEST(MapCommandList, NumbersAsIntegersAndTextsAsNumbers) {
  const MapCommandList list = {{"X", -3.7, 1e12, -1e12, std::nan(""), "12abc", "x", "-4.5"}};
  const MapCommandView c = *list.begin();
  const std::int32_t expected[] = {-3, std::numeric_limits<std::int32_t>::max(),
                                   std::numeric_limits<std::int32_t>::min(), 0, 12, 0, -4};
  for (std::size_t i = 1; i < c.size(); ++i) EXPECT_EQ(c.Int(i), expected[i - 1]) << i;
  EXPECT_EQ(c.Number(5), 12.0);
  EXPECT_EQ(c.Number(6), 0.0);
  EXPECT_EQ(c.Number(9), 0.0);  // past the end
}

}  // namespace
