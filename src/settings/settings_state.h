// Process-wide state of the settings: every setting global (with its built-in
// value as member initialiser), the problem lists of the loads, the approach
// paths, CurrentViewSettings and the registry of keys. One instance,
// `gSettings`; tests call ResetSettingsState().
//
// Settings that the shared helpers read live in gShared (src/shared/state.h);
// the registry writes them there.
#pragma once

#include <array>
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
#include "shared/label_fields.h"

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
  FontSpec AppLabel_Font{"Lucida Sans Unicode", -13};
  FontSpec ApwLabel_Font{"Lucida Sans Unicode", -13};
  FontSpec TowerLabel_Font{"EuroScope", -13};
  FontSpec TextNotes_Font{"Lucida Sans Unicode", -10};
  FontSpec Maps_Font{"EuroScope", -11};
  FontSpec System_GlobalMenu_Font{"EuroScope", -13};
  FontSpec System_Lists_Font{"EuroScope", -13};
  FontSpec System_Windows_Font{"EuroScope", -13};
  // Per label field, whether its value is always shown in labels of each
  // kind (App, Gnd, Twr, Apw); "AFL+VS" is Label_AFL_VS.
  LabelFieldFlags Label_ARWY = DefaultLabelFlags(2);
  LabelFieldFlags Label_DRWY = DefaultLabelFlags(3);
  LabelFieldFlags Label_SID = DefaultLabelFlags(4);
  LabelFieldFlags Label_STAR = DefaultLabelFlags(5);
  LabelFieldFlags Label_STAND = DefaultLabelFlags(6);
  LabelFieldFlags Label_ATYP = DefaultLabelFlags(7);
  LabelFieldFlags Label_WTC = DefaultLabelFlags(8);
  LabelFieldFlags Label_RMK = DefaultLabelFlags(9);
  LabelFieldFlags Label_ASSR = DefaultLabelFlags(10);
  LabelFieldFlags Label_TSSR = DefaultLabelFlags(12);
  LabelFieldFlags Label_AFL = DefaultLabelFlags(15);
  LabelFieldFlags Label_CFL = DefaultLabelFlags(16);
  LabelFieldFlags Label_VS = DefaultLabelFlags(17);
  LabelFieldFlags Label_GS = DefaultLabelFlags(18);
  LabelFieldFlags Label_REG = DefaultLabelFlags(19);
  LabelFieldFlags Label_REF = DefaultLabelFlags(20);
  LabelFieldFlags Label_DEP = DefaultLabelFlags(21);
  LabelFieldFlags Label_AHDG = DefaultLabelFlags(22);
  LabelFieldFlags Label_TYP = DefaultLabelFlags(23);
  LabelFieldFlags Label_AFL_VS = DefaultLabelFlags(24);
  LabelFieldFlags Label_WTG = DefaultLabelFlags(25);
  LabelFieldFlags Label_WTG_EU = DefaultLabelFlags(26);
  LabelFieldFlags Label_ADEP = DefaultLabelFlags(27);
  LabelFieldFlags Label_ADES = DefaultLabelFlags(28);
  LabelFieldFlags Label_SI = DefaultLabelFlags(31);
  LabelFieldFlags Label_STS = DefaultLabelFlags(32);
  LabelFieldFlags Label_MALRT = DefaultLabelFlags(33);
  // Alert texts of the scratch-pad markers (an empty text hides the marker).
  std::string System_Alert_MissedApp = "M/A";
  std::string System_Alert_InbdEst = "EST";
  std::string System_Alert_Irregular = "IRREG.";
  std::string System_Alert_Weather = "WEATHER";
  // Seconds from the end of one event-stands load to the start of the next.
  int System_EventStands_ReloadInterval = 600;
  int Track_PredictionLine_APP_Type = 0;
  std::string HTTP_UpdateCheckURL{DefaultUpdateCheckURL};
  int Shortcut_Maps = 0;
  // The ten keyboard-shortcut slots: modifier key and key (virtual-key
  // codes), and the map and transfer targets.
  std::array<int, 10> Shortcut_Map_Xfr_Combo{18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
  std::array<int, 10> Shortcut_Map_Xfr_Key{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
  std::array<std::string, 10> Shortcut_Map_Target;
  std::array<std::string, 10> Shortcut_Xfr_Target;
  // Set when a Shortcut_ target line filled a slot.
  bool ShortcutTargetsDefined = false;

  SettingKeyTable Registry;
};

extern SettingsState gSettings;

void ResetSettingsState();
