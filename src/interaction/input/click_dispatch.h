// The display's click callback: the right-click menus of the inset windows,
// the dispatch by screen-object type, the clicks on aircraft, targets, label
// items and text notes, and the closing redraw request; and the window
// stacking order that the window handlers change.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

struct DisplayData;
struct DisplayWindowState;

// Everything a click on a registered object does; ends with the host's
// redraw request whatever happened.
void DispatchScreenObjectClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, int objectType,
                               const char* objectId, POINT point, RECT area, int button);

// Moves the window to the top of the z-order (the end of the list).
void BringWindowToFront(DisplayWindowState& display, int windowId);
// Moves the window to the bottom of the z-order (the start of the list).
void SendWindowToBack(DisplayWindowState& display, int windowId);

// The id of a label item: the callsign before the first ":", and the field
// code after it (0 when there is no ":" or no number).
struct LabelObjectId {
  std::string Callsign;
  int Code = 0;
};
LabelObjectId SplitLabelObjectId(std::string_view id);

// Where the flight plan of a label object comes from.
enum class LabelPlan { None, Correlated, ByCallsign };

struct LabelSource {
  LabelPlan Plan = LabelPlan::None;
  // The object addresses its flight plan by callsign.
  bool FlightPlanOnly = false;
  // A label in an inset window: the window's index and its family's size.
  bool InWindow = false;
  int WindowIndex = 0;
  std::size_t WindowCount = 0;
};

// The label types of the main display (1101, 1102, 1201 to 1203) and of
// APP (99310 + i), TSW (99410 + i, 99420 + i, 99430 + i) and approach-path
// windows (99600 + i, 99700 + i, 99800 + i); nothing for other types.
std::optional<LabelSource> LabelSourceOf(int type, const DisplayData& display);

// The flight plan a label object stands for (invalid for a label without one).
EuroScopePlugIn::CFlightPlan LabelFlightPlan(EuroScopePlugIn::CPlugIn& plugin, const LabelSource& source,
                                             const std::string& callsign);
