// The stands store: every stand of the stands file with its shape, parking
// heading, filters and limits, the operator stand lists, and the event
// stands fixed in advance for the flights of an event.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "stands/stand_index.h"

namespace EuroScopePlugIn {
class CRadarTarget;
}

// Operator stand list of a STANDLIST line: airport ICAO code, callsign
// prefix, points as written, stand list text (",A1,A2,A3,").
using StandListEntry = std::vector<std::string>;
// Blocked stand name, wingspan threshold, length threshold.
using BlockRule = std::vector<std::string>;
// Limited stand name, wingspan threshold, wingspan limit, length threshold,
// length limit.
using LimitRule = std::vector<std::string>;
// Callsign, airport ICAO code, stand name.
using EventStandEntry = std::vector<std::string>;

struct Stand {
  std::string icao;
  std::string name;
  EuroScopePlugIn::CPosition centre;
  // One position for a circle stand, the vertices for a polygon stand.
  std::vector<EuroScopePlugIn::CPosition> geometry;
  // Circle radius in nautical miles; 0 for a polygon.
  double radius = 0;
  // Never marked occupied by the stand-state pass.
  bool area = false;
  // Heading (degrees true) of an aircraft parked here; -1: not tested.
  double heading = -1;
  double headingTolerance = 20;
  // Skipped by the automatic stand selection.
  bool manual = false;

  // State of the last stand-state pass.
  bool occupied = false;
  bool assigned = false;
  bool blocked = false;
  // Blocked by a click in the stands window, until clicked again or reloaded.
  bool blockedByHand = false;
  // Callsign a parked broadcast placed on the stand.
  std::string parkedCallsign;

  std::int32_t priority = 0;
  bool allowsSchengen = true;
  bool allowsNonSchengen = true;
  // Usage category letters.
  std::string use;
  std::vector<BlockRule> blocks;
  std::vector<LimitRule> limits;
  // Metres; MTOW in kilograms.
  double minWingspan = 0;
  double maxWingspan = 999.9;
  double wingspanLimit = 999.9;  // state
  double minLength = 0;
  double maxLength = 999.9;
  double lengthLimit = 999.9;  // state
  double minHeight = 0;
  double maxHeight = 999.9;
  double minMtow = 0;
  double maxMtow = 999999.9;
  std::vector<std::string> atyp;
  std::vector<std::string> notAtyp;
  std::string wtc;
  std::string notWtc;
  std::string engineType;
  std::string notEngineType;
  // Prefixes.
  std::vector<std::string> callsign;
  std::vector<std::string> notCallsign;
  std::vector<std::string> adep;
  std::vector<std::string> notAdep;
  // Route point names.
  std::vector<std::string> via;
  std::vector<std::string> notVia;
  // Upper-case remark texts, one list per REMARKS / NOTREMARKS line.
  std::vector<std::vector<std::string>> remarks;
  std::vector<std::vector<std::string>> notRemarks;

  // Whether the radar target stands on this stand (heading, then shape).
  bool ContainsTarget(const EuroScopePlugIn::CRadarTarget& target) const;
  // The same test for a position and a reported heading in whole degrees.
  bool ContainsPosition(const EuroScopePlugIn::CPosition& position, int reportedHeading) const;
};

// The hand-over word between the event-stands loader thread and the host's
// thread: 0 idle, 1 running, 2 done and not yet applied. Stores release,
// loads acquire. Copying takes the current value (only test resets copy).
class EventLoaderState {
 public:
  EventLoaderState() = default;
  EventLoaderState(const EventLoaderState& other) : value_(other.load()) {}
  EventLoaderState& operator=(const EventLoaderState& other) {
    store(other.load());
    return *this;
  }
  std::int32_t load() const { return value_.load(std::memory_order_acquire); }
  void store(std::int32_t v) { value_.store(v, std::memory_order_release); }

 private:
  std::atomic<std::int32_t> value_{0};
};

struct StandsData {
  std::vector<Stand> stands;
  std::vector<StandListEntry> standLists;
  // First problem of the last load of the stands file.
  std::string loadProblem;
  // Why the last load did not read the file (missing or refused), as the
  // message to show; empty when it was read. A refused file leaves the
  // stands as they were.
  std::string fileProblem;
  // Where the stands are and what they are called, for the stand-state pass;
  // built by Load.
  StandIndex standIndex;

  // Event period, seconds since 1970, from the START and END lines.
  std::int64_t eventStart = 0;
  std::int64_t eventEnd = 0;
  // Written by the loader thread only, read by the host's thread at state 2.
  std::vector<std::string> eventLines;
  std::vector<EventStandEntry> eventEntries;
  // Written by the loader thread: the FILE= path or URL= address that failed.
  std::string eventLocation;
  // Written by the loader thread: the message naming a local event file that
  // exists but was refused (the event lines then stay as they were).
  std::string eventFileProblem;
  bool eventTimesInvalid = false;
  std::string eventProblem;
  EventLoaderState loaderState;
  // Timer count after which the next event-stands load may start.
  std::int32_t nextEventCheck = 0;

  // Reads "AXpluginStands.txt" of the data folder into `stands`,
  // `standLists` and `loadProblem` (and `fileProblem`).
  void Load();
  // The index brought up to date with `stands`, which may have been changed
  // in place since the load.
  const StandIndex& CurrentIndex() {
    standIndex.Update(stands);
    return standIndex;
  }

  // Marks the loader running and starts the event-stands loader thread.
  void StartEventStandsLoad();
  // Turns the lines of a finished loader into `eventEntries`, the period and
  // the problems; host's thread, at state 2.
  void ApplyEventStands();
  // The timer's event-stands duty for counter `c`: starts a load when due,
  // applies a finished one and schedules the next `reloadIntervalSeconds`
  // later (the System_EventStands_ReloadInterval setting). Returns the
  // problem messages to show, in order.
  std::vector<std::string> EventStandsTimerTick(std::int32_t c, std::int32_t reloadIntervalSeconds);
};

// Body of the loader thread: reads the event data named in the event-stands
// file of `dataFolder` (direct, FILE= or URL= form) into the `eventLines`,
// `eventLocation` and `eventFileProblem` of `store`, then sets its state 2.
// Touches nothing else. A
// download ends early once `cancelled` answers true (module unload).
int EventStandsLoaderThread(StandsData* store, const std::string& dataFolder, std::function<bool()> cancelled = {});
