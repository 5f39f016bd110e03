// The subset of the original platform's GDI+ flat interface that the plug-in
// draws translucent colours and pattern fills with: a graphics object made
// from a device context, solid and hatch brushes with alpha, pens with dash
// styles or dash arrays, and integer line, polygon and rectangle drawing.
// Drawing is aliased, as the original's default; the device context's clip
// applies. Every object made here must be deleted (platform/surface.h counts them).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

#ifdef _WIN32

// On Windows this is the system's GDI+ itself, its flat interface brought out
// of the namespace the C++ header puts it in.
#include <gdiplus.h>
using namespace Gdiplus::DllExports;
using Gdiplus::GpGraphics;
using Gdiplus::GpBrush;
using Gdiplus::GpSolidFill;
using Gdiplus::GpHatch;
using Gdiplus::GpPen;
using Gdiplus::GpStatus;
using Gdiplus::GpPoint;
using Gdiplus::ARGB;
using Gdiplus::REAL;
namespace Gdiplus {
inline ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) { return Color::MakeARGB(a, r, g, b); }
}  // namespace Gdiplus

#else

using ARGB = std::uint32_t;  // alpha in the top byte, then red, green, blue
using REAL = float;

namespace Gdiplus {

enum Status {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  NotImplemented = 6,
  WrongState = 8,
  GdiplusNotInitialized = 18,
};

enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2 };

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };

enum DashStyle {
  DashStyleSolid = 0,
  DashStyleDash = 1,
  DashStyleDot = 2,
  DashStyleDashDot = 3,
  DashStyleDashDotDot = 4,
  DashStyleCustom = 5,
};

// The 53 hatch styles, 8 x 8 pixel patterns (0 to 5 as the GDI hatches).
enum HatchStyle {
  HatchStyleHorizontal = 0,
  HatchStyleVertical = 1,
  HatchStyleForwardDiagonal = 2,
  HatchStyleBackwardDiagonal = 3,
  HatchStyleCross = 4,
  HatchStyleDiagonalCross = 5,
  HatchStyle05Percent = 6,
  HatchStyle10Percent = 7,
  HatchStyle20Percent = 8,
  HatchStyle25Percent = 9,
  HatchStyle30Percent = 10,
  HatchStyle40Percent = 11,
  HatchStyle50Percent = 12,
  HatchStyle60Percent = 13,
  HatchStyle70Percent = 14,
  HatchStyle75Percent = 15,
  HatchStyle80Percent = 16,
  HatchStyle90Percent = 17,
  HatchStyleLightDownwardDiagonal = 18,
  HatchStyleLightUpwardDiagonal = 19,
  HatchStyleDarkDownwardDiagonal = 20,
  HatchStyleDarkUpwardDiagonal = 21,
  HatchStyleWideDownwardDiagonal = 22,
  HatchStyleWideUpwardDiagonal = 23,
  HatchStyleLightVertical = 24,
  HatchStyleLightHorizontal = 25,
  HatchStyleNarrowVertical = 26,
  HatchStyleNarrowHorizontal = 27,
  HatchStyleDarkVertical = 28,
  HatchStyleDarkHorizontal = 29,
  HatchStyleDashedDownwardDiagonal = 30,
  HatchStyleDashedUpwardDiagonal = 31,
  HatchStyleDashedHorizontal = 32,
  HatchStyleDashedVertical = 33,
  HatchStyleSmallConfetti = 34,
  HatchStyleLargeConfetti = 35,
  HatchStyleZigZag = 36,
  HatchStyleWave = 37,
  HatchStyleDiagonalBrick = 38,
  HatchStyleHorizontalBrick = 39,
  HatchStyleWeave = 40,
  HatchStylePlaid = 41,
  HatchStyleDivot = 42,
  HatchStyleDottedGrid = 43,
  HatchStyleDottedDiamond = 44,
  HatchStyleShingle = 45,
  HatchStyleTrellis = 46,
  HatchStyleSphere = 47,
  HatchStyleSmallGrid = 48,
  HatchStyleSmallCheckerBoard = 49,
  HatchStyleLargeCheckerBoard = 50,
  HatchStyleOutlinedDiamond = 51,
  HatchStyleSolidDiamond = 52,
  HatchStyleTotal = 53,
};

constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
  return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) |
         (static_cast<ARGB>(g) << 8) | static_cast<ARGB>(b);
}

struct GdiplusStartupInput {
  std::uint32_t GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};
struct GdiplusStartupOutput {
  void* NotificationHook = nullptr;
  void* NotificationUnhook = nullptr;
};

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

}  // namespace Gdiplus

using GpStatus = Gdiplus::Status;

struct GpPoint {
  INT X = 0;
  INT Y = 0;
};

// The objects behind the flat interface's handles.
class GpGraphics {
 public:
  explicit GpGraphics(HDC dc) : dc(dc) {}
  HDC dc;
};

class GpBrush {
 public:
  GpBrush(bool hatched, int hatch, ARGB foreground, ARGB background)
      : hatched(hatched), hatch(hatch), foreground(foreground), background(background) {}
  virtual ~GpBrush() = default;
  bool hatched;
  int hatch;        // Gdiplus::HatchStyle of a hatch brush
  ARGB foreground;  // the colour of a solid brush
  ARGB background;
};
class GpSolidFill : public GpBrush {
 public:
  explicit GpSolidFill(ARGB colour) : GpBrush(false, 0, colour, 0) {}
};
class GpHatch : public GpBrush {
 public:
  GpHatch(int style, ARGB foreground, ARGB background)
      : GpBrush(true, style, foreground, background) {}
};

class GpPen {
 public:
  GpPen(ARGB colour, REAL width) : colour(colour), width(width) {}
  ARGB colour;
  REAL width;
  int dashStyle = Gdiplus::DashStyleSolid;
  std::vector<REAL> dashes;  // the custom dash array, in pen widths
};

GpStatus GdipCreateFromHDC(HDC dc, GpGraphics** graphics);
GpStatus GdipDeleteGraphics(GpGraphics* graphics);

GpStatus GdipCreateSolidFill(ARGB colour, GpSolidFill** brush);
GpStatus GdipSetSolidFillColor(GpSolidFill* brush, ARGB colour);
GpStatus GdipCreateHatchBrush(Gdiplus::HatchStyle style, ARGB foreground, ARGB background,
                              GpHatch** brush);
GpStatus GdipDeleteBrush(GpBrush* brush);

GpStatus GdipCreatePen1(ARGB colour, REAL width, Gdiplus::Unit unit, GpPen** pen);
GpStatus GdipSetPenColor(GpPen* pen, ARGB colour);
GpStatus GdipSetPenWidth(GpPen* pen, REAL width);
GpStatus GdipSetPenDashStyle(GpPen* pen, Gdiplus::DashStyle style);
// Dash and gap lengths in multiples of the pen width; sets the custom dash style.
GpStatus GdipSetPenDashArray(GpPen* pen, const REAL* dashes, INT count);
GpStatus GdipDeletePen(GpPen* pen);

GpStatus GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2);
GpStatus GdipDrawLinesI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count);
GpStatus GdipDrawPolygonI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count);
GpStatus GdipFillPolygonI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count,
                          Gdiplus::FillMode fillMode);
GpStatus GdipDrawRectangleI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width,
                            INT height);
GpStatus GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width,
                            INT height);

#endif  // _WIN32
