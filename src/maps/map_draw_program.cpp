/*
 * Turns a map's stored command list into a MapDrawProgram, and keeps it cached per map.
 * CompileMapDrawProgram records what it was built from, then hands every command and its position
 * to a ProgramBuilder. The builder picks a reader by keyword; the reader fills a scratch step
 * whose operands cover every kind. Keep then appends the step's head to the program's steps and
 * its operands to the vector for that kind. Texts are referred to either by operand index in the
 * command or by index into the program's own deduplicated texts. MapDrawProgramHolder::Get reuses
 * the stored program while MadeFrom still matches the map, and otherwise compiles a new one and
 * stores it.
 */
#include "maps/map_draw_program.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "maps/map_records.h"
#include "maps/maps_numbers.h"

using EuroScopePlugIn::CPosition;

namespace {

// A text split at every "/" with empty parts dropped; parts past the fourth
// are counted but not kept.
struct SlashParts {
  std::array<std::string_view, 4> part{};
  std::size_t count = 0;

  explicit SlashParts(std::string_view text) {
    std::size_t start = 0;
    // The loop runs while start <= size, so the part after the last slash is read as well.
    // "RWY_ARROWS/auto/128" gives RWY_ARROWS, auto and 128 with count 3, "a//b" gives two parts,
    // and an empty text gives none.
    while (start <= text.size()) {
      std::size_t end = text.find('/', start);
      if (end == std::string_view::npos) end = text.size();
      if (end > start) {
        if (count < part.size()) part[count] = text.substr(start, end - start);
        ++count;
      }
      start = end + 1;
    }
  }
  // Part n counted from 1; empty when there is none.
  std::string_view operator[](std::size_t n) const { return n >= 1 && n <= part.size() ? part[n - 1] : ""; }
};

// The element types of the sector-file commands: the host's element type
// (any other text is geography) and the section of the plug-in's own reading.
struct SectorType {
  std::string_view text;
  int hostType;
  SectorSection section;
};

// Matched whole by FindSectorType, so "ARTCC LOW" and "ARTCC" stay distinct; REGIONS, SECTORLINE
// and SECTOR use the host's geography element type.
constexpr SectorType kSectorTypes[] = {
    {"LOW AIRWAY", EuroScopePlugIn::SECTOR_ELEMENT_LOW_AIRWAY, SectorSection::LowAirway},
    {"HIGH AIRWAY", EuroScopePlugIn::SECTOR_ELEMENT_HIGH_AIRWAY, SectorSection::HighAirway},
    {"ARTCC LOW", EuroScopePlugIn::SECTOR_ELEMENT_LOW_ARTC, SectorSection::ArtccLow},
    {"ARTCC", EuroScopePlugIn::SECTOR_ELEMENT_ARTC, SectorSection::Artcc},
    {"ARTCC HIGH", EuroScopePlugIn::SECTOR_ELEMENT_HIGH_ARTC, SectorSection::ArtccHigh},
    {"SID", EuroScopePlugIn::SECTOR_ELEMENT_SID, SectorSection::Sid},
    {"STAR", EuroScopePlugIn::SECTOR_ELEMENT_STAR, SectorSection::Star},
    {"GEO", EuroScopePlugIn::SECTOR_ELEMENT_GEO, SectorSection::Geo},
    {"REGIONS", EuroScopePlugIn::SECTOR_ELEMENT_GEO, SectorSection::Regions},
    {"FREETEXT", EuroScopePlugIn::SECTOR_ELEMENT_FREE_TEXT, SectorSection::FreeText},
    {"SECTORLINE", EuroScopePlugIn::SECTOR_ELEMENT_GEO, SectorSection::SectorLine},
    {"SECTOR", EuroScopePlugIn::SECTOR_ELEMENT_GEO, SectorSection::Sector},
};

const SectorType* FindSectorType(std::string_view text) {
  for (const SectorType& type : kSectorTypes) {
    if (type.text == text) return &type;
  }
  return nullptr;
}

class ProgramBuilder {
 public:
  explicit ProgramBuilder(MapDrawProgram& program) : program_(program) {}

