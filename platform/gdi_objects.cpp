// Drawing objects and device contexts: creation, selection, deletion, the
// stock objects and the registry that tells live handles from stale ones.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/impl/drawing.h"

namespace platform {

GdiObject::~GdiObject() = default;

// A bitmap owns its target; the stock 1 x 1 bitmap has a null target, so deleting it deletes
// nothing.
Bitmap::~Bitmap() { delete target; }

namespace {

// Live handles, each with a count: an open-addressing table (linear probing,
// deletion by shifting back) that allocates nothing per handle, since every
// drawing call looks a handle up and pens and brushes come and go by the
// thousand in a refresh.
class HandleTable {
 public:
  // The count of a live handle, or null.
  int* Find(const void* key) {
    // Probing stops at the first empty slot; Insert keeps the table at most half full, so an empty
    // slot always exists and the loop ends. A null key marks an empty slot and is never stored.
    if (slots_.empty() || !key) return nullptr;
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return &slots_[i].count;
      if (!slots_[i].key) return nullptr;
    }
  }
  bool Contains(const void* key) { return Find(key) != nullptr; }

  void Insert(const void* key) {
    if (!key || Find(key)) return;
    // Grows when occupancy would pass one half: the first insert turns 0 slots into 64, and a 33rd
    // entry in 64 slots gives 66 > 64, so the table becomes 128; sizes stay powers of two, so
    // mask_ works as a modulus.
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    std::size_t i = Home(key);
    while (slots_[i].key) i = (i + 1) & mask_;
    // A new object starts with a selection count of 0.
    slots_[i] = Slot{key, 0};
    ++size_;
  }

  bool Erase(const void* key) {
    if (slots_.empty() || !key) return false;
    std::size_t i = Home(key);
    while (slots_[i].key != key) {
      if (!slots_[i].key) return false;
      i = (i + 1) & mask_;
    }
    // Later entries of the run move back into the gap unless their home
    // lies cyclically after the gap and at or before them.
    for (std::size_t j = (i + 1) & mask_; slots_[j].key; j = (j + 1) & mask_) {
      const std::size_t home = Home(slots_[j].key);
      // The test is cyclic: with 8 slots, a gap at i = 2 and an entry at j = 4, home 3 stays (2 <
      // 3 <= 4) but home 1 moves into the gap; with wrap-around, i = 6 and j = 1, home 7 stays
      // while home 2 moves.
      const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
      if (stays) continue;
      slots_[i] = slots_[j];
      i = j;
    }
    // The last gap left after shifting becomes empty.
    slots_[i] = Slot{};
    --size_;
    return true;
  }

  std::size_t Size() const { return size_; }

  template <typename F>
  void ForEach(F f) const {
    for (const Slot& slot : slots_) {
      if (slot.key) f(slot.key, slot.count);
    }
  }

 private:
  struct Slot {
    const void* key = nullptr;
    int count = 0;
  };

  std::size_t Home(const void* key) const {
    // Drops the low four bits, which aligned allocations tend to share, then multiplies by the
    // golden-ratio constant and keeps the upper bits, so nearby addresses spread over the table.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key) >> 4);
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }

  // Re-inserts every live entry into the larger array and recounts size_ as it goes.
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
    mask_ = slots_.size() - 1;
    size_ = 0;
    for (const Slot& slot : old) {
      if (!slot.key) continue;
      std::size_t i = Home(slot.key);
      while (slots_[i].key) i = (i + 1) & mask_;
      slots_[i] = slot;
      ++size_;
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

// One spin lock guards both tables, the bitmap serial and the screen backend; only the object
// serial is atomic, so GdiObject constructors can take one without the lock.
struct Registry {
  SpinLock mutex;
  // Live objects with the number of contexts that have them selected.
  HandleTable objects;
  HandleTable dcs;
  int bitmapSerial = 0;
  Backend screenBackend = Backend::Recording;
  // The next object's serial; 0 stands for no object.
  std::atomic<std::uint64_t> objectSerial{1};
};

// The registry is made before any code runs (constant initialisation) and
// never destroyed, so objects freed late at exit still find it, and a
// drawing call reaches it without a function-local static's guard.
union ProcessRegistry {
  constexpr ProcessRegistry() : registry() {}
  ~ProcessRegistry() {}
  Registry registry;
};
constinit ProcessRegistry gRegistry;

Registry& Reg() { return gRegistry.registry; }

// Stock objects: made once, never deleted, never counted.
struct Stock {
  Brush whiteBrush{BrushData{BS_SOLID, RGB(255, 255, 255), 0}};
  Brush blackBrush{BrushData{BS_SOLID, RGB(0, 0, 0), 0}};
  Brush nullBrush{BrushData{BS_NULL, 0, 0}};
  Pen whitePen{PenData{PS_SOLID, 1, LOGBRUSH{BS_SOLID, RGB(255, 255, 255), 0}, {}}};
  Pen blackPen{PenData{PS_SOLID, 1, LOGBRUSH{BS_SOLID, RGB(0, 0, 0), 0}, {}}};
  Pen nullPen{PenData{PS_NULL, 1, LOGBRUSH{BS_SOLID, 0, 0}, {}}};
  Font systemFont{[] {
    LOGFONTA f;
    f.lfHeight = 16;
    f.lfWeight = FW_BOLD;
    std::strcpy(f.lfFaceName, "System");
    return f;
  }()};
  // A bitmap without a target: selecting it skips the backend check, and BitmapSerial reports 0
  // for it.
  Bitmap oneByOne{nullptr};
};

// The stock objects take ordinary serials when this block is built, but they are never inserted
// into the registry.
Stock& Stocks() {
  static Stock* stock = new Stock;
  return *stock;
}

bool IsStock(const GdiObject* o) {
  // The stock objects are the members of one block, which is never freed: a
  // handle is one of them when it points into the block.
  const auto* block = reinterpret_cast<const char*>(&Stocks());
  const auto* p = reinterpret_cast<const char*>(o);
  // std::less gives a total order even for pointers into different allocations, where the built-in
  // comparison is unspecified.
  return std::less_equal<>()(block, p) && std::less<>()(p, block + sizeof(Stock));
}

template <typename T>
T* Register(T* object) {
  std::lock_guard lock(Reg().mutex);
  Reg().objects.Insert(object);
  return object;
}

LOGBRUSH SolidLogBrush(COLORREF colour) { return LOGBRUSH{BS_SOLID, colour, 0}; }

// Swaps the selection of one kind: bookkeeping of both objects under the
// lock. `count` is the new object's selection count (null for a stock object).
template <typename T>
T* Swap(T*& slot, T* object, int* count) {
  T* previous = slot;
  if (previous == object) return previous;
  if (int* previousCount = Reg().objects.Find(previous)) --*previousCount;
  if (count) ++*count;
  slot = object;
  return previous;
}

HGDIOBJ SelectLocked(DeviceContext* dc, GdiObject* object) {
  if (!dc || !object) return nullptr;
  // A stale handle must not be looked into.
  int* count = nullptr;
  // A non-stock handle must be in the table before its Kind() is read.
  if (!IsStock(object)) {
    count = Reg().objects.Find(object);
    if (!count) return nullptr;
  }
  switch (object->Kind()) {
    case GdiKind::Pen:
      return Swap(dc->pen, static_cast<Pen*>(object), count);
    case GdiKind::Brush:
      return Swap(dc->brush, static_cast<Brush*>(object), count);
    case GdiKind::Font:
      return Swap(dc->font, static_cast<Font*>(object), count);
    case GdiKind::Bitmap: {
      // Only memory contexts take bitmaps; at this point a positive count means another context
      // has the bitmap selected.
      if (!dc->memory) return nullptr;
      auto* bitmap = static_cast<Bitmap*>(object);
      if (bitmap == dc->bitmap) return bitmap;
      // A bitmap can be selected into one context at a time.
      if (count && *count > 0) return nullptr;
      if (bitmap->target && bitmap->target->backend != dc->backend) return nullptr;
      return Swap(dc->bitmap, bitmap, count);
    }
    case GdiKind::Region:
      // The rectangle is copied into the clip and the region's count is not raised, so it can be
      // deleted at once; this case returns null.
      if (!LiveObject(object, GdiKind::Region)) return nullptr;
      dc->hasClip = true;
      dc->clip = static_cast<Region*>(object)->rect;
      return nullptr;
  }
  return nullptr;
}

DeviceContext* NewDc(Backend backend) {
  auto* dc = new DeviceContext;
  dc->backend = backend;
  return dc;
}

// Registration and the stock default selections happen under one lock, so no other thread can see
// a registered context without a pen, brush and font.
HDC FinishDc(DeviceContext* dc) {
  std::lock_guard lock(Reg().mutex);
  RegisterDc(dc);
  SelectDefaults(dc);
  return dc;
}

}  // namespace

// ---- Registry ----

std::atomic<std::uint64_t> gDcDeletions{0};
// Per thread: the context last found live by CheckDcLocking and the deletion count at that moment.
constinit thread_local const DeviceContext* tCheckedDc = nullptr;
constinit thread_local std::uint64_t tCheckedDcDeletions = 0;

// Relaxed ordering is enough because only the uniqueness of each value matters.
std::uint64_t NextGdiObjectSerial() { return Reg().objectSerial.fetch_add(1, std::memory_order_relaxed); }

SpinLock& RegistryMutex() { return Reg().mutex; }

bool LiveObject(const GdiObject* object, GdiKind kind) {
  if (!object) return false;
  // A stock object is always live; only its kind has to match.
  if (IsStock(object)) return object->Kind() == kind;
  return Reg().objects.Contains(object) && object->Kind() == kind;
}

bool LiveDc(const DeviceContext* dc) { return dc && Reg().dcs.Contains(dc); }
void RegisterDc(DeviceContext* dc) { Reg().dcs.Insert(dc); }
void UnregisterDc(DeviceContext* dc) {
  // The counter rises only when the context really was registered.
  if (Reg().dcs.Erase(dc)) gDcDeletions.fetch_add(1, std::memory_order_release);
}
int NextBitmapSerial() { return ++Reg().bitmapSerial; }
Backend ScreenBackendLocked() { return Reg().screenBackend; }

// Stock objects carry no counts, so no count changes here; only memory contexts get the 1 x 1
// bitmap.
void SelectDefaults(DeviceContext* dc) {
  Stock& s = Stocks();
  dc->pen = &s.blackPen;
  dc->brush = &s.whiteBrush;
  dc->font = &s.systemFont;
  if (dc->memory) dc->bitmap = &s.oneByOne;
}

// Called with the lock held; the counts of non-stock selections drop, which lets those objects be
// deleted.
void ReleaseSelections(DeviceContext* dc) {
  HandleTable& objects = Reg().objects;
  for (const GdiObject* o : {static_cast<const GdiObject*>(dc->pen),
                             static_cast<const GdiObject*>(dc->brush),
                             static_cast<const GdiObject*>(dc->font),
                             static_cast<const GdiObject*>(dc->bitmap)}) {
    if (int* count = objects.Find(o)) --*count;
  }
  dc->pen = nullptr;
  dc->brush = nullptr;
  dc->font = nullptr;
  dc->bitmap = nullptr;
}

DeviceContext* CheckDcLocking(HDC dc) {
  std::lock_guard lock(Reg().mutex);
  if (!LiveDc(dc)) return nullptr;
  tCheckedDc = dc;
  tCheckedDcDeletions = gDcDeletions.load(std::memory_order_relaxed);
  return dc;
}

LiveObjectCounts LiveObjects() {
  std::lock_guard lock(Reg().mutex);
  LiveObjectCounts c;
  Reg().objects.ForEach([&c](const void* key, int) {
    switch (static_cast<const GdiObject*>(key)->Kind()) {
      case GdiKind::Pen: ++c.pens; break;
      case GdiKind::Brush: ++c.brushes; break;
      case GdiKind::Font: ++c.fonts; break;
      case GdiKind::Bitmap: ++c.bitmaps; break;
      case GdiKind::Region: ++c.regions; break;
    }
  });
  c.deviceContexts = static_cast<int>(Reg().dcs.Size());
  LiveObjectCounts plus = LivePlusObjects();
  c.plusGraphics = plus.plusGraphics;
  c.plusBrushes = plus.plusBrushes;
  c.plusPens = plus.plusPens;
  return c;
}

void SetScreenBackend(Backend backend) {
  std::lock_guard lock(Reg().mutex);
  Reg().screenBackend = backend;
}

Backend ScreenBackend() {
  std::lock_guard lock(Reg().mutex);
  return Reg().screenBackend;
}

HDC CreateSurfaceDC(int width, int height, Backend backend, bool alsoRecord) {
  // A size of zero is allowed; a target records when the backend is Recording or alsoRecord is
  // set.
  if (width < 0 || height < 0) return nullptr;
  DeviceContext* dc = NewDc(backend);
  dc->own = MakeTarget(backend, width, height, backend == Backend::Recording || alsoRecord);
  return FinishDc(dc);
}

// A surface owns its target: the context's own deletion releases it.
BOOL DeleteSurfaceDC(HDC dc) { return DeleteDC(dc); }

Backend SurfaceBackend(HDC dc) {
  DeviceContext* d = CheckedDc(dc);
  return d ? d->backend : Backend::Recording;
}

SIZE SurfaceSize(HDC dc) {
  DeviceContext* d = CheckedDc(dc);
  const Target* t = d ? d->target() : nullptr;
  return t ? SIZE{t->width, t->height} : SIZE{};
}

int BitmapSerial(HBITMAP bitmap) {
  std::lock_guard lock(Reg().mutex);
  // Gives 0 for a stale handle or a bitmap without a target.
  return LiveObject(bitmap, GdiKind::Bitmap) && bitmap->target ? bitmap->target->serial : 0;
}

}  // namespace platform

using namespace platform;

// ---- Objects ----

HPEN CreatePen(int style, int width, COLORREF colour) {
  // Pattern values above PS_ALTERNATE fail; every other bit is dropped, and widths of 0 or below
  // become 1.
  if ((style & PS_STYLE_MASK) > PS_ALTERNATE) return nullptr;
  PenData data;
  data.style = static_cast<DWORD>(style & PS_STYLE_MASK);
  data.width = std::max(width, 1);
  data.brush = SolidLogBrush(colour);
  return Register(new Pen(std::move(data)));
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD dashCount,
                  const DWORD* dashes) {
  // Fails on a missing brush, an unknown pattern or a width above 10000; a user style needs 1 to
  // 16 dash lengths.
  if (!brush || (style & PS_STYLE_MASK) > PS_ALTERNATE || width > 10000) return nullptr;
  const bool user = (style & PS_STYLE_MASK) == PS_USERSTYLE;
  if (user && (dashCount == 0 || dashCount > 16 || !dashes)) return nullptr;
  PenData data;
  data.style = style;
  data.width = std::max<int>(static_cast<int>(width), 1);
  data.brush = *brush;
  // An unknown brush style becomes solid, and an unknown hatch becomes 0 (HS_HORIZONTAL).
  if (data.brush.lbStyle > BS_HATCHED) data.brush.lbStyle = BS_SOLID;
  if (data.brush.lbStyle == BS_HATCHED && data.brush.lbHatch > HS_DIAGCROSS) data.brush.lbHatch = 0;
  if (user) data.dashes.assign(dashes, dashes + dashCount);
  return Register(new Pen(std::move(data)));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  // Keeps only the low 24 colour bits.
  return Register(new Brush(BrushData{BS_SOLID, colour & 0xFFFFFF, 0}));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  return Register(new Brush(BrushData{BS_HATCHED, colour & 0xFFFFFF, hatch}));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                  DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                  DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily,
                  const char* face) {
  LOGFONTA f;
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = escapement;
  f.lfOrientation = orientation;
  f.lfWeight = weight;
  f.lfItalic = static_cast<BYTE>(italic != 0);
  f.lfUnderline = static_cast<BYTE>(underline != 0);
  f.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
  f.lfCharSet = static_cast<BYTE>(charSet);
  f.lfOutPrecision = static_cast<BYTE>(outPrecision);
  f.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  f.lfQuality = static_cast<BYTE>(quality);
  f.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // Copies at most 31 bytes into the zeroed name, so a longer face is cut and the name stays
  // terminated.
  if (face) std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&f);
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  LOGFONTA f = *font;
  // Terminates a caller's array that has no terminator.
  f.lfFaceName[LF_FACESIZE - 1] = '\0';
  return Register(new Font(f));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  // Stored normalised, as the original does.
  RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
         std::max(top, bottom)};
  // For example CreateRectRgn(10, 5, 2, 8) stores {2, 5, 10, 8}.
  return Register(new Region(r));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
  Backend backend;
  {
    std::lock_guard lock(Reg().mutex);
    if (!LiveDc(dc)) return nullptr;
    backend = dc->backend;
  }
  const Target* source = dc->target();
  // The new bitmap records when the backend is Recording or when the context's selected or own
  // target records; it also copies the source's keptOps.
  const bool record = backend == Backend::Recording || (source && source->recording) ||
                      (dc->own && dc->own->recording);
  std::unique_ptr<Target> target = MakeTarget(backend, width, height, record);
  if (!target) return nullptr;
  if (source) target->keptOps = source->keptOps;
  std::lock_guard lock(Reg().mutex);
  target->serial = NextBitmapSerial();
  auto* bitmap = new Bitmap(target.release());
  Reg().objects.Insert(bitmap);
  return bitmap;
}

