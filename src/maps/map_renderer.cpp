/*
 * Draws the store's maps onto one display surface in one DrawMaps call. DrawMaps builds the call
 * state, starts the pixel cache for the surface, then walks the store's layers in order. For each
 * layer it first gathers the shown maps, with their kept pixels or their draw program, and then
 * draws each one with a MapPainter. A painter walks one program's steps and tracks the map's font,
 * alignment, colours and pens in a MapPaintState. It draws with GDI when a colour is opaque and
 * with GDI+ otherwise. Pens, fonts and brushes are kept per call and selected through the call's
 * MapSelection.
 */
#include "maps/map_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "maps/map_paint.h"
#include "maps/map_pixel_cache.h"
#include "maps/map_store.h"
#include "maps/symbol_programs.h"
#include "platform/prefetch.h"
#include "settings/display_data.h"
#include "shared/state.h"

using EuroScopePlugIn::CPosition;

namespace {

// A text placed `offset` pixels from `base`, held inside the pixel range.
int Shifted(int base, std::int64_t offset) {
  // The sum is formed in 64 bits so a large offset cannot overflow int. For example, base 100 with
  // offset −50 gives 50.
  return static_cast<int>(std::clamp<std::int64_t>(base + offset, -1000000000, 1000000000));
}

// Whether ",item," occurs in a list made as "," + value + ",".
bool ListHolds(std::string_view list, std::string_view item) {
  // Each match is accepted only when commas sit on both sides. With the list ",AB,ABC," the item
  // "AB" matches at 1, while "B" at 2 is rejected because 'A' precedes it.
  for (std::size_t at = list.find(item); at != std::string_view::npos; at = list.find(item, at + 1)) {
    if (at > 0 && list[at - 1] == ',' && at + item.size() < list.size() && list[at + item.size()] == ',') return true;
  }
  return false;
}

// The map's font and text colour, for a text.
void SelectTextTools(MapPaintCall& call, const MapPaintState& state) {
  call.selection.Font(state.font);
  call.selection.TextColour(state.line);
}

std::string AsrList(EuroScopePlugIn::CRadarScreen& screen, const char* item) {
  const char* value = screen.GetDataFromAsr(item);
  // A null value from the host gives an empty string, which means no list. Wrapping a value in
  // commas lets ListHolds match its first and last items too.
  return value ? "," + std::string(value) + "," : std::string();
}

// One painter is made per map drawn, so each map starts from fresh state, while the name memos,
// kept objects and selection carry over through the call.
class MapPainter {
 public:
  MapPainter(MapPaintCall& call, const MapRecord& map, const MapDrawProgram& program, const std::string& showList,
             const std::string& hideList, const MapPixelCache::MapPixels* pixels)
      : call_(call),
        dc_(call.dc),
        map_(map),
        program_(program),
        showList_(showList),
        hideList_(hideList),
        pixels_(pixels) {}

  void Draw() {
    Begin();
    for (const MapDrawStep& step : program_.steps) {
      // ASRDATA steps run even while the gate is closed, because only they can open it again.
      if (step.kind == MapStepKind::AsrData) {
        AsrData(step);
        continue;
      }
      if (state_.asrGate) continue;
      // A zoom gate that fails ends the map, but End still runs and frees its GDI+ objects.
      if (!Step(step)) break;
    }
    End();
  }

 private:
  // False when the map ends here (a zoom gate).
  bool Step(const MapDrawStep& step) {
    switch (step.kind) {
      case MapStepKind::SctHostText:
      case MapStepKind::SctHostLines:
      case MapStepKind::SctFile:
        SelectMapPen();  // the sector drawing draws with it and puts it back after its own
        DrawSectorStep(call_, state_, map_, program_, step);
        return true;
      case MapStepKind::Zoom:
        // A false result stops the rest of the map's steps.
        return ZoomReached(program_.Other(step).factor);
      case MapStepKind::FontSize:
        FontSize(program_.Other(step));
        return true;
      case MapStepKind::FontStyle:
        FontStyle(program_.Other(step));
        return true;
      case MapStepKind::TextAlign:
        TextAlign(program_.Other(step));
        return true;
      case MapStepKind::Style:
        Style(step, program_.Style(step));
        return true;
      case MapStepKind::Color:
        Colour(step, program_.Colour(step));
        return true;
      case MapStepKind::Line:
        Line(step);
        return true;
      case MapStepKind::Symbol:
        Symbol(step, program_.Placed(step));
        return true;
      case MapStepKind::Text:
        Text(step, program_.Placed(step));
        return true;
      case MapStepKind::Shape:
        Shape(step, program_.Shape(step));
        return true;
      case MapStepKind::AsrData:
        return true;
    }
    return true;
  }

  // What a step's text names in one of the store's tables.
  template <typename T, typename Table>
  const T* Named(MapNameMemo<T>& memo, const Table& table, const MapDrawStep& step, const MapStepText& text) {
    // Texts held in the program are remembered per text index for this map. Texts taken from a
    // command are looked up by name in the name memo each time.
    if (!text.fromCommand) return memo.Find(table, program_, text.index);
    return memo.FindName(table, program_.Text(map_, step, text));
  }