  // Each command is read into a fresh scratch step, so no operand of the previous command carries
  // over. The position lets the finished step find its command again for command texts. A reader
  // returns false to drop a command that is too short or of an unknown form.
  void Add(MapCommandList::Position position, const MapCommandView& c) {
    if (c.empty()) return;
    command_ = c;
    step_ = Step{};
    step_.head.command = position;
    const std::string_view keyword = c.Keyword();
    bool keep = true;
    if (keyword == "ASRDATA") {
      step_.head.kind = MapStepKind::AsrData;
    } else if (keyword == "SCTDATA") {
      HostSectorData();
    } else if (keyword == "SCTFILEDATA" || keyword == "SCTFILEDATA/MONO") {
      // SCTFILEDATA/MONO is the only accepted keyword longer than 11 characters, so the length
      // alone picks the monochrome form.
      OwnSectorData(keyword.size() > 11);
    } else if (keyword == "ZOOM") {
      keep = Zoom();
    } else if (keyword == "FONTSIZE") {
      FontSize();
    } else if (keyword == "FONTSTYLE") {
      FontStyle();
    } else if (keyword == "TEXTALIGN") {
      TextAlign();
    } else if (keyword == "STYLE") {
      Style();
    } else if (keyword == "COLOR") {
      Colour();
    } else if (keyword == "LINE") {
      keep = Line();
    } else if (keyword == "SYMBOL") {
      keep = Symbol();
    } else if (keyword == "TEXT") {
      keep = Text();
    } else if (keyword == "COORDTYPE") {
      keep = Shape();
    } else {
      keep = false;  // points, stop bars and every other command draw nothing
    }
    if (keep) Keep();
  }

 private:
  std::size_t Size() const { return command_.size(); }
  // Operand n (the keyword is text 0); empty when the command is shorter or
  // the operand is a number.
  std::string_view Op(std::size_t n) const { return command_.Text(n); }
  // Records only the operand index; MapDrawProgram::Text reads the operand later from the command,
  // and gives empty if it was stored as a number.
  MapStepText CommandText(std::size_t n) const {
    return n < Size() ? MapStepText{static_cast<std::int32_t>(n), true} : MapStepText{};
  }
  // A text of the program's own; each distinct text is kept once, so that
  // the renderer looks a name up once per map however often it is used.
  MapStepText OwnText(std::string_view text) {
    // The new index is the texts' size before the push, so "red" used twice maps to one entry and
    // one index.
    const auto [it, added] = ownTexts_.try_emplace(std::string(text), static_cast<std::int32_t>(program_.texts.size()));
    if (added) program_.texts.emplace_back(text);
    return MapStepText{it->second, false};
  }
  MapStepText OwnCommandText(std::size_t n) { return n < Size() ? OwnText(Op(n)) : MapStepText{}; }
  std::int32_t Int(std::string_view text) const { return MapsReadIntLenient(text); }

  // A point of the command: unresolved names and missing positions are
  // not drawn.
  CPosition Point(std::size_t n) {
    // A "<!>" operand on either coordinate, or a missing longitude, marks the step undrawable; the
    // step itself is still kept.
    if (Op(n) == "<!>" || Op(n + 1) == "<!>" || n + 1 >= Size()) step_.head.drawable = false;
    CPosition p;
    p.m_Latitude = command_.Number(n);
    p.m_Longitude = command_.Number(n + 1);
    // The negated range test also catches a NaN latitude.
    if (!(p.m_Latitude >= -90.0 && p.m_Latitude <= 90.0)) step_.head.drawable = false;
    return p;
  }

