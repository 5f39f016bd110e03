#include "maps/maps_numbers.h"

#include <charconv>
#include <limits>

namespace {

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of `field`: its sign and its digits (and point).
struct NumberText {
  bool negative = false;
  std::string_view body;  // empty when there is no number
};

NumberText LeadingNumber(std::string_view field, bool allowPoint) {
  std::size_t i = 0;
  while (i < field.size() && IsCSpace(field[i])) ++i;
  NumberText result;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    result.negative = field[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < field.size(); ++i) {
    if (IsDigit(field[i])) {
      ++digits;
    } else if (allowPoint && !point && field[i] == '.') {
      point = true;
    } else {
      break;
    }
  }
  if (digits > 0) result.body = field.substr(start, i - start);
  return result;
}

// Digits of `body` as a magnitude, held at `limit` + 1 so that overflow shows.
std::int64_t Magnitude(std::string_view body, std::int64_t limit) {
  std::int64_t value = 0;
  for (char c : body) {
    value = value * 10 + (c - '0');
    if (value > limit) return limit + 1;
  }
  return value;
}

}  // namespace

std::optional<double> MapsReadDecimal(std::string_view field) {
  const NumberText number = LeadingNumber(field, true);
  if (number.body.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(number.body.data(), number.body.data() + number.body.size(), value, std::chars_format::fixed);
  if (error != std::errc{} || end != number.body.data() + number.body.size()) return std::nullopt;
  return number.negative ? -value : value;
}

std::optional<std::int32_t> MapsReadInt(std::string_view field) {
  const NumberText number = LeadingNumber(field, false);
  if (number.body.empty()) return std::nullopt;
  const std::int64_t limit = number.negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                             : std::numeric_limits<std::int32_t>::max();
  const std::int64_t magnitude = Magnitude(number.body, limit);
  if (magnitude > limit) return std::nullopt;
  return static_cast<std::int32_t>(number.negative ? -magnitude : magnitude);
}

double MapsReadDecimalLenient(std::string_view field) { return MapsReadDecimal(field).value_or(0.0); }

std::int32_t MapsReadIntLenient(std::string_view field) {
  if (const auto value = MapsReadInt(field)) return *value;
  const NumberText number = LeadingNumber(field, false);
  if (number.body.empty()) return 0;
  return number.negative ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}
