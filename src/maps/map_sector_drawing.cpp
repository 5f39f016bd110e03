// The sector-file commands of a map: SCTDATA draws elements the host read
// from its active sector file; SCTFILEDATA draws the plug-in's own reading of
// the sector files in their colours, SCTFILEDATA/MONO in the map's colours.
#include <algorithm>
#include <string_view>

#include "maps/map_paint.h"
#include "maps/map_records.h"
#include "maps/sector_file.h"

using EuroScopePlugIn::CPosition;
using EuroScopePlugIn::CSectorElement;

namespace {

// Returns an empty view when the host gives a null name, so the name filters below compare against
// an empty string instead of reading through a null pointer.
std::string_view NameOf(const CSectorElement& element) {
  const char* name = element.GetName();
  return name ? std::string_view(name) : std::string_view();
}

// A GDI brush, and a pen when asked, selected for a run of polygons of one
// colour; made anew only when the colour changes.
class RegionColours {
 public:
  // Nothing is selected into the context until the first Use, so a run with no polygons changes
  // nothing.
  RegionColours(HDC dc, bool withPen) : dc_(dc), withPen_(withPen) {}
  ~RegionColours() { Release(); }
  RegionColours(const RegionColours&) = delete;
  RegionColours& operator=(const RegionColours&) = delete;

  // Keeps the current brush when it already has this colour; otherwise it restores and deletes the
  // old objects, makes a new brush (and a pen when withPen_) and selects them, remembering what
  // they replaced. For example, polygons coloured A, A, B make two brushes, not three.
  void Use(COLORREF colour) {
    if (brush_ && colour == colour_) return;
    Release();
    colour_ = colour;
    brush_ = CreateSolidBrush(colour);
    previousBrush_ = SelectObject(dc_, brush_);
    if (withPen_) {
      pen_ = CreatePen(PS_SOLID, 1, colour);
      previousPen_ = SelectObject(dc_, pen_);
    }
  }

 private:
  // Restores the pen before the brush. A pen exists only while a brush does, so checking brush_
  // first covers both.
  void Release() {
    if (!brush_) return;
    if (pen_) {
      SelectObject(dc_, previousPen_);
      DeleteObject(pen_);
      pen_ = nullptr;
    }
    SelectObject(dc_, previousBrush_);
    DeleteObject(brush_);
    brush_ = nullptr;
  }

  HDC dc_;
  bool withPen_;
  // Meaningful only while brush_ is non-null; Use checks brush_ before comparing against it.
  COLORREF colour_ = 0;
  HBRUSH brush_ = nullptr;
  HBRUSH previousBrush_ = nullptr;
  HPEN pen_ = nullptr;
  HPEN previousPen_ = nullptr;
};

// A pen made like the map's pen in a run's colour, selected while runs of
// that colour are drawn; the map's own pen when the colour is its line colour.
class RunPen {
 public:
  RunPen(HDC dc, const MapPaintState& state) : dc_(dc), state_(state) {}
  ~RunPen() { Release(); }
  RunPen(const RunPen&) = delete;
  RunPen& operator=(const RunPen&) = delete;

  // MapColourNone means the map's line colour. With no run pen selected, the map's own pen is
  // still in the context, so a run in the line colour needs nothing new. For runs red, red, line,
  // blue: one red pen, then it is released so the map pen shows again, then a blue pen.
  void Use(COLORREF colour) {
    if (colour == MapColourNone) colour = state_.line;
    if (pen_ ? colour == colour_ : colour == state_.line) return;
    Release();
    if (colour == state_.line) return;
    colour_ = colour;
    pen_ = MakeMapPen(state_, colour);
    previous_ = SelectObject(dc_, pen_);
  }

 private:
  void Release() {
    if (!pen_) return;
    SelectObject(dc_, previous_);
    DeleteObject(pen_);
    pen_ = nullptr;
  }

  HDC dc_;
  // A reference to the caller's state, which must outlive this object.
  const MapPaintState& state_;
  COLORREF colour_ = 0;
  HPEN pen_ = nullptr;
  HPEN previous_ = nullptr;
};

// Applies one sector-file step. The name and text filters each match everything when empty.
class SectorPainter {
 public:
  // step_ is declared before name_ and text_, so it is already set when their initializers read
  // its filter fields; reordering the members would break this.
  SectorPainter(MapPaintCall& call, MapPaintState& state, const MapRecord& map, const MapDrawProgram& program,
                const MapDrawStep& step)
      : call_(call),
        state_(state),
        step_(program.Other(step)),
        name_(program.Text(map, step, step_.filterName)),
        text_(program.Text(map, step, step_.filterText)) {}