  void HostSectorData() {
    const std::string_view type = Op(1);
    if (type == "FREETEXT") {
      step_.head.kind = MapStepKind::SctHostText;
      step_.other.filterName = CommandText(2);
      step_.other.filterText = CommandText(3);
      return;
    }
    step_.head.kind = MapStepKind::SctHostLines;
    step_.other.filterName = CommandText(2);
    const SectorType* known = FindSectorType(type);
    // A type not found in the table falls back to the host's geography element type.
    step_.other.hostType = known ? known->hostType : EuroScopePlugIn::SECTOR_ELEMENT_GEO;
  }

  void OwnSectorData(bool mono) {
    step_.head.kind = MapStepKind::SctFile;
    step_.other.mono = mono;
    const SectorType* known = FindSectorType(Op(1));
    step_.other.section = known ? known->section : SectorSection::Unknown;
    step_.other.filterName = CommandText(2);
    step_.other.filterText = CommandText(3);
  }

  bool Zoom() {
    if (Size() < 2) return false;
    step_.head.kind = MapStepKind::Zoom;
    step_.other.factor = command_.Number(1);
    return true;
  }

  void FontSize() {
    step_.head.kind = MapStepKind::FontSize;
    const std::string_view change = Op(1);
    step_.other.sizeChange = change == "0"   ? FontSizeChange::Reset
                       : change == "=" ? FontSizeChange::Set
                       : change == "-" ? FontSizeChange::Smaller
                       : change == "+" ? FontSizeChange::Larger
                       : change == "*" ? FontSizeChange::Times
                                       : FontSizeChange::None;
    // Both readings of operand 2 are kept, and sizeChange decides which applies; "*" with 1.5
    // gives factor 1.5 and size 1.
    step_.other.size = command_.Int(2);
    step_.other.factor = command_.Number(2);
  }

  void FontStyle() {
    step_.head.kind = MapStepKind::FontStyle;
    // Operand 1 serves both as the reset flag and, read as an integer, as the weight.
    step_.other.styleReset = Op(1) == "0";
    step_.other.weight = command_.Int(1);
    step_.other.italic = Op(2) == "1";
    step_.other.underline = Op(3) == "1";
    step_.other.strikeOut = Op(4) == "1";
  }

  void TextAlign() {
    step_.head.kind = MapStepKind::TextAlign;
    const std::string_view flags = Op(1);
    const auto has = [&](char c) { return flags.find(c) != std::string_view::npos; };
    // L takes precedence over R, and T over B; "RB" gives 2 and Bottom, and no flags gives 6 and
    // Centred.
    step_.other.horizontal = has('L') ? 0u : has('R') ? 2u : 6u;
    step_.other.vertical = has('T') ? TextVertical::Top : has('B') ? TextVertical::Bottom : TextVertical::Centred;
  }

  void Style() {
    step_.head.kind = MapStepKind::Style;
    step_.style.penCode = command_.Int(1);
    // The width is 1 when the operand is missing.
    step_.style.penWidth = Size() > 2 ? command_.Int(2) : 1;
    step_.style.lineStyle = OwnCommandText(3);
  }

  void Colour() {
    step_.head.kind = MapStepKind::Color;
    for (std::size_t k = 0; k < 3; ++k) {
      if (k + 1 >= Size()) break;
      const std::string_view operand = Op(k + 1);
      const std::size_t slash = operand.find('/');
      std::int32_t opacity = 255;
      if (slash != std::string_view::npos) {
        // "blue/128" gives opacity 128; "blue/300" or "blue/-1" fall back to 255.
        opacity = Int(operand.substr(slash + 1));
        if (opacity < 0 || opacity > 255) opacity = 255;
      }
      // When there is no slash, substr with npos keeps the whole operand as the colour name.
      step_.colour.colours[k] = OwnText(operand.substr(0, slash));
      step_.colour.opacities[k] = opacity;
    }
  }

  bool Line() {
    // Needs the keyword and four coordinates.
    if (Size() < 5) return false;
    step_.head.kind = MapStepKind::Line;
    step_.line.a = Point(1);
    step_.line.b = Point(3);
    return true;
  }

