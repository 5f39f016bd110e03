// The GDI+ subset: graphics objects over device contexts, brushes and pens,
// and integer drawing, each call becoming a record on the context's surface.
#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "platform/gdiplus.h"
#include "platform/impl/drawing.h"

namespace platform {

namespace {

// Every live GDI+ graphics, brush and pen, kept by address under one mutex. Each call looks its
// handle up here before using it, so a deleted or unknown pointer gets InvalidParameter and is
// never dereferenced.
struct PlusRegistry {
  std::mutex mutex;
  std::unordered_set<const void*> graphics, brushes, pens;
};

PlusRegistry& Plus() {
  // The registry is made once and never destroyed, so it stays usable during static destruction
  // whatever order objects are torn down in.
  static PlusRegistry* registry = new PlusRegistry;
  return *registry;
}

template <typename T>
T* Add(std::unordered_set<const void*>& set, T* object) {
  std::lock_guard lock(Plus().mutex);
  set.insert(object);
  return object;
}

bool Has(const std::unordered_set<const void*>& set, const void* object) {
  std::lock_guard lock(Plus().mutex);
  // A null object is never a member, so Has(set, nullptr) is false without a lookup.
  return object && set.count(object) != 0;
}

template <typename T>
GpStatus Remove(std::unordered_set<const void*>& set, T* object) {
  {
    std::lock_guard lock(Plus().mutex);
    // The object is erased under the lock but deleted outside it. Only a pointer found in the set
    // is deleted, so deleting the same handle twice frees it once; the second call returns
    // InvalidParameter.
    if (!object || set.erase(object) == 0) return Gdiplus::InvalidParameter;
  }
  delete object;
  return Gdiplus::Ok;
}

// Copies the pen's state into plain record data, so the record keeps what was drawn with even if
// the pen is changed or deleted afterwards.
PlusPenData PenOf(const GpPen& pen) {
  PlusPenData d;
  d.colour = pen.colour;
  d.width = pen.width;
  d.dashStyle = pen.dashStyle;
  d.dashes = pen.dashes;
  return d;
}

PlusBrushData BrushOf(const GpBrush& brush) {
  PlusBrushData d;
  d.hatched = brush.hatched;
  d.hatch = brush.hatch;
  d.foreground = brush.foreground;
  d.background = brush.background;
  return d;
}

// Records an operation on the graphics' device context.
GpStatus Draw(GpGraphics* graphics, DrawOp op, const GpPen* pen, const GpBrush* brush,
              const GpPoint* points, INT count, RECT rect, int fillMode) {
  // The checks run in order: graphics, then pen and brush when given, then points. A count of 0
  // with null points is accepted, which is how the rectangle calls pass no points.
  if (!Has(Plus().graphics, graphics)) return Gdiplus::InvalidParameter;
  if (pen && !Has(Plus().pens, pen)) return Gdiplus::InvalidParameter;
  if (brush && !Has(Plus().brushes, brush)) return Gdiplus::InvalidParameter;
  if (count < 0 || (count > 0 && !points)) return Gdiplus::InvalidParameter;
  // The graphics only holds an HDC. That context may have been deleted since the graphics was
  // made, so it is checked again on every draw.
  DeviceContext* dc = CheckedDc(graphics->dc);
  if (!dc) return Gdiplus::InvalidParameter;
  // This is either the context's scratch record or its painting queue's next slot. Resizing reuses
  // the slot's earlier capacity.
  DrawRecord& r = StateRecord(*dc, op);
  r.points.resize(static_cast<std::size_t>(count));
  for (INT i = 0; i < count; ++i) r.points[i] = POINT{points[i].X, points[i].Y};
  r.rect = rect;
  r.fillMode = fillMode;
  if (pen) r.plusPen = PenOf(*pen);
  if (brush) r.plusBrush = BrushOf(*brush);
  // Only the scratch record carries this flag. It marks that the scratch now holds GDI+ pen or
  // brush data, to be reset before the next call uses it.
  if (&r == &dc->scratch.record) dc->scratchPlusSet = pen || brush;
  // A scratch record is stored by EmitKept. A queue slot is just counted, and the queue is painted
  // once it reaches a run of 64.
  Emit(*dc, std::move(r));
  return Gdiplus::Ok;
}

}  // namespace

LiveObjectCounts LivePlusObjects() {
  std::lock_guard lock(Plus().mutex);
  LiveObjectCounts c;
  c.plusGraphics = static_cast<int>(Plus().graphics.size());
  c.plusBrushes = static_cast<int>(Plus().brushes.size());
  c.plusPens = static_cast<int>(Plus().pens.size());
  return c;
}

}  // namespace platform

using namespace platform;

namespace Gdiplus {

// Startup only checks its pointers and hands out token 1; the output is ignored. No creation call
// checks for startup, and shutdown does nothing.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput*) {
  if (!token || !input) return InvalidParameter;
  *token = 1;
  return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

}  // namespace Gdiplus

GpStatus GdipCreateFromHDC(HDC dc, GpGraphics** graphics) {
  if (!graphics || !CheckedDc(dc)) return Gdiplus::InvalidParameter;
  *graphics = Add(Plus().graphics, new GpGraphics(dc));
  return Gdiplus::Ok;
}