  // ---- The map's state ----

  void Begin() {
    // The per-text slots are reset because text indices belong to this map's program.
    call_.colours.BeginMap(program_.texts.size());
    call_.lineStyles.BeginMap(program_.texts.size());
    call_.symbols.BeginMap(program_.texts.size());
    const FontSpec& font = call_.display.Maps_Font;
    state_.fontHeight = font.size;
    state_.fontWeight = font.weight;
    state_.italic = font.italic != 0;
    state_.underline = font.underline != 0;
    state_.strikeOut = font.strikeout != 0;
    // The font is made before the alignment is set, because the centred offset below needs the
    // font's half text height.
    UseFont();
    // The default places text centred horizontally and, through the top alignment raised by half
    // its height, centred vertically on its point.
    state_.horizontal = TA_CENTER;
    state_.vertical = TA_TOP;
    state_.textYOffset = -state_.halfTextHeight;
    SetTextAlign(dc_, state_.horizontal | state_.vertical);
    // Style steps queued for the previous map's GDI+ pen must not reach this map's pen.
    call_.plusStyles.clear();
    state_.plusStyles = &call_.plusStyles;
  }

  void End() {
    // The GDI+ pen and brush belong to this map alone, unlike the GDI objects kept in the call.
    if (state_.plusPen) GdipDeletePen(state_.plusPen);
    if (state_.plusBrush) GdipDeleteBrush(state_.plusBrush);
  }

  // The font of the map's font settings, made the first time the drawing
  // needs it; the text y offset stays as the last alignment set it.
  void UseFont() {
    const MapFontKey key{state_.fontHeight, state_.fontWeight, state_.italic, state_.underline, state_.strikeOut};
    const MapKeptFont* kept = call_.fonts.Find(key);
    if (!kept) {
      const HFONT font = CreateFontA(key.height, 0, 0, 0, key.weight, key.italic, key.underline, key.strikeOut, 0, 0,
                                     0, 0, 0, call_.display.Maps_Font.face.c_str());
      // The new font is selected first because GetTextExtentPoint32A measures with the selected
      // font. A cell height of 13 gives lround(6.5) = 7. It is passed as the selected object to
      // Add, so a full list does not delete it.
      call_.selection.Font(font);
      SIZE size{};
      GetTextExtentPoint32A(dc_, "XXXXXXXXXX", &size);
      kept = &call_.fonts.Add(key, MapKeptFont{font, static_cast<int>(std::lround(size.cy * 0.5))}, font);
    }
    state_.font = kept->object;
    state_.halfTextHeight = kept->halfTextHeight;
  }

  // The map's pen, made at the first line after a colour or style change,
  // selected for a primitive that draws with it.
  void SelectMapPen() {
    // Style and Colour clear the pen, so the next drawing step finds or makes the pen with the new
    // settings.
    if (!state_.pen) state_.pen = MapPen(call_, state_, state_.line);
    call_.selection.Pen(state_.pen);
  }

  // ---- Gates ----

  void AsrData(const MapDrawStep& step) {
    const MapCommandView items = map_.commands.At(step.command);
    // A "*" as the first item opens the gate, whatever the lists say.
    if (items.size() >= 2 && items.Text(1) == "*") {
      state_.asrGate = false;
      return;
    }
    const auto anyIn = [&](const std::string& list) {
      for (std::size_t i = 1; i < items.size(); ++i) {
        if (ListHolds(list, items.Text(i))) return true;
      }
      return false;
    };
    // The hide list closes the gate when any item is in it. The show list is tested after and
    // overrides that: the gate is closed when no item is in it. With both lists empty, the gate
    // stays as it was.
    if (!hideList_.empty()) state_.asrGate = anyIn(hideList_);
    if (!showList_.empty()) state_.asrGate = !anyIn(showList_);
  }

  bool ZoomReached(double level) {
    // Worked out once per call and shared by all its maps.
    if (!call_.zoomKnown) {
      call_.zoomKnown = true;
      call_.zoom = SurfaceZoom();
    }
    const double zoom = call_.zoom;
    if (std::isnan(zoom) || zoom < 0) return true;  // no such window: the command is ignored
    // A positive level draws the rest only while zoom ≥ level, and a negative one only while zoom
    // ≤ −level. For example, level 5 at zoom 3 ends the map, and level 0 gates nothing.
    return !((level > 0 && zoom < level) || (level < 0 && zoom > -level));
  }

