// The drawing interface the plug-in draws through: device contexts with a
// selected pen, brush, font and bitmap, text state and a clip rectangle, and
// the shape, text and bitmap calls of the original platform's GDI, under
// their original names. Objects are created per drawing and released at
// once; platform/surface.h counts the live ones so tests catch leaks.
//
// Coordinates are device pixels. Shapes follow the GDI conventions: a line
// excludes its end point, a rectangle covers left..right-1 and top..bottom-1,
// ellipses and arcs are fitted into such a box, and a shape outlined with the
// null pen is filled one pixel smaller on the right and bottom.
//
// Texts are Windows-1252 bytes; they are converted only when rasterised.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/types.h"

// The colours DrawEdge paints with (the classic three-dimensional scheme).
constexpr COLORREF EDGE_HIGHLIGHT_COLOUR = RGB(255, 255, 255);
constexpr COLORREF EDGE_LIGHT_COLOUR = RGB(227, 227, 227);
constexpr COLORREF EDGE_SHADOW_COLOUR = RGB(160, 160, 160);
constexpr COLORREF EDGE_DARK_SHADOW_COLOUR = RGB(105, 105, 105);
constexpr COLORREF EDGE_FACE_COLOUR = RGB(240, 240, 240);

#ifdef _WIN32

// On Windows the drawing interface is the system's GDI itself (platform/types.h
// includes <windows.h>); these are the overloads the plug-in uses beyond it.

inline BOOL TextOutA(HDC dc, int x, int y, std::string_view text) {
  return ::TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}
inline BOOL GetTextExtentPoint32A(HDC dc, std::string_view text, SIZE* size) {
  return ::GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), size);
}
inline int DrawTextA(HDC dc, std::string_view text, RECT* rect, UINT format) {
  return ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), rect, format);
}
// Selecting returns the object of the same kind that was selected before.
inline HPEN SelectObject(HDC dc, HPEN pen) {
  return static_cast<HPEN>(::SelectObject(dc, static_cast<HGDIOBJ>(pen)));
}
inline HBRUSH SelectObject(HDC dc, HBRUSH brush) {
  return static_cast<HBRUSH>(::SelectObject(dc, static_cast<HGDIOBJ>(brush)));
}
inline HFONT SelectObject(HDC dc, HFONT font) {
  return static_cast<HFONT>(::SelectObject(dc, static_cast<HGDIOBJ>(font)));
}
inline HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
  return static_cast<HBITMAP>(::SelectObject(dc, static_cast<HGDIOBJ>(bitmap)));
}

#else

// ---- Constants -------------------------------------------------------------

// Pen styles (CreatePen, ExtCreatePen).
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;
constexpr int PS_USERSTYLE = 7;
constexpr int PS_ALTERNATE = 8;
constexpr int PS_STYLE_MASK = 0x0000000F;
constexpr int PS_ENDCAP_ROUND = 0x00000000;
constexpr int PS_ENDCAP_SQUARE = 0x00000100;
constexpr int PS_ENDCAP_FLAT = 0x00000200;
constexpr int PS_ENDCAP_MASK = 0x00000F00;
constexpr int PS_JOIN_ROUND = 0x00000000;
constexpr int PS_JOIN_BEVEL = 0x00001000;
constexpr int PS_JOIN_MITER = 0x00002000;
constexpr int PS_JOIN_MASK = 0x0000F000;
constexpr int PS_COSMETIC = 0x00000000;
constexpr int PS_GEOMETRIC = 0x00010000;
constexpr int PS_TYPE_MASK = 0x000F0000;

// Brush styles (LOGBRUSH) and hatch styles (CreateHatchBrush).
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;
constexpr int HS_HORIZONTAL = 0;  // -----
constexpr int HS_VERTICAL = 1;    // |||||
constexpr int HS_FDIAGONAL = 2;   // \\\\\ (downward, left to right)
constexpr int HS_BDIAGONAL = 3;   // ///// (upward, left to right)
constexpr int HS_CROSS = 4;       // +++++
constexpr int HS_DIAGCROSS = 5;   // xxxxx

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment (SetTextAlign): one horizontal and one vertical value.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// DrawText formats.
constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;
constexpr UINT DT_BOTTOM = 0x00000008;
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_NOCLIP = 0x00000100;
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_END_ELLIPSIS = 0x00008000;
constexpr UINT DT_WORD_ELLIPSIS = 0x00040000;

// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// DrawEdge: edge kinds and the sides drawn.
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr UINT BF_MIDDLE = 0x0800;

// Stock objects (GetStockObject); never counted as live, never deleted.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;

// Fonts.
constexpr int LF_FACESIZE = 32;
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0;
constexpr DWORD TRUETYPE_FONTTYPE = 4;

// Raster operation of BitBlt (only the plain copy exists).
constexpr DWORD SRCCOPY = 0x00CC0020;

// Clip region results (GetClipRgn, SelectClipRgn, IntersectClipRect).
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// Colour result of a failed pixel call.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ---- Object descriptions ---------------------------------------------------

struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  ULONG_PTR lbHatch = 0;
};

struct LOGFONTA {
  LONG lfHeight = 0;  // negative: character height; positive: cell height
  LONG lfWidth = 0;   // average character width, 0 for the face's own
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

struct TEXTMETRICA {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
};

namespace platform {

// A user style's dash lengths: at most 16, as GDI takes. Held inline, so
// that a pen's data copies as plain bytes into every record drawn with it.
struct PenDashes {
  static constexpr std::size_t kMost = 16;
  std::array<DWORD, kMost> values{};
  std::uint32_t count = 0;

  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const DWORD* begin() const { return values.data(); }
  const DWORD* end() const { return values.data() + count; }
  // Keeps the first 16 of longer lists.
  void assign(const DWORD* first, const DWORD* last) {
    count = static_cast<std::uint32_t>(std::min<std::ptrdiff_t>(last - first, kMost));
    std::copy_n(first, count, values.begin());
  }
};

// A pen as created: the style bits (type, pattern, end cap, join), the width
// in pixels, the brush of a geometric pen and the user dash lengths.
struct PenData {
  DWORD style = PS_SOLID;
  int width = 1;
  LOGBRUSH brush;
  PenDashes dashes;

  int Pattern() const { return static_cast<int>(style & PS_STYLE_MASK); }
  bool Geometric() const { return (style & PS_TYPE_MASK) == PS_GEOMETRIC || width > 1; }
  // True when the pen draws nothing (the null style or a null brush).
  bool Invisible() const { return Pattern() == PS_NULL || brush.lbStyle == BS_NULL; }
  COLORREF Colour() const { return brush.lbColor; }
};

// A brush: solid, null or hatched (hatch one of the HS_ styles).
struct BrushData {
  UINT style = BS_SOLID;
  COLORREF colour = 0;
  int hatch = 0;
};

enum class GdiKind { Pen, Brush, Font, Bitmap, Region };

// Base of every drawing object. Handles are pointers to these; calls that
// receive a handle which is not a live object fail as the original does.
// A number no other object of the process has had, for telling an object
// from a later one made at the same address.
std::uint64_t NextGdiObjectSerial();

class GdiObject {
 public:
  explicit GdiObject(GdiKind kind) : kind_(kind), serial_(NextGdiObjectSerial()) {}
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  virtual ~GdiObject();

  GdiKind Kind() const { return kind_; }
  std::uint64_t Serial() const { return serial_; }

