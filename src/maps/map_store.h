// The map store: everything the maps file "AXpluginMaps.txt" (or its fetched
// copy) defines, plus the state other parts hand over through it (the kept
// problem, versions, the fetched text, the stand-state sets).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "maps/map_records.h"
#include "maps/sector_file.h"
#include "platform/types.h"

// A flag handed from a worker thread to the host's thread: stored with
// release, loaded with acquire. Copies take the current value, so the store
// can still be assigned (tests reset it that way).
class MapsHandOverFlag {
 public:
  MapsHandOverFlag() = default;
  MapsHandOverFlag(const MapsHandOverFlag& other) : value_(static_cast<bool>(other)) {}
  MapsHandOverFlag& operator=(const MapsHandOverFlag& other) { return *this = static_cast<bool>(other); }
  MapsHandOverFlag& operator=(bool value) {
    value_.store(value, std::memory_order_release);
    return *this;
  }
  explicit operator bool() const { return value_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> value_{false};
};

// Guards the drawn content of the store against a reload while a worker
// thread draws maps. A copy is a fresh, unlocked guard.
class MapsContentGuard {
 public:
  MapsContentGuard() = default;
  MapsContentGuard(const MapsContentGuard&) {}
  MapsContentGuard& operator=(const MapsContentGuard&) { return *this; }
  std::shared_mutex& Mutex() const { return mutex_; }

 private:
  mutable std::shared_mutex mutex_;
};

struct MapsLoad;

class MapStore {
 public:
  // The single kept problem of the last load, empty when there was none.
  std::string problem;
  // What kept the last file load from reading "AXpluginMaps.txt" (missing or
  // refused), as the message to show; empty when the file was read. A
  // refused file leaves the maps as they were.
  std::string fileProblem;
  std::vector<MapRecord> maps;  // file order
  // Distinct layers in use, ascending; 0 always present after a load.
  std::vector<std::int32_t> layers;
  std::unordered_map<std::string, COLORREF> colors;
  std::unordered_map<std::string, LineStyleDef> lineStyles;  // upper-cased names
  std::unordered_map<std::string, SymbolProgram> symbols;
  // False after a load until the refresh has resolved named points and shapes.
  bool geometryResolved = true;
  // Counts the loads that replaced the maps; what lists the maps by index
  // builds its list anew when it changes.
  std::uint64_t loadCount = 0;
  // Some STAND rule tests the state, so the timer keeps that set.
  bool usesOccupied = false;
  bool usesAssigned = false;
  bool usesBlocked = false;
  bool usesLimited = false;
  // Stands in each state now, as airport code, "/", stand name.
  std::set<std::string> occupiedStands;
  std::set<std::string> assignedStands;
  std::set<std::string> blockedStands;
  std::set<std::string> limitedStands;
  std::string sectorFilePath;  // as written in the file
  // Version text of the file in the plug-in folder (after "//VERSION:").
  std::string fileVersion;
  // `fetchedText` is complete and waits for the timer to load it.
  MapsHandOverFlag fetchDone;
  // Version of the maps in force; replaces "<VersionString>" in every line.
  std::string versionText;
  // Setting "Maps_URL": ".\" or "..\" path in the plug-in folder, or an HTTP
  // address; empty means no download.
  std::string mapsUrl;
  std::string fetchedText;
  // A fetch is under way: set on the host's thread when one starts, cleared
  // by the worker after `fetchDone`, so only one fetch runs at a time.
  MapsHandOverFlag fetchRunning;
  // Why the last fetch got no text from its relative file; the hand-over
  // moves it into `problem` when that is empty.
  std::string fetchProblem;

  // The maps a worker read from `fetchedText` (null: read them when taken).
  std::shared_ptr<MapsLoad> fetchedLoad;

