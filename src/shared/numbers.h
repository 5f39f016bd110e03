// Numbers written in texts: the one reader behind the settings values, the
// maps, stands and coordinate texts of the data files, the weather reports
// and the update check. Always the C locale; nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// What may stand around the digits.
struct NumberSyntax {
  // Leading C white space (blank, tab, line feed, vertical tab, form feed,
  // carriage return) is skipped.
  bool space = true;
  // One optional '+' or '-' before the digits.
  bool sign = true;
  // The number must end the text; otherwise whatever follows it is ignored
  // ("12abc" reads 12).
  bool wholeText = false;
};

// What a whole-number reader gives for a value beyond the 32-bit range.
enum class Int32Overflow : unsigned char {
  Refuse,       // nothing
  HoldAtLimit,  // the nearest 32-bit value
};

struct Int32Rule {
  NumberSyntax syntax;
  // 10, or 16: the hexadecimal digits may follow a "0x" or "0X" after the
  // sign (taken only when a hexadecimal digit comes next, so "0xG" reads 0).
  int base = 10;
  Int32Overflow overflow = Int32Overflow::Refuse;
  // A text without digits reads 0 instead of nothing (weather report groups).
  bool noDigitsIsZero = false;
};

// The rules the readers use.
// Settings, maps and stands: the leading number, nothing without digits or
// beyond 32 bits (the stands files' lenient form then takes 0).
inline constexpr Int32Rule kLeadingInt32{};
// Lenient settings and maps values: beyond 32 bits held at the nearest end
// (and 0 without digits, by value_or).
inline constexpr Int32Rule kLeadingInt32HeldAtLimit{{}, 10, Int32Overflow::HoldAtLimit};
// Hexadecimal settings values.
inline constexpr Int32Rule kLeadingHexInt32{{}, 16};
// Weather report groups: 0 without digits, nothing beyond 32 bits.
inline constexpr Int32Rule kReportGroupInt32{{}, 10, Int32Overflow::Refuse, true};

namespace number_text {

inline bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a digit in base 16; 16 or more for anything else.
inline int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Skips what the syntax allows before the digits; returns where they start.
inline std::size_t SkipLead(std::string_view text, const NumberSyntax& syntax, bool& negative) {
  std::size_t i = 0;
  if (syntax.space) {
    while (i < text.size() && IsCSpace(text[i])) ++i;
  }
  negative = false;
  if (syntax.sign && i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  return i;
}

}  // namespace number_text

// A whole number that fits 32 bits. Nothing when no digit is read (unless
// `noDigitsIsZero`), when the value lies beyond 32 bits and the rule refuses
// it, or when the rule asks for the whole text and more follows.
// Inline: the readers call it for every number field, and a returned
// optional built in the caller stays in registers instead of going through
// memory.
inline std::optional<std::int32_t> TextToInt32(std::string_view text, const Int32Rule& rule = kLeadingInt32) {
  using namespace number_text;
  bool negative = false;
  std::size_t i = SkipLead(text, rule.syntax, negative);
  if (rule.base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      DigitValue(text[i + 2]) < 16) {
    i += 2;
  }
  // The magnitude stops growing once it passes the limit, so no digit run
  // can overflow the count.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::uint64_t{0x7fffffff};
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

// Data files (maps, stands, coordinates): digits with at most one decimal
// point (".5" and "7." count), never an exponent, infinity or not-a-number,
// so "52.5E013" reads 52.5 and "0x10" reads 0. Nothing when no digit is read,
// when the value does not fit a double (too large, or so small that it
// underflows) or when the whole text is asked for and more follows.
std::optional<double> TextToDecimal(std::string_view text, const NumberSyntax& syntax = {});

// Settings reals, read as the C library reads a double in the classic
// locale: leading white space, a sign, then a decimal number with optional
// fraction and exponent, "inf"/"infinity"/"nan" in any case, or a "0x"
// hexadecimal number with optional "p" exponent; the rest is ignored.
// Nothing when no number is read or it overflows or underflows a double.
std::optional<double> TextToReal(std::string_view text);
