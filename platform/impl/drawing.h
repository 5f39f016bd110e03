// Inside the drawing layer: surfaces (targets), device contexts, the object
// registry and the rasteriser interface. Not for plug-in code.
#pragma once

#include <cairo.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/gdi.h"
#include "platform/surface.h"
#include "platform/text_metrics.h"

namespace platform {

// A record reused from call to call, with the serials of the pen, brush and
// font whose data it holds (0: not known), so that the next record made in
// it copies an object's data only when another object is drawn with. (A
// drawing object does not change once made, and no two have one serial.)
struct HeldRecord {
  DrawRecord record;
  std::uint64_t pen = 0;
  std::uint64_t brush = 0;
  std::uint64_t font = 0;

  void Forget() { pen = brush = font = 0; }
};

// Where drawing lands: a window surface, a bitmap or the screen.
struct Target {
  Backend backend = Backend::Recording;
  int width = 0;
  int height = 0;
  cairo_surface_t* surface = nullptr;  // cairo backend: 24-bit pixels
  cairo_t* cr = nullptr;
  bool recording = false;
  // Operations whose records a target with pixels keeps (bit 1 << op); a
  // target without pixels keeps every record, since they are its picture.
  std::uint32_t keptOps = ~0u;
  std::vector<DrawRecord> records;
  int serial = 0;  // bitmaps: number named in Blit records
  // Records drawn and not painted yet (cairo backend): painted in runs, as
  // GDI batches its calls, and always before anything reads the pixels. The
  // slots are reused, so a run allocates nothing once the lists have grown.
  std::vector<HeldRecord> pending;
  std::size_t pendingCount = 0;

  Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target();

  // Whether a record of the operation is kept.
  bool Keeps(DrawOp op) const {
    return recording && (!surface || (keptOps >> static_cast<unsigned>(op) & 1u) != 0);
  }
};

// A target of the backend; a cairo target always has pixels (the screen's 1 x 1).
std::unique_ptr<Target> MakeTarget(Backend backend, int width, int height, bool record);

class DeviceContext {
 public:
  Backend backend = Backend::Recording;
  std::unique_ptr<Target> own;  // surface and screen contexts
  HBITMAP bitmap = nullptr;     // memory contexts
  bool memory = false;

  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = 0;
  int fillMode = ALTERNATE;
  POINT current{};
  bool hasClip = false;
  RECT clip{};
  // The record the next drawing call fills (StateRecord) when the target
  // keeps it: reused, so that a call allocates nothing for it; its objects
  // are forgotten once the record has been moved into a recording.
  HeldRecord scratch;
  // `scratch` carries a GDI+ pen or brush, to be reset for the next call.
  bool scratchPlusSet = false;

