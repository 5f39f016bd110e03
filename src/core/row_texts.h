// The text rules of the traffic-list rows (arrivals, departures, approach
// sequence, departed): how a callsign, type, runway, stand, ETA and ground
// state are written, and when a squawk counts as wrong. Rows hold the
// finished texts; the list windows print them as they are. The rules that
// the list windows share are in shared/list_texts.h.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "shared/flightplan_lookups.h"
#include "shared/list_texts.h"

// RunwayInUse (settings/runway_records.h) shortened to 3 characters and the mark.
std::string ListRunwayText(std::string_view filed, const std::vector<std::string>& activeEnds);
// At most 5 characters; a longer stand shows its first 4 and the mark.
std::string ListStandText(std::string_view stand);
// "hh:mm" (UTC) of `minutesAhead` minutes from the current minute of
// `now`; a negative count gives the minutes before it, so the minute is
// never negative.
std::string ListEtaText(const std::tm& now, std::int64_t minutesAhead);

// The stand assigned to `callsign` at the current display's airport, by
// the stand rule, and its changed flag; left as they are otherwise.
void TakeAssignedStand(std::string_view callsign, std::string& stand, bool& changed);

// The assigned squawk differs from the one the target replies with, and the
// reply counts as seen (always outside pro mode; in pro mode with a Mode A/C
// or Mode S reply, or Mode S equipment at an airport whose Mode S is shown).
// Never for a target that is not valid: there is no reply to compare.
bool ListSquawkMismatch(const EuroScopePlugIn::CFlightPlan& plan, const EuroScopePlugIn::CRadarTarget& target);

// The texts every row takes from a plan with received data: aircraft type,
// wake category in `wakeScheme`, assigned squawk and flight rules.
template <class Row>
void TakePlanTexts(Row& row, const EuroScopePlugIn::CFlightPlan& plan, const EuroScopePlugIn::CFlightPlanData& data,
                   int wakeScheme);

// The ground-state text of a row: `text` in capitals when the current
// display's System_State_CAPS_Lists is on.
std::string ListStateText(std::string text);

template <class Row>
void TakePlanTexts(Row& row, const EuroScopePlugIn::CFlightPlan& plan, const EuroScopePlugIn::CFlightPlanData& data,
                   int wakeScheme) {
  row.aircraftType = ListCodeText(HostText(data.GetAircraftFPType()));
  row.wakeCategory = std::string(1, GetWakeCategory(data, wakeScheme));
  row.squawk = HostText(plan.GetControllerAssignedData().GetSquawk());
  row.flightRules = ListFlightRules(data);
}
