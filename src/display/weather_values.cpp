/*
 * Converts a reported QNH, whose unit is taken from its size, into the QNH window's columns and
 * the wind rose's QFE text. It also converts wind speeds from the report's unit to the display
 * unit, splits a wind into runway components, and turns METAR directions and runway designators
 * into what the wind rose shows. Every pressure function picks its factor through InInches, so
 * they all agree on the 2000 threshold. PressureInColumn serves both the window columns and the
 * millimetre QFE. The functions keep no state and can be called in any order.
 */
#include "display/weather_values.h"

#include <cmath>
#include <fmt/format.h>

#include "shared/geodesy.h"

namespace {

bool InInches(int reported) { return reported >= 2000; }

}  // namespace

int PressureInColumn(int reported, PressureColumn column) {
  switch (column) {
    case PressureColumn::Reported: return reported;
    case PressureColumn::Other:
      // The result is truncated, not rounded: 2992 hundredths of an inch gives 1013.2, so 1013
      // hPa; 1013 hPa gives 2991.4, so 2991 hundredths.
      return static_cast<int>(InInches(reported) ? reported * 0.3386389 : reported * 2.9529981);
    case PressureColumn::Mercury:
      // For example, both 2992 (×0.254 = 759.97) and 1013 (×0.75006168 = 759.8) truncate to 759
      // mmHg.
      return static_cast<int>(InInches(reported) ? reported * 0.254 : reported * 0.75006168);
  }
  // This is reached only for a column value outside the three enumerators.
  return reported;
}

std::string_view PressureUnitLabel(int reported, PressureColumn column) {
  switch (column) {
    case PressureColumn::Reported: return InInches(reported) ? " inHg" : " hPa";
    case PressureColumn::Other: return InInches(reported) ? " hPa" : " inHg";
    case PressureColumn::Mercury: break;
  }
  // Mercury and any unlisted column value both end here.
  return " mmHg";
}

std::string_view PressureDashes(PressureColumn column) {
  return column == PressureColumn::Mercury ? "---" : "----";
}

PressureColumns QnhWindowColumns(int displayUnits, int units) {
  PressureColumns c;
  switch (displayUnits) {
    // Values 1 and 2 replace the first column, and any other value keeps the reported unit. Only 3
    // adds more columns below.
    case 1: c.Columns[0] = PressureColumn::Other; break;
    case 2: c.Columns[0] = PressureColumn::Mercury; break;
    default: c.Columns[0] = PressureColumn::Reported; break;
  }
  c.Count = 1;
  if (displayUnits != 3) return c;
  // With units 3 the columns are Reported, Other and Mercury, which fills all three slots. Units 1
  // or 2 give two columns, and any other value leaves one.
  if (units == 1 || units == 3) c.Columns[c.Count++] = PressureColumn::Other;
  if (units == 2) c.Columns[c.Count++] = PressureColumn::Mercury;
  if (units == 3) c.Columns[c.Count++] = PressureColumn::Mercury;
  return c;
}

std::string WindRoseQfeText(int reported, double ratio, int unitSetting) {
  const bool inches = InInches(reported);
  // The conversion below happens before the ratio is applied, and both steps truncate.
  const auto reduced = [ratio](int p) { return static_cast<int>(p * ratio); };
  switch (unitSetting) {
    // An inches report is first converted to whole hPa: 2992 / 2.9529981 = 1013.2, so 1013, and
    // then reduced.
    case 1: return fmt::format("{} HPA", reduced(inches ? static_cast<int>(reported / 2.9529981) : reported));
    // The INHG figure is in hundredths of an inch, printed without a decimal point.
    case 2: return fmt::format("{} INHG", reduced(inches ? reported : static_cast<int>(reported * 2.9529981)));
    case 3:
      return fmt::format("{} MMHG", reduced(PressureInColumn(reported, PressureColumn::Mercury)));
    // Setting 0, or any unknown setting, keeps the reported unit and names it from the same
    // threshold.
    default: return fmt::format("{} {}", reduced(reported), inches ? "INHG" : "HPA");
  }
}

double WindSpeedFactor(int unitSetting, int reportUnit) {
  // Rows are the display setting (0 as reported, 1 KT, 2 MPS, 3 KMH) and columns the report unit
  // (0 knots, 1 m/s, 2 km/h). For example, row 3 column 0 turns 10 kt into 18.52 km/h.
  static constexpr double Factors[4][3] = {
      {1.0, 1.0, 1.0},
      {1.0, 1.9438444924406046, 0.5399568034557235},
      {0.5144444444444445, 1.0, 0.2777777777777778},
      {1.852, 3.6, 1.0},
  };
  // An out-of-range setting or report unit gives 1, so the speed is left unconverted.
  if (unitSetting < 0 || unitSetting > 3 || reportUnit < 0 || reportUnit > 2) return 1.0;
  return Factors[unitSetting][reportUnit];
}

std::string_view WindSpeedUnit(int unitSetting, int reportUnit) {
  static constexpr std::string_view Units[] = {"KT", "MPS", "KMH"};
  if (unitSetting >= 1 && unitSetting <= 3) return Units[unitSetting - 1];
  // A report unit outside 0 to 2 falls back to the knots label.
  return reportUnit >= 0 && reportUnit <= 2 ? Units[reportUnit] : Units[0];
}

WindComponents RunwayWindComponents(double heading, int windDirection, int speed, double factor) {
  const double a = AngleDifference(false, heading, windDirection) * DegToRad;
  // Head is the cosine part and Cross the sine part of the angle difference, each rounded to the
  // nearest whole unit. For example, a 60 degree difference at 20 units gives 10 head and 17 cross
  // (17.32).
  return {static_cast<int>(std::lround(std::cos(a) * factor * speed)),
          static_cast<int>(std::lround(std::sin(a) * factor * speed))};
}

int MagneticWindDirection(int trueDirection, double magneticVariation) {
  // Rounds to tens: a variation of 3.4 gives 0, 7 gives 10, and -12 gives -10.
  const int correction = 10 * static_cast<int>(std::lround(magneticVariation / 10.0));
  // The second +360 and % keep the result in 0 to 359 for any correction. True 5 with correction
  // 10 gives 355, and true 360 with correction 0 gives 0.
  return ((trueDirection + 360 - correction) % 360 + 360) % 360;
}

std::string FarRunwayEnd(std::string_view end) {
  int number = 0;
  std::size_t digits = 0;
  // At most two leading digits are read. An end with no digits leaves 0, so it maps to 18.
  while (digits < end.size() && digits < 2 && end[digits] >= '0' && end[digits] <= '9') {
    number = number * 10 + (end[digits] - '0');
    ++digits;
  }
  number += 18;
  // 27 + 18 = 45 wraps to 9, printed "09". 18 + 18 = 36 is kept as 36.
  if (number > 36) number -= 36;
  std::string far = fmt::format("{:02d}", number);
  if (!end.empty()) {
    // L and R swap and C stays. Any other last character, including the last digit of an end with
    // no suffix, adds nothing.
    switch (end.back()) {
      case 'L': far += 'R'; break;
      case 'R': far += 'L'; break;
      case 'C': far += 'C'; break;
      default: break;
    }
  }
  return far;
}
