// The seven pages of the SETTINGS menu's Lists submenu: for each list or
// window family its row count ("Items", edited through a display function)
// and its column switches. One table serves the drawing of the pages and
// their clicks.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "settings/display_windows.h"

// A column switch: its text, entry id and the display's flag.
struct ListColumnEntry {
  std::string_view Text;
  std::string_view Id;
  bool DisplayWindowState::*Flag;
};

struct ListSettingsPage {
  // The row of the Lists submenu that opens the page: its text and id.
  std::string_view Title;
  std::string_view TabId;
  // The "Items" entry: its id, the display's count and the display function
  // its edit answers through; no Items entry when the id is empty.
  std::string_view ItemsId;
  int DisplayWindowState::*Items;
  int ItemsFunction;
  std::span<const ListColumnEntry> Columns;
};

// Pages 1 to 7 at positions 0 to 6: alerts, arrivals, departures, departure
// timers (outbound windows), map selection, stands, time to touchdown
// (inbound windows).
const std::array<ListSettingsPage, 7>& ListSettingsPages();
