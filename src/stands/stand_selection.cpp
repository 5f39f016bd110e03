/*
 * Chooses an arrival stand name for a flight plan. SelectStand first returns a booked event stand
 * when one applies. Otherwise it builds a Profile of the flight (sizes, wake letter, use letters,
 * remarks, route points) and draws an order for the operator stand lists that match the
 * destination and callsign. Classify then sorts each stand at the destination that is not manual,
 * assigned or blocked and passes the hard limits into tiers: drawn operator lists,
 * callsign-preferred, open to any callsign, other callsigns, failed preferences, occupied. Pick
 * walks the tiers in that order, priority 3 down to -3 within each, and returns a random stand
 * from the first non-empty set.
 */
#include "stands/stand_selection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/random.h"
#include "settings/settings_state.h"
#include "shared/builtin.h"
#include "shared/state.h"
#include "stands/aircraft_size.h"
#include "stands/data_file.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CFlightPlanData;

namespace {

constexpr int kPriorities = 7;  // 3 down to -3

// What the selection knows of the flight.
struct Profile {
  std::string callsign;
  std::string type;
  std::string origin;
  std::string destination;
  char wtc = '?';
  // 0 means no engine letter; notEngineType then never excludes the flight.
  char engine = 0;
  double wingspan = 0;
  double length = 0;
  double height = 0;
  double mtow = 0;
  // Use letters, starting from the type record or defaults and then changed by the operator and
  // cargo rules.
  std::string use;
  // Remarks in upper case with a blank before and after.
  std::string remarks;
  std::vector<std::string> routePoints;
};

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

bool ContainsText(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An empty prefix matches every text, and an empty list matches none.
bool MatchesPrefix(std::string_view text, const std::vector<std::string>& prefixes) {
  for (const std::string& prefix : prefixes) {
    if (text.starts_with(prefix)) return true;
  }
  return false;
}

// A type entry ending in '*' matches every designator that begins with the
// rest; any other entry the designator itself.
bool MatchesType(std::string_view type, const std::vector<std::string>& entries) {
  for (std::string_view entry : entries) {
    if (!entry.empty() && entry.back() == '*') {
      entry.remove_suffix(1);
      if (type.starts_with(entry)) return true;
    } else if (type == entry) {
      return true;
    }
  }
  return false;
}

bool ContainsAny(const std::vector<std::string>& names, const std::vector<std::string>& points) {
  for (const std::string& name : names) {
    for (const std::string& point : points) {
      if (name == point) return true;
    }
  }
  return false;
}

// Any wake letter besides L, M, H and J, including '?', takes the Other setting.
std::string DefaultUseLetter(char wtc) {
  switch (wtc) {
    case 'L':
      return std::string(1, gSettings.Aircraft_DefaultUse_L);
    case 'M':
      return std::string(1, gSettings.Aircraft_DefaultUse_M);
    case 'H':
      return std::string(1, gSettings.Aircraft_DefaultUse_H);
    case 'J':
      return std::string(1, gSettings.Aircraft_DefaultUse_J);
    default:
      return std::string(1, gSettings.Aircraft_DefaultUse_Other);
  }
}

// Supplies an MTOW when the type record has none. For M or unknown wake, the RECAT-EU letter is
// checked first and then WTG; for example, 'M' with RECAT 'B' gives 100000.001. L and other
// letters give 0, which fails any stand with a positive minimum MTOW.
double DefaultMtow(char wtc, const AircraftType& type) {
  const char recat = type.RECAT_EU;
  const char wtg = type.WTG;
  switch (wtc) {
    case 'M':
    case '?':
      if (recat == 'A' || recat == 'B' || recat == 'C') return 100000.001;
      if (wtg == 'D' || wtg == 'E' || wtg == 'F') return 18600.001;
      if (recat == 'D' || recat == 'E') return 15000;
      return 7000.001;
    case 'H':
      return 136000;
    case 'J':
      return 560000;
    default:  // L and unknown letters
      return 0;
  }
}

// For example, "CHT" with keep "IMT" becomes "T".
void EraseLettersExcept(std::string& letters, std::string_view keep) {
  std::erase_if(letters, [keep](char c) { return !Contains(keep, c); });
}

// Military and civil operators move the use letters to their side of the
// pairs C/T and H/I; an operator with its own letters replaces foreign ones.
void ApplyOperator(Profile& p) {
  // The operator code is the callsign up to its first digit. For example, "ABC123" gives "ABC",
  // while "AB12" gives "AB", which is too short and leaves use unchanged. A callsign without
  // digits is used whole.
  if (p.callsign.size() < 4) return;
  const std::string code = p.callsign.substr(0, p.callsign.find_first_of("0123456789"));
  if (code.size() < 3) return;
  auto it = gStands.OperatorInfo.find(code);
  if (it == gStands.OperatorInfo.end()) return;
  const std::string& category = it->second;
  std::string& use = p.use;
  if (category == "Mil") {
    char letter;
    if (ContainsText(p.remarks, "CARGO") || Contains(use, 'C')) {
      letter = 'T';
    } else if (Contains(use, 'H')) {
      letter = 'I';
    } else {
      letter = (p.wtc == 'H' || p.wtc == 'J') ? 'T' : 'M';
    }
    use += letter;
    // For example, use "CH" has C, so it gains T and becomes "T".
    EraseLettersExcept(use, "IMT");
  } else if (category == "Civ") {
    if (Contains(use, 'T')) {
      use += 'C';
    } else if (Contains(use, 'I')) {
      use += 'H';
    } else {
      use += DefaultUseLetter(p.wtc);
    }
    // For example, use "T" gains C and becomes "C".
    std::erase_if(use, [](char c) { return c == 'I' || c == 'M' || c == 'T'; });
  } else if (category.find_first_not_of(UsageLetters) == std::string::npos && !ContainsText(category, use)) {
    const bool helicopterOnly = use.find_first_not_of("HI") == std::string::npos;
    const bool hasH = Contains(category, 'H');
    const bool hasI = Contains(category, 'I');
    if (helicopterOnly) {
      if (hasH || hasI) use = std::string(hasH ? "H" : "") + (hasI ? "I" : "");
    } else if (category.find_first_not_of("HI") != std::string::npos) {
      use = category;
      std::erase_if(use, [](char c) { return c == 'H' || c == 'I'; });
    }
  }
}

Profile BuildProfile(const CFlightPlan& plan, const CFlightPlanData& data) {
  Profile p;
  p.callsign = plan.GetCallsign();
  p.type = data.GetAircraftFPType();
  p.origin = data.GetOrigin();
  p.destination = data.GetDestination();
  p.wtc = FlightWakeCategory(data);
  p.engine = data.GetEngineType();
  const AircraftType record = FindAircraftType(p.type);
  // A missing wingspan or MTOW gets a default. A missing length or height stays 0, which passes
  // every maximum but fails any positive minimum.
  p.wingspan = record.wingspan != 0 ? record.wingspan : DefaultWingspan(p.wtc, record);
  p.length = record.length;
  p.height = record.height;
  p.mtow = record.MTOW != 0 ? record.MTOW : DefaultMtow(p.wtc, record);
  p.use = record.Use;
  if (p.use.empty()) {
    const char typeLetter = data.GetAircraftType();
    // Flight-plan type letters H, G and T give use "H"; any other letter gives the wake default.
    p.use = (typeLetter == 'H' || typeLetter == 'G' || typeLetter == 'T') ? "H" : DefaultUseLetter(p.wtc);
  }
  // The padding lets a searched text that starts or ends with a blank also match at the very start
  // or end of the remarks.
  p.remarks.append(1, ' ').append(StandUpperCase(data.GetRemarks())).append(1, ' ');
  ApplyOperator(p);
  // A cargo remark replaces use with "C" only when the operator step left neither C nor T.
  if (ContainsText(p.remarks, "CARGO") && !Contains(p.use, 'C') && !Contains(p.use, 'T')) p.use.assign(1, 'C');
  const EuroScopePlugIn::CFlightPlanExtractedRoute route = plan.GetExtractedRoute();
  for (int i = 0; i < route.GetPointsNumber(); ++i) p.routePoints.emplace_back(route.GetPointName(i));
  return p;
}

// The stand-list texts of the operator lists that apply to the flight, in the
// order the weighted draws give them; the lists without points come last as
// one list.
std::vector<std::string> OrderOperatorLists(const Profile& p) {
  struct Weighted {
    const std::string* stands;
    std::uint64_t points;
  };
  std::vector<Weighted> weighted;
  std::string unweighted;
  for (const StandListEntry& entry : gStands.Store.standLists) {
    if (entry.size() < 4 || entry[0] != p.destination || !p.callsign.starts_with(entry[1])) continue;
    const std::int32_t points = StandsToIntOr0(entry[2]);
    if (points >= 1) {
      weighted.push_back({&entry[3], static_cast<std::uint64_t>(points)});
    } else {
      unweighted += entry[3];
    }
  }
  std::vector<std::string> ordered;
  std::uint64_t total = 0;
  for (const Weighted& w : weighted) total += w.points;
  while (total > 0 && !weighted.empty()) {
    std::uint64_t r = platform::RandomNext() % total;
    std::size_t pick = 0;
    while (pick + 1 < weighted.size() && r >= weighted[pick].points) r -= weighted[pick++].points;
    ordered.push_back(*weighted[pick].stands);
    total -= weighted[pick].points;
    weighted.erase(weighted.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  if (!unweighted.empty()) ordered.push_back(std::move(unweighted));
  return ordered;
}

// A minimum of 0 or less sets no lower bound.
bool ExceedsMinimum(double minimum, double value) { return minimum > 0 && minimum > value; }

bool FailsHardLimits(const Stand& s, const Profile& p) {
  if (ExceedsMinimum(s.minWingspan, p.wingspan)) return true;
  // Maxima of 999 or more mean no limit, and the smaller of the two wingspan maxima applies. For
  // example, maxWingspan 36 with wingspanLimit 999 rejects a wingspan of 36.5.
  if ((s.maxWingspan < 999 || s.wingspanLimit < 999) && p.wingspan > std::min(s.maxWingspan, s.wingspanLimit)) {
    return true;
  }
  if (ExceedsMinimum(s.minLength, p.length)) return true;
  if ((s.maxLength < 999 || s.lengthLimit < 999) && p.length > std::min(s.maxLength, s.lengthLimit)) return true;
  if (ExceedsMinimum(s.minHeight, p.height)) return true;
  if (s.maxHeight < 999 && p.height > s.maxHeight) return true;
  if (ExceedsMinimum(s.minMtow, p.mtow)) return true;
  if (s.maxMtow < 999999 && p.mtow > s.maxMtow) return true;
  // An empty wtc list admits every wake letter.
  if (!s.wtc.empty() && !Contains(s.wtc, p.wtc)) return true;
  if (Contains(s.notWtc, p.wtc)) return true;
  if (!s.atyp.empty() && !MatchesType(p.type, s.atyp)) return true;
  if (MatchesType(p.type, s.notAtyp)) return true;
  const bool helicopterStand = !s.use.empty() && s.use.find_first_not_of("HI") == std::string::npos;
  return helicopterStand && !Contains(p.use, 'H') && !Contains(p.use, 'I');
}

bool IsSchengenOrigin(const std::string& origin) {
  return MatchesPrefix(origin, gSettings.SchengenPrefixes) && !MatchesPrefix(origin, gSettings.SchengenExclusions);
}

bool AllWordsIn(const std::vector<std::string>& group, std::string_view remarks) {
  for (const std::string& word : group) {
    if (!ContainsText(remarks, word)) return false;
  }
  return true;
}

bool AnyWordIn(const std::vector<std::string>& group, std::string_view remarks) {
  for (const std::string& word : group) {
    if (ContainsText(remarks, word)) return true;
  }
  return false;
}

// Soft rules. A stand that fails them is kept as a failed-preference candidate instead of being
// dropped. The use check needs one shared letter, so a flight with empty use fails every stand
// that lists use letters.
bool PassesPreferences(const Stand& s, const Profile& p, bool schengen) {
  if (!s.use.empty() && s.use.find_first_of(p.use) == std::string::npos) return false;
  if (!s.adep.empty() && !MatchesPrefix(p.origin, s.adep)) return false;
  if (MatchesPrefix(p.origin, s.notAdep)) return false;
  if (schengen ? !s.allowsSchengen : !s.allowsNonSchengen) return false;
  if (!s.via.empty() && !ContainsAny(s.via, p.routePoints)) return false;
  if (ContainsAny(s.notVia, p.routePoints)) return false;
  if (!s.engineType.empty() && !Contains(s.engineType, p.engine)) return false;
  if (p.engine != 0 && Contains(s.notEngineType, p.engine)) return false;
  if (!s.remarks.empty()) {
    bool anyGroup = false;
    // At least one remarks group must have all of its words present.
    for (const auto& group : s.remarks) anyGroup = anyGroup || AllWordsIn(group, p.remarks);
    if (!anyGroup) return false;
  }
  if (!s.notRemarks.empty()) {
    bool everyGroup = true;
    // The stand is refused only when every notRemarks group has a word present. For example,
    // groups {A} and {B} refuse it only when both A and B appear.
    for (const auto& group : s.notRemarks) everyGroup = everyGroup && AnyWordIn(group, p.remarks);
    if (everyGroup) return false;
  }
  return !MatchesPrefix(p.callsign, s.notCallsign);
}

// Index of a priority in the sets of one tier: 3 first, -3 last.
std::size_t PriorityIndex(std::int32_t priority) {
  // For example, 5 clamps to 3 and gives index 0, while -1 gives index 4.
  return static_cast<std::size_t>(3 - std::clamp<std::int32_t>(priority, -3, 3));
}

using PrioritySets = std::array<std::vector<const Stand*>, kPriorities>;

struct Candidates {
  std::vector<PrioritySets> operatorLists;  // tier A, one per list in drawn order
  PrioritySets callsignPreferred;           // B
  PrioritySets anyCallsign;                 // C
  PrioritySets otherCallsign;               // D
  std::array<std::vector<const Stand*>, 2> failedPreference;  // E: priority >= 0, < 0
  // F: callsign preferred >= 0, < 0, the others >= 0, < 0.
  std::array<std::vector<const Stand*>, 4> occupied;
};

// Which of the drawn operator lists names a stand first. A list names a stand
// when its text holds the name between two commas; the names between commas
// are gathered once per selection rather than searched for per stand.
class OperatorListNames {
 public:
  // Only names enclosed by commas are gathered, so ",A1,A2," gives A1 and A2 (both list 0), while
  // a name before the first or after the last comma is not gathered. try_emplace keeps the
  // earliest list. The keys view the caller's strings, which must outlive this object.
  explicit OperatorListNames(const std::vector<std::string>& lists) : lists_(lists) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
      std::string_view text = lists[i];
      for (std::size_t comma = text.find(','); comma != std::string_view::npos;) {
        const std::size_t next = text.find(',', comma + 1);
        if (next == std::string_view::npos) break;
        firstList_.try_emplace(text.substr(comma + 1, next - comma - 1), i);
        comma = next;
      }
    }
  }

  // Index of the first list naming the stand, or the number of lists.
  std::size_t FirstNaming(const std::string& name) const {
    // With no lists, 0 already equals the number of lists.
    if (lists_.empty()) return 0;
    if (name.find(',') != std::string::npos) {  // spans several names: search the texts
      const std::string key = "," + name + ",";
      for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (ContainsText(lists_[i], key)) return i;
      }
      return lists_.size();
    }
    auto it = firstList_.find(name);
    return it == firstList_.end() ? lists_.size() : it->second;
  }

 private:
  const std::vector<std::string>& lists_;
  std::unordered_map<std::string_view, std::size_t> firstList_;
};

void Classify(const Profile& p, const std::vector<std::string>& lists, Candidates& c) {
  const bool schengen = IsSchengenOrigin(p.origin);
  const OperatorListNames listNames(lists);
  c.operatorLists.resize(lists.size());
  for (const Stand& s : gStands.Store.stands) {
    if (s.manual || s.assigned || s.blocked || s.icao != p.destination || FailsHardLimits(s, p)) continue;
    const bool preferred = PassesPreferences(s, p, schengen);
    const bool callsignPreferred = preferred && !s.callsign.empty() && MatchesPrefix(p.callsign, s.callsign);
    // Index 0 for priority 0 and above, 1 for negative priority.
    const std::size_t sign = s.priority >= 0 ? 0 : 1;
    if (s.occupied) {
      // Slots 0 and 1 hold callsign-preferred stands and slots 2 and 3 the rest, each split by
      // sign.
      c.occupied[(callsignPreferred ? 0 : 2) + sign].push_back(&s);
      continue;
    }
    if (!preferred) {
      c.failedPreference[sign].push_back(&s);
      continue;
    }
    const std::size_t priority = PriorityIndex(s.priority);
    // A stand named by a drawn list goes to that list's tier, even if a callsign preference also
    // applies.
    if (const std::size_t list = listNames.FirstNaming(s.name); list < lists.size()) {
      c.operatorLists[list][priority].push_back(&s);
      continue;
    }
    if (callsignPreferred) {
      c.callsignPreferred[priority].push_back(&s);
    } else if (s.callsign.empty()) {
      c.anyCallsign[priority].push_back(&s);
    } else {
      c.otherCallsign[priority].push_back(&s);
    }
  }
}

// The first non-empty set wins regardless of the later tiers' sizes. An empty result means no
// stand qualified.
std::string Pick(const Candidates& c) {
  std::vector<const std::vector<const Stand*>*> order;
  for (const PrioritySets& list : c.operatorLists) {
    for (const auto& set : list) order.push_back(&set);
  }
  for (const PrioritySets* tier : {&c.callsignPreferred, &c.anyCallsign, &c.otherCallsign}) {
    for (const auto& set : *tier) order.push_back(&set);
  }
  for (const auto& set : c.failedPreference) order.push_back(&set);
  for (const auto& set : c.occupied) order.push_back(&set);
  for (const auto* set : order) {
    if (set->empty()) continue;
    return (*set)[platform::RandomNext() % set->size()]->name;
  }
  return {};
}

// The event stand booked for the flight, while the event runs and the flight
// holds no stand at its destination yet.
const std::string* EventStand(const std::string& callsign, const std::string& destination) {
  const StandsData& store = gStands.Store;
  if (store.eventEntries.empty()) return nullptr;
  // The event window is inclusive at both ends.
  if (gShared.CurrentTime < store.eventStart || gShared.CurrentTime > store.eventEnd) return nullptr;
  auto held = gStands.StandAssignments.find(callsign);
  // A flight already holding a stand at this destination is not given the event stand.
  if (held != gStands.StandAssignments.end() && held->second.airport == destination) return nullptr;
  for (const EventStandEntry& entry : store.eventEntries) {
    // The fields are callsign, destination and stand, and the first matching entry wins.
    if (entry.size() >= 3 && entry[0] == callsign && entry[1] == destination) return &entry[2];
  }
  return nullptr;
}

}  // namespace

std::string SelectStand(const CFlightPlan& flightPlan) {
  const CFlightPlanData data = flightPlan.GetFlightPlanData();
  if (!data.IsReceived()) return {};
  const std::string type = data.GetAircraftFPType();
  const std::string origin = data.GetOrigin();
  const std::string destination = data.GetDestination();
  // An unreceived plan, or an empty type, origin or destination, gives an empty result.
  if (type.empty() || origin.empty() || destination.empty()) return {};
  // An event stand is returned as booked and is not checked against limits, occupancy or blocking.
  if (const std::string* event = EventStand(flightPlan.GetCallsign(), destination)) return *event;

  const Profile profile = BuildProfile(flightPlan, data);
  const std::vector<std::string> lists = OrderOperatorLists(profile);
  Candidates candidates;
  Classify(profile, lists, candidates);
  return Pick(candidates);
}
