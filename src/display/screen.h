// The display object: one per display of the plug-in's type that the host
// opens. It carries its own copy of the settings (DisplayData) and the
// run-time fields that the refresh and the periodic driver keep.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "settings/display_data.h"

// One row of the map-selection window; the refresh builds the rows from the
// map store whenever the list is empty.
struct MapSelectionRow {
  std::string folder;
  std::string name;
};

class CAXscreen : public EuroScopePlugIn::CRadarScreen, public DisplayData {
 public:
  // Takes the creation copy of the current global settings.
  CAXscreen();
  ~CAXscreen() override;

  void OnRefresh(HDC hDC, int Phase) override;
  // The host closes the display: it stops being current and deletes itself.
  void OnAsrContentToBeClosed() override;

  // Timer count of the last tick at which this display was current; 0 when
  // created. Written only by the periodic driver.
  std::int32_t LastTimerTick = 0;
  // LastTimerTick as the last phase-1 refresh saw it.
  std::int32_t LastRefreshTick = 0;
  // Label offsets dragged per callsign.
  std::unordered_map<std::string, POINT> LabelOffsets;
  std::vector<MapSelectionRow> MapSelectionRows;
};
