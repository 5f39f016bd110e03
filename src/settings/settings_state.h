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
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/types.h"
#include "settings/approach_path.h"
#include "settings/copied_settings.h"
#include "settings/label_layout.h"
#include "settings/list_settings.h"
#include "settings/setting_key.h"
#include "settings/setting_types.h"
#include "settings/view_settings.h"
#include "shared/builtin.h"
#include "shared/label_fields.h"

// The globals that a display also holds come from their blocks
// (list_settings.h, copied_settings.h).
struct SettingsState : ListSettings, DisplayCopiedSettings, ToolWindowOptions, ViewCopiedSettings {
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
  // The last AppPath line of the AppPath passes was refused: the monitoring
  // lines that follow it have no path until an AppPath line is accepted.
  bool AppPathLineRefused = false;
  // Number of settings reloads from a display's DEV menu.
  int SettingsGeneration = 0;
  // Set only by the main file's global part; the reset leaves it alone.
  int System_GUI_Version = 0;
  // The pieces of System_SchengenArea and System_SchengenArea_Exclude,
  // rebuilt at the end of every load.
  std::vector<std::string> SchengenPrefixes;
  std::vector<std::string> SchengenExclusions;
  ViewSettings CurrentViewSettings;

  // ---- Global-only settings ----
  // General system settings.
  TagColourSetting System_TagColor;
  double System_GUI_Scale_GlobalMenu = 1.0;
  double System_GUI_Scale_Lists = 1.0;
  double System_GUI_Scale_Screen = 1.0;
  double System_GUI_Scale_Tracks = 1.0;
  double System_GUI_Scale_Windows = 1.0;
  double System_RwyArea = 45.0;  // metres
  double System_RwyArea_LVP = 45.0;
  double System_RwyBufferArea = 90.0;
  double System_RwyBufferArea_LVP = 90.0;
  // Names under which the ground states are shown; never empty.
  std::string System_State_OnFreq = "On freq";
  std::string System_State_DeIce = "Deice";
  std::string System_State_StartUp = "Start up";
  std::string System_State_Push = "Push";
  std::string System_State_Taxi_Out = "Taxi";
  std::string System_State_LineUp = "Line up";
  std::string System_State_Depa = "Take off";
  std::string System_State_Taxi_In = "Taxi";
  std::string System_State_Parked = "Parked";
  // Nautical miles from the last route point within which an arrival gets a
  // stand automatically (0: never), and the same per destination airport.
  int System_AutoAssignDist = 100;
  std::unordered_map<std::string, int> AutoAssignDistanceByAirport;
  int System_APM_MissedApp_ROC = 500;  // feet per minute
  bool System_UseMouseWheel = true;
  int System_Unblock_GS = 5;  // knots
  std::string System_SchengenArea =
      "BG,BI,EB,ED,EE,EF,EH,EK,EL,EN,EP,ES,ET,EV,EY,GC,LB,LD,LE,LF,LG,LH,LI,LJ,LK,LM,LO,LP,LR,LS,LZ";
  std::string System_SchengenArea_Exclude = "ENAS,ENSA,ENSB";
  std::set<std::string> System_NoDupeCodes{"1000", "2000", "2200", "7000", "7500", "7600", "7700"};
  bool System_Use_Code_7601 = true;
  // Alert texts of the scratch-pad markers (an empty text hides the marker).
  std::string System_Alert_MissedApp = "M/A";
  std::string System_Alert_InbdEst = "EST";
  std::string System_Alert_Irregular = "IRREG.";
  std::string System_Alert_Weather = "WEATHER";
  // Seconds from the end of one event-stands load to the start of the next.
  int System_EventStands_ReloadInterval = 600;
  std::string HTTP_UpdateCheckURL{DefaultUpdateCheckURL};

