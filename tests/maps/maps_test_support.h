// Helpers of the maps tests: reading maps text, and a plain-text dump of a
// store to compare with expected files.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "maps/map_store.h"
#include "maps/maps_reader.h"

// Reads `text` as a maps file into a fresh store.
inline MapStore ReadMapsForTest(std::string_view text) {
  MapStore store;
  ReadMapsText(store, text, false);
  return store;
}

// Reads `line` as line 3 of map "M" in folder "F"; an action on another map
// after it ("=", "K\K") keeps the map even when the line stores nothing.
inline MapStore ReadInMap(std::string_view line) {
  return ReadMapsForTest("MAP:M\nFOLDER:F\n" + std::string(line) + "\nOTHER_MAP_ACT:=:K\\K\n");
}

// The problem that line 3 of ReadInMap gives with `suffix` (none without).
inline std::string InMapProblem(std::string_view line, std::string_view suffix) {
  return suffix.empty() ? "" : "Line 3 : " + std::string(line) + std::string(suffix);
}

// One statement line, what it stores (as the test shows it) and the suffix
// of its problem (empty for none).
struct StatementCase {
  const char* line;
  const char* stored;
  const char* problem;
};

// Reads each case with ReadInMap and compares the problem and what `show`
// makes of the map.
template <typename Show>
void ExpectStatementCases(std::initializer_list<StatementCase> cases, Show show) {
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(c.line);
    const MapStore store = ReadInMap(c.line);
    EXPECT_EQ(store.problem, InMapProblem(c.line, c.problem));
    ASSERT_EQ(store.maps.size(), 1u);
    EXPECT_EQ(show(store.maps[0]), c.stored);
  }
}

template <typename Texts>
std::string Joined(const Texts& texts, std::string_view separator = "|") {
  std::ostringstream out;
  bool first = true;
  for (const auto& text : texts) {
    if (!first) out << separator;
    out << text;
    first = false;
  }
  return out.str();
}

// A stored command, its operands joined (numbers in their shortest form).
inline std::string Joined(const MapCommandView& command, std::string_view separator = "|") {
  return JoinedMapCommand(command, separator);
}

// Stored commands, each joined with '|'.
inline std::vector<std::string> JoinedCommands(const MapCommandList& commands) {
  std::vector<std::string> joined;
  for (const MapCommandView command : commands) joined.push_back(Joined(command));
  return joined;
}

// The stored commands of the first map of `store`, each joined with '|'.
inline std::vector<std::string> CommandsOf(const MapStore& store) {
  std::vector<std::string> commands;
  if (!store.maps.empty()) {
    for (const MapCommandView command : store.maps.front().commands) commands.push_back(Joined(command));
  }
  return commands;
}

template <typename Set>
std::string SortedJoined(const Set& set) {
  std::vector<std::string> items(set.begin(), set.end());
  std::sort(items.begin(), items.end());
  return Joined(items, ",");
}

inline std::string DumpLists(const std::vector<std::vector<std::string>>& lists) {
  std::vector<std::string> joined;
  for (const auto& list : lists) joined.push_back("[" + Joined(list) + "]");
  return Joined(joined, " ");
}

// The activation groups of a map, one rule a line.
inline std::string DumpGroups(const MapRecord& map) {
  std::ostringstream out;
  for (const ActivationGroup& group : map.groups) {
    out << "  group\n";
    for (const auto& schedule : group.schedules) out << "    schedule " << Joined(schedule) << "\n";
    for (const RunwayRule& r : group.runwayRules) {
      out << "    rwy " << DumpLists({r.arrivalActive, r.departureActive, r.arrivalInactive, r.departureInactive})
          << "\n";
    }
    for (const IdRule& r : group.idRules) {
      out << "    id " << DumpLists({r.ownAny, r.allOnline, r.ownNone, r.noneOnline}) << "\n";
    }
    for (const CallsignRule& r : group.callsignRules) {
      out << "    callsign " << DumpLists({r.ownAny, r.allOnline, r.ownNone, r.noneOnline}) << "\n";
    }
    for (const StandRule& r : group.standRules) {
      out << "    stand "
          << DumpLists({r.occupiedAll, r.assignedAll, r.blockedAll, r.limitedAll, r.occupiedNone, r.assignedNone,
                        r.blockedNone, r.limitedNone})
          << "\n";
    }
    if (!group.mapsOn.empty()) out << "    mapsOn " << Joined(group.mapsOn) << "\n";
    if (!group.mapsOff.empty()) out << "    mapsOff " << Joined(group.mapsOff) << "\n";
    if (!group.lvpOnAirports.empty()) out << "    lvpOn " << SortedJoined(group.lvpOnAirports) << "\n";
    if (!group.lvpOffAirports.empty()) out << "    lvpOff " << SortedJoined(group.lvpOffAirports) << "\n";
  }
  return out.str();
}

// Everything a load stores, one item a line, in a stable order.
inline std::string DumpMapStore(const MapStore& store) {
  std::ostringstream out;
  out << "problem: " << store.problem << "\n";
  out << "layers: " << Joined(store.layers, " ") << "\n";
  out << "sectorFilePath: " << store.sectorFilePath << "\n";
  out << "fileVersion: " << store.fileVersion << "\nversionText: " << store.versionText << "\n";
  out << "uses: " << store.usesOccupied << store.usesAssigned << store.usesBlocked << store.usesLimited << "\n";
  std::vector<std::string> lines;
  for (const auto& [name, colour] : store.colors) lines.push_back("color " + name + " = " + std::to_string(colour));
  for (const auto& [name, style] : store.lineStyles) {
    lines.push_back("linestyle " + name + " = " + std::to_string(style.brushStyle) + " " +
                    std::to_string(style.hatchStyle) + " [" + Joined(style.dashLengths, ",") + "]");
  }
  for (const auto& [name, ops] : store.symbols) {
    std::vector<std::string> texts;
    for (const SymbolOp& op : ops.Ops()) texts.push_back("[" + Joined(op, ",") + "]");
    lines.push_back("symbol " + name + " = " + Joined(texts, " "));
  }
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) out << line << "\n";
  for (const MapRecord& map : store.maps) {
    out << "map " << map.folder << "\\" << map.name << " layer " << map.layer << " hidden " << map.hidden
        << " draw " << int(map.drawFlagA) << int(map.drawFlagG) << int(map.drawFlagT) << int(map.drawFlag2)
        << " screenSpecific " << map.screenSpecific << " rules " << map.hasActivationRules << map.autoActivation
        << map.activeByRule << map.activeManual << " resolve " << map.needsLocationResolution << "\n";
    if (!map.airports.empty()) out << "  airports " << SortedJoined(map.airports) << "\n";
    for (const MapCommandView command : map.commands) out << "  cmd " << Joined(command) << "\n";
    out << DumpGroups(map);
    if (!map.closedArrivalRunways.empty()) out << "  closedArr " << Joined(map.closedArrivalRunways) << "\n";
    if (!map.closedDepartureRunways.empty()) out << "  closedDep " << Joined(map.closedDepartureRunways) << "\n";
    if (!map.blocks.empty()) out << "  blocks " << DumpLists(map.blocks) << "\n";
    if (!map.limits.empty()) out << "  limits " << DumpLists(map.limits) << "\n";
    if (!map.otherMapActions.empty()) out << "  other " << DumpLists(map.otherMapActions) << "\n";
  }
  return out.str();
}

inline std::string ReadFileForTest(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream out;
  out << file.rdbuf();
  return out.str();
}
