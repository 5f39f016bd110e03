// Process-wide state of the settings: every setting global (with its built-in
// value as member initialiser), the problem lists of the loads, the approach
// paths, CurrentViewSettings and the registry of keys. One instance,
// `gSettings`; tests call ResetSettingsState().
//
// Settings that the shared helpers read live in gShared (src/shared/state.h);
// the registry writes them there.
#pragma once

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/types.h"
#include "settings/approach_path.h"
#include "settings/setting_key.h"
#include "settings/setting_types.h"
#include "settings/view_settings.h"
#include "shared/builtin.h"

struct SettingsState {
  // Problems of the settings loads, in the order found, waiting for the
  // periodic driver (TakeSettingsProblemMessages).
  std::vector<std::string> SettingsUnrecognizedItems;
  std::vector<std::string> SettingsInvalidItems;
  // Whole message texts about the files themselves (a missing main file).
  std::vector<std::string> SettingsFileProblems;
  // Problems of earlier loads that wait to be shown: a later load that finds
  // the same problem does not list it again.
  std::unordered_set<std::string> EarlierUnrecognizedItems;
  std::unordered_set<std::string> EarlierInvalidItems;
  std::unordered_set<std::string> EarlierFileProblems;

  // The approach paths of the global loads, main file first.
  std::vector<ApproachPath> ApproachPaths;
  // Number of settings reloads from a display's DEV menu.
  int SettingsGeneration = 0;
  // Set only by the main file's global part; the reset leaves it alone.
  int System_GUI_Version = 0;
  // The pieces of System_SchengenArea and System_SchengenArea_Exclude,
  // rebuilt at the end of every load.
  std::vector<std::string> SchengenPrefixes;
  std::vector<std::string> SchengenExclusions;
  ViewSettings CurrentViewSettings;

  // Setting globals.
  COLORREF Color_Arrival = RGB(255, 255, 64);
  COLORREF Color_WBorder = RGB(160, 160, 160);
  bool System_UseMouseWheel = true;
  int System_Unblock_GS = 5;  // knots
  double System_RwyArea = 45.0;  // metres
  std::string System_SchengenArea =
      "BG,BI,EB,ED,EE,EF,EH,EK,EL,EN,EP,ES,ET,EV,EY,GC,LB,LD,LE,LF,LG,LH,LI,LJ,LK,LM,LO,LP,LR,LS,LZ";
  std::string System_SchengenArea_Exclude = "ENAS,ENSA,ENSB";
  std::set<std::string> System_NoDupeCodes{"1000", "2000", "2200", "7000", "7500", "7600", "7700"};
  bool System_Use_Code_7601 = true;
  bool System_State_CAPS_Lists = false;
  int System_RIM = 1;
  double System_RMCA_X_extension = 2.0;  // nautical miles
  FontSpec GroundLabel_Font{"Lucida Sans Unicode", -13};
  int Track_PredictionLine_APP_Type = 0;
  std::string HTTP_UpdateCheckURL{DefaultUpdateCheckURL};
  int Shortcut_Maps = 0;
  // Set when a Shortcut_ target line filled a slot.
  bool ShortcutTargetsDefined = false;

  SettingKeyTable Registry;
};

extern SettingsState gSettings;

void ResetSettingsState();
