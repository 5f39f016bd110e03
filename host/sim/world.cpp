/*
 * Answers the world's questions. It does great-circle geometry on a sphere, reads sector-file
 * coordinates, and keeps name and address indexes over the World's deques, which each look-up or
 * walk brings up to date first. It also copies screen-object texts into reusable chunks and caches
 * a display's pixel scales. Indexes hold record pointers and places, so they depend on records
 * only being appended and never moved.
 */
#include "host/sim/world.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <deque>

namespace hostsim {

namespace {

constexpr double kEarthRadiusNm = 3440.0695309935204;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kPi = 3.141592653589793;

// Brings a longitude into [-180, 180] by whole turns, one turn per loop step; 190 becomes -170.
double WrapLongitude(double lon) {
  while (lon < -180.0) lon += 360.0;
  while (lon > 180.0) lon -= 360.0;
  return lon;
}

// A C-locale decimal number that fills the whole text.
bool ParseDecimal(std::string_view text, double& value) {
  // A leading '+' is skipped because from_chars takes none. The fixed format stops at an exponent,
  // so "1e3" fails the whole-text check, and the isfinite check rejects any infinity or NaN the
  // parse yields.
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

}  // namespace

CPosition MakePosition(double latitude, double longitude) {
  CPosition p;
  p.m_Latitude = latitude;
  p.m_Longitude = longitude;
  return p;
}

double GreatCircleDistance(const CPosition& a, const CPosition& b) {
  // At a pole longitude means nothing, so the distance is the latitude difference folded into
  // [-180, 180) at 60 NM per degree; from 90 to 60 it is 30 degrees, 1800 NM.
  if (std::fabs(a.m_Latitude) >= 90.0 || std::fabs(b.m_Latitude) >= 90.0) {
    double d = b.m_Latitude - a.m_Latitude;
    d = (d + 180.0) - std::floor((d + 180.0) / 360.0) * 360.0 - 180.0;
    return 60.0 * std::fabs(d);
  }
  const double phi1 = a.m_Latitude * kDegToRad;
  const double phi2 = b.m_Latitude * kDegToRad;
  const double dphi = phi2 - phi1;
  // Half the longitude difference only enters through its sine squared, so differences a whole
  // turn apart give the same distance.
  const double dlambda = (WrapLongitude(b.m_Longitude) - WrapLongitude(a.m_Longitude)) * kDegToRad;
  const double s1 = std::sin(dphi / 2.0);
  const double s2 = std::sin(dlambda / 2.0);
  const double h = s1 * s1 + std::cos(phi2) * std::cos(phi1) * s2 * s2;
  return 2.0 * std::atan2(std::sqrt(h), std::sqrt(1.0 - h)) * kEarthRadiusNm;
}

double InitialBearingDegrees(const CPosition& from, const CPosition& to) {
  const double phi1 = from.m_Latitude * kDegToRad;
  const double phi2 = to.m_Latitude * kDegToRad;
  const double dlambda = (to.m_Longitude - from.m_Longitude) * kDegToRad;
  double theta = std::atan2(
      std::sin(dlambda) * std::cos(phi2),
      std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dlambda));
  // atan2 yields (-pi, pi]; removing whole turns maps it into [0, 2pi), so due west, -pi/2, comes
  // out as 270 degrees.
  theta -= std::floor(theta / (2.0 * kPi)) * 2.0 * kPi;
  return theta / kDegToRad;
}

CPosition GreatCircleDestination(const CPosition& start, double bearingDegrees, double distanceNm) {
  // At a pole every bearing is ambiguous, so the start is returned unchanged.
  if (std::fabs(start.m_Latitude) >= 90.0) return start;
  const double phi1 = start.m_Latitude * kDegToRad;
  const double lambda1 = start.m_Longitude * kDegToRad;
  const double theta = bearingDegrees * kDegToRad;
  const double delta = distanceNm / kEarthRadiusNm;
  const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) +
                                std::cos(phi1) * std::sin(delta) * std::cos(theta));
  double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                        std::cos(delta) - std::sin(phi1) * std::sin(phi2));
  // Folds the new longitude into [-pi, pi); 190 degrees east becomes -170.
  lambda2 = (lambda2 + kPi) - std::floor((lambda2 + kPi) / (2.0 * kPi)) * 2.0 * kPi - kPi;
  return MakePosition(phi2 / kDegToRad, lambda2 / kDegToRad);
}

