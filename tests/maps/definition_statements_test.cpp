// COLORDEF, LINESTYLEDEF, SYMBOLDEF with its operations, and GROUP.
#include <gtest/gtest.h>

#include "maps_test_support.h"

namespace {

// One load's text, possibly several lines, paired with the single problem text the store should
// end up holding after it.
struct DefinitionCase {
  const char* lines;
  const char* problem;  // the whole kept problem
};

// Colour names are case-sensitive: "grass" and "Grass" are separate entries, while a second
// "grass" is refused and the first value stays.
TEST(DefinitionStatements, Colours) {
  const MapStore store = ReadMapsForTest(
      "COLORDEF:grass:0:128:0\nCOLORDEF:grass:1:2:3\nCOLORDEF:Grass:1:2:3\nCOLORDEF:x:12abc:0:0\n");
  EXPECT_EQ(store.problem, "Line 2 : COLORDEF:grass:1:2:3 (Problem: Color with this name already defined)");
  // Components pack as red + 256 * green + 65536 * blue: 0:128:0 gives 128 * 256 = 32768.
  EXPECT_EQ(store.colors.at("grass"), 32768u);
  EXPECT_EQ(store.colors.at("Grass"), 1u + 256u * 2u + 65536u * 3u);
  // A value is read from its leading digits, so "12abc" counts as 12 and raises no problem.
  EXPECT_EQ(store.colors.at("x"), 12u);

  // -1 and 256 are read as numbers and fail the range check, whereas "abc" has no leading digits
  // and 99999999999 does not fit the reading, so both are reported as invalid rather than out of
  // range.
  const DefinitionCase cases[] = {
      {"COLORDEF:x:256:0:0", "Line 1 : COLORDEF:x:256:0:0 (Problem: Color values must be in the range 0-255)"},
      {"COLORDEF:x:0:0:-1", "Line 1 : COLORDEF:x:0:0:-1 (Problem: Color values must be in the range 0-255)"},
      {"COLORDEF:x:abc:0:0", "Line 1 : COLORDEF:x:abc:0:0 (Problem: Invalid color value(s))"},
      {"COLORDEF:x:0:0:99999999999", "Line 1 : COLORDEF:x:0:0:99999999999 (Problem: Invalid color value(s))"},
      {"COLORDEF:x:1:2", "Line 1 : COLORDEF:x:1:2 (Problem: Line is missing some of the required elements)"},
  };
  for (const DefinitionCase& c : cases) {
    SCOPED_TRACE(c.lines);
    const MapStore refused = ReadMapsForTest(c.lines);
    EXPECT_EQ(refused.problem, c.problem);
    // A refused line stores no colour at all, not a partial one.
    EXPECT_TRUE(refused.colors.empty());
  }
}

TEST(DefinitionStatements, LineStyles) {
  struct Case {
    const char* line;
    const char* stored;  // name = brush hatch [dashes], empty for none
    const char* problem;
  };
  // Names are stored upper-case. The hatch letter is case-sensitive ("x" is refused) while the
  // brush name is not ("hatched" works). When only the dash array is bad the style is still
  // stored, with no dashes, alongside the problem.
  const Case cases[] = {
      {"LINESTYLEDEF:taxi:solid:-:4,2", "TAXI = 0 0 [4,2]", ""},
      {"LINESTYLEDEF:n:NULL:-", "N = 1 0 []", ""},
      {"LINESTYLEDEF:h:HATCHED:X", "H = 2 5 []", ""},
      {"LINESTYLEDEF:h:hatched:\\:1,1", "H = 2 2 [1,1]", ""},
      {"LINESTYLEDEF:h:HATCHED:x", "", " (Problem: Unidentified hatch style)"},
      {"LINESTYLEDEF:b:DOTTED:-", "", " (Problem: Unidentified brush style)"},
      {"LINESTYLEDEF:d:SOLID", "", " (Problem: Line is missing some of the required elements)"},
      {"LINESTYLEDEF:d:SOLID:-:4", "D = 0 0 []", " (Problem: Must have at least two length values in line style array)"},
      {"LINESTYLEDEF:d:SOLID:-:4, 2", "D = 0 0 []", " (Problem: Invalid length values in line style array)"},
      {"LINESTYLEDEF:d:SOLID:-:1,1000", "D = 0 0 []", " (Problem: Array contains a length value exceeding 999)"},
      {"LINESTYLEDEF:d:SOLID:-:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17", "D = 0 0 []",
       " (Problem: Array size must be between 2 and 16)"},
      {"LINESTYLEDEF:d:SOLID:-:0,,999,1,2,3,4,5,6,7,8,9,10,11,12,13", "D = 0 0 [0,999,1,2,3,4,5,6,7,8,9,10,11,12,13]",
       ""},
  };
  // In the last case the empty field is skipped, leaving 15 values with 0 and 999 both allowed;
  // the 17-value case exceeds the limit of 16.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const MapStore store = ReadMapsForTest(c.line);
    EXPECT_EQ(store.problem, *c.problem ? "Line 1 : " + std::string(c.line) + c.problem : "");
    std::string stored;
    // Each case keeps at most one style, so the overwritten string ends holding that one, or stays
    // empty.
    for (const auto& [name, style] : store.lineStyles) {
      stored = name + " = " + std::to_string(style.brushStyle) + " " + std::to_string(style.hatchStyle) + " [" +
               Joined(style.dashLengths, ",") + "]";
    }
    EXPECT_EQ(stored, c.stored);
  }
  // Duplicate style names match case-insensitively; the first definition, SOLID, stays.
  const MapStore twice = ReadMapsForTest("LINESTYLEDEF:Taxi:SOLID:-:4,2\nLINESTYLEDEF:TAXI:NULL:-\n");
  EXPECT_EQ(twice.problem, "Line 2 : LINESTYLEDEF:TAXI:NULL:- (Problem: Line style with this name already defined)");
  EXPECT_EQ(twice.lineStyles.at("TAXI").brushStyle, 0);
}

