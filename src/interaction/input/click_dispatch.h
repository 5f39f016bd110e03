// The display's click callback: the right-click menus of the inset windows,
// the dispatch by screen-object type, the clicks on aircraft, targets, label
// items and text notes, and the closing redraw request.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"
#include "shared/host_ids.h"

struct DisplayData;

// Everything a click on a registered object does; ends with the host's
// redraw request whatever happened. True when the click reached code that
// knows its object (click_handlers.h).
bool DispatchScreenObjectClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                               const char* objectId, POINT point, RECT area, int button);

// The id of a label item: the callsign before the first
// LabelFieldSeparator, and the field code after it (0 when there is no
// separator or no number).
struct LabelObjectId {
  std::string Callsign;
  int Code = 0;
};
LabelObjectId SplitLabelObjectId(std::string_view id);
// Only the callsign of a label item's id (all of it without a separator).
std::string_view LabelObjectCallsign(std::string_view id);

struct LabelSource {
  LabelPlan Plan = LabelPlan::None;
  // The object addresses its flight plan by callsign.
  bool FlightPlanOnly = false;
  // A label in an inset window: the window's index and its family's size.
  bool InWindow = false;
  int WindowIndex = 0;
  std::size_t WindowCount = 0;
};

// What a label type of the main display or of an APP, TSW or approach-path
// window says of its flight plan and window; nothing for other types.
std::optional<LabelSource> LabelSourceOf(int type, const DisplayData& display);

// The flight plan a label object stands for (invalid for a label without one).
EuroScopePlugIn::CFlightPlan LabelFlightPlan(EuroScopePlugIn::CPlugIn& plugin, const LabelSource& source,
                                             const std::string& callsign);
