// Device-context state and the drawing calls: each call becomes a DrawRecord
// carrying the context's state, which the target keeps (recording) and
// rasterises (cairo).
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <utility>

#include "platform/impl/drawing.h"
#include "platform/impl/text_layout.h"

namespace platform {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// Works on right and bottom as exclusive edges. Boxes that do not overlap give a rectangle with
// left >= right or top >= bottom, which callers treat as empty. For example, {0,0,10,10} and
// {5,5,20,20} give {5,5,10,10}.
RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Shifts every coordinate a record holds, its clip included, so that a source record lands where
// BitBlt places it. Radii, angles and sizes are left alone because a shift does not change them.
void Translate(DrawRecord& r, int dx, int dy) {
  for (POINT& p : r.points) {
    p.x += dx;
    p.y += dy;
  }
  OffsetRect(&r.rect, dx, dy);
  OffsetRect(&r.clip, dx, dy);
  r.radial1.x += dx;
  r.radial1.y += dy;
  r.radial2.x += dx;
  r.radial2.y += dy;
  r.centreX += dx;
  r.centreY += dy;
}

// Parametric angle (degrees, counter-clockwise) where the ray from the
// ellipse's centre through the point meets the ellipse.
double RayAngle(const DrawRecord& r, POINT p) {
  // Screen y grows downward, so dy is flipped to make angles run counter-clockwise.
  const double dx = p.x - r.centreX;
  const double dy = r.centreY - p.y;
  if (dx == 0 && dy == 0) return 0;
  // Each offset is scaled by the other axis's radius: for x = rx·cos t and y = ry·sin t, tan t =
  // (dy·rx)/(dx·ry). The 0.5 floor keeps a zero radius from zeroing both terms. For example, with
  // rx=10, ry=5 and a point 10 right of and 5 above the centre, atan2(50, 50) gives 45°.
  return std::atan2(dy * std::max(r.radiusX, 0.5), dx * std::max(r.radiusY, 0.5)) * kDegrees;
}

// Right and bottom are exclusive, so the centre and radii are taken from the last included pixel.
// The box 0..11 gives centre 5 and radius 5. Boxes one pixel wide or less clamp the radius to 0.
// The full 360° sweep is the default, and Arc and Pie overwrite it.
void SetBoxCurve(DrawRecord& r, int left, int top, int right, int bottom) {
  r.rect = RECT{left, top, right, bottom};
  r.centreX = (left + right - 1) / 2.0;
  r.centreY = (top + bottom - 1) / 2.0;
  r.radiusX = std::max(0.0, (right - left - 1) / 2.0);
  r.radiusY = std::max(0.0, (bottom - top - 1) / 2.0);
  r.startDegrees = 0;
  r.sweepDegrees = 360;
}

void SetArcRays(DrawRecord& r, int x1, int y1, int x2, int y2) {
  r.radial1 = POINT{x1, y1};
  r.radial2 = POINT{x2, y2};
  const double start = RayAngle(r, r.radial1);
  // The sweep runs counter-clockwise from the first ray to the second and is brought into (0,
  // 360]. Equal rays give 360, the whole ellipse. A start of 350 with an end of 10 gives -340,
  // which becomes 20.
  double sweep = RayAngle(r, r.radial2) - start;
  while (sweep <= 0) sweep += 360;
  while (sweep > 360) sweep -= 360;
  r.startDegrees = start;
  r.sweepDegrees = sweep;
}

// Places a text at (x, y) by the alignment: the box it covers.
RECT TextBox(int x, int y, UINT align, int width, const FontMetrics& m) {
  int left = x;
  // Masking with TA_CENTER yields left (0), right or centre. Masking with TA_BASELINE yields top
  // (0), bottom or baseline. For example, x=100 with width 40 centred gives left 80, and the
  // baseline with ascent 12 puts the top at y-12.
  switch (align & TA_CENTER) {
    case TA_CENTER: left = x - width / 2; break;
    case TA_RIGHT: left = x - width; break;
    default: break;
  }
  int top = y;
  switch (align & TA_BASELINE) {
    case TA_BASELINE: top = y - m.ascent; break;
    case TA_BOTTOM: top = y - m.height; break;
    default: break;
  }
  return RECT{left, top, left + width, top + m.height};
}

// ---- DrawText layout ----

// A record's points set in place: the reused list keeps its room, and no
// element-wise copy runs for these few.
void SetPoints(DrawRecord& r, POINT a) {
  // resize on a reused vector keeps its capacity, so a record that is made again does not
  // allocate.
  r.points.resize(1);
  r.points[0] = a;
}

void SetPoints(DrawRecord& r, POINT a, POINT b) {
  r.points.resize(2);
  r.points[0] = a;
  r.points[1] = b;
}

}  // namespace

