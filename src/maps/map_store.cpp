#include "maps/map_store.h"

#include <atomic>
#include <optional>

#include "maps/data_file_read.h"
#include "maps/maps_reader.h"
#include "platform/worker.h"
#include "shared/state.h"

MapsState gMaps;

void ResetMapsState() { gMaps = MapsState{}; }

namespace {
// Never reset: a serial must not come back while a display may keep what was
// made from the map that had it.
std::atomic<std::uint64_t> nextMapContentSerial{1};
}  // namespace

std::uint64_t NextMapContentSerial() { return nextMapContentSerial.fetch_add(1, std::memory_order_relaxed); }

namespace {

constexpr std::string_view kVersionPrefix = "//VERSION:";
constexpr std::string_view kMapsFileName = "AXpluginMaps.txt";

// The version text of a version line, or nothing for any other line.
std::optional<std::string_view> VersionOfLine(std::string_view line) {
  if (!line.starts_with(kVersionPrefix)) return std::nullopt;
  return line.substr(kVersionPrefix.size());
}

}  // namespace

std::string MapsDataPath(std::string_view pathText) { return gShared.PluginDirectory + MapsNativePath(pathText); }

MapsLoadInput MapsLoadInputOf(const MapStore& store, bool fromFile) {
  return MapsLoadInput{fromFile, gShared.PluginDirectory, fromFile ? std::string() : store.fetchedText,
                       store.fileVersion, store.versionText};
}

std::unique_ptr<MapsLoad> ReadMapsLoad(const MapsLoadInput& input) {
  auto load = std::make_unique<MapsLoad>();
  load->fromFile = input.fromFile;
  MapStore& next = load->next;
  std::string fileText;
  std::string_view text;
  std::string_view first;
  if (input.fromFile) {
    const DataFileRead read =
        ReadMapsDataFile(input.pluginDirectory + MapsNativePath(kMapsFileName), fileText);
    load->fileProblem = DataFileProblem(kMapsFileName, read);
    if (DataFileRefused(read)) {
      load->refused = true;
      return load;
    }
    text = fileText;
    MapsLineSplitter(text, false).Next(first);
    next.fileVersion = VersionOfLine(first).value_or(std::string_view{});
    next.versionText = next.fileVersion;
  } else {
    text = input.fetchedText;
    load->skipped = true;
    if (!MapsLineSplitter(text, true).Next(first)) return load;
    if (const auto version = VersionOfLine(first)) {
      // Versions compare byte by byte as unsigned values (string_view order).
      if (!input.fileVersion.empty() && !(*version > std::string_view(input.fileVersion))) return load;
      next.versionText = *version;
    } else {
      if (!input.fileVersion.empty()) return load;
      next.versionText = input.versionText;
    }
    load->skipped = false;
  }
  ReadMapsText(next, text, !input.fromFile, !input.fromFile);
  return load;
}

bool MapStore::Install(MapsLoad& load) {
  if (load.fromFile) fileProblem = load.fileProblem;
  if (load.refused) {
    // What was loaded stays; the problem of its contents was shown when it
    // was loaded.
    std::unique_lock<std::shared_mutex> lock(contentGuard_.Mutex());
    problem.clear();
    return false;
  }
  // A fetched copy read while a newer file came in is no longer newer.
  if (load.skipped || (!load.fromFile && !fileVersion.empty() &&
                       !(std::string_view(load.next.versionText) > std::string_view(fileVersion)))) {
    return false;
  }
  MapStore& next = load.next;
  // The earlier contents go into `next`, for the caller to free after the
  // lock.
  std::unique_lock<std::shared_mutex> lock(contentGuard_.Mutex());
  problem = std::move(next.problem);
  maps.swap(next.maps);
  layers.swap(next.layers);
  colors.swap(next.colors);
  lineStyles.swap(next.lineStyles);
  symbols.swap(next.symbols);
  geometryResolved = false;
  ++loadCount;
  usesOccupied = next.usesOccupied;
  usesAssigned = next.usesAssigned;
  usesBlocked = next.usesBlocked;
  usesLimited = next.usesLimited;
  occupiedStands.clear();
  assignedStands.clear();
  blockedStands.clear();
  limitedStands.clear();
  sectorFilePath = std::move(next.sectorFilePath);
  if (load.fromFile) fileVersion = std::move(next.fileVersion);
  versionText = std::move(next.versionText);
  return true;
}