bool ParseSectorCoordinate(const std::string& text, bool latitude, double& value) {
  if (text.empty()) return false;
  // Clearing bit 0x20 upper-cases an ASCII letter, so 'n' counts as 'N'; a text without a letter
  // of the right pair goes to the decimal parse.
  const char hemi = static_cast<char>(text[0] & ~0x20);
  const bool lettered = latitude ? (hemi == 'N' || hemi == 'S') : (hemi == 'E' || hemi == 'W');
  if (!lettered) {
    // A plain decimal number of degrees.
    double v = 0;
    if (!ParseDecimal(text, v)) return false;
    if (std::fabs(v) > (latitude ? 90.0 : 180.0)) return false;
    value = v;
    return true;
  }
  // Degrees, minutes, seconds (with decimals) separated by dots.
  std::string_view rest(text);
  rest.remove_prefix(1);
  int parts[2] = {0, 0};
  for (int& part : parts) {
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + dot, part);
    if (ec != std::errc() || ptr != rest.data() + dot || part < 0) return false;
    rest.remove_prefix(dot + 1);
  }
  double seconds = 0;
  if (!ParseDecimal(rest, seconds) || seconds < 0 || seconds >= 60.0) return false;
  if (parts[1] >= 60 || parts[0] > (latitude ? 90 : 180)) return false;
  double v = parts[0] + parts[1] / 60.0 + seconds / 3600.0;
  if (v > (latitude ? 90.0 : 180.0)) return false;
  if (hemi == 'S' || hemi == 'W') v = -v;
  value = v;
  return true;
}

namespace {

// Takes the records appended since the last search into the index; starts
// again when the deque was emptied or replaced.
template <class Record, class Index>
[[gnu::noinline]] void Reindex(std::deque<Record>& records, Index& index) {
  // Starts over when the deque shrank or its first record's address changed, which happens when it
  // was cleared and refilled; otherwise only records from `indexed` on are added. Records without
  // a system id are not put into byId.
  const Record* first = records.empty() ? nullptr : &records.front();
  if (records.size() < index.indexed || (index.indexed > 0 && first != index.first)) index = Index{};
  index.first = first;
  for (std::size_t i = index.indexed; i < records.size(); ++i) {
    Record& r = records[i];
    index.byName.Add(r);
    if constexpr (requires { r.systemId; }) index.byId.Add(r);
    index.slot.emplace(&r, i);
  }
  index.indexed = records.size();
}

template <class Record, class Index>
Index& Extend(std::deque<Record>& records, Index& index) {
  // The usual case, with the same count and the same first record, costs two comparisons and no
  // call.
  const bool current = index.indexed == records.size() &&
                       (records.empty() || &records.front() == index.first);
  if (!current) Reindex(records, index);
  return index;
}

// A walk asks for the record after the one it was given last, which is
// found without the address table.
template <class Record, class Index, class Pred>
Record* After(std::deque<Record>& records, Index& index, const Record* current, Pred visible) {
  // A null `current` starts at the front. A `current` that is the last record handed out continues
  // without the address map, and an unknown address yields null. `lastNext` moves only when a
  // record is returned.
  std::size_t i = 0;
  if (current && index.lastNext < records.size() && &records[index.lastNext] == current) {
    i = index.lastNext + 1;
  } else if (current) {
    const auto it = index.slot.find(current);
    if (it == index.slot.end()) return nullptr;
    i = it->second + 1;
  }
  for (; i < records.size(); ++i) {
    if (!visible(records[i])) continue;
    index.lastNext = i;
    return &records[i];
  }
  return nullptr;
}

}  // namespace

template <class Record>
auto World::NameTable<Record>::Find(std::string_view name, std::size_t hash) const -> const Slot* {
  if (slots_.empty()) return nullptr;
  // The slot count is a power of two (64, then doubled), so masking picks the slot. Probing is
  // linear and stops at the first free slot, and at most half the slots are used, so the loop
  // ends.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.first) return nullptr;
    if (slot.hash == hash && key_(*slot.first) == name) return &slot;
  }
}

