#include "stands/data_file.h"

#include <algorithm>
#include <filesystem>

#include "shared/file_bytes.h"
#include "shared/numbers.h"
#include "shared/text.h"

bool StandsReadText(const std::string& path, std::string& text, std::vector<std::string_view>& lines) {
  text.clear();
  lines.clear();
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  // A folder opens here but reads nothing; it is no data file.
  std::error_code error;
  if (std::filesystem::is_directory(native, error)) return false;
  if (!ReadWholeFileBytes(native, text)) return false;
  SplitTextLines(text, lines);
  return true;
}

bool StandsReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  std::vector<std::string_view> views;
  const bool opened = StandsReadText(path, text, views);
  lines.assign(views.begin(), views.end());
  return opened;
}

std::optional<double> StandsToDouble(std::string_view text) { return TextToDecimal(text); }

std::optional<std::int32_t> StandsToInt(std::string_view text) { return TextToInt32(text); }

double StandsToDoubleOr0(std::string_view text) { return TextToDecimal(text).value_or(0.0); }

std::int32_t StandsToIntOr0(std::string_view text) { return TextToInt32(text).value_or(0); }

bool StandsIsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

void StandsRecordFirstProblem(std::string& problem, int lineNumber, std::string_view line, std::string_view text) {
  if (!problem.empty()) return;
  problem = "Line " + std::to_string(lineNumber) + " : ";
  problem.append(line);
  problem.append(text);
}
