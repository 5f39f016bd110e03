/*
 * Table tests for two parsers that return a CPosition. ParseCoordinate reads grid names and forms
 * with hemisphere letters. It gives latitude 91 and longitude 0 for any text it refuses or whose
 * value is out of range. ParseLatLon reads the latitude and longitude from separate texts and
 * marks each failure on its own: 91 for the latitude and 181 for the longitude. A bad latitude
 * stops the longitude from being read, except when it is a plain decimal that is out of range.
 */
#include "shared/coordinates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CoordCase {
  std::string text;
  double lat;
  double lon;
};

// Compares both parts within 1e-12 and labels any failure with the text under test.
void ExpectPosition(const EuroScopePlugIn::CPosition& p, double lat, double lon, const std::string& what) {
  EXPECT_NEAR(p.m_Latitude, lat, 1e-12) << what;
  EXPECT_NEAR(p.m_Longitude, lon, 1e-12) << what;
}

TEST(ParseCoordinate, GridNames) {
  // Worked: in form A, 5020N gives 50 and -20 because N marks the quadrant with a western
  // longitude. In form B, 50N20 adds 100 to the longitude, giving -120, and 50E81 would reach 181
  // and falls to the mark. In form C the leading letter adds half a degree, so N5020 is 50.5, and
  // E9000 reaches 90.5 and fails.
  const CoordCase cases[] = {
      // A: the letter gives the quadrant.
      {"5020N", 50, -20}, {"5020E", 50, 20}, {"5020S", -50, 20}, {"5020W", -50, -20},
      {"9020N", 90, -20}, {"9520N", 91, 0},
      // B: longitudes of 100 and more.
      {"50N20", 50, -120}, {"50E80", 50, 180}, {"50E81", 91, 0}, {"91N20", 91, 0},
      // C: half degrees of latitude; H is N.
      {"N5020", 50.5, -20}, {"H5020", 50.5, -20}, {"S0000", -0.5, 0}, {"E9000", 91, 0},
      // D: half degrees and longitudes of 100 and more.
      {"5N020", 50.5, -120}, {"5W999", 91, 0},
  };
  for (const CoordCase& c : cases) ExpectPosition(ParseCoordinate(c.text), c.lat, c.lon, c.text);
}

TEST(ParseCoordinate, HemisphereForms) {
  // Degrees may carry minutes, or minutes and seconds, before each letter; 5230.5N is 52 +
  // 30.5/60. A minute or second field of 60 is refused, as is any value past 90 or 180, while
  // exactly 90 and 180 are kept.
  const CoordCase cases[] = {
      {"52.5N013.25E", 52.5, 13.25},
      {"N52.5E013.25", 52.5, 13.25},
      {"S33.9W151.2", -33.9, -151.2},
      {"52N013E", 52, 13},
      {"91.0N013.0E", 91, 0},
      {"52.0N180.5E", 91, 0},
      {"5230.5N01315.25E", 52 + 30.5 / 60, 13 + 15.25 / 60},
      {"S5230.5W01315.25", -(52 + 30.5 / 60), -(13 + 15.25 / 60)},
      {"5260N01300E", 91, 0},
      {"5230N01360E", 91, 0},
      {"523015N0131530E", 52 + 30 / 60.0 + 15 / 3600.0, 13 + 15 / 60.0 + 30 / 3600.0},
      {"N523015E0131530", 52 + 30 / 60.0 + 15 / 3600.0, 13 + 15 / 60.0 + 30 / 3600.0},
      {"523015.5S0131530.25W", -(52 + 30 / 60.0 + 15.5 / 3600.0), -(13 + 15 / 60.0 + 30.25 / 3600.0)},
      {"523060N0131530E", 91, 0},
      {"900000N1800000E", 90, 180},
      {"900001N0000000E", 91, 0},
  };
  for (const CoordCase& c : cases) ExpectPosition(ParseCoordinate(c.text), c.lat, c.lon, c.text);
}

TEST(ParseCoordinate, UnrecognisedTextsGiveTheMark) {
  // Lower-case letters, wrong digit counts, swapped or repeated letters, a trailing blank and
  // mixed minute forms all fall to the mark.
  const char* texts[] = {
      "", "52.5", "5020n", "5020X", "502N", "50200N",
      "52.5E013.25N",                          // hemisphere letters swapped
      "52.5N013.25E ",                         // trailing blank
      "52.N013.25E", "52.5N13.25E", "523N0131E", "N52.5N013.25", "52.5N013.25", "52.5E013E",
      "52.5N013.25E013",                       // read as exponent by a library parser
      "52.5E013", "5230.5N013.25E", "52301N0131530E",
  };
  for (const char* t : texts) ExpectPosition(ParseCoordinate(t), 91, 0, t);
}

