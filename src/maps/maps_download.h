// The maps download: a newer copy of the maps file, from a file beside the
// plug-in (".\" or "..\" address) or over HTTP(S), fetched on a worker thread
// and handed to the host's thread through the map store.
#pragma once

#include <string>

#include "maps/map_store.h"
#include "shared/http_download.h"

// What one fetch works from: copies taken on the host's thread when it
// starts, so a settings reload cannot change them under the worker.
struct MapsFetchJob {
  std::string url;              // the setting Maps_URL
  std::string pluginDirectory;  // ends in a separator
  DownloadOptions options;
  // The store's versions when the fetch started: the worker reads the
  // fetched text into maps against them.
  std::string fileVersion;
  std::string versionText;
};

// The download options of a maps fetch: the common ones, with room for a
// maps file of any real size.
DownloadOptions MapsDownloadOptions();

// Starts a fetch of `store.mapsUrl` on a worker thread. Does nothing when the
// address is empty, or while a fetch runs or its result waits for the timer:
// one fetch at a time.
void StartMapsDownload(MapStore& store);

// The worker's body (tests call it directly): empties the fetched text, reads
// the file or downloads the address, keeps the text only when the whole of it
// arrived, shows a message box when a download fails, and sets the store's
// fetch-done flag last.
void FetchMapsThread(MapStore& store, const MapsFetchJob& job);

// For the timer: when a fetch has finished, clears the fetch-done flag, hands
// a fetch problem to the store (when it holds none) and loads the fetched
// text. True when a finished fetch was taken; the caller then reads the
// sector files again and asks for a map-activation check.
bool TakeFetchedMaps(MapStore& store);
