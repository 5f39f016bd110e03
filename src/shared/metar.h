// Decoded METARs: the weather of each station as the tool windows (QNH,
// METAR, RVR, wind rose) read it. Filled by the plug-in object's METAR
// callback on the host's thread; read on the same thread.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CloudLayer {
  // Cover and cloud type ("BKN ", "FEW CB ", "VV", "CAVOK" …).
  std::string text;
  // Feet above the station; -1 for the CAVOK entry.
  int height = 0;
};

struct MetarReport {
  // The full report text exactly as received.
  std::string rawText;
  // Degrees; 0 for "VRB"; -1 for "///" or when no wind group was seen.
  int windDirection = -1;
  // Mean speed in windUnit; -1 when given as "//".
  int windSpeed = -1;
  // 0 knots, 1 metres per second, 2 kilometres per hour.
  int windUnit = 0;
  // Gust in windUnit; 0 without gust; -1 when given as "//".
  int windGust = 0;
  // The wind direction sector in degrees.
  int windVariableFrom = 0;
  int windVariableTo = 0;
  // Per runway designator: the range text after the slash of its group, and
  // the same as display text.
  std::unordered_map<std::string, std::string> rvrRaw;
  std::unordered_map<std::string, std::string> rvrText;
  // Prevailing visibility, and a second (minimum or directional) visibility,
  // as display texts.
  std::string visibility;
  std::string minimumVisibility;
  // Present weather texts in report order, at most three.
  std::vector<std::string> weather;
  // Cloud layers, at most four, the last reported first.
  std::vector<CloudLayer> clouds;
  // Below 2000 hectopascals, above 2000 hundredths of an inch of mercury.
  // Negative while a change of value has not been acknowledged.
  int qnh = 0;
};

// Per station identifier (the host's text, unchanged).
using MetarReportMap = std::unordered_map<std::string, MetarReport>;

// Decodes one report. The result has qnh 0 when the report carries no usable
// wind or pressure group (it is then not to be stored).
MetarReport DecodeMetar(std::string_view text);

// Decodes `text` and stores it for `station` when it has a pressure setting.
// A pressure different from the one stored before is stored negated, to be
// acknowledged by the controller.
void DecodeMetarInto(MetarReportMap& reports, std::string_view station, std::string_view text);

// The plug-in object's METAR callback: decodes into gShared.MetarReports.
// Null texts count as empty.
void OnMetarReceived(const char* station, const char* fullMetar);
