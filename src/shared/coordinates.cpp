#include "shared/coordinates.h"

#include <cmath>
#include <cstddef>

#include "shared/numbers.h"

using EuroScopePlugIn::CPosition;

namespace {

constexpr char kDegreeSign = '\xB0';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers inside a coordinate text: digits (and a fraction) where the
// scanners below have already placed them. No white space and no exponent, so
// a hemisphere letter (E included) ends the number.
constexpr NumberSyntax kBareNumber{.space = false, .sign = false};

double IntegerValue(std::string_view text) { return TextToInt32(text, {.syntax = kBareNumber}).value_or(0); }

double DecimalValue(std::string_view text) { return TextToDecimal(text, kBareNumber).value_or(0.0); }

// Decimal value after an optional leading sign.
double SignedDecimalValue(std::string_view text) { return TextToDecimal(text, {.space = false}).value_or(0.0); }

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// A cursor that matches a text against an anchored pattern element by
// element. Every digit run of the accepted forms is followed by a non-digit,
// so greedy runs accept exactly what the patterns accept.
class CoordScanner {
 public:
  explicit CoordScanner(std::string_view text) : text_(text) {}

  // Between min and max digits.
  bool Digits(std::size_t min, std::size_t max) {
    std::size_t n = 0;
    while (n < max && pos_ < text_.size() && IsDigit(text_[pos_])) {
      ++pos_;
      ++n;
    }
    return n >= min;
  }
  // An optional point followed by one or more digits.
  void OptionalFraction() {
    if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsDigit(text_[pos_ + 1])) {
      pos_ += 2;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
  }
  bool Char(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool OneOf(std::string_view set) {
    if (pos_ < text_.size() && Contains(set, text_[pos_])) {
      ++pos_;
      return true;
    }
    return false;
  }
  void Optional(char c) { Char(c); }
  bool End() const { return pos_ == text_.size(); }
  std::size_t Pos() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

double Dms(double deg, double min, double sec) { return deg + min / 60.0 + sec / 3600.0; }

// Forms A to D: five-character grid names of whole and half degrees.
bool ParseGridName(std::string_view t, CPosition& result) {
  if (t.size() != 5) return false;
  constexpr std::string_view quadrant = "NESW";
  double lat = 0.0;
  double lon = 0.0;
  char letter = 0;
  if (CoordScanner s(t); s.Digits(4, 4) && s.OneOf(quadrant) && s.End()) {  // A: 5020N
    letter = t[4];
    lat = IntegerValue(t.substr(0, 2));
    lon = IntegerValue(t.substr(2, 2));
  } else if (CoordScanner s(t); s.Digits(2, 2) && s.OneOf(quadrant) && s.Digits(2, 2) && s.End()) {  // B: 50N20
    letter = t[2];
    lat = IntegerValue(t.substr(0, 2));
    lon = IntegerValue(t.substr(3, 2)) + 100.0;
  } else if (CoordScanner s(t); s.OneOf("NESWH") && s.Digits(4, 4) && s.End()) {  // C: N5020
    letter = t[0];
    lat = IntegerValue(t.substr(1, 2)) + 0.5;
    lon = IntegerValue(t.substr(3, 2));
  } else if (CoordScanner s(t); s.Digits(1, 1) && s.OneOf(quadrant) && s.Digits(3, 3) && s.End()) {  // D: 5N020
    letter = t[1];
    lat = 10.0 * IntegerValue(t.substr(0, 1)) + IntegerValue(t.substr(2, 1)) + 0.5;
    lon = IntegerValue(t.substr(3, 2)) + 100.0;
  } else {
    return false;
  }
  // The letter names the quadrant: N north-west, E north-east, S south-east,
  // W south-west; H (form C only) as N.
  if (lat <= 90.0 && lon <= 180.0) {
    bool north = letter == 'N' || letter == 'E' || letter == 'H';
    bool east = letter == 'E' || letter == 'S';
    result.m_Latitude = north ? lat : -lat;
    result.m_Longitude = east ? lon : -lon;
  }
  return true;
}

// Forms E to G: decimal degrees, degrees and minutes, degrees minutes and
// seconds, with the hemisphere letters after or before the digits.
bool ParseHemisphereForm(std::string_view t, CPosition& result) {
  if (t.empty()) return false;
  const bool letterFirst = !IsDigit(t[0]);
  CoordScanner s(t);
  if (letterFirst && !s.OneOf("NS")) return false;
  const std::size_t start = s.Pos();
  if (!s.Digits(2, 6)) return false;
  const std::size_t latDigits = s.Pos() - start;
  if (latDigits % 2 != 0) return false;  // 2 (E), 4 (F) or 6 (G)
  s.OptionalFraction();
  if (letterFirst) {
    if (!s.OneOf("EW") || !s.Digits(latDigits + 1, latDigits + 1)) return false;
    s.OptionalFraction();
  } else {
    if (!s.OneOf("NS") || !s.Digits(latDigits + 1, latDigits + 1)) return false;
    s.OptionalFraction();
    if (!s.OneOf("EW")) return false;
  }
  if (!s.End()) return false;

  const std::string_view latPart = letterFirst ? t.substr(1) : t;
  const std::string_view lonPart = latPart.substr(latPart.find_first_of("NESW") + 1);
  double lat = 0.0;
  double lon = 0.0;
  double latMin = 0.0;
  double lonMin = 0.0;
  double latSec = 0.0;
  double lonSec = 0.0;
  if (latDigits == 2) {
    lat = DecimalValue(latPart);
    lon = DecimalValue(lonPart);
  } else if (latDigits == 4) {
    latMin = DecimalValue(latPart.substr(2));
    lonMin = DecimalValue(lonPart.substr(3));
    lat = Dms(IntegerValue(latPart.substr(0, 2)), latMin, 0.0);
    lon = Dms(IntegerValue(lonPart.substr(0, 3)), lonMin, 0.0);
  } else {
    latMin = IntegerValue(latPart.substr(2, 2));
    lonMin = IntegerValue(lonPart.substr(3, 2));
    latSec = DecimalValue(latPart.substr(4));
    lonSec = DecimalValue(lonPart.substr(5));
    lat = Dms(IntegerValue(latPart.substr(0, 2)), latMin, latSec);
    lon = Dms(IntegerValue(lonPart.substr(0, 3)), lonMin, lonSec);
  }
  if (lat <= 90.0 && lon <= 180.0 && latMin < 60.0 && lonMin < 60.0 && latSec < 60.0 && lonSec < 60.0) {
    result.m_Latitude = Contains(t, 'N') ? lat : -lat;
    result.m_Longitude = Contains(t, 'E') ? lon : -lon;
  }
  return true;
}

// One half of ParseLatLon: the hemisphere letters, the widest whole degrees
// (2 for latitudes, 3 for longitudes) and the limit differ.
struct AxisForm {
  char positive;
  char negative;
  std::size_t degreeDigits;
  double limit;
};
constexpr AxisForm kLatitudeForm{'N', 'S', 2, 90.0};
constexpr AxisForm kLongitudeForm{'E', 'W', 3, 180.0};

std::string_view CutAtBlank(std::string_view text) { return text.substr(0, text.find_first_of(" \t")); }

// "+52.5", "-33.9", "52.5°": true when the text has this form; the value, when
// within the limit, goes to `value`.
bool ParseSignedDegrees(std::string_view t, const AxisForm& form, double& value) {
  CoordScanner s(t);
  if (!s.Char('+')) s.Char('-');
  if (!s.Digits(1, form.degreeDigits)) return false;
  s.OptionalFraction();
  s.Optional(kDegreeSign);
  if (!s.End()) return false;
  double v = SignedDecimalValue(t);
  if (std::fabs(v) <= form.limit) value = v;
  return true;
}

// The forms with hemisphere letters or without sign; true with the signed
// value when the text is recognised and within range.
bool ParseAxisDegrees(std::string_view t, const AxisForm& form, double& value) {
  const bool positive = Contains(t, form.positive);
  if (!t.empty() && (t.front() == form.positive || t.front() == form.negative)) {
    t.remove_prefix(1);
  } else if (!t.empty() && (t.back() == form.positive || t.back() == form.negative)) {
    t.remove_suffix(1);
  }
  const std::size_t w = form.degreeDigits;
  double deg = 0.0;
  double min = 0.0;
  double sec = 0.0;
  if (CoordScanner s(t); s.Digits(1, 3) && s.Char('.') && s.Digits(1, 2) && s.Char('.') && s.Digits(1, 2) &&
                         (s.OptionalFraction(), s.End())) {  // 52.30.00
    std::size_t p1 = t.find('.');
    std::size_t p2 = t.find('.', p1 + 1);
    deg = IntegerValue(t);
    min = IntegerValue(t.substr(p1 + 1));
    sec = DecimalValue(t.substr(p2 + 1));
  } else if (CoordScanner s(t); s.Digits(1, w) && (s.OptionalFraction(), s.Optional(kDegreeSign), s.End())) {  // 52.5°
    deg = DecimalValue(t);
  } else if (CoordScanner s(t); s.Digits(1, w) && s.Char(kDegreeSign) && s.Digits(1, 2) &&
                                (s.OptionalFraction(), s.Char('\'')) && s.End()) {  // 52°30.5'
    deg = IntegerValue(t);
    min = DecimalValue(t.substr(t.find(kDegreeSign) + 1));
  } else if (CoordScanner s(t); s.Digits(1, w) && s.Char(kDegreeSign) && s.Digits(1, 2) && s.Char('\'') &&
                                s.Digits(1, 2) && (s.OptionalFraction(), s.Char('"')) && s.End()) {  // 52°30'15"
    deg = IntegerValue(t);
    min = IntegerValue(t.substr(t.find(kDegreeSign) + 1));
    sec = DecimalValue(t.substr(t.find('\'') + 1));
  } else if (CoordScanner s(t); s.Digits(w + 2, w + 2) && (s.OptionalFraction(), s.End())) {  // 5230.5
    deg = IntegerValue(t.substr(0, w));
    min = DecimalValue(t.substr(w));
  } else if (CoordScanner s(t); s.Digits(w + 4, w + 4) && (s.OptionalFraction(), s.End())) {  // 523015.5
    deg = IntegerValue(t.substr(0, w));
    min = IntegerValue(t.substr(w, 2));
    sec = DecimalValue(t.substr(w + 2));
  } else {
    return false;
  }
  const double v = Dms(deg, min, sec);
  if (!(v <= form.limit && min < 60.0 && sec < 60.0)) return false;
  value = positive ? v : -v;
  return true;
}

}  // namespace

CPosition ParseCoordinate(std::string_view text) {
  CPosition result;
  result.m_Latitude = 91.0;
  result.m_Longitude = 0.0;
  if (!ParseGridName(text, result)) ParseHemisphereForm(text, result);
  return result;
}

CPosition ParseLatLon(std::string_view latitude, std::string_view longitude) {
  CPosition result;
  result.m_Latitude = 91.0;
  result.m_Longitude = 181.0;
  latitude = CutAtBlank(latitude);
  longitude = CutAtBlank(longitude);

  if (!ParseSignedDegrees(latitude, kLatitudeForm, result.m_Latitude)) {
    double lat = 0.0;
    if (!ParseAxisDegrees(latitude, kLatitudeForm, lat)) return result;
    result.m_Latitude = lat;
  }
  if (!ParseSignedDegrees(longitude, kLongitudeForm, result.m_Longitude)) {
    double lon = 0.0;
    if (ParseAxisDegrees(longitude, kLongitudeForm, lon)) result.m_Longitude = lon;
  }
  return result;
}