// StateRecord sets every field of a record that is kept, and of one that is
// only painted what painting reads (Painted): a field that is added to
// DrawRecord must be reset there too.
#if defined(__x86_64__)
static_assert(sizeof(DrawRecord) == 448, "reset the new DrawRecord field in StateRecord");
#endif

namespace {

// The operation, and what the calls set back to the defaults: each call then
// sets what it draws.
void ResetGeometry(DrawRecord& r, DrawOp op) {
  // Pen, brush, font, text state, clip and the GDI+ and blit fields are not touched here. The
  // callers set them from the context.
  r.op = op;
  r.points.clear();
  r.rect = RECT{};
  r.radial1 = POINT{};
  r.radial2 = POINT{};
  r.corner = SIZE{};
  r.centreX = r.centreY = r.radiusX = r.radiusY = 0;
  r.startDegrees = r.sweepDegrees = 0;
  r.colour = 0;
  r.edge = 0;
  r.edgeFlags = 0;
  r.text.clear();
}

// An object's data in a held record's field, copied only when the record
// holds another object's; no object: the defaults. The data are plain bytes.
static_assert(std::is_trivially_copyable_v<PenData> && std::is_trivially_copyable_v<BrushData> &&
              std::is_trivially_copyable_v<LOGFONTA>);

// held is the serial of the object whose data the field already holds, so data is copied only when
// a different object is drawn with. A null object stores serial 0 and default data.
template <typename Object, typename Data>
[[gnu::always_inline]] inline void HoldData(std::uint64_t& held, const Object* object, Data& field) {
  if (object) {
    const std::uint64_t serial = object->Serial();
    if (held == serial) [[likely]] return;
    held = serial;
    field = object->data;
  } else {
    held = 0;
    field = Data{};
  }
}

// A record that is only painted is made in the painting queue, with the
// context's state that painting it reads. Its geometry is what the call sets
// (every call sets what painting its operation reads, the points included)
// over an earlier record's.
[[gnu::always_inline]] inline DrawRecord& QueuedStateRecord(DeviceContext& dc, Target& t, DrawOp op,
                                                            const Brush* brush) {
  // The queue slot is reused, so its fields still hold an earlier record's values. Only the state
  // that Painted(op) says painting reads is refreshed, and each slot keeps its own held serials.
  HeldRecord& slot = NextQueueSlot(t);
  DrawRecord& r = slot.record;
  r.op = op;
  const std::uint32_t painted = Painted(op);
  if (painted & kPaintsPen) HoldData(slot.pen, dc.pen, r.pen);
  if (painted & kPaintsBrush) HoldData(slot.brush, brush, r.brush);
  if (painted & kPaintsBackground) {
    r.bkColor = dc.bkColor;
    r.bkMode = dc.bkMode;
  }
  if (painted & kPaintsFillMode) r.fillMode = dc.fillMode;
  if (painted & kPaintsText) {
    HoldData(slot.font, dc.font, r.font);
    r.textColor = dc.textColor;
    r.textAlign = dc.textAlign;
    r.fixedMetrics = FixedTextMetrics();
  }
  // GDI+ calls set their pen and brush themselves.
  r.clipped = dc.hasClip;
  // The clip is copied whatever the operation, because every painted record is clipped.
  r.clip = dc.clip;
  return r;
}

// A record that is kept: every field set.
[[gnu::noinline]] DrawRecord& KeptStateRecord(DeviceContext& dc, DrawOp op, const Brush* brush) {
  // dc.scratch is the one reusable record for the kept path. It is moved into the target's list
  // only when the target keeps the operation.
  HeldRecord& held = dc.scratch;
  DrawRecord& r = held.record;
  // Every field back to its default or to the context's state; the lists
  // keep what they have allocated.
  ResetGeometry(r, op);
  // All three serials are zero when the scratch has just been forgotten by EmitKept or never used.
  // Its GDI+ data then has to be reset as well.
  const bool fresh = held.pen == 0 && held.brush == 0 && held.font == 0;
  HoldData(held.pen, dc.pen, r.pen);
  HoldData(held.brush, brush, r.brush);
  HoldData(held.font, dc.font, r.font);
  r.textColor = dc.textColor;
  r.bkColor = dc.bkColor;
  r.bkMode = dc.bkMode;
  r.textAlign = dc.textAlign;
  r.fillMode = dc.fillMode;
  r.clipped = dc.hasClip;
  r.fixedMetrics = FixedTextMetrics();
  r.clip = dc.clip;
  if (fresh || dc.scratchPlusSet) {
    r.plusPen.dashes.clear();
    // The dash list is moved out and back so that it keeps its allocation across the reset.
    std::vector<float> plusDashes = std::move(r.plusPen.dashes);
    r.plusPen = PlusPenData{};
    r.plusPen.dashes = std::move(plusDashes);
    r.plusBrush = PlusBrushData{};
    dc.scratchPlusSet = false;
  }
  // Cleared so that a kept record does not carry an earlier blit's source.
  r.sourceBitmap = 0;
  r.sourceOrigin = POINT{};
  r.blitDepth = 0;
  return r;
}

// A record a drawing call is making, and the target in whose painting queue
// it is made (null: the context's record, to be kept).
struct Making {
  // Refers to the queue slot or to dc.scratch, so it is valid only until the next MakeRecord on
  // the same context or target.
  DrawRecord& record;
  Target* queue;
};

// StateRecord, with the brush the record is filled with; the call hands the
// result to Emit, which so need not find the target again.
[[gnu::always_inline]] inline Making MakeRecord(DeviceContext& dc, DrawOp op, const Brush* brush) {
  Target* t = dc.target();
  // The queue is used only when the target has pixels and does not keep this operation. Otherwise,
  // or with no target, the scratch record is built and EmitKept decides its fate.
  if (t && t->surface && !t->Keeps(op)) [[likely]] return Making{QueuedStateRecord(dc, *t, op, brush), t};
  return Making{KeptStateRecord(dc, op, brush), nullptr};
}
[[gnu::always_inline]] inline Making MakeRecord(DeviceContext& dc, DrawOp op) {
  return MakeRecord(dc, op, dc.brush);
}

[[gnu::always_inline]] inline void Emit(DeviceContext& dc, const Making& made) {
  if (made.queue) {
    // Commits the slot that QueuedStateRecord filled; nothing is moved.
    QueueFilled(*made.queue);
    return;
  }
  // The move empties the scratch only if EmitKept keeps the record. Otherwise the scratch stays as
  // it is for reuse.
  EmitKept(dc, std::move(made.record));
}

}  // namespace

