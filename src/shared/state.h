// Process-wide state of the plug-in that every floor reads: the plug-in
// instance, the data folder, the time of the current tick and the requests
// that the periodic driver serves. One instance, `gShared`; tests call
// ResetSharedState().
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace EuroScopePlugIn {
class CPlugIn;
}

struct SharedState {
  // The plug-in object, as the host sees it.
  EuroScopePlugIn::CPlugIn* PluginInstance = nullptr;
  // Folder of the module file, ending in the path separator.
  std::string PluginDirectory;

  // Seconds since 1970 (UTC) and the same broken down in UTC, daylight-saving
  // field -1; set at start-up and at every timer tick.
  std::int64_t CurrentTime = 0;
  std::tm CurrentTimeUtc{};

  // True only while the plug-in object's constructor runs its two settings loads.
  bool InitialSettingsLoad = false;
  // Asks the next timer tick to rebuild the current display's map content.
  bool RefreshRequested = false;
};

extern SharedState gShared;

void ResetSharedState();
