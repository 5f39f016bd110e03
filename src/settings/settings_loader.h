// The settings loader: reads "AXpluginSettings.txt" (the main file) or
// "AXpluginSettingsLocal.txt" (the local file) from the plug-in folder, for
// the global values (no display) or for one display's airport sections.
// Callers always load in pairs, main file then local file, with the same
// arguments:
//
//   start-up:                Load(nullptr, 0/1, true, true)
//   DEV "Reload Settings":   Load(nullptr, 0/1, true, true), then SettingsGeneration
//                            + 1 and SetCurrentViewSettings(clicked display's View)
//   ground display set-up:   Load(D, 0/1, false, true), build the inset windows,
//                            Load(D, 0/1, false, false), SetCurrentViewSettings(D.View)
//   tower display set-up:    Load(D, 0/1, false, true), SetCurrentViewSettings(D.View)
//   reload of a display that saw an older SettingsGeneration:
//                            Load(D, 0/1, false, true), rebuild the inset windows,
//                            Load(D, 0/1, true, false)
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/display_data.h"
#include "settings/setting_key.h"

namespace SettingsLoader {

inline constexpr int MainFile = 0;
inline constexpr int LocalFile = 1;

// One load. `display` null: a global load of the lines before the first
// section header; else a display load of the sections named by the display's
// airport. A main-file load first resets the globals (global load) or copies
// them into the display (display load). `finish` ends the load by setting
// RefreshRequested and, after the local file of a display's pair, by copying
// the display's block into CurrentViewSettings when that holds the same
// airport. `keepWindowLayout` makes the window keys pass over the entries
// that address single inset windows. Problems wait in gSettings.
void Load(DisplayData* display, int file, bool finish, bool keepWindowLayout);

// Hands each entry, in order, to the handler of its key.
void ApplyEntries(const std::vector<SettingEntry>& entries, DisplayData* display, bool keepWindowLayout);

// Writes the built-in value of every setting global; the GUI-version
// variants follow gSettings.System_GUI_Version, which it leaves alone.
void ResetGlobals();

// Copies the globals of every value of copy class Load into the display; its
// GUI version becomes `sectionGuiVersion` when given, else the global one.
void CopyGlobalsToDisplay(DisplayData& display, std::optional<int> sectionGuiVersion = std::nullopt);

// The AppPath pass of a global load: every line of the file, in every section.
void ReadApproachPaths(const std::vector<std::string_view>& lines);

}  // namespace SettingsLoader

// Cuts a line that holds '=' into key, value and raw value. False when the
// key is empty or begins with '/' (such lines are passed over).
bool CutSettingLine(std::string_view line, SettingEntry& entry);

// Makes CurrentViewSettings a copy of a display's block.
void SetCurrentViewSettings(const ViewSettings& view);
