/*
 * Loads the operator table from a tab-separated data file. Only entries with a valid category are
 * kept, and each rejected line is reported as its own message. A refused file keeps the previous
 * table.
 */
#include <string>
#include <vector>

#include "shared/builtin.h"
#include "shared/state.h"
#include "shared/text.h"
#include "stands/data_file.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

bool ValidCategory(std::string_view category) {
  // A category other than "Mil" or "Civ" must consist only of characters in UsageLetters, and an
  // empty category also passes this test.
  return category == "Mil" || category == "Civ" || category.find_first_not_of(UsageLetters) == std::string_view::npos;
}

}  // namespace

void OperatorInfo::Load() {
  auto& table = gStands.OperatorInfo;
  auto& messages = gStands.OperatorInfoMessages;
  messages.clear();
  std::string text;
  std::vector<std::string_view> lines;
  const DataFileRead read = StandsReadText(gShared.PluginDirectory + "AXpluginOperatorInfo.txt", text, lines);
  if (DataFileRefused(read)) {
    // The operators already read stay.
    messages.push_back(DataFileProblem("AXpluginOperatorInfo.txt", read));
    return;
  }
  // Cleared only after a successful read, so one load's entries never mix with the previous table.
  table.clear();
  table.reserve(lines.size());
  std::vector<std::string_view> fields;
  for (const std::string_view line : lines) {
    // Lines shorter than 3 characters, or starting with '/' or ';', are skipped without a message.
    if (line.size() < 3 || line[0] == '/' || line[0] == ';') continue;
    SplitStringViews(line, fields, "\t", true);
    if (fields.empty()) continue;
    const std::string_view name = fields[0];
    if (fields.size() == 1) {
      messages.push_back("File AXpluginOperatorInfo.txt contains invalid data: No data for operator " + std::string(name));
    } else if (!ValidCategory(fields[1])) {
      messages.push_back("File AXpluginOperatorInfo.txt contains invalid data for operator " + std::string(name));
    } else if (!table.try_emplace(std::string(name), fields[1]).second) {
      messages.push_back("File AXpluginOperatorInfo.txt contains more than one entry for operator " + std::string(name));
    }
  }
}
