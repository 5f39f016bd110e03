// The renderer's parsed form of a map: its stored commands turned once into
// drawing steps with their numbers read, so that a redraw reads no text and
// allocates nothing per command. A program is made from the map's commands
// and shapes as they are when it is made, and is remade when either list is
// replaced (a load makes new maps; the geometry resolution swaps in new
// lists).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/EuroScopePlugIn.h"

struct MapRecord;

enum class MapStepKind : std::uint8_t {
  AsrData,       // the command's operands are the items
  SctHostText,   // host free texts: group, text filters
  SctHostLines,  // host line elements of one type
  SctFile,       // the plug-in's own sector file: section, name, text
  Zoom,
  FontSize,
  FontStyle,
  TextAlign,
  Style,
  Color,
  Line,
  Symbol,
  Text,
  Shape,  // a COORDTYPE group
};

enum class FontSizeChange : std::uint8_t { Reset, Set, Smaller, Larger, Times, None };

enum class TextVertical : std::uint8_t { Top, Bottom, Centred };

// Sections of the plug-in's sector file that SCTFILEDATA draws.
enum class SectorSection : std::uint8_t {
  LowAirway,
  HighAirway,
  ArtccLow,
  Artcc,
  ArtccHigh,
  Sid,
  Star,
  Geo,
  Regions,
  FreeText,
  SectorLine,
  Sector,
  Unknown,
};

enum class ShapeDraw : std::uint8_t {
  RunwayArea,      // RWY_AREA and RWY_XS
  RunwayArrows,    // RWY_ARROWS, drawn while the runway is active
  RegionOutlined,  // "REGION+POLYGON/"
  RegionFillOnly,  // "REGION/"
  Polygon,
  Polyline,
  Nothing,
};

// Where a step finds a text: an operand of the map's command (`fromCommand`)
// or into the program's own texts.
struct MapStepText {
  std::int32_t index = -1;  // -1: none
  bool fromCommand = true;
};

// A step is kept small, so that a redraw walks the program quickly: its
// kind, the command it was made from and the index of its operands in the
// program's list for the kind (MapDrawProgram::Line(step) and so on).
struct MapDrawStep {
  MapStepKind kind = MapStepKind::Line;
  // The points could be read: a named point not yet resolved, or one that
  // could not be found (latitude above 90), is not drawn.
  bool drawable = true;
  std::uint32_t command = 0;  // where its command starts in the map's list
  std::uint32_t operands = 0;
};

// Line: both ends.
struct MapLineOperands {
  EuroScopePlugIn::CPosition a;
  EuroScopePlugIn::CPosition b;
};

// Symbol and Text: the anchor, the symbol name, the label or text and where
// it goes.
struct MapPlacedOperands {
  EuroScopePlugIn::CPosition a;
  MapStepText name;
  MapStepText label;
  bool hasOffsets = false;
  bool hasAlignment = false;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::int32_t alignment = 0;  // keypad layout
};

// Color: up to three colour names with their opacities (0 to 255).
struct MapColourOperands {
  MapStepText colours[3];
  std::int32_t opacities[3] = {255, 255, 255};
};

// Style: GDI pen style code, width and the line-style name.
struct MapStyleOperands {
  std::int32_t penCode = 0;
  std::int32_t penWidth = 1;
  MapStepText lineStyle;
};

// Shape: how it is drawn, the explicit hatch and fill codes, the arrow
// opacity, the index into the map's shapes and the arrows' runway.
struct MapShapeOperands {
  ShapeDraw shapeDraw = ShapeDraw::Nothing;
  bool explicitStyle = false;
  std::int32_t hatch = -1;
  std::int32_t fill = -1;
  std::int32_t arrowOpacity = 255;
  std::int32_t shape = -1;
  MapStepText runwayAirport;
  MapStepText runwayDesignator;
};

// The rarer steps: Zoom, FontSize, FontStyle, TextAlign and the sector-file
// steps (AsrData has no operands besides its command).
struct MapOtherOperands {
  // FontSize: the change and its operand (`factor` for "*"). Zoom: the
  // level in `factor`.
  FontSizeChange sizeChange = FontSizeChange::None;
  std::int32_t size = 0;
  double factor = 0.0;
  // FontStyle: "0" takes the display's style back.
  bool styleReset = false;
  std::int32_t weight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  // TextAlign.
  std::uint32_t horizontal = 6;
  TextVertical vertical = TextVertical::Centred;
  // Sector-file steps: the host element type or own section, the name
  // filter, the free-text filter; the monochrome form.
  std::int32_t hostType = 0;
  SectorSection section = SectorSection::Unknown;
  MapStepText filterName;
  MapStepText filterText;
  bool mono = false;
};

struct MapDrawProgram {
  // What the program was made from.
  const void* commandsData = nullptr;
  std::size_t commandsSize = 0;
  const void* shapesData = nullptr;
  std::size_t shapesSize = 0;
  std::uint64_t contentSerial = 0;

  std::vector<MapDrawStep> steps;
  // The steps' operands, by kind.
  std::vector<MapLineOperands> lines;
  std::vector<MapPlacedOperands> placed;
  std::vector<MapColourOperands> colours;
  std::vector<MapStyleOperands> styles;
  std::vector<MapShapeOperands> shapes;
  std::vector<MapOtherOperands> others;
  // Texts the steps made of parts of operands (colour names, runway parts)
  // and the names they look up (symbols, line styles), each distinct text
  // once.
  std::vector<std::string> texts;
  // Folder, backslash and name: the key of the map in a set of switched-on
  // screen-specific maps.
  std::string activeKey;

  bool MadeFrom(const MapRecord& map) const;
  // A step's operands; the step must be of the kind.
  const MapLineOperands& Line(const MapDrawStep& step) const { return lines[step.operands]; }
  const MapPlacedOperands& Placed(const MapDrawStep& step) const { return placed[step.operands]; }
  const MapColourOperands& Colour(const MapDrawStep& step) const { return colours[step.operands]; }
  const MapStyleOperands& Style(const MapDrawStep& step) const { return styles[step.operands]; }
  const MapShapeOperands& Shape(const MapDrawStep& step) const { return shapes[step.operands]; }
  const MapOtherOperands& Other(const MapDrawStep& step) const { return others[step.operands]; }
  // The text a step of this program refers to; empty for none.
  std::string_view Text(const MapRecord& map, const MapDrawStep& step, const MapStepText& text) const;
};

MapDrawProgram CompileMapDrawProgram(const MapRecord& map);
