// The runway keys of an airport's section. Each names a runway end by its
// designator and changes fields of that runway's record only: a line is
// checked for its field count, then the designator is looked up, then the
// values are checked; all of a line is stored or nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/airport_keys.h"
#include "settings/setting_forms.h"
#include "settings/setting_positions.h"
#include "settings/setting_registry.h"
#include "shared/coordinates.h"
#include "shared/text.h"

namespace {

using EuroScopePlugIn::CPosition;
using Fields = std::vector<std::string>;
using R = AirportRunway;

// Checks and stores the values of a line on the runway end it names.
using RunwayValues = std::function<SettingResult(AirportRunway&, int end, const Fields&)>;

// A field held once per direction.
template <class T>
struct PerEnd {
  T AirportRunway::*end1;
  T AirportRunway::*end2;
  T& operator()(AirportRunway& runway, int end) const { return runway.*(end == 1 ? end1 : end2); }
};

SettingResult Stored(bool ok) { return ok ? SettingResult::Stored : SettingResult::Invalid; }

// Field count (at least `fieldsBeforeLookup`, and one for the designator),
// then the runway end named by field 1, then the values.
SettingResult ApplyOnRunwayEnd(const SettingContext& context, const Fields& fields, std::size_t fieldsBeforeLookup,
                               const RunwayValues& values) {
  if (fields.empty() || fields.size() < fieldsBeforeLookup) return SettingResult::Invalid;
  const RunwayEndRef found = FindRunwayEnd(context.Display->View.Runways, fields[0]);
  if (!found.runway) return SettingResult::RunwayNotFound;
  return values(*found.runway, found.end, fields);
}

// A key whose value is the designator and values separated by ':'.
void AddColonKey(std::string key, std::size_t fieldsBeforeLookup, RunwayValues values) {
  RegisterSettingKey(SpecialSettingKey(std::move(key), SettingScope::DisplayOnly,
                                       [fieldsBeforeLookup, values = std::move(values)](const SettingContext& context) {
                                         Fields fields;
                                         SplitString(context.Entry.Value, fields, ":", true);
                                         return ApplyOnRunwayEnd(context, fields, fieldsBeforeLookup, values);
                                       }));
}

// ---- Runway ends, thresholds and their elevation ----

// Designator and one coordinate text, or designator, latitude and longitude.
std::optional<CPosition> ReadEndPosition(const Fields& f) {
  const CPosition read = f.size() == 2 ? ParseCoordinate(f[1]) : ParseLatLon(f[1], f[2]);
  if (!IsSettingPositionValid(read)) return std::nullopt;
  return read;
}

void AddEndKeys() {
  AddColonKey("Airport_Runway_End", 2, [](R& runway, int end, const Fields& f) {
    const std::optional<CPosition> position = ReadEndPosition(f);
    if (position) PerEnd<CPosition>{&R::end1, &R::end2}(runway, end) = *position;
    return Stored(position.has_value());
  });
  // The approach point of the end moves with its threshold.
  AddColonKey("Airport_Runway_Thr", 2, [](R& runway, int end, const Fields& f) {
    const std::optional<CPosition> position = ReadEndPosition(f);
    if (position) {
      PerEnd<CPosition>{&R::threshold1, &R::threshold2}(runway, end) = *position;
      PerEnd<CPosition>{&R::approachPoint1, &R::approachPoint2}(runway, end) = *position;
    }
    return Stored(position.has_value());
  });
  // Designator and elevation are separated by ',' here.
  RegisterSettingKey(
      SpecialSettingKey("Airport_Runway_Thr_Elev", SettingScope::DisplayOnly, [](const SettingContext& context) {
        return ApplyOnRunwayEnd(context, context.ValueFields, 2, [](R& runway, int end, const Fields& f) {
          const std::optional<int> elevation = ReadSettingInteger(f[1]);
          const bool ok = elevation && *elevation >= -9999 && *elevation <= 99999;
          if (ok) PerEnd<int>{&R::thresholdElevation1, &R::thresholdElevation2}(runway, end) = *elevation;
          return Stored(ok);
        });
      }));
}

// ---- Runway and buffer areas (whole runway) ----

// Designator and a half width in metres, or designator and at least three
// latitude and longitude pairs.
void AddAreaKey(std::string key, double R::*halfWidth, std::vector<CPosition> R::*polygon) {
  AddColonKey(std::move(key), 1, [halfWidth, polygon](R& runway, int, const Fields& f) {
    if (f.size() == 2) {
      const std::optional<double> width = ReadSettingReal(f[1]);
      const bool ok = width && InSettingRange(*width, 0.1, 999.9);
      if (ok) runway.*halfWidth = *width;
      return Stored(ok);
    }
    if (f.size() < 7 || f.size() % 2 == 0) return SettingResult::Invalid;
    std::vector<CPosition> points;
    for (std::size_t i = 1; i + 1 < f.size(); i += 2) {
      points.push_back(ParseLatLon(f[i], f[i + 1]));
      if (!IsSettingPositionValid(points.back())) return SettingResult::Invalid;
    }
    runway.*polygon = std::move(points);
    return SettingResult::Stored;
  });
}

void AddAreaKeys() {
  AddAreaKey("Airport_Runway_Area", &R::areaHalfWidth, &R::areaPolygon);
  AddAreaKey("Airport_Runway_Area_LVP", &R::areaHalfWidthLvp, &R::areaPolygonLvp);
  AddAreaKey("Airport_Runway_Buffer", &R::bufferHalfWidth, &R::bufferPolygon);
  AddAreaKey("Airport_Runway_Buffer_LVP", &R::bufferHalfWidthLvp, &R::bufferPolygonLvp);
}

// ---- Final approach geometry (per direction) ----

// Left and right cross-track limits.
void AddXteKey(std::string key, PerEnd<double> left, PerEnd<double> right) {
  AddColonKey(std::move(key), 3, [left, right](R& runway, int end, const Fields& f) {
    const std::optional<double> l = ReadSettingReal(f[1]);
    const std::optional<double> r = ReadSettingReal(f[2]);
    const bool ok = l && r && InSettingRange(*l, 0.01, 9.99) && InSettingRange(*r, 0.01, 9.99);
    if (ok) {
      left(runway, end) = *l;
      right(runway, end) = *r;
    }
    return Stored(ok);
  });
}

void AddLengthKey(std::string key, PerEnd<double> length) {
  AddColonKey(std::move(key), 2, [length](R& runway, int end, const Fields& f) {
    const std::optional<double> value = ReadSettingReal(f[1]);
    const bool ok = value && InSettingRange(*value, 0.1, 99.9);
    if (ok) length(runway, end) = *value;
    return Stored(ok);
  });
}

void AddApproachKeys() {
  // Approach point (its position is tested before the numbers are read),
  // approach course and distance offset.
  AddColonKey("Airport_Runway_Approach", 5, [](R& runway, int end, const Fields& f) {
    const CPosition point = ParseLatLon(f[1], f[2]);
    if (!IsSettingPositionValid(point)) return SettingResult::Invalid;
    const std::optional<double> course = ReadSettingReal(f[3]);
    const std::optional<double> offset = ReadSettingReal(f[4]);
    if (!course || !offset || !InSettingRange(*course, 0.0, 360.0) || !InSettingRange(*offset, -99.9, 99.9)) {
      return SettingResult::Invalid;
    }
    PerEnd<CPosition>{&R::approachPoint1, &R::approachPoint2}(runway, end) = point;
    PerEnd<double>{&R::approachCourse1, &R::approachCourse2}(runway, end) = *course;
    PerEnd<double>{&R::approachValue1, &R::approachValue2}(runway, end) = *offset;
    return SettingResult::Stored;
  });
  AddXteKey("Airport_Runway_FinalXTE", {&R::finalXteLeft1, &R::finalXteLeft2},
            {&R::finalXteRight1, &R::finalXteRight2});
  AddLengthKey("Airport_Runway_FinalLength", {&R::finalLength1, &R::finalLength2});
  AddXteKey("Airport_Runway_LongFinalXTE", {&R::longFinalXteLeft1, &R::longFinalXteLeft2},
            {&R::longFinalXteRight1, &R::longFinalXteRight2});
  AddLengthKey("Airport_Runway_LongFinalLength", {&R::longFinalLength1, &R::longFinalLength2});
}

// ---- Aircraft limits and exclusions ----

// The three keys of one limit: the whole runway (`family`), arrivals at and
// departures from the named direction (`family` + "_Arr" / "_Dep"). Every
// accepted line marks the runway restricted, the per-direction ones also
// restricted by direction.
template <class T>
void AddRestrictionKeys(const std::string& family, std::optional<T> (*read)(const std::string&), T R::*whole,
                        PerEnd<T> arrivals, PerEnd<T> departures) {
  AddColonKey(family, 2, [read, whole](R& runway, int, const Fields& f) {
    std::optional<T> value = read(f[1]);
    if (!value) return SettingResult::Invalid;
    runway.*whole = std::move(*value);
    runway.restricted = true;
    return SettingResult::Stored;
  });
  for (const auto& [suffix, field] : {std::pair{"_Arr", arrivals}, std::pair{"_Dep", departures}}) {
    AddColonKey(family + suffix, 2, [read, field = field](R& runway, int end, const Fields& f) {
      std::optional<T> value = read(f[1]);
      if (!value) return SettingResult::Invalid;
      field(runway, end) = std::move(*value);
      runway.restricted = true;
      runway.restrictedByDirection = true;
      return SettingResult::Stored;
    });
  }
}

// An aerodrome reference code letter, stored as the largest wingspan of it.
std::optional<double> ReadCodeLetter(const std::string& text) {
  constexpr double Wingspans[] = {14.999, 23.999, 35.999, 51.999, 64.999, 79.999};
  if (text.size() != 1 || text[0] < 'A' || text[0] > 'F') return std::nullopt;
  return Wingspans[text[0] - 'A'];
}

std::optional<double> ReadMass(const std::string& text) {
  const std::optional<double> value = ReadSettingReal(text);
  if (!value || !InSettingRange(*value, 0.1, 999999.9)) return std::nullopt;
  return value;
}

std::optional<double> ReadWingspan(const std::string& text) {
  const std::optional<double> value = ReadSettingReal(text);
  if (!value || !InSettingRange(*value, 0.1, 999.9)) return std::nullopt;
  return value;
}

std::optional<char> ReadWakeCategory(const std::string& text) {
  if (text != "L" && text != "M" && text != "H" && text != "J") return std::nullopt;
  return text[0];
}

// Types as written, between commas; the list replaces the earlier one.
std::optional<std::vector<std::string>> ReadTypeList(const std::string& text) {
  std::vector<std::string> types;
  SplitString(text, types, ",", true);
  return types;
}

std::optional<std::string> ReadEngineTypes(const std::string& text) {
  if (text.find_first_not_of("PTJE") != std::string::npos) return std::nullopt;
  return text;
}

void AddLimitKeys() {
  AddRestrictionKeys<double>("Airport_Runway_MaxCode", ReadCodeLetter, &R::maxWingspan,
                             {&R::maxWingspanArr1, &R::maxWingspanArr2}, {&R::maxWingspanDep1, &R::maxWingspanDep2});
  AddRestrictionKeys<double>("Airport_Runway_MaxWeight", ReadMass, &R::maxWeight,
                             {&R::maxWeightArr1, &R::maxWeightArr2}, {&R::maxWeightDep1, &R::maxWeightDep2});
  AddRestrictionKeys<double>("Airport_Runway_MaxWingspan", ReadWingspan, &R::maxWingspan,
                             {&R::maxWingspanArr1, &R::maxWingspanArr2}, {&R::maxWingspanDep1, &R::maxWingspanDep2});
  AddRestrictionKeys<char>("Airport_Runway_MaxWTC", ReadWakeCategory, &R::maxWtc, {&R::maxWtcArr1, &R::maxWtcArr2},
                           {&R::maxWtcDep1, &R::maxWtcDep2});
  AddRestrictionKeys<std::vector<std::string>>("Airport_Runway_NotATYP", ReadTypeList, &R::notTypes,
                                               {&R::notTypesArr1, &R::notTypesArr2},
                                               {&R::notTypesDep1, &R::notTypesDep2});
  AddRestrictionKeys<std::string>("Airport_Runway_NotEngineTypes", ReadEngineTypes, &R::notEngineTypes,
                                  {&R::notEngineTypesArr1, &R::notEngineTypesArr2},
                                  {&R::notEngineTypesDep1, &R::notEngineTypesDep2});
}

// ---- Closures ----

// The whole value, not split, names the direction to close.
void AddClosureKey(std::string key, PerEnd<bool> closed) {
  RegisterSettingKey(
      SpecialSettingKey(std::move(key), SettingScope::DisplayOnly, [closed](const SettingContext& context) {
        const RunwayEndRef found = FindRunwayEnd(context.Display->View.Runways, context.Entry.Value);
        if (!found.runway) return SettingResult::RunwayNotFound;
        closed(*found.runway, found.end) = true;
        return SettingResult::Stored;
      }));
}

}  // namespace

void AddRunwaySettingKeys() {
  AddEndKeys();
  AddAreaKeys();
  AddApproachKeys();
  AddLimitKeys();
  AddClosureKey("Airport_Runway_Closed_Arr", {&R::closedArr1, &R::closedArr2});
  AddClosureKey("Airport_Runway_Closed_Dep", {&R::closedDep1, &R::closedDep2});
}
