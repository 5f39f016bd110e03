// Value types that several settings share.
#pragma once

#include <string>

#include "platform/types.h"

// The colour value that means no colour is set.
inline constexpr COLORREF ColourNotSet = 999999999;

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

// System_TagColor: whether the plug-in's tag items colour the host's tags by
// flight-plan state, and the colour they give where they choose their own.
struct TagColourSetting {
  int Switch = 0;  // 0 off, 1 on
  COLORREF Colour = RGB(124, 1, 124);

  bool operator==(const TagColourSetting&) const = default;
};

// The rotation of an inset window's picture: degrees clockwise, or, with
// `Auto`, the orientation of the main display.
struct WindowRotation {
  bool Auto = false;
  double Degrees = 0.0;

  bool operator==(const WindowRotation&) const = default;
};

// A tool window's setting (runway configuration, RVR, QNH, METAR, clock):
// open flag and top-left corner in pixels; the METAR window's global also
// keeps the size a display gives the window when it has no corner of its own.
struct ToolWindowSetting {
  bool Open = false;
  int Left = 100;
  int Top = 100;
  int Width = 200;
  int Height = 100;

  bool operator==(const ToolWindowSetting&) const = default;
};
