// Coordinate texts of the data files (settings, maps, stands).
#pragma once

#include <string_view>

#include "host/api/EuroScopePlugIn.h"

// A coordinate written as one word (grid names, decimal degrees, degrees and
// minutes, degrees minutes and seconds). Latitude 91, longitude 0 when the
// text is not recognised or out of range.
EuroScopePlugIn::CPosition ParseCoordinate(std::string_view text);

// A latitude and a longitude written as two words. Latitude 91 and/or
// longitude 181 for what was not recognised.
EuroScopePlugIn::CPosition ParseLatLon(std::string_view latitude, std::string_view longitude);
