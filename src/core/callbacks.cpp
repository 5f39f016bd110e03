// Host callbacks of the plug-in object that keep per-flight and per-airport
// state in step with the host.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/plugin.h"
#include "display/display_state.h"
#include "display/screen.h"
#include "settings/active_runways.h"
#include "settings/settings_state.h"
#include "shared/metar.h"
#include "shared/state.h"
#include "stands/stands_state.h"

// Every store keyed by callsign drops the flight. Inbound rows are matched by their target
// callsign, and any stand it parked on is freed by clearing that stand's parked callsign.
void CAXtags::OnFlightPlanDisconnect(EuroScopePlugIn::CFlightPlan FlightPlan) {
  const std::string callsign = FlightPlan.GetCallsign();
  gShared.AlertMap_APW.erase(callsign);
  // Each approach path keeps its own label offsets per callsign, so every path is visited.
  for (ApproachPath& path : gSettings.ApproachPaths) path.labelOffsets.erase(callsign);
  gStands.AcknowledgedAreaAlerts.erase(callsign);
  gStands.StandAssignments.erase(callsign);
  gShared.RebroadcastWatch.erase(callsign);
  gStands.AutoAssignDone.erase(callsign);
  gStands.EmergencySquawks.erase(callsign);
  for (auto& rows : gShared.InboundLists) {
    std::erase_if(rows, [&callsign](const ApproachRow& row) { return row.targetCallsign == callsign; });
  }
  gStands.GroundStateMap.erase(callsign);
  gShared.AlertMap_RVM.erase(callsign);
  gShared.AlertMap_Rwy_Closed.erase(callsign);
  gShared.AlertMap_Rwy_Closed_Info.erase(callsign);
  gShared.AlertMap_Rwy_Type.erase(callsign);
  gShared.AlertMap_Rwy_Type_Info.erase(callsign);
  for (Stand& stand : gStands.Store.stands) {
    if (stand.parkedCallsign == callsign) stand.parkedCallsign.clear();
  }
  gShared.AlertMap_Twy_Closed.erase(callsign);
  gShared.AlertMap_Twy_Type.erase(callsign);
}

EuroScopePlugIn::CRadarScreen* CAXtags::OnRadarScreenCreated(const char* sDisplayName, bool, bool, bool, bool) {
  // The name must match exactly; null tells the host this plug-in makes no display of that type.
  if (sDisplayName == nullptr || std::strcmp(sDisplayName, "Apronis display") != 0) return nullptr;
  // The display is allocated here and handed to the host.
  return new CAXscreen();
}

void CAXtags::OnNewMetarReceived(const char* sStation, const char* sFullMetar) {
  // Null station or text becomes an empty string before OnMetarReceived sees it.
  OnMetarReceived(sStation != nullptr ? sStation : "", sFullMetar != nullptr ? sFullMetar : "");
}

void CAXtags::OnAirportRunwayActivityChanged() {
  RefreshActiveRunways();
  // The view's runway names are emptied after the refresh.
  gSettings.CurrentViewSettings.ArrivalRunwayNames.clear();
  gSettings.CurrentViewSettings.DepartureRunwayNames.clear();
  gShared.NextMapActivationCheck = -1;
  // With a display the map content refreshes now; without one only the request flag is set.
  if (gDisplay.CurrentScreen != nullptr) {
    gDisplay.CurrentScreen->RefreshMapContent();
  } else {
    gShared.RefreshRequested = true;
  }
}

// The qualified call reaches the free function of that name, not this member.
void CAXtags::RefreshActiveRunways() { ::RefreshActiveRunways(*this); }
