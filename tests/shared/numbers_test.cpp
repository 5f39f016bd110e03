#include "shared/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The readers differ in what a text without digits and a value beyond 32 bits
// give: the strict form (settings, maps, stands), the form held at the limit
// (lenient settings and maps values, 0 without digits) and the weather-report
// form (0 without digits, nothing beyond 32 bits).
TEST(Numbers, Int32NoDigitsAndOverflowRules) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> strict;
    std::int32_t held;
    std::optional<std::int32_t> report;
  };
  const Case cases[] = {
      {"12abc", 12, 12, 12},
      {" \t\r-5x", -5, -5, -5},
      {"+8", 8, 8, 8},
      {"7.9", 7, 7, 7},
      {"0x1A", 0, 0, 0},
      {"", {}, 0, 0},
      {"-", {}, 0, 0},
      {"--1", {}, 0, 0},
      {"x1", {}, 0, 0},
      {"2147483647", kMax, kMax, kMax},
      {"2147483648", {}, kMax, {}},
      {"-2147483648", kMin, kMin, kMin},
      {"-2147483649", {}, kMin, {}},
      {"99999999999999999999999999", {}, kMax, {}},
      {"-99999999999999999999999999", {}, kMin, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToInt32(c.text), c.strict);
    EXPECT_EQ(TextToInt32(c.text, kLeadingInt32HeldAtLimit).value_or(0), c.held);
    EXPECT_EQ(TextToInt32(c.text, kReportGroupInt32), c.report);
  }
}

TEST(Numbers, HexadecimalInt32TakesThePrefixOnlyBeforeADigit) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"1A", 0x1A},          {"0x1A", 0x1A},        {" 0X1a", 0x1A},      {"-0x12", -0x12},
      {"abc", 0xABC},        {"4D samples", 0x4D},  {"0xG", 0},           {"0x", 0},
      {"G", {}},             {"-", {}},             {"7FFFFFFF", kMax},   {"80000000", {}},
      {"-80000000", kMin},   {"-0x80000001", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToInt32(c.text, kLeadingHexInt32), c.value);
  }
}

// Coordinates read bare digits (no blanks, sometimes no sign); version codes
// must be digits from end to end.
TEST(Numbers, SyntaxOptionsApplyToWholeAndDecimalNumbers) {
  struct Case {
    const char* text;
    NumberSyntax syntax;
    std::optional<std::int32_t> whole;
    std::optional<double> decimal;
  };
  const NumberSyntax bare{.space = false, .sign = false};
  const NumberSyntax digitsOnly{.space = false, .sign = false, .wholeText = true};
  const Case cases[] = {
      {" 12", {}, 12, 12.0},
      {" 12", {.space = false}, {}, {}},
      {"-12.5", {}, -12, -12.5},
      {"-12.5", bare, {}, {}},
      {"+.5", {.space = false}, {}, 0.5},
      {"50N", bare, 50, 50.0},
      {"30.5'", bare, 30, 30.5},
      {"01060003", digitsOnly, 1060003, 1060003.0},
      {"0106000x", digitsOnly, {}, {}},
      {"12.5", {.wholeText = true}, {}, 12.5},
      {"12.5 ", {.wholeText = true}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToInt32(c.text, {.syntax = c.syntax}), c.whole);
    EXPECT_EQ(TextToDecimal(c.text, c.syntax), c.decimal);
  }
}

// Data-file decimals stop at anything but digits and one point; settings
// reals read what the C library reads.
TEST(Numbers, DecimalsNeverReadExponentsOrWordsWhereRealsDo) {
  struct Case {
    std::string text;
    std::optional<double> decimal;
    std::optional<double> real;
  };
  const Case cases[] = {
      {"3.5NM", 3.5, 3.5},
      {"52.5E013", 52.5, 52.5e13},
      {"1e3", 1.0, 1000.0},
      {"2e", 2.0, 2.0},
      {"-1e400", -1.0, {}},
      {"7.", 7.0, 7.0},
      {".5", 0.5, 0.5},
      {"1.2.3", 1.2, 1.2},
      {"1,5", 1.0, 1.0},
      {"0x10", 0.0, 16.0},
      {"-0x1p3", -0.0, -8.0},
      {"0xZ", 0.0, 0.0},
      {"inf", {}, std::numeric_limits<double>::infinity()},
      {"-INFINITY", {}, -std::numeric_limits<double>::infinity()},
      {".", {}, {}},
      {"+-1", {}, {}},
      {"", {}, {}},
      {std::string(400, '9'), {}, {}},
      {"0." + std::string(400, '0') + "1", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToDecimal(c.text), c.decimal);
    EXPECT_EQ(TextToReal(c.text), c.real);
  }
  EXPECT_EQ(TextToDecimal("nan"), std::nullopt);
  EXPECT_TRUE(std::isnan(TextToReal(" NaN").value_or(0.0)));
}

}  // namespace
