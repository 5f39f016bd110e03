// Statements that change how the rest of a map is drawn (zoom gate, text
// alignment, font), gate commands by the display's map data, draw elements of
// the host's sector file, and name the sector file the plug-in reads itself.
#include <array>

#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "maps/maps_reader.h"
#include "maps/sector_file.h"
#include "shared/text.h"

namespace {

constexpr std::string_view kInvalidData = " (Problem: Invalid data)";

void ReadZoom(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(2)) return;
  const auto level = MapsReadDecimal(s.fields[1]);
  if (!level || *level == 0.0) return s.Problem(" (Problem: Invalid zoom level)");
  s.Map().commands.Add({"ZOOM", s.fields[1]});
}

// Needs no open map: before the first map the command lands in the unnamed
// record, which is never stored.
void ReadTextAlign(MapsStatement& s) {
  if (!s.NeedFields(2)) return;
  if (s.fields[1].find_first_not_of("LRTBC \t") != std::string_view::npos) {
    return s.Problem(" (Problem: Invalid text align flag)");
  }
  s.Map().commands.Add({"TEXTALIGN", s.fields[1]});
}

void ReadFontSize(MapsStatement& s) {
  if (!s.NeedMap()) return;
  if (s.Count() == 2 && s.fields[1] == "0") return s.Map().commands.Add({"FONTSIZE", "0"});
  if (!s.NeedFields(3)) return;
  const std::string_view op = s.fields[1];
  if (op != "=" && op != "-" && op != "+" && op != "*") return s.Problem(kInvalidData);
  const auto size = MapsReadDecimal(s.fields[2]);
  if (!size) return s.Problem(kInvalidData);
  // Sizes outside 0 to 100 are left out without a problem.
  if (*size > 0.0 && *size < 100.0) s.Map().commands.Add({"FONTSIZE", op, s.fields[2]});
}

void ReadFontStyle(MapsStatement& s) {
  if (!s.NeedMap()) return;
  if (s.Count() == 2 && s.fields[1] == "0") return s.Map().commands.Add({"FONTSTYLE", "0"});
  if (!s.NeedFields(5)) return;
  const std::int32_t weight = MapsReadIntLenient(s.fields[1]);
  const auto isFlag = [](std::string_view field) { return field == "0" || field == "1"; };
  if (weight < 0 || weight > 1000 || !isFlag(s.fields[2]) || !isFlag(s.fields[3]) || !isFlag(s.fields[4])) {
    return s.Problem(kInvalidData);
  }
  MapCommand command = s.Operands(0);
  command.resize(5);
  s.Map().commands.Add(std::move(command));
}

void ReadAsrData(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(2)) return;
  std::vector<std::string_view> items{"ASRDATA"};
  SplitStringViews(s.fields[1], items, ",", false);
  s.Map().commands.AddTexts(items);
}

constexpr std::array<std::string_view, 8> kSectorTypes = {"LOW AIRWAY", "HIGH AIRWAY", "ARTCC LOW", "ARTCC",
                                                          "ARTCC HIGH", "SID",         "STAR",      "GEO"};
constexpr std::array<std::string_view, 3> kSectorFileOnlyTypes = {"REGIONS", "SECTORLINE", "SECTOR"};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  for (std::string_view candidate : names) {
    if (candidate == name) return true;
  }
  return false;
}

// type\name, or FREETEXT\group\text; the keyword as written comes first.
void ReadSectorData(MapsStatement& s, bool fromOwnReading) {
  if (!s.NeedMap() || !s.NeedFields(2)) return;
  const std::string_view item = s.fields[1];
  const std::size_t slash = item.find('\\');
  const std::string_view type = item.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : item.substr(slash + 1);
  if (Contains(kSectorTypes, type) || (fromOwnReading && Contains(kSectorFileOnlyTypes, type))) {
    return s.Map().commands.Add({s.fields[0], type, rest});
  }
  if (type != "FREETEXT") return s.Problem(" (Problem: Invalid sector file item type)");
  const std::size_t groupEnd = rest.find('\\');
  std::string text(groupEnd == std::string_view::npos ? std::string_view{} : rest.substr(groupEnd + 1));
  // A free text that holds ':' was split; the later fields belong to it.
  for (std::size_t i = 2; i < s.Count(); ++i) {
    text += ':';
    text += s.fields[i];
  }
  s.Map().commands.Add(
      {s.fields[0], "FREETEXT", rest.substr(0, groupEnd), text});
}

void ReadSctData(MapsStatement& s) { ReadSectorData(s, false); }
void ReadSctFileData(MapsStatement& s) { ReadSectorData(s, true); }

void ReadSctFilePath(MapsStatement& s) {
  if (!s.store.sectorFilePath.empty()) return s.Problem(" (Problem: SctFilePath can be set only once)");
  if (s.Count() < 2) return s.Problem(" (Problem: Path not specified)");
  if (s.read.fetchedCopy && IsNetworkOrDevicePath(s.fields[1])) {
    return s.Problem(" (Problem: Network and device paths are not allowed)");
  }
  s.store.sectorFilePath = s.fields[1];
}

constexpr MapsStatementRow kRows[] = {
    {"ZOOM", &ReadZoom},
    {"TEXTALIGN", &ReadTextAlign},
    {"FONTSIZE", &ReadFontSize},
    {"FONTSTYLE", &ReadFontStyle},
    {"ASRDATA", &ReadAsrData},
    {"SCTDATA", &ReadSctData},
    {"SCTFILEDATA", &ReadSctFileData},
    {"SCTFILEDATA/MONO", &ReadSctFileData},
    {"SCTFILEPATH", &ReadSctFilePath},
};

}  // namespace

std::span<const MapsStatementRow> DisplayStatementRows() { return kRows; }
