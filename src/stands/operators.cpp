#include <string>
#include <vector>

#include "shared/builtin.h"
#include "shared/state.h"
#include "shared/text.h"
#include "stands/data_file.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

bool ValidCategory(const std::string& category) {
  return category == "Mil" || category == "Civ" || category.find_first_not_of(UsageLetters) == std::string::npos;
}

}  // namespace

void OperatorInfo::Load() {
  auto& table = gStands.OperatorInfo;
  auto& messages = gStands.OperatorInfoMessages;
  table.clear();
  messages.clear();
  std::vector<std::string> lines;
  if (!StandsReadLines(gShared.PluginDirectory + "AXpluginOperatorInfo.txt", lines)) return;
  std::vector<std::string> fields;
  for (const std::string& line : lines) {
    if (line.size() < 3 || line[0] == '/' || line[0] == ';') continue;
    SplitString(line, fields, "\t", true);
    if (fields.empty()) continue;
    if (fields.size() == 1) {
      messages.push_back("File AXpluginOperatorInfo.txt contains invalid data: No data for operator " + fields[0]);
    } else if (!ValidCategory(fields[1])) {
      messages.push_back("File AXpluginOperatorInfo.txt contains invalid data for operator " + fields[0]);
    } else if (!table.emplace(fields[0], fields[1]).second) {
      messages.push_back("File AXpluginOperatorInfo.txt contains more than one entry for operator " + fields[0]);
    }
  }
}
