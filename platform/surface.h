// The host's side of the drawing layer: surfaces to hand to the plug-in as
// device contexts, their pixels as PNG files, the records of what was drawn,
// and the count of live drawing objects.
//
// Three backends:
// - Cairo: real pixels (24-bit, opaque), real fonts found through fontconfig
//   (a face that is not installed falls back to the sans face).
// - Recording: no pixels; every primitive is kept as a DrawRecord with its
//   resolved pen, brush, font, colours and clip. Text metrics are fixed so
//   widths are deterministic (platform/text_metrics.h).
// - Discard: no pixels and no records, for drawing that nobody will look at.
//   Calls are checked and change the context's state as on a recording
//   surface, and texts measure the same, so the plug-in cannot tell them apart.
// A cairo surface can record as well, so one drawing gives a picture and a
// transcript. Bitmaps made compatible with a surface (and memory device
// contexts) take its backend; the screen's backend (GetDC) is settable.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdiplus.h"
#include "platform/text_metrics.h"
#include "platform/types.h"

namespace platform {

enum class Backend { Recording, Cairo, Discard };

// ---- Surfaces ------------------------------------------------------------------

// A width x height surface (a window's client area) with default GDI state:
// black one-pixel pen, white brush, system font, black text on an opaque white
// background, left and top alignment, no clip. A cairo surface starts black.
// A recording surface always records and a discarding one never does.
HDC CreateSurfaceDC(int width, int height, Backend backend, bool alsoRecord = false);
// Releases a surface made by CreateSurfaceDC with the bitmap it draws on.
BOOL DeleteSurfaceDC(HDC dc);

// Backend and size of the surface a device context draws on (for a memory
// device context, its selected bitmap).
Backend SurfaceBackend(HDC dc);
SIZE SurfaceSize(HDC dc);

// Writes the pixels of the surface a device context draws on; false for a
// surface without pixels or when the file cannot be written.
bool WritePng(HDC dc, const std::string& path);

// The backend of the screen device context (GetDC) and so of the bitmaps made
// for off-screen pictures. Recording until the host says otherwise; a host
// that shows none of those pictures makes it Discard.
void SetScreenBackend(Backend backend);
Backend ScreenBackend();

// ---- Texts drawn --------------------------------------------------------------------

// A text as drawn on a surface: its reference point, its bytes, its colour and
// the number of blits that brought it there (0: drawn on this surface).
struct DrawnText {
  POINT at{};
  std::string text;  // Windows-1252 bytes
  COLORREF colour = 0;
  int blitDepth = 0;
};
// The texts of the surface a device context draws on, in drawing order (on
// Linux from its records; empty for a surface that does not record).
std::vector<DrawnText> DrawnTexts(HDC dc);
// Forgets the texts noted for a device context (it is deleted or made anew).
void ForgetDrawnTexts(HDC dc);
#ifdef _WIN32
// Watches the text and blit calls of a loaded module (its handle) and of the
// host program, so DrawnTexts knows what they drew: the system keeps no records.
void WatchModuleDrawing(void* module);
#endif

#ifndef _WIN32
// On Windows the plug-in draws with the system's GDI: there are no records,
// and the system counts its own objects.

// ---- Records ----------------------------------------------------------------------

enum class DrawOp {
  Line,       // points[0] to points[1], end excluded (LineTo, AngleArc's lead-in)
  Polyline,   // points
  Polygon,    // points, outlined with pen, filled with brush by fillMode
  Rectangle,  // rect, outlined and filled
  RoundRect,  // rect and corner
  Ellipse,    // rect; centre and radii in the curve fields
  Arc,        // rect, radial points (Arc) and the curve fields
  Pie,        // as Arc, closed to the centre and filled
  FillRect,   // rect filled with brush, no outline
  Edge,       // rect, edge and edgeFlags (DrawEdge)
  Pixel,      // points[0] set to colour
  Text,       // text at points[0] with textAlign; rect is the text's box
  Blit,       // rect (destination) from bitmap sourceBitmap at sourceOrigin
  PlusFillRectangle,  // rect filled with plusBrush
  PlusDrawRectangle,  // rect outlined with plusPen
  PlusFillPolygon,    // points filled with plusBrush by fillMode
  PlusDrawLines,      // points joined with plusPen, open
  PlusDrawPolygon,    // points joined with plusPen, closed
};

const char* DrawOpName(DrawOp op);

struct PlusPenData {
  ARGB colour = 0xFF000000;
  float width = 1.0f;
  int dashStyle = 0;          // Gdiplus::DashStyle
  std::vector<float> dashes;  // custom dash array, in pen widths
};

struct PlusBrushData {
  bool hatched = false;
  int hatch = 0;              // Gdiplus::HatchStyle
  ARGB foreground = 0xFF000000;  // the colour of a solid brush
  ARGB background = 0;
};

// One primitive as drawn, with the state it was drawn with. Fields that an
// operation does not use keep their defaults.
struct DrawRecord {
  DrawOp op = DrawOp::Line;
  std::vector<POINT> points;
  RECT rect{};
  POINT radial1{};
  POINT radial2{};
  SIZE corner{};
  // Curves: centre, radii, start angle and counter-clockwise sweep in degrees.
  double centreX = 0, centreY = 0, radiusX = 0, radiusY = 0;
  double startDegrees = 0, sweepDegrees = 0;

