// Checks that the position and number keys of the settings share.
#pragma once

#include <cmath>

#include "host/api/EuroScopePlugIn.h"

// Latitude within -90..90 and longitude within -180..180 (what the coordinate
// parsers give for a text they do not recognise, 91 or 181, fails).
inline bool IsSettingPositionValid(const EuroScopePlugIn::CPosition& p) {
  return std::fabs(p.m_Latitude) <= 90.0 && std::fabs(p.m_Longitude) <= 180.0;
}

// Both bounds included; not-a-number is never in range.
inline bool InSettingRange(double value, double lo, double hi) { return value >= lo && value <= hi; }