  Target* target() const { return memory ? (bitmap ? bitmap->target : nullptr) : own.get(); }
};

// A lock held for a few table look-ups at a time, by every drawing call (the
// registry) or text measured (the measurements), so a waiting thread spins a
// little and then yields rather than sleeping.
class SpinLock {
 public:
  void lock() {
    int spins = 0;
    while (flag_.exchange(true, std::memory_order_acquire)) {
      while (flag_.load(std::memory_order_relaxed)) {
        if (++spins >= 64) std::this_thread::yield();
      }
    }
  }
  bool try_lock() { return !flag_.exchange(true, std::memory_order_acquire); }
  void unlock() { flag_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> flag_{false};
};

// The functions below serve this library alone: hidden, so that its own
// calls bind directly and may be inlined.
#pragma GCC visibility push(hidden)

// ---- Registry (gdi_objects.cpp) ----

// One lock guards the registry of live objects and device contexts.
SpinLock& RegistryMutex();
// With the lock held:
bool LiveObject(const GdiObject* object, GdiKind kind);
bool LiveDc(const DeviceContext* dc);
void RegisterDc(DeviceContext* dc);
void UnregisterDc(DeviceContext* dc);
// Initial selections of a new context (stock pen, brush, font and for memory
// contexts the stock 1 x 1 bitmap).
void SelectDefaults(DeviceContext* dc);
void ReleaseSelections(DeviceContext* dc);
int NextBitmapSerial();
Backend ScreenBackendLocked();
// GDI+ objects alive (gdiplus.cpp); only the plus fields are set.
LiveObjectCounts LivePlusObjects();

// Has cairo's and fontconfig's font caches released at exit (cairo_paint.cpp);
// called wherever they are first filled.
void ReleaseFontCachesAtExit();

// ---- Fonts and text (text.cpp) ----
struct FontMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;
};
std::string Utf8FromCp1252(std::string_view text);
// The fixed metrics (platform/text_metrics.h) in this form.
FontMetrics FixedFontMetrics(const LOGFONTA& font);
FontMetrics MeasureFont(const Target& target, const LOGFONTA& font);
int MeasureText(const Target& target, const LOGFONTA& font, std::string_view text);
// Both at once, for a call that needs the font's metrics and a text's width.
struct TextMeasure {
  FontMetrics font;
  int width = 0;
};
// `fontSerial` is the serial of the font object the font's data come from (0:
// none), which spares comparing the data with the font measured last.
TextMeasure MeasureFontAndText(const Target& target, const LOGFONTA& font, std::string_view text,
                               std::uint64_t fontSerial = 0);
inline TextMeasure MeasureFontAndText(const Target& target, const Font& font, std::string_view text) {
  return MeasureFontAndText(target, font.data, text, font.Serial());
}

// ---- Installed fonts (fonts.cpp) ----
// The fontconfig family (UTF-8) that draws a face: the face itself when it is
// installed (case-insensitive), else the sans family.
std::string DrawingFamily(const char* face);

// ---- Cairo rasteriser (cairo_paint.cpp) ----
// The rasteriser's two entry points stay exported, so that a profile of the
// drawing calls' own work can stand in for them.
#pragma GCC visibility push(default)
void PaintRecord(Target& target, const DrawRecord& record);
void CopyPixels(Target& dest, const Target& source, const RECT& destRect, POINT sourceOrigin,
                bool clipped, const RECT& clip);
#pragma GCC visibility pop
// What the cairo painters read of a record of an operation, besides the
// operation and its clip. A record that is only painted needs no more.
enum PaintedFields : std::uint32_t {
  kPaintsPoints = 1u << 0,
  kPaintsBox = 1u << 1,         // rect and corner
  kPaintsCurve = 1u << 2,       // centre, radii and angles
  kPaintsPen = 1u << 3,
  kPaintsBrush = 1u << 4,
  kPaintsBackground = 1u << 5,  // bkColor and bkMode
  kPaintsFillMode = 1u << 6,
  kPaintsText = 1u << 7,        // font, text, textColor, textAlign, fixedMetrics
  kPaintsEdge = 1u << 8,        // edge and edgeFlags
  kPaintsColour = 1u << 9,
  kPaintsPlusPen = 1u << 10,
  kPaintsPlusBrush = 1u << 11,
};
constexpr std::uint32_t Painted(DrawOp op) {
  switch (op) {
    case DrawOp::Line:
    case DrawOp::Polyline: return kPaintsPoints | kPaintsPen | kPaintsBackground;
    case DrawOp::Polygon:
      return kPaintsPoints | kPaintsPen | kPaintsBrush | kPaintsBackground | kPaintsFillMode;
    case DrawOp::Rectangle:
    case DrawOp::RoundRect:
      return kPaintsBox | kPaintsPen | kPaintsBrush | kPaintsBackground | kPaintsFillMode;
    case DrawOp::Ellipse:
    case DrawOp::Pie:
    case DrawOp::Arc:
      return kPaintsCurve | kPaintsPen | kPaintsBrush | kPaintsBackground | kPaintsFillMode;
    case DrawOp::FillRect: return kPaintsBox | kPaintsBrush | kPaintsBackground;
    case DrawOp::Edge: return kPaintsBox | kPaintsEdge;
    case DrawOp::Pixel: return kPaintsPoints | kPaintsColour;
    case DrawOp::Text: return kPaintsPoints | kPaintsBox | kPaintsText | kPaintsBackground;
    case DrawOp::Blit: return 0;
    case DrawOp::PlusFillRectangle: return kPaintsBox | kPaintsPlusBrush;
    case DrawOp::PlusDrawRectangle: return kPaintsBox | kPaintsPlusPen;
    case DrawOp::PlusFillPolygon: return kPaintsPoints | kPaintsPlusBrush | kPaintsFillMode;
    case DrawOp::PlusDrawLines:
    case DrawOp::PlusDrawPolygon: return kPaintsPoints | kPaintsPlusPen;
  }
  return ~0u;
}
// Paints the queued records; called before the target's pixels are read.
void PaintPending(Target& target);
// Adds the time from its making to its end to PaintSeconds(); one made
// within another counts nothing, so nested painting is counted once.
class PaintClock {
 public:
  PaintClock();
  ~PaintClock();
  PaintClock(const PaintClock&) = delete;
  PaintClock& operator=(const PaintClock&) = delete;