  PenData pen;
  BrushData brush;
  LOGFONTA font{};
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = 0;
  int fillMode = ALTERNATE;
  COLORREF colour = 0;  // Pixel
  UINT edge = 0;
  UINT edgeFlags = 0;
  std::string text;  // Windows-1252 bytes

  bool clipped = false;  // when true, nothing outside clip is drawn
  bool fixedMetrics = false;  // a text laid out with fixed metrics: drawn into their width
  RECT clip{};

  PlusPenData plusPen;
  PlusBrushData plusBrush;

  int sourceBitmap = 0;  // serial number of the bitmap of a Blit
  POINT sourceOrigin{};
  int blitDepth = 0;  // 0 drawn here; n: copied in through n blits
};

// The records of the surface a device context draws on (empty for a surface
// that does not record). Copied records of a blit follow its Blit record.
const std::vector<DrawRecord>& Records(HDC dc);
void ClearRecords(HDC dc);
// Paints records again onto the surface a device context draws on, each with
// its own state and clip, and keeps them when that surface records. A Blit
// record paints nothing itself: the copied records after it carry what it
// brought. This is the rasteriser's work alone, for timing it apart from the
// code that emitted the records.
void ReplayRecords(HDC dc, const std::vector<DrawRecord>& records);
// Paints what was drawn on the surface and is not painted yet: a surface with
// pixels paints its primitives in runs, as GDI batches its calls. Reading the
// pixels (GetPixel, BitBlt, WritePng) paints them first; a host that times a
// frame calls this at its end, as it would before showing it.
void PaintPending(HDC dc);
// Seconds spent painting on surfaces with pixels since the process started:
// the painting of queued runs, of blits and of replayed records, each timed
// as a whole. A benchmark takes the difference over a frame to split the
// frame's time between rasterising and everything else.
double PaintSeconds();
// Makes a surface with pixels that records keep only the records of these
// operations from now on, and so do the bitmaps made compatible with it (the
// pixels carry the rest). A surface without pixels keeps every record.
void KeepRecordsOf(HDC dc, std::initializer_list<DrawOp> ops);
// A one-line description of a record for transcripts, for example
// Text (120,45) "BAW123" colour #00FF00 font "EuroScope" -13 align 24.
std::string DescribeRecord(const DrawRecord& record);
// Serial number of a bitmap (1 upwards, never reused), as named in Blit records.
int BitmapSerial(HBITMAP bitmap);

// The recording backend's fixed text metrics: platform/text_metrics.h.

// ---- Live objects ---------------------------------------------------------------------

struct LiveObjectCounts {
  int pens = 0;
  int brushes = 0;
  int fonts = 0;
  int bitmaps = 0;
  int regions = 0;
  int deviceContexts = 0;
  int plusGraphics = 0;
  int plusBrushes = 0;
  int plusPens = 0;
  int Total() const {
    return pens + brushes + fonts + bitmaps + regions + deviceContexts + plusGraphics +
           plusBrushes + plusPens;
  }
  bool operator==(const LiveObjectCounts&) const = default;
};

// Objects created and not yet deleted (stock objects never count).
LiveObjectCounts LiveObjects();

#endif  // _WIN32

}  // namespace platform
