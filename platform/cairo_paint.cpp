// The cairo rasteriser: paints DrawRecords into 24-bit image surfaces with
// the GDI conventions (aliased shapes, one-pixel cosmetic lines that leave out
// their end point and step through their style pattern pixel by pixel, 8 x 8
// hatch patterns aligned to the surface origin) and GDI+ alpha blending.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include <fontconfig/fontconfig.h>

#include "platform/gdiplus.h"
#include "platform/impl/drawing.h"

namespace platform {

// Destroys the context before the surface it draws on. Either pointer may be null: only a Cairo
// target creates them, and a target whose surface failed to create is destroyed with no context.
Target::~Target() {
  if (cr) cairo_destroy(cr);
  if (surface) cairo_surface_destroy(surface);
}

// Negative sizes are stored as 0, but the cairo surface is always at least 1 x 1. A zero-sized
// target therefore has a real surface, while Reach gives it an empty area, so nothing is painted.
// Returns nullptr when the surface can't be created, and the unique_ptr frees the partly built
// target.
std::unique_ptr<Target> MakeTarget(Backend backend, int width, int height, bool record) {
  // Registers the exit-time cache release before the first cairo surface exists, so the handler is
  // in place before cairo or fontconfig fill their caches.
  if (backend == Backend::Cairo) ReleaseFontCachesAtExit();
  auto t = std::make_unique<Target>();
  t->backend = backend;
  t->width = std::max(width, 0);
  t->height = std::max(height, 0);
  // A Discard target never records, whatever the caller asks.
  t->recording = record && backend != Backend::Discard;
  if (backend == Backend::Cairo) {
    t->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1),
                                            std::max(height, 1));
    if (cairo_surface_status(t->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    t->cr = cairo_create(t->surface);
    // Shapes and lines are drawn aliased. Text keeps grey antialiasing through the font options,
    // and hinted metrics keep glyph advances on whole pixels.
    cairo_set_antialias(t->cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(t->cr, options);
    cairo_font_options_destroy(options);
  }
  return t;
}

namespace {

// cairo and fontconfig keep their font caches for the life of the process.
// They are released at exit, once no surface is left, so that leak checkers
// report only what the program itself left behind. A checker in a shared
// runtime (gcc's) looks after this library's destructors; one linked into
// the program (clang's) looks when the program's own image is finalised,
// before them, so the release is also an exit handler, registered when the
// caches are first filled and so run before either.
std::atomic<bool> gFontCachesReleased{false};
// Lets any number of targets, made from any threads, register the exit handler only once.
std::once_flag gFontCachesExitHandler;

// The release happens only when no device context or bitmap is alive. The exchange makes it run at
// most once, whether the exit handler or the static destructor below gets here first.
void ReleaseFontCaches() {
  const LiveObjectCounts live = LiveObjects();
  if (live.deviceContexts == 0 && live.bitmaps == 0 && !gFontCachesReleased.exchange(true)) {
    cairo_debug_reset_static_data();
    FcFini();
  }
}

// The static destructor is the second route to the release, for the checkers that run after this
// library's destructors. The flag makes a second call do nothing.
struct FontCachesAtExit {
  ~FontCachesAtExit() { ReleaseFontCaches(); }
} gFontCachesAtExit;

// Multiplies degrees into radians for cos and sin.
constexpr double kRadians = std::numbers::pi / 180.0;

// Channels run from 0 to 1. The alpha a is 1 for every GDI colour and comes from the top byte for
// GDI+ colours.
struct Rgb {
  double r, g, b, a;
};

Rgb FromColorRef(COLORREF c) {
  return Rgb{GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0, 1.0};
}

// An ARGB holds alpha, red, green and blue from the top byte down. For example, 0x80FF0000 gives r
// = 1, g = b = 0 and a = 128/255, about 0.502.
Rgb FromArgb(ARGB c) {
  return Rgb{((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
             ((c >> 24) & 0xFF) / 255.0};
}

// Builds a cairo RGB24 pixel as a native 32-bit word: red in bits 16 to 23, green in 8 to 15, blue
// in 0 to 7, top byte unused. Red 0x12, green 0x34 and blue 0x56 give 0x123456, which Pixels
// writes with memcpy in native byte order.
std::uint32_t PixelOf(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | static_cast<std::uint32_t>(GetBValue(c));
}

// The area a record may touch: the surface, cut by the record's clip.
RECT Reach(const Target& t, const DrawRecord& r) {
  // Right and bottom are exclusive. The result can be empty, with left >= right, when the clip
  // misses the surface; callers test this with Empty.
  RECT a{0, 0, t.width, t.height};
  if (r.clipped) {
    a.left = std::max(a.left, r.clip.left);
    a.top = std::max(a.top, r.clip.top);
    a.right = std::min(a.right, r.clip.right);
    a.bottom = std::min(a.bottom, r.clip.bottom);
  }
  return a;
}

bool Empty(const RECT& a) { return a.left >= a.right || a.top >= a.bottom; }

// Direct pixel access for cosmetic lines, pixels and edges.
class Pixels {
 public:
  // Flushes cairo's pending drawing before the raw bytes are written, and the destructor marks the
  // surface dirty. A Pixels object must therefore be gone before cairo draws on the surface again,
  // or cairo may work from stale pixels.
  Pixels(Target& t, RECT reach) : t_(t), reach_(reach) {
    cairo_surface_flush(t.surface);
    data_ = cairo_image_surface_get_data(t.surface);
    stride_ = cairo_image_surface_get_stride(t.surface);
  }
  ~Pixels() { cairo_surface_mark_dirty(t_.surface); }
  void Plot(int x, int y, std::uint32_t v) {
    // Drops any pixel outside the record's reach, so callers can walk lines that run off the
    // surface or past the clip.
    if (x < reach_.left || x >= reach_.right || y < reach_.top || y >= reach_.bottom) return;
    // The ptrdiff_t cast keeps y times stride from overflowing int on tall surfaces. Each pixel is
    // 4 bytes.
    std::memcpy(data_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * 4, &v, 4);
  }
  void Fill(int left, int top, int right, int bottom, std::uint32_t v) {
    // The rectangle is cut to the reach first, with right and bottom exclusive. An inverted or
    // empty box fills nothing.
    for (int y = std::max(top, reach_.top); y < std::min(bottom, reach_.bottom); ++y)
      for (int x = std::max(left, reach_.left); x < std::min(right, reach_.right); ++x)
        std::memcpy(data_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * 4, &v, 4);
  }

 private:
  Target& t_;
  RECT reach_;
  unsigned char* data_ = nullptr;
  int stride_ = 0;
};

// ---- Hatch patterns ----

std::array<std::uint8_t, 8> Rows(const std::array<std::uint8_t, 8>& rows) { return rows; }

// Ordered-dither thresholds indexed [row j][column i]. Each value from 0 to 63 occurs once, so a
// threshold n marks exactly n of the 64 cells.
constexpr std::array<std::array<int, 8>, 8> kBayer = {{{0, 32, 8, 40, 2, 34, 10, 42},
                                                       {48, 16, 56, 24, 50, 18, 58, 26},
                                                       {12, 44, 4, 36, 14, 46, 6, 38},
                                                       {60, 28, 52, 20, 62, 30, 54, 22},
                                                       {3, 35, 11, 43, 1, 33, 9, 41},
                                                       {51, 19, 59, 27, 49, 17, 57, 25},
                                                       {15, 47, 7, 39, 13, 45, 5, 37},
                                                       {63, 31, 55, 23, 61, 29, 53, 21}}};

// Percentage patterns: ordered dither of the share of set pixels.
constexpr int kPercentCells[12] = {3, 6, 13, 16, 19, 26, 32, 38, 45, 48, 51, 58};

// i is the column and j the row, both already reduced to 0 to 7 by PlusHatchBit. mod keeps i - j
// non-negative. For example, style 18 at i = 1, j = 5 gives mod(-4, 4) = 0, so the cell is set. A
// style with no rule yields only background cells.
bool RuleBit(int style, int i, int j) {
  auto mod = [](int a, int m) { return ((a % m) + m) % m; };
  switch (style) {
    case 18: return mod(i - j, 4) == 0;
    case 19: return mod(i + j, 4) == 3;
    case 20: return mod(i - j, 4) <= 1;
    case 21: return mod(i + j, 4) >= 2;
    case 22: return mod(i - j, 8) <= 2;
    case 23: return mod(i + j, 8) >= 5;
    case 24: return i % 4 == 0;
    case 25: return j % 4 == 0;
    case 26: return i % 2 == 0;
    case 27: return j % 2 == 0;
    case 28: return i % 4 <= 1;
    case 29: return j % 4 <= 1;
    case 30: return j < 4 && mod(i - j, 4) == 0;
    case 31: return j < 4 && mod(i + j, 4) == 3;
    case 32: return (j == 0 && i < 4) || (j == 4 && i >= 4);
    case 33: return (i == 0 && j < 4) || (i == 4 && j >= 4);
    case 39: return j == 0 || j == 4 || (j < 4 && i == 0) || (j > 4 && i == 4);
    case 43: return (j == 0 && i % 2 == 0) || (i == 0 && j % 2 == 0);
    case 48: return i % 4 == 0 || j % 4 == 0;
    case 49: return ((i >> 1) + (j >> 1)) % 2 == 0;
    case 50: return ((i >> 2) + (j >> 2)) % 2 == 0;
    case 52: return std::abs(i - 3) + std::abs(j - 3) <= 3;
    default: return false;
  }
}

const std::array<std::uint8_t, 8>* TableRows(int style) {
  // Built once, on first use. Only the entries named in the switch below are ever returned, so the
  // zero-filled entries are never read.
  static const std::array<std::array<std::uint8_t, 8>, 53> kTables = [] {
    std::array<std::array<std::uint8_t, 8>, 53> t{};
    t[34] = Rows({0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04});  // small confetti
    t[35] = Rows({0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D});  // large confetti
    t[36] = Rows({0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18});  // zigzag
    t[37] = Rows({0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03});  // wave
    t[38] = Rows({0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81});  // diagonal brick
    t[40] = Rows({0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51});  // weave
    t[41] = Rows({0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0});  // plaid
    t[42] = Rows({0x00, 0x10, 0x08, 0x10, 0x00, 0x01, 0x80, 0x01});  // divot
    t[44] = Rows({0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00});  // dotted diamond
    t[45] = Rows({0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01});  // shingle
    t[46] = Rows({0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99});  // trellis
    t[47] = Rows({0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8});  // sphere
    t[51] = Rows({0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41, 0x80});  // outlined diamond
    return t;
  }();
  switch (style) {
    case 34: case 35: case 36: case 37: case 38: case 40: case 41: case 42: case 44: case 45:
    case 46: case 47: case 51:
      return &kTables[static_cast<std::size_t>(style)];
    default:
      return nullptr;
  }
}

// An 8 x 8 pattern: set cells in the foreground, the others in the background.
cairo_pattern_t* HatchPattern(bool (*bit)(int, int, int), int style, Rgb fore, Rgb back) {
  // cairo's ARGB32 format is premultiplied, so each channel is scaled by alpha. A background with
  // alpha 0 becomes the all-zero pixel and leaves the surface under it unchanged. For example,
  // pure red at a = 0.5 gives alpha lround(127.5) = 128 and red 128, which is 0x80800000.
  cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  // cairo requires a flush before its data is written directly and mark_dirty after.
  cairo_surface_flush(cell);
  unsigned char* data = cairo_image_surface_get_data(cell);
  const int stride = cairo_image_surface_get_stride(cell);
  auto premultiplied = [](Rgb c) {
    const auto ch = [&](double v) { return static_cast<std::uint32_t>(std::lround(v * c.a * 255)); };
    return (static_cast<std::uint32_t>(std::lround(c.a * 255)) << 24) | (ch(c.r) << 16) |
           (ch(c.g) << 8) | ch(c.b);
  };
  const std::uint32_t f = premultiplied(fore);
  const std::uint32_t b = premultiplied(back);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Cell (x, y) takes the style's bit at column x, row y.
      const std::uint32_t v = bit(style, x, y) ? f : b;
      std::memcpy(data + y * stride + x * 4, &v, 4);
    }
  cairo_surface_mark_dirty(cell);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell);
  // The pattern holds its own reference to the cell, so the surface lives on until the pattern is
  // destroyed.
  cairo_surface_destroy(cell);
  // Repeat with nearest sampling tiles the 8 x 8 cell without blurring. Target pixel (x, y) then
  // takes cell (x mod 8, y mod 8) while no transform is set.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

// ---- Sources ----

// Sets the brush of a GDI fill as the source; false for a null brush.
bool SetBrushSource(cairo_t* cr, const BrushData& brush, const DrawRecord& r) {
  // A null brush returns false, and callers then skip the fill entirely. Every style other than
  // null or hatched is painted as a solid colour.
  if (brush.style == BS_NULL) return false;
  const Rgb c = FromColorRef(brush.colour);
  if (brush.style == BS_HATCHED) {
    // A transparent background leaves the pixels between the hatch lines untouched. OPAQUE mode
    // fills them with the background colour.
    const Rgb back = r.bkMode == OPAQUE ? FromColorRef(r.bkColor) : Rgb{0, 0, 0, 0};
    cairo_pattern_t* p = HatchPattern(GdiHatchBit, brush.hatch, c, back);
    // cairo keeps its own reference to the source, so the local pattern can be destroyed straight
    // after.
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
  } else {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
  }
  return true;
}

// GDI+ colours carry alpha, so cairo blends both solid and hatched brushes over what is already
// there. A hatch uses the GDI+ style numbering of PlusHatchBit.
void SetPlusBrushSource(cairo_t* cr, const PlusBrushData& brush) {
  if (brush.hatched) {
    cairo_pattern_t* p =
        HatchPattern(PlusHatchBit, brush.hatch, FromArgb(brush.foreground), FromArgb(brush.background));
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
  } else {
    const Rgb c = FromArgb(brush.foreground);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  }
}

// ---- Geometry ----

using Path = std::vector<std::array<double, 2>>;

// Points are converted unchanged. Any half-pixel shift is added later by TracePath.
Path ToPath(const std::vector<POINT>& points) {
  Path p;
  p.reserve(points.size());
  for (const POINT& q : points) p.push_back({static_cast<double>(q.x), static_cast<double>(q.y)});
  return p;
}

// Points along an elliptic arc, in pixel-index coordinates.
void AppendArc(Path& path, double cx, double cy, double rx, double ry, double start, double sweep) {
  // Segment count is the arc's share of a full turn times max(8, perimeter / 1.5), clamped to 2
  // through 4096, and n + 1 points are appended. For example, rx = ry = 10 with a 90-degree sweep
  // gives 0.25 × 41.9 ≈ 10.5, so 11 segments and 12 points. A zero sweep still gives 3 points at
  // the start.
  const double perimeter = 2 * std::numbers::pi * std::max(rx, ry);
  const int n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / 360.0 *
                                                      std::max(8.0, perimeter / 1.5))),
                           2, 4096);
  for (int k = 0; k <= n; ++k) {
    const double a = (start + sweep * k / n) * kRadians;
    // Angles run counter-clockwise on screen, so y = cy - ry sin, because y grows downward.
    path.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
}

Path CurvePath(const DrawRecord& r) {
  Path p;
  AppendArc(p, r.centreX, r.centreY, r.radiusX, r.radiusY, r.startDegrees, r.sweepDegrees);
  // A pie adds the centre, so closing the path draws the two radii.
  if (r.op == DrawOp::Pie) p.push_back({r.centreX, r.centreY});
  return p;
}

Path RoundRectPath(const DrawRecord& r) {
  const double left = r.rect.left, top = r.rect.top;
  // The box's right and bottom are exclusive. Stepping them back one puts the path on the indices
  // of the last column and row.
  const double right = r.rect.right - 1, bottom = r.rect.bottom - 1;
  // The corner size is a diameter, halved to a radius and limited to half the box. For example,
  // rect (0,0,11,11) with a 4 x 4 corner gives right = 10 and rx = 2, so the first arc is centred
  // at (8, 2).
  const double rx = std::min(r.corner.cx / 2.0, (right - left) / 2.0);
  const double ry = std::min(r.corner.cy / 2.0, (bottom - top) / 2.0);
  Path p;
  // Four quarter arcs run counter-clockwise from the top-right. The straight sides come from the
  // line joining one arc's end to the next arc's start.
  AppendArc(p, right - rx, top + ry, rx, ry, 0, 90);
  AppendArc(p, left + rx, top + ry, rx, ry, 90, 90);
  AppendArc(p, left + rx, bottom - ry, rx, ry, 180, 90);
  AppendArc(p, right - rx, bottom - ry, rx, ry, 270, 90);
  return p;
}

Path RectanglePath(const RECT& r) {
  // The corners sit on the first and last pixel indices, so a one-pixel outline covers columns
  // left through right - 1.
  const double l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
  return Path{{l, t}, {rr, t}, {rr, b}, {l, b}};
}

void TracePath(cairo_t* cr, const Path& path, bool closed, double offset) {
  cairo_new_path(cr);
  for (std::size_t i = 0; i < path.size(); ++i) {
    // An offset of 0.5 moves pixel-index coordinates to pixel centres. Aliased fills and odd-width
    // strokes then cover whole pixels instead of straddling two.
    if (i == 0) cairo_move_to(cr, path[i][0] + offset, path[i][1] + offset);
    else cairo_line_to(cr, path[i][0] + offset, path[i][1] + offset);
  }
  if (closed) cairo_close_path(cr);
}

void ClipTo(cairo_t* cr, const RECT& reach) {
  // Resets any earlier clip before clipping. This is harmless because PaintRecord and CopyPixels
  // save and restore the context around it.
  cairo_reset_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, reach.left, reach.top, reach.right - reach.left, reach.bottom - reach.top);
  cairo_clip(cr);
}

// ---- Pens ----

std::vector<double> PatternRuns(const PenData& pen, bool cosmetic) {
  // Returns alternating on and off lengths, starting with on. Cosmetic pens use fixed pixel
  // lengths, and geometric pens scale with width: PS_DASH at width 4 gives {12, 4}. An empty
  // result means solid, and a user style whose lengths sum to 0 or less is also drawn solid.
  const double w = cosmetic ? 1.0 : pen.width;
  switch (pen.Pattern()) {
    case PS_DASH: return cosmetic ? std::vector<double>{18, 6} : std::vector<double>{3 * w, w};
    case PS_DOT: return cosmetic ? std::vector<double>{3, 3} : std::vector<double>{w, w};
    case PS_DASHDOT:
      return cosmetic ? std::vector<double>{9, 6, 3, 6} : std::vector<double>{3 * w, w, w, w};
    case PS_DASHDOTDOT:
      return cosmetic ? std::vector<double>{9, 3, 3, 3, 3, 3}
                      : std::vector<double>{3 * w, w, w, w, w, w};
    case PS_ALTERNATE: return {1, 1};
    case PS_USERSTYLE: {
      std::vector<double> runs(pen.dashes.begin(), pen.dashes.end());
      double total = 0;
      for (double v : runs) total += v;
      if (total <= 0) return {};
      return runs;
    }
    default: return {};
  }
}

// Style state of a cosmetic line: which run of the pattern the next pixel is in.
class StyleCursor {
 public:
  explicit StyleCursor(std::vector<double> runs) : runs_(std::move(runs)) {
    // The cursor starts inside the first run, which is drawn.
    if (!runs_.empty()) left_ = runs_[0];
  }
  // True when the next pixel is drawn in the pen's colour.
  bool Next() {
    // Called once per pixel walked. One cursor is kept across all the segments of a figure, so the
    // pattern carries on around corners.
    if (runs_.empty()) return true;
    // Runs with nothing left are skipped, so zero-length runs take no pixels. A fractional run
    // such as 2.5 takes three pixels, and its overshoot is not carried into the next run.
    while (left_ <= 0) {
      index_ = (index_ + 1) % runs_.size();
      left_ = runs_[index_];
    }
    left_ -= 1;
    // Even-indexed runs are drawn. With {3, 3}, pixels 1 to 3 are drawn and 4 to 6 are not.
    return index_ % 2 == 0;
  }