// Returns the record with the context's state but emits nothing. The caller fills in the geometry.
DrawRecord& StateRecord(DeviceContext& dc, DrawOp op) { return MakeRecord(dc, op).record; }

namespace {

// Shared by Rectangle and Ellipse: both only need the box curve.
BOOL DrawShape(HDC hdc, DrawOp op, int left, int top, int right, int bottom) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  const Making made = MakeRecord(*dc, op);
  DrawRecord& r = made.record;
  SetBoxCurve(r, left, top, right, bottom);
  Emit(*dc, made);
  return TRUE;
}

BOOL DrawPoints(HDC hdc, DrawOp op, const POINT* points, int count, int minimum) {
  DeviceContext* dc = CheckedDc(hdc);
  // Polyline and Polygon pass 2, so a single point is rejected with FALSE.
  if (!dc || !points || count < minimum) return FALSE;
  const Making made = MakeRecord(*dc, op);
  DrawRecord& r = made.record;
  r.points.resize(static_cast<std::size_t>(count));  // then the bytes: POINT is trivially copyable
  std::memcpy(r.points.data(), points, static_cast<std::size_t>(count) * sizeof(POINT));
  Emit(*dc, made);
  return TRUE;
}

}  // namespace

// The record is handed to PaintLater before the move, so painting and keeping can both happen.
// With no target it is dropped.
void EmitKept(DeviceContext& dc, DrawRecord&& record) {
  Target* t = dc.target();
  if (!t) return;
  if (t->surface) PaintLater(*t, record);
  if (t->Keeps(record.op)) {
    t->records.push_back(std::move(record));
    // Resetting the held serials makes the next KeptStateRecord fresh, so it copies the pen,
    // brush, font and GDI+ data again.
    dc.scratch.Forget();  // the record's lists have gone with it
  }
}