 private:
  std::int64_t start_ = -1;  // steady-clock ticks; -1 when nested
};
// The target's next queue slot, to be filled with a record and then queued
// (QueueFilled). Its fields hold an earlier record until they are set.
void AddQueueSlot(Target& target);
inline HeldRecord& NextQueueSlot(Target& target) {
  if (target.pendingCount == target.pending.size()) [[unlikely]] AddQueueSlot(target);
  return target.pending[target.pendingCount];
}
inline void QueueFilled(Target& target) {
  // A run long enough that the drawing calls' data and the painting's stay
  // in the caches over it, short enough that its records stay there too.
  constexpr std::size_t kRun = 64;
  if (++target.pendingCount == kRun) PaintPending(target);
}
// Queues a copy of what painting reads of a record.
void PaintLater(Target& target, const DrawRecord& record);
FontMetrics CairoFontMetrics(cairo_t* cr, const LOGFONTA& font);
int CairoTextWidth(cairo_t* cr, const LOGFONTA& font, std::string_view text);
// Colour of a hatch pattern cell: true where the 8 x 8 pattern is set.
bool GdiHatchBit(int hatch, int x, int y);
bool PlusHatchBit(int style, int x, int y);

// ---- Drawing (dc.cpp) ----
// The record a drawing call fills, reset to the given operation carrying the
// context's state: the context's scratch record, or, when the target only
// paints the operation, its painting queue's next slot, carrying what
// painting reads. Good until Emit or the next call for the same context.
DrawRecord& StateRecord(DeviceContext& dc, DrawOp op);
// Stores and paints a record from StateRecord on the context's target.
void EmitKept(DeviceContext& dc, DrawRecord&& record);
inline void Emit(DeviceContext& dc, DrawRecord&& record) {
  if (&record != &dc.scratch.record) {  // made in the painting queue
    QueueFilled(*dc.target());
    return;
  }
  EmitKept(dc, std::move(record));
}
// Counts deleted device contexts (gdi_objects.cpp): a thread's last checked
// context stays good while this has not moved.
extern std::atomic<std::uint64_t> gDcDeletions;
// The device context this thread checked last, and the count then. (The
// library is loaded with the program, so the fast thread-local model serves.)
[[gnu::tls_model("initial-exec")]] extern constinit thread_local const DeviceContext* tCheckedDc;
[[gnu::tls_model("initial-exec")]] extern constinit thread_local std::uint64_t tCheckedDcDeletions;
// The context checked under the registry lock, or null.
DeviceContext* CheckDcLocking(HDC dc);
// The same, without the lock for the context this thread checked last: every
// drawing call checks its context.
inline DeviceContext* CheckedDc(HDC dc) {
  if (dc && dc == tCheckedDc && tCheckedDcDeletions == gDcDeletions.load(std::memory_order_acquire)) return dc;
  return CheckDcLocking(dc);
}

#pragma GCC visibility pop

}  // namespace platform
