// What a click on a label field asks for: a menu of the display's own
// functions, one of the host's tag functions, the remark edit, or the
// acknowledgement of a newly received stand.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "platform/types.h"

// `plan` is the label's flight plan (valid); `code` the field code of the
// clicked item; `flightPlanOnly` says that the object addresses the flight
// plan by callsign, without its target. Buttons: 1 left, 3 right.
void LabelItemClick(EuroScopePlugIn::CRadarScreen& screen, const std::string& callsign, int code,
                    EuroScopePlugIn::CFlightPlan plan, int button, bool flightPlanOnly, POINT point, RECT area);

// The tag functions a click starts for a flight, at the click's point and
// area: one of the display's own (with this plug-in's name and the item
// text) or one of the host's.
void StartDisplayTagFunction(EuroScopePlugIn::CRadarScreen& screen, const EuroScopePlugIn::CFlightPlan& plan,
                             int function, const char* itemText, POINT point, RECT area);
void StartHostTagFunction(EuroScopePlugIn::CRadarScreen& screen, const EuroScopePlugIn::CFlightPlan& plan,
                          int function, POINT point, RECT area);
// The departure or arrival ground-state menu of a flight of the display's
// airport that no other controller tracks; nothing for any other flight.
void StartGroundStateMenu(EuroScopePlugIn::CRadarScreen& screen, const EuroScopePlugIn::CFlightPlan& plan,
                          POINT point, RECT area);