  // Pixels per nautical mile of the surface; -1 for a window that no longer exists.
  double SurfaceZoom() const {
    if (IsMainDisplayKind(call_.kind)) {
      const RECT& clip = call_.clip;
      // Two pixels 100 apart vertically, starting from half the clip's width and height. The
      // distance between them in nautical miles gives pixels per mile. A zero distance gives
      // HUGE_VAL, which passes every positive level.
      const POINT centre{(clip.right - clip.left) / 2, (clip.bottom - clip.top) / 2};
      const CPosition a = call_.screen.ConvertCoordFromPixelToPosition(centre);
      const CPosition b = call_.screen.ConvertCoordFromPixelToPosition(POINT{centre.x, centre.y + 100});
      const double distance = a.DistanceTo(b);
      return distance > 0 ? 100.0 / distance : HUGE_VAL;
    }
    const DisplayWindow* window = call_.project.Window();
    // A missing window gives −1, which ZoomReached treats as no gate.
    return window ? InsetViewOf(*window).pixelsPerNm : -1.0;
  }

  // ---- Fonts, alignment, pen and colours ----

  void FontSize(const MapOtherOperands& step) {
    // Heights are negative, as GDI character heights. Working in 64 bits keeps h ± size from
    // overflowing.
    const std::int64_t h = state_.fontHeight;
    std::int64_t height = h;
    switch (step.sizeChange) {
      case FontSizeChange::Reset:
        height = call_.display.Maps_Font.size;
        break;
      case FontSizeChange::Set:
        // For example, size 12 gives −12, held between −99 and −1.
        height = std::clamp<std::int64_t>(-std::int64_t{step.size}, -99, -1);
        break;
      case FontSizeChange::Smaller:
        height = std::min<std::int64_t>(h + step.size, -1);
        break;
      case FontSizeChange::Larger:
        height = std::max<std::int64_t>(h - step.size, -99);
        break;
      case FontSizeChange::Times: {
        // For example, factor 1.5 with h = −11 gives trunc(−16.5 − 0.5) = −17. NaN becomes −1.
        const double scaled = std::trunc(step.factor * static_cast<double>(h) - 0.5);
        height = static_cast<std::int64_t>(std::clamp(std::isnan(scaled) ? -1.0 : scaled, -99.0, -1.0));
        break;
      }
      case FontSizeChange::None:
        break;
    }
    state_.fontHeight = static_cast<int>(height);
    UseFont();
  }

  void FontStyle(const MapOtherOperands& step) {
    // A reset takes the style back from the display's map font, but the height stays as it is.
    if (step.styleReset) {
      const FontSpec& font = call_.display.Maps_Font;
      state_.fontWeight = font.weight;
      state_.italic = font.italic != 0;
      state_.underline = font.underline != 0;
      state_.strikeOut = font.strikeout != 0;
    } else {
      state_.fontWeight = step.weight;
      state_.italic = step.italic;
      state_.underline = step.underline;
      state_.strikeOut = step.strikeOut;
    }
    UseFont();
  }

  void TextAlign(const MapOtherOperands& step) {
    state_.horizontal = step.horizontal;
    state_.vertical = step.vertical == TextVertical::Bottom ? TA_BOTTOM : TA_TOP;
    // Centred text uses top alignment raised by half the text height. Bottom and top texts get no
    // offset. The context is set at once because PlaceText restores this alignment after its own.
    state_.textYOffset = step.vertical == TextVertical::Centred ? -state_.halfTextHeight : 0;
    SetTextAlign(dc_, state_.horizontal | state_.vertical);
  }

  void Style(const MapDrawStep& head, const MapStyleOperands& step) {
    const int width = step.penWidth;
    state_.penWidth = width;
    // Width 1 keeps the plain pen code. Any other width adds PS_GEOMETRIC, which ExtCreatePen
    // needs for pens wider than one pixel.
    state_.penStyle = static_cast<DWORD>(step.penCode) | (width == 1 ? 0u : static_cast<DWORD>(PS_GEOMETRIC));
    const LineStyleDef* style = nullptr;
    // Without a named style, the pen gets a solid brush and no dashes.
    if (step.lineStyle.index >= 0) {
      style = Named(call_.lineStyles, call_.store->lineStyles, head, step.lineStyle);
    }
    state_.penBrushStyle = style ? static_cast<UINT>(style->brushStyle) : BS_SOLID;
    state_.penHatch = style ? style->hatchStyle : 0;
    state_.dashCount = 0;
    if (style) {
      for (std::int32_t length : style->dashLengths) {
        // At most 16 dashes are taken, and negative lengths become 0.
        if (state_.dashCount == state_.dashes.size()) break;
        state_.dashes[state_.dashCount++] = static_cast<DWORD>(std::max(length, 0));
      }
    }
    state_.pen = nullptr;

    MapPlusStyle plus{step.penCode, width, style && !style->dashLengths.empty(), state_.dashCount, state_.dashes};
    // A GDI+ pen that already exists takes the style now. Otherwise the style waits in the queue,
    // and PlusPen applies the queue in order when it creates the pen.
    if (state_.plusPen) {
      ApplyPlusStyle(state_.plusPen, plus);
    } else {
      call_.plusStyles.push_back(plus);
    }
  }

