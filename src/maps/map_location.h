// Named points of the maps: a runway threshold ("EHAM/18R"), fix, VOR, NDB or
// airport of the host's active sector file.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"

// The position of `identifier` (compared in upper case) in the sector file
// the host has selected: a runway end when the text is longer than five
// characters with "/" fifth, else the first fix, VOR, NDB or airport of
// that name. Nothing found: a problem message and (91, 181).
EuroScopePlugIn::CPosition ResolveMapLocation(EuroScopePlugIn::CPlugIn& host, std::string identifier);
