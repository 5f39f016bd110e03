/*
 * Reads the host's sector files into a SectorFile of line elements, regions, free-text groups,
 * sector lines and sectors. ReadSectorFile resolves the path, which may be a wildcard that picks
 * the last matching ".sct". It reads that file, and the ".ese" beside it when there is one, into a
 * single list of line views and hands the list to SectorFileReader. The reader makes two passes.
 * The first collects "#define" colours and named points and cuts comments off every line in place.
 * The second builds each kind of item, stores the one in progress when a header or a new name ends
 * it, and finally computes bounding boxes.
 */
#include "maps/sector_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include "maps/data_file_read.h"
#include "maps/map_store.h"
#include "shared/messages.h"
#include "shared/state.h"
#include "shared/text.h"

namespace {

using EuroScopePlugIn::CPosition;
namespace fs = std::filesystem;

// Separates words in the space-separated sections and is trimmed off the end of names.
constexpr std::string_view Blanks = " \t";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Gives an empty view for an empty or all-blank text; "AB \t" gives "AB".
std::string_view TrimTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(Blanks);
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Upper case of the ASCII letters only, whatever the process locale.
void UpperAscii(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

// Reads a file into `content` and appends its lines, without their line
// ends, as views into it.
// A file that exists but is refused is named in `problems`.
void AppendFileLines(const std::string& path, std::string& content, std::vector<std::string_view>& lines,
                     std::vector<std::string>& problems) {
  // Only a result of Read adds lines. A refused file is also recorded as a problem, and any other
  // result adds nothing.
  const DataFileRead read = ReadMapsDataFile(path, content);
  if (DataFileRefused(read)) problems.push_back(DataFileProblem(path, read));
  if (read != DataFileRead::Read) return;
  std::vector<std::string_view> fileLines;
  SplitTextLines(content, fileLines);
  // The ".ese" lines follow the ".sct" lines, so the first header in the ".ese" ends the last
  // section of the ".sct".
  lines.insert(lines.end(), fileLines.begin(), fileLines.end());
}

// Hashes std::string keys so that tables can be searched with a view.
struct SectorTextHash {
  using is_transparent = void;
  // The transparent hash, together with std::equal_to<>, lets find take a string_view without
  // building a std::string.
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <typename Value>
using SectorTextMap = std::unordered_map<std::string, Value, SectorTextHash, std::equal_to<>>;

// A number read like the C library's integer conversion: leading white space
// and a sign allowed, the digits that follow taken, the rest ignored. No
// digits, or a value outside 32 bits, gives 0.
std::int32_t LenientInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Allowing one past the maximum keeps "-2147483648" readable: it becomes INT32_MIN below.
    // "2147483648" also passes here but is rejected by the check after the sign, so it gives 0.
    // The early return also stops the 64-bit value from growing without bound.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

struct SectorFilePaths {
  std::string sct;
  std::string ese;  // empty when there is none
};

// Resolves the SCTFILEPATH value to the ".sct" and ".ese" to read; false
// when the path is unusable.
bool FindSectorFiles(std::string_view path, std::string_view pluginDirectory, SectorFilePaths& out) {
  // Joins by plain concatenation, so ".\\x.sct" becomes pluginDirectory followed by ".\\x.sct".
  const auto relativeToPlugin = [&](std::string_view p) {
    return StartsWith(p, ".") ? std::string(pluginDirectory) + std::string(p) : std::string(p);
  };
  if (path.empty()) return false;
  if (!EndsWith(path, "*")) {
    out.sct = relativeToPlugin(path);
    // The test is case-sensitive. "dir/A.sct" also gives "dir/A.ese", while any other ending
    // leaves out.ese empty and no ".ese" is read.
    if (EndsWith(path, ".sct")) {
      out.ese = relativeToPlugin(std::string(path.substr(0, path.size() - 4)) + ".ese");
    }
    return true;
  }
  // For "dir/AB*" the folder is "dir" and the prefix is "AB*"; without a separator the plug-in
  // directory is searched. The check below rejects a bare "*", and also a leading separator,
  // because that gives an empty folder.
  std::string folder;
  std::string_view prefix = path;
  const std::size_t cut = path.find_last_of("\\/");
  if (cut == std::string_view::npos) {
    folder = pluginDirectory;
  } else {
    folder = relativeToPlugin(path.substr(0, cut));
    prefix = path.substr(cut + 1);
  }
  if (folder.empty() || prefix.size() < 2) return false;
  prefix.remove_suffix(1);

  std::vector<std::string> matches;
  std::error_code ec;
  // The error_code form reports failures without throwing. A folder that cannot be listed ends the
  // loop with no matches, so the function returns false.
  for (fs::directory_iterator it(MapsNativePath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t dot = name.rfind('.');
    // Both the ".sct" extension and the prefix are compared case-sensitively.
    if (dot == std::string::npos || std::string_view(name).substr(dot) != ".sct") continue;
    if (!StartsWith(std::string_view(name).substr(0, dot), prefix)) continue;
    matches.push_back(it->path().string());
  }
  if (matches.empty()) return false;
  // Every match shares the folder, so the largest full path is the file name that comes last in
  // byte order. Its ".ese" is derived by replacing the last four characters.
  out.sct = *std::max_element(matches.begin(), matches.end());
  out.ese = out.sct.substr(0, out.sct.size() - 4) + ".ese";
  return true;
}

// Other stands for unknown headers and for lines before the first header; the second pass ignores
// lines in it.
enum class Section {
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
  Airspace,
  Vor,
  Ndb,
  Airport,
  Fixes,
  Other,
};

// Names are compared whole against the upper-cased header, so "ARTCC" and "ARTCC LOW" never match
// each other and the table's order does not matter.
constexpr std::pair<std::string_view, Section> SectionNames[] = {
      {"LOW AIRWAY", Section::LowAirway}, {"HIGH AIRWAY", Section::HighAirway}, {"ARTCC LOW", Section::ArtccLow},
      {"ARTCC", Section::Artcc},          {"ARTCC HIGH", Section::ArtccHigh},   {"SID", Section::Sid},
      {"STAR", Section::Star},            {"GEO", Section::Geo},                {"REGIONS", Section::Regions},
      {"FREETEXT", Section::FreeText},    {"AIRSPACE", Section::Airspace},      {"VOR", Section::Vor},
      {"NDB", Section::Ndb},              {"AIRPORT", Section::Airport},        {"FIXES", Section::Fixes},
};

Section SectionOf(std::string_view name) {
  for (const auto& [text, section] : SectionNames) {
    if (text == name) return section;
  }
  return Section::Other;
}

// The upper-cased section name of a header line, or false for other lines.
bool SectionHeader(std::string_view line, std::string& name) {
  // The name is the text between "[" and the first "]"; anything after "]" is ignored. "[geo]"
  // gives "GEO".
  if (!StartsWith(line, "[")) return false;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name.assign(line.substr(1, close - 1));
  UpperAscii(name);
  return true;
}

// The first word of the line may be "#define".
bool MayBeDefine(std::string_view line) {
  // Only the first non-blank character is checked; whether the word is "#define" is decided after
  // splitting.
  const std::size_t start = line.find_first_not_of(Blanks);
  return start != std::string_view::npos && line[start] == '#';
}

// Compares exactly, with no tolerance. Chaining segments and joining sector lines therefore need
// identical coordinates.
bool SamePoint(const CPosition& a, const CPosition& b) {
  return a.m_Latitude == b.m_Latitude && a.m_Longitude == b.m_Longitude;
}

// With no points the extremes stay as they started, which gives the inverted box the header
// describes.
void ComputeBounds(const std::vector<CPosition>& points, SectorBounds& bounds) {
  double north = -90.0, east = -180.0, south = 90.0, west = 180.0;
  for (const CPosition& p : points) {
    north = std::max(north, p.m_Latitude);
    south = std::min(south, p.m_Latitude);
    east = std::max(east, p.m_Longitude);
    west = std::min(west, p.m_Longitude);
  }
  bounds.northEast = SectorPosition(north, east);
  bounds.southEast = SectorPosition(south, east);
  bounds.southWest = SectorPosition(south, west);
  bounds.northWest = SectorPosition(north, west);
}

template <typename Thing>
void ComputeRunBounds(Thing& thing, const std::vector<SectorRun>& runs) {
  std::vector<CPosition> all;
  for (const SectorRun& run : runs) all.insert(all.end(), run.points.begin(), run.points.end());
  ComputeBounds(all, thing.bounds);
}

class SectorFileReader {
 public:
  // Keeps a reference to the lines: the first pass rewrites them, and they view text owned by the
  // caller.
  explicit SectorFileReader(std::vector<std::string_view>& lines) : lines_(lines) {}

  // CollectDefinitions must run first. The second pass looks up colours and points defined
  // anywhere in either file, and it relies on comments already being cut. Read moves result_ out,
  // so it is meant to be called once.
  SectorFile Read() {
    CollectDefinitions();
    ReadElements();
    FinishBounds();
    return std::move(result_);
  }

 private:
  // First pass: "#define" colours and the named points of [VOR], [NDB],
  // [AIRPORT] and [FIXES]. Cuts every line at its comment for the second pass.
  void CollectDefinitions() {
    Section section = Section::Other;
    std::string header;
    // The loop variable is a reference, so the cut at ';' below is written back into lines_ for
    // the second pass.
    for (std::string_view& line : lines_) {
      if (SectionHeader(line, header)) {
        section = SectionOf(header);
        continue;
      }
      // With no ';', find gives npos and the whole line stays. Header lines never reach this cut.
      line = line.substr(0, line.find(';'));
      std::size_t first = 0;
      // first is the index of the latitude word. Point lines in these three sections have two
      // words before the coordinates, and [FIXES] lines have one.
      if (section == Section::Vor || section == Section::Ndb || section == Section::Airport) {
        first = 2;
      } else if (section == Section::Fixes) {
        first = 1;
      } else if (!MayBeDefine(line)) {
        continue;  // the second pass reads the line
      }
      SplitStringViews(line, words_, Blanks, true);
      if (words_.empty()) continue;
      // A "#define" is taken in any section. A later definition of the same name overwrites an
      // earlier one.
      if (words_[0] == "#define" && words_.size() >= 3) {
        colours_.insert_or_assign(std::string(words_[1]), LenientInt(words_[2]));
        continue;
      }
      if (first == 0) continue;
      if (words_.size() < first + 2) continue;
      CPosition position;
      // try_emplace keeps the first point read for a name; later duplicates are ignored.
      if (ParsePosition(words_[first], words_[first + 1], position)) points_.try_emplace(std::string(words_[0]), position);
    }
  }

  void ReadElements() {
    std::string header;
    for (const std::string_view line : lines_) {
      if (SectionHeader(line, header)) {
        // The pending items are stored before section_ changes, so StoreElement still files the
        // element under the section it was read in. The header then becomes the default element
        // name for lines that carry no name text.
        StoreAll();
        section_ = SectionOf(header);
        element_.name = header;
        continue;
      }
      switch (section_) {
        case Section::LowAirway:
        case Section::HighAirway:
        case Section::ArtccLow:
        case Section::Artcc:
        case Section::ArtccHigh:
        case Section::Sid:
        case Section::Star:
        case Section::Geo:
          ReadLineSectionLine(line);
          break;
        case Section::Regions:
          ReadRegionLine(line);
          break;
        case Section::FreeText:
          ReadFreeTextLine(line);
          break;
        case Section::Airspace:
          ReadAirspaceLine(line);
          break;
        default:
          break;
      }
    }
    StoreAll();
  }

  // Non-line sections give null, so StoreElement drops anything pending there.
  std::vector<SectorElement>* LineList(Section section) {
    switch (section) {
      case Section::LowAirway: return &result_.lowAirways;
      case Section::HighAirway: return &result_.highAirways;
      case Section::ArtccLow: return &result_.artccLow;
      case Section::Artcc: return &result_.artcc;
      case Section::ArtccHigh: return &result_.artccHigh;
      case Section::Sid: return &result_.sids;
      case Section::Star: return &result_.stars;
      case Section::Geo: return &result_.geo;
      default: return nullptr;
    }
  }

  // Stores what is being built when a section ends (and after the last line).
  void StoreAll() {
    // Only one kind is built in a section, so the other pending kinds are empty and their store
    // steps do nothing.
    StoreElement();
    element_.runs.clear();
    CloseRegionPolygon();
    StoreRegion();
    polygon_.points.clear();
    if (!group_.items.empty()) {
      // Records where the group was stored, so that later lines naming it are added to that group
      // instead of creating a duplicate.
      storedGroups_.try_emplace(group_.name, result_.freeTextGroups.size());
      result_.freeTextGroups.push_back(std::move(group_));
      group_ = FreeTextGroup{};
    }
    StoreSectorLine();
    StoreSector();
  }

  void StoreElement() {
    std::vector<SectorElement>* list = LineList(section_);
    // An element without runs is dropped.
    if (list && !element_.runs.empty()) list->push_back(std::move(element_));
    element_ = SectorElement{};
  }

  void CloseRegionPolygon() {
    // Outlines of fewer than three points are dropped. polygon_ is copied and only its points are
    // cleared, so its colour carries over to the next polygon until a colour line sets a new one.
    if (polygon_.points.size() >= 3) region_.polygons.push_back(polygon_);
    polygon_.points.clear();
  }

  // A region is kept when it has a polygon; the next region starts empty.
  void StoreRegion() {
    if (!region_.polygons.empty()) result_.regions.push_back(std::move(region_));
    region_ = SectorRegion{};
    // A region with no REGIONNAME line is named "REGION".
    region_.name = "REGION";
  }

  void StoreSectorLine() {
    if (sectorLine_.points.empty()) return;
    // Only the first sector line of a given name is indexed, and BORDER uses that one.
    storedSectorLines_.try_emplace(sectorLine_.name, result_.sectorLines.size());
    result_.sectorLines.push_back(std::move(sectorLine_));
    sectorLine_ = SectorLine{};
  }

  void StoreSector() {
    if (!sector_.border.empty()) result_.sectors.push_back(std::move(sector_));
    sector_ = Sector{};
  }

  // The host reads the two words; they are handed over as C texts in buffers
  // that keep their storage from line to line.
  bool ParsePosition(std::string_view latitude, std::string_view longitude, CPosition& position) {
    latitudeText_.assign(latitude);
    longitudeText_.assign(longitude);
    // The host call takes longitude before latitude. The member buffers supply the terminating
    // zero that a string_view lacks.
    return position.LoadFromStrings(longitudeText_.c_str(), latitudeText_.c_str());
  }

  // A latitude and longitude, or a point of the point table written twice.
  bool ResolvePosition(std::string_view latitude, std::string_view longitude, CPosition& position) {
    // When parsing fails, a point name written in both words, as in "ABC ABC", is looked up in the
    // point table. Two different words fail.
    if (ParsePosition(latitude, longitude, position)) return true;
    if (latitude != longitude) return false;
    const auto it = points_.find(latitude);
    if (it == points_.end()) return false;
    position = it->second;
    return true;
  }

  COLORREF ColourOf(std::string_view text) const {
    const auto it = colours_.find(text);
    const std::int32_t value = it != colours_.end() ? it->second : LenientInt(text);
    // Undefined names are read as numbers, so "abc" gives 0. The mask keeps the low 24 bits, so
    // "-1" gives 0xFFFFFF.
    return static_cast<COLORREF>(value) & 0xFFFFFFu;
  }

  // Tries every window of four consecutive words as start and end positions. For "AB lat1 lon1
  // lat2 lon2 c" the window at k = 4 resolves: the name is "AB" and the colour is "c". A line of
  // bare coordinates resolves at k = 3 and continues the open element.
  void ReadLineSectionLine(std::string_view line) {
    SplitStringViews(line, words_, Blanks, true);
    if (words_.size() < 4) return;
    for (std::size_t k = 3; k < words_.size(); ++k) {
      CPosition start, end;
      if (!ResolvePosition(words_[k - 3], words_[k - 2], start) || !ResolvePosition(words_[k - 1], words_[k], end)) {
        continue;
      }
      const std::string_view name =
          k > 3 ? TrimTrailingBlanks(line.substr(0, line.find(words_[k - 3]))) : std::string_view(element_.name);
      // Only the word right after the fourth coordinate is taken as a colour; without it the run
      // gets SectorColourNone.
      const COLORREF colour = k + 1 < words_.size() ? ColourOf(words_[k + 1]) : SectorColourNone;
      AddSegment(name, start, end, colour);
    }
  }

  // `name` may view the open element's own name: it is only read before that
  // element is stored.
  void AddSegment(std::string_view name, const CPosition& start, const CPosition& end, COLORREF colour) {
    // A segment with the same name extends the last run if the colour matches and the segment
    // starts where that run ends. Otherwise it begins a new run.
    if (name == element_.name) {
      if (!element_.runs.empty()) {
        SectorRun& last = element_.runs.back();
        if (last.colour == colour && SamePoint(last.points.back(), start)) {
          last.points.push_back(end);
          return;
        }
      }
      element_.runs.push_back(SectorRun{{start, end}, colour});
      return;
    }
    std::string newName(name);
    // A new name ends the current element, which is stored if it has runs, and a new element
    // starts with this segment.
    StoreElement();
    element_.name = std::move(newName);
    element_.runs.push_back(SectorRun{{start, end}, colour});
  }

  // Three line forms are read: "REGIONNAME name", "colour lat lon", which starts a polygon, and
  // "lat lon", which adds a point.
  void ReadRegionLine(std::string_view line) {
    SplitStringViews(line, words_, Blanks, true);
    if (words_.size() >= 2 && words_[0] == "REGIONNAME") {
      // The name runs from the first occurrence of the second word to the end of the line, so
      // names containing spaces are kept.
      const std::string_view name = TrimTrailingBlanks(line.substr(line.find(words_[1])));
      CloseRegionPolygon();
      // A repeated REGIONNAME with the same name closes the polygon but keeps adding to the same
      // region.
      if (name != region_.name) StoreRegion();
      region_.name = name;
      return;
    }
    CPosition position;
    if (words_.size() == 2) {
      if (ResolvePosition(words_[0], words_[1], position)) polygon_.points.push_back(position);
      return;
    }
    if (words_.size() < 3) return;
    // A three-word line whose first two words resolve counts as a plain point, and its third word
    // is ignored.
    if (ResolvePosition(words_[0], words_[1], position)) {
      polygon_.points.push_back(position);
      return;
    }
    // Otherwise the line starts a new polygon coloured by its first word. If its position fails,
    // the old polygon is still closed and the colour stays unchanged.
    CloseRegionPolygon();
    if (ResolvePosition(words_[1], words_[2], position)) {
      polygon_.points.push_back(position);
      polygon_.colour = ColourOf(words_[0]);
    }
  }

  void ReadFreeTextLine(std::string_view line) {
    // The line reads "lat:lon:group:text". Any further fields are joined back with ':' so that
    // colons inside the text survive.
    SplitStringViews(line, words_, ":", true);
    if (words_.size() < 4) return;
    FreeTextItem item;
    if (!ResolvePosition(words_[0], words_[1], item.position)) return;
    item.text = words_[3];
    for (std::size_t i = 4; i < words_.size(); ++i) {
      item.text += ':';
      item.text += words_[i];
    }
    const std::string_view group = words_[2];
    // A change of group name stores the current group if it has items. A name that was stored
    // before is found below, and its items are merged into that group.
    if (group != group_.name) {
      if (!group_.items.empty()) {
        storedGroups_.try_emplace(group_.name, result_.freeTextGroups.size());
        result_.freeTextGroups.push_back(std::move(group_));
        group_ = FreeTextGroup{};
      }
      group_.name.assign(group);
    }
    const auto stored = storedGroups_.find(group);
    if (stored != storedGroups_.end()) {
      result_.freeTextGroups[stored->second].items.push_back(std::move(item));
    } else {
      group_.items.push_back(std::move(item));
    }
  }

  // more counts the fields after the keyword.
  void ReadAirspaceLine(std::string_view line) {
    SplitStringViews(line, words_, ":", true);
    if (words_.empty()) return;
    const std::string_view keyword = words_[0];
    const std::size_t more = words_.size() - 1;
    if (keyword == "SECTORLINE") {
      StoreSectorLine();
      sectorLine_ = SectorLine{};
      // A SECTORLINE without a name leaves the name empty, so its COORD lines are ignored.
      if (more >= 1) sectorLine_.name = TrimTrailingBlanks(words_[1]);
    } else if (keyword == "COORD") {
      if (more < 1 || sectorLine_.name.empty()) return;
      const std::string_view latitude = words_[1];
      const std::string_view longitude = more >= 2 ? words_[2] : words_[1];
      CPosition position;
      // The words must parse first. Only then, when the two are equal, does the table's point
      // replace the parsed one, which is the reverse order of ResolvePosition.
      if (!ParsePosition(latitude, longitude, position)) return;
      if (latitude == longitude) {
        const auto it = points_.find(latitude);
        if (it != points_.end()) position = it->second;
      }
      sectorLine_.points.push_back(position);
    } else if (keyword == "SECTOR") {
      // SECTOR ends any open sector line and sector. With fewer than three fields the new sector
      // keeps an empty name, and the check below then skips its OWNER, GUEST, ACTIVE and BORDER
      // lines.
      StoreSectorLine();
      StoreSector();
      if (more >= 3) {
        sector_.name = TrimTrailingBlanks(words_[1]);
        sector_.floor = LenientInt(words_[2]);
        sector_.ceiling = LenientInt(words_[3]);
      }
    } else if (sector_.name.empty()) {
      return;
    } else if (keyword == "OWNER" && more >= 1) {
      // Each OWNER line replaces the owner list.
      sector_.owners.assign(words_.begin() + 1, words_.end());
    } else if (keyword == "GUEST" && more >= 3) {
      sector_.guests.push_back(SectorGuest{std::string(words_[1]), std::string(words_[2]), std::string(words_[3])});
    } else if (keyword == "ACTIVE" && more >= 2) {
      sector_.actives.push_back(SectorActive{std::string(words_[1]), std::string(words_[2])});
    } else if (keyword == "BORDER" && more >= 1) {
      // BORDER can only find sector lines already stored. SECTOR stores the open line, so lines
      // defined before it qualify.
      BuildBorder();
    }
  }

  // Joins the named sector lines end to end into the sector's outline.
  void BuildBorder() {
    // Example: A = P1→P2 and B = P3→P2. A gives P1,P2. B's last point matches, so B is reversed to
    // P2,P3 and appended without its first point, giving P1,P2,P3. Stored sector lines always have
    // points, so front() and back() are safe.
    std::vector<CPosition> outline;
    for (std::size_t i = 1; i < words_.size(); ++i) {
      const auto found = storedSectorLines_.find(words_[i]);
      // An unknown name or a gap returns and leaves border unchanged; a sector whose border stays
      // empty is not stored.
      if (found == storedSectorLines_.end()) return;
      std::vector<CPosition> points = result_.sectorLines[found->second].points;
      if (i == 1) {
        outline = std::move(points);
        continue;
      }
      if (SamePoint(outline.back(), points.front())) {
      } else if (SamePoint(outline.back(), points.back())) {
        std::reverse(points.begin(), points.end());
      } else if (i == 2 && SamePoint(outline.front(), points.front())) {
        std::reverse(outline.begin(), outline.end());
      } else if (i == 2 && SamePoint(outline.front(), points.back())) {
        std::reverse(outline.begin(), outline.end());
        std::reverse(points.begin(), points.end());
      } else {
        return;
      }
      outline.insert(outline.end(), points.begin() + 1, points.end());
    }
    sector_.border = std::move(outline);
  }

  void FinishBounds() {
    // Bounds are computed last, because items are moved into result_ only as they are stored.
    for (auto* list : {&result_.lowAirways, &result_.highAirways, &result_.artccLow, &result_.artcc,
                       &result_.artccHigh, &result_.sids, &result_.stars, &result_.geo}) {
      for (SectorElement& element : *list) ComputeRunBounds(element, element.runs);
    }
    for (SectorRegion& region : result_.regions) ComputeRunBounds(region, region.polygons);
    for (SectorLine& sectorLine : result_.sectorLines) ComputeBounds(sectorLine.points, sectorLine.bounds);
    for (Sector& sector : result_.sectors) ComputeBounds(sector.border, sector.bounds);
  }

  std::vector<std::string_view>& lines_;
  std::vector<std::string_view> words_;
  std::string latitudeText_;
  std::string longitudeText_;
  SectorTextMap<std::int32_t> colours_;
  SectorTextMap<CPosition> points_;

  SectorFile result_;
  Section section_ = Section::Other;
  SectorElement element_;
  SectorRegion region_{"REGION", {}, {}};
  SectorRun polygon_;
  FreeTextGroup group_;
  SectorTextMap<std::size_t> storedGroups_;
  SectorLine sectorLine_;
  SectorTextMap<std::size_t> storedSectorLines_;
  Sector sector_;
};

bool IsReservedDeviceName(std::string_view part) {
  // The part before the first dot is taken, trailing blanks are trimmed and case is ignored.
  // "com1.txt" gives "COM1", which matches, while "COM10" does not.
  part = part.substr(0, part.find('.'));
  part = TrimTrailingBlanks(part);
  std::string upper(part);
  UpperAscii(upper);
  static constexpr std::string_view Devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
  if (std::find(std::begin(Devices), std::end(Devices), upper) != std::end(Devices)) return true;
  return upper.size() == 4 && (StartsWith(upper, "COM") || StartsWith(upper, "LPT")) && upper[3] >= '0' &&
         upper[3] <= '9';
}

}  // namespace

// The sct and ese strings hold the file text that the line views point into, so they must outlive
// Read. The returned SectorFile owns its own strings. An unusable path returns an empty SectorFile
// with no problems.
SectorFile ReadSectorFile(std::string_view path, std::string_view pluginDirectory) {
  SectorFilePaths paths;
  if (!FindSectorFiles(path, pluginDirectory, paths)) return SectorFile{};
  std::string sct;
  std::string ese;
  std::vector<std::string_view> lines;
  std::vector<std::string> problems;
  AppendFileLines(paths.sct, sct, lines, problems);
  if (!paths.ese.empty()) AppendFileLines(paths.ese, ese, lines, problems);
  SectorFile file = SectorFileReader(lines).Read();
  file.fileProblems = std::move(problems);
  return file;
}

void ReloadLoadedSectorFile() {
  // Replaces the whole loaded file, and shows the problems again on every reload.
  gMaps.LoadedSectorFile = ReadSectorFile(gMaps.mapStore.sectorFilePath, gShared.PluginDirectory);
  for (const std::string& problem : gMaps.LoadedSectorFile.fileProblems) ShowProblemMessage(problem);
}

bool IsNetworkOrDevicePath(std::string_view path) {
  const auto isSlash = [](char c) { return c == '/' || c == '\\'; };
  // Two leading separators cover both network shares and paths into the device tree.
  if (path.size() >= 2 && isSlash(path[0]) && isSlash(path[1])) return true;
  std::size_t start = 0;
  // Using <= lets the empty part after a trailing separator be checked; start passes the size
  // after the last part, which ends the loop.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    if (IsReservedDeviceName(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}
