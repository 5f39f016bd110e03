// Inside the map renderer: the state of one DrawMaps call and of the map it
// is drawing, shared by the renderer (map_renderer.cpp) and its drawing of
// sector-file elements (map_sector_drawing.cpp). Not for other callers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "maps/map_draw_program.h"
#include "maps/map_records.h"
#include "maps/projection.h"
#include "maps/symbol_programs.h"
#include "platform/gdi.h"
#include "platform/gdiplus.h"

struct DisplayData;
struct MapRecord;
struct SectorFile;
class MapStore;

// The colour value that means "no colour".
inline constexpr COLORREF MapColourNone = 999999999;

inline bool IsOpaque(ARGB colour) { return (colour >> 24) == 0xFF; }
inline ARGB PlusColour(std::int32_t opacity, COLORREF colour) {
  return Gdiplus::MakeARGB(static_cast<BYTE>(opacity), static_cast<BYTE>(GetRValue(colour)),
                           static_cast<BYTE>(GetGValue(colour)), static_cast<BYTE>(GetBValue(colour)));
}

// The colours, line styles and symbols that one drawing looks up by name.
// A map names the same few over and over: each of its program's texts is
// looked up once per map, and the names seen in the drawing are looked up
// before the store's table.
template <typename T>
class MapNameMemo {
 public:
  // A new map, whose program has `texts` texts.
  void BeginMap(std::size_t texts) { byText_.assign(texts, Slot{}); }

  // What the program's text `text` names in `table`; null for nothing.
  template <typename Table>
  const T* Find(const Table& table, const MapDrawProgram& program, std::int32_t text) {
    if (text < 0 || static_cast<std::size_t>(text) >= byText_.size()) return nullptr;
    Slot& slot = byText_[static_cast<std::size_t>(text)];
    if (!slot.known) slot = Slot{true, FindName(table, program.texts[static_cast<std::size_t>(text)])};
    return slot.value;
  }

  template <typename Table>
  const T* FindName(const Table& table, std::string_view name) {
    if (const auto it = seen_.find(name); it != seen_.end()) return it->second;
    const auto it = table.find(std::string(name));
    const T* value = it != table.end() ? &it->second : nullptr;
    if (seen_.size() < kKept) seen_.emplace(name, value);
    return value;
  }

 private:
  static constexpr std::size_t kKept = 256;
  struct Slot {
    bool known = false;
    const T* value = nullptr;
  };
  // By name: the maps' texts, which outlive the drawing.
  std::unordered_map<std::string_view, const T*> seen_;
  std::vector<Slot> byText_;
};

struct MapPaintState;

// The map pens of one drawing, each made once: maps go back and forth
// between the same few colours and styles at every COLOR and STYLE command,
// and a pen made like another draws the same. The cache owns its pens and
// deletes them with itself, when none may be selected any more.
class MapPenCache {
 public:
  MapPenCache() = default;
  ~MapPenCache();
  MapPenCache(const MapPenCache&) = delete;
  MapPenCache& operator=(const MapPenCache&) = delete;

  // A pen like MakeMapPen(state, colour). `selected` is the cache's pen the
  // context has selected, if any: it stays when the cache is full and the
  // others are dropped.
  HPEN Get(const MapPaintState& state, COLORREF colour, HPEN selected);

 private:
  struct Entry {
    DWORD style;
    int width;
    UINT brushStyle;
    int hatch;
    DWORD dashCount;
    std::array<DWORD, 16> dashes;
    COLORREF colour;
    HPEN pen;
  };
  static constexpr std::size_t kKept = 64;
  std::vector<Entry> entries_;
};

// One DrawMaps call.
struct MapPaintCall {
  MapPaintCall(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, HDC dc, int kind, const RECT& clip,
               int cx, int cy)
      : screen(screen), display(display), dc(dc), kind(kind), clip(clip), project(screen, display, kind, cx, cy) {}

