// Drawing statements of a map: lines, symbols and texts at coordinates or at
// named points (resolved by the refresh), and the pen and colours for what
// follows.
#include <array>
#include <optional>

#include "maps/geometry_statements.h"
#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "shared/text.h"

namespace {

constexpr std::string_view kNamedPoint = "<!>";

bool IsAlignmentLetters(std::string_view letters) {
  return !letters.empty() && letters.find_first_not_of("LRTBC") == std::string_view::npos;
}

// The keypad position of alignment letters: L or R picks the column, T or B
// the row ("L" over "R", "T" over "B"); centre otherwise.
std::string AlignmentCode(std::string_view letters) {
  int code = 5;
  if (letters.find('L') != std::string_view::npos) {
    code = 4;
  } else if (letters.find('R') != std::string_view::npos) {
    code = 6;
  }
  if (letters.find('T') != std::string_view::npos) {
    code += 3;
  } else if (letters.find('B') != std::string_view::npos) {
    code -= 3;
  }
  return std::to_string(code);
}

// The letters after the keyword's slash; empty for the plain keyword.
std::string_view AlignmentLetters(const MapsStatement& s) {
  const std::size_t slash = s.fields[0].find('/');
  return slash == std::string_view::npos ? std::string_view{} : s.fields[0].substr(slash + 1);
}

void Append(MapCommand& command, const MapsStatement& s, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last; ++i) command.emplace_back(s.fields[i]);
}

// The point at field `index`: "<!>" and the name, or the latitude and the
// longitude of fields `index` and `index` + 1; false when they are refused.
bool AppendPoint(MapsStatement& s, MapCommand& command, bool named, std::size_t index) {
  if (named) {
    command.emplace_back(kNamedPoint);
    command.emplace_back(s.fields[index]);
    return true;
  }
  const auto position = ReadMapLatLon(s, index);
  if (!position) return false;
  command.emplace_back(MapCoordinate(position->m_Latitude));
  command.emplace_back(MapCoordinate(position->m_Longitude));
  return true;
}

void ReadLine(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  if (s.Count() == 3) {
    return AddDeferredMapCommand(s, {"LINE", kNamedPoint, s.fields[1], kNamedPoint, s.fields[2]});
  }
  if (s.Count() == 4) return;
  const auto start = ReadMapLatLon(s, 1, " (Problem: Invalid line start position)",
                                   " (Problem: Invalid line start position)");
  if (!start) return;
  const auto end =
      ReadMapLatLon(s, 3, " (Problem: Invalid line end position)", " (Problem: Invalid line end position)");
  if (!end) return;
  AddMapLineCommand(s.Map().commands, *start, *end);
}

// Symbol, point (or lat, lon), then optionally label, x and y offsets and,
// with alignment letters, their code.
void ReadSymbol(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  const std::size_t n = s.Count();
  const bool named = n == 3 || n == 6;
  if (!named && n != 4 && n != 7) return;
  MapCommand command{"SYMBOL", s.fields[1]};
  if (!AppendPoint(s, command, named, 2)) return;
  if (n >= 6) {
    Append(command, s, n - 3, n - 1);
    if (const std::string_view letters = AlignmentLetters(s); !letters.empty()) {
      command.push_back(AlignmentCode(letters));
    }
  }
  if (named) return AddDeferredMapCommand(s, std::move(command));
  s.Map().commands.Add(std::move(command));
}

// Point (or lat, lon), text, then optionally x and y offsets; with alignment
// letters always offsets and then the code.
void ReadText(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  const std::size_t n = s.Count();
  if (n >= 7) return;
  const bool named = n == 3 || n == 5;
  MapCommand command{"TEXT"};
  if (!AppendPoint(s, command, named, 1)) return;
  const std::size_t text = named ? 2 : 3;
  Append(command, s, text, n - 1);
  if (const std::string_view letters = AlignmentLetters(s); !letters.empty()) {
    if (n == text + 1) {
      command.emplace_back("0");
      command.emplace_back("0");
    }
    command.push_back(AlignmentCode(letters));
  }
  if (named) return AddDeferredMapCommand(s, std::move(command));
  s.Map().commands.Add(std::move(command));
}