const std::vector<DrawRecord>& Records(HDC hdc) {
  // A static empty list gives a reference that stays valid when the handle is not a live context
  // or has no target.
  static const std::vector<DrawRecord> kNone;
  DeviceContext* dc = CheckedDc(hdc);
  const Target* t = dc ? dc->target() : nullptr;
  return t ? t->records : kNone;
}

void ClearRecords(HDC hdc) {
  DeviceContext* dc = CheckedDc(hdc);
  if (Target* t = dc ? dc->target() : nullptr) t->records.clear();
}

void ReplayRecords(HDC hdc, const std::vector<DrawRecord>& records) {
  DeviceContext* dc = CheckedDc(hdc);
  Target* t = dc ? dc->target() : nullptr;
  if (!t) return;
  // Earlier queued drawing is painted first, so the replayed records land on top in call order.
  PaintPending(*t);
  const PaintClock clock;
  for (const DrawRecord& r : records) {
    // Blit records are not painted because the records copied after them carry their content.
    if (t->surface && r.op != DrawOp::Blit) PaintRecord(*t, r);
    if (t->Keeps(r.op)) t->records.push_back(r);
  }
}

void PaintPending(HDC hdc) {
  DeviceContext* dc = CheckedDc(hdc);
  if (Target* t = dc ? dc->target() : nullptr) PaintPending(*t);
}

void KeepRecordsOf(HDC hdc, std::initializer_list<DrawOp> ops) {
  DeviceContext* dc = CheckedDc(hdc);
  Target* t = dc ? dc->target() : nullptr;
  if (!t) return;
  // The mask is replaced, not added to, so an empty list makes the target keep nothing. Each op's
  // value must be below 32 for the shift.
  t->keptOps = 0;
  for (DrawOp op : ops) t->keptOps |= 1u << static_cast<unsigned>(op);
}

bool WritePng(HDC hdc, const std::string& path) {
  DeviceContext* dc = CheckedDc(hdc);
  Target* t = dc ? dc->target() : nullptr;
  if (!t || !t->surface) return false;
  // Pending drawing is painted and cairo flushed so the file holds every call made so far.
  PaintPending(*t);
  cairo_surface_flush(t->surface);
  return cairo_surface_write_to_png(t->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform

using namespace platform;

// ---- State ----

#define DC_STATE_ACCESSORS(Type, Set, Get, field)          \
  Type Set(HDC hdc, Type value) {                          \
    DeviceContext* dc = CheckedDc(hdc);                    \
    if (!dc) return 0;                                     \
    Type previous = dc->field;                             \
    dc->field = value;                                     \
    return previous;                                       \
  }                                                        \
  Type Get(HDC hdc) {                                      \
    DeviceContext* dc = CheckedDc(hdc);                    \
    return dc ? dc->field : 0;                             \
  }

// Each setter returns the previous value. Both setter and getter return 0 when the handle is not a
// live context.
DC_STATE_ACCESSORS(COLORREF, SetTextColor, GetTextColor, textColor)
DC_STATE_ACCESSORS(COLORREF, SetBkColor, GetBkColor, bkColor)
#undef DC_STATE_ACCESSORS

int SetBkMode(HDC hdc, int mode) {
  DeviceContext* dc = CheckedDc(hdc);
  // Only the two modes are accepted. Any other value returns 0 and leaves the state unchanged.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}
int GetBkMode(HDC hdc) {
  DeviceContext* dc = CheckedDc(hdc);
  return dc ? dc->bkMode : 0;
}

UINT SetTextAlign(HDC hdc, UINT align) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return GDI_ERROR;
  // Only the update-position, horizontal and vertical bits are stored; all other bits are dropped.
  return std::exchange(dc->textAlign, align & (TA_UPDATECP | TA_CENTER | TA_BASELINE));
}
UINT GetTextAlign(HDC hdc) {
  DeviceContext* dc = CheckedDc(hdc);
  return dc ? dc->textAlign : GDI_ERROR;
}

int SetPolyFillMode(HDC hdc, int mode) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc || (mode != ALTERNATE && mode != WINDING)) return 0;
  return std::exchange(dc->fillMode, mode);
}
int GetPolyFillMode(HDC hdc) {
  DeviceContext* dc = CheckedDc(hdc);
  return dc ? dc->fillMode : 0;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  if (previous) *previous = dc->current;
  // The current position set here is read by LineTo, AngleArc and TextOutA with TA_UPDATECP.
  dc->current = POINT{x, y};
  return TRUE;
}

