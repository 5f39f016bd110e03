/*
 * Helpers the stand data loaders share. They read a file's text after turning backslashes into
 * forward slashes and split it into line views, copy those lines as strings, test for blank lines
 * and keep only the first problem a file reports.
 */
#include "stands/data_file.h"

#include <algorithm>

#include "shared/file_bytes.h"
#include "shared/text.h"

DataFileRead StandsReadText(const std::string& path, std::string& text, std::vector<std::string_view>& lines) {
  // Emptied first, so a failed read leaves no lines; the views point into text.
  lines.clear();
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  const DataFileRead read = ReadDataFileBytes(native, text);
  if (read == DataFileRead::Read) SplitTextLines(text, lines);
  return read;
}

// The lines are copied because the text and views are local and end with the call.
DataFileRead StandsReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  std::vector<std::string_view> views;
  const DataFileRead read = StandsReadText(path, text, views);
  lines.assign(views.begin(), views.end());
  return read;
}

bool StandsIsBlank(std::string_view text) {
  // An empty text counts as blank.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

void StandsRecordFirstProblem(std::string& problem, int lineNumber, std::string_view line, std::string_view text) {
  // Only the first problem is kept, as "Line N : " followed by the line and the given text.
  if (!problem.empty()) return;
  problem = "Line " + std::to_string(lineNumber) + " : ";
  problem.append(line);
  problem.append(text);
}
