// The stands-file reader's working state, shared between the structural
// keywords (stands_reader.cpp) and the filter and limit keywords
// (stand_filter_keywords.cpp).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stands/stands_data.h"

struct StandsReader {
  explicit StandsReader(StandsData& s) : store(s) {}

  StandsData& store;
  // The stand being filled; open while its name is set.
  Stand open;
  // GROUP lines read so far in this load: name to members.
  std::unordered_map<std::string, std::vector<std::string>> groups;
  int lineNumber = 0;
  std::string_view line;
  // Where the open stand was opened, for the end-of-file problem (a view into
  // the file's bytes, like `line`).
  int openLineNumber = 0;
  std::string_view openLine;

  bool HasOpenStand() const { return !open.name.empty(); }
  // Keeps the problem only when it is the first of the load.
  void Record(std::string_view problem);
  // Replaces every item holding "GROUP_" by the members of the group named
  // after it (a problem when there is none) and appends the result to `out`.
  void ExpandGroups(std::span<const std::string_view> items, std::vector<std::string>& out);
  // Splits `text` at ',' and expands groups.
  std::vector<std::string> ExpandList(std::string_view text);
  // The same, appended to `out`.
  void ExpandListInto(std::string_view text, std::vector<std::string>& out);

 private:
  // Appends `item`, or the members of the group it names.
  void ExpandItem(std::string_view item, std::vector<std::string>& out);
  // The pieces of the list being expanded (kept to reuse its storage).
  std::vector<std::string_view> listItems_;
};

// Applies a filter or limit keyword line (its fields, views into the line) to
// the open stand. False when the first field is none of those keywords.
bool ApplyStandFilterKeyword(StandsReader& reader, const std::vector<std::string_view>& fields);
