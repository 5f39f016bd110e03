// The per-display settings block. Each display keeps its own (`View` of
// DisplayData); `CurrentViewSettings` (in gSettings) is a copy of the block of
// the display that was set up or loaded last, read by the periodic driver, the
// tag items and stand assignment.
//
// The traffic rows that the periodic driver collects (arrival, departure,
// approach-sequence and departed rows) are kept outside this block, so that
// copying a display's settings into CurrentViewSettings never drops them.
#pragma once

#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "settings/copied_settings.h"
#include "settings/list_settings.h"
#include "settings/runway_records.h"

// The settings that the globals hold too come from their blocks
// (list_settings.h, copied_settings.h).
struct ViewSettings : ListCreationSettings, ViewCopiedSettings {
  // Number of the airport set-up that filled this block (0: none yet).
  int SetupId = 0;
  // The display's airport (ICAO code); empty until its airport is set up.
  std::string AirportIcao;
  // The airport (its section's airport keys): reference point, the centre
  // of the airport area of radius Airport_Radius (NM); elevation; the
  // display's transition altitude (-1: the host's); magnetic variation
  // (degrees); whether the top bar offers the LVP switch; the sources of
  // raw video, primary tracks, Mode A/C and Mode S (0 to 2).
  EuroScopePlugIn::CPosition Airport_Refpoint;
  int Airport_Elevation = 0;  // feet
  int Airport_TransAlt = -1;  // feet
  double Airport_MagVar = 0.0;
  double Airport_Radius = 0.0;
  bool Airport_LVP = true;
  int Airport_SMR_Raw = 1;
  int Airport_SMR_Track = 1;
  int Airport_ModeA = 1;
  int Airport_ModeS = 2;
  // Made at the airport set-up; the runway keys change their fields.
  std::vector<AirportRunway> Runways;
  std::vector<RunwayIntersection> Intersections;
  // The airport is in low-visibility procedures (set by the refresh).
  bool lvpActive = false;
  // Runway ends of the airport that the host has active for arrivals and
  // for departures; rebuilt by the refresh, emptied on a runway change.
  std::vector<std::string> ArrivalRunwayNames;
  std::vector<std::string> DepartureRunwayNames;

  // A departure is due for transfer beyond this distance from the
  // reference point (NM) or this height above the airport (feet).
  double Airport_Dep_Transfer_Dist = 999.9;
  int Airport_Dep_Transfer_Height = 99999;

  // Pixels per NM of the TSW windows the display builds (creation copy). It
  // starts at 100 here and at 10 in the global until the global's first
  // reset, so it is written down in both places.
  double Window_TSW_Scale = 100.0;
};
