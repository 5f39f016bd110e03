// The numbers and texts the QNH window and the wind roses show: pressure in
// the units a controller asks for, the reduction to an elevation, the wind
// speed in another unit and its runway components.
#pragma once

#include <string>
#include <string_view>

// ---- Pressure ----
// A QNH as reported: hectopascals below 2000, hundredths of an inch of
// mercury from 2000 up.

// How the QNH window shows a reported value in one of its columns.
enum class PressureColumn {
  Reported,  // the value as reported
  Other,     // the other of hectopascals and inches
  Mercury,   // millimetres of mercury
};

int PressureInColumn(int reported, PressureColumn column);
// " hPa", " inHg" or " mmHg".
std::string_view PressureUnitLabel(int reported, PressureColumn column);
// What a column shows without a value: "---" for millimetres, else "----".
std::string_view PressureDashes(PressureColumn column);

// The QNH window's columns for Window_QNH_DisplayUnits and Window_QNH_Units,
// left to right; `count` of them are used.
struct PressureColumns {
  PressureColumn Columns[3] = {};
  int Count = 0;
};
PressureColumns QnhWindowColumns(int displayUnits, int units);

// The wind rose's QFE text for Window_WindRose_Units_QFE: the reported
// value reduced by `ratio` (PressureRatio of the threshold elevation) with
// " HPA", " INHG" or " MMHG".
std::string WindRoseQfeText(int reported, double ratio, int unitSetting);

// ---- Wind ----

// The factor from the report's wind unit (0 knots, 1 m/s, 2 km/h) to the
// unit of Window_WindRose_Units_Wind (0 as reported, 1 KT, 2 MPS, 3 KMH).
double WindSpeedFactor(int unitSetting, int reportUnit);
// "KT", "MPS" or "KMH".
std::string_view WindSpeedUnit(int unitSetting, int reportUnit);

// Head (positive) or tail wind, and wind from the right (positive) or left,
// of a wind from `windDirection` at `speed` on a runway of `heading`
// (degrees true), in whole units after `factor`.
struct WindComponents {
  int Head = 0;
  int Cross = 0;
};
WindComponents RunwayWindComponents(double heading, int windDirection, int speed, double factor);

// A METAR direction (true) as the wind rose shows it: corrected by the
// magnetic variation rounded to tens of degrees, 0 to 359.
int MagneticWindDirection(int trueDirection, double magneticVariation);

// The designator of a runway end's far end: 27 gives 09, 09L gives 27R.
std::string FarRunwayEnd(std::string_view end);