// ---- Clip ----

int GetClipRgn(HDC hdc, HRGN region) {
  // The registry lock is taken because both handles are checked and the region is written
  // directly.
  std::lock_guard lock(RegistryMutex());
  if (!LiveDc(hdc) || !LiveObject(region, GdiKind::Region)) return -1;
  // Returns -1 for a bad handle, 0 when there is no clip, and 1 after copying the clip into the
  // region.
  if (!hdc->hasClip) return 0;
  region->rect = hdc->clip;
  return 1;
}

int SelectClipRgn(HDC hdc, HRGN region) {
  std::lock_guard lock(RegistryMutex());
  if (!LiveDc(hdc)) return 0;
  if (!region) {
    // The clip rectangle is left as it was; hasClip alone turns clipping off.
    hdc->hasClip = false;
    return SIMPLEREGION;
  }
  if (!LiveObject(region, GdiKind::Region)) return 0;
  hdc->hasClip = true;
  hdc->clip = region->rect;
  // An empty region still sets the clip, so everything drawn afterwards is clipped away.
  return hdc->clip.left < hdc->clip.right && hdc->clip.top < hdc->clip.bottom ? SIMPLEREGION
                                                                              : NULLREGION;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return 0;
  RECT r{left, top, right, bottom};
  // A clip of {0,0,100,100} and a new rectangle of {50,50,200,200} give {50,50,100,100}. Without a
  // clip, the rectangle becomes the clip.
  dc->clip = dc->hasClip ? Intersect(dc->clip, r) : r;
  dc->hasClip = true;
  return dc->clip.left < dc->clip.right && dc->clip.top < dc->clip.bottom ? SIMPLEREGION
                                                                          : NULLREGION;
}

// ---- Drawing ----

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  const Making made = MakeRecord(*dc, DrawOp::Line);
  DrawRecord& r = made.record;
  // The line runs from the old current position, which is then moved to the end point.
  SetPoints(r, dc->current, POINT{x, y});
  dc->current = POINT{x, y};
  Emit(*dc, made);
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  return DrawPoints(hdc, DrawOp::Polyline, points, count, 2);
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  return DrawPoints(hdc, DrawOp::Polygon, points, count, 2);
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  return DrawShape(hdc, DrawOp::Rectangle, left, top, right, bottom);
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  return DrawShape(hdc, DrawOp::Ellipse, left, top, right, bottom);
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  const Making made = MakeRecord(*dc, DrawOp::RoundRect);
  DrawRecord& r = made.record;
  SetBoxCurve(r, left, top, right, bottom);
  // Negative corner sizes become 0.
  r.corner = SIZE{std::max(cornerWidth, 0), std::max(cornerHeight, 0)};
  Emit(*dc, made);
  return TRUE;
}

BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  const Making made = MakeRecord(*dc, DrawOp::Arc);
  DrawRecord& r = made.record;
  SetBoxCurve(r, left, top, right, bottom);
  SetArcRays(r, x1, y1, x2, y2);
  Emit(*dc, made);
  return TRUE;
}

BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  const Making made = MakeRecord(*dc, DrawOp::Pie);
  DrawRecord& r = made.record;
  SetBoxCurve(r, left, top, right, bottom);
  SetArcRays(r, x1, y1, x2, y2);
  Emit(*dc, made);
  return TRUE;
}

