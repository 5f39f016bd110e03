// The frame of the maps-file reader: lines, comments, the version
// placeholder, map blocks and their closing, layers and the first-problem rule.
#include <gtest/gtest.h>

#include "maps/maps_reader.h"
#include "maps_test_support.h"

namespace {

TEST(MapsReader, LinesAreStrippedSplitAndCommentsSkipped) {
  const MapStore store = ReadMapsForTest(
      "x\n"                  // one character
      " \t \n"               // blanks and tabs only
      ":::\n"                // no field
      ";MAP:Hidden\n"        // comments
      "{MAP:Hidden\n"
      "}MAP:Hidden\n"
      "//MAP:Hidden\n"
      "  \tMAP:North :GT\n"  // leading blanks go, the blank after the name stays
      "FOLDER::Apron\n"      // empty fields are dropped
      "ZOOM:5\n");
  EXPECT_EQ(store.problem, "");
  ASSERT_EQ(store.maps.size(), 1u);
  // Blanks are stripped only at the start of a line. The name runs to the next colon, so "North "
  // keeps its blank, and GT becomes the draw flags.
  EXPECT_EQ(store.maps[0].name, "North ");
  EXPECT_EQ(store.maps[0].folder, "Apron");
  // Only ZOOM becomes a command, shown as fields joined by "|". The comments and malformed lines
  // above made no map and no problem.
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"ZOOM|5"});
}

TEST(MapsReader, ProblemQuotesTheStrippedLineWithItsNumber) {
  EXPECT_EQ(ReadMapsForTest("\n\n   FOLDER:Apron\r\n").problem,
            "Line 3 : FOLDER:Apron (Problem: No map name defined)");
  // A keyword with a blank after it is no keyword.
  EXPECT_EQ(ReadInMap("HIDDEN ").problem, InMapProblem("HIDDEN ", " (Problem: Unidentified data)"));
  // An unknown keyword before any MAP is reported as having no map name, not as unidentified.
  EXPECT_EQ(ReadMapsForTest("COLOUR:red\n").problem, "Line 1 : COLOUR:red (Problem: No map name defined)");
  // A byte-order mark makes the version line an ordinary first line.
  EXPECT_EQ(ReadMapsForTest("\xEF\xBB\xBF//VERSION:1\n").problem,
            "Line 1 : \xEF\xBB\xBF//VERSION:1 (Problem: No map name defined)");
}

TEST(MapsReader, FirstVersionPlaceholderOfALineIsReplaced) {
  MapStore store;
  store.versionText = "2024/05";
  // Only the first placeholder of a line is replaced. The second stays as literal text.
  ReadMapsText(store, "MAP:M\nFOLDER:F\nSCTDATA:GEO\\<VersionString>-<VersionString>\n", false);
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"SCTDATA|GEO|2024/05-<VersionString>"});
  // The problem quotes the line as replaced.
  store = MapStore{};
  store.versionText = "v7";
  // The placeholder is replaced before the line is parsed, so the quoted line shows "v7".
  ReadMapsText(store, "LAYER:<VersionString>\n", false);
  EXPECT_EQ(store.problem, "Line 1 : LAYER:v7 (Problem: No map name defined)");
}