// Renders each symbol as "name: [op] [op]", each operation's numbers comma-joined, so a whole
// store compares as one string.
std::string SymbolsOf(const MapStore& store) {
  std::vector<std::string> symbols;
  for (const auto& [name, ops] : store.symbols) {
    std::vector<std::string> texts;
    for (const SymbolOp& op : ops.Ops()) texts.push_back("[" + Joined(op, ",") + "]");
    symbols.push_back(name + ": " + Joined(texts, " "));
  }
  // Sorted by text so the result does not depend on the iteration order of store.symbols.
  std::sort(symbols.begin(), symbols.end());
  return Joined(symbols, " / ");
}

TEST(DefinitionStatements, SymbolOperations) {
  struct Case {
    const char* line;  // read as the one operation of symbol S
    const char* stored;
    const char* problem;
  };
  // The first number of an operation identifies its kind and the rest are its values. A single ARC
  // or ELLIPSE radius is stored twice, and "3px" reads as 3. Start and end angles from 0 to 360
  // inclusive are accepted in either order, and a start equal to the end is allowed.
  const Case cases[] = {
      {"MOVETO:1:-2", "S: [1,1,-2]", ""},
      {"LINETO:3px:4", "S: [2,3,4]", ""},
      {"SETPIXEL:0:0:9", "S: [3,0,0]", ""},
      {"MOVETO:1:y", "", " (Problem: Invalid point value(s))"},
      {"LINETO:1", "", " (Problem: Line is missing some of the required elements)"},
      {"ARC:0:0:5:0:360", "S: [9,0,0,5,5,0,360]", ""},
      {"ARC:0:0:5:90:90", "S: [9,0,0,5,5,90,90]", ""},
      {"ARC:0:0:5:360:0", "S: [9,0,0,5,5,360,0]", ""},
      {"ARC:0:0:4:3:10:350", "S: [4,0,0,4,3,10,350]", ""},
      {"FILLARC:0:0:5:0:360", "S: [5,0,0,5,5,0,360]", ""},
      {"ARC:0:0:5:-10:90", "", " (Problem: Start angle must be in the range 0-360)"},
      {"ARC:0:0:5:10:361", "", " (Problem: End angle must be in the range 0-360)"},
      {"ARC:0:0:0:10:20", "", " (Problem: Radius value(s) less than 1)"},
      {"FILLARC:0:0:5:0:x", "", " (Problem: Invalid value(s))"},
      {"ARC:0:0:5:0", "", " (Problem: Line is missing some of the required elements)"},
      {"ELLIPSE:1:2:3", "S: [6,1,2,3,3]", ""},
      {"ELLIPSE:1:2:3:4", "S: [6,1,2,3,4]", ""},
      {"ELLIPSE:0:0:0", "", " (Problem: Radius value(s) less than 1)"},
      {"ELLIPSE:0:0:4:0", "", " (Problem: Radius value(s) less than 1)"},
      {"ELLIPSE:0:0:r", "", " (Problem: Invalid value(s))"},
      {"ELLIPSE:0:0", "", " (Problem: Line is missing some of the required elements)"},
      {"POLYGON:0:0:1:1:2:-2:3:3", "S: [7,0,0,1,1,2,-2,3,3]", ""},
      {"POLYGON:0:0:1:1:2", "", " (Problem: Polygon must have at least three points)"},
      {"POLYGON:0:0:1:1:2:2:3", "", " (Problem: Missing coordinate value (odd number of values found))"},
      {"POLYGON:0:0:1:1:q:2", "", " (Problem: Invalid point value(s))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const MapStore store = ReadMapsForTest("SYMBOLDEF:S\n" + std::string(c.line) + "\n");
    // A refused operation leaves S empty, which its closing reports when
    // nothing was kept before.
    EXPECT_EQ(store.problem, *c.problem ? "Line 2 : " + std::string(c.line) + c.problem : "");
    EXPECT_EQ(SymbolsOf(store), c.stored);
  }
}

TEST(DefinitionStatements, SymbolDefinitionsOpenAndClose) {
  // Closing a symbol with no operations, whether by the next SYMBOLDEF or by the end of the text,
  // is reported without a line number, and so is a duplicate name.
  const DefinitionCase cases[] = {
      {"MOVETO:1:2", "Line 1 : MOVETO:1:2 (Problem: No symbol name defined)"},
      {"SYMBOLDEF:A\nSYMBOLDEF:B\nMOVETO:0:0", "Symbol \"A\" has no valid contents"},
      {"SYMBOLDEF:A\nMOVETO:0:0\nSYMBOLDEF:A\nLINETO:1:1", "Symbol name \"A\" already defined"},
      {"SYMBOLDEF:A\nMOVETO:0:0\nSYMBOLDEF\nLINETO:1:1", "Line 3 : SYMBOLDEF (Problem: Symbol name can not be empty)"},
      {"SYMBOLDEF:A", "Symbol \"A\" has no valid contents"},
  };
  for (const DefinitionCase& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(ReadMapsForTest(c.lines).problem, c.problem);
  }
  // A symbol stays open across map blocks until the next SYMBOLDEF or the end.
  const MapStore store = ReadMapsForTest(
      "SYMBOLDEF:A\nMOVETO:0:0\nMAP:M\nFOLDER:F\nZOOM:1\nLINETO:1:1\nSYMBOLDEF:B\nARC:0:0:2:0:0\n"
      "SYMBOLDEF:A\nMOVETO:5:5\n");
  EXPECT_EQ(SymbolsOf(store), "A: [1,0,0] [2,1,1] / B: [9,0,0,2,2,0,0]");
  EXPECT_EQ(store.problem, "Symbol name \"A\" already defined");
}

// GROUP_ followed by a group name in a NOTATYP list expands to that group's types in their listed
// order.
TEST(DefinitionStatements, TypeGroupsServeNotAircraftTypeRestrictions) {
  const std::string map = "MAP:M\nFOLDER:F\n";
  const MapStore store = ReadMapsForTest("GROUP:HEAVY\nGROUP:HEAVY:B744:A388\nGROUP:HEAVY:B748\n" + map +
                                         "RESTRICTION:NOTATYP:A320,GROUP_HEAVY\n");
  EXPECT_EQ(store.problem, "Line 3 : GROUP:HEAVY:B748 (Problem: Group with this name already exists)");
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"RESTRICTION|NOTATYP|A320,B744,A388"});
  // A group is seen only by the lines after it.
  EXPECT_EQ(ReadMapsForTest(map + "RESTRICTION:NOTATYP:GROUP_HEAVY\nGROUP:HEAVY:B744\n").problem,
            "Line 3 : RESTRICTION:NOTATYP:GROUP_HEAVY (Problem: Group HEAVY not defined)");
}

}  // namespace
