// Named definitions that other statements and the renderer refer to:
// colours, line styles, symbols with their drawing operations, and groups of
// aircraft types.
#include <cctype>
#include <optional>

#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "maps/maps_reader.h"
#include "shared/text.h"

namespace {

constexpr std::string_view kInvalidPoints = " (Problem: Invalid point value(s))";
constexpr std::string_view kInvalidValues = " (Problem: Invalid value(s))";
constexpr std::string_view kRadiusBelowOne = " (Problem: Radius value(s) less than 1)";

// Line style names and brush words are compared after this, so they match in any case; the cast to
// unsigned char keeps std::toupper defined for bytes above 127.
std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Fields `first` to `last` (inclusive) as 32-bit integers after `code`;
// nothing when one does not convert.
std::optional<SymbolOp> ReadOp(const MapsStatement& s, std::int32_t code, std::size_t first, std::size_t last) {
  // The code comes first, so field `i` lands at index i - first + 1; ReadOp(s, 2, 1, 2) on
  // "LINETO:4:7" gives {2, 4, 7}.
  SymbolOp op{code};
  for (std::size_t i = first; i <= last; ++i) {
    const auto value = MapsReadInt(s.fields[i]);
    // One bad field throws away the whole operation, not just that value.
    if (!value) return std::nullopt;
    op.push_back(*value);
  }
  return op;
}

void ReadColorDef(MapsStatement& s) {
  if (!s.NeedFields(5)) return;
  const std::string name(s.fields[1]);
  // The name is kept as written, so colour names are case-sensitive, unlike line style names, and
  // a duplicate is reported before its values are looked at.
  if (s.store.colors.contains(name)) return s.Problem(" (Problem: Color with this name already defined)");
  const auto red = MapsReadInt(s.fields[2]);
  const auto green = MapsReadInt(s.fields[3]);
  const auto blue = MapsReadInt(s.fields[4]);
  if (!red || !green || !blue) return s.Problem(" (Problem: Invalid color value(s))");
  // The range is tested only after all three fields convert, so a non-number is reported as
  // invalid rather than out of range.
  for (std::int32_t value : {*red, *green, *blue}) {
    if (value < 0 || value > 255) return s.Problem(" (Problem: Color values must be in the range 0-255)");
  }
  s.store.colors.emplace(name, RGB(*red, *green, *blue));
}

// The dash list of a line style; a problem leaves it empty.
std::vector<std::int32_t> ReadDashLengths(MapsStatement& s, std::string_view field) {
  // Only digits and commas pass, so negative lengths and spaces between values are refused here.
  if (field.find_first_not_of("0123456789,") != std::string_view::npos) {
    s.Problem(" (Problem: Invalid length values in line style array)");
    return {};
  }
  std::vector<std::string> items;
  SplitString(field, items, ",", true);
  if (items.size() < 2) {
    s.Problem(" (Problem: Must have at least two length values in line style array)");
    return {};
  }
  std::vector<std::int32_t> lengths;
  for (const std::string& item : items) {
    const std::int32_t length = MapsReadIntLenient(item);
    // Only the upper bound is tested, so a length of 0 is kept.
    if (length >= 1000) {
      s.Problem(" (Problem: Array contains a length value exceeding 999)");
      return {};
    }
    lengths.push_back(length);
  }
  // The count limit is tested after the loop, so a list that also holds a value of 1000 or more
  // reports that value rather than its size.
  if (lengths.size() > 16) {
    s.Problem(" (Problem: Array size must be between 2 and 16)");
    return {};
  }
  return lengths;
}

void ReadLineStyleDef(MapsStatement& s) {
  if (!s.NeedFields(4)) return;
  // Stored under the upper-cased name, so "dash" and "DASH" are the same style.
  std::string name = UpperCase(s.fields[1]);
  if (s.store.lineStyles.contains(name)) return s.Problem(" (Problem: Line style with this name already defined)");
  LineStyleDef style;
  const std::string brush = UpperCase(s.fields[2]);
  if (brush == "SOLID") {
    style.brushStyle = 0;
  } else if (brush == "NULL") {
    style.brushStyle = 1;
  } else if (brush == "HATCHED") {
    // A hatch code is the letter's index: "-" gives 0 and "X" gives 5; the field is compared as
    // written, so a lower-case "x" is refused here.
    constexpr std::string_view kHatchLetters[] = {"-", "|", "\\", "/", "+", "X"};
    style.brushStyle = 2;
    // -1 stays as the mark that no letter matched.
    style.hatchStyle = -1;
    for (std::int32_t code = 0; code < 6; ++code) {
      if (s.fields[3] == kHatchLetters[code]) style.hatchStyle = code;
    }
    if (style.hatchStyle < 0) return s.Problem(" (Problem: Unidentified hatch style)");
  } else {
    return s.Problem(" (Problem: Unidentified brush style)");
  }
  // A bad dash list still stores the style, as a plain line.
  if (s.Count() > 4) style.dashLengths = ReadDashLengths(s, s.fields[4]);
  s.store.lineStyles.emplace(std::move(name), std::move(style));
}

void ReadSymbolDef(MapsStatement& s) {
  // Whatever symbol is open is stored or reported first; an empty name still does this and leaves
  // no symbol open, so the drawing lines after it are refused.
  CloseOpenSymbol(s.store, s.read);
  if (s.Count() < 2) return s.Problem(" (Problem: Symbol name can not be empty)");
  // Later drawing lines add to this symbol until the next SYMBOLDEF or CloseOpenSymbol.
  s.read.currentSymbol = s.fields[1];
}

bool NeedSymbol(MapsStatement& s) {
  // Drawing lines before any SYMBOLDEF, or after one without a name, report the problem and add
  // nothing.
  if (!s.read.currentSymbol.empty()) return true;
  s.Problem(" (Problem: No symbol name defined)");
  return false;
}

void AddOp(MapsStatement& s, const SymbolOp& op) { s.read.currentSymbolOps.Add(op); }

// MOVETO, LINETO, SETPIXEL: x, y.
void ReadPointOp(MapsStatement& s, std::int32_t code) {
  // The operation is {code, x, y}, with code 1, 2 or 3 set by the three readers below.
  if (!NeedSymbol(s) || !s.NeedFields(3)) return;
  auto op = ReadOp(s, code, 1, 2);
  if (!op) return s.Problem(kInvalidPoints);
  AddOp(s, *op);
}

void ReadMoveTo(MapsStatement& s) { ReadPointOp(s, 1); }
void ReadLineTo(MapsStatement& s) { ReadPointOp(s, 2); }
void ReadSetPixel(MapsStatement& s) { ReadPointOp(s, 3); }

// ARC, FILLARC: x, y, radius (or radius x, radius y), start, end.
void ReadArcOp(MapsStatement& s, bool filled) {
  if (!NeedSymbol(s) || !s.NeedFields(6)) return;
  // Six fields are x, y, one radius, start and end; seven or more give two radii, and fields past
  // the seventh are not read.
  const bool oneRadius = s.Count() == 6;
  auto op = ReadOp(s, filled ? 5 : 4, 1, oneRadius ? 5 : 6);
  if (!op) return s.Problem(kInvalidValues);
  if (oneRadius) {
    const std::int32_t radius = (*op)[3];
    // The radius is copied to index 4, so both forms share {code, x, y, rx, ry, start, end};
    // "ARC:10:20:5:0:90" becomes {4, 10, 20, 5, 5, 0, 90}.
    op->insert(op->begin() + 4, radius);
  }
  const std::int32_t start = (*op)[5];
  const std::int32_t end = (*op)[6];
  // Tested after the copy, so a single radius below 1 fails for both.
  if ((*op)[3] < 1 || (*op)[4] < 1) return s.Problem(kRadiusBelowOne);
  if (start < 0 || start > 360) return s.Problem(" (Problem: Start angle must be in the range 0-360)");
  if (end < 0 || end > 360) return s.Problem(" (Problem: End angle must be in the range 0-360)");
  // An outline arc whose ends meet becomes code 9: start 0 with end 360, or 90 with 90; filled
  // arcs keep code 5.
  if (!filled && (end == start || end - start == 360 || start - end == 360)) (*op)[0] = 9;
  AddOp(s, *op);
}

void ReadArc(MapsStatement& s) { ReadArcOp(s, false); }
void ReadFillArc(MapsStatement& s) { ReadArcOp(s, true); }

void ReadEllipse(MapsStatement& s) {
  if (!NeedSymbol(s) || !s.NeedFields(4)) return;
  const bool oneRadius = s.Count() == 4;
  auto op = ReadOp(s, 6, 1, oneRadius ? 3 : 4);
  if (!op) return s.Problem(kInvalidValues);
  if (oneRadius) {
    const std::int32_t radius = (*op)[3];
    // A single radius is appended as ry, giving {6, x, y, r, r}.
    op->push_back(radius);
  }
  if ((*op)[3] < 1 || (*op)[4] < 1) return s.Problem(kRadiusBelowOne);
  AddOp(s, *op);
}

void ReadPolygon(MapsStatement& s) {
  if (!NeedSymbol(s)) return;
  // Seven fields are the keyword and six values, which are three points.
  if (s.Count() < 7) return s.Problem(" (Problem: Polygon must have at least three points)");
  // An even field count means an odd number of values: eight fields carry seven values and are
  // refused.
  if (s.Count() % 2 == 0) return s.Problem(" (Problem: Missing coordinate value (odd number of values found))");
  auto op = ReadOp(s, 7, 1, s.Count() - 1);
  if (!op) return s.Problem(kInvalidPoints);
  AddOp(s, *op);
}

// A group of aircraft types for the "NOTATYP" restriction of later lines.
void ReadGroup(MapsStatement& s) {
  // A line with fewer than three fields is dropped without a problem.
  if (s.Count() < 3) return;
  for (const auto& group : s.read.typeGroups) {
    // Each group's first text is its name; the names are compared as written.
    if (group.front() == s.fields[1]) return s.Problem(" (Problem: Group with this name already exists)");
  }
  // Stores field 1 onward, so the name comes first and the types follow it.
  s.read.typeGroups.push_back(s.Texts(1));
}

constexpr MapsStatementRow kRows[] = {
    {"COLORDEF", &ReadColorDef},
    {"LINESTYLEDEF", &ReadLineStyleDef},
    {"SYMBOLDEF", &ReadSymbolDef},
    {"MOVETO", &ReadMoveTo},
    {"LINETO", &ReadLineTo},
    {"SETPIXEL", &ReadSetPixel},
    {"ARC", &ReadArc},
    {"FILLARC", &ReadFillArc},
    {"ELLIPSE", &ReadEllipse},
    {"POLYGON", &ReadPolygon},
    {"GROUP", &ReadGroup},
};

}  // namespace

std::span<const MapsStatementRow> DefinitionStatementRows() { return kRows; }

void CloseOpenSymbol(MapStore& store, MapsReadState& read) {
  // With no open symbol, nothing happens and nothing is reported.
  if (read.currentSymbol.empty()) return;
  if (read.currentSymbolOps.empty()) {
    // An empty symbol or a repeated name only reports a problem, so the first symbol of a name is
    // the one kept.
    KeepMapsProblem(store, "Symbol \"" + read.currentSymbol + "\" has no valid contents");
  } else if (store.symbols.contains(read.currentSymbol)) {
    KeepMapsProblem(store, "Symbol name \"" + read.currentSymbol + "\" already defined");
  } else {
    store.symbols.emplace(read.currentSymbol, std::move(read.currentSymbolOps));
  }
  // Both are cleared on every path, so the next SYMBOLDEF starts from empty operations even after
  // a move.
  read.currentSymbol.clear();
  read.currentSymbolOps.clear();
}