 private:
  GdiKind kind_;
  std::uint64_t serial_;
};

class Pen : public GdiObject {
 public:
  explicit Pen(PenData data) : GdiObject(GdiKind::Pen), data(std::move(data)) {}
  PenData data;
};

class Brush : public GdiObject {
 public:
  explicit Brush(BrushData data) : GdiObject(GdiKind::Brush), data(data) {}
  BrushData data;
};

class Font : public GdiObject {
 public:
  explicit Font(const LOGFONTA& data) : GdiObject(GdiKind::Font), data(data) {}
  LOGFONTA data;
};

struct Target;

// A bitmap owns the pixels or the records that a memory device context draws.
class Bitmap : public GdiObject {
 public:
  explicit Bitmap(Target* target) : GdiObject(GdiKind::Bitmap), target(target) {}
  ~Bitmap() override;
  Target* target;
};

// A clip region: a single rectangle, empty when left >= right or top >= bottom.
class Region : public GdiObject {
 public:
  explicit Region(RECT rect) : GdiObject(GdiKind::Region), rect(rect) {}
  RECT rect;
};

}  // namespace platform

using HGDIOBJ = platform::GdiObject*;
using HPEN = platform::Pen*;
using HBRUSH = platform::Brush*;
using HFONT = platform::Font*;
using HBITMAP = platform::Bitmap*;
using HRGN = platform::Region*;

// ---- Objects ---------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF colour);
// A pen with end cap, join, brush and user dash lengths (style PS_USERSTYLE).
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD dashCount,
                  const DWORD* dashes);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreateHatchBrush(int hatch, COLORREF colour);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                  DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                  DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* face);
HFONT CreateFontIndirectA(const LOGFONTA* font);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// A bitmap of the same kind (pixels or records) as the device context's surface.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HGDIOBJ GetStockObject(int which);
// Fails (FALSE) for an object still selected into a device context.
BOOL DeleteObject(HGDIOBJ object);

// Selecting returns the object of the same kind that was selected before, or
// null when the call failed. A region selected this way sets the clip.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);

// ---- Device contexts ---------------------------------------------------------

// The screen's device context (whatever window is named); release it with ReleaseDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// A memory device context of the same kind as dc (or as the screen when dc is
// null), with a 1 x 1 bitmap selected until the caller selects its own.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);

// Clip: 1 and a copy in region when the context has a clip, 0 when not, -1 on error.
int GetClipRgn(HDC dc, HRGN region);
// A null region removes the clip; the region is copied, so it may be deleted after.
int SelectClipRgn(HDC dc, HRGN region);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

// ---- Drawing -----------------------------------------------------------------

BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Counter-clockwise from the ray through (x1, y1) to the ray through (x2, y2);
// equal rays give the whole ellipse.
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
// A line from the current position to the start of the arc, then the arc
// (angles in degrees, counter-clockwise); the end becomes the current position.
BOOL AngleArc(HDC dc, int x, int y, DWORD radius, float startDegrees, float sweepDegrees);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
// The pixel's colour, or CLR_INVALID outside the surface or on a surface without pixels.
COLORREF GetPixel(HDC dc, int x, int y);

// ---- Text --------------------------------------------------------------------

BOOL TextOutA(HDC dc, int x, int y, const char* text, int length);
BOOL TextOutA(HDC dc, int x, int y, std::string_view text);
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size);
BOOL GetTextExtentPoint32A(HDC dc, std::string_view text, SIZE* size);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
// Text in a rectangle, one line or wrapped at blanks (DT_WORDBREAK), cut with
// "..." (DT_END_ELLIPSIS, DT_WORD_ELLIPSIS), clipped to the rectangle unless
// DT_NOCLIP; DT_CALCRECT only measures. The text alignment of the context is
// not used. '&' is an ordinary character. Returns the height of the text.
int DrawTextA(HDC dc, const char* text, int length, RECT* rect, UINT format);
int DrawTextA(HDC dc, std::string_view text, RECT* rect, UINT format);

// ---- Bitmaps -----------------------------------------------------------------

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop);

// ---- Rectangles ----------------------------------------------------------------

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT point);

// ---- Fonts ---------------------------------------------------------------------

using FONTENUMPROCA = int (*)(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType,
                              LPARAM data);
// Calls back once for every installed family (platform/fonts.h) with its
// name in lfFaceName, while the callback returns nonzero; returns the last result.
int EnumFontFamiliesExA(HDC dc, const LOGFONTA* filter, FONTENUMPROCA callback, LPARAM data,
                        DWORD flags);

#endif  // _WIN32
