// Activation statements: the rule groups that switch a map on and off, a
// map switched on for good, and the actions on other maps.
#include <algorithm>

#include "maps/map_store.h"
#include "maps/maps_numbers.h"
#include "maps/maps_reader.h"

namespace {

// This follows "All " and the field name; an ID line gives " (Problem: All ID fields cannot be
// empty)".
constexpr std::string_view kAllEmptySuffix = " fields cannot be empty)";

bool AllDigits(std::string_view text) {
  // An empty field counts as all digits.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// MMDD, or YYMMDD when the field has six characters.
bool IsScheduleDate(std::string_view field) {
  if (!AllDigits(field)) return false;
  if (field.size() == 6) {
    // Six characters: the month is characters 2–3 and the day is the last two digits. The day is
    // checked only against 1–31, never against the month's length.
    const std::int32_t month = MapsReadIntLenient(field.substr(2, 2));
    const std::int32_t day = MapsReadIntLenient(field) % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
  }
  const std::int32_t value = MapsReadIntLenient(field);
  // Otherwise the hundreds must be a month from 1 to 12 and the last two digits a day from 1 to
  // 31, so 1300 and any xx00 fail.
  return value >= 100 && value < 1300 && value % 100 >= 1 && value % 100 <= 31;
}

// HHMM.
bool IsScheduleTime(std::string_view field) {
  const std::int32_t value = MapsReadIntLenient(field);
  // The value is read before the digit test, but a non-digit field still fails. For example, 2359
  // passes and 1260 fails on its minutes.
  return AllDigits(field) && value < 2400 && value % 100 <= 59;
}

bool IsScheduleWeekdays(std::string_view field) {
  // Besides "0" alone, only the digits 1–7 are accepted, and an empty field passes all_of.
  return field == "0" ||
         std::all_of(field.begin(), field.end(), [](char c) { return c >= '1' && c <= '7'; });
}

// Every stored rule puts the map under rule control.
void RuleStored(MapsStatement& s) {
  // Setting autoActivation here is what later makes ACTIVE:1 refuse a map that already has rules.
  s.Map().hasActivationRules = true;
  s.Map().autoActivation = true;
}

void ReadRunwayRule(MapsStatement& s) {
  const auto& f = s.fields;
  RunwayRule rule;
  // The long form, with inactive lists, needs 8 fields with DEP at 5 and is tried first. The short
  // form needs 6 fields with DEP at 4.
  if (s.Count() >= 8 && f[2] == "ARR" && f[5] == "DEP") {
    rule.arrivalActive = s.List(3);
    rule.arrivalInactive = s.List(4);
    rule.departureActive = s.List(6);
    rule.departureInactive = s.List(7);
  } else if (s.Count() >= 6 && f[2] == "ARR" && f[4] == "DEP") {
    rule.arrivalActive = s.List(3);
    rule.departureActive = s.List(5);
  } else {
    return s.MissingElements();
  }
  if (rule.arrivalActive.empty() && rule.arrivalInactive.empty() && rule.departureActive.empty() &&
      rule.departureInactive.empty()) {
    return s.Problem(" (Problem: All RWY fields cannot be empty)");
  }
  // The rule stays in the open group until a later ACTIVE line moves that group onto the map.
  s.read.openGroup.runwayRules.push_back(std::move(rule));
  RuleStored(s);
}

// ID and CALLSIGN rules: own one of, own none of, all online, none online.
template <typename Rule>
void ReadControllerRule(MapsStatement& s, std::vector<Rule>& rules) {
  if (!s.NeedFields(6)) return;
  Rule rule;
  rule.ownAny = s.List(2);
  rule.ownNone = s.List(3);
  rule.allOnline = s.List(4);
  rule.noneOnline = s.List(5);
  if (rule.ownAny.empty() && rule.ownNone.empty() && rule.allOnline.empty() && rule.noneOnline.empty()) {
    return s.Problem(" (Problem: All " + std::string(s.fields[1]) + std::string(kAllEmptySuffix));
  }
  rules.push_back(std::move(rule));
  RuleStored(s);
}

void ReadLvpRule(MapsStatement& s) {
  if (!s.NeedFields(4)) return;
  const std::string_view value = s.fields[3];
  // Value 1 moves each listed airport into the LVP-on set and out of the off set, and 0 does the
  // reverse, so within one group the last line for an airport wins.
  if (value != "0" && value != "1") return s.Problem(" (Problem: Value must be 0 or 1)");
  ActivationGroup& group = s.read.openGroup;
  MapTextSet& into = value == "1" ? group.lvpOnAirports : group.lvpOffAirports;
  MapTextSet& outOf = value == "1" ? group.lvpOffAirports : group.lvpOnAirports;
  for (std::string& airport : s.Items(2)) {
    outOf.erase(airport);
    into.insert(std::move(airport));
  }
  RuleStored(s);
}

void ReadMapRule(MapsStatement& s) {
  if (!s.NeedFields(4)) return;
  const std::string_view target = s.fields[3];
  const std::size_t slash = target.find('\\');
  // A backslash is required and must not be the last character, so "folder\" is refused.
  if (slash == std::string_view::npos || slash + 1 == target.size()) {
    return s.Problem(" (Problem: Map must be defined as \"folder\\name\")");
  }
  const std::string_view op = s.fields[2];
  if (op == "=") {
    s.read.openGroup.mapsOn.emplace_back(target);
  } else if (op == "!") {
    s.read.openGroup.mapsOff.emplace_back(target);
  } else {
    return s.Problem(" (Problem: Invalid activation type)");
  }
  RuleStored(s);
}

void ReadStandRule(MapsStatement& s) {
  if (!s.NeedFields(4)) return;
  const auto standForm = [](std::string_view field) {
    return field == "*" || field.find('/') != std::string_view::npos;
  };
  if (!standForm(s.fields[3]) || (s.Count() > 4 && !standForm(s.fields[4]))) {
    return s.Problem(" (Problem: Stand format must be \"airporticao/standname\")");
  }
  const std::string_view state = s.fields[2];
  StandRule rule;
  std::vector<std::string>* all = nullptr;
  std::vector<std::string>* none = nullptr;
  bool* uses = nullptr;
  // The state picks the pair of lists and the store's uses flag; the flag is set only after the
  // rule is accepted.
  if (state == "OCCUPIED") {
    all = &rule.occupiedAll, none = &rule.occupiedNone, uses = &s.store.usesOccupied;
  } else if (state == "ASSIGNED") {
    all = &rule.assignedAll, none = &rule.assignedNone, uses = &s.store.usesAssigned;
  } else if (state == "BLOCKED") {
    all = &rule.blockedAll, none = &rule.blockedNone, uses = &s.store.usesBlocked;
  } else if (state == "LIMITED") {
    all = &rule.limitedAll, none = &rule.limitedNone, uses = &s.store.usesLimited;
  } else {
    return s.Problem(" (Problem: \"" + std::string(state) + "\" is not a valid type)");
  }
  *all = s.List(3);
  *none = s.List(4);
  if (all->empty() && none->empty()) return s.Problem(" (Problem: No stands specified)");
  s.read.openGroup.standRules.push_back(std::move(rule));
  *uses = true;
  RuleStored(s);
}

void ReadSchedule(MapsStatement& s) {
  if (!s.NeedFields(6)) return;
  const auto& f = s.fields;
  if (!IsScheduleDate(f[1])) return s.Problem(" (Problem: Invalid schedule start date)");
  if (!IsScheduleDate(f[2])) return s.Problem(" (Problem: Invalid schedule end date)");
  if (!IsScheduleWeekdays(f[3])) return s.Problem(" (Problem: Invalid schedule weekdays)");
  if (!IsScheduleTime(f[4])) return s.Problem(" (Problem: Invalid activation start time)");
  if (!IsScheduleTime(f[5])) return s.Problem(" (Problem: Invalid activation end time)");
  s.read.openGroup.schedules.push_back(s.Texts());
  RuleStored(s);
}

void ReadActivation(MapsStatement& s, bool startsGroup) {
  ActivationGroup& group = s.read.openGroup;
  // ACTIVE stores a non-empty open group on the map and starts a new one before any check, so even
  // a refused ACTIVE line ends the previous group.
  if (startsGroup && !group.IsEmpty()) {
    s.Map().groups.push_back(std::move(group));
    group = ActivationGroup{};
  }
  if (!s.NeedMap()) return;
  MapRecord& map = s.Map();
  // After ACTIVE:1 the group is still empty, because that form stores no rule, so a following
  // AND_ACTIVE is refused here.
  if (!startsGroup && group.IsEmpty()) return s.Problem(" (Problem: AND_ACTIVE without a previous ACTIVE line)");
  // Rules on a screen-specific map are allowed only while read.defaultScreenSpecific is set.
  if (map.screenSpecific && !s.read.defaultScreenSpecific) {
    return s.Problem(" (Problem: ACTIVE line not allowed for screen-specific maps)");
  }
  // Once ACTIVE:1 is set, every later ACTIVE or AND_ACTIVE line for the map is refused.
  if (map.activeManual) return s.Problem(" (Problem: ACTIVE=1 already defined)");
  // A missing or unknown kind falls through to ReadSchedule, which reads field 1 as a start date.
  const std::string_view kind = s.Count() >= 2 ? s.fields[1] : std::string_view{};
  if (kind == "1") {
    if (map.autoActivation) return s.Problem(" (Problem: Map already has one or more activation rules defined)");
    map.activeManual = true;
  } else if (kind == "RWY") {
    ReadRunwayRule(s);
  } else if (kind == "ID") {
    ReadControllerRule(s, group.idRules);
  } else if (kind == "CALLSIGN") {
    ReadControllerRule(s, group.callsignRules);
  } else if (kind == "LVP") {
    ReadLvpRule(s);
  } else if (kind == "MAP") {
    ReadMapRule(s);
  } else if (kind == "STAND") {
    ReadStandRule(s);
  } else {
    ReadSchedule(s);
  }
}

void ReadActive(MapsStatement& s) { ReadActivation(s, true); }
void ReadAndActive(MapsStatement& s) { ReadActivation(s, false); }

void ReadOtherMapAction(MapsStatement& s) {
  if (!s.NeedMap() || !s.NeedFields(3)) return;
  const std::string_view op = s.fields[1];
  if (op != "=" && op != "!") return s.Problem(" (Problem: Invalid activation type)");
  // A map name that holds ':' was split; the later fields belong to it.
  std::string target(s.fields[2]);
  // For example, fields "A" and "B" join back into "A:B".
  for (std::size_t i = 3; i < s.Count(); ++i) {
    target += ':';
    target += s.fields[i];
  }
  // Other-map actions bypass the open group and do not call RuleStored.
  s.Map().otherMapActions.push_back({std::string(op), std::move(target)});
}

constexpr MapsStatementRow kRows[] = {
    {"ACTIVE", &ReadActive},
    {"AND_ACTIVE", &ReadAndActive},
    {"OTHER_MAP_ACT", &ReadOtherMapAction},
};

}  // namespace

std::span<const MapsStatementRow> ActivationStatementRows() { return kRows; }

// ACTIVE:1 is kept on the map, not in a group, so it leaves a group empty.
bool ActivationGroup::IsEmpty() const {
  return schedules.empty() && runwayRules.empty() && idRules.empty() && callsignRules.empty() &&
         standRules.empty() && mapsOn.empty() && mapsOff.empty() && lvpOnAirports.empty() && lvpOffAirports.empty();
}