  // Fills the store from "AXpluginMaps.txt" in the plug-in folder (true) or
  // from `fetchedText` (false; taken only when its version is newer). A file
  // load with `mapsUrl` set then starts the download through
  // `gMaps.StartMapsFetch`. All on the calling thread: `ReadMapsLoad` and
  // `InstallMapsLoad` are the two halves for a load read elsewhere.
  void Load(bool fromFile);
  // Swaps the contents of a finished load in under the write lock (a few
  // moves); the earlier contents are left in `load` for its owner to free.
  // False when the load was refused or not newer: the store then keeps its
  // maps (a refused file clears `problem`).
  bool Install(MapsLoad& load);

  // The maps that a "Setup_LoadMap"/"Setup_HideMap" value names, in store
  // order: a folder ("Apron" or "Apron\") selects every map of the folder and
  // of its sub-folders ("Apron|Lights"); "folder\name" selects that one map.
  // Empty for a value of neither form or one that selects nothing.
  std::vector<MapRecord*> SelectMaps(std::string_view value);

  // Held by a thread other than the host's while it reads `maps`, `layers`,
  // `colors`, `lineStyles` or `symbols`; a load replaces them only under the
  // exclusive lock.
  std::shared_lock<std::shared_mutex> LockForReading() const {
    return std::shared_lock<std::shared_mutex>(contentGuard_.Mutex());
  }
  // Held on the host's thread while it replaces any of them in place.
  std::unique_lock<std::shared_mutex> LockForWriting() const {
    return std::unique_lock<std::shared_mutex>(contentGuard_.Mutex());
  }

 private:
  MapsContentGuard contentGuard_;
};

// What a load reads from: the maps file in `pluginDirectory` (fromFile) or
// `fetchedText`, with the versions of the store when it started.
struct MapsLoadInput {
  bool fromFile = true;
  std::string pluginDirectory;
  std::string fetchedText;
  std::string fileVersion;
  std::string versionText;
};

// A load read and built away from the store: the new contents in `next`
// (after `Install`, the earlier ones).
struct MapsLoad {
  bool fromFile = true;
  bool refused = false;   // the file was missing or refused: nothing to take
  bool skipped = false;   // a fetched text that is empty or not newer
  std::string fileProblem;
  MapStore next;
};

// The input of a load of `store` as it stands now (`fetchedText` copied).
MapsLoadInput MapsLoadInputOf(const MapStore& store, bool fromFile);
// Reads and builds a load; touches nothing else, so any thread may run it.
std::unique_ptr<MapsLoad> ReadMapsLoad(const MapsLoadInput& input);

// A relative path written in a data file ("\" separators, possibly starting
// ".\" or "..\") as the path of that file in the plug-in folder.
std::string MapsDataPath(std::string_view pathText);

// Starts the maps download for `store`; set by the plug-in's start-up.
using MapsFetchStarter = void (*)(MapStore& store);

struct MapsState {
  MapStore mapStore;
  MapsFetchStarter StartMapsFetch = nullptr;
  // A file load read on a worker ("Reload Data Files"): the worker fills
  // `pendingLoad`, then sets `pendingLoadDone`; the host's thread takes it.
  std::shared_ptr<MapsLoad> pendingLoad;
  MapsHandOverFlag pendingLoadDone;
  MapsHandOverFlag pendingLoadRunning;
  // What ReadSectorFile last read from the host's sector files; replaced
  // whole on every read.
  SectorFile LoadedSectorFile;
};

extern MapsState gMaps;

void ResetMapsState();

// Start-up: loads "AXpluginMaps.txt" into `gMaps.mapStore` and returns the
// problem messages to show, in order: why the file was not read (a missing
// file too), or its first bad line.
std::vector<std::string> LoadMapsFile();

// "Reload Data Files": reads "AXpluginMaps.txt" on a worker; false when none
// could start (a load still running, or no thread), the load then runs here.
bool StartMapsFileLoad();
// The host's timer: installs a finished worker load into `gMaps.mapStore`
// (and starts the maps download as a file load does), frees the earlier
// maps on a worker and gives the messages `LoadMapsFile` gives. Nothing when
// no load has finished.
std::optional<std::vector<std::string>> TakeMapsFileLoad();
// Frees a finished load (the earlier maps after an install) on a worker, or
// here when no worker can start.
void FreeMapsLoadAway(std::shared_ptr<MapsLoad> load);