BOOL AngleArc(HDC hdc, int x, int y, DWORD radius, float startDegrees, float sweepDegrees) {
  DeviceContext* dc = CheckedDc(hdc);
  // A radius above INT_MAX is rejected, so the int casts below keep its value.
  if (!dc || radius > 0x7FFFFFFF) return FALSE;
  const double rad = static_cast<double>(radius);
  // Maps an angle to a point on the circle, with y subtracted so angles run counter-clockwise. For
  // example, x=100, y=100, radius 10 and 90° give (100, 90).
  auto at = [&](double degrees) {
    return POINT{static_cast<int32_t>(std::lround(x + rad * std::cos(degrees / kDegrees))),
                 static_cast<int32_t>(std::lround(y - rad * std::sin(degrees / kDegrees)))};
  };
  const POINT start = at(startDegrees);
  // The joining line is drawn only when the arc's start differs from the current position.
  if (start.x != dc->current.x || start.y != dc->current.y) {
    const Making madeLine = MakeRecord(*dc, DrawOp::Line);
    DrawRecord& line = madeLine.record;
    SetPoints(line, dc->current, start);
    Emit(*dc, madeLine);
  }
  const Making made = MakeRecord(*dc, DrawOp::Arc);
  DrawRecord& r = made.record;
  // The exclusive +1 lets SetBoxCurve's convention hold: (left+right-1)/2 equals x.
  r.rect = RECT{x - static_cast<int>(radius), y - static_cast<int>(radius),
                x + static_cast<int>(radius) + 1, y + static_cast<int>(radius) + 1};
  r.centreX = x;
  r.centreY = y;
  r.radiusX = r.radiusY = rad;
  r.startDegrees = startDegrees;
  r.sweepDegrees = std::clamp<double>(sweepDegrees, -360.0, 360.0);
  r.radial1 = start;
  // The end uses the unclamped sweep, but sine and cosine repeat every 360°, so it is still the
  // true end point.
  r.radial2 = at(startDegrees + sweepDegrees);
  dc->current = r.radial2;
  Emit(*dc, made);
  return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc || !rect) return 0;
  {
    // The brush passed in is checked under the registry lock and is used instead of the selected
    // brush.
    std::lock_guard lock(RegistryMutex());
    if (!LiveObject(brush, GdiKind::Brush)) return 0;
  }
  const Making made = MakeRecord(*dc, DrawOp::FillRect, brush);
  DrawRecord& r = made.record;
  r.rect = *rect;
  Emit(*dc, made);
  return 1;
}

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc || !rect) return FALSE;
  const Making made = MakeRecord(*dc, DrawOp::Edge);
  DrawRecord& r = made.record;
  r.rect = *rect;
  // Only the low four bits of the edge are kept.
  r.edge = edge & 0xF;
  r.edgeFlags = flags;
  Emit(*dc, made);
  return TRUE;
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF colour) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  const Making made = MakeRecord(*dc, DrawOp::Pixel);
  DrawRecord& r = made.record;
  SetPoints(r, POINT{x, y});
  // The top byte is dropped, keeping only red, green and blue.
  r.colour = colour & 0xFFFFFF;
  Emit(*dc, made);
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
  return SetPixelV(hdc, x, y, colour) ? (colour & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = CheckedDc(hdc);
  Target* t = dc ? dc->target() : nullptr;
  if (!t || !t->surface || x < 0 || y < 0 || x >= t->width || y >= t->height) return CLR_INVALID;
  // Pending drawing is painted and flushed first so the pixel reflects every earlier call.
  PaintPending(*t);
  cairo_surface_flush(t->surface);
  const unsigned char* data = cairo_image_surface_get_data(t->surface);
  const int stride = cairo_image_surface_get_stride(t->surface);
  std::uint32_t v;
  std::memcpy(&v, data + y * stride + x * 4, 4);
  // Four bytes per pixel are read as a 32-bit value, with bits 16–23 taken as red, 8–15 as green
  // and 0–7 as blue.
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// ---- Text ----

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int length) {
  // A negative length is rejected here, unlike DrawTextA, where it means a NUL-terminated string.
  if (!text || length < 0) return FALSE;
  return TextOutA(hdc, x, y, std::string_view(text, static_cast<std::size_t>(length)));
}