  void Colour(const MapDrawStep& head, const MapColourOperands& step) {
    // Every colour is reset first, so a name that is not found leaves black, with the third colour
    // set to none.
    state_.line = 0;
    state_.fill = 0;
    state_.third = MapColourNone;
    state_.plusLine = 0xFF000000;
    state_.plusFill = 0xFF000000;
    state_.plusThird = 0;
    for (int k = 0; k < 3; ++k) {
      if (step.colours[k].index < 0) continue;
      const COLORREF* found = Named(call_.colours, call_.store->colors, head, step.colours[k]);
      if (!found) continue;
      const COLORREF colour = *found;
      const ARGB plus = PlusColour(step.opacities[k], colour);
      // The first colour sets both line and fill, and a second one overrides only the fill. COLOR
      // red at 255 gives line = fill = opaque red and no third colour.
      if (k == 0) {
        state_.line = state_.fill = colour;
        state_.plusLine = state_.plusFill = plus;
      } else if (k == 1) {
        state_.fill = colour;
        state_.plusFill = plus;
      } else {
        state_.third = colour;
        state_.plusThird = plus;
      }
    }
    state_.pen = nullptr;
  }

  // ---- Lines, symbols and texts ----

  // The pixels kept for a step's points and their number.
  std::pair<const POINT*, std::size_t> KeptRange(const MapDrawStep& step) const {
    // The step must be an element of program_.steps. Its index matches the kept offsets because
    // the kept pixels were made from this same program.
    const auto i = static_cast<std::size_t>(&step - program_.steps.data());
    const std::uint32_t start = pixels_->stepStart[i];
    return {pixels_->pixels.data() + start, pixels_->stepStart[i + 1] - start};
  }

  // The pixels a step's `count` points were given when the view was the
  // same, if kept.
  const POINT* KeptPixels(const MapDrawStep& step, std::size_t count) const {
    if (!pixels_) return nullptr;
    const auto [kept, keptCount] = KeptRange(step);
    // A count that differs from the one expected falls back to projecting the points now.
    return keptCount == count ? kept : nullptr;
  }

  POINT Anchor(const MapDrawStep& head, const MapPlacedOperands& step) const {
    const POINT* kept = KeptPixels(head, 1);
    return kept ? kept[0] : call_.project(step.a);
  }

  void Line(const MapDrawStep& step) {
    if (!step.drawable) return;
    POINT a, b;
    if (const POINT* kept = KeptPixels(step, 2)) {
      a = kept[0];
      b = kept[1];
    } else {
      const MapLineOperands& line = program_.Line(step);
      a = call_.project(line.a);
      b = call_.project(line.b);
    }
    // Opaque lines are drawn with the GDI map pen, and translucent lines with the GDI+ pen, which
    // carries alpha.
    if (IsOpaque(state_.plusLine)) {
      SelectMapPen();
      MoveToEx(dc_, a.x, a.y, nullptr);
      LineTo(dc_, b.x, b.y);
    } else {
      GdipDrawLineI(call_.graphics, state_.PlusPen(), a.x, a.y, b.x, b.y);
    }
  }

  // Symbols draw with a pen and brush of their own in the map's colours.
  void Symbol(const MapDrawStep& head, const MapPlacedOperands& step) {
    if (!head.drawable) return;
    const POINT p = Anchor(head, step);
    // Only the anchor is tested, so a symbol or text anchored outside the clip is skipped
    // entirely.
    if (!call_.InClip(p)) return;
    if (const auto* symbol = Named(call_.symbols, call_.store->symbols, head, step.name)) {
      // The last pen and brush are reused while the colours are unchanged. Otherwise they are
      // found or made in the call's kept lists.
      if (!symbolPen_ || symbolLine_ != state_.line || symbolFill_ != state_.fill) {
        symbolLine_ = state_.line;
        symbolFill_ = state_.fill;
        symbolPen_ = SymbolPen(symbolLine_);
        symbolBrush_ = SymbolBrush(symbolFill_);
      }
      call_.selection.Pen(symbolPen_);
      call_.selection.Brush(symbolBrush_);
      RunMapSymbol(dc_, *symbol, state_.line, symbolBrush_, p.x, p.y);
    }
    // The label is placed even when the symbol name is unknown.
    if (step.label.index >= 0) PlaceText(head, step, p);
  }

  HPEN SymbolPen(COLORREF colour) {
    if (const MapKeptPen* kept = call_.symbolPens.Find(colour)) return kept->object;
    // The pen selected now is passed to Add, so a full list does not delete it.
    return call_.symbolPens.Add(colour, MapKeptPen{CreatePen(PS_SOLID, 1, colour)}, call_.selection.SelectedPen())
        .object;
  }

  HBRUSH SymbolBrush(COLORREF colour) {
    if (const MapKeptBrush* kept = call_.symbolBrushes.Find(colour)) return kept->object;
    return call_.symbolBrushes.Add(colour, MapKeptBrush{CreateSolidBrush(colour)}, call_.selection.SelectedBrush())
        .object;
  }

  void Text(const MapDrawStep& head, const MapPlacedOperands& step) {
    if (!head.drawable) return;
    const POINT p = Anchor(head, step);
    if (!call_.InClip(p)) return;
    PlaceText(head, step, p);
  }

