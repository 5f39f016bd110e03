// The keyboard shortcuts of a display: the key of the map-selection window
// and ten slots that switch maps or map folders, or hand the aircraft under
// the mouse over to another position (the Shortcut_ settings).
#pragma once

#include "host/api/EuroScopePlugIn.h"
#include "platform/user.h"

struct DisplayData;

// A message for the shortcut handler: a key pressed (with Alt, a system
// key), not repeated while held, and shortcuts defined.
bool IsShortcutKeyMessage(UINT message, LPARAM lParam);

// Runs the shortcut of virtual key `key` on the current display (null
// when there is none): 0 when the key was taken, -1 when it goes on to the
// host. A display that has not been refreshed since the last tick takes no
// shortcut.
int HandleHotkey(EuroScopePlugIn::CRadarScreen* screen, DisplayData* display, int key);

// Switches the maps a shortcut's map target names (folder\name, a folder
// with its subfolders, or a folder followed by \) on or off, all in the
// direction that the first of them decides.
void SwitchShortcutMaps(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const std::string& target);
