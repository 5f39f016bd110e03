// LINE, SYMBOL, TEXT, STYLE and COLOR.
#include <gtest/gtest.h>

#include "geometry_test_support.h"

namespace {

TEST(LineStatements, StoredCommandsAndProblems) {
  // Named points are stored behind "<!>" markers and flag the map for resolution. A coordinate
  // LINE with only three values stores nothing and raises no problem; fields after four values are
  // dropped. An alignment suffix such as /BR appends a code after the label fields. A SYMBOL with
  // a label but no offsets, or with an extra field, is dropped without a problem. STYLE reads its
  // width from leading digits, defaults to width 1, and names an undefined style upper-case.
  // ALTERNATE and bad cap or join words are stored and also reported.
  ExpectStatementCases({
      {"LINE:PT1:PT2", "LINE|<!>|PT1|<!>|PT2 +resolve", ""},
      {"LINE:55.6:12.6:55.7", "", ""},
      {"LINE:55.6:12.6:55.7:12.7:x", "LINE|55.6|12.6|55.7|12.7", ""},
      {"LINE:-55.6:-12.6:-55.7:-12.7", "LINE|-55.6|-12.6|-55.7|-12.7", ""},
      {"LINE:55.6:12.6:91:12", "", " (Problem: Invalid line end position)"},
      {"LINE:55.6:12.6:55:181", "", " (Problem: Invalid line end position)"},
      {"LINE:55.6:-181:55.7:12.6", "", " (Problem: Invalid line start position)"},
      {"LINE:PT1", "", " (Problem: Line is missing some of the required elements)"},
      {"SYMBOL:S:PT", "SYMBOL|S|<!>|PT +resolve", ""},
      {"SYMBOL/BR:S:PT:Gate 1:4:-2", "SYMBOL|S|<!>|PT|Gate 1|4|-2|3 +resolve", ""},
      {"SYMBOL/TL:RWYLIGHT:55.6:12.6:ABC:5:-5", "SYMBOL|RWYLIGHT|55.6|12.6|ABC|5|-5|7", ""},
      {"SYMBOL/TL:RWYLIGHT:55.6:12.6", "SYMBOL|RWYLIGHT|55.6|12.6", ""},
      {"SYMBOL:S:55:12:A", "", ""},
      {"SYMBOL:S:55:12:A:1:2:3", "", ""},
      {"SYMBOL:S:95:12", "", " (Problem: Invalid latitude coordinate)"},
      {"SYMBOL:S:55:181:A:1:2", "", " (Problem: Invalid longitude coordinate)"},
      {"SYMBOL:S", "", " (Problem: Line is missing some of the required elements)"},
      {"TEXT:PT:Apron", "TEXT|<!>|PT|Apron +resolve", ""},
      {"TEXT/LT:PT:Apron", "TEXT|<!>|PT|Apron|0|0|7 +resolve", ""},
      {"TEXT:55.6:12.6:APRON:1", "TEXT|<!>|55.6|12.6|APRON|1 +resolve", ""},
      {"TEXT:55.6:12.6::1:2", "TEXT|<!>|55.6|12.6|1|2 +resolve", ""},
      {"TEXT/B:55.6:12.6:APRON", "TEXT|55.6|12.6|APRON|0|0|2", ""},
      {"TEXT/RC:55.6:12.6:APRON:3:4", "TEXT|55.6|12.6|APRON|3|4|6", ""},
      {"TEXT:55.6:12.6:APRON:3:4", "TEXT|55.6|12.6|APRON|3|4", ""},
      {"TEXT/C:55.6:12.6:APRON:3:4", "TEXT|55.6|12.6|APRON|3|4|5", ""},
      {"TEXT:a:b:c:d:e:f", "", ""},
      {"TEXT:95:12:X", "", " (Problem: Invalid latitude coordinate)"},
      {"STYLE:dash", "STYLE|1|1", ""},
      {"STYLE:DOTTED:3px", "STYLE|2|3", ""},
      {"STYLE:DashDotDot:1", "STYLE|4|1", ""},
      {"STYLE:DASH:2:extra", "STYLE|1|2|extra", ""},
      {"STYLE:SOLID|FLAT|BEVEL:2", "STYLE|4608|2", ""},
      {"STYLE:SOLID/SQUARE/MITER:2", "STYLE|8448|2", ""},
      {"STYLE:SOLID|FLAT|BEVEL:1", "STYLE|0|1", ""},
      {"STYLE:SOLID||BEVEL:2", "STYLE|0|2", ""},
      {"STYLE:NULL", "STYLE|5|1", ""},
      {"STYLE:ALTERNATE:3", "STYLE|8|1", " (Problem: Line style ALTERNATE must have line width 1)"},
      {"STYLE:SOLID|BUTT|MITER:2", "STYLE|8192|2",
       " (Problem: Invalid line end cap style - must be either FLAT, ROUND or SQUARE)"},
      {"STYLE:SOLID|FLAT|CURVY:2", "STYLE|512|2",
       " (Problem: Invalid line join style - must be either BEVEL, MITER or ROUND)"},
      {"STYLE:DASH:0", "", " (Problem: Line width can not be less than 1)"},
      {"STYLE:DASH:x", "", " (Problem: Invalid line width)"},
      {"STYLE:DASH:99999999999", "", " (Problem: Invalid line width)"},
      {"STYLE:Wavy", "", " (Problem: Line style \"WAVY\" has not been defined)"},
      {"STYLE:Taxi|FLAT|BEVEL:2", "", " (Problem: Line style \"TAXI\" has not been defined)"},
      {"STYLE", "", " (Problem: Style name can not be empty)"},
      {"COLOR:Taxiway/128:Grass", "COLOR|Taxiway/128|Grass", ""},
      {"COLOR", "", " (Problem: Color name can not be empty)"},
  }, &StoredForResolution);
}

TEST(LineStatements, StyleTakesDefinedLineStyles) {
  // Three user styles are defined before the map: Taxi and Dots with dash arrays, and Plain with a
  // hatch.
  const MapStore store = ReadMapsForTest(
      "LINESTYLEDEF:Taxi:SOLID:-:4,2\nLINESTYLEDEF:Plain:HATCHED:X\nLINESTYLEDEF:Dots:SOLID:-:1,1\n" +
      InMap("STYLE:taxi|ROUND|MITER:2\nSTYLE:Plain|ROUND|MITER:2\nSTYLE:plain/flat\nSTYLE:dots\n"));
  // Style names in STYLE lines match these definitions case-insensitively, and a cap or join
  // suffix still applies to them.
  EXPECT_EQ(store.problem, "");
  // A name that begins with a built-in pattern is that pattern.
  EXPECT_EQ(CommandsOf(store), (std::vector<std::string>{"STYLE|8199|2|TAXI", "STYLE|8192|2|PLAIN",
                                                         "STYLE|0|1|PLAIN", "STYLE|2|1"}));
}

TEST(LineStatements, PointStatementsNeedAMapStyleAndColorDoNot) {
  // LINE, SYMBOL and TEXT are refused outside a map, while STYLE and COLOR before any MAP raise no
  // problem.
  for (const char* line : {"LINE:A:B", "SYMBOL:S:A", "TEXT:A:B"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadMapsForTest(line).problem, "Line 1 : " + std::string(line) + " (Problem: No map name defined)");
  }
  EXPECT_EQ(ReadMapsForTest("STYLE:DASH\nCOLOR:Red\n").problem, "");
}

TEST(LineStatements, AlignmentSuffixMustBeLetters) {
  // Such a first field is no statement; inside a map it is an unreadable
  // coordinate line.
  for (const char* line : {"SYMBOL/TX:S:PT", "SYMBOL/:S:PT", "TEXT/l:PT:T"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadInMap(line).problem, InMapProblem(line, " (Problem: Unidentified data)"));
  }
}

}  // namespace
