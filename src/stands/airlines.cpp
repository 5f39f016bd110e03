#include <string>
#include <vector>

#include "shared/state.h"
#include "shared/text.h"
#include "stands/data_file.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

// Reads the airline lines of `lines` into the table. Returns the name of the
// external file that a lone field names while the table is still empty, when
// `followRedirect` is set; empty otherwise.
std::string ReadAirlineLines(const std::vector<std::string_view>& lines, bool followRedirect) {
  auto& table = gStands.AirlineCallsigns;
  std::vector<std::string_view> fields;
  for (const std::string_view line : lines) {
    if (line.size() < 5) continue;
    SplitStringViews(line, fields, "\t", true);
    if (fields.size() >= 3 && fields[0].size() == 3) {
      table.emplace(fields[0], fields[2]);
    } else if (fields.size() == 1 && followRedirect && table.empty()) {
      return std::string(fields[0]);
    }
  }
  return {};
}

void ReadAirlineFile(const std::string& fileName) {
  std::string text;
  std::vector<std::string_view> lines;
  if (!StandsReadText(gShared.PluginDirectory + fileName, text, lines)) return;
  std::string external = ReadAirlineLines(lines, true);
  if (external.empty()) return;
  if (external.front() == '.') external = gShared.PluginDirectory + external;
  if (!StandsReadText(external, text, lines)) {
    gStands.AirlineCallsignMessage = "Unable to open external callsign data file (" + external + ")";
    return;
  }
  ReadAirlineLines(lines, false);
  if (gStands.AirlineCallsigns.empty()) {
    gStands.AirlineCallsignMessage = "External callsign data file (" + external + ") does not contain callsign data";
  }
}

}  // namespace

void AirlineCallsigns::Load() {
  gStands.AirlineCallsigns.clear();
  gStands.AirlineCallsignMessage.clear();
  ReadAirlineFile("ICAO_Airlines.txt");
  ReadAirlineFile("ICAO_Airlines_Virtual.txt");
}
