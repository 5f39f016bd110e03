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

// Where a step finds a text: an index into the map's command (`fromCommand`)
// or into the program's own texts.
struct MapStepText {
  std::int32_t index = -1;  // -1: none
  bool fromCommand = true;
};

struct MapDrawStep {
  MapStepKind kind = MapStepKind::Line;
  std::uint32_t command = 0;  // index into the map's commands

  // Line: both ends. Symbol, Text: the anchor.
  EuroScopePlugIn::CPosition a;
  EuroScopePlugIn::CPosition b;
  // The points could be read: a named point not yet resolved, or one that
  // could not be found (latitude above 90), is not drawn.
  bool drawable = true;

  // Symbol and Text: the symbol name, the label or text and where it goes.
  MapStepText name;
  MapStepText label;
  bool hasOffsets = false;
  bool hasAlignment = false;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::int32_t alignment = 0;  // keypad layout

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
  // Style: GDI pen style code, width and the line-style name.
  std::int32_t penCode = 0;
  std::int32_t penWidth = 1;
  MapStepText lineStyle;
  // Color: up to three colour names with their opacities (0 to 255).
  MapStepText colours[3];
  std::int32_t opacities[3] = {255, 255, 255};

  // Sector-file steps: the host element type or own section, the name
  // filter, the free-text filter; the monochrome form.
  std::int32_t hostType = 0;
  SectorSection section = SectorSection::Unknown;
  MapStepText filterName;
  MapStepText filterText;
  bool mono = false;

  // Shape: how it is drawn, the explicit hatch and fill codes, the arrow
  // opacity, the index into the map's shapes and the arrows' runway.
  ShapeDraw shapeDraw = ShapeDraw::Nothing;
  bool explicitStyle = false;
  std::int32_t hatch = -1;
  std::int32_t fill = -1;
  std::int32_t arrowOpacity = 255;
  std::int32_t shape = -1;
  MapStepText runwayAirport;
  MapStepText runwayDesignator;
};

struct MapDrawProgram {
  // What the program was made from.
  const void* commandsData = nullptr;
  std::size_t commandsSize = 0;
  const void* shapesData = nullptr;
  std::size_t shapesSize = 0;

  std::vector<MapDrawStep> steps;
  // Texts the steps made of parts of operands (colour names, runway parts).
  std::vector<std::string> texts;
  // Folder, backslash and name: the key of the map in a set of switched-on
  // screen-specific maps.
  std::string activeKey;

  bool MadeFrom(const MapRecord& map) const;
  // The text a step of this program refers to; empty for none.
  const std::string& Text(const MapRecord& map, const MapDrawStep& step, const MapStepText& text) const;
};

MapDrawProgram CompileMapDrawProgram(const MapRecord& map);