template <class Record>
void World::NameTable<Record>::Add(Record& record) {
  const std::string_view name = key_(record);
  const std::size_t hash = std::hash<std::string_view>{}(name);
  // The first record of a name stays in its slot. From the second record on, the name's later
  // records get a list in `more_`, whose place plus one is stored so that 0 means none.
  if (const Slot* found = Find(name, hash)) {
    Slot& slot = slots_[static_cast<std::size_t>(found - slots_.data())];
    if (slot.more == 0) {
      more_.emplace_back();
      slot.more = more_.size();
    }
    more_[slot.more - 1].push_back(&record);
    return;
  }
  // Keeps the table at most half full. The first Add grows the empty table to 64 slots, and the
  // 33rd distinct name (2 * 33 > 64) doubles it.
  if (2 * (size_ + 1) > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].first) i = (i + 1) & mask;
  slots_[i] = Slot{hash, &record, 0};
  ++size_;
}

template <class Record>
void World::NameTable<Record>::Grow() {
  std::vector<Slot> old = std::move(slots_);
  // Reinserts by the stored hash without rehashing names; `more_` is untouched, so every slot's
  // `more` stays valid.
  slots_.assign(std::max<std::size_t>(64, 2 * old.size()), Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.first) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].first) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

template <class Record>
template <class Pred>
Record* World::NameTable<Record>::First(std::string_view name, Pred match) const {
  // Tries the name's records in the order they were added, so a name whose first record `match`
  // rejects, such as a disconnected plan, can still yield a later one.
  const Slot* slot = Find(name, std::hash<std::string_view>{}(name));
  if (!slot) return nullptr;
  if (match(*slot->first)) return slot->first;
  if (slot->more == 0) return nullptr;
  for (Record* r : more_[slot->more - 1])
    if (match(*r)) return r;
  return nullptr;
}

World::RecordIndex<FlightPlanRecord>& World::PlanIndex() {
  return Extend(flightPlans, planIndex_);
}

World::RecordIndex<RadarTargetRecord>& World::TargetIndex() {
  return Extend(targets, targetIndex_);
}

FlightPlanRecord* World::FindPlan(std::string_view callsign) {
  return PlanIndex().byName.First(callsign, [](const FlightPlanRecord& p) { return p.connected; });
}

RadarTargetRecord* World::FindTarget(std::string_view callsign) {
  return TargetIndex().byName.First(callsign, [](const RadarTargetRecord& t) { return t.Visible(); });
}

RadarTargetRecord* World::FindTargetBySystemId(std::string_view systemId) {
  return TargetIndex().byId.First(systemId, [](const RadarTargetRecord& t) { return t.Visible(); });
}

FlightPlanRecord* World::NextPlan(const FlightPlanRecord* current) {
  return After(flightPlans, PlanIndex(), current,
               [](const FlightPlanRecord& p) { return p.connected; });
}

RadarTargetRecord* World::NextTarget(const RadarTargetRecord* current) {
  RecordIndex<RadarTargetRecord>& index = TargetIndex();
  RadarTargetRecord* next = After(targets, index, current, [](const RadarTargetRecord& t) { return t.Visible(); });
  // `lastNext` is the place of the target just returned, so the records ahead of it are requested.
  if (next) SendForTargetsAfter(index.lastNext);
  return next;
}

// A refresh walks the targets in order, reading each one's record, recent
// reports, plan and scratch pad, and painting in between pushes them out of
// the caches. So each step asks for data of the targets ahead, each stage
// through what the stage before brought in: the record of the target three
// ahead; what the record two ahead points to (its reports, plan and the
// plan's slot in the name index); the scratch-pad text of the next one's
// plan. The reports are found through the record's memo of their
// addresses, so asking waits for nothing.
void World::SendForTargetsAfter(std::size_t i) {
  // The records are 64-byte aligned, so 128 bytes cover the record's first two cache lines.
  if (i + 3 < targets.size()) platform::Prefetch(&targets[i + 3], 128);
  if (i + 2 < targets.size()) {
    const RadarTargetRecord& later = targets[i + 2];
    // Only a memo that is current for the received count is followed; a stale one is skipped
    // rather than rebuilt, so asking never writes into the record.
    if (later.received > 0 && later.recentCount == later.received) {
      for (const RadarReport* report : later.recent) {
        if (report) platform::Prefetch(report);
      }
    }
    if (later.plan) platform::Prefetch(later.plan, sizeof(FlightPlanRecord));
    // The plug-in may look its plan up by the callsign.
    PlanIndex().byName.SendForSlot(later.callsign);
  }
  if (i + 1 < targets.size()) {
    const RadarTargetRecord& next = targets[i + 1];
    if (next.plan) platform::Prefetch(&next.plan->ScratchPad());
  }
}

