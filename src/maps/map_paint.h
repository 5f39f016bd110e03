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

// Drawing objects of one drawing kept by what they were made from, each made
// once: maps go back and forth between the same few pens, brushes and fonts,
// and an object made like another draws the same. The objects are deleted
// with the list, when none may be selected any more.
template <typename Key, typename Handle>
class MapKeptObjects {
 public:
  MapKeptObjects() = default;
  ~MapKeptObjects() {
    for (const Entry& entry : entries_) DeleteObject(entry.handle.object);
  }
  MapKeptObjects(const MapKeptObjects&) = delete;
  MapKeptObjects& operator=(const MapKeptObjects&) = delete;

  // The object made from `key`, or null.
  const Handle* Find(const Key& key) const {
    for (const Entry& entry : entries_) {
      if (entry.key == key) return &entry.handle;
    }
    return nullptr;
  }
  // Keeps `handle`, made from `key`. When the list is full the others are
  // deleted first, all but `selected`, which the context holds.
  const Handle& Add(const Key& key, Handle handle, HGDIOBJ selected) {
    if (entries_.size() >= kKept) {
      std::erase_if(entries_, [selected](const Entry& e) {
        if (static_cast<HGDIOBJ>(e.handle.object) == selected) return false;
        DeleteObject(e.handle.object);
        return true;
      });
    }
    return entries_.emplace_back(Entry{key, handle}).handle;
  }

 private:
  static constexpr std::size_t kKept = 64;
  struct Entry {
    Key key;
    Handle handle;
  };
  std::vector<Entry> entries_;
};

// What the maps have selected into the context: the map pen, a symbol's pen
// and brush, the map font and the text colour. Each is selected only when a
// primitive needs it and something else is selected, and stays selected
// from one map to the next; Restore gives the context its own objects back.
class MapSelection {
 public:
  explicit MapSelection(HDC dc) : dc_(dc) {}
  ~MapSelection() { Restore(); }
  MapSelection(const MapSelection&) = delete;
  MapSelection& operator=(const MapSelection&) = delete;

  void Pen(HPEN pen) { Select(pen, pen_, ownPen_); }
  void Brush(HBRUSH brush) { Select(brush, brush_, ownBrush_); }
  void Font(HFONT font) { Select(font, font_, ownFont_); }
  void TextColour(COLORREF colour) {
    if (textColourSet_ && colour == textColour_) return;
    const COLORREF previous = SetTextColor(dc_, colour);
    if (!textColourSet_) ownTextColour_ = previous;
    textColourSet_ = true;
    textColour_ = colour;
  }
  HGDIOBJ SelectedPen() const { return pen_; }
  HGDIOBJ SelectedBrush() const { return brush_; }
  HGDIOBJ SelectedFont() const { return font_; }

  // The context's own objects and text colour back; nothing of the maps'
  // is selected then.
  void Restore();

 private:
  template <typename Handle>
  void Select(Handle object, Handle& selected, Handle& own) {
    if (object == selected) return;
    const Handle previous = SelectObject(dc_, object);
    if (!selected) own = previous;
    selected = object;
  }

  HDC dc_;
  HPEN pen_ = nullptr;  // null: the context's own
  HPEN ownPen_ = nullptr;
  HBRUSH brush_ = nullptr;
  HBRUSH ownBrush_ = nullptr;
  HFONT font_ = nullptr;
  HFONT ownFont_ = nullptr;
  bool textColourSet_ = false;
  COLORREF textColour_ = 0;
  COLORREF ownTextColour_ = 0;
};

// A GDI pen as a map's STYLE and COLOR commands make it.
struct MapPenKey {
  DWORD style;
  int width;
  UINT brushStyle;
  int hatch;
  DWORD dashCount;
  std::array<DWORD, 16> dashes;
  COLORREF colour;
  bool operator==(const MapPenKey&) const = default;
};

// A map font: height (negative) and style, in the display's map font face.
struct MapFontKey {
  int height;
  int weight;
  bool italic;
  bool underline;
  bool strikeOut;
  bool operator==(const MapFontKey&) const = default;
};

struct MapKeptPen {
  HPEN object;
};
struct MapKeptBrush {
  HBRUSH object;
};
// A font with half the height of its text cell, by which texts are centred.
struct MapKeptFont {
  HFONT object;
  int halfTextHeight;
};

