// Shorthands for the rows of the key tables (setting_keys*.cpp), where a
// key, its global and its display copy all carry the key's name, and the
// functions that add the rows of each family.
#pragma once

#include <vector>

#include "settings/setting_registry.h"

// The key and its global in SettingsState or SharedState.
#define SETTING_GLOBAL_ROW(name) #name, SettingGlobal<&SettingsState::name>
#define SHARED_GLOBAL_ROW(name) #name, SettingGlobal<&SharedState::name>
// The key, its global and the display's copy in DisplayData or in its
// ViewSettings block.
#define SETTING_DISPLAY_ROW(name) SETTING_GLOBAL_ROW(name), DisplayCopy<&DisplayData::name>
#define SETTING_VIEW_ROW(name) SETTING_GLOBAL_ROW(name), ViewCopy<&ViewSettings::name>

inline void RegisterSettingKeys(std::vector<SettingKey> rows) {
  for (SettingKey& row : rows) RegisterSettingKey(std::move(row));
}

// Families of the key tables, each in its own file.
void AddColourSettingKeys();     // Color_, Equip_
void AddSystemSettingKeys();     // System_
void AddLabelSettingKeys();      // Label, Label_, GroundLabel, AppLabel, ApwLabel, TowerLabel
void AddTrackSettingKeys();      // Track_, TextNotes_, Maps_ fonts
void AddAircraftSettingKeys();   // HTTP_UpdateCheckURL, RawVideo, Aircraft_Default
void AddToolWindowSettingKeys(); // Window_APW, Window_WindRose, tool windows, map selection
void AddInsetWindowSettingKeys();  // Window_APP, Window_TSW and their Window_APP_, Window_TSW_ keys
void AddListSettingKeys();       // List_
