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

struct ViewSettings {
  // The display's airport (ICAO code); empty until its airport is set up.
  std::string AirportIcao;
  int Airport_Elevation = 0;  // feet
  // The airport is in low-visibility procedures (set by the refresh).
  bool lvpActive = false;
  // Runway ends of the airport that the host has active for arrivals and
  // for departures; rebuilt by the refresh, emptied on a runway change.
  std::vector<std::string> ArrivalRunwayNames;
  std::vector<std::string> DepartureRunwayNames;

  // The arrival and departure lists show ground-state names in capitals.
  bool System_State_CAPS_Lists = false;
  // Nautical miles beyond a runway end in which centrelines still cross.
  double System_RMCA_X_extension = 2.0;

  // Seconds after which a departed row is erased.
  int List_Outbound_ExpiryTime = 600;

  // Virtual-key code of the map-selection window key; 0 none.
  int Shortcut_Maps = 0;
};
