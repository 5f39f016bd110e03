// The stand assignments received through the scratch pad, by callsign. A map
// like any other to its writers; for the labels, which ask for an arrival's
// assignment thousands of times a refresh, it keeps a compact table of its
// entries that finds one in a single slot instead of a chain of hash-map
// nodes. The table is made again on the first look-up after an entry was
// added or removed; an entry's value may be changed through the map at any
// time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A stand assigned to a flight by a received stand broadcast.
struct StandAssignment {
  std::string airport;
  std::string stand;
  bool changed = false;
};

class StandAssignmentMap {
  using Map = std::unordered_map<std::string, StandAssignment>;

 public:
  using iterator = Map::iterator;
  using const_iterator = Map::const_iterator;

  StandAssignmentMap() = default;
  StandAssignmentMap(const StandAssignmentMap& other) : map_(other.map_) {}
  StandAssignmentMap(StandAssignmentMap&& other) noexcept : map_(std::move(other.map_)) { other.Changed(); }
  StandAssignmentMap& operator=(const StandAssignmentMap& other);
  StandAssignmentMap& operator=(StandAssignmentMap&& other) noexcept;

  iterator begin() { return map_.begin(); }
  iterator end() { return map_.end(); }
  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  std::size_t size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }
  bool contains(const std::string& callsign) const { return map_.contains(callsign); }
  iterator find(const std::string& callsign) { return map_.find(callsign); }
  const_iterator find(const std::string& callsign) const { return map_.find(callsign); }

  StandAssignment& operator[](const std::string& callsign);
  iterator erase(const_iterator at);
  std::size_t erase(const std::string& callsign);
  void clear();

  // The assignment of `callsign`, or null: the labels' look-up.
  const StandAssignment* Find(std::string_view callsign) const;
  // Asks for the slot a Find of `callsign` reads first, without waiting.
  void SendFor(std::string_view callsign) const;

 private:
  // A callsign of up to kInlineKey characters is kept in its slot too, so
  // that a look-up compares it there rather than in the map's node.
  static constexpr std::size_t kInlineKey = 15;
  struct Slot {
    std::size_t hash = 0;
    const std::string* callsign = nullptr;
    const StandAssignment* assignment = nullptr;  // null: a free slot
    char key[kInlineKey] = {};
    unsigned char keySize = 0xFF;  // 0xFF: longer, compared in the node

    bool Holds(std::string_view name) const;
  };

  void Changed() { tableMade_ = false; }
  void MakeTable() const;

  Map map_;
  // Open-addressed, half full at most; pointers into `map_`'s nodes, which
  // stay where they are until their entry is removed.
  mutable std::vector<Slot> table_;
  mutable bool tableMade_ = false;
};
