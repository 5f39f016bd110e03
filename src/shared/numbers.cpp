#include "shared/numbers.h"

#include <charconv>
#include <cstddef>

namespace {

using number_text::IsDigit;
using number_text::SkipLead;

bool IsHexDigit(char c) { return number_text::DigitValue(c) < 16; }

}  // namespace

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
