// Duties of the periodic driver whose work lands with their own subsystems;
// until then they change nothing.
#include "core/alerts.h"
#include "core/popups.h"
#include "core/stand_states.h"
#include "core/traffic_lists.h"

void UpdateStandStates() {}

void OpenRequestedPopups() {}

bool TrackOnlineControllers() { return false; }

void EvaluateAlerts() {}

void RebuildTrafficLists() {}
