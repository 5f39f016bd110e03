/*
 * Tests the METAR decoder in four ways. Table cases compare each decoded field of DecodeMetar with
 * an expected MetarReport. DecodeMetarInto must keep a station's stored report when a new one
 * lacks wind or a valid pressure, and must store a changed pressure negated until it is set
 * positive again. OnMetarReceived must write into gShared and pass over null arguments. A corpus
 * read from a fixture file is decoded whole and cut at every length, and each result must hold the
 * ranges checked by ExpectInvariants.
 */
#include "shared/metar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "shared/state.h"

// Equality and printing for CloudLayer let EXPECT_EQ compare whole layer vectors and show a
// failing layer as ("text", height).
bool operator==(const CloudLayer& a, const CloudLayer& b) { return a.text == b.text && a.height == b.height; }
void PrintTo(const CloudLayer& c, std::ostream* os) { *os << "(\"" << c.text << "\", " << c.height << ")"; }

// The expected reports name only the fields that differ from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The expected report leaves rawText empty because the test compares got.rawText with `metar`
// directly.
struct DecodeCase {
  std::string metar;
  MetarReport want;  // rawText is taken from `metar`
};

// Patterns these cases fix: '-' gives "FBL ", '+' gives "HVY " and no sign gives "MOD "; 9999
// reads "> 10000 M", 0800 reads " 800 M" with a leading blank, and 0000 reads "< 50 M". Cloud
// heights are hundreds of feet, so BKN030 is 3000, and layers are listed highest first. Without a
// V group the sector equals the direction, so 15011KT gives 150 to 150. KT leaves windUnit at its
// default, MPS gives 1 and KMH gives 2. A-groups keep their digits, so A2939 is 2939.
const std::vector<DecodeCase> kDecodeCases = {
    {"EGLL 121250Z 24015G28KT 210V280 9999 -RA FEW012 BKN030 12/09 Q1013 NOSIG",
     {.windDirection = 240, .windSpeed = 15, .windGust = 28, .windVariableFrom = 210, .windVariableTo = 280,
      .visibility = "> 10000 M", .weather = {"FBL RA"}, .clouds = {{"BKN ", 3000}, {"FEW ", 1200}}, .qnh = 1013}},
    // Calm and variable wind leave the sector at 0; layers after CAVOK go in front of it.
    {"LFPG 121200Z VRB02KT CAVOK FEW030 Q1020",
     {.windDirection = 0, .windSpeed = 2, .visibility = "CAVOK", .clouds = {{"FEW ", 3000}, {"CAVOK", -1}},
      .qnh = 1020}},
    {"LFPO 121200Z 00000KT 9999 SKC Q1021", {.windDirection = 0, .windSpeed = 0, .visibility = "> 10000 M", .qnh = 1021}},
    // Missing wind; NSC keeps the weather after it out and is dropped at the end.
    {"EDDM 121200Z /////KT 4000 1500SW NSC RA Q0999",
     {.windDirection = -1, .windSpeed = -1, .visibility = "4000 M", .minimumVisibility = "SW 1500 M", .qnh = 999}},
    {"UUEE 121200Z 31005G//MPS 280V350 0800 R27/0600V1000U R27L/P2000N R09/M0050FT R09/0400 FG VV002 M01/M01 Q1005",
     {.windDirection = 310, .windSpeed = 5, .windUnit = 1, .windGust = -1, .windVariableFrom = 280,
      .windVariableTo = 350, .rvrRaw = {{"27", "0600U"}, {"27L", "P2000N"}, {"09", "0400"}},
      .rvrText = {{"27", "600-1000 M"}, {"27L", "> 2000 M"}, {"09", "400 M"}}, .visibility = " 800 M",
      .clouds = {{"VV", 200}}, .qnh = 1005}},
    {"CYRB 030346Z 15011KT 3/8SM R35/3500VP6000FT R17/M0600FT -DZSN FG OVC002 00/M00 A2939 RMK FG6ST2",
     {.windDirection = 150, .windSpeed = 11, .windVariableFrom = 150, .windVariableTo = 150,
      .rvrRaw = {{"35", "3500"}, {"17", "M0600FT"}}, .rvrText = {{"35", "3500->6000 FT"}, {"17", "< 600 FT"}},
      .visibility = "3/8 SM", .weather = {"FBL DZSN"}, .clouds = {{"OVC ", 200}}, .qnh = 2939}},
    {"KJFK 121251Z 00000KT 1 1/2SM +TSRA BR BKN008 OVC015CB 18/17 A2992 RMK AO2",
     {.windDirection = 0, .windSpeed = 0, .visibility = "1 1/2 SM", .weather = {"HVY TSRA"},
      .clouds = {{"OVC CB ", 1500}, {"BKN ", 800}}, .qnh = 2992}},
    {"KXYZ 121251Z 18020KMH P6SM -SHSN FEW250TCU A3001",
     {.windDirection = 180, .windSpeed = 20, .windUnit = 2, .windVariableFrom = 180, .windVariableTo = 180,
      .visibility = "> 6 SM", .weather = {"FBL SHSN"}, .clouds = {{"FEW TCU ", 25000}}, .qnh = 3001}},
    // Blowing snow is not weather; four weather groups keep the first three.
    {"CYXX 121200Z 27015KT M1/4SM -SN +RA -BLSN DZ SHGS A2950",
     {.windDirection = 270, .windSpeed = 15, .windVariableFrom = 270, .windVariableTo = 270,
      .visibility = "< 1/4 SM", .weather = {"FBL SN", "HVY RA", "MOD DZ"}, .qnh = 2950}},
    // Five layers keep the four lowest, highest first.
    {"EGLL 121250Z 24015KT 9999 FEW010 SCT020 BKN030 BKN040 OVC050 Q1013",
     {.windDirection = 240, .windSpeed = 15, .windVariableFrom = 240, .windVariableTo = 240,
      .visibility = "> 10000 M", .clouds = {{"BKN ", 4000}, {"BKN ", 3000}, {"SCT ", 2000}, {"FEW ", 1000}},
      .qnh = 1013}},
    {"ENXX 121200Z 09010KT 0000 6000S ///015CB ////// Q1000",
     {.windDirection = 90, .windSpeed = 10, .windVariableFrom = 90, .windVariableTo = 90, .visibility = "< 50 M",
      .minimumVisibility = "S 6000 M", .clouds = {{"CB ", 1500}}, .qnh = 1000}},
    // Overlong digit runs never match: the first wind group, the RVR and the
    // sector are passed over; Q2000 and A2000 are not pressure groups.
    {"XXXX 24099999999999KT 99999999999999KT 24010KT 240V99999 R27/99999999999 9999 Q2000 A2000 Q1013 Q1020",
     {.windDirection = 240, .windSpeed = 10, .windVariableFrom = 240, .windVariableTo = 240,
      .visibility = "> 10000 M", .qnh = 1013}},
};

