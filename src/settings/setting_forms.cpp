#include "settings/setting_forms.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "settings/setting_types.h"
#include "shared/state.h"
#include "shared/text.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// A whole number read from the start of a text as strtol reads it.
struct DigitRun {
  bool found = false;     // at least one digit
  bool overflow = false;  // outside the 32-bit range
  std::int64_t value = 0; // within the 32-bit range when !overflow
};

DigitRun ReadDigitRun(std::string_view text, int base) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      DigitValue(text[i + 2]) < 16) {
    i += 2;
  }
  DigitRun run;
  // Magnitudes above 2^32 no longer matter: keep the count from growing.
  constexpr std::int64_t cap = std::int64_t{1} << 33;
  std::int64_t magnitude = 0;
  for (; i < text.size() && DigitValue(text[i]) < base; ++i) {
    run.found = true;
    magnitude = std::min(cap, magnitude * base + DigitValue(text[i]));
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  run.overflow = value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max();
  run.value = value;
  return run;
}

std::optional<int> StrictWholeNumber(std::string_view text, int base) {
  const DigitRun run = ReadDigitRun(text, base);
  if (!run.found || run.overflow) return std::nullopt;
  return static_cast<int>(run.value);
}

bool IsHexDigit(char c) { return DigitValue(c) < 16; }

}  // namespace

std::optional<int> ReadSettingInteger(std::string_view text) { return StrictWholeNumber(text, 10); }

std::optional<int> ReadSettingHexInteger(std::string_view text) { return StrictWholeNumber(text, 16); }

int ReadLenientInteger(std::string_view text) {
  const DigitRun run = ReadDigitRun(text, 10);
  return static_cast<int>(std::clamp<std::int64_t>(run.value, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

std::optional<double> ReadSettingReal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  if (first == last || *first == '+' || *first == '-') return std::nullopt;

  double value = 0.0;
  const bool hexPrefix = last - first >= 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
  const bool hexDigits = hexPrefix && last - first >= 3 &&
                         (IsHexDigit(first[2]) || (first[2] == '.' && last - first >= 4 && IsHexDigit(first[3])));
  if (hexDigits) {
    const auto result = std::from_chars(first + 2, last, value, std::chars_format::hex);
    if (result.ec != std::errc()) return std::nullopt;
  } else {
    // "0x" without hexadecimal digits reads as the 0 before the x.
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc()) return std::nullopt;
  }
  return negative ? -value : value;
}

std::string ReadSettingAddress(std::string_view rawValue) {
  const std::size_t first = rawValue.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = rawValue.find_last_not_of(" \t");
  return std::string(rawValue.substr(first, last - first + 1));
}

std::optional<bool> ReadSettingFlag(std::string_view text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

std::optional<int> ReadSettingChoice(std::string_view text, const std::vector<std::string_view>& choices) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<COLORREF> ReadSettingColour(const std::vector<std::string>& fields) {
  if (fields.size() != 3) return std::nullopt;
  const auto component = [&](std::size_t i) { return std::clamp(ReadLenientInteger(fields[i]), 0, 255); };
  return RGB(component(0), component(1), component(2));
}

bool ReadFontFace(std::string_view text, FontSpec& font) {
  if (text.empty()) return false;
  const auto& fonts = gShared.InstalledFonts;
  if (std::find(fonts.begin(), fonts.end(), text) == fonts.end()) return false;
  font.face = text;
  return true;
}

bool ReadFontSize(std::string_view text, FontSpec& font) {
  const auto size = ReadSettingInteger(text);
  if (!size || *size < 1 || *size > 99) return false;
  font.size = -*size;
  return true;
}

bool ReadFontStyle(std::string_view text, FontSpec& font) {
  std::vector<std::string> pieces;
  SplitString(text, pieces, ",", true);
  if (pieces.size() != 4) return false;
  const int weight = ReadLenientInteger(pieces[0]);
  const auto italic = ReadSettingFlag(pieces[1]);
  const auto underline = ReadSettingFlag(pieces[2]);
  const auto strikeout = ReadSettingFlag(pieces[3]);
  if (weight < 0 || weight > 1000 || !italic || !underline || !strikeout) return false;
  font.weight = weight;
  font.italic = *italic;
  font.underline = *underline;
  font.strikeout = *strikeout;
  return true;
}
