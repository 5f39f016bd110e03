// The keyboard-shortcut keys: the map-selection window key with its
// modifier, and ten slots of modifier, key and target. They act in every
// load: a global load sets the globals, a display load the display's copies.
#pragma once

// Registers the six shortcut keys and the rows that reset and copy their tables.
void AddShortcutSettingKeys();
