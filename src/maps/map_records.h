// The records of the maps file: one `MapRecord` per map with its drawing
// commands and activation rules, the rule records the activation evaluates,
// and the named line styles and symbol operations of the store.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "maps/map_commands.h"
#include "maps/map_draw_cache.h"

// A number never handed out before: marks the contents a map record holds, so
// that what is made from them (draw programs, kept pixels) is never taken for
// what other contents make, even when new lists land where old ones were.
std::uint64_t NextMapContentSerial();

// One operation of a small vector symbol: the operation code (1 move to,
// 2 line to, 3 set pixel, 4 arc, 5 filled arc, 6 ellipse, 7 polygon,
// 8 filled rectangle, 9 full-turn arc), then its operands in pixels relative
// to the anchor and angles in whole degrees.
using SymbolOp = std::vector<std::int32_t>;

// A symbol's operations end to end in one list, each as its length and then
// the operation: a symbol is one allocation, which its drawing walks in order.
class SymbolProgram {
 public:
  SymbolProgram() = default;
  SymbolProgram(std::initializer_list<SymbolOp> ops) {
    for (const SymbolOp& op : ops) Add(op);
  }

  void Add(std::span<const std::int32_t> op) {
    words_.push_back(static_cast<std::int32_t>(op.size()));
    words_.insert(words_.end(), op.begin(), op.end());
  }
  bool empty() const { return words_.empty(); }
  void clear() { words_.clear(); }
  const std::vector<std::int32_t>& Words() const { return words_; }

  // The operations each in a list of its own again.
  std::vector<SymbolOp> Ops() const {
    std::vector<SymbolOp> ops;
    for (auto w = words_.begin(); w != words_.end(); w += 1 + *w) ops.emplace_back(w + 1, w + 1 + *w);
    return ops;
  }

  bool operator==(const SymbolProgram&) const = default;

 private:
  std::vector<std::int32_t> words_;
};

// Texts compared exactly (letter case included).
using MapTextSet = std::unordered_set<std::string>;

// Items: an airport's four-letter code followed directly by a runway.
struct RunwayRule {
  std::vector<std::string> arrivalActive;      // all active for arrival
  std::vector<std::string> departureActive;    // all active for departure
  std::vector<std::string> arrivalInactive;    // none active for arrival
  std::vector<std::string> departureInactive;  // none active for departure
};

// Items: position ids. An empty list tests nothing.
struct IdRule {
  std::vector<std::string> ownAny;      // the own id is one of them
  std::vector<std::string> allOnline;   // each is online
  std::vector<std::string> ownNone;     // the own id is none of them
  std::vector<std::string> noneOnline;  // none is online
};

// The same four tests on controller callsigns.
struct CallsignRule : IdRule {};

// Items: airport code, "/", stand name. One rule fills the two lists of one
// state: every item in the store's set of that state (…All), no item in it
// (…None).
struct StandRule {
  std::vector<std::string> occupiedAll;
  std::vector<std::string> assignedAll;
  std::vector<std::string> blockedAll;
  std::vector<std::string> limitedAll;
  std::vector<std::string> occupiedNone;
  std::vector<std::string> assignedNone;
  std::vector<std::string> blockedNone;
  std::vector<std::string> limitedNone;
};

// Rules that must all hold for the group to hold.
struct ActivationGroup {
  // Each schedule line's fields as read: keyword, start date, end date,
  // weekdays, start time, end time.
  std::vector<std::vector<std::string>> schedules;
  std::vector<RunwayRule> runwayRules;
  std::vector<IdRule> idRules;
  std::vector<CallsignRule> callsignRules;
  std::vector<StandRule> standRules;
  std::vector<std::string> mapsOn;   // folder\name texts that must be on
  std::vector<std::string> mapsOff;  // folder\name texts that must be off
  MapTextSet lvpOnAirports;          // low-visibility procedures in force there
  MapTextSet lvpOffAirports;         // and not in force there

  bool IsEmpty() const;
};

// A named line style ("LINESTYLEDEF").
struct LineStyleDef {
  std::int32_t brushStyle = 0;  // 0 solid, 1 null, 2 hatched
  std::int32_t hatchStyle = 0;  // 0 "-", 1 "|", 2 "\", 3 "/", 4 "+", 5 "X"
  std::vector<std::int32_t> dashLengths;  // empty, or 2 to 16 values 0..999
};

// One map of the maps file.
struct MapRecord {
  std::int32_t hidden = 0;  // left out of the map-selection window
  std::int32_t layer = 1;
  MapTextSet airports;  // empty: every airport
  std::string folder;   // never contains "\"
  std::string name;     // empty while no map is open
  // Where the map may be drawn: on a ground display G the main picture,
  // A the approach inset windows, 2 the tower-view inset windows; on a
  // display not in ground mode T every picture.
  std::uint8_t drawFlagA = 0;
  std::uint8_t drawFlagG = 1;
  std::uint8_t drawFlagT = 1;
  std::uint8_t drawFlag2 = 1;
  // The maps-file keyword of each, then its operands. Coordinates are
  // numbers of decimal degrees (the value "{:.12f}" reads as); a point named
  // by identifier is the text "<!>" followed by the identifier.
  MapCommandList commands;
  bool screenSpecific = false;  // each display keeps its own on/off state
  bool needsLocationResolution = false;  // some command names a location
  bool hasActivationRules = false;
  bool autoActivation = false;  // the state follows the rules
  bool activeByRule = false;    // last result of the rule evaluation
  bool activeManual = false;    // on by the user, a setting, an action or ACTIVE:1
  std::vector<ActivationGroup> groups;  // the map is on while any group holds
  std::uint8_t hasApw = 0;
  std::uint8_t hasRwyClosed = 0;
  std::uint8_t hasTwyClosed = 0;
  std::uint8_t hasTwyType = 0;
  std::uint8_t hasAreaType = 0;
  std::vector<std::string> closedArrivalRunways;    // airport, then runways
  std::vector<std::string> closedDepartureRunways;  // airport, then runways
  std::vector<std::vector<std::string>> blocks;     // airport, then stands
  // Airport, wingspan and length with six decimals, then stands.
  std::vector<std::vector<std::string>> limits;
  // Coordinate lists prepared for drawing; empty after reading.
  std::vector<std::vector<EuroScopePlugIn::CPosition>> resolvedGeometry;
  // "=" or "!", then folder\name of the map to switch with this one.
  std::vector<std::vector<std::string>> otherMapActions;
  // The renderer's parsed form of `commands` and `resolvedGeometry`.
  MapDrawProgramHolder drawProgram;
  // Changed by whoever replaces `commands` or `resolvedGeometry` after the
  // map was read (MarkMapContentChanged).
  std::uint64_t contentSerial = NextMapContentSerial();
};

inline void MarkMapContentChanged(MapRecord& map) { map.contentSerial = NextMapContentSerial(); }
