// The one-line description of a flight that the display gives the host as
// the message of an aircraft's screen objects (symbols, label fields, list
// rows); the host shows it while the pointer rests on the object.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"

struct DisplayData;

// Callsign with the airline's telephony, pilot, type and rules, reported and
// assigned codes, route ends, final level against the display's transition
// altitude and the rest of the route; empty when the host has no flight plan
// of `callsign`.
std::string BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                                  const std::string& callsign);
// The same for the flight plan the host selected by the callsign, for a
// caller that has it already.
std::string BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                                  EuroScopePlugIn::CFlightPlan plan);
// The same into `text` (its old contents replaced), for a caller that builds
// one text after another in the same string.
void BuildAircraftInfoText(EuroScopePlugIn::CRadarScreen& screen, const DisplayData& display,
                           EuroScopePlugIn::CFlightPlan plan, std::string& text);