TEST(MapsReader, MapLineSetsNameAndDrawFlags) {
  struct Case {
    const char* line;
    const char* flags;  // A, G, T, 2
    const char* problem;
  };
  // Without a draw specification G, T and 2 are set. With one, only the named letters are set, and
  // blanks between them are allowed. An unknown letter keeps the known ones (GX gives G) and
  // reports a problem.
  const Case cases[] = {
      {"MAP:North", "0111", ""},
      {"MAP:North:GT", "0110", ""},
      {"MAP:North:A G T 2", "1111", ""},
      {"MAP:North:G", "0100", ""},
      {"MAP:North:GX", "0100", "Line 1 : MAP:North:GX (Problem: Invalid draw specification)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const MapStore store = ReadMapsForTest(std::string(c.line) + "\nFOLDER:F\nZOOM:1\n");
    ASSERT_EQ(store.maps.size(), 1u);
    const MapRecord& map = store.maps[0];
    EXPECT_EQ(map.name, "North");
    EXPECT_EQ(std::to_string(map.drawFlagA) + std::to_string(map.drawFlagG) + std::to_string(map.drawFlagT) +
                  std::to_string(map.drawFlag2),
              c.flags);
    EXPECT_EQ(store.problem, c.problem);
  }
}

TEST(MapsReader, MapWithoutNameLeavesNoMapOpen) {
  // A MAP line without a name opens no map, so the lines after it have no map and none is kept.
  const MapStore store = ReadMapsForTest("MAP:\nFOLDER:F\nZOOM:1\n");
  EXPECT_EQ(store.problem, "Line 1 : MAP: (Problem: Line is missing some of the required elements)");
  EXPECT_TRUE(store.maps.empty());
  EXPECT_EQ(ReadMapsForTest("MAP:A\nFOLDER:F\nZOOM:1\nMAP\nFOLDER:G\n").problem,
            "Line 4 : MAP (Problem: Line is missing some of the required elements)");
  // The bad MAP line leaves A closed, and B is dropped at the end for lacking FOLDER, so only A
  // remains.
  EXPECT_EQ(ReadMapsForTest("MAP:A\nFOLDER:F\nZOOM:1\nMAP\nLAYER:2\nMAP:B\n").maps.size(), 1u);
}

TEST(MapsReader, ClosingDropsMapsWithoutFolderOrContents) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // A map is checked when it is closed. It needs a FOLDER and at least one content line; LAYER and
  // AIRPORT do not count. A HIDDEN map also needs an activation schedule, and an ACTIVE line alone
  // is not contents.
  const Case cases[] = {
      {"MAP:A\nZOOM:1\n", "Map \"A\" has no FOLDER"},
      {"MAP:A\nFOLDER:F\nLAYER:2\nAIRPORT:ESSA\n", "Map \"A\" has no valid contents"},
      {"MAP:A\nFOLDER:F\nHIDDEN\n", "Map \"A\" set as hidden but has no activation schedules"},
      {"MAP:A\nFOLDER:F\nHIDDEN\nACTIVE:RWY:ARR:ESSA01L:DEP:*\n", "Map \"A\" has no valid contents"},
      // Closed by the next MAP line, before that line is read.
      {"MAP:A\nFOLDER:F\nMAP:B\nFOLDER:G\n", "Map \"A\" has no valid contents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MapStore store = ReadMapsForTest(c.text);
    EXPECT_EQ(store.problem, c.problem);
    EXPECT_TRUE(store.maps.empty());
  }
  // Every kind of contents keeps a map.
  for (const char* line : {"ZOOM:1", "RWYCLOSEDARR:ESSA:01L", "RWYCLOSEDDEP:ESSA:01L", "BLOCKS:ESSA:A1",
                           "LIMITS:ESSA:A1:C", "OTHER_MAP_ACT:=:F\\B"}) {
    SCOPED_TRACE(line);
    const MapStore store = ReadMapsForTest("MAP:A\nFOLDER:F\n" + std::string(line) + "\n");
    EXPECT_EQ(store.problem, "");
    EXPECT_EQ(store.maps.size(), 1u);
  }
}

TEST(MapsReader, MapDescriptionStatements) {
  const auto show = [](const MapRecord& map) {
    // Shows the folder, the layer, then screenSpecific and hidden as 0 or 1.
    return map.folder + " " + std::to_string(map.layer) + " " + std::to_string(map.screenSpecific) +
           std::to_string(map.hidden);
  };
  // A refused line leaves the defaults the cases expect: folder F, layer 1 and both flags 0.
  // Layers run from -999 to 999 without 0.
  ExpectStatementCases(
      {
          {"FOLDER:Apron|Lights", "Apron|Lights 1 00", ""},
          {"FOLDER", "F 1 00", " (Problem: Folder name can not be empty)"},
          {"FOLDER:Apron\\Lights", "F 1 00", " (Problem: Folder name can not contain the \"\\\" character)"},
          {"LAYER:-999", "F -999 00", ""},
          {"LAYER:0", "F 1 00", " (Problem: Invalid layer number)"},
          {"LAYER:1000", "F 1 00", " (Problem: Invalid layer number)"},
          {"LAYER:x", "F 1 00", " (Problem: Invalid layer number)"},
          {"LAYER", "F 1 00", " (Problem: Line is missing some of the required elements)"},
          {"SCREEN-SPECIFIC", "F 1 10", ""},
          {"GLOBAL", "F 1 00", ""},
          {"HIDDEN", "F 1 01", ""},
      },
      show);
  // Later lines replace earlier ones; a refused one changes nothing.
  EXPECT_EQ(show(ReadInMap("FOLDER:G\nLAYER:7\nLAYER:0\nSCREEN-SPECIFIC").maps.at(0)), "G 7 10");
  // GLOBAL undoes an earlier SCREEN-SPECIFIC.
  EXPECT_EQ(show(ReadInMap("SCREEN-SPECIFIC\nGLOBAL").maps.at(0)), "F 1 00");
}

TEST(MapsReader, OnlyTheFirstProblemIsKeptAndGoodMapsStay) {
  const MapStore store = ReadMapsForTest(
      "MAP:A\nFOLDER:F\nLAYER:0\nZOOM:1\n"
      "MAP:B\nFOLDER:F\nZOOM:abc\nZOOM:2\n"
      "MAP:C\nZOOM:3\n");
  // Only the first problem is kept. A keeps its ZOOM despite the bad LAYER, B keeps one command
  // after the bad ZOOM, and C is dropped for lacking FOLDER without replacing the first problem.
  EXPECT_EQ(store.problem, "Line 3 : LAYER:0 (Problem: Invalid layer number)");
  ASSERT_EQ(store.maps.size(), 2u);
  EXPECT_EQ(store.maps[0].name, "A");
  EXPECT_EQ(store.maps[1].name, "B");
  EXPECT_EQ(store.maps[1].commands.size(), 1u);
}

TEST(MapsReader, LayersAreDistinctSortedAndHoldZero) {
  const MapStore store =
      ReadMapsForTest("MAP:A\nFOLDER:F\nLAYER:3\nZOOM:1\nMAP:B\nFOLDER:F\nLAYER:-2\nZOOM:1\nMAP:C\nFOLDER:F\nLAYER:3\nZOOM:1\n"
                      "MAP:D\nFOLDER:F\nLAYER:9\n");  // dropped: its layer is not used
  // Distinct layers of the kept maps, sorted, with 0 added though no map uses it. D's layer 9 is
  // absent because D has no contents.
  EXPECT_EQ(store.layers, (std::vector<std::int32_t>{-2, 0, 3}));
  // Empty text still gives the single layer 0.
  EXPECT_EQ(ReadMapsForTest("").layers, std::vector<std::int32_t>{0});
}

TEST(MapsReader, DefaultLinesDoNotMakeMapsScreenSpecific) {
  // DEFAULT_ lines before and after a map raise no problem and leave the map not screen-specific.
  const MapStore store = ReadMapsForTest("DEFAULT_SCREEN-SPECIFIC\nMAP:A\nFOLDER:F\nZOOM:1\nDEFAULT_GLOBAL\n");
  EXPECT_EQ(store.problem, "");
  EXPECT_FALSE(store.maps.at(0).screenSpecific);
}

TEST(MapsReader, SplitterCountsLinesAsTheSourceDoes) {
  const auto lines = [](std::string_view text, bool dropEmpty) {
    std::vector<std::string> out;
    MapsLineSplitter splitter(text, dropEmpty);
    for (std::string_view line; splitter.Next(line);) out.emplace_back(line);
    return out;
  };
  using Lines = std::vector<std::string>;
  // CRLF counts as one break, and a final break adds no empty last line. Without dropEmpty a lone
  // CR stays inside the line. With dropEmpty a lone CR also splits, and empty lines vanish.
  EXPECT_EQ(lines("a\r\n\r\nb", false), (Lines{"a", "", "b"}));
  EXPECT_EQ(lines("a\n", false), (Lines{"a"}));
  EXPECT_EQ(lines("a\rx\n\n", false), (Lines{"a\rx", ""}));
  EXPECT_EQ(lines("", false), Lines{});
  EXPECT_EQ(lines("\r\na\r\rb\n\n", true), (Lines{"a", "b"}));
  EXPECT_EQ(lines("\n\r", true), Lines{});
}

}  // namespace
