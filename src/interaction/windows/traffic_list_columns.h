// The columns of the arrivals (window 18) and departures (window 19) lists,
// described once for the drawing and the clicks: heading, width and row
// text; the object a row registers for the cell and what a click on it
// does; the heading's object and the sort it chooses. A new column is one
// entry here.
#pragma once

#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "interaction/input/click_handlers.h"
#include "shared/traffic_rows.h"

struct DisplayWindowState;

// What the drawing adds to a cell's text.
enum class CellMark {
  None,
  Runway,    // a runway that is not active for the list's direction
  Callsign,  // the flight's alert shade
  Squawk,    // another code transmitted
  NewStand,  // the arrival stand changed and is not acknowledged
};

// A click on a row's cell whose flight has a plan.
struct RowClick {
  EuroScopePlugIn::CRadarScreen& Screen;
  EuroScopePlugIn::CPlugIn& Plugin;
  const DisplayData& Display;
  const EuroScopePlugIn::CFlightPlan& Plan;
  const std::string& Callsign;
  const ScreenClick& Click;
};
using RowAction = void (*)(const RowClick&);

template <class Row>
struct TrafficColumn {
  const char* Heading = "";
  bool Shown = true;
  double Width = 0;  // list characters
  std::string Row::*Text = nullptr;
  CellMark Mark = CellMark::None;
  // The cell's object (id: prefix + callsign) and its width; none without a
  // prefix. A left or right click runs its action, if it has one.
  const char* CellPrefix = nullptr;
  double CellWidth = 0;
  RowAction LeftClick = nullptr;
  RowAction RightClick = nullptr;
  // The heading's object; a left click sorts the list by SortKey ascending,
  // a right click descending. None without an id.
  const char* HeaderId = nullptr;
  int SortKey = 0;
};

// The columns in their order, each shown as the display's switches say.
std::vector<TrafficColumn<ArrivalRow>> ArrivalColumns(const DisplayWindowState& display);
std::vector<TrafficColumn<DepartureRow>> DepartureColumns(const DisplayWindowState& display);

// A click on a heading or a cell of window 18 or 19.
bool HandleTrafficListClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);

// This controller is one, and the flight is tracked by it or by nobody.
bool UserMayWork(EuroScopePlugIn::CPlugIn& plugin, const EuroScopePlugIn::CFlightPlan& plan);
