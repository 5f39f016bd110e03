// The alert store's types: the per-kind maps that the alert checks fill and
// the rows of the Alerts window that the display draws.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

// Radar-target callsign to the callsign shown in the Alerts window.
using AlertMap = std::unordered_map<std::string, std::string>;

// One row of the Alerts window.
struct AlertEntry {
  std::int32_t level = 0;  // 0 alert, 1 information
  std::string displayCallsign;
  std::string text;  // the window text of the alert kind
  // The alert kind: its position in AlertKinds (settings/alert_texts.h),
  // -1 for none. The window's acknowledgement goes by the kind, since the
  // text is configurable.
  std::int32_t kind = -1;
};
