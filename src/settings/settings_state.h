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
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/types.h"
#include "settings/alert_texts.h"
#include "settings/approach_path.h"
#include "settings/label_layout.h"
#include "settings/list_settings.h"
#include "settings/setting_key.h"
#include "settings/setting_types.h"
#include "settings/view_settings.h"
#include "shared/builtin.h"
#include "shared/label_fields.h"

// The List_ globals come from their block (list_settings.h).
struct SettingsState : ListSettings {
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

  // ---- Colours, system, label, track, raw-video and aircraft settings ----
  // Colours; the display keeps a copy of each (copy class load).
  COLORREF Color_APP_Background = RGB(0, 0, 0);
  COLORREF Color_APP_Runway = RGB(160, 160, 160);
  COLORREF Color_APP_RunwayExtension = RGB(80, 80, 80);
  COLORREF Color_APP_Scale = RGB(96, 96, 96);
  COLORREF Color_AppPath_Background = RGB(90, 90, 90);
  COLORREF Color_AppPath_Grid = RGB(105, 105, 105);
  COLORREF Color_AppPath_Grid5 = RGB(130, 105, 80);
  COLORREF Color_AppPath_Path = RGB(140, 140, 140);
  COLORREF Color_AppPath_Fill_H = RGB(140, 125, 110);
  COLORREF Color_AppPath_Fill_V = RGB(100, 115, 130);
  COLORREF Color_AppPath_Track = RGB(0, 0, 130);
  COLORREF Color_Caution = RGB(224, 224, 0);
  COLORREF Color_CautionText = RGB(0, 0, 0);
  COLORREF Color_Departure = RGB(64, 255, 255);
  COLORREF Color_Information = RGB(0, 255, 0);
  COLORREF Color_InformationText = RGB(0, 0, 0);
  COLORREF Color_Mixed = RGB(128, 128, 128);
  COLORREF Color_New_Stand = RGB(255, 127, 0);
  COLORREF Color_RawVideo = RGB(224, 224, 0);
  COLORREF Color_RawVideoHistory = RGB(224, 224, 0);
  COLORREF Color_Selected = RGB(255, 255, 255);
  COLORREF Color_SelectedLabelBorder_App = RGB(0, 0, 0);
  COLORREF Color_SelectedLabelBorder_APW = RGB(0, 0, 0);
  COLORREF Color_SelectedLabelBorder_Gnd = RGB(0, 0, 0);
  COLORREF Color_SelectedLabelBorder_Twr = RGB(0, 0, 0);
  COLORREF Color_SelectedLabelFill_App = RGB(255, 255, 255);
  COLORREF Color_SelectedLabelFill_APW = RGB(255, 255, 255);
  COLORREF Color_SelectedLabelFill_Gnd = RGB(255, 255, 255);
  COLORREF Color_SelectedLabelFill_Twr = RGB(255, 255, 255);
  COLORREF Color_SelectedFieldFill_App = RGB(0, 0, 0);
  COLORREF Color_SelectedFieldFill_APW = RGB(0, 0, 0);
  COLORREF Color_SelectedFieldFill_Gnd = RGB(0, 0, 0);
  COLORREF Color_SelectedFieldFill_Twr = RGB(0, 0, 0);
  COLORREF Color_SelectedItemFill = RGB(64, 64, 128);
  COLORREF Color_Text_Notes = RGB(255, 255, 255);
  COLORREF Color_TSW_Background = ColourNotSet;
  COLORREF Color_Unknown = RGB(224, 224, 224);
  COLORREF Color_Warning = RGB(224, 0, 0);
  COLORREF Color_WarningText = RGB(255, 255, 255);
  COLORREF Color_WBackground = RGB(165, 165, 165);
  COLORREF Color_WBackground2 = RGB(111, 111, 111);
  COLORREF Color_WBackground3 = RGB(199, 199, 199);
  COLORREF Color_WBackground4 = RGB(224, 224, 224);
  COLORREF Color_WForeground = RGB(0, 0, 0);
  COLORREF Color_WForeground2 = RGB(96, 96, 96);
  COLORREF Color_WForeground3 = RGB(0, 0, 0);
  COLORREF Color_WRW_Background = RGB(192, 192, 192);
  COLORREF Color_WRW_Runway = RGB(192, 192, 192);
  COLORREF Color_WRW_WindDir = RGB(255, 0, 0);
  COLORREF Color_WRW_WindVar = RGB(255, 192, 0);
  COLORREF Color_WSlider_Bg = RGB(143, 143, 143);
  COLORREF Color_WTitleBar = RGB(143, 143, 143);
  COLORREF Color_WTitleButton = RGB(160, 160, 160);
  COLORREF Color_WTitleText = RGB(228, 228, 228);
  COLORREF Color_CW_DimText = RGB(128, 128, 128);
  // What a selected target's symbol is drawn in for the APP, tower and
  // approach-path kinds (the ground kind uses Color_Selected); no key sets it.
  std::array<COLORREF, 3> SelectedSymbolColors{RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};