  // Text placement after the anchor: the text, then optional offsets, then an
  // optional alignment code.
  void Placement(std::size_t textIndex) {
    step_.placed.label = OwnCommandText(textIndex);
    // Offsets are set only when both dx and dy are present. For TEXT (text at 3), six operands
    // give offsets and seven add the alignment.
    if (Size() >= textIndex + 3) {
      step_.placed.hasOffsets = true;
      step_.placed.dx = command_.Int(textIndex + 1);
      step_.placed.dy = command_.Int(textIndex + 2);
    }
    if (Size() >= textIndex + 4) {
      step_.placed.hasAlignment = true;
      step_.placed.alignment = command_.Int(textIndex + 3);
    }
  }

  bool Symbol() {
    if (Size() < 4) return false;
    step_.head.kind = MapStepKind::Symbol;
    step_.placed.name = OwnCommandText(1);
    step_.placed.a = Point(2);
    // A symbol's label is read only when operand 4 exists.
    if (Size() >= 5) Placement(4);
    return true;
  }

  bool Text() {
    if (Size() < 4) return false;
    step_.head.kind = MapStepKind::Text;
    step_.placed.a = Point(1);
    Placement(3);
    return true;
  }

  // The hatch and fill codes of an explicit style, when the style is
  // explicit: parts `hatchPart` and `hatchPart` + 1 of `parts`.
  void ExplicitStyle(const SlashParts& parts, std::size_t leastParts, std::size_t hatchPart) {
    // "auto" leaves hatch and fill at -1 and explicitStyle false.
    if (parts.count < leastParts || parts[hatchPart] == "auto") return;
    step_.shape.explicitStyle = true;
    step_.shape.hatch = Int(parts[hatchPart]);
    step_.shape.fill = Int(parts[hatchPart + 1]);
  }

  bool Shape() {
    if (Size() < 4) return false;
    step_.head.kind = MapStepKind::Shape;
    // An index into the map's resolved shapes.
    step_.shape.shape = command_.Int(3);
    const std::string_view type = Op(1);
    const std::string_view draw = Op(2);
    if (type == "RWY_AREA" || type == "RWY_XS") {
      step_.shape.shapeDraw = ShapeDraw::RunwayArea;
      ExplicitStyle(SlashParts(draw), 2, 1);
    } else if (type.starts_with("RWY_ARROWS")) {
      step_.shape.shapeDraw = ShapeDraw::RunwayArrows;
      const SlashParts parts(type);
      // Hatch and fill come from parts 2 and 3 unless part 2 is "auto". With "auto", a third part
      // is the arrow opacity, clamped to 0 to 255: "RWY_ARROWS/auto/128" gives 128.
      ExplicitStyle(parts, 3, 2);
      // Without an opacity part the arrows are drawn opaque.
      if (!step_.shape.explicitStyle && parts.count >= 3) step_.shape.arrowOpacity = std::clamp(Int(parts[3]), 0, 255);
      // The first four characters are the airport and the rest the designator: "ABCD09L" gives
      // "ABCD" and "09L".
      step_.shape.runwayAirport = OwnText(draw.substr(0, 4));
      step_.shape.runwayDesignator = OwnText(draw.size() > 4 ? draw.substr(4) : "");
    } else if (draw.starts_with("REGION+POLYGON/") || draw.starts_with("REGION/")) {
      // Index 6 is '/' only for "REGION/"; "REGION+POLYGON/" has '+' there.
      step_.shape.shapeDraw = draw[6] == '/' ? ShapeDraw::RegionFillOnly : ShapeDraw::RegionOutlined;
      // "REGION/1/2" splits into three parts, so hatch is 1 and fill is 2.
      ExplicitStyle(SlashParts(draw), 3, 2);
    } else if (draw == "POLYGON") {
      step_.shape.shapeDraw = ShapeDraw::Polygon;
    } else if (draw == "POLYLINE") {
      step_.shape.shapeDraw = ShapeDraw::Polyline;
    } else {
      // Other draw forms produce no step.
      return false;
    }
    return true;
  }

