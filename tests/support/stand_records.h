// Stand records and positions for tests that work on the stands store
// directly instead of through a stands file.
#pragma once

#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "stands/stands_state.h"

namespace apronis_test {

inline EuroScopePlugIn::CPosition At(double lat, double lon) {
  EuroScopePlugIn::CPosition p;
  p.m_Latitude = lat;
  p.m_Longitude = lon;
  return p;
}

// A circle stand of 30 m at the position, appended to the stands store.
// Appending may move the records: hold indexes, not references, across it.
inline Stand& AddStand(const std::string& icao, const std::string& name, double lat = 52.30, double lon = 4.76) {
  Stand& s = gStands.Store.stands.emplace_back();
  s.icao = icao;
  s.name = name;
  s.centre = At(lat, lon);
  s.geometry = {s.centre};
  s.radius = 30.0 / 1852.0;
  return s;
}

}  // namespace apronis_test
