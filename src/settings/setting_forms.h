// Value forms of the settings files: the number conversions and the checks
// that the key handlers share. Numbers read as the C library reads them in
// the classic locale: leading white space skipped, the number taken from the
// start of the text, whatever follows ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

struct FontSpec;

// Decimal whole number (optional sign, digits). Empty when no digit can be
// read or the number lies outside the 32-bit range.
std::optional<int> ReadSettingInteger(std::string_view text);
// As ReadSettingInteger, in base 16 with an optional "0x" prefix.
std::optional<int> ReadSettingHexInteger(std::string_view text);
// Like ReadSettingInteger, but never fails: no digits read as 0, a number
// beyond the 32-bit range as the nearest end of it.
int ReadLenientInteger(std::string_view text);
// Decimal number with optional fraction and exponent, infinity, not-a-number
// or a "0x" hexadecimal number. Empty when no number can be read or it
// overflows or underflows a double.
std::optional<double> ReadSettingReal(std::string_view text);

// An address or file path written after the "=": the raw value without the
// blanks and tabs around it.
std::string ReadSettingAddress(std::string_view rawValue);

// Exactly "0" or "1".
std::optional<bool> ReadSettingFlag(std::string_view text);
// The position of the text in `choices`, compared whole.
std::optional<int> ReadSettingChoice(std::string_view text, const std::vector<std::string_view>& choices);
// Exactly three pieces red, green, blue; each a lenient integer clamped to 0..255.
std::optional<COLORREF> ReadSettingColour(const std::vector<std::string>& fields);

// The three keys of a font: the face must be an installed font family,
// exactly; the size 1 to 99 (stored negated); the style four pieces: weight
// 0 to 1000 (lenient) and italic, underline, strikeout each "0" or "1".
// Each writes only its part of `font`, and only when the value is valid.
bool ReadFontFace(std::string_view text, FontSpec& font);
bool ReadFontSize(std::string_view text, FontSpec& font);
bool ReadFontStyle(std::string_view text, FontSpec& font);
