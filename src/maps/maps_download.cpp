#include "maps/maps_download.h"

#include <string_view>

#include "maps/data_file_read.h"
#include "platform/user.h"
#include "platform/worker.h"
#include "shared/builtin.h"
#include "shared/state.h"

namespace {

// A maps file of a large airport runs to a few megabytes; the cap only keeps
// a runaway answer from filling the memory.
constexpr std::size_t MapsBodyLimit = std::size_t{64} * 1024 * 1024;

bool IsRelativeFileAddress(std::string_view url) {
  return url.substr(0, 2) == ".\\" || url.substr(0, 3) == "..\\";
}

void ShowDownloadFailure(const DownloadResult& result) {
  std::string text = "Internet connection failure\nUnable to check for online maps data (" + result.errorText;
  if (result.httpCode != 0) text += " " + std::to_string(result.httpCode);
  text += ")";
  MessageBoxA(nullptr, text.c_str(), std::string(PluginName).c_str(), MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
}

}  // namespace

DownloadOptions MapsDownloadOptions() {
  DownloadOptions options;
  options.bodyLimit = MapsBodyLimit;
  return options;
}

void StartMapsDownload(MapStore& store) {
  if (store.mapsUrl.empty()) return;
  // The worker sets fetchDone before it clears fetchRunning: read in the
  // other order, a finished fetch is never missed.
  if (store.fetchRunning || store.fetchDone) return;
  MapsFetchJob job{store.mapsUrl, gShared.PluginDirectory, MapsDownloadOptions(), store.fileVersion,
                   store.versionText};
  store.fetchRunning = true;
  const bool started = platform::StartDetachedWorker(
      reinterpret_cast<const void*>(&StartMapsDownload), [&store, job = std::move(job)](const platform::StopToken& stop) {
        MapsFetchJob own = job;
        own.options.cancelled = [&stop] { return stop.StopRequested(); };
        FetchMapsThread(store, own);
      });
  if (!started) store.fetchRunning = false;
}

void FetchMapsThread(MapStore& store, const MapsFetchJob& job) {
  std::string text;
  std::string problem;
  if (IsRelativeFileAddress(job.url)) {
    const DataFileRead read = ReadMapsDataFile(job.pluginDirectory + job.url, text);
    if (read != DataFileRead::Read) {
      problem = "Unable to open Maps data file " + job.pluginDirectory + job.url + DataFileRefusalDetail(read);
    }
  } else {
    DownloadResult result = HttpDownload(job.url, job.options);
    if (result.ok) {
      text = std::move(result.body);
    } else {
      // What arrived before a failure is not a maps file: hand over nothing.
      ShowDownloadFailure(result);
    }
  }
  // The maps are read here, away from the host's thread; the text stays for
  // a load that finds no read maps.
  store.fetchedLoad = ReadMapsLoad(MapsLoadInput{false, job.pluginDirectory, text, job.fileVersion, job.versionText});
  store.fetchedText = std::move(text);
  store.fetchProblem = std::move(problem);
  store.fetchDone = true;
  store.fetchRunning = false;
}

bool TakeFetchedMaps(MapStore& store) {
  if (!store.fetchDone) return false;
  store.fetchDone = false;
  if (store.problem.empty()) store.problem = store.fetchProblem;
  store.fetchProblem.clear();
  std::shared_ptr<MapsLoad> load = std::move(store.fetchedLoad);
  store.fetchedLoad.reset();
  if (!load) load = ReadMapsLoad(MapsLoadInputOf(store, false));
  store.Install(*load);
  FreeMapsLoadAway(std::move(load));
  return true;
}