  void PlaceText(const MapDrawStep& head, const MapPlacedOperands& step, POINT p) {
    const std::string_view text = program_.Text(map_, head, step.label);
    // Without offsets, the map's alignment is used at the anchor. With offsets but no alignment,
    // the same alignment is used at the shifted point.
    if (!step.hasOffsets) {
      MapTextOut(call_, state_, p.x, p.y, text);
      return;
    }
    const int x = Shifted(p.x, step.dx);
    const int y = Shifted(p.y, step.dy);
    if (!step.hasAlignment) {
      MapTextOut(call_, state_, x, y, text);
      return;
    }
    // The keypad layout: columns left, centre, right; rows bottom (1 to 3),
    // middle (4 to 6) and top (7 to 9).
    UINT horizontal = TA_CENTER;
    UINT vertical = TA_TOP;
    int v = 0;
    const int k = step.alignment;
    // Values outside 1 to 9 keep centre-top with no offset. For example, 4 gives column 0, so
    // TA_LEFT, in the middle row, so top alignment raised by half the text height. 8 gives
    // centre-top.
    if (k >= 1 && k <= 9) {
      const int column = (k - 1) % 3;
      horizontal = column == 0 ? TA_LEFT : column == 1 ? TA_CENTER : TA_RIGHT;
      if (k <= 3) vertical = TA_BOTTOM;
      if (k >= 4 && k <= 6) v = -state_.halfTextHeight;
    }
    SelectTextTools(call_, state_);
    // The keypad alignment is set only for this text, and the map's own alignment is put back
    // afterwards. The map's text y offset is not applied here.
    SetTextAlign(dc_, horizontal | vertical);
    TextOutA(dc_, x, Shifted(y, v), text);
    SetTextAlign(dc_, state_.horizontal | state_.vertical);
  }

  // ---- Shapes ----

  void Shape(const MapDrawStep& head, const MapShapeOperands& step) {
    std::vector<POINT>& points = call_.points;
    points.clear();
    if (pixels_) {
      // The kept pixels are those of the shape the program was made with.
      const auto [kept, count] = KeptRange(head);
      // A count of 0 means the shape index was out of range when the pixels were made.
      if (count == 0) return;
      points.resize(count);
      // The pixels are copied into call.points because Outline may append a closing point and
      // PlusPoints reads from call.points.
      std::memcpy(points.data(), kept, count * sizeof(POINT));
    } else {
      if (step.shape < 0 || static_cast<std::size_t>(step.shape) >= map_.resolvedGeometry.size()) return;
      const auto& positions = map_.resolvedGeometry[static_cast<std::size_t>(step.shape)];
      if (positions.empty()) return;
      for (const CPosition& position : positions) points.push_back(call_.project(position));
    }

    switch (step.shapeDraw) {
      case ShapeDraw::RunwayArea:
      case ShapeDraw::RegionOutlined:
      case ShapeDraw::RegionFillOnly:
        if (step.explicitStyle) {
          ExplicitFill(step.hatch, step.fill, step.shapeDraw == ShapeDraw::RegionFillOnly);
        } else {
          AutomaticFill();
        }
        break;
      case ShapeDraw::RunwayArrows:
        Arrows(head, step);
        break;
      case ShapeDraw::Polygon:
      case ShapeDraw::Polyline:
        Outline(step.shapeDraw == ShapeDraw::Polygon);
        break;
      case ShapeDraw::Nothing:
        break;
    }
  }

  // The point count as the int that the GDI and GDI+ calls take.
  int Count() const { return static_cast<int>(call_.points.size()); }

  // A GDI polygon with a brush of its own (and the null pen when asked).
  void GdiPolygon(HBRUSH brush, bool withoutOutline) {
    // A brush that failed to be made draws nothing. Otherwise the outline uses whatever pen is
    // selected, unless withoutOutline selects the null pen.
    if (!brush) return;
    HBRUSH previousBrush = SelectObject(dc_, brush);
    HGDIOBJ previousPen = withoutOutline ? SelectObject(dc_, GetStockObject(NULL_PEN)) : nullptr;
    Polygon(dc_, call_.points.data(), Count());
    if (previousPen) SelectObject(dc_, previousPen);
    SelectObject(dc_, previousBrush);
    // Each brush is made for one polygon and deleted here.
    DeleteObject(brush);
  }

