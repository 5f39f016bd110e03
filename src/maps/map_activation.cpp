/*
 * Decides which maps of the store are on. Evaluate walks the maps in order, and each map with
 * `autoActivation` becomes active when any of its groups holds. A group holds when its
 * low-visibility, runway, callsign, position-id, stand and earlier-map conditions all pass and, if
 * it has schedule lines, at least one of them covers the current UTC time. A map whose state
 * changed applies its actions at once, so maps later in the same pass already see the switched
 * maps. Schedule dates are turned into seconds since 1970 with the civil-date arithmetic below.
 */
#include "maps/map_activation.h"

#include <algorithm>
#include <cstdint>

#include "shared/state.h"

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date. A day beyond the end
// of its month runs on into the next month, as the C library's calendar
// conversion does.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Counting years from March puts the leap day at the end of the counted year, so the month
  // lengths follow a fixed pattern; January and February belong to the previous year.
  year -= month <= 2 ? 1 : 0;
  // Floor division, so a negative year falls into the earlier 400-year era.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // Months are numbered from March as 0, so January is 10: (153 * 10 + 2) / 5 = 306 days before
  // it. An oversized day simply adds days past the month's end.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Trace for 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080; 4 *
  // 146097 + 135080 = 719468, so the result is 0.
  return era * 146097 + dayOfEra - 719468;
}

// 1 for Monday to 7 for Sunday; 1970-01-01 was a Thursday.
int Weekday(std::int64_t days) {
  // Day 0 is a Thursday, three days after Monday; the second modulo keeps negative day numbers
  // within 0..6. Day 0 gives 3, so the result is 4.
  const std::int64_t fromMonday = ((days + 3) % 7 + 7) % 7;
  return static_cast<int>(fromMonday) + 1;
}

