/*
 * Checks the maps number readers. Strict forms give an empty optional when no number leads the
 * field or it is out of range. Lenient forms give 0.0 for decimals and clamp integers to int32
 * bounds. Only the leading number is read, so trailing text, a second dot or an exponent is
 * ignored.
 */
#include "maps/maps_numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MapsNumbers, DecimalReadsTheLeadingNumberOnly) {
  struct Case {
    const char* field;
    std::optional<double> strict;
  };
  // 400 nines is past the double range, so the strict form gives nothing and the lenient form
  // gives 0.0.
  const std::string huge(400, '9');
  const Case cases[] = {
      {"3.5NM", 3.5},      {"  -40", -40.0},  {"+2", 2.0},        {".5", 0.5},       {"7.", 7.0},
      {"52.5E013", 52.5},  {"1e3", 1.0},      {"1.2.3", 1.2},     {"abc", {}},       {"-", {}},
      {".", {}},           {"nan", {}},       {"inf", {}},        {"0x10", 0.0},     {"\t12", 12.0},
      {huge.c_str(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(MapsReadDecimal(c.field), c.strict);
    EXPECT_EQ(MapsReadDecimalLenient(c.field), c.strict.value_or(0.0));
  }
}

TEST(MapsNumbers, IntegerKeepsTo32Bits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* field;
    std::optional<std::int32_t> strict;
    std::int32_t lenient;
  };
  // Integers stop at a dot, so "7.9" gives 7. Out of range, strict gives nothing and lenient
  // clamps: "2147483648" gives the int32 maximum.
  const Case cases[] = {
      {"12abc", 12, 12},          {"7.9", 7, 7},
      {" -5", -5, -5},            {"+8", 8, 8},
      {"x1", {}, 0},              {"2147483647", kMax, kMax},
      {"2147483648", {}, kMax},   {"-2147483648", kMin, kMin},
      {"-2147483649", {}, kMin},  {"99999999999999999999", {}, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(MapsReadInt(c.field), c.strict);
    EXPECT_EQ(MapsReadIntLenient(c.field), c.lenient);
  }
}

}  // namespace
