/*
 * Tests loading AXpluginSymbols.txt with LoadSymbols into gStands.TargetSymbols: one list of
 * SymbolOp per SymbolKind, plus a problem text. Each command line becomes one op with an opcode
 * followed by its numbers. Kinds the file leaves out are filled from a related kind, while kinds
 * with no related definition stay empty. Each later load replaces the lists and the problem from
 * the load before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data_folder.h"
#include "stands/stands_state.h"
#include "stands/target_symbols.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SymbolsFileTest : public DataFolderTest {
 protected:
  void LoadText(const std::string& text) {
    Write("AXpluginSymbols.txt", text);
    LoadSymbols();
  }
  // Returns a copy of the ops stored for one kind, so tests compare plain vectors.
  std::vector<SymbolOp> Of(SymbolKind kind) const { return gStands.TargetSymbols.Of(kind).Ops(); }
};

TEST_F(SymbolsFileTest, CommandsAreStoredPerKindAndMissingKindsAreCompleted) {
  CopyFixture("symbols.txt", "AXpluginSymbols.txt");
  LoadSymbols();
  EXPECT_EQ(gStands.TargetSymbols.problem, "");
  // MOVETO is stored as opcode 1 followed by its two coordinates.
  EXPECT_THAT(Of(SymbolKind::GND_PRIMARY),
              ElementsAre(SymbolOp{1, -4, 0}, SymbolOp{2, 4, 0}, SymbolOp{3, 0, 0}, SymbolOp{6, 0, 0, 4, 4},
                          SymbolOp{6, 1, 2, 3, 5}, SymbolOp{8, -2, -2, 2, 2}, SymbolOp{7, 0, -5, 5, 5, -5, 5}));
  // A full turn is opcode 9 for ARC (0 to 360, or equal angles), never for
  // FILLARC.
  EXPECT_THAT(Of(SymbolKind::GND_SSR), ElementsAre(SymbolOp{9, 0, 0, 6, 6, 0, 360}, SymbolOp{9, 0, 0, 6, 7, 10, 10},
                                                   SymbolOp{4, 0, 0, 6, 6, 90, 180}, SymbolOp{5, 0, 0, 3, 3, 0, 360}));
  // GND_SSR_SPI is not in the fixture, so it gets a list equal to GND_SSR.
  EXPECT_EQ(Of(SymbolKind::GND_SSR_SPI), Of(SymbolKind::GND_SSR));
  EXPECT_THAT(Of(SymbolKind::TWR_SSR), ElementsAre(SymbolOp{1, 1, 1}));
  EXPECT_EQ(Of(SymbolKind::TWR_SSR_SPI), Of(SymbolKind::TWR_SSR));
  EXPECT_EQ(Of(SymbolKind::TWR_PSR_SSR), Of(SymbolKind::TWR_SSR));
  EXPECT_EQ(Of(SymbolKind::TWR_PSR_SSR_SPI), Of(SymbolKind::TWR_SSR));
  EXPECT_THAT(Of(SymbolKind::TWR_ADSB_SPI), ElementsAre(SymbolOp{2, 2, 2}));
  // Nothing fills these kinds, so they stay empty.
  EXPECT_THAT(Of(SymbolKind::TWR_PRIMARY), IsEmpty());
  EXPECT_THAT(Of(SymbolKind::TWR_UNCORR_SPI), IsEmpty());
}

// A second SYMBOL line for the same kind replaces its ops, and "TWR_PSR+SSR" in the file names
// TWR_PSR_SSR.
TEST_F(SymbolsFileTest, ALaterDefinitionReplacesAndCompletionKeepsOwnLists) {
  LoadText("SYMBOL:TWR_SSR\nMOVETO:1:1\nSYMBOL:TWR_PSR+SSR\nMOVETO:2:2\nSYMBOL:TWR_SSR\nMOVETO:3:3\n");
  EXPECT_THAT(Of(SymbolKind::TWR_SSR), ElementsAre(SymbolOp{1, 3, 3}));
  EXPECT_THAT(Of(SymbolKind::TWR_PSR_SSR), ElementsAre(SymbolOp{1, 2, 2}));
  // This kind is filled from TWR_PSR_SSR, which the file defines, and not from TWR_SSR.
  EXPECT_THAT(Of(SymbolKind::TWR_PSR_SSR_SPI), ElementsAre(SymbolOp{1, 2, 2}));
}

// A missing file gives no problem, and no list is filled by completion.
TEST_F(SymbolsFileTest, MissingFileLeavesEveryListEmpty) {
  LoadSymbols();
  EXPECT_EQ(gStands.TargetSymbols.problem, "");
  for (const auto& list : gStands.TargetSymbols.lists) EXPECT_TRUE(list.empty());
}

TEST_F(SymbolsFileTest, EachProblemIsReportedWithItsLineAndText) {
  const std::string open = "SYMBOL:GND_SSR\n";
  // Each file yields one problem; its line text is echoed as written.
  const std::pair<std::string, std::string> cases[] = {
      {"MOVETO:1:1\n", "Line 1 : MOVETO:1:1 (Problem: No symbol type defined)"},
      {"SYMBOL\n", "Line 1 : SYMBOL (Problem: Line is missing some of the required elements)"},
      {open + "MOVETO:1\n", "Line 2 : MOVETO:1 (Problem: Line is missing some of the required elements)"},
      {open + "ARC:0:0:5:0\n", "Line 2 : ARC:0:0:5:0 (Problem: Line is missing some of the required elements)"},
      {open + "CIRCLE:1:1\n", "Line 2 : CIRCLE:1:1 (Problem: Unidentified data)"},
      {open + "MOVETO:1:x\n", "Line 2 : MOVETO:1:x (Problem: Invalid point value(s))"},
      {open + "POLYGON:1:2:3:4:5:99999999999\n", "Line 2 : POLYGON:1:2:3:4:5:99999999999 (Problem: Invalid point value(s))"},
      {open + "FILLRECT:0:0:x:1\n", "Line 2 : FILLRECT:0:0:x:1 (Problem: Invalid value(s))"},
      {open + "ARC:0:0:0:0:90\n", "Line 2 : ARC:0:0:0:0:90 (Problem: Radius value(s) less than 1)"},
      {open + "FILLARC:0:0:5:-1:90\n", "Line 2 : FILLARC:0:0:5:-1:90 (Problem: Start angle must be in the range 0-360)"},
      {open + "ARC:0:0:5:5:0:361\n", "Line 2 : ARC:0:0:5:5:0:361 (Problem: End angle must be in the range 0-360)"},
      {open + "ELLIPSE:0:0:5:0\n", "Line 2 : ELLIPSE:0:0:5:0 (Problem: Radius value(s) less than 1)"},
      {open + "FILLRECT:0:0:-1:1\n", "Line 2 : FILLRECT:0:0:-1:1 (Problem: Rectangle width or height less than zero)"},
      {open + "POLYGON:0:0:1:1\n", "Line 2 : POLYGON:0:0:1:1 (Problem: Polygon must have at least three points)"},
      {open + "POLYGON:0:0:1:1:2:2:3\n",
       "Line 2 : POLYGON:0:0:1:1:2:2:3 (Problem: Missing coordinate value (odd number of values found))"},
      // The no-data problem has no line prefix.
      {"SYMBOL:GND_SSR\nSYMBOL:TWR_SSR\nMOVETO:1:1\n", "Symbol \"GND_SSR\" has no data defined."},
      // First problem only.
      {open + "FOO\nMOVETO:x\n", "Line 2 : FOO (Problem: Unidentified data)"},
  };
  // Run in one test, so each LoadText must reset the previous problem.
  for (const auto& [file, problem] : cases) {
    SCOPED_TRACE(file);
    LoadText(file);
    EXPECT_EQ(gStands.TargetSymbols.problem, problem);
  }
}

TEST_F(SymbolsFileTest, ABadLineStoresNothingAndTheRestIsUsed) {
  LoadText("// symbols\r\nSYMBOL:GND_SSR\r\nMOVETO:1:x\r\nLINETO:2:2\r\nSYMBOL:GND_HISTORY\r\n");
  EXPECT_EQ(gStands.TargetSymbols.problem, "Line 3 : MOVETO:1:x (Problem: Invalid point value(s))");
  EXPECT_THAT(Of(SymbolKind::GND_SSR), ElementsAre(SymbolOp{2, 2, 2}));
  // GND_HISTORY ends the file without commands, so its list stays empty.
  EXPECT_THAT(Of(SymbolKind::GND_HISTORY), IsEmpty());
}

}  // namespace
