/*
 * Builds the arrival and departure lists from every flight plan the host reports, as one pass in
 * RebuildTrafficLists. Each plan with received data is tested with ArrivesAt and DepartsFrom
 * against the view's airport, and a row is built for each test it passes, so one flight can appear
 * in both lists. One TargetStandFinder is shared across all departure rows of a rebuild. Both
 * lists are then sorted by the comparators, which read the sort mode of the current display on
 * every comparison.
 */
#include "core/traffic_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/row_texts.h"
#include "display/display_state.h"
#include "display/screen.h"
#include "settings/settings_state.h"
#include "shared/state.h"
#include "stands/ground_state.h"
#include "stands/stand_lookup.h"
#include "stands/stands_state.h"

using EuroScopePlugIn::CFlightPlan;
using EuroScopePlugIn::CFlightPlanData;
using EuroScopePlugIn::CRadarTarget;

namespace {

// The departures list's order of the ground-state words.
constexpr std::array<std::string_view, 9> kDepartureStates{"ONFREQ", "DEICE", "STUP", "PUSH", "TAXI",
                                                           "LINEUP", "DEPA",  "TXIN", "PARK"};

// A flight arrives when the destination is the view airport, its predicted minutes (prediction
// points minus one) are within List_Arrival_MaxTime when that is above 0, its plan state is
// nonzero, and its ground state is not PARK.
bool ArrivesAt(const CFlightPlan& plan, const CFlightPlanData& data, const std::string& airport) {
  const ViewSettings& view = gSettings.CurrentViewSettings;
  if (airport.empty() || HostText(data.GetDestination()) != airport) return false;
  const int predicted = plan.GetPositionPredictions().GetPointsNumber() - 1;
  if (view.List_Arrival_MaxTime > 0 && predicted > view.List_Arrival_MaxTime) return false;
  return plan.GetFPState() != 0 && HostText(plan.GetGroundState()) != "PARK";
}

// A flight departs when it has a valid target, the view airport is its origin, it is within
// Airport_Radius of the reference point, and its pressure altitude is below Airport_Elevation +
// 50.
bool DepartsFrom(const CRadarTarget& target, const CFlightPlanData& data, const std::string& airport) {
  const ViewSettings& view = gSettings.CurrentViewSettings;
  if (!target.IsValid() || airport.empty() || HostText(data.GetOrigin()) != airport) return false;
  const EuroScopePlugIn::CRadarTargetPositionData position = target.GetPosition();
  return position.GetPosition().DistanceTo(view.Airport_Refpoint) < view.Airport_Radius &&
         position.GetPressureAltitude() < view.Airport_Elevation + 50;
}

// A valid EOBT: digits only, a time of day whose minutes are below 60.
bool ReadEobt(std::string_view text, int& value) {
  // At most eight digits, which cannot overflow an int. For example "1230" gives 1230, "1275"
  // fails on minutes 75, and "12a0" fails on the letter.
  if (text.empty() || text.size() > 8) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= 2359 && value % 100 < 60;
}

// An invalid EOBT leaves eobt and eobtOrder at their defaults.
void SetEobt(DepartureRow& row, std::string_view text) {
  int v = 0;
  if (!ReadEobt(text, v)) return;
  std::string padded(text);
  // Short times are padded to four digits before the colon is inserted: "930" becomes "0930" and
  // then "09:30".
  if (padded.size() < 4) padded.insert(0, 4 - padded.size(), '0');
  padded.insert(2, 1, ':');
  row.eobt = padded;
  const std::tm& now = gShared.CurrentTimeUtc;
  const int n = now.tm_hour * 100 + now.tm_min;
  // The order is the HHMM difference from now, moved into about ±1200. At now 2330, an EOBT of
  // 0015 gives 15-2330 = -2315, which is below 1130, so 2400 is added to give 85 and the flight
  // sorts as just after now.
  row.eobtOrder = v - n;
  if (v > n + 1200) row.eobtOrder = v - n - 2400;
  if (v < n - 1200) row.eobtOrder = v - n + 2400;
}

// The member pointer selects which window's sort mode to read; with no current display the mode is
// 1.
int SortMode(int DisplayWindowState::*mode) {
  const CAXscreen* screen = gDisplay.CurrentScreen;
  return screen ? screen->*mode : 1;
}

// The ground state's order number in the departures list; 0 for none.
int DepartureStateRank(const std::string& word) {
  const auto it = std::find(kDepartureStates.begin(), kDepartureStates.end(), word);
  return it == kDepartureStates.end() ? 0 : static_cast<int>(it - kDepartureStates.begin()) + 1;
}

}  // namespace

// The callsign is set first, so an invalid plan or one without received data still gives a row. An
// ETA is made only for a positive minute count, and the ground state is shown only for TXIN or
// PARK.
ArrivalRow BuildArrivalRow(std::string callsign, const CRadarTarget& target, const CFlightPlan& plan) {
  ArrivalRow row;
  row.callsign = ListCallsign(callsign);
  const CFlightPlanData data = plan.GetFlightPlanData();
  if (!plan.IsValid() || !data.IsReceived()) return row;
  const ViewSettings& view = gSettings.CurrentViewSettings;
  row.minutesToGo = plan.GetPositionPredictions().GetPointsNumber() - 1;
  row.runway = ListRunwayText(HostText(data.GetArrivalRwy()), view.ArrivalRunwayNames);
  TakePlanTexts(row, plan, data, view.List_Arrival_WTC_Type);
  row.squawkMismatch = ListSquawkMismatch(plan, target);
  row.origin = ListCodeText(HostText(data.GetOrigin()));
  if (row.minutesToGo > 0) row.eta = ListEtaText(gShared.CurrentTimeUtc, row.minutesToGo);
  TakeAssignedStand(HostText(plan.GetCallsign()), row.stand, row.standChanged);
  const std::string word = CurrentGroundState(plan);
  row.groundState = ListStateText(word == "TXIN" || word == "PARK" ? GroundStateText(word) : std::string());
  return row;
}