  // General system settings (global only unless a display copy is named).
  TagColourSetting System_TagColor;
  double System_GUI_Scale_GlobalMenu = 1.0;
  double System_GUI_Scale_Lists = 1.0;
  double System_GUI_Scale_Screen = 1.0;
  double System_GUI_Scale_Tracks = 1.0;
  double System_GUI_Scale_Windows = 1.0;
  double System_RwyArea_LVP = 45.0;  // metres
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
  bool System_State_CAPS_Menus = false;
  // Nautical miles from the last route point within which an arrival gets a
  // stand automatically (0: never), and the same per destination airport.
  int System_AutoAssignDist = 100;
  std::unordered_map<std::string, int> AutoAssignDistanceByAirport;
  // Top-bar items (display copies, load).
  bool System_GlobalMenu_Pin = true;
  bool System_GlobalMenu_QNH = true;
  bool System_GlobalMenu_Time = true;
  bool System_GlobalMenu_Date = true;
  // Monitor switches: -1 off without a top-bar button, 0 off, 1 on (display
  // copies, load).
  int System_APM = 1;
  int System_APW = 1;
  int System_CBM = 1;
  int System_ECM = 1;
  int System_ICM = 1;
  int System_OSM = 1;
  int System_RUM = 1;
  int System_RVM = 1;
  int System_APM_MissedApp_ROC = 500;  // feet per minute
  // Runway-conflict and conformance thresholds (copies in ViewSettings,
  // taken only when a display is created).
  double System_RMCA_APP_Distance = 0.7;  // nautical miles
  double System_RMCA_APP_Distance_Info = 1.2;
  double System_RMCA_APP_Distance_LVP = 1.2;
  double System_RMCA_APP_Distance_LVP_Info = 1.7;
  int System_RMCA_APP_Time = 20;  // seconds
  int System_RMCA_APP_Time_Info = 35;
  int System_RMCA_APP_Time_LVP = 35;
  int System_RMCA_APP_Time_LVP_Info = 50;
  int System_RMCA_RWY_Closure = 50;  // knots
  int System_RMCA_RWY_Closure_Info = 20;
  int System_RMCA_RWY_Closure_LVP = 40;
  int System_RMCA_RWY_Closure_LVP_Info = 20;
  int System_RMCA_rwy_div = 5;  // knots
  int System_RMCA_rwy_div_LVP = 10;
  bool System_RMCA_NoLineUpState = false;
  int System_CMAC_HighSpeed = 55;  // knots
  int System_CMAC_HighSpeed_Info = 40;
  int System_CMAC_NoTakeOffClr_Speed = 20;
  int System_CMAC_NoTaxiClr_Speed_Info = 10;
  double System_CMAC_NoContact_Distance_Info = 4.0;  // nautical miles
  int System_CMAC_NoContact_Time_Info = 120;  // seconds
  // Altitude filters in feet (display copies, load).
  int System_GroundMode_AltFilter_AAL = 5000;
  int System_TowerMode_AltFilter_Low = -1000;
  int System_TowerMode_AltFilter_High = 99900;
  // The window and label texts of the alert kinds and the stand-check text
  // (copy in ViewSettings, load).
  AlertTextBlock AlertTexts = DefaultAlertTexts();

  // Labels (display copies, load).
  LabelLayoutSlots LabelLayouts = DefaultLabelLayouts();
  bool Label_Use_Assumed_Other_Colors = false;
  // The ground display draws its traffic.
  bool GroundLabel = true;
  // Highlight of the label under the mouse pointer, per label kind: text in
  // the selection colour, and the opacities (0 to 255, 0 none) of its
  // border, its background and the background of the field under the pointer.
  bool GroundLabel_UseSelColor = false;
  int GroundLabel_Transparency_Bd = 0;
  int GroundLabel_Transparency_Bg = 0;
  int GroundLabel_Field_Transparency_Bg = 0;
  bool AppLabel_UseSelColor = false;
  int AppLabel_Transparency_Bd = 0;
  int AppLabel_Transparency_Bg = 0;
  int AppLabel_Field_Transparency_Bg = 0;
  bool ApwLabel_UseSelColor = false;
  int ApwLabel_Transparency_Bd = 0;
  int ApwLabel_Transparency_Bg = 0;
  int ApwLabel_Field_Transparency_Bg = 0;
  bool TowerLabel_UseSelColor = false;
  int TowerLabel_Transparency_Bd = 0;
  int TowerLabel_Transparency_Bg = 0;
  int TowerLabel_Field_Transparency_Bg = 0;
  // Labels of stationary ground traffic that are hidden.
  bool GroundLabel_Filter_Stby = false;
  bool GroundLabel_Filter_Squawk_Error = false;
  bool GroundLabel_Filter_NoState = false;
  bool GroundLabel_Filter_OnFreq = false;
  bool GroundLabel_Filter_Parked = false;
  // No key sets them; the display's label-position items change its copy.
  LabelOffsetSet LabelOffsetDefaults = DefaultLabelOffsets;