// What a STYLE command does to the GDI+ pen: its width, and its dashes by
// the GDI pen code (a user style with the line style's dashes, if any).
struct MapPlusStyle {
  std::int32_t penCode = 0;
  std::int32_t width = 1;
  bool userDashes = false;
  DWORD dashCount = 0;
  std::array<DWORD, 16> dashes{};
};

// GDI+ forms of the STYLE command's pen settings.
void ApplyPlusStyle(GpPen* pen, const MapPlusStyle& style);

// One DrawMaps call.
struct MapPaintCall {
  MapPaintCall(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, HDC dc, int kind, const RECT& clip,
               int cx, int cy)
      : screen(screen),
        display(display),
        dc(dc),
        kind(kind),
        clip(clip),
        project(screen, display, kind, cx, cy),
        selection(dc) {}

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
  MapNameMemo<SymbolProgram> symbols;
  // The maps' own pens and fonts, and the pens and brushes of their symbols
  // by colour. Declared before `selection`, which puts the context's own
  // objects back before these are deleted.
  MapKeptObjects<MapPenKey, MapKeptPen> pens;
  MapKeptObjects<MapFontKey, MapKeptFont> fonts;
  MapKeptObjects<COLORREF, MapKeptPen> symbolPens;
  MapKeptObjects<COLORREF, MapKeptBrush> symbolBrushes;
  MapSelection selection;
  // The STYLE commands of the map being drawn while it has no GDI+ pen yet.
  std::vector<MapPlusStyle> plusStyles;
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
  // Font: face of the display's map font, height (negative), style; the font
  // made so, which texts select.
  HFONT font = nullptr;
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
  // GDI pen as made: style, width, brush and dashes; the pen lines select.
  DWORD penStyle = PS_SOLID;
  int penWidth = 1;
  UINT penBrushStyle = BS_SOLID;
  int penHatch = 0;
  std::array<DWORD, 16> dashes{};
  DWORD dashCount = 0;
  HPEN pen = nullptr;
  // The GDI+ pen and brush, made at their first use: most maps never draw
  // with GDI+. Take them through PlusPen() and PlusBrush(), which give them
  // the current colours first (a colour step only notes its colours). Until
  // the pen is made, the map's STYLE commands wait in `plusStyles`.
  GpPen* plusPen = nullptr;
  GpSolidFill* plusBrush = nullptr;
  ARGB plusPenColour = 0xFF000000;  // the colours the GDI+ objects have
  ARGB plusBrushColour = 0;
  std::vector<MapPlusStyle>* plusStyles = nullptr;
  // Commands other than ASRDATA are skipped while set.
  bool asrGate = false;

  GpPen* PlusPen() {
    if (!plusPen) {
      GdipCreatePen1(plusPenColour, 1.0f, Gdiplus::UnitPixel, &plusPen);
      for (const MapPlusStyle& style : *plusStyles) ApplyPlusStyle(plusPen, style);
    }
    if (plusPenColour != plusLine) GdipSetPenColor(plusPen, plusPenColour = plusLine);
    return plusPen;
  }
  GpSolidFill* PlusBrush() {
    if (!plusBrush) GdipCreateSolidFill(plusBrushColour, &plusBrush);
    if (plusBrushColour != plusFill) GdipSetSolidFillColor(plusBrush, plusBrushColour = plusFill);
    return plusBrush;
  }
};

// A pen made like the map's current GDI pen (style, width, brush style,
// hatch, dashes) in `colour`; a solid pen when the drawing layer refuses
// that style.
HPEN MakeMapPen(const MapPaintState& state, COLORREF colour);

// The same pen, kept in the call's pens.
HPEN MapPen(MapPaintCall& call, const MapPaintState& state, COLORREF colour);

// The text placement of the map: at (x, y + text y offset) with the map's
// font, text colour and alignment.
void MapTextOut(MapPaintCall& call, const MapPaintState& state, int x, int y, std::string_view text);

// `points` drawn as one open line: GDI with the map's pen when the line
// colour is opaque, else GDI+ with the map's GDI+ pen.
void MapPolyline(MapPaintCall& call, MapPaintState& state);

// SCTDATA, SCTFILEDATA and SCTFILEDATA/MONO steps.
void DrawSectorStep(MapPaintCall& call, MapPaintState& state, const MapRecord& map, const MapDrawProgram& program,
                    const MapDrawStep& step);