GpStatus GdipDeleteGraphics(GpGraphics* graphics) { return Remove(Plus().graphics, graphics); }

GpStatus GdipCreateSolidFill(ARGB colour, GpSolidFill** brush) {
  if (!brush) return Gdiplus::InvalidParameter;
  *brush = Add(Plus().brushes, new GpSolidFill(colour));
  return Gdiplus::Ok;
}

// The lookup uses the brushes set, which also holds hatch brushes. Given a hatch brush, this call
// changes its foreground.
GpStatus GdipSetSolidFillColor(GpSolidFill* brush, ARGB colour) {
  if (!Has(Plus().brushes, brush)) return Gdiplus::InvalidParameter;
  brush->foreground = colour;
  return Gdiplus::Ok;
}

GpStatus GdipCreateHatchBrush(Gdiplus::HatchStyle style, ARGB foreground, ARGB background,
                              GpHatch** brush) {
  // Accepts styles 0 to 52: HatchStyleTotal (53) is one past the last.
  if (!brush || style < Gdiplus::HatchStyleHorizontal || style >= Gdiplus::HatchStyleTotal)
    return Gdiplus::InvalidParameter;
  *brush = Add(Plus().brushes, new GpHatch(style, foreground, background));
  return Gdiplus::Ok;
}

GpStatus GdipDeleteBrush(GpBrush* brush) { return Remove(Plus().brushes, brush); }

GpStatus GdipCreatePen1(ARGB colour, REAL width, Gdiplus::Unit, GpPen** pen) {
  // The negated comparison also rejects a NaN width; the accepted range is 0 to 10000.
  if (!pen || !(width >= 0) || width > 10000) return Gdiplus::InvalidParameter;
  *pen = Add(Plus().pens, new GpPen(colour, width));
  return Gdiplus::Ok;
}

GpStatus GdipSetPenColor(GpPen* pen, ARGB colour) {
  if (!Has(Plus().pens, pen)) return Gdiplus::InvalidParameter;
  pen->colour = colour;
  return Gdiplus::Ok;
}

GpStatus GdipSetPenWidth(GpPen* pen, REAL width) {
  if (!Has(Plus().pens, pen) || !(width >= 0) || width > 10000) return Gdiplus::InvalidParameter;
  pen->width = width;
  return Gdiplus::Ok;
}

GpStatus GdipSetPenDashStyle(GpPen* pen, Gdiplus::DashStyle style) {
  if (!Has(Plus().pens, pen) || style < Gdiplus::DashStyleSolid || style > Gdiplus::DashStyleCustom)
    return Gdiplus::InvalidParameter;
  pen->dashStyle = style;
  return Gdiplus::Ok;
}

GpStatus GdipSetPenDashArray(GpPen* pen, const REAL* dashes, INT count) {
  // Between 1 and 64 dashes are accepted, each from 0 to 10000, with NaN rejected. All are checked
  // before anything is assigned, so a failed call leaves the pen unchanged.
  if (!Has(Plus().pens, pen) || !dashes || count <= 0 || count > 64) return Gdiplus::InvalidParameter;
  for (INT i = 0; i < count; ++i)
    if (!(dashes[i] >= 0) || dashes[i] > 10000) return Gdiplus::InvalidParameter;
  pen->dashes.assign(dashes, dashes + count);
  pen->dashStyle = Gdiplus::DashStyleCustom;
  return Gdiplus::Ok;
}

GpStatus GdipDeletePen(GpPen* pen) { return Remove(Plus().pens, pen); }

GpStatus GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2) {
  // A single line is drawn as a two-point polyline.
  const GpPoint points[2] = {{x1, y1}, {x2, y2}};
  return GdipDrawLinesI(graphics, pen, points, 2);
}

GpStatus GdipDrawLinesI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count) {
  if (!pen || count < 2) return Gdiplus::InvalidParameter;
  return Draw(graphics, DrawOp::PlusDrawLines, pen, nullptr, points, count, RECT{}, ALTERNATE);
}

GpStatus GdipDrawPolygonI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count) {
  if (!pen || count < 2) return Gdiplus::InvalidParameter;
  return Draw(graphics, DrawOp::PlusDrawPolygon, pen, nullptr, points, count, RECT{}, ALTERNATE);
}

GpStatus GdipFillPolygonI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count,
                          Gdiplus::FillMode fillMode) {
  if (!brush || count < 1) return Gdiplus::InvalidParameter;
  // Any fill mode other than FillModeWinding is recorded as ALTERNATE.
  return Draw(graphics, DrawOp::PlusFillPolygon, nullptr, brush, points, count, RECT{},
              fillMode == Gdiplus::FillModeWinding ? WINDING : ALTERNATE);
}

GpStatus GdipDrawRectangleI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height) {
  if (!pen) return Gdiplus::InvalidParameter;
  // Width and height become right and bottom edges: x=10, width=5 gives left 10, right 15.
  return Draw(graphics, DrawOp::PlusDrawRectangle, pen, nullptr, nullptr, 0,
              RECT{x, y, x + width, y + height}, ALTERNATE);
}

GpStatus GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
  if (!brush) return Gdiplus::InvalidParameter;
  return Draw(graphics, DrawOp::PlusFillRectangle, nullptr, brush, nullptr, 0,
              RECT{x, y, x + width, y + height}, ALTERNATE);
}
