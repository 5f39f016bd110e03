// Value types that several settings share.
#pragma once

#include <string>

// One font setting: the three keys <prefix>Font, <prefix>FontSize and
// <prefix>FontStyle fill one record together.
struct FontSpec {
  std::string face;
  // The negative of the size in the settings: the character height a font
  // is created with.
  int size = 0;
  int weight = 0;  // 0 to 1000
  int italic = 0;
  int underline = 0;
  int strikeout = 0;

  bool operator==(const FontSpec&) const = default;
};
