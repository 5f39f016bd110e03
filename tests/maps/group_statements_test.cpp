// COORDTYPE headers and bare coordinate lines.
#include <gtest/gtest.h>

#include "geometry_test_support.h"

namespace {

// The commands, then the area flags APW, AREATYPE, RWYCLOSED, TWYCLOSED,
// TWYTYPE.
std::string StoredWithFlags(const MapRecord& map) {
  // The five flags print as 0 or 1 digits in the order APW, AREATYPE, RWYCLOSED, TWYCLOSED,
  // TWYTYPE, so "01000" means only AREATYPE is set.
  return AllCommandTexts(map) + " flags " + std::to_string(map.hasApw) + std::to_string(map.hasAreaType) +
         std::to_string(map.hasRwyClosed) + std::to_string(map.hasTwyClosed) + std::to_string(map.hasTwyType);
}

TEST(GroupStatements, CoordTypeStoresTypeAndDrawText) {
  // Only APW, AREATYPE, RWYCLOSED, TWYCLOSED and TWYTYPE set a flag; OTHER sets none. Type and
  // draw words are case-sensitive. A refused line stores nothing and sets no flag, so those cases
  // print only " flags 00000".
  ExpectStatementCases({
      {"COORDTYPE:AREATYPE:POLYGON", "COORDTYPE|AREATYPE|POLYGON flags 01000", ""},
      {"COORDTYPE:APW:NONE:X:50", "COORDTYPE|APW|NONE flags 10000", ""},
      {"COORDTYPE:RWYCLOSED:POLYLINE:X:50", "COORDTYPE|RWYCLOSED|POLYLINE flags 00100", ""},
      {"COORDTYPE:TWYCLOSED:REGION", "COORDTYPE|TWYCLOSED|REGION+POLYGON/auto/auto flags 00010", ""},
      {"COORDTYPE:TWYTYPE:REGION:/", "COORDTYPE|TWYTYPE|REGION+POLYGON/3/-1 flags 00001", ""},
      {"COORDTYPE:OTHER:REGION_FILLONLY:O:100", "COORDTYPE|OTHER|REGION/-1/53 flags 00000", ""},
      {"COORDTYPE:OTHER:REGION:x:E18", "COORDTYPE|OTHER|REGION+POLYGON/5/18 flags 00000", ""},
      {"COORDTYPE:OTHER:REGION:I:E07", "COORDTYPE|OTHER|REGION+POLYGON/1/07 flags 00000", ""},
      {"COORDTYPE:OTHER:REGION:\\:75", "COORDTYPE|OTHER|REGION+POLYGON/2/15 flags 00000", ""},
      {"COORDTYPE:OTHER:REGION:+:E0", "COORDTYPE|OTHER|REGION+POLYGON/4/0 flags 00000", ""},
      {"COORDTYPE:OTHER:REGION:-:0", "COORDTYPE|OTHER|REGION+POLYGON/0/-1 flags 00000", ""},
      {"COORDTYPE:OTHER:REGION:-:E53", " flags 00000", " (Problem: Invalid fill type)"},
      {"COORDTYPE:OTHER:REGION:-:15", " flags 00000", " (Problem: Invalid fill type)"},
      {"COORDTYPE:OTHER:REGION:Q", " flags 00000", " (Problem: Invalid hatch type)"},
      {"COORDTYPE:apw:POLYGON", " flags 00000", " (Problem: Invalid coordinate type)"},
      {"COORDTYPE:OTHER:polygon", " flags 00000", " (Problem: Invalid draw type)"},
      {"COORDTYPE:APW", " flags 00000", " (Problem: Line is missing some of the required elements)"},
  }, &StoredWithFlags);
  // Outside a map COORDTYPE is refused for lack of a map name.
  EXPECT_EQ(ReadMapsForTest("COORDTYPE:AREATYPE:POLYGON").problem,
            "Line 1 : COORDTYPE:AREATYPE:POLYGON (Problem: No map name defined)");
}

TEST(GroupStatements, BadCoordTypeIsSkippedAfterAnEarlierProblemToo) {
  // What a line stores does not depend on whether another line was bad.
  const MapStore store = ReadMapsForTest(InMap(
      "ZOOM:0\nCOORDTYPE:apw:POLYGON\nCOORDTYPE:OTHER:BAD\nCOORDTYPE:OTHER:REGION:Q\n"
      "COORDTYPE:OTHER:REGION:X:7\nLINE:A:B\n"));
  EXPECT_EQ(store.problem, "Line 3 : ZOOM:0 (Problem: Invalid zoom level)");
  // None of the four COORDTYPE lines is stored, the one with fill 7 included, so only LINE
  // remains.
  EXPECT_EQ(CommandsOf(store), std::vector<std::string>{"LINE|<!>|A|<!>|B"});
  // The refused lower-case "apw" line leaves the APW flag unset.
  EXPECT_EQ(store.maps[0].hasApw, 0);
}

TEST(GroupStatements, BareCoordinateLines) {
  // Two numbers split by a space or colon, optionally followed by a ';' or '/' comment, make a
  // COORD; four numbers make a LINE. Three numbers, a latitude of 95, a leading letter or a tab
  // separator leave the line unreadable.
  ExpectStatementCases({
      {"59.651367 17.927295 ; gate area", "COORD|59.651367|17.927295", ""},
      {"59.651367:17.927295/comment", "COORD|59.651367|17.927295", ""},
      {"59.6 17.9 59.7 18.0", "LINE|59.6|17.9|59.7|18", ""},
      {"59.6 17.9 59.7", "", " (Problem: Unidentified data)"},
      {"59.6 17.9 95 18.0", "", " (Problem: Unidentified data)"},
      {"x59.6 17.9", "", " (Problem: Unidentified data)"},
      {"59.6\t17.9", "", " (Problem: Unidentified data)"},
      {"COLOUR:red", "", " (Problem: Unidentified data)"},
  }, &AllCommandTexts);
  // The same unknown keyword outside a map is refused for lack of a map name instead.
  EXPECT_EQ(ReadMapsForTest("COLOUR:red").problem, "Line 1 : COLOUR:red (Problem: No map name defined)");
}

}  // namespace
