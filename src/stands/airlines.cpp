#include <string>
#include <unordered_map>
#include <vector>

#include "shared/state.h"
#include "shared/text.h"
#include "stands/data_file.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

// Reads the airline lines of `lines` into `table`. Returns the name of the
// external file that a lone field names while the table is still empty, when
// `followRedirect` is set; empty otherwise.
std::string ReadAirlineLines(const std::vector<std::string_view>& lines, bool followRedirect,
                             std::unordered_map<std::string, std::string>& table) {
  std::vector<std::string_view> fields;
  table.reserve(table.size() + lines.size());
  for (const std::string_view line : lines) {
    if (line.size() < 5) continue;
    SplitStringViews(line, fields, "\t", true);
    if (fields.size() >= 3 && fields[0].size() == 3) {
      // The first entry of a code wins: nothing is made for a later one.
      table.try_emplace(std::string(fields[0]), fields[2]);
    } else if (fields.size() == 1 && followRedirect && table.empty()) {
      return std::string(fields[0]);
    }
  }
  return {};
}

// One load's table and message; `refused` names a file that exists but was
// not read, and then the table already loaded stays.
struct AirlineLoad {
  std::unordered_map<std::string, std::string> table;
  std::string message;
  std::string refused;
};

void ReadAirlineFile(const std::string& fileName, AirlineLoad& load) {
  std::string text;
  std::vector<std::string_view> lines;
  const DataFileRead read = StandsReadText(gShared.PluginDirectory + fileName, text, lines);
  if (DataFileRefused(read)) load.refused = DataFileProblem(fileName, read);
  if (read != DataFileRead::Read) return;
  std::string external = ReadAirlineLines(lines, true, load.table);
  if (external.empty()) return;
  if (external.front() == '.') external = gShared.PluginDirectory + external;
  const DataFileRead externalRead = StandsReadText(external, text, lines);
  if (externalRead != DataFileRead::Read) {
    const std::string message =
        "Unable to open external callsign data file (" + external + ")" + DataFileRefusalDetail(externalRead);
    (DataFileRefused(externalRead) ? load.refused : load.message) = message;
    return;
  }
  ReadAirlineLines(lines, false, load.table);
  if (load.table.empty()) {
    load.message = "External callsign data file (" + external + ") does not contain callsign data";
  }
}

}  // namespace

void AirlineCallsigns::Load() {
  AirlineLoad load;
  ReadAirlineFile("ICAO_Airlines.txt", load);
  if (load.refused.empty()) ReadAirlineFile("ICAO_Airlines_Virtual.txt", load);
  if (!load.refused.empty()) {
    gStands.AirlineCallsignMessage = std::move(load.refused);
    return;
  }
  gStands.AirlineCallsigns = std::move(load.table);
  gStands.AirlineCallsignMessage = std::move(load.message);
}