  EuroScopePlugIn::CRadarScreen& screen;
  const DisplayData& display;
  HDC dc;
  int kind;
  RECT clip;
  SurfaceProjection project;
  EuroScopePlugIn::CPlugIn* plugin = nullptr;
  const MapStore* store = nullptr;
  const SectorFile* sectorFile = nullptr;
  GpGraphics* graphics = nullptr;
  // Pixels of the shape or element being drawn; kept across steps, so that
  // they grow once and are not allocated per command.
  std::vector<POINT> points;
  std::vector<GpPoint> plusPoints;
  MapNameMemo<COLORREF> colours;
  MapNameMemo<LineStyleDef> lineStyles;
  MapNameMemo<std::vector<SymbolOp>> symbols;
  // The pen and brush of the maps' symbols, and the maps' own pens.
  MapSymbolTools symbolTools;
  MapPenCache pens;
  // The surface's zoom in pixels per nautical mile, worked out at the first
  // ZOOM command; below 0 while unknown.
  double zoom = -1.0;
  bool zoomKnown = false;

  bool InClip(POINT p) const { return p.x >= clip.left && p.x < clip.right && p.y >= clip.top && p.y < clip.bottom; }
  // `points` as GDI+ points.
  const std::vector<GpPoint>& PlusPoints();
};

// The drawing state of one map, from its first command to its last.
struct MapPaintState {
  // Font: face of the display's map font, height (negative), style.
  HFONT font = nullptr;
  HFONT savedFont = nullptr;
  int fontHeight = -11;
  int fontWeight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int halfTextHeight = 0;
  // Text alignment and the y offset of texts placed with it.
  UINT horizontal = 6;
  UINT vertical = 0;
  int textYOffset = 0;
  // Colours and their GDI+ forms.
  COLORREF line = 0;
  COLORREF fill = 0;
  COLORREF third = 0;
  ARGB plusLine = 0xFF000000;
  ARGB plusFill = 0xFF000000;
  ARGB plusThird = 0;
  // GDI pen as made: style, width, brush and dashes.
  DWORD penStyle = PS_SOLID;
  int penWidth = 1;
  UINT penBrushStyle = BS_SOLID;
  int penHatch = 0;
  std::array<DWORD, 16> dashes{};
  DWORD dashCount = 0;
  HPEN pen = nullptr;
  HPEN savedPen = nullptr;
  COLORREF savedTextColour = 0;
  // The GDI+ pen and brush; take them through PlusPen() and PlusBrush(),
  // which give them the current colours first. A colour step only notes its
  // colours, since most maps never draw with GDI+.
  GpPen* plusPen = nullptr;
  GpSolidFill* plusBrush = nullptr;
  ARGB plusPenColour = 0xFF000000;  // the colours the GDI+ objects have
  ARGB plusBrushColour = 0;
  // Commands other than ASRDATA are skipped while set.
  bool asrGate = false;

  GpPen* PlusPen() {
    if (plusPenColour != plusLine) GdipSetPenColor(plusPen, plusPenColour = plusLine);
    return plusPen;
  }
  GpSolidFill* PlusBrush() {
    if (plusBrushColour != plusFill) GdipSetSolidFillColor(plusBrush, plusBrushColour = plusFill);
    return plusBrush;
  }
};

// A pen made like the map's current GDI pen (style, width, brush style,
// hatch, dashes) in `colour`; a solid pen when the drawing layer refuses
// that style.
HPEN MakeMapPen(const MapPaintState& state, COLORREF colour);

// The text placement of the map: at (x, y + text y offset) with the map's
// alignment.
void MapTextOut(MapPaintCall& call, const MapPaintState& state, int x, int y, std::string_view text);

// `points` drawn as one open line: GDI with the current pen when the line
// colour is opaque, else GDI+ with the map's GDI+ pen.
void MapPolyline(MapPaintCall& call, MapPaintState& state);

// SCTDATA, SCTFILEDATA and SCTFILEDATA/MONO steps.
void DrawSectorStep(MapPaintCall& call, MapPaintState& state, const MapRecord& map, const MapDrawProgram& program,
                    const MapDrawStep& step);
