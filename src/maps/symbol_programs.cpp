#include "maps/symbol_programs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

enum SymbolCode {
  kMoveTo = 1,
  kLineTo = 2,
  kSetPixel = 3,
  kArc = 4,
  kFillArc = 5,
  kEllipse = 6,
  kPolygon = 7,
  kFillRect = 8,
  kFullArc = 9,
};

// Operands each code needs after the code itself.
std::size_t OperandsOf(int code) {
  switch (code) {
    case kMoveTo:
    case kLineTo:
    case kSetPixel:
      return 2;
    case kArc:
    case kFillArc:
      return 6;
    case kEllipse:
    case kFullArc:
    case kFillRect:
      return 4;
    case kPolygon:
      return 2;  // at least one point
    default:
      return 0;
  }
}

// Operands come from data files and are not limited: sums are taken in 64
// bits and held well inside the 32-bit pixel range.
int Px(std::int64_t value) {
  constexpr std::int64_t kLimit = 100000000;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// The pixel at `degrees` on the ellipse around (cx, cy).
POINT PointOnEllipse(int cx, int cy, int rx, int ry, int degrees) {
  const double t = degrees * (std::numbers::pi / 180.0);
  return POINT{Px(cx + std::llround(std::cos(t) * rx)), Px(cy - std::llround(std::sin(t) * ry))};
}

// An ellipse's box (cx - rx, cy - ry, cx + rx + 1, cy + ry + 1).
RECT EllipseBox(int cx, int cy, std::int64_t rx, std::int64_t ry) {
  return RECT{Px(cx - rx), Px(cy - ry), Px(cx + rx + 1), Px(cy + ry + 1)};
}

// The brush of the filling operations, selected by the caller already or
// selected at each fill.
struct SymbolFill {
  HBRUSH brush = nullptr;
  bool selected = false;
};

void SelectFill(HDC dc, const SymbolFill& fill) {
  if (!fill.selected) SelectObject(dc, fill.brush);
}

// A polygon operation: pairs after the code; an odd last value has no
// partner. Apart from the program's loop, whose other operations need none
// of its room.
void SymbolPolygon(HDC dc, const std::int32_t* op, std::size_t size, int x, int y) {
  const std::size_t count = (size - 1) / 2;
  // Most polygons are small: no allocation for them.
  std::array<POINT, 32> smallPolygon;
  std::vector<POINT> largePolygon;
  POINT* points = smallPolygon.data();
  if (count > smallPolygon.size()) {
    largePolygon.resize(count);
    points = largePolygon.data();
  }
  for (std::size_t i = 0; i < count; ++i) {
    points[i] = POINT{Px(std::int64_t{x} + op[1 + 2 * i]), Px(std::int64_t{y} + op[2 + 2 * i])};
  }
  Polygon(dc, points, static_cast<int>(count));
}

void RunSymbolProgram(HDC dc, const SymbolProgram& program, int x, int y, COLORREF pixelColour,
                      const SymbolFill& fill) {
  // Each operation is its length, then its code and operands.
  const std::int32_t* w = program.Words().data();
  const std::int32_t* const end = w + program.Words().size();
  // The pen starts at the anchor; a program that starts with a move places
  // it there itself.
  const bool startsWithMove = w != end && static_cast<std::size_t>(w[0]) >= 1 + OperandsOf(kMoveTo) && w[1] == kMoveTo;
  if (!startsWithMove) MoveToEx(dc, x, y, nullptr);
  for (; w != end; w += 1 + w[0]) {
    const auto size = static_cast<std::size_t>(w[0]);
    const std::int32_t* op = w + 1;
    if (size == 0) continue;
    const int code = op[0];
    if (OperandsOf(code) == 0 || size < 1 + OperandsOf(code)) continue;
    const int cx = Px(std::int64_t{x} + op[1]);
    const int cy = Px(std::int64_t{y} + op[2]);
    switch (code) {
      case kMoveTo:
        MoveToEx(dc, cx, cy, nullptr);
        break;
      case kLineTo:
        LineTo(dc, cx, cy);
        break;
      case kSetPixel:
        SetPixelV(dc, cx, cy, pixelColour);
        break;
      case kArc:
      case kFillArc: {
        const RECT box = EllipseBox(cx, cy, op[3], op[4]);
        const POINT start = PointOnEllipse(cx, cy, op[3], op[4], op[5]);
        const POINT end = PointOnEllipse(cx, cy, op[3], op[4], op[6]);
        if (code == kArc) {
          Arc(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        } else {
          SelectFill(dc, fill);
          Pie(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        }
        break;
      }
      case kEllipse: {
        const RECT box = EllipseBox(cx, cy, op[3], op[4]);
        SelectFill(dc, fill);
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        break;
      }
      case kPolygon:
        SelectFill(dc, fill);
        SymbolPolygon(dc, op, size, x, y);
        break;
      case kFillRect: {
        const RECT rect{cx, cy, Px(std::int64_t{x} + op[3] + 1), Px(std::int64_t{y} + op[4] + 1)};
        FillRect(dc, &rect, fill.brush);
        break;
      }
      case kFullArc: {
        const RECT box = EllipseBox(cx, cy, op[3], op[4]);
        const int startX = Px(std::int64_t{cx} + op[3]);
        Arc(dc, box.left, box.top, box.right, box.bottom, startX, cy, startX, cy);
        break;
      }
    }
  }
}

}  // namespace

void RunMapSymbol(HDC dc, const SymbolProgram& ops, COLORREF lineColour, HBRUSH fillBrush, int x, int y) {
  RunSymbolProgram(dc, ops, x, y, lineColour, SymbolFill{fillBrush, true});
}

void DrawMapSymbol(HDC dc, const SymbolProgram& ops, COLORREF lineColour, COLORREF fillColour, int x, int y) {
  const HPEN pen = CreatePen(PS_SOLID, 1, lineColour);
  const HBRUSH brush = CreateSolidBrush(fillColour);
  const HPEN previousPen = SelectObject(dc, pen);
  const HBRUSH previousBrush = SelectObject(dc, brush);
  RunMapSymbol(dc, ops, lineColour, brush, x, y);
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void DrawTargetSymbol(HDC dc, const SymbolProgram& ops, HPEN pen, HBRUSH brush, COLORREF pixelColour, int x,
                      int y) {
  SelectObject(dc, pen);
  RunSymbolProgram(dc, ops, x, y, pixelColour, SymbolFill{brush, false});
}

void DrawTick(HDC dc, HPEN pen, int x, int y, double scale) {
  SelectObject(dc, pen);
  MoveToEx(dc, x - static_cast<int>(std::lround(3 * scale)), y - static_cast<int>(std::lround(5 * scale)), nullptr);
  LineTo(dc, x, y);
  LineTo(dc, x + static_cast<int>(std::lround(5 * scale)), y - static_cast<int>(std::lround(10 * scale)));
}
