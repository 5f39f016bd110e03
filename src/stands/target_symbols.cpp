/*
 * Reads the symbols file into gStands.TargetSymbols. Each SYMBOL line closes the previous
 * definition and opens one named by its second field. Each later command line is matched in
 * kCommands, its numbers converted and checked, and appended to the open program. CloseDefinition
 * hands the program to the kind whose file name matches. A refused file keeps the symbols of the
 * last read; only a file actually read is parsed. Afterwards, some SPI and PSR+SSR kinds left
 * empty take another kind's commands, and only the first problem is kept.
 */
#include "stands/target_symbols.h"

#include <optional>
#include <utility>

#include "shared/state.h"
#include "shared/text.h"
#include "stands/data_file.h"
#include "stands/stands_state.h"

namespace {

using Fields = std::vector<std::string_view>;

constexpr std::string_view kMissing = " (Problem: Line is missing some of the required elements)";
constexpr std::string_view kRadius = " (Problem: Radius value(s) less than 1)";

struct SymbolReader {
  explicit SymbolReader(TargetSymbolLists& o) : out(o) {}

  TargetSymbolLists& out;
  int lineNumber = 0;
  std::string_view line;
  bool defining = false;
  std::string name;
  SymbolProgram ops;
  // The numbers of the line being read (kept to reuse its storage).
  std::vector<std::int32_t> numbers;

  void Record(std::string_view problem) { StandsRecordFirstProblem(out.problem, lineNumber, line, problem); }

  // Called on every SYMBOL line and at the end of the file. An empty definition gives a message
  // only when no problem is recorded yet; a name matching no kind drops its commands without a
  // message; a second definition of a kind replaces the first.
  void CloseDefinition() {
    if (!defining) return;
    if (ops.empty()) {
      if (out.problem.empty()) out.problem = "Symbol \"" + name + "\" has no data defined.";
    } else {
      // The kinds' names differ, so the commands go to one list at most.
      for (std::size_t i = 0; i < SymbolKindCount; ++i) {
        if (SymbolKindNames[i] == name) {
          out.lists[i] = std::move(ops);
          break;
        }
      }
    }
    // Reset, so a nameless SYMBOL line that follows leaves no definition open.
    defining = false;
    name.clear();
    ops.clear();
  }
};

// One command keyword: its opcode, how many numbers it reads at least, and
// the problem of a number that does not convert.
struct SymbolCommand {
  std::string_view keyword;
  std::int32_t opcode;
  std::size_t minNumbers;
  std::string_view badNumber;
};

constexpr std::string_view kBadPoint = " (Problem: Invalid point value(s))";
constexpr std::string_view kBadValue = " (Problem: Invalid value(s))";

// BuildCommand can also produce opcode 9, which has no keyword here.
constexpr SymbolCommand kCommands[] = {
    {"MOVETO", 1, 2, kBadPoint}, {"LINETO", 2, 2, kBadPoint}, {"SETPIXEL", 3, 2, kBadPoint},
    {"ARC", 4, 5, kBadValue},    {"FILLARC", 5, 5, kBadValue}, {"ELLIPSE", 6, 3, kBadValue},
    {"POLYGON", 7, 0, kBadPoint}, {"FILLRECT", 8, 4, kBadValue},
};

// How many of the line's numbers the command reads.
std::size_t NumbersRead(const SymbolCommand& c, std::size_t available) {
  // ARC and FILLARC read six numbers when six are present (two radii), else five; ELLIPSE four or
  // three; POLYGON all; the rest exactly their minimum, so "LINETO:1:2:3" uses 1 and 2 only.
  switch (c.opcode) {
    case 4:
    case 5: return available >= 6 ? 6 : 5;
    case 6: return available >= 4 ? 4 : 3;
    case 7: return available;
    default: return c.minNumbers;
  }
}

// Builds the command from its numbers; nothing (and a problem) when a check
// fails.
std::optional<SymbolOp> BuildCommand(SymbolReader& r, const SymbolCommand& c, const std::vector<std::int32_t>& n) {
  switch (c.opcode) {
    case 4:
    case 5: {
      // The short form x, y, r, start, end uses r for both radii; the long form is x, y, rx, ry,
      // start, end.
      bool longForm = n.size() == 6;
      std::int32_t rx = n[2];
      std::int32_t ry = longForm ? n[3] : n[2];
      std::int32_t start = n[longForm ? 4 : 3];
      std::int32_t end = n[longForm ? 5 : 4];
      if (rx < 1 || ry < 1) return r.Record(kRadius), std::nullopt;
      if (start < 0 || start > 360) return r.Record(" (Problem: Start angle must be in the range 0-360)"), std::nullopt;
      if (end < 0 || end > 360) return r.Record(" (Problem: End angle must be in the range 0-360)"), std::nullopt;
      std::int32_t opcode = c.opcode;
      // An ARC whose end equals its start, or differs from it by 360 (start 0, end 360), becomes
      // opcode 9; FILLARC keeps its opcode.
      if (opcode == 4 && (end == start || end - start == 360 || start - end == 360)) opcode = 9;
      return SymbolOp{opcode, n[0], n[1], rx, ry, start, end};
    }
    case 6: {
      std::int32_t ry = n.size() == 4 ? n[3] : n[2];
      if (n[2] < 1 || ry < 1) return r.Record(kRadius), std::nullopt;
      return SymbolOp{6, n[0], n[1], n[2], ry};
    }
    case 7: {
      // At least six numbers, three x,y points, and an even count; the program then holds 7
      // followed by every number in pairs.
      if (n.size() < 6) return r.Record(" (Problem: Polygon must have at least three points)"), std::nullopt;
      if (n.size() % 2 != 0) return r.Record(" (Problem: Missing coordinate value (odd number of values found))"), std::nullopt;
      SymbolOp op{7};
      op.insert(op.end(), n.begin(), n.end());
      return op;
    }
    case 8:
      // The second corner may equal the first (zero width or height) but not lie left of or above
      // it.
      if (n[2] < n[0] || n[3] < n[1]) return r.Record(" (Problem: Rectangle width or height less than zero)"), std::nullopt;
      return SymbolOp{8, n[0], n[1], n[2], n[3]};
    // MOVETO, LINETO and SETPIXEL: the opcode and one point.
    default: return SymbolOp{c.opcode, n[0], n[1]};
  }
}

void TreatCommand(SymbolReader& r, const Fields& f) {
  // Commands before any SYMBOL line, or after a nameless one, are refused.
  if (!r.defining) return r.Record(" (Problem: No symbol type defined)");
  const SymbolCommand* command = nullptr;
  // The loop does not stop at a match; the keywords differ, so at most one matches.
  for (const SymbolCommand& c : kCommands) {
    if (c.keyword == f[0]) command = &c;
  }
  if (!command) return r.Record(" (Problem: Unidentified data)");
  std::size_t available = f.size() - 1;
  if (available < command->minNumbers) return r.Record(kMissing);
  std::vector<std::int32_t>& numbers = r.numbers;
  numbers.clear();
  // The first number that does not convert ends the line with that command's problem and appends
  // nothing.
  for (std::size_t i = 1; i <= NumbersRead(*command, available); ++i) {
    auto v = StandsToInt(f[i]);
    if (!v) return r.Record(command->badNumber);
    numbers.push_back(*v);
  }
  if (const auto op = BuildCommand(r, *command, numbers)) r.ops.Add(*op);
}

// The source's commands are copied, not shared.
void CopyWhenEmpty(TargetSymbolLists& s, SymbolKind target, SymbolKind source) {
  auto& list = s.lists[static_cast<std::size_t>(target)];
  if (list.empty()) list = s.Of(source);
}

}  // namespace

