// The airport of a display: the magnetic variation of every background
// refresh, the set-up of the display's airport the first time its display
// settings name one, and the runway-end lists and automatically shown
// windows that follow the host's runway activity.
#pragma once

#include <string>

struct DisplayData;
class CAXscreen;

// The airport a display's settings name: "GroundMode" (ground display),
// else "TowerMode" (tower display). An absent or empty item names none.
struct DisplayAirportItem {
  std::string Airport;
  bool Ground = false;
  bool Tower = false;
};
DisplayAirportItem ReadDisplayAirportItem(CAXscreen& display);

// Step of every background refresh, before window placement.
void UpdateDisplayAirport(CAXscreen& display);

// Rebuilds the display's APP and TSW windows, as many as its
// Window_APP_Number and Window_TSW_Number, from its own values.
void RebuildInsetWindows(DisplayData& display);

// Gives every approach-path window the display's history and prediction.
void ApplyApproachPathTrackSettings(DisplayData& display);