void MapStore::Load(bool fromFile) {
  const std::unique_ptr<MapsLoad> load = ReadMapsLoad(MapsLoadInputOf(*this, fromFile));
  if (!Install(*load)) return;
  if (fromFile && !mapsUrl.empty() && gMaps.StartMapsFetch != nullptr) gMaps.StartMapsFetch(*this);
}

namespace {

std::vector<std::string> MapsFileMessages(const MapStore& store) {
  std::vector<std::string> messages;
  if (!store.fileProblem.empty()) messages.push_back(store.fileProblem);
  if (!store.problem.empty()) messages.push_back("File AXpluginMaps.txt contains bad information: " + store.problem);
  return messages;
}

}  // namespace

std::vector<std::string> LoadMapsFile() {
  gMaps.mapStore.Load(true);
  return MapsFileMessages(gMaps.mapStore);
}

bool StartMapsFileLoad() {
  // A load started earlier is read again when it is taken, so nothing is
  // lost by not starting a second.
  if (gMaps.pendingLoadRunning || gMaps.pendingLoadDone) return false;
  gMaps.pendingLoadRunning = true;
  const bool started = platform::StartDetachedWorker(
      reinterpret_cast<const void*>(&StartMapsFileLoad),
      [input = MapsLoadInputOf(gMaps.mapStore, true)](const platform::StopToken& stop) {
        std::shared_ptr<MapsLoad> load = ReadMapsLoad(input);
        if (stop.StopRequested()) load.reset();
        // The load first, then the flags: the host's thread reads them with
        // acquire and only then looks at the load.
        gMaps.pendingLoad = std::move(load);
        gMaps.pendingLoadDone = true;
        gMaps.pendingLoadRunning = false;
      });
  if (!started) gMaps.pendingLoadRunning = false;
  return started;
}

std::optional<std::vector<std::string>> TakeMapsFileLoad() {
  if (!gMaps.pendingLoadDone) return std::nullopt;
  std::shared_ptr<MapsLoad> load = std::move(gMaps.pendingLoad);
  gMaps.pendingLoadDone = false;
  if (!load) return std::nullopt;
  MapStore& store = gMaps.mapStore;
  const bool installed = store.Install(*load);
  FreeMapsLoadAway(std::move(load));
  if (installed && !store.mapsUrl.empty() && gMaps.StartMapsFetch != nullptr) gMaps.StartMapsFetch(store);
  return MapsFileMessages(store);
}

void FreeMapsLoadAway(std::shared_ptr<MapsLoad> load) {
  if (!load) return;
  // The worker holds the only reference; should no thread start, the
  // routine (and the load with it) is freed here.
  platform::StartDetachedWorker(reinterpret_cast<const void*>(&FreeMapsLoadAway),
                                [load = std::move(load)](const platform::StopToken&) mutable { load.reset(); });
}

std::vector<MapRecord*> MapStore::SelectMaps(std::string_view value) {
  std::vector<MapRecord*> selected;
  const std::size_t slash = value.find('\\');
  const bool wholeFolder = slash == std::string_view::npos || slash + 1 == value.size();
  const std::string_view folder = value.substr(0, slash);
  const std::string_view name = wholeFolder ? std::string_view{} : value.substr(slash + 1);
  if (folder.empty() || (!wholeFolder && name.back() == '\\')) return selected;
  for (MapRecord& map : maps) {
    const std::string_view mapFolder = map.folder;
    const bool inFolder = mapFolder == folder || (mapFolder.starts_with(folder) && mapFolder.size() > folder.size() &&
                                                  mapFolder[folder.size()] == '|');
    if (wholeFolder ? inFolder : (mapFolder == folder && map.name == name)) selected.push_back(&map);
  }
  return selected;
}
