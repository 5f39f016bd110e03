/*
 * Describes the arrival and departure list columns as TrafficColumn tables and answers clicks
 * against the same tables. HandleTrafficListClick builds the table for the clicked window.
 * ColumnClick matches heading ids first to store a sort, then cell prefixes to recover a callsign,
 * look up its flight plan and run the column's left or right RowAction. The actions select the
 * aircraft and start host or display tag menus, raise the departure stand popup request in
 * gShared, or clear stand-change flags in gStands. UserMayWork gates the stand actions.
 */
#include "interaction/windows/traffic_list_columns.h"

#include <algorithm>
#include <string_view>

#include "interaction/labels/label_item_clicks.h"
#include "settings/display_data.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/state.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CPlugIn;

namespace {

constexpr int Left = EuroScopePlugIn::BUTTON_LEFT;
constexpr int Right = EuroScopePlugIn::BUTTON_RIGHT;

// ---- What a click on a cell does ----

void Select(const RowClick& c) { c.Plugin.SetASELAircraft(c.Plan); }

void OpenAircraftMenu(const RowClick& c) {
  Select(c);
  StartDisplayTagFunction(c.Screen, c.Plan, DisplayFunction::AircraftMenu, "-", c.Click.Point, c.Click.Area);
}

void OpenArrivalRunwayMenu(const RowClick& c) {
  Select(c);
  StartHostTagFunction(c.Screen, c.Plan, HostFunction::ArrivalRunwayMenu, c.Click.Point, c.Click.Area);
}

void OpenSidMenu(const RowClick& c) {
  Select(c);
  StartHostTagFunction(c.Screen, c.Plan, HostFunction::SidMenu, c.Click.Point, c.Click.Area);
}

// Unlike the other menu openers, this one does not set the ASEL aircraft.
void OpenGroundStateMenu(const RowClick& c) { StartGroundStateMenu(c.Screen, c.Plan, c.Click.Point, c.Click.Area); }

void OpenArrivalStandMenu(const RowClick& c) {
  // Only a controller who tracks the flight, or any controller when nobody tracks it, may open the
  // stand menu.
  if (!UserMayWork(c.Plugin, c.Plan)) return;
  Select(c);
  StartDisplayTagFunction(c.Screen, c.Plan, DisplayFunction::StandMenu, "", c.Click.Point, c.Click.Area);
}

// The departure stand list is asked of the timer while a stand of the
// airport is open.
void AskForDepartureStandList(const RowClick& c) {
  if (!UserMayWork(c.Plugin, c.Plan)) return;
  Select(c);
  // The request is raised only when at least one stand of the displayed airport is not blocked by
  // hand; otherwise the click just selects the flight.
  const auto& stands = gStands.Store.stands;
  if (std::any_of(stands.begin(), stands.end(),
                  [&](const Stand& s) { return s.icao == c.Display.View.AirportIcao && !s.blockedByHand; })) {
    gShared.DepartureStandPopupRequest = true;
    gShared.DepartureStandPopupArea = c.Click.Area;
  }
}

void AcknowledgeStandChange(const RowClick& c) {
  // Does nothing for a callsign without a stand assignment. On the arrival callsign cell it runs
  // without the UserMayWork check.
  const auto entry = gStands.StandAssignments.find(c.Callsign);
  if (entry != gStands.StandAssignments.end()) entry->second.changed = false;
}

void AcknowledgeOwnStandChange(const RowClick& c) {
  if (UserMayWork(c.Plugin, c.Plan)) AcknowledgeStandChange(c);
}

// ---- Clicks ----

// A heading sorts the list at the next timer tick; a cell of a flight with
// a plan runs its action.
template <class Row>
bool ColumnClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& d, const std::vector<TrafficColumn<Row>>& columns,
                 int ListLoadSettings::*sort, const ScreenClick& click) {
  for (const TrafficColumn<Row>& c : columns) {
    // Columns without a HeaderId are skipped. A matched heading is claimed for any button, but
    // only left or right changes the sort.
    if (!c.HeaderId || click.Id != c.HeaderId) continue;
    if (click.Button == Left || click.Button == Right) {
      // Left stores the SortKey and right stores its negation; for example, a right click on ETA
      // stores -1. Setting NextListRebuild to 0 asks for a rebuild at the next tick.
      d.*sort = click.Button == Left ? c.SortKey : -c.SortKey;
      gShared.NextListRebuild = 0;
    }
    return true;
  }
  for (const TrafficColumn<Row>& c : columns) {
    // Cell ids are prefix plus callsign, and the first matching column wins. A prefix that begins
    // with another column's prefix would therefore have its cells caught by that earlier column.
    if (!c.CellPrefix || !click.Id.starts_with(c.CellPrefix)) continue;
    CPlugIn* plugin = screen.GetPlugIn();
    // Without a plugin the click is still claimed, but nothing runs.
    if (!plugin) return true;
    const std::string callsign = click.Id.substr(std::string_view(c.CellPrefix).size());
    const CFlightPlan plan = plugin->FlightPlanSelect(callsign.c_str());
    const RowAction action = click.Button == Left ? c.LeftClick : click.Button == Right ? c.RightClick : nullptr;
    // RowClick holds references to locals such as plan and callsign, so it is valid only during
    // this call.
    if (plan.IsValid() && action) action(RowClick{screen, *plugin, d, plan, callsign, click});
    return true;
  }
  return false;
}

}  // namespace