// Each field is checked on its own, so a failure names the field, and SCOPED_TRACE names the
// report it came from.
TEST(MetarDecode, DecodesGroupsIntoFields) {
  for (const DecodeCase& c : kDecodeCases) {
    SCOPED_TRACE(c.metar);
    const MetarReport got = DecodeMetar(c.metar);
    const MetarReport& want = c.want;
    EXPECT_EQ(got.rawText, c.metar);
    EXPECT_EQ(got.windDirection, want.windDirection);
    EXPECT_EQ(got.windSpeed, want.windSpeed);
    EXPECT_EQ(got.windUnit, want.windUnit);
    EXPECT_EQ(got.windGust, want.windGust);
    EXPECT_EQ(got.windVariableFrom, want.windVariableFrom);
    EXPECT_EQ(got.windVariableTo, want.windVariableTo);
    EXPECT_EQ(got.rvrRaw, want.rvrRaw);
    EXPECT_EQ(got.rvrText, want.rvrText);
    EXPECT_EQ(got.visibility, want.visibility);
    EXPECT_EQ(got.minimumVisibility, want.minimumVisibility);
    EXPECT_EQ(got.weather, want.weather);
    EXPECT_EQ(got.clouds, want.clouds);
    EXPECT_EQ(got.qnh, want.qnh);
  }
}

// A valid report is stored first; each rejected text that follows must leave that stored report
// and its pressure untouched.
TEST(MetarDecode, ReportsWithoutWindOrPressureAreNotStored) {
  MetarReportMap reports;
  DecodeMetarInto(reports, "EGLL", "EGLL 121250Z 24015KT 9999 Q1013");
  // ASSERT rather than EXPECT, because the reports.at calls below would throw if the station were
  // missing.
  ASSERT_EQ(reports.count("EGLL"), 1u);
  for (const char* text : {"EGLL 121320Z 9999 FEW010 Q1009",        // no wind group
                           "EGLL 121320Z 24015KT 9999 FEW010",       // no pressure group
                           "EGLL 121320Z 24015KT 9999 Q2000",        // pressure out of range
                           "EGLL 121320Z Q1009 24015KT 9999 NOSIG",  // pressure before the wind
                           ""}) {
    SCOPED_TRACE(text);
    DecodeMetarInto(reports, "EGLL", text);
    EXPECT_EQ(reports.at("EGLL").rawText, "EGLL 121250Z 24015KT 9999 Q1013");
    EXPECT_EQ(reports.at("EGLL").qnh, 1013);
  }
  // A2000 is rejected as well, and with no earlier report to keep, the station never appears.
  DecodeMetarInto(reports, "LFPG", "LFPG 121200Z 24010KT 9999 A2000");
  EXPECT_EQ(reports.count("LFPG"), 0u);
}