  MapDrawProgram& program_;
  MapCommandView command_;
  // A step with room for the operands of every kind, while it is read.
  struct Step {
    MapDrawStep head;
    MapLineOperands line;
    MapPlacedOperands placed;
    MapColourOperands colour;
    MapStyleOperands style;
    MapShapeOperands shape;
    MapOtherOperands other;
  };

  // The step joins the program, its operands the program's list of its kind.
  void Keep() {
    MapDrawStep head = step_.head;
    // The operand index is the list's size before the push, which is exactly where the operands
    // land.
    const auto add = [&head](auto& list, const auto& operands) {
      head.operands = static_cast<std::uint32_t>(list.size());
      list.push_back(operands);
    };
    switch (head.kind) {
      case MapStepKind::Line: add(program_.lines, step_.line); break;
      case MapStepKind::Symbol:
      case MapStepKind::Text: add(program_.placed, step_.placed); break;
      case MapStepKind::Color: add(program_.colours, step_.colour); break;
      case MapStepKind::Style: add(program_.styles, step_.style); break;
      case MapStepKind::Shape: add(program_.shapes, step_.shape); break;
      // An ASRDATA step has no operand list, so its operands index stays 0.
      case MapStepKind::AsrData: break;
      // SctHostText, SctHostLines, SctFile, Zoom, FontSize, FontStyle and TextAlign share the
      // others list.
      default: add(program_.others, step_.other); break;
    }
    program_.steps.push_back(head);
  }

  Step step_;
  std::unordered_map<std::string, std::int32_t> ownTexts_;
};

}  // namespace

bool MapDrawProgram::MadeFrom(const MapRecord& map) const {
  // Replacing a list gives it new storage, so a changed data pointer or size, or a new serial,
  // marks the program stale.
  return contentSerial == map.contentSerial && commandsData == map.commands.data() &&
         commandsSize == map.commands.size() &&
         shapesData == map.resolvedGeometry.data() && shapesSize == map.resolvedGeometry.size();
}

std::string_view MapDrawProgram::Text(const MapRecord& map, const MapDrawStep& step, const MapStepText& text) const {
  if (text.index < 0) return {};
  const auto i = static_cast<std::size_t>(text.index);
  // An own-text index outside the program's texts gives empty rather than reading past the end.
  if (!text.fromCommand) return i < texts.size() ? std::string_view(texts[i]) : std::string_view();
  // A command text is re-read from the command at the step's position, so the map must be the one
  // the program was made from.
  return map.commands.At(step.command).Text(i);
}

MapDrawProgram CompileMapDrawProgram(const MapRecord& map) {
  MapDrawProgram program;
  program.commandsData = map.commands.data();
  program.commandsSize = map.commands.size();
  program.shapesData = map.resolvedGeometry.data();
  program.shapesSize = map.resolvedGeometry.size();
  program.contentSerial = map.contentSerial;
  program.activeKey = map.folder + "\\" + map.name;
  // Reserves one step per command at most; dropped commands add none.
  program.steps.reserve(map.commands.size());
  ProgramBuilder builder(program);
  // The position is taken from the iterator, so each step records where its command starts.
  for (auto it = map.commands.begin(); it != map.commands.end(); ++it) builder.Add(map.commands.PositionOf(it), *it);
  return program;
}

std::shared_ptr<const MapDrawProgram> MapDrawProgramHolder::Get(const MapRecord& map) const {
  std::shared_ptr<const MapDrawProgram> program = program_.load();
  // A stored program is reused only if it still matches the map's current lists and serial.
  if (program && program->MadeFrom(map)) return program;
  program = std::make_shared<const MapDrawProgram>(CompileMapDrawProgram(map));
  // Two readers that find it stale may both compile; each returns a usable program, and the later
  // store stays.
  program_.store(program);
  return program;
}
