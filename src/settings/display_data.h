// The settings a display carries: its ViewSettings block and its own copies
// of the per-display settings. The display class (CAXscreen) derives from it
// and adds its run-time fields; the settings loader works on this part only.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "settings/approach_path.h"
#include "settings/copied_settings.h"
#include "settings/display_windows.h"
#include "settings/label_layout.h"
#include "settings/view_settings.h"

// The display's copies of the colour, system, label, track and raw-video
// settings come from their blocks (copied_settings.h); the constructor fills
// each from its global.
struct DisplayData : DisplayWindowState, DisplayCopiedSettings {
  // Takes the current global values (the display's creation copy).
  DisplayData();

  ViewSettings View;
  // The display's System_GUI_Version: 0 classic drawing style, 1 flat.
  int DisplayStyle = 0;

  // Default label offsets per kind (ground, APP, tower, APW), copied from
  // LabelOffsetDefaults, and the copies of the Label_<FIELD> flag sets in one
  // array (LabelFieldsIndex).
  LabelOffsetSet LabelOffsets{};
  std::array<LabelFieldFlags, LabelFieldsCount> LabelFields{};

  // The screen-specific maps shown on the display (folder\name); starts as
  // DefaultActiveMaps, changed by Setup_LoadMap and Setup_HideMap lines of
  // its section and by map actions, never by the display copy.
  std::set<std::string> ActiveMaps;

  // One approach path window per record: a copy of ApproachPaths, taken at
  // creation and again by TakeApproachPathWindows after a settings reload.
  std::vector<ApproachPath> ApproachPathWindows;
  // The default approach paths that the airport set-up made for this
  // display's airport (MakeDefaultApproachPaths); put back into
  // ApproachPaths before each copy.
  std::vector<ApproachPath> DefaultApproachPaths;
};
