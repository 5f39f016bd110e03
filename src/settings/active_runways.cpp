/*
 * Rebuilds the shared per-airport sets of active arrival and departure runways. It walks every
 * runway element of the host's active sector file and asks, for both ends and both directions,
 * whether the controller has that end active.
 */
#include "settings/active_runways.h"

#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "shared/state.h"

void RefreshActiveRunways(EuroScopePlugIn::CPlugIn& host) {
  using EuroScopePlugIn::CSectorElement;
  using EuroScopePlugIn::SECTOR_ELEMENT_RUNWAY;
  host.SelectActiveSectorfile();
  RunwaySetsByAirport& arrivals = gShared.ActiveArrivalRunways;
  RunwaySetsByAirport& departures = gShared.ActiveDepartureRunways;
  // Both sets are emptied first, so a runway end switched off in the host drops out, and an
  // airport gets an entry only through the insert below.
  arrivals.clear();
  departures.clear();
  for (CSectorElement element = host.SectorFileElementSelectFirst(SECTOR_ELEMENT_RUNWAY); element.IsValid();
       element = host.SectorFileElementSelectNext(element, SECTOR_ELEMENT_RUNWAY)) {
    const char* name = element.GetAirportName();
    const std::string airport = std::string(name ? name : "").substr(0, 4);
    for (const bool departure : {false, true}) {
      RunwaySetsByAirport& sets = departure ? departures : arrivals;
      for (const int end : {0, 1}) {
        if (!element.IsElementActive(departure, end)) continue;
        const char* runway = element.GetRunwayName(end);
        sets[airport].insert(runway ? runway : "");
      }
    }
  }
}