struct LatLonCase {
  std::string lat;
  std::string lon;
  double expectLat;
  double expectLon;
};

// Takes the table by reference, so its length is a template parameter and a table of any size
// works.
template <std::size_t N>
void ExpectLatLonCases(const LatLonCase (&cases)[N]) {
  for (const LatLonCase& c : cases) {
    ExpectPosition(ParseLatLon(c.lat, c.lon), c.expectLat, c.expectLon, c.lat + " / " + c.lon);
  }
}

TEST(ParseLatLon, AcceptedForms) {
  const std::string deg = "\xB0";
  // Hemisphere letters may lead or follow the number. Minutes and seconds may be split by dots,
  // packed into the digits or given with minute and second marks.
  const LatLonCase cases[] = {
      {"52.5", "13.25", 52.5, 13.25},
      {"-33.9", "151.2", -33.9, 151.2},
      {"+33.9", "-151.2", 33.9, -151.2},
      {"52.5" + deg, "13.25" + deg, 52.5, 13.25},
      {"N52.5", "E013.25", 52.5, 13.25},
      {"52.5N", "13.25E", 52.5, 13.25},
      {"52.5S", "13.25W", -52.5, -13.25},
      {"52.5" + deg + "N", "013.25" + deg + "E", 52.5, 13.25},
      {"52.30.00N", "013.15.00E", 52.5, 13.25},
      {"N52.30.15.5", "W013.15.30", 52 + 30 / 60.0 + 15.5 / 3600.0, -(13 + 15 / 60.0 + 30 / 3600.0)},
      {"5230N", "01315E", 52.5, 13.25},
      {"5230.5N", "01315.5E", 52 + 30.5 / 60, 13 + 15.5 / 60},
      {"523000N", "0131500E", 52.5, 13.25},
      {"52" + deg + "30'N", "013" + deg + "15'E", 52.5, 13.25},
      {"52" + deg + "30.5'N", "13" + deg + "15.5'E", 52 + 30.5 / 60, 13 + 15.5 / 60},
      {"52" + deg + "30'15\"N", "013" + deg + "15'30.5\"E", 52 + 30 / 60.0 + 15 / 3600.0,
       13 + 15 / 60.0 + 30.5 / 3600.0},
      // Without hemisphere letters the non-decimal forms are south and west.
      {"52.30.00", "013.15.00", -52.5, -13.25},
      // Each text is cut at its first blank or tab.
      {"52.5 N", "13.25\tx", 52.5, 13.25},
      {"90", "180", 90, 180},
      {"90.0N", "180.0W", 90, -180},
  };
  ExpectLatLonCases(cases);
}

TEST(ParseLatLon, FailuresKeepTheirMarks) {
  // Worked: 95N carries a letter, so its failure ends the parse and both marks stay, while a plain
  // 95 fails alone and 10 is still read. A leading blank, a lower-case letter, a minute of 60 and
  // an empty text also stop the parse.
  const LatLonCase cases[] = {
      // A signed latitude out of range still lets the longitude be read.
      {"95", "10", 91, 10},
      {"-90.5", "10E", 91, 10},
      // Any other bad latitude ends the parse.
      {"95N", "10E", 91, 181},
      {" 52.5", "13.25", 91, 181},
      {"52.5n", "13.25", 91, 181},
      {"52.60.00N", "13.25", 91, 181},
      {"5260N", "13.25", 91, 181},
      {"52" "\xC2\xB0" "30'N", "13.25", 91, 181},  // UTF-8 degree sign
      {"", "13.25", 91, 181},
      {"N", "13.25", 91, 181},
      // Bad longitudes.
      {"52.5N", "200E", 52.5, 181},
      {"52.5", "180.5", 52.5, 181},
      {"52.5", "13.25e", 52.5, 181},
      {"52.5", "013.60.00E", 52.5, 181},
      {"52.5", "13.25E013", 52.5, 181},
      {"52.5", "1315E", 52.5, 181},
      {"52.5", "", 52.5, 181},
  };
  // A bad longitude leaves the parsed latitude in place with 181 beside it, as with 200E or 180.5.
  ExpectLatLonCases(cases);
}

}  // namespace