// GDI pen styles of the built-in patterns, tested by prefix in this order.
constexpr std::array<std::pair<std::string_view, int>, 7> kPenPatterns = {{
    {"ALTERNATE", 8},
    {"SOLID", 0},
    {"DASHDOTDOT", 4},
    {"DASHDOT", 3},
    {"DASH", 1},
    {"DOT", 2},
    {"NULL", 5},
}};
constexpr int kAlternatePattern = 8;
constexpr int kUserStylePattern = 7;

constexpr std::array<std::pair<std::string_view, int>, 3> kEndCaps = {{{"ROUND", 0}, {"SQUARE", 0x100}, {"FLAT", 0x200}}};
constexpr std::array<std::pair<std::string_view, int>, 3> kJoins = {{{"ROUND", 0}, {"BEVEL", 0x1000}, {"MITER", 0x2000}}};

template <std::size_t N>
std::optional<int> Lookup(const std::array<std::pair<std::string_view, int>, N>& table, std::string_view name) {
  for (const auto& [entry, value] : table) {
    if (entry == name) return value;
  }
  return std::nullopt;
}

// Pattern (a built-in one or a line style, with "|"-separated end cap and
// join for wide lines) and width: stored as the GDI pen style code and the
// width, the further fields as written, and the line style's name.
void ReadStyle(MapsStatement& s) {
  if (s.Count() < 2) return s.Problem(" (Problem: Style name can not be empty)");
  std::int32_t width = 1;
  if (s.Count() >= 3) {
    const auto read = MapsReadInt(s.fields[2]);
    if (!read) return s.Problem(" (Problem: Invalid line width)");
    if (*read < 1) return s.Problem(" (Problem: Line width can not be less than 1)");
    width = *read;
  }
  const std::string pattern = MapsUpperCase(s.fields[1]);
  std::optional<int> code;
  for (const auto& [name, value] : kPenPatterns) {
    if (pattern.starts_with(name)) {
      code = value;
      break;
    }
  }
  std::string styleName;
  if (code == kAlternatePattern) {
    if (width > 1) {
      width = 1;
      s.Problem(" (Problem: Line style ALTERNATE must have line width 1)");
    }
  } else {
    if (!code) {
      styleName = pattern.substr(0, pattern.find_first_of("|/"));
      const auto style = s.store.lineStyles.find(styleName);
      if (style == s.store.lineStyles.end()) {
        return s.Problem(" (Problem: Line style \"" + styleName + "\" has not been defined)");
      }
      code = style->second.dashLengths.empty() ? 0 : kUserStylePattern;
    }
    std::vector<std::string> parts;
    if (width > 1) SplitString(pattern, parts, "|/", false);
    if (parts.size() == 3) {
      if (const auto cap = Lookup(kEndCaps, parts[1])) {
        *code += *cap;
      } else {
        s.Problem(" (Problem: Invalid line end cap style - must be either FLAT, ROUND or SQUARE)");
      }
      if (const auto join = Lookup(kJoins, parts[2])) {
        *code += *join;
      } else {
        s.Problem(" (Problem: Invalid line join style - must be either BEVEL, MITER or ROUND)");
      }
    }
  }
  MapCommand command = s.Operands(0);
  if (command.size() == 2) command.emplace_back("1");
  command[1] = std::to_string(*code);
  command[2] = std::to_string(width);
  if (!styleName.empty()) command.push_back(std::move(styleName));
  s.Map().commands.Add(std::move(command));
}

// Line, fill and hatch background colours by name, as written; the renderer
// reads them.
void ReadColor(MapsStatement& s) {
  if (s.Count() < 2) return s.Problem(" (Problem: Color name can not be empty)");
  s.AddFieldsCommand();
}

constexpr MapsStatementRow kRows[] = {
    {"LINE", &ReadLine},
    {"SYMBOL", &ReadSymbol, &IsAlignmentLetters},
    {"TEXT", &ReadText, &IsAlignmentLetters},
    {"STYLE", &ReadStyle},
    {"COLOR", &ReadColor},
};

}  // namespace

std::span<const MapsStatementRow> LineStatementRows() { return kRows; }