ControllerRecord* World::FindController(const std::string& callsign) {
  // A linear scan over controllers online at `now`; the first match in the order added wins.
  for (auto& c : controllers)
    if (c.OnlineAt(now) && c.callsign == callsign) return &c;
  return nullptr;
}

ControllerRecord* World::FindControllerByPositionId(const std::string& positionId) {
  for (auto& c : controllers)
    if (c.OnlineAt(now) && c.positionId == positionId) return &c;
  return nullptr;
}

void World::Correlate(FlightPlanRecord& plan, RadarTargetRecord& target) {
  // Unlinking both sides first leaves no third record pointing at either. If the plan was already
  // linked to this target, the first call clears `target.plan`, so the second is skipped.
  Uncorrelate(plan);
  if (target.plan) Uncorrelate(*target.plan);
  plan.target = &target;
  target.plan = &plan;
}

void World::Uncorrelate(FlightPlanRecord& plan) {
  if (plan.target) plan.target->plan = nullptr;
  plan.target = nullptr;
}

std::string_view TextStore::Add(std::string_view text) {
  // The size counts the trailing NUL. A text that does not fit moves writing to the next chunk,
  // which may be kept from an earlier frame; with 65530 of 65536 bytes used, a 10-byte text moves
  // on.
  const std::size_t size = text.size() + 1;
  if (chunk_ < chunks_.size() && used_ + size > chunks_[chunk_].size()) {
    ++chunk_;
    used_ = 0;
  }
  // A text longer than a chunk gets a chunk of its own size.
  if (chunk_ == chunks_.size() || chunks_[chunk_].size() < size) {
    // The new chunk is inserted at the current place, so a kept chunk too small for this text
    // moves back for later texts. Moving an inner vector keeps its buffer, so earlier views stay
    // valid.
    chunks_.emplace(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk_), std::max(kChunkSize, size));
    used_ = 0;
  }
  char* at = chunks_[chunk_].data() + used_;
  std::copy(text.begin(), text.end(), at);
  at[text.size()] = '\0';
  used_ += size;
  return {at, text.size()};
}

void DisplayRecord::DropObjects() {
  objects.clear();
  for (TextStore& texts : texts_) texts.Clear();
}

void DisplayRecord::DropObjects(bool background) {
  // Only the store of the dropped mark is cleared, because the remaining objects still view into
  // the other one; erase_if keeps their order.
  std::erase_if(objects, [background](const ScreenObject& o) { return o.background == background; });
  texts_[background].Clear();
}

void DisplayRecord::AddObject(int type, std::string_view id, RECT area, bool moveable,
                              std::string_view tooltip, bool background) {
  TextStore& texts = texts_[background];
  // A tooltip is shared only with a previous object of the same mark, since its view must lie in
  // the store that this mark's drop clears. Ids are always copied.
  const bool sameTooltip =
      !objects.empty() && objects.back().background == background && objects.back().tooltip == tooltip;
  const std::string_view kept = sameTooltip ? objects.back().tooltip : texts.Add(tooltip);
  objects.push_back(ScreenObject{type, texts.Add(id), area, moveable, kept, background});
}

void DisplayRecord::ComputeScales() {
  // Scale is in pixels per NM, and a degree of latitude is 60 NM. Longitude shrinks with the
  // cosine of the centre latitude, floored at 0.01 near the poles; at scale 200 and 60 degrees
  // that gives 12000 and 6000.
  scales_.perLat = scale * 60.0;
  scales_.perLon = scales_.perLat * std::max(0.01, std::cos(centre.m_Latitude * kDegToRad));
  scales_.latitudeBits = std::bit_cast<std::uint64_t>(centre.m_Latitude);
  scales_.scaleBits = std::bit_cast<std::uint64_t>(scale);
  scales_.computed = true;
}

bool World::SetRunwayActive(const std::string& airport, const std::string& runway, bool departure,
                            bool arrival) {
  bool found = false;
  // Every runway element of the airport with a matching end is changed, so duplicate runways all
  // change; a non-matching end keeps its settings.
  for (auto& e : elements) {
    if (e.type != EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY || e.airport != airport) continue;
    for (int end = 0; end < 2; ++end) {
      if (e.runway[end] != runway) continue;
      e.activeDeparture[end] = departure;
      e.activeArrival[end] = arrival;
      found = true;
    }
  }
  return found;
}

}  // namespace hostsim
