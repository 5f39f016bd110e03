/*
 * Loads the reference tables from a fresh data folder and checks both the tables and the messages:
 * aircraft types from JSON, airline callsigns from two tab-separated files, operator info, and the
 * stands and symbols files. The aircraft, airline and operator loaders store their messages in
 * gStands; LoadReferenceTables returns those three loaders' messages in loader order, while
 * LoadStandsFile and LoadSymbolsFile each return one message, empty when all is well. A later load
 * leaves only its own messages, and a missing file is treated differently from table to table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data_folder.h"
#include "stands/reference_tables.h"
#include "stands/stands_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class ReferenceTablesTest : public DataFolderTest {};

TEST_F(ReferenceTablesTest, AircraftTypesAreReadWithTheirChecks) {
  // The expected messages show the checks run per entry in a fixed order: wingspan before
  // description, then length, height and MTOW.
  CopyFixture("ICAO_Aircraft.json", "ICAO_Aircraft.json");
  AircraftTypeDb::Load();
  const std::string prefix = "File ICAO_Aircraft.json contains invalid data: ";
  EXPECT_THAT(gStands.AircraftTypeMessages,
              ElementsAre(prefix + "Wingspan out of range for type BAD1",
                          prefix + "Description contains undefined characters for type BAD1",
                          prefix + "Fuselage length out of range for type BAD2", prefix + "Height out of range for type BAD2",
                          prefix + "MTOW out of range for type BAD2"));
  const auto& db = gShared.AircraftTypeDb;
  // Five types remain: A320, B77L, EC35, H47 and BAD1; BAD2 has no entry that passes.
  ASSERT_EQ(db.size(), 5u);

  // The first valid entry of a type wins, silently.
  const AircraftType& a320 = db.at("A320");
  EXPECT_EQ(a320.WTC, 'M');
  EXPECT_EQ(a320.WTG, 'D');
  EXPECT_EQ(a320.RECAT_EU, 'D');
  EXPECT_EQ(a320.Use, "AC");
  // Compared exactly, so parsing must yield the same double as the literal.
  EXPECT_EQ(a320.wingspan, 35.8);
  EXPECT_EQ(a320.length, 37.57);
  EXPECT_EQ(a320.height, 11.76);
  EXPECT_EQ(a320.MTOW, 78000);
  EXPECT_EQ(a320.IATA, "320");
  EXPECT_EQ(a320.IATA_cargo, "320");

  // A spelled-out category and a number written as text leave the defaults;
  // a cargo code alone fills both codes.
  const AircraftType& b77l = db.at("B77L");
  // '?' and 0 are the defaults left when a field is not in the accepted form.
  EXPECT_EQ(b77l.WTC, '?');
  EXPECT_EQ(b77l.WTG, '?');
  EXPECT_EQ(b77l.wingspan, 0);
  EXPECT_EQ(b77l.IATA, "77X");
  EXPECT_EQ(b77l.IATA_cargo, "77X");

  // A helicopter description adds H unless H or I is there already.
  EXPECT_EQ(db.at("EC35").Use, "H");
  EXPECT_EQ(db.at("EC35").IATA, "EC5");
  EXPECT_EQ(db.at("EC35").IATA_cargo, "ECF");
  EXPECT_EQ(db.at("H47").Use, "I");

  // Rejected for its range, the type is taken from its next entry.
  EXPECT_EQ(db.at("BAD1").wingspan, 30);
  EXPECT_EQ(db.count("BAD2"), 0u);
}

TEST_F(ReferenceTablesTest, AnUnreadableAircraftTypeFileGivesOneMessageAndAnEmptyTable) {
  // This seeded entry shows the table is emptied even when the file cannot be parsed.
  gShared.AircraftTypeDb["OLD"] = AircraftType{};
  // A trailing comma, an object instead of an array, an empty file and text after the array each
  // fail the parse.
  const std::string files[] = {"[{\"ICAO\": \"A320\",}", "{\"ICAO\": \"A320\"}", "", "[{\"ICAO\": \"A320\"}] x"};
  for (const std::string& text : files) {
    SCOPED_TRACE(text);
    Write("ICAO_Aircraft.json", text);
    AircraftTypeDb::Load();
    EXPECT_THAT(gStands.AircraftTypeMessages, ElementsAre("Plugin data failure : Unable to parse ICAO_Aircraft.json"));
    EXPECT_THAT(gShared.AircraftTypeDb, IsEmpty());
  }
  std::filesystem::remove(Folder() / "ICAO_Aircraft.json");
  // A missing aircraft file gives no message, unlike one that will not parse.
  AircraftTypeDb::Load();
  EXPECT_THAT(gStands.AircraftTypeMessages, IsEmpty());
}

TEST_F(ReferenceTablesTest, AirlinesFromBothFilesFirstEntryWins) {
  // BAW's later duplicate is ignored, EZYX is too long, RYR and DLH have no third field, and the
  // AFR line still yields AIRFRANS despite its empty fields; bytes outside ASCII are kept
  // unchanged.
  Write("ICAO_Airlines.txt",
        "BAW\tBritish Airways\tSPEEDBIRD\tUnited Kingdom\r\n"
        "BAW\tDuplicate\tOTHER\r\n"
        "EZYX\tToo long\tEASY\r\n"
        "RYR\tRyanair\r\n"
        "AFR\t\t\tAir France\t\tAIRFRANS\r\n"
        "DLH\n"
        "\xC4LH\tNamed \xC4\tSPR\xC4" "CH\n");
  // The virtual file only adds codes not seen yet, so BAW keeps its first callsign and VIR is
  // added.
  Write("ICAO_Airlines_Virtual.txt", "BAW\tVirtual\tVIRTUAL\nVIR\tVirgin\tVIRGIN\n");
  AirlineCallsigns::Load();
  EXPECT_EQ(gStands.AirlineCallsignMessage, "");
  EXPECT_THAT(gStands.AirlineCallsigns,
              UnorderedElementsAre(Pair("BAW", "SPEEDBIRD"), Pair("AFR", "AIRFRANS"), Pair("\xC4LH", "SPR\xC4" "CH"),
                                   Pair("VIR", "VIRGIN")));
}

TEST_F(ReferenceTablesTest, AirlinesFollowALoneFileNameWhileTheTableIsEmpty) {
  std::filesystem::create_directories(Folder() / "data");
  // A lone file name is followed only while the table is still empty: ICAO_Airlines.txt gives way
  // to callsigns.txt, so its EZY line is never read, and the name after BAW's entry is ignored.
  Write("data/callsigns.txt", "BAW\tBritish Airways\tSPEEDBIRD\n.\\data\\more.txt\n");
  Write("ICAO_Airlines.txt", ".\\data\\callsigns.txt\nEZY\tEasy\tEASY\n");
  AirlineCallsigns::Load();
  EXPECT_EQ(gStands.AirlineCallsignMessage, "");
  EXPECT_THAT(gStands.AirlineCallsigns, UnorderedElementsAre(Pair("BAW", "SPEEDBIRD")));

  // A named file without airline lines, then one that does not open: the
  // second file's message replaces the first's.
  Write("data/empty.txt", "nothing here\n");
  Write("ICAO_Airlines.txt", ".\\data\\empty.txt\n");
  Write("ICAO_Airlines_Virtual.txt", ".\\data\\missing.txt\n");
  AirlineCallsigns::Load();
  EXPECT_EQ(gStands.AirlineCallsignMessage,
            "Unable to open external callsign data file (" + gShared.PluginDirectory + ".\\data\\missing.txt)");

  // With the virtual file gone, the message about the first file's empty target shows instead.
  std::filesystem::remove(Folder() / "ICAO_Airlines_Virtual.txt");
  AirlineCallsigns::Load();
  EXPECT_EQ(gStands.AirlineCallsignMessage,
            "External callsign data file (" + gShared.PluginDirectory + ".\\data\\empty.txt) does not contain callsign data");
  EXPECT_THAT(gStands.AirlineCallsigns, IsEmpty());
}

TEST_F(ReferenceTablesTest, OperatorsAreCheckedAndReportedInOrder) {
  // Lines starting with // or ; are skipped, a third field is ignored, and a line of tabs alone
  // gives no message; only Civ, Mil and CP are accepted, so lower-case mil is refused.
  Write("AXpluginOperatorInfo.txt",
        "// operators\r\n"
        "; more\r\n"
        "BAW\tCiv\r\n"
        "RFR\tMil\textra\r\n"
        "CGO\tCP\r\n"
        "XYZ\r\n"
        "NAF\tmil\r\n"
        "BAW\tMil\r\n"
        "ABC\tCZ\r\n"
        "\t\t\t\r\n");
  OperatorInfo::Load();
  const std::string file = "File AXpluginOperatorInfo.txt contains ";
  EXPECT_THAT(gStands.OperatorInfoMessages,
              ElementsAre(file + "invalid data: No data for operator XYZ", file + "invalid data for operator NAF",
                          file + "more than one entry for operator BAW", file + "invalid data for operator ABC"));
  // The first BAW entry is kept; entries that drew a message are left out.
  EXPECT_THAT(gStands.OperatorInfo, UnorderedElementsAre(Pair("BAW", "Civ"), Pair("RFR", "Mil"), Pair("CGO", "CP")));

  std::filesystem::remove(Folder() / "AXpluginOperatorInfo.txt");
  // A missing operator file empties the table and gives no message.
  OperatorInfo::Load();
  EXPECT_THAT(gStands.OperatorInfo, IsEmpty());
  EXPECT_THAT(gStands.OperatorInfoMessages, IsEmpty());
}

TEST_F(ReferenceTablesTest, StartUpMessagesComeInLoaderOrderWithTheirFileNames) {
  Write("ICAO_Aircraft.json", "[{\"ICAO\": \"X1\", \"MTOW\": -1}]");
  // The named path is joined to the plugin directory as written, forward slash included.
  Write("ICAO_Airlines.txt", "./none.txt\n");
  Write("AXpluginOperatorInfo.txt", "NAF\tmil\n");
  Write("AXpluginStands.txt", "FOO\n");
  Write("AXpluginSymbols.txt", "SYMBOL:GND_SSR\n");
  EXPECT_THAT(LoadReferenceTables(),
              ElementsAre("File ICAO_Aircraft.json contains invalid data: MTOW out of range for type X1",
                          "Unable to open external callsign data file (" + gShared.PluginDirectory + "./none.txt)",
                          "File AXpluginOperatorInfo.txt contains invalid data for operator NAF"));
  EXPECT_EQ(LoadStandsFile(), "File AXpluginStands.txt contains bad information: Line 1 : FOO (Problem: Unidentified data)");
  EXPECT_EQ(LoadSymbolsFile(), "File AXpluginSymbols.txt contains bad information: Symbol \"GND_SSR\" has no data defined.");

  // An empty stands file is accepted without a message.
  Write("AXpluginStands.txt", "");
  EXPECT_EQ(LoadStandsFile(), "");
}

// A file that exists but is refused is named, and every table keeps what an
// earlier load gave it; a missing stands or symbols file is named too.
TEST_F(ReferenceTablesTest, ARefusedFileLeavesEveryTableAsItWas) {
  Write("ICAO_Aircraft.json", "[{\"ICAO\": \"A320\", \"Wingspan\": 35.8}]");
  Write("ICAO_Airlines.txt", "BAW\tBritish Airways\tSPEEDBIRD\n");
  Write("AXpluginOperatorInfo.txt", "NAF\tMil\n");
  Write("AXpluginStands.txt", "STAND:EGLL:A1:+51.47:-0.45:30\n");
  Write("AXpluginSymbols.txt", "SYMBOL:GND_SSR\nMOVETO:0:0\n");
  EXPECT_THAT(LoadReferenceTables(), IsEmpty());
  EXPECT_EQ(LoadStandsFile(), "");
  EXPECT_EQ(LoadSymbolsFile(), "");

  // Each file is replaced by a folder of the same name, which every loader refuses before reading.
  for (const char* name : {"ICAO_Aircraft.json", "ICAO_Airlines.txt", "AXpluginOperatorInfo.txt",
                           "AXpluginStands.txt", "AXpluginSymbols.txt"}) {
    std::filesystem::remove(Folder() / name);
    std::filesystem::create_directory(Folder() / name);
  }
  const std::string folder = ": it is not a regular file";
  EXPECT_THAT(LoadReferenceTables(), ElementsAre("File ICAO_Aircraft.json cannot be read" + folder,
                                                 "File ICAO_Airlines.txt cannot be read" + folder,
                                                 "File AXpluginOperatorInfo.txt cannot be read" + folder));
  EXPECT_EQ(LoadStandsFile(), "File AXpluginStands.txt cannot be read" + folder);
  EXPECT_EQ(LoadSymbolsFile(), "File AXpluginSymbols.txt cannot be read" + folder);
  EXPECT_TRUE(gShared.AircraftTypeDb.contains("A320"));
  EXPECT_TRUE(gStands.AirlineCallsigns.contains("BAW"));
  EXPECT_TRUE(gStands.OperatorInfo.contains("NAF"));
  EXPECT_EQ(gStands.Store.stands.size(), 1u);
  EXPECT_FALSE(gStands.TargetSymbols.Of(SymbolKind::GND_SSR).empty());

  for (const char* name : {"AXpluginStands.txt", "AXpluginSymbols.txt"}) std::filesystem::remove(Folder() / name);
  // Unlike a refused one, a missing stands file clears the stands, and it is reported, whereas
  // missing aircraft and operator files give no message.
  EXPECT_EQ(LoadStandsFile(), "File AXpluginStands.txt not found");
  EXPECT_EQ(LoadSymbolsFile(), "File AXpluginSymbols.txt not found");
  EXPECT_TRUE(gStands.Store.stands.empty());
}

// An external callsign file that is a device is refused, not read forever.
TEST_F(ReferenceTablesTest, AnExternalCallsignDeviceIsRefused) {
  Write("ICAO_Airlines.txt", "/dev/zero\n");
  // The reason is appended to the usual open-failure message, with the path as written.
  EXPECT_THAT(LoadReferenceTables(),
              ElementsAre("Unable to open external callsign data file (/dev/zero): it is not a regular file"));
}

}  // namespace
