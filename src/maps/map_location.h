// Named points of the maps: a runway threshold ("EHAM/18R"), fix, VOR, NDB or
// airport of the host's active sector file.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"

// The position of `identifier` (compared in upper case) in the sector file
// the host has selected: a runway end when the text is longer than five
// characters with "/" fifth, else the first fix, VOR, NDB or airport of
// that name. Nothing found: (91, 181).
EuroScopePlugIn::CPosition FindMapLocation(EuroScopePlugIn::CPlugIn& host, std::string identifier);

// Tells the controller that a map names a place that nobody knows.
void ReportUnknownMapLocation(EuroScopePlugIn::CPlugIn& host, std::string identifier);

// FindMapLocation, with the report when nothing is found.
EuroScopePlugIn::CPosition ResolveMapLocation(EuroScopePlugIn::CPlugIn& host, std::string identifier);

// The lookup of named map points at geometry resolution: the sector file
// first, then the identifier read as a coordinate; only a name that is
// neither is reported.
EuroScopePlugIn::CPosition ResolveMapPointName(EuroScopePlugIn::CPlugIn& host, const std::string& identifier);
