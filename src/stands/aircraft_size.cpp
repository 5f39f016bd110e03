/*
 * Works out the wingspan, length, MTOW, wake category and engines of a flight's aircraft. The
 * flight plan's type designator is looked up in gShared.AircraftTypeDb, and the wake category
 * comes from the flight plan. When the table has no wingspan or MTOW for the type, a default is
 * chosen by wake category and refined by the type's RECAT_EU and WTG letters.
 */
#include "stands/aircraft_size.h"

#include "settings/settings_state.h"
#include "shared/state.h"

// An unknown designator yields a value-initialized AircraftType, so every field that follows takes
// its fallback.
AircraftType FindAircraftType(const std::string& designator) {
  auto it = gShared.AircraftTypeDb.find(designator);
  return it != gShared.AircraftTypeDb.end() ? it->second : AircraftType{};
}

char FlightWakeCategory(const EuroScopePlugIn::CFlightPlanData& data) {
  const char wtc = data.GetAircraftWtc();
  // The host reports '?' for an unknown category, which is replaced by the configured default.
  return wtc == '?' ? gSettings.Aircraft_DefaultWTC : wtc;
}

// Checks run in order, so with 'M', RECAT_EU 'C' gives 51 even when WTG is 'F'; an unlisted
// category gives 0.
double DefaultWingspan(char wakeCategory, const AircraftType& type) {
  const char recat = type.RECAT_EU;
  const char wtg = type.WTG;
  switch (wakeCategory) {
    case 'L':
      return 14;
    case 'M':
    case '?':
      if (recat == 'C') return 51;
      if (wtg == 'F') return 23;
      if (recat == 'E' || wtg == 'E') return 31;
      return 35;
    case 'H':
      if (recat == 'A' || wtg == 'A') return 79;
      if (recat == 'C' || wtg == 'C') return 51;
      return 64;
    case 'J':
      return 79;
    default:
      return 0;
  }
}

StandAircraftSize AircraftSizeForStands(const EuroScopePlugIn::CFlightPlanData& data) {
  const AircraftType type = FindAircraftType(data.GetAircraftFPType());
  StandAircraftSize size{type.wingspan, type.length};
  // Only the wingspan falls back; the length stays whatever the table holds.
  if (size.wingspan == 0) size.wingspan = DefaultWingspan(FlightWakeCategory(data), type);
  return size;
}

namespace {

// With 'M' or '?', RECAT A–C is tested before WTG D–F, so a type with both gives 100000.1. 'L' and
// unlisted categories give 0.
double DefaultMtow(char wakeCategory, const AircraftType& type) {
  const char recat = type.RECAT_EU;
  const char wtg = type.WTG;
  switch (wakeCategory) {
    case 'M':
    case '?':
      if (recat == 'A' || recat == 'B' || recat == 'C') return 100000.1;
      if (wtg == 'D' || wtg == 'E' || wtg == 'F') return 18600.1;
      if (recat == 'D' || recat == 'E') return 15000;
      return 7000.1;
    case 'H':
    case 'J':
      return 136000;
    default:
      return 0;
  }
}

}  // namespace

AircraftProfile DescribeAircraft(const EuroScopePlugIn::CFlightPlanData& data) {
  AircraftProfile p;
  const char* designator = data.GetAircraftFPType();
  // A null designator becomes empty, so the lookup misses and the defaults apply.
  p.designator = designator ? designator : "";
  p.type = FindAircraftType(p.designator);
  p.wakeCategory = FlightWakeCategory(data);
  p.wingspan = p.type.wingspan != 0 ? p.type.wingspan : DefaultWingspan(p.wakeCategory, p.type);
  p.mtow = p.type.MTOW != 0 ? p.type.MTOW : DefaultMtow(p.wakeCategory, p.type);
  p.engineType = data.GetEngineType();
  p.engineCount = data.GetEngineNumber();
  return p;
}

std::string StandUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only ASCII a–z change, whatever the locale; every other byte passes through unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}