// Worked sequence: 1013 first is stored positive and stays so when repeated; 1012 differs and is
// stored as -1012, and a repeat of 1012 keeps it negative; after the stored value is set to 1012,
// the same 1012 stays positive; A2992 differs again and gives -2992.
TEST(MetarDecode, ChangedPressureStaysNegativeUntilAcknowledged) {
  MetarReportMap reports;
  // Wind and visibility are fixed, so only the pressure group changes; the lambda returns what was
  // stored for the station.
  const auto store = [&](const char* q) {
    DecodeMetarInto(reports, "EDDF", std::string("EDDF 121250Z 24015KT 9999 ") + q);
    return reports.at("EDDF").qnh;
  };
  EXPECT_EQ(store("Q1013"), 1013);  // first report of a station
  EXPECT_EQ(store("Q1013"), 1013);
  EXPECT_EQ(store("Q1012"), -1012);
  EXPECT_EQ(store("Q1012"), -1012);
  reports.at("EDDF").qnh = 1012;  // acknowledged in the QNH window
  EXPECT_EQ(store("Q1012"), 1012);
  EXPECT_EQ(store("A2992"), -2992);
}

// The shared state is reset before and after, so no report leaks into other tests; the null call
// must add nothing, leaving one entry.
TEST(MetarDecode, CallbackStoresIntoSharedState) {
  ResetSharedState();
  OnMetarReceived("EGKK", "EGKK 121250Z 24015KT 9999 Q1013");
  OnMetarReceived(nullptr, nullptr);
  ASSERT_EQ(gShared.MetarReports.size(), 1u);
  EXPECT_EQ(gShared.MetarReports.at("EGKK").qnh, 1013);
  ResetSharedState();
}

// Ranges each decoded report must keep. -1 marks a missing direction, speed or gust. Weather holds
// at most three groups, each with an intensity prefix. Clouds hold at most four layers, each -1 or
// a multiple of 100 up to 99900. Pressure is 0, under 2000, or between 2000 and 4000. A minimum
// visibility needs a visibility. The RVR raw and text maps share their runways, and every text
// ends in a unit.
void ExpectInvariants(const MetarReport& r) {
  EXPECT_TRUE(r.windUnit >= 0 && r.windUnit <= 2) << r.windUnit;
  EXPECT_TRUE(r.windDirection >= -1 && r.windDirection <= 999) << r.windDirection;
  EXPECT_GE(r.windSpeed, -1);
  EXPECT_GE(r.windGust, -1);
  EXPECT_LE(r.weather.size(), 3u);
  for (const std::string& w : r.weather)
    EXPECT_TRUE(w.starts_with("FBL ") || w.starts_with("HVY ") || w.starts_with("MOD ")) << w;
  EXPECT_LE(r.clouds.size(), 4u);
  for (const CloudLayer& c : r.clouds)
    EXPECT_TRUE(c.height == -1 || (c.height >= 0 && c.height <= 99900 && c.height % 100 == 0)) << c.height;
  // The magnitude is taken because a changed pressure is stored negated.
  const int q = r.qnh < 0 ? -r.qnh : r.qnh;
  EXPECT_TRUE(q == 0 || (q < 2000) || (q > 2000 && q < 4000)) << r.qnh;
  EXPECT_TRUE(r.minimumVisibility.empty() || !r.visibility.empty());
  EXPECT_EQ(r.rvrRaw.size(), r.rvrText.size());
  for (const auto& [runway, text] : r.rvrText) {
    EXPECT_EQ(r.rvrRaw.count(runway), 1u) << runway;
    EXPECT_TRUE(text.ends_with(" M") || text.ends_with(" FT")) << text;
  }
}

TEST(MetarDecode, CorpusKeepsInvariants) {
  // Binary mode keeps the '\r' of CRLF lines so that it can be stripped by hand below.
  std::ifstream in("tests/shared/fixtures/metar-corpus.txt", std::ios::binary);
  ASSERT_TRUE(in) << "tests/shared/fixtures/metar-corpus.txt (relative to the project root)";
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  // At least 400 lines are required, so an empty or cut fixture fails here instead of passing
  // trivially.
  ASSERT_GE(lines.size(), 400u);

  MetarReportMap reports;
  std::size_t withPressure = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const MetarReport r = DecodeMetar(line);
    EXPECT_EQ(r.rawText, line);
    ExpectInvariants(r);
    withPressure += r.qnh > 0;
    // Each corpus line must carry the station in the four bytes from offset 6.
    const std::string station = line.substr(6, 4);
    DecodeMetarInto(reports, station, line);
    // A report with a positive pressure must replace what is stored; its pressure may be negated
    // if it changed, but the raw text must be this line.
    if (r.qnh > 0) {
      EXPECT_EQ(reports.at(station).rawText, line);
    }
    // Every cut of the report decodes safely too.
    for (std::size_t n = 1; n < line.size(); ++n) ExpectInvariants(DecodeMetar(std::string_view(line).substr(0, n)));
  }
  // At least 80% of the lines must carry a usable pressure, e.g. 320 of 400.
  EXPECT_GE(withPressure, lines.size() * 8 / 10);
  // Reports without pressure are never stored, so no stored entry can hold 0.
  for (const auto& [station, r] : reports) EXPECT_NE(r.qnh, 0) << station;
}

}  // namespace