 private:
  std::vector<double> runs_;
  std::size_t index_ = 0;
  double left_ = 0;
};

// One-pixel line from a to b, b left out.
void CosmeticSegment(Pixels& px, POINT a, POINT b, StyleCursor& style, std::uint32_t on,
                     const std::uint32_t* off) {
  // Bresenham's walk. dy is held negative, so err = dx + dy. Differences are taken in long long so
  // extreme int32 coordinates can't overflow.
  long long x = a.x, y = a.y;
  const long long dx = std::llabs(static_cast<long long>(b.x) - a.x);
  const long long dy = -std::llabs(static_cast<long long>(b.y) - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  long long err = dx + dy;
  // Walks max(|dx|, |dy|) pixels and stops before b. From (0,0) to (3,1) it plots (0,0), (1,0) and
  // (2,1) but not (3,1).
  const long long steps = std::max(dx, -dy);
  for (long long k = 0; k < steps; ++k) {
    // Every pixel consumes one style step, drawn or not. Gap pixels are painted only when a
    // background pixel is given, which is OPAQUE mode.
    const bool drawn = style.Next();
    if (drawn) px.Plot(static_cast<int>(x), static_cast<int>(y), on);
    else if (off) px.Plot(static_cast<int>(x), static_cast<int>(y), *off);
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Cuts a long segment to the part near the area it may touch (the style
// pattern then starts afresh); false when nothing of it comes near.
bool ClipSegment(POINT& a, POINT& b, const RECT& reach) {
  // A Liang–Barsky cut against the reach grown by 2 pixels on each side. The margin keeps pixels
  // at the edge from being lost when the cut points are rounded.
  const double x0 = a.x, y0 = a.y, dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  double t0 = 0, t1 = 1;
  const double edges[4][2] = {{-dx, x0 - (reach.left - 2)},
                              {dx, (reach.right + 2) - x0},
                              {-dy, y0 - (reach.top - 2)},
                              {dy, (reach.bottom + 2) - y0}};
  // Each entry pairs a direction with a distance. A zero direction is parallel to that edge and is
  // rejected only if it lies outside. A negative direction enters and raises t0; a positive one
  // leaves and lowers t1.
  for (const auto& e : edges) {
    if (e[0] == 0) {
      if (e[1] < 0) return false;
    } else {
      const double t = e[1] / e[0];
      if (e[0] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return false;
  const POINT end = b;
  // Worked example: (-10000,5) to (10000,5) with reach x 0 to 100 gives t0 ≈ 0.4999 and t1 ≈
  // 0.5051, so a = (-2,5), b = (102,5), and b then steps to (103,5).
  a = POINT{static_cast<int32_t>(std::lround(x0 + t0 * dx)), static_cast<int32_t>(std::lround(y0 + t0 * dy))};
  b = POINT{static_cast<int32_t>(std::lround(x0 + t1 * dx)), static_cast<int32_t>(std::lround(y0 + t1 * dy))};
  if (t1 < 1) {
    // The true end lies beyond the area: step one pixel further so the last pixel inside is drawn.
    b.x += (end.x > b.x) - (end.x < b.x);
    b.y += (end.y > b.y) - (end.y < b.y);
  }
  return true;
}

// A path of one point draws nothing unless it is closed.
void StrokeCosmetic(Target& t, const DrawRecord& r, const Path& path, bool closed) {
  if (path.size() < 2 && !closed) return;
  std::vector<POINT> pts;
  for (const auto& p : path) {
    POINT q{static_cast<int32_t>(std::lround(p[0])), static_cast<int32_t>(std::lround(p[1]))};
    // Points are rounded to pixels and consecutive repeats dropped, so zero-length segments
    // consume no style steps.
    if (pts.empty() || pts.back().x != q.x || pts.back().y != q.y) pts.push_back(q);
  }
  // Repeating the first point makes the last segment return to the start. Because each segment
  // omits its end pixel, no pixel is plotted twice.
  if (closed && !pts.empty()) pts.push_back(pts.front());
  Pixels px(t, Reach(t, r));
  StyleCursor style(PatternRuns(r.pen, true));
  const std::uint32_t on = PixelOf(r.pen.Colour());
  const std::uint32_t off = PixelOf(r.bkColor);
  const std::uint32_t* gap = r.bkMode == OPAQUE ? &off : nullptr;
  // A single point left after rounding means every point fell on one pixel. An open figure draws
  // nothing there.
  if (pts.size() == 1) {
    // A closed figure that rounds to one pixel still shows that pixel.
    if (closed) px.Plot(pts[0].x, pts[0].y, on);
    return;
  }
  const RECT reach = Reach(t, r);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    POINT a = pts[i], b = pts[i + 1];
    // Only segments longer than 4096 pixels on their major axis are cut. Shorter ones are walked
    // in full, and Plot discards pixels outside the reach.
    if (std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                 std::llabs(static_cast<long long>(b.y) - a.y)) > 4096 &&
        !ClipSegment(a, b, reach))
      continue;
    CosmeticSegment(px, a, b, style, on, gap);
  }
}

void StrokeGeometric(Target& t, const DrawRecord& r, const Path& path, bool closed) {
  cairo_t* cr = t.cr;
  const PenData& pen = r.pen;
  // Odd widths are shifted half a pixel so the stroke is centred on pixel centres and covers whole
  // columns. Even widths sit on pixel edges.
  const double offset = pen.width % 2 ? 0.5 : 0.0;
  cairo_set_line_width(cr, pen.width);
  switch (pen.style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
    case PS_ENDCAP_FLAT: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    default: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
  }
  switch (pen.style & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    case PS_JOIN_MITER: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    default: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
  }
  const std::vector<double> runs = PatternRuns(pen, false);
  // A styled pen in OPAQUE mode first strokes the whole path solid in the background colour. The
  // dashes then go on top, so the gaps show the background.
  if (!runs.empty() && r.bkMode == OPAQUE) {
    const Rgb b = FromColorRef(r.bkColor);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_source_rgb(cr, b.r, b.g, b.b);
    TracePath(cr, path, closed, offset);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, runs.data(), static_cast<int>(runs.size()), 0);
  // The pen's own brush may be hatched or null. A null pen brush draws only the background pass
  // above, if any.
  BrushData brush{pen.brush.lbStyle, pen.brush.lbColor, static_cast<int>(pen.brush.lbHatch)};
  if (SetBrushSource(cr, brush, r)) {
    TracePath(cr, path, closed, offset);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Invisible pens and empty paths draw nothing. Geometric pens go through cairo's stroker; all
// others are walked pixel by pixel.
void Stroke(Target& t, const DrawRecord& r, const Path& path, bool closed) {
  if (r.pen.Invisible() || path.empty()) return;
  if (r.pen.Geometric()) StrokeGeometric(t, r, path, closed);
  else StrokeCosmetic(t, r, path, closed);
}

void FillPath(Target& t, const DrawRecord& r, const Path& path, double offset) {
  // Fewer than two points enclose no area.
  if (path.size() < 2) return;
  if (!SetBrushSource(t.cr, r.brush, r)) return;
  // The record's fill mode picks the rule for self-intersecting or nested outlines.
  cairo_set_fill_rule(t.cr, r.fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  TracePath(t.cr, path, true, offset);
  cairo_fill(t.cr);
}

// The box's edges fall on pixel boundaries, so columns left to right - 1 and rows top to bottom -
// 1 are filled. An empty box is rejected before the brush source is set.
void FillBox(Target& t, const DrawRecord& r, const BrushData& brush, RECT box) {
  if (Empty(box) || !SetBrushSource(t.cr, brush, r)) return;
  cairo_new_path(t.cr);
  cairo_rectangle(t.cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_fill(t.cr);
}

// ---- Edges ----

void PaintEdge(Target& t, const DrawRecord& r) {
  // Each ring present (outer, then inner) draws a one-pixel border and shrinks the box by one
  // pixel on every side. BF_MIDDLE then fills what is left.
  Pixels px(t, Reach(t, r));
  RECT box = r.rect;
  auto border = [&](COLORREF topLeft, COLORREF bottomRight) {
    const std::uint32_t tl = PixelOf(topLeft), br = PixelOf(bottomRight);
    // Sides are drawn left, top, right, bottom. The top-right and bottom-left corner pixels
    // therefore end up in the bottom-right colour.
    if (r.edgeFlags & BF_LEFT) px.Fill(box.left, box.top, box.left + 1, box.bottom, tl);
    if (r.edgeFlags & BF_TOP) px.Fill(box.left, box.top, box.right, box.top + 1, tl);
    if (r.edgeFlags & BF_RIGHT) px.Fill(box.right - 1, box.top, box.right, box.bottom, br);
    if (r.edgeFlags & BF_BOTTOM) px.Fill(box.left, box.bottom - 1, box.right, box.bottom, br);
  };
  const UINT outer = r.edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
  const UINT inner = r.edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
  if (outer) {
    // When both raised and sunken bits are set, raised wins.
    if (outer & BDR_RAISEDOUTER) border(EDGE_LIGHT_COLOUR, EDGE_DARK_SHADOW_COLOUR);
    else border(EDGE_SHADOW_COLOUR, EDGE_HIGHLIGHT_COLOUR);
    box = RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  }
  if (inner) {
    if (inner & BDR_RAISEDINNER) border(EDGE_HIGHLIGHT_COLOUR, EDGE_SHADOW_COLOUR);
    else border(EDGE_DARK_SHADOW_COLOUR, EDGE_LIGHT_COLOUR);
    box = RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  }
  if (r.edgeFlags & BF_MIDDLE) px.Fill(box.left, box.top, box.right, box.bottom, PixelOf(EDGE_FACE_COLOUR));
}

// ---- Text ----

void SelectFont(cairo_t* cr, const LOGFONTA& font) {
  // Weights of 600 and above select the bold face.
  const std::string family = DrawingFamily(font.lfFaceName);
  cairo_select_font_face(cr, family.c_str(),
                         font.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         font.lfWeight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  double size = 16;
  // A negative height is the em size. Zero takes the other branch with a 16-pixel cell.
  if (font.lfHeight < 0) {
    size = -static_cast<double>(font.lfHeight);
  } else {
    // A positive height is the cell (ascent plus descent): scale the em to it.
    const double cell = font.lfHeight > 0 ? font.lfHeight : 16;
    cairo_set_font_size(cr, cell);
    cairo_font_extents_t e;
    cairo_font_extents(cr, &e);
    // For example, lfHeight 20 with ascent plus descent measuring 23 at size 20 gives a size of 20
    // × 20 / 23 ≈ 17.4. The result is capped at 4000.
    size = e.ascent + e.descent > 0 ? cell * cell / (e.ascent + e.descent) : cell;
  }
  cairo_set_font_size(cr, std::min(size, 4000.0));
}

void PaintText(Target& t, const DrawRecord& r) {
  cairo_t* cr = t.cr;
  // With fixed metrics the plug-in laid the text out for the fixed sizes: the
  // real face is drawn squeezed or stretched into them.
  const bool fixed = r.fixedMetrics;
  const FontMetrics m = fixed ? FixedFontMetrics(r.font) : CairoFontMetrics(cr, r.font);
  const int natural = CairoTextWidth(cr, r.font, r.text);
  const int width = fixed ? RecordingTextWidth(r.font, r.text) : natural;
  // The anchor is the first point, or the rectangle's top-left when the record has no points.
  const int x = r.points.empty() ? r.rect.left : r.points[0].x;
  const int y = r.points.empty() ? r.rect.top : r.points[0].y;
  int left = x;
  // TA_CENTER's bits include TA_RIGHT's, so the masked value is compared with each. For example, a
  // 40-pixel string centred on x = 100 starts at 80.
  if ((r.textAlign & TA_CENTER) == TA_CENTER) left = x - width / 2;
  else if ((r.textAlign & TA_CENTER) == TA_RIGHT) left = x - width;
  int top = y;
  // Baseline alignment lifts the top by the ascent, and bottom alignment by the full height.
  // Otherwise y is the top.
  if ((r.textAlign & TA_BASELINE) == TA_BASELINE) top = y - m.ascent;
  else if ((r.textAlign & TA_BASELINE) == TA_BOTTOM) top = y - m.height;
  if (r.bkMode == OPAQUE) {
    const Rgb b = FromColorRef(r.bkColor);
    cairo_set_source_rgb(cr, b.r, b.g, b.b);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, width, m.height);
    cairo_fill(cr);
  }
  const Rgb c = FromColorRef(r.textColor);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  SelectFont(cr, r.font);
  const std::string utf8 = Utf8FromCp1252(r.text);
  // The scale is applied inside save and restore, so later records are drawn without it. The text
  // is then drawn at the baseline, at top + ascent.
  if (fixed && natural > 0 && width != natural) {
    cairo_save(cr);
    cairo_translate(cr, left, top + m.ascent);
    cairo_scale(cr, static_cast<double>(width) / natural, 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
  } else {
    cairo_move_to(cr, left, top + m.ascent);
    cairo_show_text(cr, utf8.c_str());
  }
  // Underline and strike-out are filled in the text colour, which is still the source. The
  // underline sits one pixel below the baseline and the strike-out a third of the ascent above it.
  // Both are height / 14 thick, at least 1 pixel.
  const int thickness = std::max(1, m.height / 14);
  if (r.font.lfUnderline) {
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top + m.ascent + 1, width, thickness);
    cairo_fill(cr);
  }
  if (r.font.lfStrikeOut) {
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top + m.ascent - m.ascent / 3, width, thickness);
    cairo_fill(cr);
  }
}

// ---- GDI+ ----

void StrokePlus(Target& t, const DrawRecord& r, const Path& path, bool closed) {
  cairo_t* cr = t.cr;
  const PlusPenData& pen = r.plusPen;
  // Widths below 1 are drawn at 1.
  const double w = std::max(1.0, static_cast<double>(pen.width));
  const Rgb c = FromArgb(pen.colour);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  std::vector<double> runs;
  switch (pen.dashStyle) {
    case Gdiplus::DashStyleDash: runs = {3, 1}; break;
    case Gdiplus::DashStyleDot: runs = {1, 1}; break;
    case Gdiplus::DashStyleDashDot: runs = {3, 1, 1, 1}; break;
    case Gdiplus::DashStyleDashDotDot: runs = {3, 1, 1, 1, 1, 1}; break;
    case Gdiplus::DashStyleCustom: runs.assign(pen.dashes.begin(), pen.dashes.end()); break;
    default: break;
  }
  double total = 0;
  for (double& v : runs) {
    // Dash lengths are multiples of the width: Dash at width 2 gives {6, 2}. Negative lengths
    // count as 0, and all zeros falls back to solid.
    v = std::max(0.0, v) * w;
    total += v;
  }
  if (total <= 0) runs.clear();
  cairo_set_dash(cr, runs.data(), static_cast<int>(runs.size()), 0);
  // The half-pixel shift follows the rounded width, as for GDI geometric pens.
  TracePath(cr, path, closed, std::lround(w) % 2 ? 0.5 : 0.0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void PaintOnSurface(Target& t, const DrawRecord& r) {
  cairo_t* cr = t.cr;
  const bool nullPen = r.pen.Invisible();
  switch (r.op) {
    case DrawOp::Line:
    case DrawOp::Polyline:
      // Lines and polylines are only stroked. Closed shapes are filled first, and their outline is
      // drawn over the fill.
      Stroke(t, r, ToPath(r.points), false);
      break;
    case DrawOp::Polygon:
      FillPath(t, r, ToPath(r.points), 0.5);
      Stroke(t, r, ToPath(r.points), true);
      break;
    case DrawOp::Rectangle: {
      RECT box = r.rect;
      // With a null pen the fill loses its last column and row. With a pen the outline covers that
      // column and row instead.
      if (nullPen) {
        --box.right;
        --box.bottom;
      }
      FillBox(t, r, r.brush, box);
      Stroke(t, r, RectanglePath(r.rect), true);
      break;
    }
    case DrawOp::RoundRect: {
      const Path p = RoundRectPath(r);
      FillPath(t, r, p, 0.5);
      Stroke(t, r, p, true);
      break;
    }
    case DrawOp::Ellipse:
    case DrawOp::Pie: {
      const Path p = CurvePath(r);
      FillPath(t, r, p, 0.5);
      Stroke(t, r, p, true);
      break;
    }
    case DrawOp::Arc:
      Stroke(t, r, CurvePath(r), false);
      break;
    case DrawOp::FillRect:
      FillBox(t, r, r.brush, r.rect);
      break;
    case DrawOp::Edge:
      PaintEdge(t, r);
      break;
    case DrawOp::Pixel: {
      Pixels px(t, Reach(t, r));
      // Reads the first point, so a Pixel record must carry at least one.
      px.Plot(r.points[0].x, r.points[0].y, PixelOf(r.colour));
      break;
    }
    case DrawOp::Text:
      PaintText(t, r);
      break;
    case DrawOp::Blit:
      break;  // pixels are copied by BitBlt itself
    case DrawOp::PlusFillRectangle:
      // This fill has no half-pixel shift: the rectangle covers exactly left to right - 1 and top
      // to bottom - 1.
      SetPlusBrushSource(cr, r.plusBrush);
      cairo_new_path(cr);
      cairo_rectangle(cr, r.rect.left, r.rect.top, r.rect.right - r.rect.left,
                      r.rect.bottom - r.rect.top);
      cairo_fill(cr);
      break;
    case DrawOp::PlusDrawRectangle: {
      // Outline through the corners: the right and bottom edges are included.
      const double l = r.rect.left, tp = r.rect.top, rr = r.rect.right, b = r.rect.bottom;
      StrokePlus(t, r, Path{{l, tp}, {rr, tp}, {rr, b}, {l, b}}, true);
      break;
    }
    case DrawOp::PlusFillPolygon:
      SetPlusBrushSource(cr, r.plusBrush);
      // The polygon is shifted to pixel centres, as GDI polygons are.
      cairo_set_fill_rule(cr, r.fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
      TracePath(cr, ToPath(r.points), true, 0.5);
      cairo_fill(cr);
      break;
    case DrawOp::PlusDrawLines:
      StrokePlus(t, r, ToPath(r.points), false);
      break;
    case DrawOp::PlusDrawPolygon:
      StrokePlus(t, r, ToPath(r.points), true);
      break;
  }
}

}  // namespace

void ReleaseFontCachesAtExit() {
  // call_once keeps a single registration however many targets are made.
  std::call_once(gFontCachesExitHandler, [] { std::atexit(ReleaseFontCaches); });
}

// Masking with 7 maps any coordinate, negatives included, into the cell: -1 & 7 is 7. An unknown
// hatch gives only background cells.
bool GdiHatchBit(int hatch, int x, int y) {
  const int i = x & 7, j = y & 7;
  switch (hatch) {
    case HS_HORIZONTAL: return j == 0;
    case HS_VERTICAL: return i == 0;
    case HS_FDIAGONAL: return i == j;
    case HS_BDIAGONAL: return i + j == 7;
    case HS_CROSS: return i == 0 || j == 0;
    case HS_DIAGCROSS: return i == j || i + j == 7;
    default: return false;
  }
}

bool PlusHatchBit(int style, int x, int y) {
  const int i = x & 7, j = y & 7;
  if (style >= 0 && style <= 5) return GdiHatchBit(style, x, y);
  // Styles 6 to 17 set cells whose dither threshold is below the style's count. Style 6 sets 3 of
  // the 64 cells and style 17 sets 58.
  if (style >= 6 && style <= 17) return kBayer[j][i] < kPercentCells[style - 6];
  // Each row byte's most significant bit is column 0.
  if (const auto* rows = TableRows(style)) return ((*rows)[j] >> (7 - i)) & 1;
  return RuleBit(style, i, j);
}

void PaintRecord(Target& t, const DrawRecord& r) {
  // Targets without a cairo context, which is every backend but Cairo, paint nothing.
  if (!t.cr) return;
  const RECT reach = Reach(t, r);
  if (Empty(reach)) return;
  // Save and restore keep the clip and every source, dash and line setting from leaking into the
  // next record.
  cairo_save(t.cr);
  ClipTo(t.cr, reach);
  PaintOnSurface(t, r);
  cairo_restore(t.cr);
}

namespace {

// Most records carry one or two points: those are copied without a library call.
void CopyPoints(std::vector<POINT>& to, const std::vector<POINT>& from) {
  const std::size_t n = from.size();
  // resize never shrinks a vector's capacity, so a reused slot allocates only when a record has
  // more points than any before it.
  to.resize(n);
  if (n > 2) {
    std::memcpy(to.data(), from.data(), n * sizeof(POINT));
  } else {
    if (n > 0) to[0] = from[0];
    if (n > 1) to[1] = from[1];
  }
}

void CopyCurve(DrawRecord& to, const DrawRecord& from) {
  to.centreX = from.centreX;
  to.centreY = from.centreY;
  to.radiusX = from.radiusX;
  to.radiusY = from.radiusY;
  to.startDegrees = from.startDegrees;
  to.sweepDegrees = from.sweepDegrees;
}

// Copies into a queued slot what painting reads of the record, and nothing
// else: the slot keeps an earlier record's values in the other fields, which
// painting this one does not read.
void CopyForPainting(DrawRecord& slot, const DrawRecord& r) {
  // Painted gives the set of fields the op reads. The op and clip are always copied, because every
  // paint uses them.
  const std::uint32_t painted = Painted(r.op);
  slot.op = r.op;
  slot.clipped = r.clipped;
  slot.clip = r.clip;
  if (painted & kPaintsPoints) CopyPoints(slot.points, r.points);
  if (painted & kPaintsBox) {
    slot.rect = r.rect;
    slot.corner = r.corner;
  }
  if (painted & kPaintsCurve) CopyCurve(slot, r);
  if (painted & kPaintsPen) slot.pen = r.pen;
  if (painted & kPaintsBrush) slot.brush = r.brush;
  if (painted & kPaintsBackground) {
    slot.bkColor = r.bkColor;
    slot.bkMode = r.bkMode;
  }
  if (painted & kPaintsFillMode) slot.fillMode = r.fillMode;
  if (painted & kPaintsText) {
    slot.font = r.font;
    // assign reuses the slot's string storage when it is large enough.
    slot.text.assign(r.text);
    slot.textColor = r.textColor;
    slot.textAlign = r.textAlign;
    slot.fixedMetrics = r.fixedMetrics;
  }
  if (painted & kPaintsEdge) {
    slot.edge = r.edge;
    slot.edgeFlags = r.edgeFlags;
  }
  if (painted & kPaintsColour) slot.colour = r.colour;
  if (painted & kPaintsPlusPen) slot.plusPen = r.plusPen;
  if (painted & kPaintsPlusBrush) slot.plusBrush = r.plusBrush;
}

}  // namespace

void AddQueueSlot(Target& t) { t.pending.emplace_back(); }

void PaintLater(Target& t, const DrawRecord& r) {
  // The slot is fetched and Forget is called on it before the painted fields are copied in.
  // QueueFilled is called only once the copy is complete.
  HeldRecord& slot = NextQueueSlot(t);
  slot.Forget();
  CopyForPainting(slot.record, r);
  QueueFilled(t);
}

namespace {
// Any thread that draws a picture of its own paints as well: the sum is
// atomic, the nesting counted per thread.
std::atomic<std::int64_t> gPaintTicks{0};
thread_local int tPaintDepth = 0;
}  // namespace

PaintClock::PaintClock() {
  // Only a thread's outermost clock records a start, so time spent in nested paints is not counted
  // twice.
  if (tPaintDepth++ == 0) start_ = std::chrono::steady_clock::now().time_since_epoch().count();
}

PaintClock::~PaintClock() {
  --tPaintDepth;
  // A negative start means no start was recorded, and the clock adds nothing.
  if (start_ < 0) return;
  gPaintTicks.fetch_add(std::chrono::steady_clock::now().time_since_epoch().count() - start_,
                        std::memory_order_relaxed);
}

double PaintSeconds() {
  using Ticks = std::chrono::steady_clock::duration;
  // Converts the summed steady_clock ticks to seconds. Relaxed ordering is enough because only the
  // total is read.
  return std::chrono::duration<double>(Ticks(gPaintTicks.load(std::memory_order_relaxed))).count();
}

void PaintPending(Target& t) {
  // The count is read and reset before painting. Slots keep their records for reuse, and only the
  // first count of them are painted, in queue order.
  const std::size_t count = t.pendingCount;
  if (count == 0) return;
  const PaintClock clock;
  t.pendingCount = 0;
  for (std::size_t i = 0; i < count; ++i) PaintRecord(t, t.pending[i].record);
}

void CopyPixels(Target& dest, const Target& source, const RECT& destRect, POINT sourceOrigin,
                bool clipped, const RECT& clip) {
  // The reach is the destination rectangle cut to the surface and then to the clip.
  RECT reach{std::max(0, destRect.left), std::max(0, destRect.top),
             std::min(dest.width, destRect.right), std::min(dest.height, destRect.bottom)};
  if (clipped) {
    reach.left = std::max(reach.left, clip.left);
    reach.top = std::max(reach.top, clip.top);
    reach.right = std::min(reach.right, clip.right);
    reach.bottom = std::min(reach.bottom, clip.bottom);
  }
  if (Empty(reach)) return;
  cairo_surface_t* src = source.surface;
  cairo_surface_flush(src);
  const bool same = src == dest.surface;
  if (same) {
    // Copy through a snapshot so that overlapping areas read the old pixels.
    cairo_surface_t* snap = cairo_image_surface_create(CAIRO_FORMAT_RGB24, source.width, source.height);
    cairo_t* c = cairo_create(snap);
    cairo_set_source_surface(c, src, 0, 0);
    cairo_paint(c);
    cairo_destroy(c);
    src = snap;
  }
  cairo_save(dest.cr);
  ClipTo(dest.cr, reach);
  // Only the source's extent is copied; the rest of the rectangle stays as it was.
  cairo_new_path(dest.cr);
  // The copy is limited to what the source holds from its origin. A 100-pixel-wide rectangle with
  // a source 80 wide and origin x = 10 copies 70 columns.
  cairo_rectangle(dest.cr, destRect.left, destRect.top,
                  std::min(destRect.right - destRect.left, source.width - sourceOrigin.x),
                  std::min(destRect.bottom - destRect.top, source.height - sourceOrigin.y));
  // Places the source so that sourceOrigin lands on the rectangle's top-left.
  cairo_set_source_surface(dest.cr, src, destRect.left - sourceOrigin.x,
                           destRect.top - sourceOrigin.y);
  cairo_fill(dest.cr);
  cairo_restore(dest.cr);
  if (same) cairo_surface_destroy(src);
}

FontMetrics CairoFontMetrics(cairo_t* cr, const LOGFONTA& font) {
  // Save and restore leave the context's font as it was.
  cairo_save(cr);
  SelectFont(cr, font);
  cairo_font_extents_t e;
  cairo_font_extents(cr, &e);
  cairo_text_extents_t x;
  cairo_text_extents(cr, "x", &x);
  cairo_restore(cr);
  FontMetrics m;
  // Ascent and descent are rounded separately, and the height is their sum. The average width is
  // the advance of "x".
  m.ascent = static_cast<int>(std::lround(e.ascent));
  m.descent = static_cast<int>(std::lround(e.descent));
  m.height = m.ascent + m.descent;
  m.averageWidth = static_cast<int>(std::lround(x.x_advance));
  return m;
}

int CairoTextWidth(cairo_t* cr, const LOGFONTA& font, std::string_view text) {
  // Empty text returns 0 without touching the context.
  if (text.empty()) return 0;
  cairo_save(cr);
  SelectFont(cr, font);
  cairo_text_extents_t e;
  // The text is converted from CP1252 to UTF-8, the form cairo's text calls take. The advance is
  // rounded to whole pixels.
  const std::string utf8 = Utf8FromCp1252(text);
  cairo_text_extents(cr, utf8.c_str(), &e);
  cairo_restore(cr);
  return static_cast<int>(std::lround(e.x_advance));
}

}  // namespace platform