HGDIOBJ GetStockObject(int which) {
  Stock& s = Stocks();
  switch (which) {
    case WHITE_BRUSH: return &s.whiteBrush;
    case BLACK_BRUSH: return &s.blackBrush;
    case NULL_BRUSH: return &s.nullBrush;
    case WHITE_PEN: return &s.whitePen;
    case BLACK_PEN: return &s.blackPen;
    case NULL_PEN: return &s.nullPen;
    case SYSTEM_FONT: return &s.systemFont;
    default: return nullptr;
  }
}

BOOL DeleteObject(HGDIOBJ object) {
  if (!object) return FALSE;
  std::unique_lock lock(Reg().mutex);
  // Deleting a stock object succeeds without freeing anything; a stale handle or one still
  // selected fails.
  if (IsStock(object)) return TRUE;
  const int* count = Reg().objects.Find(object);
  if (!count) return FALSE;
  if (*count > 0) return FALSE;  // still selected somewhere
  Reg().objects.Erase(object);
  // The handle leaves the table under the lock, so no other call can find it live while it is
  // being deleted.
  lock.unlock();
  delete object;
  return TRUE;
}

namespace {

HGDIOBJ Select(HDC dc, HGDIOBJ object) {
  // The quick return for the current pen, brush or font skips the lock entirely.
  if (!CheckedDc(dc) || !object) return nullptr;
  // Selecting the pen, brush or font selected changes nothing, and a selected
  // object is alive.
  if (object == dc->pen || object == dc->brush || object == dc->font) return object;
  std::lock_guard lock(Reg().mutex);
  return SelectLocked(dc, object);
}

}  // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) { return Select(dc, object); }
HPEN SelectObject(HDC dc, HPEN pen) { return static_cast<HPEN>(Select(dc, pen)); }
HBRUSH SelectObject(HDC dc, HBRUSH brush) { return static_cast<HBRUSH>(Select(dc, brush)); }
HFONT SelectObject(HDC dc, HFONT font) { return static_cast<HFONT>(Select(dc, font)); }
HBITMAP SelectObject(HDC dc, HBITMAP bitmap) { return static_cast<HBITMAP>(Select(dc, bitmap)); }

// ---- Device contexts ----

HDC GetDC(HWND) {
  Backend backend = ScreenBackend();
  DeviceContext* dc = NewDc(backend);
  // The window is ignored, and each call makes a separate context with its own 1 x 1 target that
  // does not record.
  dc->own = MakeTarget(backend, 1, 1, false);
  return FinishDc(dc);
}

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

HDC CreateCompatibleDC(HDC dc) {
  Backend backend;
  {
    std::lock_guard lock(Reg().mutex);
    if (dc && !LiveDc(dc)) return nullptr;
    // A null dc takes the screen's backend; the new context gets no target of its own, only the
    // stock 1 x 1 bitmap from FinishDc.
    backend = dc ? dc->backend : Reg().screenBackend;
  }
  DeviceContext* memory = NewDc(backend);
  memory->memory = true;
  return FinishDc(memory);
}

BOOL DeleteDC(HDC dc) {
  {
    std::lock_guard lock(Reg().mutex);
    if (!LiveDc(dc)) return FALSE;
    // Selections are released before unregistering, so their objects can be deleted afterwards;
    // the context itself is freed outside the lock.
    ReleaseSelections(dc);
    UnregisterDc(dc);
  }
  delete dc;
  return TRUE;
}
