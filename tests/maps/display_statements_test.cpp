// ZOOM, TEXTALIGN, FONTSIZE, FONTSTYLE, ASRDATA, SCTDATA, SCTFILEDATA and
// SCTFILEPATH.
#include <gtest/gtest.h>

#include "maps_test_support.h"

namespace {

// The map's commands, each joined with '|'.
std::string CommandTexts(const MapRecord& map) {
  // Joins each command's parts with '|' and the commands with " / ", so a map with no commands
  // gives an empty string.
  std::vector<std::string> commands;
  for (const MapCommandView command : map.commands) commands.push_back(Joined(command));
  return Joined(commands, " / ");
}

TEST(DisplayStatements, StoredCommandsAndProblems) {
  // ZOOM keeps its text as written ("2.5x") but refuses a zero or non-numeric level. FONTSIZE
  // alone takes only 0; with an operator, "*:150" and "-:0" are accepted yet store nothing. Fields
  // beyond those a statement reads are dropped. FONTSTYLE needs four fields; weights -1 and 1200
  // are refused, and the flag fields must be exactly 0 or 1, so "01" fails. SCTDATA item types are
  // case-sensitive, and REGIONS is refused by SCTDATA but taken by SCTFILEDATA. FREETEXT always
  // stores a text field, possibly empty, and keeps colons inside it.
  ExpectStatementCases({
      {"ZOOM:25", "ZOOM|25", ""},
      {"ZOOM:-40", "ZOOM|-40", ""},
      {"ZOOM:2.5x", "ZOOM|2.5x", ""},
      {"ZOOM:0", "", " (Problem: Invalid zoom level)"},
      {"ZOOM:abc", "", " (Problem: Invalid zoom level)"},
      {"ZOOM", "", " (Problem: Line is missing some of the required elements)"},
      {"TEXTALIGN:LB", "TEXTALIGN|LB", ""},
      {"TEXTALIGN:C T\t", "TEXTALIGN|C T\t", ""},
      {"TEXTALIGN:LX", "", " (Problem: Invalid text align flag)"},
      {"FONTSIZE:0", "FONTSIZE|0", ""},
      {"FONTSIZE:0:5", "", " (Problem: Invalid data)"},
      {"FONTSIZE:+:2", "FONTSIZE|+|2", ""},
      {"FONTSIZE:=:12pt:x", "FONTSIZE|=|12pt", ""},
      {"FONTSIZE:*:150", "", ""},
      {"FONTSIZE:-:0", "", ""},
      {"FONTSIZE:+:x", "", " (Problem: Invalid data)"},
      {"FONTSIZE:+", "", " (Problem: Line is missing some of the required elements)"},
      {"FONTSTYLE:0", "FONTSTYLE|0", ""},
      {"FONTSTYLE:700:0:1:0:9", "FONTSTYLE|700|0|1|0", ""},
      {"FONTSTYLE:bold:0:0:0", "FONTSTYLE|bold|0|0|0", ""},
      {"FONTSTYLE:700:0:1", "", " (Problem: Line is missing some of the required elements)"},
      {"FONTSTYLE:1200:0:0:0", "", " (Problem: Invalid data)"},
      {"FONTSTYLE:-1:0:0:0", "", " (Problem: Invalid data)"},
      {"FONTSTYLE:400:2:0:0", "", " (Problem: Invalid data)"},
      {"FONTSTYLE:400:0:0:01", "", " (Problem: Invalid data)"},
      {"ASRDATA:RWY,,TWY:ignored", "ASRDATA|RWY|TWY", ""},
      {"ASRDATA:*", "ASRDATA|*", ""},
      {"ASRDATA", "", " (Problem: Line is missing some of the required elements)"},
      {"SCTDATA:GEO\\Apron", "SCTDATA|GEO|Apron", ""},
      {"SCTDATA:GEO", "SCTDATA|GEO|", ""},
      {"SCTDATA:LOW AIRWAY\\UL601\\x:more", "SCTDATA|LOW AIRWAY|UL601\\x", ""},
      {"SCTDATA:REGIONS\\X", "", " (Problem: Invalid sector file item type)"},
      {"SCTDATA:geo\\X", "", " (Problem: Invalid sector file item type)"},
      {"SCTFILEDATA:REGIONS\\X", "SCTFILEDATA|REGIONS|X", ""},
      {"SCTFILEDATA/MONO:SECTOR\\EDDF_TWR", "SCTFILEDATA/MONO|SECTOR|EDDF_TWR", ""},
      {"SCTDATA:FREETEXT\\Labels\\Gate 12:30", "SCTDATA|FREETEXT|Labels|Gate 12:30", ""},
      {"SCTDATA:FREETEXT\\Labels", "SCTDATA|FREETEXT|Labels|", ""},
      {"SCTDATA:FREETEXT", "SCTDATA|FREETEXT||", ""},
      {"SCTFILEDATA/MONO:FREETEXT\\G\\T", "SCTFILEDATA/MONO|FREETEXT|G|T", ""},
  }, &CommandTexts);
}

TEST(DisplayStatements, MapStatementsNeedAMapButTextAlignDoesNot) {
  // Each of these statements is refused when no MAP line comes before it.
  for (const char* line : {"ZOOM:1", "FONTSIZE:0", "FONTSTYLE:0", "ASRDATA:X", "SCTDATA:GEO", "SCTFILEDATA:GEO"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadMapsForTest(line).problem, "Line 1 : " + std::string(line) + " (Problem: No map name defined)");
  }
  // Before the first map, TEXTALIGN lands in a record that is never stored.
  const MapStore store = ReadMapsForTest("TEXTALIGN:L\nMAP:M\nFOLDER:F\nZOOM:1\n");
  EXPECT_EQ(store.problem, "");
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"ZOOM|1"});
}

TEST(DisplayStatements, SectorFilePathIsSetOncePerLoad) {
  // SCTFILEPATH needs no map; the first path of a load stays and any second one is refused.
  const MapStore store = ReadMapsForTest("SCTFILEPATH:.\\sector\\ESSA.sct\nSCTFILEPATH:other.sct\n");
  EXPECT_EQ(store.sectorFilePath, ".\\sector\\ESSA.sct");
  EXPECT_EQ(store.problem, "Line 2 : SCTFILEPATH:other.sct (Problem: SctFilePath can be set only once)");
  // Without a path field the statement is refused.
  EXPECT_EQ(ReadMapsForTest("SCTFILEPATH\n").problem, "Line 1 : SCTFILEPATH (Problem: Path not specified)");
}

}  // namespace
