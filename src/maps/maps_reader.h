// The frame of the maps-file reader: the working state of one load, the
// context each statement handler gets, and the statement rows.
//
// Adding a statement: write a handler `void Read…(MapsStatement&)` and add one
// row { keyword, handler } to the rows of its file (…StatementRows()); a new
// file of statements adds its rows function to the list in
// maps_statement_table.cpp.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "maps/map_records.h"

class MapStore;

// Working state of one load, discarded at its end.
struct MapsReadState {
  // The map being built; its `name` is empty while no map is open. Some
  // statements write into it even then; such a record is never stored.
  MapRecord openMap;
  // The activation-rule group being built for the open map.
  ActivationGroup openGroup;
  // Cleared by "DEFAULT_GLOBAL": screen-specific maps then refuse "ACTIVE".
  bool defaultScreenSpecific = true;
  // The open "SYMBOLDEF" (empty name: none) and its operations so far.
  std::string currentSymbol;
  SymbolProgram currentSymbolOps;
  // "GROUP" lines: group name, then its aircraft types.
  std::vector<std::vector<std::string>> typeGroups;
  // The text is a downloaded copy, which may not name a network or device
  // path as the sector file.
  bool fetchedCopy = false;
};

// One statement line as a handler sees it.
class MapsStatement {
 public:
  MapsStatement(MapStore& store, MapsReadState& read, const std::vector<std::string_view>& fields,
                std::string_view line, std::size_t lineNumber)
      : store(store), read(read), fields(fields), line(line), lineNumber(lineNumber) {}

  MapStore& store;
  MapsReadState& read;
  // The line split on ':' with empty fields dropped; field 0 is the keyword.
  const std::vector<std::string_view>& fields;
  // The line without leading blanks and tabs, "<VersionString>" replaced.
  std::string_view line;
  std::size_t lineNumber;  // from 1

  std::size_t Count() const { return fields.size(); }
  MapRecord& Map() { return read.openMap; }
  bool MapOpen() const { return !read.openMap.name.empty(); }

  // True once the load has kept its problem: later problems are not kept.
  bool HasProblem() const;
  // Keeps "Line N : <line><suffix>" when no problem is kept yet. The suffix
  // starts with " (Problem: " and ends with ")".
  void Problem(std::string_view suffix);

  // The shared checks: false (with the problem) when no map is open, or when
  // the line has fewer than `count` fields.
  bool NeedMap();
  bool NeedFields(std::size_t count);
  void MissingElements();

  // Fields `first` to the end as texts.
  std::vector<std::string> Texts(std::size_t first = 0) const;
  // The same as the operands of a command (views of the line's fields).
  MapCommand Operands(std::size_t first = 0) const;
  // Adds fields `first` to the end, as they are, as a command of the open map.
  void AddFieldsCommand(std::size_t first = 0);
  // `head`, then field `index` split on ',' with empty items dropped (none
  // when the line has no such field).
  std::vector<std::string> Items(std::size_t index, std::vector<std::string> head = {}) const;
  // The same for a list of a rule, where "*" stands for no item.
  std::vector<std::string> List(std::size_t index) const;
};

using MapsStatementHandler = void (*)(MapsStatement& statement);

struct MapsStatementRow {
  std::string_view keyword;
  MapsStatementHandler handler;
  // Set for keywords that also take the form keyword + "/" + suffix: tells
  // whether a suffix makes the statement (else the line goes on as an
  // unknown first field).
  bool (*acceptsSuffix)(std::string_view suffix) = nullptr;
};

// Keeps `text` as the load's problem when none is kept yet (problems without
// a line prefix: map and symbol closing).
void KeepMapsProblem(MapStore& store, std::string text);

// Closing steps shared by a "MAP" line, a "SYMBOLDEF" line and the end of the
// load.
void CloseOpenMap(MapStore& store, MapsReadState& read);
void CloseOpenSymbol(MapStore& store, MapsReadState& read);

// The lines of a maps text in order. Lines end at LF (a CR before it is
// dropped) and every line counts; with `dropEmptyLines` they end at CR or LF
// and empty lines are left out.
class MapsLineSplitter {
 public:
  MapsLineSplitter(std::string_view text, bool dropEmptyLines) : text_(text), dropEmptyLines_(dropEmptyLines) {}
  // The next line into `line`; false at the end of the text.
  bool Next(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  bool dropEmptyLines_;
};

// Reads the lines of `text` (as MapsLineSplitter gives them) into `store`,
// which starts empty; `store.versionText` takes the place of "<VersionString>".
void ReadMapsText(MapStore& store, std::string_view text, bool dropEmptyLines, bool fetchedCopy = false);

// The rows of each group of statements.
std::span<const MapsStatementRow> MapBlockStatementRows();
std::span<const MapsStatementRow> ActivationStatementRows();
std::span<const MapsStatementRow> DisplayStatementRows();
std::span<const MapsStatementRow> DefinitionStatementRows();
std::span<const MapsStatementRow> RestrictionStatementRows();
std::span<const MapsStatementRow> LineStatementRows();
std::span<const MapsStatementRow> MarkingStatementRows();
std::span<const MapsStatementRow> ConstructionStatementRows();
std::span<const MapsStatementRow> ArcStatementRows();
std::span<const MapsStatementRow> GroupStatementRows();

// Every group of statements the reader knows (maps_statement_table.cpp).
using MapsStatementRowSet = std::span<const MapsStatementRow> (*)();
std::span<const MapsStatementRowSet> MapsStatementRowSets();
// The handler of a line whose first field is no keyword
// (group_statements.cpp).
void ReadOtherMapsLine(MapsStatement& statement);