  void ExplicitFill(int hatch, int fill, bool fillOnly) {
    if (!fillOnly) SelectMapPen();  // the GDI polygons' outline
    if (fill >= 0) {
      const std::vector<GpPoint>& plus = call_.PlusPoints();
      // Fill values above 52 draw a solid GDI+ fill. Values from 0 to 52 are taken as GDI+ hatch
      // styles, with the fill colour as foreground and the third colour as background.
      if (fill > 52) {
        GdipFillPolygonI(call_.graphics, state_.PlusBrush(), plus.data(), Count(), Gdiplus::FillModeAlternate);
      } else {
        GpHatch* brush = nullptr;
        GdipCreateHatchBrush(static_cast<Gdiplus::HatchStyle>(fill), state_.plusFill, state_.plusThird, &brush);
        GdipFillPolygonI(call_.graphics, brush, plus.data(), Count(), Gdiplus::FillModeAlternate);
        GdipDeleteBrush(brush);
      }
      // The GDI+ outline is drawn unless the region is fill-only.
      if (!fillOnly) GdipDrawPolygonI(call_.graphics, state_.PlusPen(), plus.data(), Count());
    }
    if (hatch >= 0) {
      // Without a GDI+ fill, a set third colour fills the hatch gaps.
      const bool opaqueGaps = fill < 0 && state_.third != MapColourNone;
      // The previous mode and background are put back, so the layer's transparent mode survives.
      int previousMode = 0;
      COLORREF previousBackground = 0;
      if (opaqueGaps) {
        previousMode = SetBkMode(dc_, OPAQUE);
        previousBackground = SetBkColor(dc_, state_.third);
      }
      GdiPolygon(CreateHatchBrush(hatch, state_.fill), fillOnly);
      if (opaqueGaps) {
        SetBkColor(dc_, previousBackground);
        SetBkMode(dc_, previousMode);
      }
    }
    // With neither a hatch nor a GDI+ fill, the shape gets a solid GDI fill in the fill colour.
    if (hatch < 0 && fill < 0) GdiPolygon(CreateSolidBrush(state_.fill), fillOnly);
  }

  void AutomaticFill() {
    // The choice follows the fill's opacity. With an opaque fill, the outline is drawn by the GDI
    // map pen.
    if (IsOpaque(state_.plusFill)) {
      SelectMapPen();
      GdiPolygon(CreateSolidBrush(state_.fill), false);
      return;
    }
    const std::vector<GpPoint>& plus = call_.PlusPoints();
    GdipFillPolygonI(call_.graphics, state_.PlusBrush(), plus.data(), Count(), Gdiplus::FillModeAlternate);
    GdipDrawPolygonI(call_.graphics, state_.PlusPen(), plus.data(), Count());
  }

  void Arrows(const MapDrawStep& head, const MapShapeOperands& step) {
    // The texts are copied into strings because the runway sets are looked up by string.
    const std::string airport(program_.Text(map_, head, step.runwayAirport));
    const std::string runway(program_.Text(map_, head, step.runwayDesignator));
    const auto activeIn = [&](const RunwaySetsByAirport& sets) {
      const auto it = sets.find(airport);
      return it != sets.end() && it->second.count(runway) > 0;
    };
    const bool arrival = activeIn(gShared.ActiveArrivalRunways);
    const bool departure = activeIn(gShared.ActiveDepartureRunways);
    // Arrows are drawn only for a runway that is active for arrival or departure.
    if (!arrival && !departure) return;
    if (step.explicitStyle) {
      ExplicitFill(step.hatch, step.fill, false);
      return;
    }
    const DisplayData& display = call_.display;
    const COLORREF colour = arrival && departure ? display.Color_Mixed
                            : arrival            ? display.Color_Arrival
                                                 : display.Color_Departure;
    // At full opacity, GDI fills the arrows and outlines them with a 1-pixel pen of their own.
    // Below that, GDI+ fills them with no outline.
    if (step.arrowOpacity >= 255) {
      HPEN pen = CreatePen(PS_SOLID, 1, colour);
      HPEN previousPen = SelectObject(dc_, pen);
      GdiPolygon(CreateSolidBrush(colour), false);
      SelectObject(dc_, previousPen);
      DeleteObject(pen);
      return;
    }
    GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(PlusColour(step.arrowOpacity, colour), &brush);
    const std::vector<GpPoint>& plus = call_.PlusPoints();
    GdipFillPolygonI(call_.graphics, brush, plus.data(), Count(), Gdiplus::FillModeAlternate);
    GdipDeleteBrush(brush);
  }

  void Outline(bool closed) {
    if (IsOpaque(state_.plusLine)) {
      SelectMapPen();
      // GDI's Polyline does not close the shape, so the first point is added again at the end.
      // GDI+ polygons close themselves.
      if (closed) call_.points.push_back(call_.points.front());
      Polyline(dc_, call_.points.data(), Count());
      return;
    }
    const std::vector<GpPoint>& plus = call_.PlusPoints();
    if (closed) {
      GdipDrawPolygonI(call_.graphics, state_.PlusPen(), plus.data(), Count());
    } else {
      GdipDrawLinesI(call_.graphics, state_.PlusPen(), plus.data(), Count());
    }
  }

  MapPaintCall& call_;
  HDC dc_;
  const MapRecord& map_;
  const MapDrawProgram& program_;
  // These refer to DrawMaps' lists, which outlive every painter.
  const std::string& showList_;
  const std::string& hideList_;
  const MapPixelCache::MapPixels* pixels_;
  MapPaintState state_;
  // The symbol pen and brush last looked up, and their colours.
  HPEN symbolPen_ = nullptr;
  HBRUSH symbolBrush_ = nullptr;
  COLORREF symbolLine_ = 0;
  COLORREF symbolFill_ = 0;
};

}  // namespace

