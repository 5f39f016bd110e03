// The runways the controller has active in the host, per airport: the sets
// gShared.ActiveArrivalRunways and gShared.ActiveDepartureRunways.
#pragma once

namespace EuroScopePlugIn {
class CPlugIn;
}

// Rebuilds both sets from the runway elements of the host's active sector
// file. The key of an airport is the first four characters of the element's
// airport name; an airport without an active runway end has no entry. The
// plug-in object calls it every second and when the host reports a change.
void RefreshActiveRunways(EuroScopePlugIn::CPlugIn& host);
