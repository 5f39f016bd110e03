#include "shared/metar.h"

#include <fmt/format.h>

#include <algorithm>

#include "shared/numbers.h"
#include "shared/state.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// Reads a number the way the reports' groups are read: leading white space,
// an optional sign, then digits; 0 when there are no digits. False when the
// digits do not fit a 32-bit integer: such a group does not match its rule.
bool ReadLeadingNumber(std::string_view s, int& out) {
  const auto value = TextToInt32(s, kReportGroupInt32);
  if (value) out = *value;
  return value.has_value();
}

// A wind speed or gust: "//" is -1, a leading "P" (more than) is skipped.
bool ReadWindSpeed(std::string_view s, int& out) {
  if (s.starts_with("//")) {
    out = -1;
    return true;
  }
  if (s.starts_with('P')) s.remove_prefix(1);
  return ReadLeadingNumber(s, out);
}

// The surface wind group: at least 7 characters ending in KT, MPS or KMH.
// False when the group is not one (then nothing is written).
bool DecodeWind(std::string_view g, MetarReport& r) {
  const bool mps = g.ends_with("MPS");
  const bool kmh = g.ends_with("KMH");
  if (g.size() < 7 || !(mps || kmh || g.ends_with("KT"))) return false;
  const std::string_view dir = g.substr(0, 3);
  const std::string_view rest = g.substr(3);
  int direction = 0;
  if (dir == "///")
    direction = -1;
  else if (dir != "VRB")
    ReadLeadingNumber(dir, direction);  // three characters cannot overflow
  int speed = 0;
  int gust = 0;
  if (!ReadWindSpeed(rest, speed)) return false;
  if (const auto p = rest.find('G'); p != std::string_view::npos && !ReadWindSpeed(rest.substr(p + 1), gust))
    return false;
  r.windDirection = direction;
  if (direction > 0) r.windVariableFrom = r.windVariableTo = direction;
  r.windSpeed = speed;
  r.windGust = gust;
  r.windUnit = mps ? 1 : kmh ? 2 : 0;
  return true;
}

bool DecodeVariableWind(std::string_view g, MetarReport& r) {
  if (g.size() != 7 || g[3] != 'V') return false;
  int from = 0;
  int to = 0;
  if (!ReadLeadingNumber(g, from) || !ReadLeadingNumber(g.substr(4), to)) return false;
  if (from < 10 || from > 360 || to < 10 || to > 360) return false;
  r.windVariableFrom = from;
  r.windVariableTo = to;
  return true;
}

// The first visibility of a report is the prevailing one, a later one the
// minimum or directional visibility.
std::string& VisibilitySlot(MetarReport& r) { return r.visibility.empty() ? r.visibility : r.minimumVisibility; }

bool DecodeFixedVisibility(std::string_view g, MetarReport& r) {
  if (g == "CAVOK") {
    r.visibility = "CAVOK";
    r.minimumVisibility.clear();
    r.clouds.assign(1, CloudLayer{"CAVOK", -1});
  } else if (g == "9999") {
    r.visibility = "> 10000 M";
    r.minimumVisibility.clear();
  } else if (g == "0000") {
    VisibilitySlot(r) = "< 50 M";
  } else {
    return false;
  }
  return true;
}

bool DecodeMetricVisibility(std::string_view g, MetarReport& r) {
  if (g.size() < 4 || g.size() > 6 || !AllDigits(g.substr(0, 4))) return false;
  int metres = 0;
  ReadLeadingNumber(g.substr(0, 4), metres);
  const std::string_view direction = g.substr(4);
  if (direction.empty()) {
    VisibilitySlot(r) = fmt::format("{:4d} M", metres);
    return true;
  }
  const bool compass = direction.size() == 1 && direction.find_first_of("NESW") == 0;
  const bool octant = direction == "NE" || direction == "SE" || direction == "SW" || direction == "NW";
  if (!compass && !octant) return false;
  VisibilitySlot(r) = fmt::format("{} {:4d} M", direction, metres);
  return true;
}

