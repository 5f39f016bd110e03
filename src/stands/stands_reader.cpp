/*
 * Reads the stands file line by line into the StandsData store. Load splits each line at ':' and
 * TreatLine sends it, by its first field, to a structural keyword of the table here or else to
 * ApplyStandFilterKeyword. An unknown keyword records a problem. One stand at a time is open in
 * the reader: the next STAND line, or the end of the file, stores it through CompleteOpenStand,
 * which checks its shape and derives its centre. COPY stores it but keeps it open with its
 * callsign, origin, route, remark and Schengen filters reset. Only the first problem of a load is
 * kept, and a GROUP is known only to the lines after it.
 */
#include "stands/stands_reader.h"

#include <algorithm>
#include <string>

#include "shared/coordinates.h"
#include "shared/state.h"
#include "shared/text.h"
#include "stands/data_file.h"

namespace {

// A line's fields, views into the line.
using Fields = std::vector<std::string_view>;
using EuroScopePlugIn::CPosition;

// Recorded against the line that closes the stand (the next STAND or COPY line); at the end of the
// file, Load puts back the stand's opening line first.
constexpr std::string_view kBadPosition = " (Problem: Previous stand position not defined properly)";
constexpr std::string_view kMissingInfo = " (Problem: Missing required information)";
constexpr std::string_view kNoStand = " (Problem: No stand defined)";

// A circle is exactly one position with a positive radius; a polygon needs at least three vertices
// and no radius. Two COORD lines, or none, therefore make the shape invalid.
bool GeometryValid(const Stand& s) {
  return (s.geometry.size() == 1 && s.radius > 0) || (s.geometry.size() >= 3 && s.radius <= 0);
}

// Stores the open stand when its shape is valid: a copy when `keepOpen` (a
// COPY line goes on with it), else the stand itself, since the next stand
// replaces it. False when the shape is not valid.
bool CompleteOpenStand(StandsReader& r, bool keepOpen) {
  Stand& s = r.open;
  if (!GeometryValid(s)) return false;
  // With both flags cleared no flight could match, so the stand is treated as allowing both.
  if (!s.allowsSchengen && !s.allowsNonSchengen) s.allowsSchengen = s.allowsNonSchengen = true;
  if (s.radius > 0) {
    s.centre = s.geometry.front();
  } else {
    // The polygon centre is the middle of the vertices' bounding box, not their average: latitudes
    // 52.0, 52.1 and 52.2 give 52.1 whatever the vertex count.
    auto [latLo, latHi] = std::minmax_element(s.geometry.begin(), s.geometry.end(),
                                              [](const CPosition& a, const CPosition& b) { return a.m_Latitude < b.m_Latitude; });
    auto [lonLo, lonHi] = std::minmax_element(s.geometry.begin(), s.geometry.end(),
                                              [](const CPosition& a, const CPosition& b) { return a.m_Longitude < b.m_Longitude; });
    s.centre.m_Latitude = (latLo->m_Latitude + latHi->m_Latitude) / 2;
    s.centre.m_Longitude = (lonLo->m_Longitude + lonHi->m_Longitude) / 2;
  }
  // COPY keeps working on `open`, so it needs a copy; otherwise the stand is moved, because
  // DoStand resets `open` next, or the load ends.
  if (keepOpen) {
    r.store.stands.push_back(s);
  } else {
    r.store.stands.push_back(std::move(s));
  }
  return true;
}

// Checks a position read by ParseLatLon; records its problem when it is not
// valid.
bool LatLonValid(StandsReader& r, const CPosition& p) {
  // Only values above 90 or 180 are refused; negative values pass.
  if (p.m_Latitude > 90) {
    r.Record(" (Problem: Invalid latitude coordinate)");
    return false;
  }
  if (p.m_Longitude > 180) {
    r.Record(" (Problem: Invalid longitude coordinate)");
    return false;
  }
  return true;
}

void DoGroup(StandsReader& r, const Fields& f) {
  // A GROUP line without members is ignored, and no problem is recorded.
  if (f.size() < 3) return;
  std::string name(f[1]);
  if (r.groups.count(name) != 0) {
    r.Record(" (Problem: Group with this name already exists)");
    return;
  }
  // Members are stored as written, so a member naming another group is later inserted verbatim,
  // not expanded.
  r.groups.emplace(std::move(name), std::vector<std::string>(f.begin() + 2, f.end()));
}

void DoStandList(StandsReader& r, const Fields& f) {
  if (f.size() < 5) return r.Record(" (Problem: Less than required number of data fields)");
  if (f[1].size() != 4) return r.Record(" (Problem: ICAO code must be 4 characters)");
  std::int32_t points = StandsToIntOr0(f[3]);
  // StandsToIntOr0 gives 0 for text it cannot convert, so a 0 is accepted only when the field
  // holds zeros alone; otherwise points must lie in 1..100000.
  bool zeros = f[3].find_first_not_of('0') == std::string_view::npos;
  if (!((points >= 1 || zeros) && points <= 100000)) return r.Record(" (Problem: Priority points value out of limits)");
  // The stand list is wrapped in commas on both sides: "A1,GROUP_B" with B holding B1,B2 gives
  // ",A1,B1,B2,".
  std::string standList = ",";
  for (const std::string& stand : r.ExpandList(f[4])) standList += stand + ",";
  // One STANDLIST entry per callsign prefix, each carrying the same stand list text; the prefix
  // field expands groups too.
  for (const std::string& prefix : r.ExpandList(f[2])) {
    r.store.standLists.push_back({std::string(f[1]), prefix, std::string(f[3]), standList});
  }
}

void DoStand(StandsReader& r, const Fields& f) {
  // A STAND line closes the previous stand first; a stand with an invalid shape is dropped.
  if (r.HasOpenStand() && !CompleteOpenStand(r, false)) r.Record(kBadPosition);
  // Reset even when this line then fails, so a failed STAND leaves no stand open and later stand
  // keywords report "No stand defined".
  r.open = Stand{};
  if (f.size() < 3) return r.Record(kMissingInfo);
  // Six fields or more make a circle: latitude, longitude and a radius in metres turned into
  // nautical miles (40 m gives about 0.0216 NM). With fewer, the shape must come from COORD lines.
  if (f.size() >= 6) {
    CPosition p = ParseLatLon(f[3], f[4]);
    // An invalid coordinate returns before the name is set, so the stand does not open.
    if (!LatLonValid(r, p)) return;
    double radius = StandsToDoubleOr0(f[5]) / 1852.0;
    if (radius <= 0) return r.Record(" (Problem: Invalid stand radius)");
    r.open.geometry.push_back(p);
    r.open.radius = radius;
  }
  r.open.icao = f[1];
  r.open.name = f[2];
  r.openLineNumber = r.lineNumber;
  r.openLine = r.line;
}

void DoCopy(StandsReader& r, const Fields&) {
  if (!r.HasOpenStand()) return r.Record(kNoStand);
  if (!CompleteOpenStand(r, true)) return r.Record(kBadPosition);
  Stand& s = r.open;
  // Only the callsign, origin and route filters, the remarks and the Schengen flags start over;
  // shape, heading, sizes, types and priority carry into the copy.
  for (auto* list : {&s.callsign, &s.notCallsign, &s.adep, &s.notAdep, &s.via, &s.notVia}) list->clear();
  s.remarks.clear();
  s.notRemarks.clear();
  s.allowsSchengen = s.allowsNonSchengen = true;
  r.openLineNumber = r.lineNumber;
  r.openLine = r.line;
}

void DoCoord(StandsReader& r, const Fields& f) {
  // A circle stand refuses further vertices.
  if (r.open.radius > 0) return r.Record(" (Problem: Stand already defined as a circle)");
  if (f.size() == 1) return r.Record(kMissingInfo);
  // Two fields hold one combined coordinate; three or more hold latitude and longitude separately.
  if (f.size() == 2) {
    CPosition p = ParseCoordinate(f[1]);
    if (p.m_Latitude > 90) return r.Record(" (Problem: Invalid position)");
    r.open.geometry.push_back(p);
    return;
  }
  CPosition p = ParseLatLon(f[1], f[2]);
  if (LatLonValid(r, p)) r.open.geometry.push_back(p);
}

void DoHeading(StandsReader& r, const Fields& f) {
  if (f.size() == 1) return r.Record(" (Problem: HEADING line without any value)");
  constexpr std::string_view kInvalid = " (Problem: Invalid value(s))";
  auto heading = StandsToDouble(f[1]);
  // Without a tolerance field, the tolerance the stand already has is kept (20 unless set before).
  auto tolerance = f.size() >= 3 ? StandsToDouble(f[2]) : std::optional<double>(r.open.headingTolerance);
  if (!heading || !tolerance) return r.Record(kInvalid);
  // Both bounds are inclusive; on any refusal heading and tolerance stay unchanged.
  if (*heading < 0 || *heading > 360 || *tolerance < 0 || *tolerance > 180) return r.Record(kInvalid);
  r.open.heading = *heading;
  r.open.headingTolerance = *tolerance;
}

void DoArea(StandsReader& r, const Fields&) {
  if (!r.HasOpenStand()) return r.Record(kNoStand);
  r.open.area = true;
}

void DoManual(StandsReader& r, const Fields&) {
  if (!r.HasOpenStand()) return r.Record(kNoStand);
  r.open.manual = true;
}

void DoPriority(StandsReader& r, const Fields& f) {
  if (!r.HasOpenStand()) return r.Record(kNoStand);
  if (f.size() == 1) return r.Record(" (Problem: No priority number defined)");
  constexpr std::string_view kInvalid = " (Problem: Invalid priority number)";
  auto value = StandsToInt(f[1]);
  if (!value) return r.Record(kInvalid);
  // An out-of-range value is still stored, clamped to -3..3, and then reported: 5 is kept as 3
  // with a problem.
  r.open.priority = std::clamp(*value, -3, 3);
  if (r.open.priority != *value) r.Record(kInvalid);
}

struct StructuralKeyword {
  std::string_view keyword;
  void (*apply)(StandsReader&, const Fields&);
};

constexpr StructuralKeyword kStructuralKeywords[] = {
    {"GROUP", DoGroup},     {"STANDLIST", DoStandList}, {"STAND", DoStand},   {"COPY", DoCopy},         {"COORD", DoCoord},
    {"HEADING", DoHeading}, {"AREA", DoArea},           {"MANUAL", DoManual}, {"PRIORITY", DoPriority},
};

void TreatLine(StandsReader& r, Fields& fields) {
  // Lines shorter than two characters and blank lines are skipped without a problem.
  if (r.line.size() < 2 || StandsIsBlank(r.line)) return;
  SplitStringViews(r.line, fields, ":", true);
  // A line of colons only has no keyword at all.
  if (fields.empty()) return r.Record(" (Problem: Unidentified data)");
  if (StandsIsCommentField(fields[0])) return;
  for (const StructuralKeyword& k : kStructuralKeywords) {
    if (fields[0] == k.keyword) return k.apply(r, fields);
  }
  if (!ApplyStandFilterKeyword(r, fields)) r.Record(" (Problem: Unidentified data)");
}

}  // namespace