// A field of digits only, at most nine of them.
bool ReadDigits(const std::string& text, std::int32_t& value) {
  // Nine digits stay below 10^9, so the value cannot overflow int32.
  if (text.empty() || text.size() > 9) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

struct ScheduleDate {
  std::int64_t year = 0;
  int month = 0;
  int day = 0;
  bool monthDayOnly = false;  // MMDD: the year is the one before the current
};

// Six digits are read as YYMMDD in the years 2000 to 2099; any other length as MMDD, e.g. "0315"
// is month 3, day 15. The day is not range-checked, so day 0 or 40 rolls into a neighbouring
// month.
bool ReadScheduleDate(const std::string& text, int currentYear, ScheduleDate& date) {
  std::int32_t value = 0;
  if (!ReadDigits(text, value)) return false;
  if (text.size() == 6) {
    date.year = 2000 + value / 10000;
    date.month = value / 100 % 100;
  } else {
    date.year = currentYear - 1;
    date.month = value / 100;
    date.monthDayOnly = true;
  }
  date.day = value % 100;
  return date.month >= 1 && date.month <= 12;
}

// Seconds after midnight of an HHMM text.
bool ReadTimeOfDay(const std::string& text, std::int64_t& seconds) {
  std::int32_t value = 0;
  // "0930" gives 9 * 3600 + 30 * 60 = 34200; "2400" and minutes above 59 are refused.
  if (!ReadDigits(text, value) || value >= 2400 || value % 100 > 59) return false;
  seconds = (value / 100) * 3600 + (value % 100) * 60;
  return true;
}

std::int64_t Instant(const ScheduleDate& date, std::int64_t secondsOfDay) {
  return DaysFromCivil(date.year, date.month, date.day) * SecondsPerDay + secondsOfDay;
}

// `tm_year` counts from 1900 and `tm_mon` from 0.
std::int64_t InstantOf(const std::tm& utc) {
  return DaysFromCivil(std::int64_t{utc.tm_year} + 1900, utc.tm_mon + 1, utc.tm_mday) * SecondsPerDay +
         utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename Set>
bool InSet(const Set* set, const std::string& item) {
  return set != nullptr && set->count(item) != 0;
}

// The item is a four-character airport code followed by the runway; a shorter item looks for an
// empty runway name. A missing table means no runway is active.
bool RunwayActive(const MapActivationRunways* runways, const std::string& item) {
  if (runways == nullptr) return false;
  const auto airport = runways->find(item.substr(0, 4));
  return airport != runways->end() && airport->second.count(item.size() > 4 ? item.substr(4) : std::string()) != 0;
}

// The four tests shared by position-id and callsign rules.
bool MatchControllerRule(const IdRule& rule, const std::string& own, const MapActivationControllers* online) {
  // An empty `ownAny` accepts any own value. Without an online set, an `allOnline` list fails and
  // a `noneOnline` list passes.
  if (!rule.ownAny.empty() && !Contains(rule.ownAny, own)) return false;
  if (Contains(rule.ownNone, own)) return false;
  for (const std::string& item : rule.allOnline) {
    if (!InSet(online, item)) return false;
  }
  for (const std::string& item : rule.noneOnline) {
    if (InSet(online, item)) return false;
  }
  return true;
}

bool AllIn(const std::vector<std::string>& items, const std::set<std::string>& set) {
  return std::all_of(items.begin(), items.end(), [&](const std::string& item) { return set.count(item) != 0; });
}

bool NoneIn(const std::vector<std::string>& items, const std::set<std::string>& set) {
  return std::none_of(items.begin(), items.end(), [&](const std::string& item) { return set.count(item) != 0; });
}

// Whether `entry` (folder\name) names a global map before `index` that is on.
bool EarlierMapOn(const MapStore& store, std::size_t index, const std::string& entry) {
  // Only maps before `index` are checked, so an entry naming a later map or a screen-specific map
  // never counts as on.
  for (std::size_t i = 0; i < index; ++i) {
    const MapRecord& map = store.maps[i];
    if (map.screenSpecific || !(map.activeByRule || map.activeManual)) continue;
    // Matches folder, a backslash and name in place, without building the joined text.
    if (entry.size() == map.folder.size() + 1 + map.name.size() && entry.compare(0, map.folder.size(), map.folder) == 0 &&
        entry[map.folder.size()] == '\\' && entry.compare(map.folder.size() + 1, std::string::npos, map.name) == 0) {
      return true;
    }
  }
  return false;
}

bool GroupHasConditions(const ActivationGroup& group) {
  return !group.lvpOnAirports.empty() || !group.lvpOffAirports.empty() || !group.runwayRules.empty() ||
         !group.idRules.empty() || !group.callsignRules.empty() || !group.standRules.empty() ||
         !group.mapsOn.empty() || !group.mapsOff.empty();
}

bool GroupHolds(const MapStore& store, std::size_t index, const ActivationGroup& group,
                const MapActivationInputs& inputs, const std::tm& nowUtc) {
  // LVP lists are tested against the current display's airport only.
  if (!inputs.lvp && group.lvpOnAirports.count(inputs.airport) != 0) return false;
  if (inputs.lvp && group.lvpOffAirports.count(inputs.airport) != 0) return false;
  if (!MapActivation::MatchRunwayRules(group.runwayRules, inputs)) return false;
  if (!MapActivation::MatchCallsignRules(group.callsignRules, inputs)) return false;
  if (!MapActivation::MatchIdRules(group.idRules, inputs)) return false;
  if (!MapActivation::MatchStandRules(store, group.standRules)) return false;
  if (!group.mapsOn.empty() &&
      std::none_of(group.mapsOn.begin(), group.mapsOn.end(),
                   [&](const std::string& entry) { return EarlierMapOn(store, index, entry); })) {
    return false;
  }
  if (std::any_of(group.mapsOff.begin(), group.mapsOff.end(),
                  [&](const std::string& entry) { return EarlierMapOn(store, index, entry); })) {
    return false;
  }
  // A group without schedules holds only if it has some other condition, so an empty group never
  // turns a map on.
  if (group.schedules.empty()) return GroupHasConditions(group);
  return std::any_of(group.schedules.begin(), group.schedules.end(),
                     [&](const std::vector<std::string>& line) { return MapActivation::ScheduleHolds(line, nowUtc); });
}

}  // namespace

namespace MapActivation {

bool ScheduleHolds(const std::vector<std::string>& line, const std::tm& nowUtc) {
  // Fields past the sixth are ignored.
  if (line.size() < 6) return false;
  const int currentYear = nowUtc.tm_year + 1900;
  ScheduleDate startDate, endDate;
  std::int64_t startTime = 0, endTime = 0;
  if (!ReadScheduleDate(line[1], currentYear, startDate) || !ReadScheduleDate(line[2], currentYear, endDate) ||
      !ReadTimeOfDay(line[4], startTime) || !ReadTimeOfDay(line[5], endTime)) {
    return false;
  }
  const std::string& weekdays = line[3];
  // "0" means one continuous period; otherwise the text lists weekday digits 1 to 7.
  const bool weekly = weekdays != "0";
  const std::int64_t now = InstantOf(nowUtc);

  // Period: from the start date at the start time to the end date at the end
  // time. Weekly: the whole days of the date range.
  const std::int64_t lastSecond = SecondsPerDay - 1;
  const std::int64_t startOfDay = weekly ? 0 : startTime;
  const std::int64_t endOfDay = weekly ? lastSecond : endTime;
  std::int64_t start = Instant(startDate, startOfDay);
  std::int64_t end = Instant(endDate, endOfDay);
  // Only the start date's form decides whether the range recurs every year.
  if (startDate.monthDayOnly) {
    // MMDD dates recur every year: take the occurrence that has not ended yet.
    if (end < start) {
      // A range such as 1201 to 0131 crosses the new year, so its end moves to the following year.
      ++endDate.year;
      end = Instant(endDate, endOfDay);
    }
    // When that occurrence is already over, both ends move one year forward to the next one.
    if (end < now) {
      ++startDate.year;
      ++endDate.year;
      start = Instant(startDate, startOfDay);
      end = Instant(endDate, endOfDay);
    }
  }
  // The end instant itself is excluded.
  if (!weekly) return start <= now && now < end;

  // Daily windows; the one that opened yesterday may still be open today.
  const std::int64_t closeTime = line[5] == "2359" ? lastSecond : endTime;
  // Floor division for instants before 1970.
  const std::int64_t today = now >= 0 ? now / SecondsPerDay : (now - SecondsPerDay + 1) / SecondsPerDay;
  // A window such as 2200 to 0600 closes after midnight, so yesterday's window is checked too.
  for (const std::int64_t day : {today - 1, today}) {
    const std::int64_t opens = day * SecondsPerDay + startTime;
    std::int64_t closes = day * SecondsPerDay + closeTime;
    // An end time not after the start time moves the close into the next day.
    if (closes <= opens) closes += SecondsPerDay;
    // The window's opening must lie within the date range, and the weekday test uses the day it
    // opened, so a Friday 2200-0600 window still holds early on Saturday.
    if (opens < start || opens >= end || now < opens || now >= closes) continue;
    if (weekdays.find(static_cast<char>('0' + Weekday(day))) != std::string::npos) return true;
  }
  return false;
}

bool MatchRunwayRules(const std::vector<RunwayRule>& rules, const MapActivationInputs& inputs) {
  const auto arrival = [&](const std::string& item) { return RunwayActive(inputs.arrivalRunways, item); };
  const auto departure = [&](const std::string& item) { return RunwayActive(inputs.departureRunways, item); };
  // Within a rule, every arrival or departure listed as active must be active and none listed as
  // inactive may be.
  return std::all_of(rules.begin(), rules.end(), [&](const RunwayRule& rule) {
    return std::all_of(rule.arrivalActive.begin(), rule.arrivalActive.end(), arrival) &&
           std::none_of(rule.arrivalInactive.begin(), rule.arrivalInactive.end(), arrival) &&
           std::all_of(rule.departureActive.begin(), rule.departureActive.end(), departure) &&
           std::none_of(rule.departureInactive.begin(), rule.departureInactive.end(), departure);
  });
}

bool MatchIdRules(const std::vector<IdRule>& rules, const MapActivationInputs& inputs) {
  return std::all_of(rules.begin(), rules.end(), [&](const IdRule& rule) {
    return MatchControllerRule(rule, inputs.myPositionId, inputs.onlineControllerIds);
  });
}

bool MatchCallsignRules(const std::vector<CallsignRule>& rules, const MapActivationInputs& inputs) {
  return std::all_of(rules.begin(), rules.end(), [&](const CallsignRule& rule) {
    return MatchControllerRule(rule, inputs.myCallsign, inputs.onlineControllerCallsigns);
  });
}

// The stand states come from the store, not from the inputs.
bool MatchStandRules(const MapStore& store, const std::vector<StandRule>& rules) {
  return std::all_of(rules.begin(), rules.end(), [&](const StandRule& rule) {
    return AllIn(rule.occupiedAll, store.occupiedStands) && NoneIn(rule.occupiedNone, store.occupiedStands) &&
           AllIn(rule.assignedAll, store.assignedStands) && NoneIn(rule.assignedNone, store.assignedStands) &&
           AllIn(rule.blockedAll, store.blockedStands) && NoneIn(rule.blockedNone, store.blockedStands) &&
           AllIn(rule.limitedAll, store.limitedStands) && NoneIn(rule.limitedNone, store.limitedStands);
  });
}

bool Evaluate(MapStore& store, const MapActivationInputs& inputs) {
  // One clock reading for the whole pass, so every schedule is tested against the same instant.
  const std::tm nowUtc = gShared.CurrentTimeUtc;
  bool changed = false;
  // By index: the actions of one map may switch others.
  for (std::size_t i = 0; i < store.maps.size(); ++i) {
    // Maps switched by an action lose `autoActivation`, so a later iteration of this loop skips
    // them.
    if (!store.maps[i].autoActivation) continue;
    const std::vector<ActivationGroup>& groups = store.maps[i].groups;
    const bool state = std::any_of(groups.begin(), groups.end(), [&](const ActivationGroup& group) {
      return GroupHolds(store, i, group, inputs, nowUtc);
    });
    // Actions run only when the state changes, not on every evaluation.
    if (state == store.maps[i].activeByRule) continue;
    store.maps[i].activeByRule = state;
    changed = true;
    // Only global maps are targets here, so no display set is needed.
    ApplyActions(store, store.maps[i].otherMapActions, state, false, nullptr);
  }
  return changed;
}

void ApplyActions(MapStore& store, const std::vector<std::vector<std::string>>& actions, bool mode,
                  bool screenSpecificTargets, std::set<std::string>* displayMaps) {
  // Screen-specific targets live in a display's set; without one nothing is switched.
  if (screenSpecificTargets && displayMaps == nullptr) return;
  for (const std::vector<std::string>& action : actions) {
    if (action.size() < 2) continue;
    // A map turning on switches "=" targets on and "!" targets off; a map turning off does the
    // reverse.
    const bool on = mode ? action[0] == "=" : action[0] == "!";
    const std::string& target = action[1];
    const std::size_t cut = target.find('\\');
    const std::string folder = target.substr(0, cut);
    // Without a backslash the name stays empty and every map of the folder matches.
    const std::string name = cut == std::string::npos ? std::string() : target.substr(cut + 1);
    for (MapRecord& map : store.maps) {
      if (map.folder != folder || (!name.empty() && map.name != name)) continue;
      // Maps with their own activation rules are never switched by another map.
      if (map.screenSpecific != screenSpecificTargets || map.hasActivationRules) continue;
      if (map.screenSpecific) {
        const std::string key = map.folder + "\\" + map.name;
        if (on) {
          displayMaps->insert(key);
        } else {
          displayMaps->erase(key);
        }
      } else {
        // The map passes to manual control: Evaluate no longer touches it, and its rule state is
        // cleared.
        map.autoActivation = false;
        map.activeByRule = false;
        map.activeManual = on;
      }
    }
  }
}

}  // namespace MapActivation