bool DecodeStatuteMiles(std::string_view g, std::string_view previous, MetarReport& r) {
  if (!r.visibility.empty() || g.size() < 3 || !g.ends_with("SM")) return false;
  if (g.find_first_of("0123456789") == std::string_view::npos) return false;
  if (g[0] == 'P' || g[0] == 'M') {
    r.visibility = fmt::format("{} {} SM", g[0] == 'P' ? '>' : '<', g.substr(1, g.size() - 3));
  } else {
    r.visibility.clear();
    // A whole number of miles stands in a group of its own before the fraction.
    if (g.find('/') != std::string_view::npos && previous.size() == 1 && previous[0] >= '1' && previous[0] <= '9') {
      r.visibility += previous[0];
      r.visibility += ' ';
    }
    r.visibility += g.substr(0, g.size() - 2);
    r.visibility += " SM";
  }
  r.minimumVisibility.clear();
  return true;
}

// One end of a runway visual range: ">n" and "<n" for above and below the
// measuring range, else the number.
bool RvrPartText(std::string_view part, std::string& out) {
  const char mark = part.empty() ? '\0' : part[0];
  const bool limited = mark == 'P' || mark == 'M';
  int value = 0;
  if (!ReadLeadingNumber(limited ? part.substr(1) : part, value)) return false;
  out = limited ? fmt::format("{}{:d}", mark == 'P' ? '>' : '<', value) : fmt::format("{:d}", value);
  return true;
}

bool DecodeRunwayVisualRange(std::string_view g, MetarReport& r) {
  const auto slash = g.find('/');
  if (g.size() <= 3 || g[0] != 'R' || slash == std::string_view::npos) return false;
  const std::string_view runway = g.substr(1, slash - 1);
  const std::string_view value = g.substr(slash + 1);
  const std::string_view unit = value.ends_with("FT") ? "FT" : "M";
  std::string text;
  std::string raw;
  if (const auto v = value.find('V'); v == std::string_view::npos) {
    std::string part;
    if (!RvrPartText(value, part)) return false;
    // "> 2000 M" and "< 50 M" carry a blank after the mark.
    if (part[0] == '>' || part[0] == '<') part.insert(1, 1, ' ');
    text = fmt::format("{} {}", part, unit);
    raw = value;
  } else {
    const std::string_view upper = value.substr(v + 1);
    raw = value.substr(0, v);
    // The tendency belongs to the whole range; keep it with the lower value.
    if (upper.ends_with('D') || upper.ends_with('N') || upper.ends_with('U')) raw += upper.back();
    std::string lowerText;
    std::string upperText;
    if (!RvrPartText(raw, lowerText) || !RvrPartText(upper, upperText)) return false;
    text = fmt::format("{}-{} {}", lowerText, upperText, unit);
  }
  r.rvrText[std::string(runway)] = std::move(text);
  r.rvrRaw[std::string(runway)] = std::move(raw);
  return true;
}

// Present weather with precipitation; blowing and drifting phenomena are not.
void DecodeWeather(std::string_view g, MetarReport& r) {
  if (r.visibility.empty() || !r.clouds.empty()) return;
  std::string_view prefix = "MOD ";
  if (g.starts_with('-') || g.starts_with('+')) {
    prefix = g[0] == '-' ? "FBL " : "HVY ";
    g.remove_prefix(1);
  }
  if (g.size() % 2 != 0) return;
  bool precipitation = false;
  for (std::size_t i = 0; i < g.size(); i += 2) {
    const std::string_view code = g.substr(i, 2);
    if (code == "BL" || code == "DR") return;
    precipitation = precipitation || code == "DZ" || code == "GR" || code == "GS" || code == "PL" || code == "RA" ||
                    code == "SG" || code == "SH" || code == "SN" || code == "UP";
  }
  if (!precipitation) return;
  std::string text(prefix);
  text += g;
  r.weather.push_back(std::move(text));
}