void StandsReader::Record(std::string_view problem) { StandsRecordFirstProblem(store.loadProblem, lineNumber, line, problem); }

// "GROUP_" may stand anywhere in the item and the group name is everything after it, so
// "xGROUP_PIER" names group PIER. An unknown group appends nothing.
void StandsReader::ExpandItem(std::string_view item, std::vector<std::string>& out) {
  const std::size_t at = item.find("GROUP_");
  if (at == std::string_view::npos) {
    out.emplace_back(item);
    return;
  }
  const std::string name(item.substr(at + 6));
  const auto group = groups.find(name);
  if (group == groups.end()) {
    Record(" (Problem: Group " + name + " not defined)");
    return;
  }
  out.insert(out.end(), group->second.begin(), group->second.end());
}

void StandsReader::ExpandGroups(std::span<const std::string_view> items, std::vector<std::string>& out) {
  for (const std::string_view item : items) ExpandItem(item, out);
}

std::vector<std::string> StandsReader::ExpandList(std::string_view text) {
  std::vector<std::string> out;
  ExpandListInto(text, out);
  return out;
}

void StandsReader::ExpandListInto(std::string_view text, std::vector<std::string>& out) {
  // The split reuses listItems_; the reserve only sizes `out` for the unexpanded item count when
  // it starts empty.
  SplitStringViews(text, listItems_, ",", true);
  if (out.empty()) out.reserve(listItems_.size());
  for (const std::string_view item : listItems_) ExpandItem(item, out);
}

void StandsData::Load() {
  // Cleared before the read, so even a refused file forgets the previous load's problem.
  loadProblem.clear();
  std::string text;
  std::vector<std::string_view> lines;
  const DataFileRead read = StandsReadText(gShared.PluginDirectory + "AXpluginStands.txt", text, lines);
  fileProblem = DataFileProblem("AXpluginStands.txt", read);
  // A refused file keeps the old stands and lists; any other outcome drops them before reading.
  if (DataFileRefused(read)) return;
  stands.clear();
  standLists.clear();

  StandsReader reader(*this);
  Fields fields;
  for (const std::string_view line : lines) {
    // Line numbers count from 1 and include skipped lines.
    ++reader.lineNumber;
    reader.line = line;
    TreatLine(reader, fields);
  }
  // The last stand has no following STAND line to close it. Its problem is reported on its opening
  // line, whose view into `text` is still valid here.
  if (reader.HasOpenStand() && !CompleteOpenStand(reader, false)) {
    reader.lineNumber = reader.openLineNumber;
    reader.line = reader.openLine;
    reader.Record(kBadPosition);
  }
  // Rebuilt after every load that was not refused, so the index matches the new stands.
  standIndex.Update(stands);
}
