#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "stands/aircraft_type_text.h"

namespace {

using namespace std::string_literals;

bool SameNumber(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameType(const AircraftType& a, const AircraftType& b) {
  return SameNumber(a.wingspan, b.wingspan) && SameNumber(a.length, b.length) && SameNumber(a.height, b.height) &&
         SameNumber(a.MTOW, b.MTOW) && a.WTC == b.WTC && a.WTG == b.WTG && a.RECAT_EU == b.RECAT_EU &&
         a.Use == b.Use && a.IATA == b.IATA && a.IATA_cargo == b.IATA_cargo;
}

// Reads `text` both ways and expects the same table and messages.
void ExpectSameReading(const std::string& text) {
  AircraftTypeTable plain;
  AircraftTypeTable library;
  std::vector<std::string> plainMessages;
  std::vector<std::string> libraryMessages;
  ReadAircraftTypeText(text, plain, plainMessages, true);
  ReadAircraftTypeText(text, library, libraryMessages, false);
  EXPECT_EQ(plainMessages, libraryMessages) << text;
  ASSERT_EQ(plain.size(), library.size()) << text;
  for (const auto& [icao, type] : library) {
    ASSERT_TRUE(plain.contains(icao)) << text;
    EXPECT_TRUE(SameType(plain.at(icao), type)) << icao << " in " << text;
  }
}

bool PlainReaderTakes(const std::string& text) {
  std::vector<AircraftTypeMembers> objects;
  return ReadPlainAircraftTypeText(text, objects);
}

// Texts the plain reader takes: what it reads must be what the library reads.
TEST(AircraftTypeTextTest, ThePlainReaderReadsAsTheLibraryDoes) {
  const std::vector<std::string> texts = {
      "// types\r\n[\r\n  {\r\n    \"ICAO\": \"A320\",\r\n    \"WTC\": \"M\",\r\n    \"Wingspan\": 35.8,\r\n"
      "    \"MTOW\": 78000\r\n  }\r\n]\r\n",
      // A later member of the same name wins, also when its kind differs.
      R"([{"ICAO": "A1", "Wingspan": 30, "Wingspan": 40}, {"ICAO": "A2", "IATA": "X", "IATA": 5}])",
      // "-0" is the integer 0, "-0.0" keeps its sign; exponents and fractions.
      R"([{"ICAO": "Z1", "Wingspan": -0, "Length": -0.0, "Height": 1.5e1, "MTOW": 12E+3}])",
      R"([{"ICAO": "N1", "MTOW": 18446744073709551616}, {"ICAO": "N2", "Height": 0.1e-2}])",
      // Single values and members of other kinds are passed over.
      R"(["B738", 12, true, null, {}, {"ICAO": 737}, {"ICAO": "C1", "WTC": false, "Use": null}])",
      // Well-formed UTF-8 is kept byte for byte; comments after the array.
      "[{\"ICAO\": \"D1\", \"Manufacturer\": \"A\xC3\xA9rospatiale \xE2\x82\xAC \xF0\x9F\x9B\xA9\", "
      "\"IATA\": \"\xC3\xA9\"}] // end",
      "[]",
      " \t\n[ ] \r\n",
      // Range and usage checks give their messages in order.
      R"([{"ICAO": "B1", "Wingspan": 1000, "Use": "AZ"}, {"ICAO": "B1", "Wingspan": 30, "Description": "H2T"}])",
  };
  for (const std::string& text : texts) {
    EXPECT_TRUE(PlainReaderTakes(text)) << text;
    ExpectSameReading(text);
  }
}

// Everything else goes to the library, which takes some of it and refuses
// the rest; either way the load is the library's.
TEST(AircraftTypeTextTest, OtherFormsAreLeftToTheLibrary) {
  const std::vector<std::string> texts = {
      R"([{"ICAO": "E\u0031"}])",                      // an escape
      "[/* block */ {\"ICAO\": \"E2\"}]",               // a block comment
      "\xEF\xBB\xBF[{\"ICAO\": \"E3\"}]",               // a byte-order mark
      R"([{"ICAO": "E4", "Sizes": [1, 2]}])",           // a nested value
      R"([[{"ICAO": "E5"}]])",                          // an array inside
      "[{\"ICAO\": \"E6\", \"Name\": \"caf\xE9\"}]",    // Windows-1252, not UTF-8
      "[{\"ICAO\": \"E7\", \"Name\": \"\xED\xA0\x80\"}]",  // a surrogate
      "[{\"ICAO\": \"E8\", \"Name\": \"\xC0\xAF\"}]",   // an overlong form
      R"([{"ICAO": "E9", "MTOW": 01}])",                // a leading zero
      R"([{"ICAO": "F1", "MTOW": 1e999}])",             // beyond a double
      R"([{"ICAO": "F2", "MTOW": 1.}])",
      R"([{"ICAO": "F3"},])",                           // a trailing comma
      R"([{"ICAO": "F4"}] x)",
      R"({"ICAO": "F5"})",                              // not an array
      "[{\"ICAO\": \"F6\"}] // a NUL \0 in a comment"s,
      "[{\"ICAO\": \"F7\"}",
      "",
  };
  for (const std::string& text : texts) {
    EXPECT_FALSE(PlainReaderTakes(text)) << text;
    ExpectSameReading(text);
  }
}

}  // namespace