bool IsNoCloudWord(std::string_view g) { return g == "CLR" || g == "NCD" || g == "NSC" || g == "SKC"; }

void DecodeClouds(std::string_view g, MetarReport& r) {
  if (IsNoCloudWord(g)) {
    r.clouds.assign(1, CloudLayer{std::string(g), -1});
    return;
  }
  if (g.size() == 5 && g.starts_with("VV") && AllDigits(g.substr(2))) {
    int hundreds = 0;
    ReadLeadingNumber(g.substr(2), hundreds);
    r.clouds.insert(r.clouds.begin(), CloudLayer{"VV", hundreds * 100});
    return;
  }
  if (g.size() < 6 || !AllDigits(g.substr(3, 3))) return;
  const std::string_view cover = g.substr(0, 3);
  if (cover != "FEW" && cover != "SCT" && cover != "BKN" && cover != "OVC" && cover != "///") return;
  std::string text;
  if (cover != "///") {
    text = cover;
    text += ' ';
  }
  if (g.ends_with("CB"))
    text += "CB ";
  else if (g.ends_with("TCU"))
    text += "TCU ";
  int hundreds = 0;
  ReadLeadingNumber(g.substr(3, 3), hundreds);
  r.clouds.insert(r.clouds.begin(), CloudLayer{std::move(text), hundreds * 100});
}

// Q in hectopascals (1 to 1999) or A in hundredths of an inch (2001 to 3999).
bool DecodePressure(std::string_view g, MetarReport& r) {
  if (g.size() != 5 || (g[0] != 'Q' && g[0] != 'A')) return false;
  int value = 0;
  if (!ReadLeadingNumber(g.substr(1), value)) return false;
  const bool valid = g[0] == 'Q' ? value > 0 && value < 2000 : value > 2000 && value < 4000;
  if (valid) r.qnh = value;
  return valid;
}

}  // namespace

MetarReport DecodeMetar(std::string_view text) {
  MetarReport r;
  r.rawText = text;
  bool windSeen = false;
  std::string_view previous;
  std::size_t pos = 0;
  while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    const std::string_view g = text.substr(pos, end - pos);
    pos = end;
    if (!windSeen) {
      windSeen = DecodeWind(g, r);
    } else if (!DecodeVariableWind(g, r) && !DecodeFixedVisibility(g, r) && !DecodeMetricVisibility(g, r) &&
               !DecodeStatuteMiles(g, previous, r) && !DecodeRunwayVisualRange(g, r)) {
      DecodeWeather(g, r);
      DecodeClouds(g, r);
      // Trends and remarks after the pressure group are not read.
      if (DecodePressure(g, r)) break;
    }
    previous = g;
  }

  if (r.weather.size() > 3) r.weather.resize(3);
  std::erase_if(r.clouds, [](const CloudLayer& c) { return IsNoCloudWord(c.text); });
  if (r.clouds.size() > 4) r.clouds.erase(r.clouds.begin(), r.clouds.end() - 4);
  return r;
}

void DecodeMetarInto(MetarReportMap& reports, std::string_view station, std::string_view text) {
  MetarReport report = DecodeMetar(text);
  if (report.qnh <= 0) return;
  auto it = reports.find(std::string(station));
  if (it == reports.end()) {
    reports.emplace(std::string(station), std::move(report));
    return;
  }
  // A changed pressure stays negative until the controller acknowledges it.
  if (it->second.qnh != report.qnh) report.qnh = -report.qnh;
  it->second = std::move(report);
}

void OnMetarReceived(const char* station, const char* fullMetar) {
  DecodeMetarInto(gShared.MetarReports, station != nullptr ? station : "", fullMetar != nullptr ? fullMetar : "");
}