namespace {

// The finder is passed in so one rebuild can reuse it for every flight; BuildDepartureRow makes a
// fresh one on each call.
DepartureRow MakeDepartureRow(std::string callsign, const CRadarTarget& target, const CFlightPlan& plan,
                              TargetStandFinder& stands) {
  DepartureRow row;
  row.callsign = ListCallsign(callsign);
  const CFlightPlanData data = plan.GetFlightPlanData();
  if (!plan.IsValid() || !data.IsReceived()) return row;
  const ViewSettings& view = gSettings.CurrentViewSettings;
  TakePlanTexts(row, plan, data, view.List_Departure_WTC_Type);
  row.squawkMismatch = ListSquawkMismatch(plan, target);
  SetEobt(row, HostText(data.GetEstimatedDepartureTime()));
  if (const Stand* stand = stands.Find(target)) row.stand = ListStandText(stand->name);
  row.destination = ListCodeText(HostText(data.GetDestination()));
  row.runway = ListRunwayText(HostText(data.GetDepartureRwy()), view.DepartureRunwayNames);
  row.sid = FixedWidthText(HostText(data.GetSidName()), view.List_Departure_SID_MaxChars);
  const std::string word = CurrentGroundState(plan);
  row.stateRank = DepartureStateRank(word);
  row.groundState = ListStateText(GroundStateText(word));
  return row;
}

}  // namespace

DepartureRow BuildDepartureRow(std::string callsign, const CRadarTarget& target, const CFlightPlan& plan) {
  TargetStandFinder stands;
  return MakeDepartureRow(std::move(callsign), target, plan, stands);
}

// Mode 1 sorts by minutes to go ascending and -1 descending, both with ties broken by callsign
// ascending. Mode -2 sorts by callsign descending, and any other mode by callsign ascending.
bool CompareArrivalRows(const ArrivalRow& a, const ArrivalRow& b) {
  switch (SortMode(&DisplayWindowState::List_Arrival_Sort)) {
    case 1:
      return a.minutesToGo != b.minutesToGo ? a.minutesToGo < b.minutesToGo : a.callsign < b.callsign;
    case -1:
      return a.minutesToGo != b.minutesToGo ? a.minutesToGo > b.minutesToGo : a.callsign < b.callsign;
    case -2:
      return b.callsign < a.callsign;
    default:
      return a.callsign < b.callsign;
  }
}

// Modes 2 and -2 sort by state rank, then EOBT order, both in the same direction. Modes 3 and -3
// sort by EOBT order only. Mode -1 sorts by callsign descending and any other mode ascending.
// Every tie falls back to callsign ascending.
bool CompareDepartureRows(const DepartureRow& a, const DepartureRow& b) {
  switch (SortMode(&DisplayWindowState::List_Departure_Sort)) {
    case -1:
      return b.callsign < a.callsign;
    case 2:
      if (a.stateRank != b.stateRank) return a.stateRank < b.stateRank;
      return a.eobtOrder != b.eobtOrder ? a.eobtOrder < b.eobtOrder : a.callsign < b.callsign;
    case -2:
      if (a.stateRank != b.stateRank) return a.stateRank > b.stateRank;
      return a.eobtOrder != b.eobtOrder ? a.eobtOrder > b.eobtOrder : a.callsign < b.callsign;
    case 3:
      return a.eobtOrder != b.eobtOrder ? a.eobtOrder < b.eobtOrder : a.callsign < b.callsign;
    case -3:
      return a.eobtOrder != b.eobtOrder ? a.eobtOrder > b.eobtOrder : a.callsign < b.callsign;
    default:
      return a.callsign < b.callsign;
  }
}

// Both lists are emptied before the plug-in check, so without an instance the lists stay empty.
void RebuildTrafficLists() {
  gShared.ArrivalList.clear();
  gShared.DepartureList.clear();
  auto* plugin = gShared.PluginInstance;
  if (plugin == nullptr) return;
  const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
  TargetStandFinder stands;
  for (CFlightPlan plan = plugin->FlightPlanSelectFirst(); plan.IsValid(); plan = plugin->FlightPlanSelectNext(plan)) {
    const CFlightPlanData data = plan.GetFlightPlanData();
    if (!data.IsReceived()) continue;
    const std::string callsign(HostText(plan.GetCallsign()));
    CRadarTarget target = plan.GetCorrelatedRadarTarget();
    // When the plan has no correlated target, the target is looked up by callsign; it may still be
    // invalid, and then DepartsFrom rejects the flight.
    if (!target.IsValid()) target = plugin->RadarTargetSelect(callsign.c_str());
    if (ArrivesAt(plan, data, airport)) gShared.ArrivalList.push_back(BuildArrivalRow(callsign, target, plan));
    if (DepartsFrom(target, data, airport)) {
      gShared.DepartureList.push_back(MakeDepartureRow(callsign, target, plan, stands));
    }
  }
  std::sort(gShared.ArrivalList.begin(), gShared.ArrivalList.end(), CompareArrivalRows);
  std::sort(gShared.DepartureList.begin(), gShared.DepartureList.end(), CompareDepartureRows);
}