  // The host names a free text "group\text", split at the first backslash. "EHAM\Tower" gives
  // group "EHAM" and text "Tower". A name without a backslash has an empty group, so any group
  // filter skips it. Only position 0 is used, and elements without one are skipped.
  void HostTexts() {
    // Without a plug-in handle, nothing is drawn for host data.
    if (!call_.plugin) return;
    const int type = EuroScopePlugIn::SECTOR_ELEMENT_FREE_TEXT;
    for (CSectorElement e = call_.plugin->SectorFileElementSelectFirst(type); e.IsValid();
         e = call_.plugin->SectorFileElementSelectNext(e, type)) {
      const std::string_view whole = NameOf(e);
      const std::size_t slash = whole.find('\\');
      const std::string_view group = slash == std::string_view::npos ? std::string_view() : whole.substr(0, slash);
      const std::string_view text = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
      if ((!name_.empty() && name_ != group) || (!text_.empty() && text_ != text)) continue;
      CPosition position;
      if (!e.GetPosition(&position, 0)) continue;
      const POINT p = call_.project(position);
      MapTextOut(call_, state_, p.x, p.y, text);
    }
  }

  // Reads positions at indexes 0, 1, 2 and onward until GetPosition fails, refilling the shared
  // point buffer for each element.
  void HostLines() {
    if (!call_.plugin) return;
    const int type = step_.hostType;
    for (CSectorElement e = call_.plugin->SectorFileElementSelectFirst(type); e.IsValid();
         e = call_.plugin->SectorFileElementSelectNext(e, type)) {
      if (!name_.empty() && name_ != NameOf(e)) continue;
      call_.points.clear();
      CPosition position;
      for (int i = 0; e.GetPosition(&position, i); ++i) call_.points.push_back(call_.project(position));
      MapPolyline(call_, state_);
    }
  }

  // Dereferences call_.sectorFile, so it must be set whenever a SctFile step runs. Sector lines
  // and sectors are drawn with the map's pen even under /MONO.
  void OwnFile() {
    const SectorFile& file = *call_.sectorFile;
    switch (step_.section) {
      case SectorSection::LowAirway:
        return LineElements(file.lowAirways);
      case SectorSection::HighAirway:
        return LineElements(file.highAirways);
      case SectorSection::ArtccLow:
        return LineElements(file.artccLow);
      case SectorSection::Artcc:
        return LineElements(file.artcc);
      case SectorSection::ArtccHigh:
        return LineElements(file.artccHigh);
      case SectorSection::Sid:
        return LineElements(file.sids);
      case SectorSection::Star:
        return LineElements(file.stars);
      case SectorSection::Geo:
        return LineElements(file.geo);
      case SectorSection::Regions:
        return Regions(file.regions);
      case SectorSection::FreeText:
        return FreeTexts(file.freeTextGroups);
      case SectorSection::SectorLine:
        for (const SectorLine& line : file.sectorLines) {
          if (Passes(line.name, line.bounds)) Connected(line.points);
        }
        return;
      case SectorSection::Sector:
        for (const Sector& sector : file.sectors) {
          if (Passes(sector.name, sector.bounds)) Connected(sector.border);
        }
        return;
      // An unrecognised section draws nothing.
      case SectorSection::Unknown:
        return;
    }
  }

 private:
  // The name filter, then the box: an element wholly beside the clip
  // rectangle is not drawn, and none of its points is converted.
  bool Passes(const std::string& name, const SectorBounds& bounds) {
    // The box kept is the extent of all four projected corners. With corners spanning x 10 to 50
    // and clip.left 60, maxX < left rejects the element. A box that only touches the clip edge
    // passes, because the comparisons are strict.
    if (!name_.empty() && name_ != name) return false;
    const POINT corners[4] = {call_.project(bounds.northEast), call_.project(bounds.southEast),
                              call_.project(bounds.southWest), call_.project(bounds.northWest)};
    LONG minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const POINT& c : corners) {
      minX = std::min(minX, c.x);
      maxX = std::max(maxX, c.x);
      minY = std::min(minY, c.y);
      maxY = std::max(maxY, c.y);
    }
    const RECT& clip = call_.clip;
    return !(maxX < clip.left || minX > clip.right || maxY < clip.top || minY > clip.bottom);
  }