BOOL TextOutA(HDC hdc, int x, int y, std::string_view text) {
  DeviceContext* dc = CheckedDc(hdc);
  if (!dc) return FALSE;
  Target* t = dc->target();
  // With no target the call succeeds and draws nothing.
  if (!t) return TRUE;
  const Making made = MakeRecord(*dc, DrawOp::Text);
  DrawRecord& r = made.record;
  // With no font selected, the text is measured with the record's font field instead.
  const TextMeasure measure = dc->font ? MeasureFontAndText(*t, *dc->font, text) : MeasureFontAndText(*t, r.font, text);
  const FontMetrics& m = measure.font;
  const int width = measure.width;
  // With TA_UPDATECP the given point is ignored and the current position is used.
  if (dc->textAlign & TA_UPDATECP) {
    x = dc->current.x;
    y = dc->current.y;
  }
  SetPoints(r, POINT{x, y});
  r.rect = TextBox(x, y, dc->textAlign, width, m);
  r.text.assign(text);
  // Only left-aligned text advances the current position, by the text's width.
  if ((dc->textAlign & TA_UPDATECP) && (dc->textAlign & TA_CENTER) == TA_LEFT)
    dc->current.x += width;
  Emit(*dc, made);
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int length, SIZE* size) {
  if (!text || length < 0) return FALSE;
  return GetTextExtentPoint32A(hdc, std::string_view(text, static_cast<std::size_t>(length)),
                               size);
}

BOOL GetTextExtentPoint32A(HDC hdc, std::string_view text, SIZE* size) {
  DeviceContext* dc = CheckedDc(hdc);
  Target* t = dc ? dc->target() : nullptr;
  // A font must be selected. cy is the font's height, not a measure of the text.
  if (!t || !size || !dc->font) return FALSE;
  const TextMeasure measure = MeasureFontAndText(*t, *dc->font, text);
  size->cx = measure.width;
  size->cy = measure.font.height;
  return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
  DeviceContext* dc = CheckedDc(hdc);
  Target* t = dc ? dc->target() : nullptr;
  if (!t || !metrics || !dc->font) return FALSE;
  const FontMetrics m = MeasureFont(*t, dc->font->data);
  *metrics = TEXTMETRICA{};
  metrics->tmHeight = m.height;
  metrics->tmAscent = m.ascent;
  metrics->tmDescent = m.descent;
  metrics->tmAveCharWidth = m.averageWidth;
  // The maximum width is taken as twice the average. A weight of 0 is reported as FW_NORMAL, and
  // every other field stays zero.
  metrics->tmMaxCharWidth = m.averageWidth * 2;
  metrics->tmWeight = dc->font->data.lfWeight ? dc->font->data.lfWeight : FW_NORMAL;
  return TRUE;
}

int DrawTextA(HDC hdc, const char* text, int length, RECT* rect, UINT format) {
  if (!text) return 0;
  // A negative length means the text runs to its terminating NUL.
  const std::size_t n = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
  return DrawTextA(hdc, std::string_view(text, n), rect, format);
}

int DrawTextA(HDC hdc, std::string_view text, RECT* rect, UINT format) {
  DeviceContext* dc = CheckedDc(hdc);
  Target* t = dc ? dc->target() : nullptr;
  if (!t || !rect || !dc->font) return 0;
  const LOGFONTA& font = dc->font->data;
  const FontMetrics m = MeasureFont(*t, font);
  std::vector<PlacedLine> placed;
  // PlanDrawText splits and positions the lines, measuring each piece on this target, and returns
  // the height it uses.
  const int height = PlanDrawText(
      text, rect, format, m.height, [&](std::string_view s) { return MeasureText(*t, font, s); }, &placed);
  const bool clipToRect = !(format & DT_NOCLIP);
  for (PlacedLine& line : placed) {
    const Making made = MakeRecord(*dc, DrawOp::Text);
    DrawRecord& r = made.record;
    // Each placed line becomes its own text record at its top-left corner, whatever alignment the
    // context has.
    r.textAlign = TA_LEFT | TA_TOP;
    SetPoints(r, line.at);
    r.rect = RECT{line.at.x, line.at.y, line.at.x + line.width, line.at.y + m.height};
    r.text = std::move(line.text);
    if (clipToRect) {
      // The lines are clipped to the rectangle unless DT_NOCLIP is set, intersected with any clip
      // the context already has.
      r.clip = r.clipped ? Intersect(r.clip, *rect) : *rect;
      r.clipped = true;
    }
    Emit(*dc, made);
  }
  return height;
}

