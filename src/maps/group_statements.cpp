// Area headers and bare coordinate lines. A "COORDTYPE" header says what the
// points after it outline (alert areas, restriction areas, closed runways
// and taxiways, or drawing only) and how they are drawn; a line inside a map
// that starts with no keyword holds one point or the two ends of a line.
#include <cstdint>

#include "maps/geometry_statements.h"
#include "maps/map_store.h"
#include "shared/coordinates.h"
#include "shared/text.h"

using EuroScopePlugIn::CPosition;

namespace {

// Area types and the flag of the map that each sets ("OTHER" sets none).
struct AreaType {
  std::string_view name;
  std::uint8_t MapRecord::* flag;
};
constexpr AreaType kAreaTypes[] = {
    {"APW", &MapRecord::hasApw},           {"AREATYPE", &MapRecord::hasAreaType},
    {"RWYCLOSED", &MapRecord::hasRwyClosed}, {"TWYCLOSED", &MapRecord::hasTwyClosed},
    {"TWYTYPE", &MapRecord::hasTwyType},   {"OTHER", nullptr},
};

// Type, draw mode, then for the region modes optionally hatch and fill.
// A bad value skips the line like every other bad line.
void ReadCoordType(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  const AreaType* type = nullptr;
  for (const AreaType& candidate : kAreaTypes) {
    if (s.fields[1] == candidate.name) type = &candidate;
  }
  if (type == nullptr) return s.Problem(" (Problem: Invalid coordinate type)");
  const std::string_view mode = s.fields[2];
  std::string drawText;
  if (mode == "POLYGON" || mode == "POLYLINE" || mode == "NONE") {
    drawText = mode;
  } else if (mode == "REGION" || mode == "REGION_FILLONLY") {
    std::string hatch = "auto";
    std::string fill = "auto";
    if (s.Count() > 3) {
      const auto hatchText = MapHatchText(s.fields[3]);
      if (!hatchText) return s.Problem(" (Problem: Invalid hatch type)");
      hatch = *hatchText;
      fill = "-1";
      if (s.Count() > 4) {
        const auto fillText = MapFillText(s.fields[4]);
        if (!fillText) return s.Problem(" (Problem: Invalid fill type)");
        fill = *fillText;
      }
    }
    drawText = (mode == "REGION" ? "REGION+POLYGON/" : "REGION/") + hatch + "/" + fill;
  } else {
    return s.Problem(" (Problem: Invalid draw type)");
  }
  s.Map().commands.Add({"COORDTYPE", type->name, drawText});
  if (type->flag != nullptr) s.Map().*(type->flag) = 1;
}

constexpr MapsStatementRow kRows[] = {
    {"COORDTYPE", &ReadCoordType},
};

}  // namespace

std::span<const MapsStatementRow> GroupStatementRows() { return kRows; }

// Outside a map a line that starts with no keyword is a statement without a
// map. Inside one it holds a latitude and a longitude (a point) or two pairs
// (a line), separated by blanks or colons; a tab, ';' or '/' starts a comment.
void ReadOtherMapsLine(MapsStatement& s) {
  if (!s.NeedMap()) return;
  const std::string_view data = s.line.substr(0, s.line.find_first_of("\t;/"));
  std::vector<std::string> items;
  SplitString(data, items, " :", false);
  if (items.size() == 2) {
    const CPosition position = ParseLatLon(items[0], items[1]);
    if (IsMapPositionInRange(position)) return AddMapPoint(s, position);
  } else if (items.size() == 4) {
    const CPosition start = ParseLatLon(items[0], items[1]);
    const CPosition end = ParseLatLon(items[2], items[3]);
    if (IsMapPositionInRange(start) && IsMapPositionInRange(end)) {
      return AddMapLineCommand(s.Map().commands, start, end);
    }
  }
  s.Problem(kUnidentifiedDataProblem);
}