const std::vector<GpPoint>& MapPaintCall::PlusPoints() {
  // Resizing keeps the vector's capacity, so the copy allocates only when a larger shape than
  // before comes along.
  plusPoints.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) plusPoints[i] = GpPoint{points[i].x, points[i].y};
  return plusPoints;
}

HPEN MakeMapPen(const MapPaintState& state, COLORREF colour) {
  // A negative hatch becomes 0 and a width below 1 becomes 1. The dash array is passed only when
  // there are dashes.
  const LOGBRUSH brush{state.penBrushStyle, colour, static_cast<ULONG_PTR>(std::max(state.penHatch, 0))};
  HPEN pen = ExtCreatePen(state.penStyle, static_cast<DWORD>(std::max(state.penWidth, 1)), &brush, state.dashCount,
                          state.dashCount ? state.dashes.data() : nullptr);
  // When the style is refused, a 1-pixel solid pen in the colour is used instead, so a line still
  // gets a pen.
  if (!pen) pen = CreatePen(PS_SOLID, 1, colour);
  return pen;
}

HPEN MapPen(MapPaintCall& call, const MapPaintState& state, COLORREF colour) {
  MapPenKey key{state.penStyle, state.penWidth, state.penBrushStyle, state.penHatch, state.dashCount, {}, colour};
  // Only the used dashes are copied and the rest stay zero, so pens that differ only in leftover
  // entries of state.dashes compare equal.
  std::copy_n(state.dashes.begin(), std::min<std::size_t>(state.dashCount, key.dashes.size()), key.dashes.begin());
  if (const MapKeptPen* kept = call.pens.Find(key)) return kept->object;
  return call.pens.Add(key, MapKeptPen{MakeMapPen(state, colour)}, call.selection.SelectedPen()).object;
}

void MapSelection::Restore() {
  // Only the objects that the maps selected are put back. Clearing the fields lets the next Select
  // record the context's own objects afresh.
  if (pen_) SelectObject(dc_, ownPen_);
  if (brush_) SelectObject(dc_, ownBrush_);
  if (font_) SelectObject(dc_, ownFont_);
  if (textColourSet_) SetTextColor(dc_, ownTextColour_);
  pen_ = nullptr;
  brush_ = nullptr;
  font_ = nullptr;
  textColourSet_ = false;
}

void ApplyPlusStyle(GpPen* pen, const MapPlusStyle& style) {
  GdipSetPenWidth(pen, static_cast<REAL>(style.width));
  // PS_SOLID to PS_DASHDOTDOT (0 to 4) are numbered like DashStyleSolid to DashStyleDashDotDot, so
  // the cast maps one onto the other. Other codes leave the dash style as it was.
  if (style.penCode >= PS_SOLID && style.penCode <= PS_DASHDOTDOT) {
    GdipSetPenDashStyle(pen, static_cast<Gdiplus::DashStyle>(style.penCode));
  } else if (style.penCode == PS_USERSTYLE) {
    if (style.userDashes) {
      std::array<REAL, 16> dashes{};
      for (DWORD i = 0; i < style.dashCount; ++i) dashes[i] = static_cast<REAL>(style.dashes[i]);
      GdipSetPenDashArray(pen, dashes.data(), static_cast<INT>(style.dashCount));
    } else {
      GdipSetPenDashStyle(pen, Gdiplus::DashStyleSolid);
    }
  }
}

void MapTextOut(MapPaintCall& call, const MapPaintState& state, int x, int y, std::string_view text) {
  SelectTextTools(call, state);
  TextOutA(call.dc, x, Shifted(y, state.textYOffset), text);
}

void MapPolyline(MapPaintCall& call, MapPaintState& state) {
  // The GDI branch draws with whatever pen is selected. Step selects the map pen before the sector
  // steps.
  if (call.points.size() < 2) return;
  if (IsOpaque(state.plusLine)) {
    Polyline(call.dc, call.points.data(), static_cast<int>(call.points.size()));
    return;
  }
  const std::vector<GpPoint>& plus = call.PlusPoints();
  GdipDrawLinesI(call.graphics, state.PlusPen(), plus.data(), static_cast<INT>(plus.size()));
}

bool MapShownOnSurface(const MapRecord& map, const DisplayData& display, bool groundMode, int kind) {
  // A map limited to certain airports is shown only while the display's airport is one of them.
  if (!map.airports.empty() && map.airports.count(display.View.AirportIcao) == 0) return false;
  // On a ground display, the surface kind chooses the flag: up to 100 uses G, up to 200 uses A,
  // and above that uses 2. For example, kind 150 in ground mode reads drawFlagA.
  const bool flag = !groundMode   ? map.drawFlagT
                    : kind <= 100 ? map.drawFlagG
                    : kind <= 200 ? map.drawFlagA
                                  : map.drawFlag2;
  if (!flag) return false;
  // Auto maps follow the rules and the others follow the manual state. When that state is off, a
  // screen-specific map may still be on for this display or window, looked up by folder\name.
  if (map.autoActivation ? map.activeByRule : map.activeManual) return true;
  if (!map.screenSpecific) return false;
  const std::string key = map.folder + "\\" + map.name;
  if (IsMainDisplayKind(kind)) return display.ActiveMaps.count(key) > 0;
  const DisplayWindow* window = FindDrawingWindow(display, kind);
  return window && window->ActiveMaps.count(key) > 0;
}

