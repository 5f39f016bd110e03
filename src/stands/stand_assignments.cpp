/*
 * Keeps the look-up table of StandAssignmentMap in step with its map. Every writer marks the table
 * stale through Changed, and Find and SendFor rebuild it from map_ before reading it. The table's
 * slots point into map_'s nodes, so it is valid only until an entry is added or removed.
 */
#include "stands/stand_assignments.h"

#include <functional>

#include "platform/prefetch.h"

// The table is not copied; this map's old table points at nodes that the copy has just replaced,
// so it is marked stale.
StandAssignmentMap& StandAssignmentMap::operator=(const StandAssignmentMap& other) {
  map_ = other.map_;
  Changed();
  return *this;
}

StandAssignmentMap& StandAssignmentMap::operator=(StandAssignmentMap&& other) noexcept {
  map_ = std::move(other.map_);
  Changed();
  // `other` keeps a table pointing at nodes that now belong here, so it too must be rebuilt before
  // it is read.
  other.Changed();
  return *this;
}

// Marked stale even when the callsign is already present, since the call may insert a new node.
StandAssignment& StandAssignmentMap::operator[](const std::string& callsign) {
  Changed();
  return map_[callsign];
}

StandAssignmentMap::iterator StandAssignmentMap::erase(const_iterator at) {
  Changed();
  return map_.erase(at);
}

std::size_t StandAssignmentMap::erase(const std::string& callsign) {
  Changed();
  return map_.erase(callsign);
}

void StandAssignmentMap::clear() {
  Changed();
  map_.clear();
}

void StandAssignmentMap::MakeTable() const {
  std::size_t size = 16;
  while (size < 2 * map_.size()) size *= 2;
  table_.assign(size, Slot{});
  const std::hash<std::string_view> hash;
  for (const auto& [callsign, assignment] : map_) {
    const std::size_t h = hash(callsign);
    std::size_t i = h & (size - 1);
    while (table_[i].assignment) i = (i + 1) & (size - 1);
    Slot& slot = table_[i];
    slot = Slot{h, &callsign, &assignment};
    if (callsign.size() <= kInlineKey) {
      callsign.copy(slot.key, kInlineKey);
      slot.keySize = static_cast<unsigned char>(callsign.size());
    }
  }
  tableMade_ = true;
}

bool StandAssignmentMap::Slot::Holds(std::string_view name) const {
  if (keySize == 0xFF) return *callsign == name;
  return name.size() == keySize && std::string_view(key, keySize) == name;
}

void StandAssignmentMap::SendFor(std::string_view callsign) const {
  if (!tableMade_) MakeTable();
  platform::Prefetch(&table_[std::hash<std::string_view>{}(callsign) & (table_.size() - 1)]);
}

const StandAssignment* StandAssignmentMap::Find(std::string_view callsign) const {
  if (!tableMade_) MakeTable();
  const std::size_t mask = table_.size() - 1;
  const std::size_t h = std::hash<std::string_view>{}(callsign);
  // Probing stops at the first free slot; the stored hash is compared before the key text.
  for (std::size_t i = h & mask; table_[i].assignment; i = (i + 1) & mask) {
    if (table_[i].hash == h && table_[i].Holds(callsign)) return table_[i].assignment;
  }
  return nullptr;
}