  // Tracks (display copies; History_Dots_APW and _TWR_Type only at creation).
  int Track_PredictionLine_APP = 0;  // minutes
  int Track_PredictionLine_APW_sec = 0;
  int Track_PredictionLine_TWR = 0;  // minutes
  int Track_HistoryDots_GND = 5;
  int Track_HistoryDots_APP = 5;
  int Track_HistoryDots_APW = 5;
  int Track_HistoryDots_TWR = 5;
  int Track_HistoryDots_TWR_Type = 0;  // 0 crosses, 1 squares
  bool Track_Heading_Line = false;

  // Raw video (display copies, load).
  bool RawVideo = true;
  int RawVideo_MaxHistory = 10;
  bool RawVideo_Gradient = false;
  int RawVideo_Brightness = 100;  // percent
  int RawVideo_Afterglow = 30;

  // Assumed wake category for a flight whose own is "?", and assumed usage
  // letters per wake category; '?' when not set.
  char Aircraft_DefaultWTC = '?';
  char Aircraft_DefaultUse_L = 'P';
  char Aircraft_DefaultUse_M = 'A';
  char Aircraft_DefaultUse_H = 'A';
  char Aircraft_DefaultUse_J = 'A';
  char Aircraft_DefaultUse_Other = 'A';  // key Aircraft_DefaultUse_?

  // The rotation of the APP windows: Color_BlackAndWhite writes its degrees.
  WindowRotation Window_APP_Rotation;
  // Screen-specific maps (folder\name) that each new display starts with;
  // only the start-up loads change it, the reset leaves it alone.
  std::set<std::string> DefaultActiveMaps;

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
  // Modifier key to hold with Shortcut_Maps (virtual-key code; 18 is Alt).
  int Shortcut_Maps_Combo = 18;
  int Shortcut_Maps = 0;
  // The ten keyboard-shortcut slots: modifier key and key (virtual-key
  // codes), and the map and transfer targets.
  std::array<int, 10> Shortcut_Map_Xfr_Combo{18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
  std::array<int, 10> Shortcut_Map_Xfr_Key{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
  std::array<std::string, 10> Shortcut_Map_Target;
  std::array<std::string, 10> Shortcut_Xfr_Target;
  // Set when a Shortcut_ target line filled a slot.
  bool ShortcutTargetsDefined = false;

  // Where new inset windows of a display start (global only, pixels).
  POINT Window_APP_DefPos{100, 100};
  POINT Window_TSW_DefPos{100, 100};
  // The size of an APP or TSW window that a layout entry or a menu opens
  // without one (global only, pixels).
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
  // Approach-path windows: where a window opened without a rectangle of its
  // own goes (pixels) and the distance range they show (NM).
  POINT Window_APW_DefPos{100, 100};
  POINT Window_APW_DefSize{370, 200};
  int Window_APW_MaxDist = 8;
  // The tool windows and their options (display copies, load).
  ToolWindowSetting Window_RwyConf, Window_RVR, Window_QNH, Window_METAR, Window_Clock;
  int Window_QNH_Units = 3;
  int Window_QNH_DisplayUnits = 0;
  bool Window_QNH_ShowQFE = false;
  bool Window_QNH_SwitchUnits = false;
  int Window_WindRose_Units_Wind = 0;
  bool Window_WindRose_Units_Clouds = false;
  int Window_WindRose_Units_QFE = 0;
  int Window_Maps_Items = 12;
  int Window_Maps_Sorting = 0;
  // TSW windows follow the display's raw video.
  bool Window_TSW_Sync_RawVideo = true;
  // The globals of the APP and TSW window values that a display copies when
  // it is created (ViewSettings). The TSW scale holds 10 until the first
  // reset, which writes 100.
  int Window_APP_Number = 1;
  int Window_APP_Extensions = 0;
  double Window_APP_Extensions_TickWidth = 0.2;
  int Window_APP_AltFilter = 99900;
  double Window_APP_Scale = 10.0;
  bool Window_APP_Draw_Runways = true;
  bool Window_APP_Draw_Scale = true;
  bool Window_APP_Draw_NorthRef = true;
  int Window_TSW_Number = 1;
  WindowRotation Window_TSW_Rotation{true, 0.0};
  double Window_TSW_Scale = 10.0;

  SettingKeyTable Registry;
};

extern SettingsState gSettings;

void ResetSettingsState();