void DrawMaps(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display, bool groundMode, HDC dc, int kind,
              const RECT& clip, int cx, int cy, MapPixelCache* pixelCache) {
  const MapStore& store = gMaps.mapStore;
  MapPaintCall call(screen, display, dc, kind, clip, cx, cy);
  call.store = &store;
  call.sectorFile = &gMaps.LoadedSectorFile;
  call.plugin = screen.GetPlugIn();
  // One GDI+ graphics object serves every map of the call.
  GdipCreateFromHDC(dc, &call.graphics);
  // Selected before the sector steps look up named elements.
  if (call.plugin) call.plugin->SelectActiveSectorfile();
  const std::string showList = AsrList(screen, "ShowMapData");
  const std::string hideList = AsrList(screen, "HideMapData");
  MapPixelCache* kept = pixelCache;
  if (IsMainDisplayKind(kind)) {
    if (kept) kept->BeginDrawing(screen, clip);
  } else if (const DisplayWindow* window = call.project.Window()) {
    if (kept) kept->BeginDrawing(InsetViewOf(*window), cx, cy, clip);
  } else {
    kept = nullptr;  // a window that is gone: every point lands on (0, 0)
  }
  // Made before any pixels are handed out, so the pointers collected below stay valid.
  if (kept) kept->Hold(store.maps.size());

  // The maps' layers read once: a map record is large, and the layers are
  // walked one after the other.
  std::vector<std::int32_t> mapLayers(store.maps.size());
  for (std::size_t i = 0; i < store.maps.size(); ++i) mapLayers[i] = store.maps[i].layer;

  // A layer's shown maps and their pixels (or program) are found before any
  // of them is drawn: the maps' records are then read one after the other,
  // not each after the painting of the map before has pushed it out of the
  // caches.
  struct ShownMap {
    const MapRecord* map;
    const MapPixelCache::MapPixels* pixels;
    std::shared_ptr<const MapDrawProgram> program;  // when no pixels are kept
  };
  std::vector<ShownMap> shown;
  for (std::int32_t layer : store.layers) {
    shown.clear();
    for (std::size_t index = 0; index < mapLayers.size(); ++index) {
      if (mapLayers[index] != layer) continue;
      const MapRecord& map = store.maps[index];
      if (!MapShownOnSurface(map, display, groundMode, kind)) continue;
      // Without kept pixels, the program is fetched and, when there is a cache, projected now. The
      // ShownMap keeps the program so it stays alive while it is drawn.
      const MapPixelCache::MapPixels* pixels = kept ? kept->Current(index, map) : nullptr;
      std::shared_ptr<const MapDrawProgram> program;
      if (!pixels) {
        program = map.drawProgram.Get(map);
        if (kept) pixels = &kept->PixelsOf(index, map, program, call.project);
      }
      shown.push_back(ShownMap{&map, pixels, std::move(program)});
    }
    // Texts and hatches leave the background unpainted unless a step asks otherwise. The mode is
    // put back after each layer.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const auto programOf = [](const ShownMap& s) -> const MapDrawProgram& {
      return s.pixels ? *s.pixels->program : *s.program;
    };
    // The first bytes of one of a map's lists.
    const auto head = [](const auto& list, std::size_t bytes) {
      platform::Prefetch(list.data(), std::min(list.size() * sizeof(list[0]), bytes));
    };
    for (std::size_t j = 0; j < shown.size(); ++j) {
      // The painting of a map pushes the next maps' data out of the caches,
      // and each map's data lie apart. While this map is drawn, the records
      // of the map after next, and the first steps, step starts and pixels
      // of the next (found through its records, by then in the cache), are
      // asked for, so that they come from memory during the drawing.
      if (j + 2 < shown.size()) {
        const ShownMap& after = shown[j + 2];
        platform::Prefetch(after.map, 128);
        platform::Prefetch(&programOf(after), sizeof(MapDrawProgram));
        if (after.pixels) platform::Prefetch(after.pixels, sizeof(MapPixelCache::MapPixels));
      }
      if (j + 1 < shown.size()) {
        const ShownMap& next = shown[j + 1];
        head(programOf(next).steps, 512);
        if (next.pixels) {
          head(next.pixels->stepStart, 256);
          head(next.pixels->pixels, 512);
        }
      }
      const ShownMap& s = shown[j];
      MapPainter(call, *s.map, programOf(s), showList, hideList, s.pixels).Draw();
    }
    SetBkMode(dc, previousMode);
  }
  // This runs after all layers, so a map drawn in any layer counts as used.
  if (kept) kept->EndDrawing();
  GdipDeleteGraphics(call.graphics);
}
