#include "shared/numbers.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace {

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a digit in base 16; 16 or more for anything else.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

bool IsHexDigit(char c) { return DigitValue(c) < 16; }

// Skips what the syntax allows before the digits; returns where they start.
std::size_t SkipLead(std::string_view text, const NumberSyntax& syntax, bool& negative) {
  std::size_t i = 0;
  if (syntax.space) {
    while (i < text.size() && IsCSpace(text[i])) ++i;
  }
  negative = false;
  if (syntax.sign && i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  return i;
}

}  // namespace

std::optional<std::int32_t> TextToInt32(std::string_view text, const Int32Rule& rule) {
  bool negative = false;
  std::size_t i = SkipLead(text, rule.syntax, negative);
  if (rule.base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      IsHexDigit(text[i + 2])) {
    i += 2;
  }
  // The magnitude stops growing once it passes the limit, so no digit run
  // can overflow the count.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::numeric_limits<std::int32_t>::max();
  const std::size_t first = i;
  std::uint64_t magnitude = 0;
  if (rule.base == 10) {
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (magnitude <= limit) magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
    }
  } else {
    for (; i < text.size() && DigitValue(text[i]) < rule.base; ++i) {
      if (magnitude <= limit) magnitude = magnitude * static_cast<unsigned>(rule.base) + DigitValue(text[i]);
    }
  }
  if (i == first) return rule.noDigitsIsZero ? std::optional<std::int32_t>(0) : std::nullopt;
  if (rule.syntax.wholeText && i != text.size()) return std::nullopt;
  if (magnitude > limit) {
    if (rule.overflow == Int32Overflow::Refuse) return std::nullopt;
    magnitude = limit;
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<double> TextToDecimal(std::string_view text, const NumberSyntax& syntax) {
  bool negative = false;
  std::size_t i = SkipLead(text, syntax, negative);
  // The digits and one point are found here, so from_chars never sees an
  // exponent, an "inf" or a "nan".
  const std::size_t first = i;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits = true;
    } else if (!point && text[i] == '.') {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (syntax.wholeText && i != text.size()) return std::nullopt;
  double value = 0.0;
  const auto result = std::from_chars(text.data() + first, text.data() + i, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<double> TextToReal(std::string_view text) {
  bool negative = false;
  const std::size_t start = SkipLead(text, NumberSyntax{}, negative);
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  // from_chars takes a '-' of its own: a second sign is no number.
  if (first == last || *first == '+' || *first == '-') return std::nullopt;

  double value = 0.0;
  const bool hexPrefix = last - first >= 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
  const bool hexDigits = hexPrefix && last - first >= 3 &&
                         (IsHexDigit(first[2]) || (first[2] == '.' && last - first >= 4 && IsHexDigit(first[3])));
  // "0x" without hexadecimal digits reads as the 0 before the x.
  const auto result = hexDigits ? std::from_chars(first + 2, last, value, std::chars_format::hex)
                                : std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec != std::errc()) return std::nullopt;
  return negative ? -value : value;
}