  // Per label field, whether its value is always shown in labels of each
  // kind (App, Gnd, Twr, Apw); "AFL+VS" is Label_AFL_VS. A display keeps
  // its copies in one array (DisplayData::LabelFields).
  LabelFieldFlags Label_ARWY = DefaultLabelFlags(LabelField::ARWY);
  LabelFieldFlags Label_DRWY = DefaultLabelFlags(LabelField::DRWY);
  LabelFieldFlags Label_SID = DefaultLabelFlags(LabelField::SID);
  LabelFieldFlags Label_STAR = DefaultLabelFlags(LabelField::STAR);
  LabelFieldFlags Label_STAND = DefaultLabelFlags(LabelField::STAND);
  LabelFieldFlags Label_ATYP = DefaultLabelFlags(LabelField::ATYP);
  LabelFieldFlags Label_WTC = DefaultLabelFlags(LabelField::WTC);
  LabelFieldFlags Label_RMK = DefaultLabelFlags(LabelField::RMK);
  LabelFieldFlags Label_ASSR = DefaultLabelFlags(LabelField::ASSR);
  LabelFieldFlags Label_TSSR = DefaultLabelFlags(LabelField::TSSR);
  LabelFieldFlags Label_AFL = DefaultLabelFlags(LabelField::AFL);
  LabelFieldFlags Label_CFL = DefaultLabelFlags(LabelField::CFL);
  LabelFieldFlags Label_VS = DefaultLabelFlags(LabelField::VS);
  LabelFieldFlags Label_GS = DefaultLabelFlags(LabelField::GS);
  LabelFieldFlags Label_REG = DefaultLabelFlags(LabelField::REG);
  LabelFieldFlags Label_REF = DefaultLabelFlags(LabelField::REF);
  LabelFieldFlags Label_DEP = DefaultLabelFlags(LabelField::DEP);
  LabelFieldFlags Label_AHDG = DefaultLabelFlags(LabelField::AHDG);
  LabelFieldFlags Label_TYP = DefaultLabelFlags(LabelField::TYP);
  LabelFieldFlags Label_AFL_VS = DefaultLabelFlags(LabelField::AFL_VS);
  LabelFieldFlags Label_WTG = DefaultLabelFlags(LabelField::WTG);
  LabelFieldFlags Label_WTG_EU = DefaultLabelFlags(LabelField::WTG_EU);
  LabelFieldFlags Label_ADEP = DefaultLabelFlags(LabelField::ADEP);
  LabelFieldFlags Label_ADES = DefaultLabelFlags(LabelField::ADES);
  LabelFieldFlags Label_SI = DefaultLabelFlags(LabelField::SI);
  LabelFieldFlags Label_STS = DefaultLabelFlags(LabelField::STS);
  LabelFieldFlags Label_MALRT = DefaultLabelFlags(LabelField::MALRT);
  // No key sets them; a display starts its LabelOffsets from them, and its
  // label-position items change its copy.
  LabelOffsetSet LabelOffsetDefaults = DefaultLabelOffsets;

  // Assumed wake category for a flight whose own is "?", and assumed usage
  // letters per wake category; '?' when not set.
  char Aircraft_DefaultWTC = '?';
  char Aircraft_DefaultUse_L = 'P';
  char Aircraft_DefaultUse_M = 'A';
  char Aircraft_DefaultUse_H = 'A';
  char Aircraft_DefaultUse_J = 'A';
  char Aircraft_DefaultUse_Other = 'A';  // key Aircraft_DefaultUse_?

  // Screen-specific maps (folder\name) that each new display starts with;
  // only the start-up loads change it, the reset leaves it alone.
  std::set<std::string> DefaultActiveMaps;
  // Set when a Shortcut_ target line filled a slot.
  bool ShortcutTargetsDefined = false;

  // Where new inset windows of a display start (pixels).
  POINT Window_APP_DefPos{100, 100};
  POINT Window_TSW_DefPos{100, 100};
  // The size of an APP or TSW window that a layout entry or a menu opens
  // without one (pixels).
  SIZE Window_APP_DefSize{200, 200};
  SIZE Window_TSW_DefSize{200, 200};
  // A value typed into an inset-window menu goes to the display and to every
  // window of the kind (APP, TSW, approach path) instead of one window.
  bool Window_APP_Sync_Display = true;
  bool Window_TSW_Sync_Display = true;
  bool Window_APW_Sync_Display = true;
  // A map switched for the display or one inset window is switched in every
  // TSW window (and the display) or every APP window too.
  bool Window_TSW_Sync_Maps = true;
  bool Window_APP_Sync_Maps = true;
  // TSW windows follow the display's raw video.
  bool Window_TSW_Sync_RawVideo = true;
  // Approach-path windows: where a window opened without a rectangle of its
  // own goes (pixels).
  POINT Window_APW_DefPos{100, 100};
  POINT Window_APW_DefSize{370, 200};
  // The tool windows: a display takes the open flag and the corner into its
  // window records (copy class load).
  ToolWindowSetting Window_RwyConf, Window_RVR, Window_QNH, Window_METAR, Window_Clock;

  // The scale of the TSW windows that a display takes when it is created:
  // 10 until the first reset, which writes 100, while a ViewSettings block
  // starts at 100; so it stays outside InsetWindowSettings.
  double Window_TSW_Scale = 10.0;

  SettingKeyTable Registry;
};

extern SettingsState gSettings;

void ResetSettingsState();
