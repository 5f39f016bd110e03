/*
 * Checks the readers that turn setting text into values. Integers are read from the start of the
 * text in three ways: the decimal and hex readers return no value when no digits are read or the
 * number leaves int range, while the lenient reader returns 0 or clamps. Reals follow the
 * classic-locale conversion, including hex forms, inf and nan. Flags and choices must match the
 * whole text, and colours need exactly three fields. The font readers change only their own part
 * of a FontSpec and leave it unchanged when they refuse a value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "settings/setting_forms.h"
#include "settings/setting_types.h"
#include "shared/state.h"

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Each row shows what the three readers return for one text. Leading blanks and one sign are
// accepted, and reading stops at the first character that does not fit, so "1,5" gives 1, and "4D"
// gives 4 in decimal but 0x4D in hex. The hex reader accepts a 0x prefix, and "0xG" stops after
// the 0. "80000000" fits in decimal but overflows in hex; the lenient reader clamps "2147483648"
// to IntMax where the other two refuse it.
TEST(SettingNumbersTest, IntegersReadFromTheStartOfTheText) {
  struct Case {
    const char* text;
    std::optional<int> decimal;
    std::optional<int> hex;
    int lenient;
  };
  const Case cases[] = {
      {"5 samples", 5, 0x5, 5},
      {"1,5", 1, 1, 1},
      {"  -12x", -12, -0x12, -12},
      {"+7", 7, 7, 7},
      {"\t010", 10, 0x10, 10},
      {"0x1A", 0, 0x1A, 0},
      {"0xG", 0, 0, 0},
      {"4D", 4, 0x4D, 4},
      {"abc", std::nullopt, 0xABC, 0},
      {"G", std::nullopt, std::nullopt, 0},
      {"", std::nullopt, std::nullopt, 0},
      {"-", std::nullopt, std::nullopt, 0},
      {"--1", std::nullopt, std::nullopt, 0},
      {"2147483647", IntMax, std::nullopt, IntMax},
      {"-2147483648", IntMin, std::nullopt, IntMin},
      {"2147483648", std::nullopt, std::nullopt, IntMax},
      {"-99999999999999999999999", std::nullopt, std::nullopt, IntMin},
      {"7FFFFFFF", 7, IntMax, 7},
      {"80000000", 80000000, std::nullopt, 80000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadSettingInteger(c.text), c.decimal);
    EXPECT_EQ(ReadSettingHexInteger(c.text), c.hex);
    EXPECT_EQ(ReadLenientInteger(c.text), c.lenient);
  }
}

// A comma is not a decimal point here, so "1,5" gives 1.0. An exponent with no digits is left
// unread ("2e" gives 2.0). Hex text reads as a hex real, and "0x" and "0xZ" give the leading 0.
// Overflow such as "1e400" gives no value, while the nan and inf spellings are accepted.
TEST(SettingNumbersTest, RealsReadLikeTheClassicLocaleConversion) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1.5x", 1.5},   {" -2.5", -2.5}, {"1,5", 1.0},       {"1e3", 1000.0}, {"1E-2m", 0.01}, {"2e", 2.0},
      {".5", 0.5},     {"5.", 5.0},     {"+0.25", 0.25},     {"0x10", 16.0},  {"-0x1p3", -8.0}, {"0x", 0.0},
      {"0xZ", 0.0},    {"abc", std::nullopt}, {"", std::nullopt}, {"--1", std::nullopt}, {"+-1", std::nullopt},
      {".", std::nullopt}, {"1e400", std::nullopt}, {"-1e400", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadSettingReal(c.text), c.value);
  }
  EXPECT_TRUE(std::isnan(ReadSettingReal("nan").value_or(0)));
  EXPECT_TRUE(std::isnan(ReadSettingReal("NaN").value_or(0)));
  EXPECT_EQ(ReadSettingReal("INFINITY"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadSettingReal("-inf"), -std::numeric_limits<double>::infinity());
}

TEST(SettingFormsTest, FlagsAndChoicesMustMatchTheWholeValue) {
  EXPECT_EQ(ReadSettingFlag("1"), true);
  EXPECT_EQ(ReadSettingFlag("0"), false);
  // Any extra blank, leading zero or word makes the flag refused.
  for (const char* bad : {"1 ", "01", "true", "", " 1"}) EXPECT_EQ(ReadSettingFlag(bad), std::nullopt) << bad;
  // A choice returns the index of the option the whole text equals.
  EXPECT_EQ(ReadSettingChoice("2", {"0", "1", "2"}), 2);
  EXPECT_EQ(ReadSettingChoice("2 ", {"0", "1", "2"}), std::nullopt);
}

TEST(SettingFormsTest, ColoursTakeExactlyThreeClampedComponents) {
  using Fields = std::vector<std::string>;
  // Each component is read leniently and clamped to 0..255: "300" gives 255, and "-5" and "abc"
  // give 0. A leading blank is accepted, and two or four fields give no colour.
  EXPECT_EQ(ReadSettingColour(Fields{"300", "-5", "abc"}), RGB(255, 0, 0));
  EXPECT_EQ(ReadSettingColour(Fields{"10", " 20", " 30"}), RGB(10, 20, 30));
  EXPECT_EQ(ReadSettingColour(Fields{"255", "255"}), std::nullopt);
  EXPECT_EQ(ReadSettingColour(Fields{"1", "2", "3", "4"}), std::nullopt);
}

TEST(SettingFormsTest, FontKeysChangeOnlyTheirPartAndOnlyWhenValid) {
  ResetSharedState();
  // Face names are checked against this installed list; gShared is reset first so no earlier list
  // remains.
  gShared.InstalledFonts = {"Arial", "Lucida Sans Unicode"};
  const FontSpec start{"Lucida Sans Unicode", -13, 400, 1, 1, 1};

  FontSpec font = start;
  EXPECT_TRUE(ReadFontFace("Arial", font));
  EXPECT_EQ(font, (FontSpec{"Arial", -13, 400, 1, 1, 1}));
  // The match is exact: a change of case, a trailing blank or a font that is not installed is
  // refused and the font stays unchanged.
  for (const char* bad : {"arial", "Arial ", "", "Courier"}) {
    font = start;
    EXPECT_FALSE(ReadFontFace(bad, font)) << bad;
    EXPECT_EQ(font, start);
  }

  font = start;
  // The size is read from the start of the text and stored negated, so 15 becomes -15; 0, 100 and
  // text with no digits are refused and the previous size stays.
  EXPECT_TRUE(ReadFontSize("15 pt", font));
  EXPECT_EQ(font.size, -15);
  for (const char* bad : {"0", "100", "x"}) EXPECT_FALSE(ReadFontSize(bad, font)) << bad;
  EXPECT_EQ(font.size, -15);

  struct StyleCase {
    const char* text;
    bool valid;
    FontSpec result;
  };
  // A style is weight, italic, underline and strikeout. Empty fields are skipped, so "700,,0,1,0"
  // counts as four. The weight is read leniently with blanks around it ("bold" gives 0), and 1001
  // and -1 are refused. Each flag must be exactly 0 or 1 with no blank before it, and five fields
  // are refused.
  const StyleCase styles[] = {
      {"700,0,1,0", true, {"Lucida Sans Unicode", -13, 700, 0, 1, 0}},
      {" 700 ,1,0,1", true, {"Lucida Sans Unicode", -13, 700, 1, 0, 1}},
      {"bold,0,0,0", true, {"Lucida Sans Unicode", -13, 0, 0, 0, 0}},
      {"700,,0,1,0", true, {"Lucida Sans Unicode", -13, 700, 0, 1, 0}},
      {"700,0,0,0,0", false, start},
      {"700, 0,0,0", false, start},
      {"1001,0,0,0", false, start},
      {"-1,0,0,0", false, start},
      {"700,0,0,2", false, start},
  };
  for (const StyleCase& c : styles) {
    font = start;
    EXPECT_EQ(ReadFontStyle(c.text, font), c.valid) << c.text;
    EXPECT_EQ(font, c.result) << c.text;
  }
}

}  // namespace
