// Basic types of the operating-system interface the plug-in was written
// against: colours, points, rectangles and the handles of drawing surfaces
// and windows. Shared by the host interface and the drawing layer.
#pragma once

#include <cstdint>

#ifdef _WIN32
// On Windows these are the system's own types.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// Leftovers of 16-bit Windows that would swallow ordinary names.
#undef near
#undef far
#else

// A colour: red in the lowest byte, then green, then blue.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Integer types of the original platform's interfaces.
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = int;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Screen coordinates are 32-bit, as on the original platform.
struct POINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct SIZE {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

namespace platform {
class DeviceContext;
class Window;
}  // namespace platform

// Handle of a device context (a drawing surface with its selected objects).
using HDC = platform::DeviceContext*;
// Handle of a window.
using HWND = platform::Window*;

#endif  // _WIN32
