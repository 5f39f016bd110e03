/*
 * Tests loading AXpluginStands.txt from a fresh data folder into gStands.Store: the stands it
 * builds, the stand lists, and the single problem text in loadProblem. Each test writes or copies
 * the file, calls gStands.Store.Load(), then reads the stored results. Several tests load more
 * than once in the same test, so these tests expect each Load to replace the stands, the lists and
 * the problem left by the load before it. The problem cases check both which line is blamed and
 * the exact message text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data_folder.h"
#include "stands/stands_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

// Fixture that writes the stands file into the per-test data folder and reads back what the loader
// stored.
class StandsFileTest : public DataFolderTest {
 protected:
  // Writes under the same file name the loader reads, then loads it, so each call replaces
  // whatever the previous load stored.
  void LoadText(const std::string& text) {
    Write("AXpluginStands.txt", text);
    gStands.Store.Load();
  }
  const std::vector<Stand>& Stands() const { return gStands.Store.stands; }
  // Empty when the last load found no problem; otherwise it holds only the first problem, as "Line
  // N : <line> (Problem: <text>)".
  const std::string& Problem() const { return gStands.Store.loadProblem; }
};

// The fixture uses CRLF line ends, so the loader must strip the carriage return before it splits
// fields or compares values.
TEST_F(StandsFileTest, EveryKeywordIsStoredFromACrlfFile) {
  CopyFixture("stands_every_keyword.txt", "AXpluginStands.txt");
  gStands.Store.Load();
  EXPECT_EQ(Problem(), "");

  const auto& lists = gStands.Store.standLists;
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_THAT(lists[0], ElementsAre("EGLL", "BAW", "00", ",A1,A2,"));
  EXPECT_THAT(lists[1], ElementsAre("EGLL", "EZY", "00", ",A1,A2,"));
  EXPECT_THAT(lists[2], ElementsAre("EGLL", "VIR", "00", ",A1,A2,"));
  // Stand names stay one text wrapped in commas, and a blank entry is kept as " " between them.
  EXPECT_THAT(lists[3], ElementsAre("EGLL", "DLH", "250", ",A2,A3, ,"));

  // Four stands: A1, its copy, a polygon and B1, in file order.
  ASSERT_EQ(Stands().size(), 4u);
  const Stand& a1 = Stands()[0];
  EXPECT_EQ(a1.icao, "EGLL");
  EXPECT_EQ(a1.name, "A1");
  ASSERT_EQ(a1.geometry.size(), 1u);
  EXPECT_DOUBLE_EQ(a1.geometry[0].m_Latitude, 51.47);
  EXPECT_DOUBLE_EQ(a1.geometry[0].m_Longitude, -0.45);
  EXPECT_DOUBLE_EQ(a1.centre.m_Latitude, 51.47);
  // The radius field of 30 is stored divided by 1852, not as written.
  EXPECT_DOUBLE_EQ(a1.radius, 30.0 / 1852.0);
  EXPECT_EQ(a1.heading, 90);
  EXPECT_EQ(a1.headingTolerance, 15);
  EXPECT_TRUE(a1.area);
  EXPECT_TRUE(a1.manual);
  EXPECT_EQ(a1.priority, -2);
  EXPECT_EQ(a1.use, "ABC");
  EXPECT_TRUE(a1.allowsSchengen);
  EXPECT_FALSE(a1.allowsNonSchengen);
  // Each block is a stand name followed by two threshold texts.
  EXPECT_THAT(a1.blocks, ElementsAre(Texts{"A2", "-1", "-1"}, Texts{"A3", "-1", "-1"}, Texts{"A4", "35.999", "999"},
                                     Texts{"A5", "999", "40"}));
  EXPECT_THAT(a1.limits, ElementsAre(Texts{"A2", "35.999", "23.999", "999", "999"}, Texts{"A3", "36", "24", "40", "30"}));
  // WINGSPAN:24:36 first, then CODE:B:D.
  EXPECT_EQ(a1.minWingspan, 15);
  // CODE:B:D came after WINGSPAN:24:36, so its bounds replace both wingspan values.
  EXPECT_EQ(a1.maxWingspan, 51.999);
  EXPECT_EQ(a1.minLength, 0);
  EXPECT_EQ(a1.maxLength, 40);
  EXPECT_EQ(a1.minHeight, 5);
  EXPECT_EQ(a1.maxHeight, 15);
  EXPECT_EQ(a1.minMtow, 1000);
  EXPECT_EQ(a1.maxMtow, 80000);
  EXPECT_THAT(a1.atyp, ElementsAre("A320", "B744", "A388"));
  // A type can be both allowed and excluded; the loader keeps both lists as written.
  EXPECT_THAT(a1.notAtyp, ElementsAre("A388"));
  EXPECT_EQ(a1.wtc, "LM");
  EXPECT_EQ(a1.notWtc, "J");
  EXPECT_EQ(a1.engineType, "J");
  EXPECT_EQ(a1.notEngineType, "P");
  EXPECT_THAT(a1.callsign, ElementsAre("BAW", "EZY"));
  EXPECT_THAT(a1.notCallsign, ElementsAre("RYR"));
  EXPECT_THAT(a1.adep, ElementsAre("EG", "EI"));
  EXPECT_THAT(a1.notAdep, ElementsAre("LF"));
  EXPECT_THAT(a1.via, ElementsAre("BIG"));
  EXPECT_THAT(a1.notVia, ElementsAre("LAM"));
  EXPECT_THAT(a1.remarks, ElementsAre(Texts{"CARGO", "RMK"}, Texts{"EZY", "VIR"}));
  EXPECT_THAT(a1.notRemarks, ElementsAre(Texts{"VIP, OK"}));

  // The copy keeps shape, heading, sizes and types; routing filters start
  // again, WTC followed by a blank clears and ATYP appends.
  const Stand& copy = Stands()[1];
  EXPECT_EQ(copy.name, "A1");
  // The radius is taken from A1, so the copy stays a circle with the same size.
  EXPECT_EQ(copy.radius, a1.radius);
  EXPECT_EQ(copy.heading, 90);
  EXPECT_EQ(copy.use, "ABC");
  EXPECT_EQ(copy.maxWingspan, 51.999);
  EXPECT_EQ(copy.blocks, a1.blocks);
  // A1's BAW and EZY are gone; only the copy's own CALLSIGN value is stored.
  EXPECT_THAT(copy.callsign, ElementsAre("DLH"));
  EXPECT_THAT(copy.notCallsign, IsEmpty());
  EXPECT_THAT(copy.adep, IsEmpty());
  EXPECT_THAT(copy.via, IsEmpty());
  EXPECT_THAT(copy.remarks, IsEmpty());
  EXPECT_THAT(copy.notRemarks, IsEmpty());
  // Schengen restrictions are among the reset filters, so the copy allows both.
  EXPECT_TRUE(copy.allowsSchengen && copy.allowsNonSchengen);
  EXPECT_EQ(copy.wtc, "");
  // B752 is appended after the three types inherited from A1.
  EXPECT_THAT(copy.atyp, ElementsAre("A320", "B744", "A388", "B752"));

  // Windows-1252 name kept byte for byte; one-field and two-field vertices;
  // the centre is the middle of the box around the vertices.
  const Stand& poly = Stands()[2];
  // The literal is split so that the hex escape ends at C4; "\xC45" would read as one escape with
  // a different value.
  EXPECT_EQ(poly.name, "\xC4" "5");
  ASSERT_EQ(poly.geometry.size(), 4u);
  EXPECT_NEAR(poly.geometry[0].m_Latitude, 51.471, 1e-9);
  EXPECT_NEAR(poly.geometry[0].m_Longitude, -0.451, 1e-9);
  // A polygon stand keeps radius 0; only the circle form sets a radius.
  EXPECT_EQ(poly.radius, 0);
  EXPECT_NEAR(poly.centre.m_Latitude, 51.4705, 1e-9);
  EXPECT_NEAR(poly.centre.m_Longitude, -0.4505, 1e-9);
  EXPECT_FALSE(poly.allowsSchengen);
  EXPECT_TRUE(poly.allowsNonSchengen);
  // Without a HEADING line the heading is -1 and the tolerance is 20, the same tolerance A5 gets
  // in a later test when HEADING gives no tolerance.
  EXPECT_EQ(poly.heading, -1);
  EXPECT_EQ(poly.headingTolerance, 20);

  // SCHENGEN and NON-SCHENGEN together allow both again.
  const Stand& b1 = Stands()[3];
  EXPECT_EQ(b1.name, "B1");
  EXPECT_TRUE(b1.allowsSchengen && b1.allowsNonSchengen);
}

// A missing file is not a problem: the problem text stays empty.
TEST_F(StandsFileTest, MissingOrEmptyFileGivesNothingAndClearsAnEarlierLoad) {
  gStands.Store.Load();
  EXPECT_THAT(Stands(), IsEmpty());
  EXPECT_EQ(Problem(), "");

  LoadText("STAND:EGLL:A1:+51.47:-0.45:30\nSTANDLIST:EGLL:BAW:1:A1\n");
  ASSERT_EQ(Stands().size(), 1u);
  // An empty file must still clear both stands and stand lists from the load before.
  LoadText("");
  EXPECT_THAT(Stands(), IsEmpty());
  EXPECT_THAT(gStands.Store.standLists, IsEmpty());
  EXPECT_EQ(Problem(), "");
}

// One problem per file: the line that causes it and the exact text.
struct ProblemCase {
  // Full file text, newlines included.
  std::string file;
  // Exact expected problem; the line text inside it keeps any trailing spaces, as the "USE:  "
  // case shows.
  std::string problem;
};

const std::string kCircle = "STAND:EGLL:A1:+51.47:-0.45:30\n";

// Builds the problem table; each file is meant to produce exactly one expected message.
std::vector<ProblemCase> ProblemCases() {
  std::vector<ProblemCase> cases = {
      {"FOO\n", "Line 1 : FOO (Problem: Unidentified data)"},
      {"STAND :EGLL:A1\n", "Line 1 : STAND :EGLL:A1 (Problem: Unidentified data)"},
      {"x\n::\n", "Line 2 : :: (Problem: Unidentified data)"},
      {"GROUP:A:x\nGROUP:A:y\n", "Line 2 : GROUP:A:y (Problem: Group with this name already exists)"},
      {"STANDLIST:EGLL:BAW:1\n", "Line 1 : STANDLIST:EGLL:BAW:1 (Problem: Less than required number of data fields)"},
      {"STANDLIST:EGL:BAW:1:A1\n", "Line 1 : STANDLIST:EGL:BAW:1:A1 (Problem: ICAO code must be 4 characters)"},
      {"STANDLIST:EGLL:BAW:-5:A1\n", "Line 1 : STANDLIST:EGLL:BAW:-5:A1 (Problem: Priority points value out of limits)"},
      {"STANDLIST:EGLL:BAW:100001:A1\n",
       "Line 1 : STANDLIST:EGLL:BAW:100001:A1 (Problem: Priority points value out of limits)"},
      {"STANDLIST:EGLL:GROUP_X:1:GROUP_Y\n", "Line 1 : STANDLIST:EGLL:GROUP_X:1:GROUP_Y (Problem: Group Y not defined)"},
      {"STAND:EGLL\n", "Line 1 : STAND:EGLL (Problem: Missing required information)"},
      {"STAND:EGLL:A1:+91.0:-0.45:30\n", "Line 1 : STAND:EGLL:A1:+91.0:-0.45:30 (Problem: Invalid latitude coordinate)"},
      {"STAND:EGLL:A1:+51.47:-181:30\n", "Line 1 : STAND:EGLL:A1:+51.47:-181:30 (Problem: Invalid longitude coordinate)"},
      {"STAND:EGLL:A1:+51.47:-0.45:abc\n", "Line 1 : STAND:EGLL:A1:+51.47:-0.45:abc (Problem: Invalid stand radius)"},
      {"COPY\n", "Line 1 : COPY (Problem: No stand defined)"},
      {kCircle + "COORD:+51.47:-0.45\n", "Line 2 : COORD:+51.47:-0.45 (Problem: Stand already defined as a circle)"},
      {"STAND:EGLL:A2\nCOORD\n", "Line 2 : COORD (Problem: Missing required information)"},
      {"STAND:EGLL:A2\nCOORD:xyz\n", "Line 2 : COORD:xyz (Problem: Invalid position)"},
      {"STAND:EGLL:A2\nCOORD:+91:0\n", "Line 2 : COORD:+91:0 (Problem: Invalid latitude coordinate)"},
      {"STAND:EGLL:A2\nCOORD:+51:+190\n", "Line 2 : COORD:+51:+190 (Problem: Invalid longitude coordinate)"},
      {"HEADING\n", "Line 1 : HEADING (Problem: HEADING line without any value)"},
      {"HEADING:x\n", "Line 1 : HEADING:x (Problem: Invalid value(s))"},
      {"HEADING:400\n", "Line 1 : HEADING:400 (Problem: Invalid value(s))"},
      {"HEADING:90:181\n", "Line 1 : HEADING:90:181 (Problem: Invalid value(s))"},
      {"HEADING:-0.5\n", "Line 1 : HEADING:-0.5 (Problem: Invalid value(s))"},
      {"AREA\n", "Line 1 : AREA (Problem: No stand defined)"},
      {"MANUAL\n", "Line 1 : MANUAL (Problem: No stand defined)"},
      {"PRIORITY:1\n", "Line 1 : PRIORITY:1 (Problem: No stand defined)"},
      {kCircle + "PRIORITY\n", "Line 2 : PRIORITY (Problem: No priority number defined)"},
      {kCircle + "PRIORITY:x\n", "Line 2 : PRIORITY:x (Problem: Invalid priority number)"},
      {kCircle + "PRIORITY:-4\n", "Line 2 : PRIORITY:-4 (Problem: Invalid priority number)"},
      // A polygon of two vertices fails when the next STAND closes it, at the
      // end of the file it is named by the line that opened it, and COPY
      // refuses it too.
      {"STAND:EGLL:A2\nCOORD:+51:0\nCOORD:+51.1:0\nSTAND:EGLL:A3\n",
       "Line 4 : STAND:EGLL:A3 (Problem: Previous stand position not defined properly)"},
      {"x\nSTAND:EGLL:A2\nCOORD:+51:0\n", "Line 2 : STAND:EGLL:A2 (Problem: Previous stand position not defined properly)"},
      {"STAND:EGLL:A2\nCOPY\n", "Line 2 : COPY (Problem: Previous stand position not defined properly)"},
      // Filter and limit keywords.
      {"USE:ABC\n", "Line 1 : USE:ABC (Problem: No stand defined)"},
      {kCircle + "USE:abc\n", "Line 2 : USE:abc (Problem: USE line without any categories)"},
      {kCircle + "USE:  \n", "Line 2 : USE:   (Problem: USE line without any categories)"},
      {kCircle + "BLOCKS:A2:1000\n", "Line 2 : BLOCKS:A2:1000 (Problem: Wingspan or length value out of limits)"},
      {kCircle + "BLOCKS:A2:30:-2\n", "Line 2 : BLOCKS:A2:30:-2 (Problem: Wingspan or length value out of limits)"},
      {kCircle + "BLOCKS:A2:x\n", "Line 2 : BLOCKS:A2:x (Problem: Invalid code letter, wingspan or length value)"},
      {kCircle + "LIMITS:A2:36\n", "Line 2 : LIMITS:A2:36 (Problem: Line missing required items)"},
      {kCircle + "LIMITS:A2:36:24:40\n", "Line 2 : LIMITS:A2:36:24:40 (Problem: Line missing required items)"},
      {kCircle + "LIMITS:A2:36:0:40:30\n", "Line 2 : LIMITS:A2:36:0:40:30 (Problem: Invalid wingspan or length limit value)"},
      {kCircle + "LIMITS:A2:1000:24\n", "Line 2 : LIMITS:A2:1000:24 (Problem: Wingspan or length value out of limits)"},
      {kCircle + "LIMITS:A2:G:24\n", "Line 2 : LIMITS:A2:G:24 (Problem: Invalid code letter, wingspan or length value)"},
      {kCircle + "WINGSPAN:x\n", "Line 2 : WINGSPAN:x (Problem: Invalid wingspan value)"},
      {kCircle + "WINGSPAN:x:3\n", "Line 2 : WINGSPAN:x:3 (Problem: Invalid minimum wingspan value)"},
      {kCircle + "LENGTH:x\n", "Line 2 : LENGTH:x (Problem: Invalid length value)"},
      {kCircle + "HEIGHT:x:1\n", "Line 2 : HEIGHT:x:1 (Problem: Invalid minimum height value)"},
      {kCircle + "MTOW:1:x\n", "Line 2 : MTOW:1:x (Problem: Invalid maximum MTOW value)"},
      {kCircle + "CODE:G\n", "Line 2 : CODE:G (Problem: Invalid code letter)"},
      {kCircle + "CODE:B:g\n", "Line 2 : CODE:B:g (Problem: Invalid maximum code letter)"},
      {kCircle + "WTC:GROUP_X\n", "Line 2 : WTC:GROUP_X (Problem: Groups not available for this line type)"},
      {kCircle + "ATYP:A320,GROUP_X\n", "Line 2 : ATYP:A320,GROUP_X (Problem: Group X not defined)"},
      {kCircle + "REMARKS:GROUP_X\n", "Line 2 : REMARKS:GROUP_X (Problem: Group X not defined)"},
  };
  // A keyword alone.
  const std::pair<const char*, const char*> bare[] = {
      {"USE", "USE line without any categories"},           {"BLOCKS", "BLOCKS line without any stands"},
      {"LIMITS", "Line missing required items"},            {"WINGSPAN", "WINGSPAN line without any values"},
      {"LENGTH", "LENGTH line without any values"},         {"HEIGHT", "HEIGHT line without any values"},
      {"MTOW", "MTOW line without any values"},             {"CODE", "CODE line without any values"},
      {"ATYP", "ATYP line without any aircraft types"},     {"NOTATYP", "NOTATYP line without any aircraft types"},
      {"WTC", "WTC line without any categories"},           {"NOTWTC", "NOTWTC line without any categories"},
      {"ENGINETYPE", "ENGINETYPE line without any types"},  {"NOTENGINETYPE", "NOTENGINETYPE line without any types"},
      {"CALLSIGN", "CALLSIGN line without any callsigns"},  {"NOTCALLSIGN", "NOTCALLSIGN line without any callsigns"},
      {"ADEP", "ADEP line without any airports"},           {"NOTADEP", "NOTADEP line without any airports"},
      {"VIA", "VIA line without any airports"},             {"NOTVIA", "NOTVIA line without any airports"},
      {"REMARKS", "REMARKS line without any text"},         {"NOTREMARKS", "NOTREMARKS line without any text"},
  };
  // A keyword with no values, after kCircle, gives a keyword-specific message; the loop builds the
  // full expected text from each pair.
  for (auto [keyword, text] : bare) {
    cases.push_back({kCircle + keyword + "\n", std::string("Line 2 : ") + keyword + " (Problem: " + text + ")"});
  }
  return cases;
}

// All cases run in one test, so every LoadText must reset the previous problem. SCOPED_TRACE
// labels a failure with the file that caused it.
TEST_F(StandsFileTest, EachProblemIsReportedWithItsLineAndText) {
  for (const ProblemCase& c : ProblemCases()) {
    SCOPED_TRACE(c.file);
    LoadText(c.file);
    EXPECT_EQ(Problem(), c.problem);
  }
}

// Several bad lines in one file: only the first is reported, and loading continues past every bad
// line.
TEST_F(StandsFileTest, OnlyTheFirstProblemIsKeptAndTheRestOfTheFileIsUsed) {
  LoadText(
      "STAND:EGLL:A1:+51.47:-0.45:30\n"
      "x\n"
      "FOO\n"
      "STAND:EGLL:A2:+51.47:-0.45:abc\n"
      "HEADING:90\n"
      "AREA\n"
      "STAND:EGLL:A3:+51.47:-0.45:30\n"
      "PRIORITY:7\n"
      "HEADING:400\n"
      "STAND:EGLL:A4:+51.47:-0.45:30\r\n"
      "HEADING:360:180\r\n"
      "CODE:G:D\n"
      "ATYP:GROUP_NONE,B738\n"
      "STAND:EGLL:A5:+51.47:-0.45:30\n"
      "HEADING:90\n");
  EXPECT_EQ(Problem(), "Line 3 : FOO (Problem: Unidentified data)");
  // A2 has no valid radius: not opened, its lines change nothing stored.
  ASSERT_EQ(Stands().size(), 4u);
  EXPECT_EQ(Stands()[0].name, "A1");
  // HEADING and AREA followed the unopened A2, so they must not fall through to A1.
  EXPECT_FALSE(Stands()[0].area);

  const Stand& a3 = Stands()[1];
  // PRIORITY:7 is stored as 3, not rejected.
  EXPECT_EQ(a3.priority, 3);
  // HEADING:400 is rejected, so A3 keeps the default of -1.
  EXPECT_EQ(a3.heading, -1);

  const Stand& a4 = Stands()[2];
  // 360 and 180 are accepted as the top values, while 400 and a tolerance of 181 are refused; the
  // CRLF lines mid-file parse too.
  EXPECT_EQ(a4.heading, 360);
  EXPECT_EQ(a4.headingTolerance, 180);
  EXPECT_EQ(a4.minWingspan, 0);  // the bad minimum letter leaves it, the
  EXPECT_EQ(a4.maxWingspan, 51.999);  // maximum still applies
  // The undefined group is a problem, yet B738 on the same line is still stored.
  EXPECT_THAT(a4.atyp, ElementsAre("B738"));

  EXPECT_EQ(Stands()[3].heading, 90);
  EXPECT_EQ(Stands()[3].headingTolerance, 20);
}

// Conversion stops at the first bad field, and fields already converted keep their new values.
TEST_F(StandsFileTest, ValuesBeforeAFailedConversionStay) {
  LoadText(kCircle + "WINGSPAN:24:x\nSTAND:EGLL:B:+51.47:-0.45:30\nCODE:G:D\n");
  EXPECT_EQ(Problem(), "Line 2 : WINGSPAN:24:x (Problem: Invalid maximum wingspan value)");
  ASSERT_EQ(Stands().size(), 2u);
  EXPECT_EQ(Stands()[0].minWingspan, 24);
  EXPECT_EQ(Stands()[0].maxWingspan, 999.9);

  LoadText(kCircle + "CODE:G:D\n");
  EXPECT_EQ(Problem(), "Line 2 : CODE:G:D (Problem: Invalid minimum code letter)");
  // Alone, CODE:G:D reports the minimum letter, and the maximum from D still lands as 51.999.
  EXPECT_EQ(Stands()[0].maxWingspan, 51.999);
}

// COORD lines after a circle stand are problems and add no vertices, so the circle keeps its
// single point.
TEST_F(StandsFileTest, CircleKeepsItsShapeWhenCoordLinesFollow) {
  LoadText(kCircle + "COORD:+51.48:-0.45\nCOORD:+51.48:-0.46\nCOORD:+51.49:-0.46\n");
  ASSERT_EQ(Stands().size(), 1u);
  EXPECT_EQ(Stands()[0].geometry.size(), 1u);
}

// Thresholds of -1, or a missing one, become 999. A group is only usable after its GROUP line, and
// blank entries are dropped.
TEST_F(StandsFileTest, BlocksAndLimitsNormaliseTheirThresholds) {
  LoadText(kCircle +
           "BLOCKS:A2:-1\n"
           "BLOCKS:GROUP_N\n"
           "GROUP:N:B1: :B2\n"
           "BLOCKS:GROUP_N, ,C1:-1:40\n"
           "LIMITS:A2:-1:F\n");
  EXPECT_EQ(Problem(), "Line 3 : BLOCKS:GROUP_N (Problem: Group N not defined)");
  ASSERT_EQ(Stands().size(), 1u);
  // The group expands to B1 and B2, its blank member and the list's blank entry are dropped, and
  // 40 applies to every stand on the line.
  EXPECT_THAT(Stands()[0].blocks, ElementsAre(Texts{"A2", "999", "999"}, Texts{"B1", "999", "40"},
                                              Texts{"B2", "999", "40"}, Texts{"C1", "999", "40"}));
  // -1 becomes 999, the letter F becomes 79.999, and the two missing values are filled with 999.
  EXPECT_THAT(Stands()[0].limits, ElementsAre(Texts{"A2", "999", "79.999", "999", "999"}));
}

}  // namespace
