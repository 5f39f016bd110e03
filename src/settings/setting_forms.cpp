/*
 * Turns the text of one settings value into a checked number, flag, choice, colour or font part.
 * The integer and real readers pass the text on to TextToInt32 or TextToReal, each with its own
 * reading mode, and the colour and font-style readers are built on the lenient integer and flag
 * readers. The font readers fill the caller's FontSpec, and the face check searches the installed
 * font list in gShared, so no face is accepted while that list is empty.
 */
#include "settings/setting_forms.h"

#include <algorithm>

#include "settings/setting_types.h"
#include "shared/numbers.h"
#include "shared/state.h"
#include "shared/text.h"

std::optional<int> ReadSettingInteger(std::string_view text) { return TextToInt32(text); }

std::optional<int> ReadSettingHexInteger(std::string_view text) { return TextToInt32(text, kLeadingHexInt32); }

int ReadLenientInteger(std::string_view text) {
  // A held-at-limit read is empty only when no digit is found, so "abc" gives 0 while "12abc"
  // gives 12.
  return TextToInt32(text, kLeadingInt32HeldAtLimit).value_or(0);
}

std::optional<double> ReadSettingReal(std::string_view text) { return TextToReal(text); }

std::string ReadSettingAddress(std::string_view rawValue) {
  // Only blanks and tabs count as padding, so "  abc \t" gives "abc", and a value made only of
  // padding gives an empty string.
  const std::size_t first = rawValue.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = rawValue.find_last_not_of(" \t");
  return std::string(rawValue.substr(first, last - first + 1));
}

std::optional<bool> ReadSettingFlag(std::string_view text) {
  // The comparison is exact, so " 1", "1 " and "01" are all refused.
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

std::optional<int> ReadSettingChoice(std::string_view text, const std::vector<std::string_view>& choices) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // When a choice is listed twice, the first position wins; the match is case-sensitive.
    if (choices[i] == text) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<COLORREF> ReadSettingColour(const std::vector<std::string>& fields) {
  if (fields.size() != 3) return std::nullopt;
  // Because each piece is read leniently and then clamped, "300" gives 255, "-5" gives 0 and "x"
  // gives 0. The only way this reader can fail is a piece count other than three.
  const auto component = [&](std::size_t i) { return std::clamp(ReadLenientInteger(fields[i]), 0, 255); };
  return RGB(component(0), component(1), component(2));
}

bool ReadFontFace(std::string_view text, FontSpec& font) {
  if (text.empty()) return false;
  const auto& fonts = gShared.InstalledFonts;
  // The face must equal a list entry exactly, so a different letter case is refused and `font`
  // stays untouched.
  if (std::find(fonts.begin(), fonts.end(), text) == fonts.end()) return false;
  font.face = text;
  return true;
}

bool ReadFontSize(std::string_view text, FontSpec& font) {
  const auto size = ReadSettingInteger(text);
  if (!size || *size < 1 || *size > 99) return false;
  // For example, "12" is stored as -12, while "0" and "100" are refused.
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
  // Every piece is checked before any field is written, so a bad flag leaves all of `font` as it
  // was. Weight is read leniently, so "bold,0,0,0" is accepted with weight 0, whereas "700,1,0,2"
  // is refused.
  if (weight < 0 || weight > 1000 || !italic || !underline || !strikeout) return false;
  font.weight = weight;
  font.italic = *italic;
  font.underline = *underline;
  font.strikeout = *strikeout;
  return true;
}