// C/S has no Shown switch and so is always shown. Arrivals sort by ETA with key 1 and by callsign
// with key 2.
std::vector<TrafficColumn<ArrivalRow>> ArrivalColumns(const DisplayWindowState& d) {
  using R = ArrivalRow;
  namespace Id = TrafficListIds;
  return {
      {.Heading = "RWY", .Shown = d.List_Arrival_RWY, .Width = 4, .Text = &R::runway, .Mark = CellMark::Runway,
       .CellPrefix = Id::RunwayCell, .CellWidth = 4, .LeftClick = OpenArrivalRunwayMenu},
      {.Heading = "C/S", .Width = 11, .Text = &R::callsign, .Mark = CellMark::Callsign,
       .CellPrefix = Id::CallsignCell, .CellWidth = 11, .LeftClick = OpenAircraftMenu,
       .RightClick = AcknowledgeStandChange, .HeaderId = Id::CallsignHeader, .SortKey = 2},
      {.Heading = "TYPE", .Shown = d.List_Arrival_TYPE, .Width = 5, .Text = &R::aircraftType},
      {.Heading = "W", .Shown = d.List_Arrival_WTC, .Width = 2, .Text = &R::wakeCategory},
      {.Heading = "SSR", .Shown = d.List_Arrival_SSR, .Width = 5, .Text = &R::squawk, .Mark = CellMark::Squawk},
      {.Heading = "RULE", .Shown = d.List_Arrival_RULE, .Width = 5, .Text = &R::flightRules},
      {.Heading = "ADEP", .Shown = d.List_Arrival_ADEP, .Width = 5, .Text = &R::origin},
      {.Heading = "ETA", .Shown = d.List_Arrival_ETA, .Width = 6, .Text = &R::eta, .HeaderId = Id::EtaHeader,
       .SortKey = 1},
      {.Heading = "STAND", .Shown = d.List_Arrival_STAND, .Width = 6, .Text = &R::stand, .Mark = CellMark::NewStand,
       .CellPrefix = Id::StandCell, .CellWidth = 6, .LeftClick = OpenArrivalStandMenu,
       .RightClick = AcknowledgeOwnStandChange},
      {.Heading = "CLEARANCE", .Shown = d.List_Arrival_CLEARANCE, .Width = 10, .Text = &R::groundState,
       .CellPrefix = Id::GroundStateCell, .CellWidth = 10, .LeftClick = OpenGroundStateMenu},
  };
}

std::vector<TrafficColumn<DepartureRow>> DepartureColumns(const DisplayWindowState& d) {
  using R = DepartureRow;
  namespace Id = TrafficListIds;
  // The SID column is one character wider than its clickable cell; for example, 7 maximum
  // characters give a column width of 8 and a cell width of 7.
  const int sid = gSettings.CurrentViewSettings.List_Departure_SID_MaxChars;
  // Departures use C/S 1, CLEARANCE 2 and EOBT 3, so a sort value means something different in
  // each list. A left click on the runway cell only selects the flight.
  return {
      {.Heading = "C/S", .Width = 11, .Text = &R::callsign, .Mark = CellMark::Callsign,
       .CellPrefix = Id::CallsignCell, .CellWidth = 11, .LeftClick = OpenAircraftMenu,
       .HeaderId = Id::CallsignHeader, .SortKey = 1},
      {.Heading = "TYPE", .Shown = d.List_Departure_TYPE, .Width = 5, .Text = &R::aircraftType},
      {.Heading = "W", .Shown = d.List_Departure_WTC, .Width = 2, .Text = &R::wakeCategory},
      {.Heading = "SSR", .Shown = d.List_Departure_SSR, .Width = 5, .Text = &R::squawk, .Mark = CellMark::Squawk},
      {.Heading = "RULE", .Shown = d.List_Departure_RULE, .Width = 5, .Text = &R::flightRules},
      {.Heading = "EOBT", .Shown = d.List_Departure_EOBT, .Width = 6, .Text = &R::eobt, .HeaderId = Id::EobtHeader,
       .SortKey = 3},
      {.Heading = "STAND", .Shown = d.List_Departure_STAND, .Width = 6, .Text = &R::stand,
       .CellPrefix = Id::StandCell, .CellWidth = 6, .LeftClick = AskForDepartureStandList},
      {.Heading = "ADES", .Shown = d.List_Departure_ADES, .Width = 5, .Text = &R::destination},
      {.Heading = "RWY", .Shown = d.List_Departure_RWY, .Width = 4, .Text = &R::runway, .Mark = CellMark::Runway,
       .CellPrefix = Id::RunwayCell, .CellWidth = 4, .LeftClick = Select},
      {.Heading = "SID", .Shown = d.List_Departure_SID, .Width = sid + 1.0, .Text = &R::sid,
       .CellPrefix = Id::SidCell, .CellWidth = static_cast<double>(sid), .LeftClick = OpenSidMenu},
      {.Heading = "CLEARANCE", .Shown = d.List_Departure_CLEARANCE, .Width = 10, .Text = &R::groundState,
       .CellPrefix = Id::GroundStateCell, .CellWidth = 10, .LeftClick = OpenGroundStateMenu,
       .HeaderId = Id::ClearanceHeader, .SortKey = 2},
  };
}

bool HandleTrafficListClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click) {
  if (click.Type == ArrivalsWindowId) {
    // The sort is written through a member pointer of ListLoadSettings into the display's
    // settings.
    return ColumnClick(screen, display, ArrivalColumns(display), &ListLoadSettings::List_Arrival_Sort, click);
  }
  if (click.Type == DeparturesWindowId) {
    return ColumnClick(screen, display, DepartureColumns(display), &ListLoadSettings::List_Departure_Sort, click);
  }
  return false;
}

bool UserMayWork(CPlugIn& plugin, const CFlightPlan& plan) {
  if (!plugin.ControllerMyself().IsController()) return false;
  // The flight may be worked when this controller tracks it or when its tracking callsign is
  // empty.
  return plan.GetTrackingControllerIsMe() || std::string_view(plan.GetTrackingControllerCallsign()).empty();
}