void LoadSymbols() {
  TargetSymbolLists& symbols = gStands.TargetSymbols;
  std::string text;
  std::vector<std::string_view> lines;
  const DataFileRead read = StandsReadText(gShared.PluginDirectory + "AXpluginSymbols.txt", text, lines);
  std::string fileProblem = DataFileProblem("AXpluginSymbols.txt", read);
  // A refused file keeps the lists of the last read but clears its problem; any other outcome
  // starts from empty lists.
  if (DataFileRefused(read)) {
    // The symbols already read stay.
    symbols.problem.clear();
  } else {
    symbols = TargetSymbolLists{};
  }
  symbols.fileProblem = std::move(fileProblem);
  // A missing file leaves the lists empty and only the file problem set.
  if (read != DataFileRead::Read) return;

  SymbolReader r(symbols);
  Fields fields;
  for (const std::string_view line : lines) {
    ++r.lineNumber;
    r.line = line;
    // Short and blank lines, and comment lines below, are skipped silently.
    if (line.size() < 2 || StandsIsBlank(line)) continue;
    SplitStringViews(line, fields, ":", true);
    if (fields.empty() || StandsIsCommentField(fields[0])) continue;
    if (fields[0] == "SYMBOL") {
      r.CloseDefinition();
      // The previous definition is already closed, so commands up to the next SYMBOL line report
      // that no symbol type is defined.
      if (fields.size() < 2) {
        r.Record(kMissing);
        continue;
      }
      r.defining = true;
      r.name = fields[1];
      continue;
    }
    TreatCommand(r, fields);
  }
  // The last definition has no following SYMBOL line to close it.
  r.CloseDefinition();

  // Order matters: TWR_PSR_SSR takes TWR_SSR before TWR_PSR_SSR_SPI takes TWR_PSR_SSR, so
  // TWR_SSR's commands can reach TWR_PSR_SSR_SPI in two steps.
  CopyWhenEmpty(symbols, SymbolKind::GND_SSR_SPI, SymbolKind::GND_SSR);
  CopyWhenEmpty(symbols, SymbolKind::TWR_SSR_SPI, SymbolKind::TWR_SSR);
  CopyWhenEmpty(symbols, SymbolKind::TWR_PSR_SSR, SymbolKind::TWR_SSR);
  CopyWhenEmpty(symbols, SymbolKind::TWR_PSR_SSR_SPI, SymbolKind::TWR_PSR_SSR);
  CopyWhenEmpty(symbols, SymbolKind::TWR_ADSB_SPI, SymbolKind::TWR_ADSB);
}
