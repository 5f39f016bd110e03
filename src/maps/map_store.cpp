#include "maps/map_store.h"

#include <atomic>
#include <optional>

#include "maps/data_file_read.h"
#include "maps/maps_reader.h"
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

void MapStore::Load(bool fromFile) {
  std::string fileText;
  std::string_view text;
  std::string_view first;
  MapStore next;
  if (fromFile) {
    const DataFileRead read = ReadMapsDataFile(MapsDataPath(kMapsFileName), fileText);
    fileProblem = DataFileProblem(kMapsFileName, read);
    if (DataFileRefused(read)) {
      // What was loaded stays; the problem of its contents was shown when it
      // was loaded.
      std::unique_lock<std::shared_mutex> lock(contentGuard_.Mutex());
      problem.clear();
      return;
    }
    text = fileText;
    MapsLineSplitter(text, false).Next(first);
    next.fileVersion = VersionOfLine(first).value_or(std::string_view{});
    next.versionText = next.fileVersion;
  } else {
    text = fetchedText;
    if (!MapsLineSplitter(text, true).Next(first)) return;
    if (const auto version = VersionOfLine(first)) {
      // Versions compare byte by byte as unsigned values (string_view order).
      if (!fileVersion.empty() && !(*version > std::string_view(fileVersion))) return;
      next.versionText = *version;
    } else {
      if (!fileVersion.empty()) return;
      next.versionText = versionText;
    }
  }
  ReadMapsText(next, text, !fromFile, !fromFile);

  // The earlier contents go into `next` and are freed after the lock.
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
  if (fromFile) fileVersion = std::move(next.fileVersion);
  versionText = std::move(next.versionText);
  lock.unlock();

  if (fromFile && !mapsUrl.empty() && gMaps.StartMapsFetch != nullptr) gMaps.StartMapsFetch(*this);
}

std::vector<std::string> LoadMapsFile() {
  MapStore& store = gMaps.mapStore;
  store.Load(true);
  std::vector<std::string> messages;
  if (!store.fileProblem.empty()) messages.push_back(store.fileProblem);
  if (!store.problem.empty()) messages.push_back("File AXpluginMaps.txt contains bad information: " + store.problem);
  return messages;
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