// ---- Bitmaps ----

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
  DeviceContext* dd = CheckedDc(dest);
  DeviceContext* sd = CheckedDc(source);
  // Only SRCCOPY is handled, and a negative width or height fails.
  if (!dd || !sd || rop != SRCCOPY || width < 0 || height < 0) return FALSE;
  Target* dt = dd->target();
  Target* st = sd->target();
  // A destination without pixels that keeps no records takes nothing.
  if (!dt || !st || (!dt->surface && !dt->recording)) return TRUE;
  // Both queues are painted first so the source's pixels are current and the destination's earlier
  // drawing stays underneath.
  PaintPending(*st);
  PaintPending(*dt);
  // The record is never passed to Emit. It is pushed at the end, and only if the destination keeps
  // blits.
  DrawRecord blit = MakeRecord(*dd, DrawOp::Blit).record;  // a copy: the copied records follow it
  blit.rect = RECT{x, y, x + width, y + height};
  blit.sourceBitmap = st->serial;
  blit.sourceOrigin = POINT{sourceX, sourceY};
  // What lands: the destination rectangle, the source's extent and the clip.
  const int dx = x - sourceX;
  const int dy = y - sourceY;
  RECT reach = Intersect(blit.rect, RECT{dx, dy, dx + st->width, dy + st->height});
  if (dd->hasClip) reach = Intersect(reach, dd->clip);

  // Each copied record is moved into place and clipped to what lands. blitDepth counts how many
  // blits it has passed through.
  const auto copyIn = [&](DrawRecord& c) {
    Translate(c, dx, dy);
    c.clip = c.clipped ? Intersect(c.clip, reach) : reach;
    c.clipped = true;
    ++c.blitDepth;
  };
  // A source without pixels is its records: painted onto a destination with
  // pixels. Into one that keeps nothing they are painted through one reused
  // record, so that a picture of thousands of records allocates nothing.
  const bool paintCopies = dt->surface && !st->surface;
  const PaintClock clock;
  if (st->recording && paintCopies && !dt->recording) {
    // Assigning into the one reused record lets its vectors keep their capacity between records.
    DrawRecord copy;
    for (const DrawRecord& r : st->records) {
      copy = r;
      copyIn(copy);
      PaintRecord(*dt, copy);
    }
    return TRUE;
  }
  // The source's records that the destination keeps, or all of them when
  // they are to be painted; copied, since source and destination may be one
  // surface.
  std::vector<DrawRecord> copies;
  // The copies are gathered before any are pushed, because appending to the destination's list
  // while walking the source's could invalidate that walk when both are one target.
  if (st->recording && (dt->recording || paintCopies)) {
    for (const DrawRecord& r : st->records) {
      if (!paintCopies && !dt->Keeps(r.op)) continue;
      copyIn(copies.emplace_back(r));
    }
  }
  if (dt->surface) {
    // When both targets have pixels, the pixels are copied, and any copies are only kept.
    if (st->surface) {
      CopyPixels(*dt, *st, blit.rect, blit.sourceOrigin, dd->hasClip, dd->clip);
    } else {
      for (const DrawRecord& c : copies) PaintRecord(*dt, c);
    }
  }
  // The blit record goes in before its copies, the order that ReplayRecords relies on when it
  // skips painting blits.
  if (dt->Keeps(DrawOp::Blit)) dt->records.push_back(std::move(blit));
  for (DrawRecord& c : copies)
    if (dt->Keeps(c.op)) dt->records.push_back(std::move(c));
  return TRUE;
}

// ---- Rectangles ----

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
  if (!rect) return FALSE;
  // Used by Translate on record rectangles and clips.
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT p) {
  // Right and bottom are exclusive, so a point on those edges is outside.
  return rect && p.x >= rect->left && p.x < rect->right && p.y >= rect->top && p.y < rect->bottom;
}
