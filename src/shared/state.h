// Process-wide state of the plug-in that every floor reads: the plug-in
// instance, the data folder, the time of the current tick and the requests
// that the periodic driver serves. One instance, `gShared`; tests call
// ResetSharedState().
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "shared/aircraft_type.h"
#include "shared/metar.h"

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

  // The installed font families, sorted, each once; filled when the plug-in
  // object is created. The font settings accept only these faces.
  std::vector<std::string> InstalledFonts;

  // Degrees; set by the display refresh at every background pass.
  double MagneticVariation = 0.0;

  // Host capability letters that mean a Mode S transponder, and those that
  // mean a transponder without altitude reporting.
  std::string Equip_ModeS = "WZLCISG";
  std::string Equip_NonAlt = "XTDBMNYCVS";
  // A target's correlated flight plan stands in when the plan of its callsign
  // shows no Mode S.
  bool Equip_ProMode = false;
  // Ground speed: take the host's reported speed when plausible; otherwise
  // average up to System_GS_Samples - 1 samples from the position history,
  // without the smallest and largest when System_GS_DeleteMinMax is set.
  bool System_UseReportedGS = true;
  std::int32_t System_GS_Samples = 5;
  bool System_GS_DeleteMinMax = false;

  // Every known aircraft type by ICAO designator.
  AircraftTypeTable AircraftTypeDb;

  // The decoded weather per station, filled from the host's METARs.
  MetarReportMap MetarReports;
};

extern SharedState gShared;

void ResetSharedState();