  // Replaces, not appends to, call_.points, which every draw call reads.
  void Convert(const std::vector<CPosition>& positions) {
    call_.points.clear();
    for (const CPosition& position : positions) call_.points.push_back(call_.project(position));
  }

  void Connected(const std::vector<CPosition>& positions) {
    Convert(positions);
    MapPolyline(call_, state_);
  }

  // One RunPen serves all elements, so consecutive runs of one colour share a pen. Its destructor
  // puts the map's pen back when the loop ends.
  void LineElements(const std::vector<SectorElement>& elements) {
    RunPen pen(call_.dc, state_);
    for (const SectorElement& element : elements) {
      if (!Passes(element.name, element.bounds)) continue;
      for (const SectorRun& run : element.runs) {
        // A run needs at least two points to form a line.
        if (run.points.size() < 2) continue;
        // /MONO draws through MapPolyline in the map's own style, ignoring the run's colour.
        if (step_.mono) {
          Connected(run.points);
          continue;
        }
        pen.Use(run.colour);
        Convert(run.points);
        // Plain GDI with the run pen, not MapPolyline, so the run's colour is used.
        Polyline(call_.dc, call_.points.data(), static_cast<int>(call_.points.size()));
      }
    }
  }

  void Regions(const std::vector<SectorRegion>& regions) {
    // /MONO: the map's fill colour, through GDI only when both the line and
    // the fill colour are opaque.
    const bool gdi = IsOpaque(state_.plusLine) && IsOpaque(state_.plusFill);
    // Only coloured polygons get a pen of their own colour. /MONO outlines with whatever pen the
    // map already has selected.
    RegionColours colours(call_.dc, !step_.mono);
    for (const SectorRegion& region : regions) {
      if (!Passes(region.name, region.bounds)) continue;
      for (const SectorRun& polygon : region.polygons) {
        // A polygon needs at least three points.
        if (polygon.points.size() < 3) continue;
        Convert(polygon.points);
        const int count = static_cast<int>(call_.points.size());
        if (!step_.mono) {
          // A polygon without a colour of its own takes the map's fill colour.
          colours.Use(polygon.colour == MapColourNone ? state_.fill : polygon.colour);
          Polygon(call_.dc, call_.points.data(), count);
          continue;
        }
        colours.Use(state_.fill);
        if (gdi) {
          Polygon(call_.dc, call_.points.data(), count);
          continue;
        }
        // The GDI+ path fills with alternate fill mode, then outlines with the map's plus brush
        // and pen.
        const std::vector<GpPoint>& plus = call_.PlusPoints();
        GdipFillPolygonI(call_.graphics, state_.PlusBrush(), plus.data(), count, Gdiplus::FillModeAlternate);
        GdipDrawPolygonI(call_.graphics, state_.PlusPen(), plus.data(), count);
      }
    }
  }

  // The group name filter is applied first, then the text filter on each item.
  void FreeTexts(const std::vector<FreeTextGroup>& groups) {
    for (const FreeTextGroup& group : groups) {
      if (!name_.empty() && name_ != group.name) continue;
      for (const FreeTextItem& item : group.items) {
        if (!text_.empty() && text_ != item.text) continue;
        const POINT p = call_.project(item.position);
        MapTextOut(call_, state_, p.x, p.y, item.text);
      }
    }
  }

  MapPaintCall& call_;
  MapPaintState& state_;
  const MapOtherOperands& step_;
  std::string_view name_;
  std::string_view text_;
};

}  // namespace

// Builds a painter for the step and runs the method for its kind; any other step kind draws
// nothing.
void DrawSectorStep(MapPaintCall& call, MapPaintState& state, const MapRecord& map, const MapDrawProgram& program,
                    const MapDrawStep& step) {
  SectorPainter painter(call, state, map, program, step);
  switch (step.kind) {
    case MapStepKind::SctHostText:
      return painter.HostTexts();
    case MapStepKind::SctHostLines:
      return painter.HostLines();
    case MapStepKind::SctFile:
      return painter.OwnFile();
    default:
      return;
  }
}
