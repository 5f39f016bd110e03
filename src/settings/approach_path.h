// One approach-path definition: an AppPath line and the approach-monitoring
// lines that follow it. The approach-path reader fills in its fields.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>

struct ApproachPath {
  // Label offsets (x, y) of aircraft in this path's window, per callsign.
  std::unordered_map<std::string, std::pair<int, int>> labelOffsets;
};
