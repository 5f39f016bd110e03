// The values of the settings that the globals and every display both hold,
// each field carrying its key's name, with the keys' built-in values as
// member initialisers: this is the one table of their defaults. The globals
// (SettingsState) derive from every block here, a display's copies from the
// blocks of the place it keeps them: DisplayData from DisplayCopiedSettings,
// its window state (DisplayWindowState) from ToolWindowOptions and its
// ViewSettings block from ViewCopiedSettings. The copy class of a key's row
// says when a display takes the global value; each block names it. The
// List_ keys have blocks of their own (list_settings.h).
#pragma once

#include <array>
#include <string>

#include "platform/types.h"
#include "settings/alert_texts.h"
#include "settings/label_layout.h"
#include "settings/setting_types.h"

// ---- Copies in DisplayData ----

// Colours: a display takes them when it is created and again at every load
// of its main settings file.
struct ColourSettings {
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
  COLORREF Color_Arrival = RGB(255, 255, 64);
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
  COLORREF Color_WBorder = RGB(160, 160, 160);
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
};

// The display's monitors, altitude filters, top bar and system fonts, taken
// at creation and at every load of the main file.
struct SystemDisplaySettings {
  // Monitor switches: -1 off without a top-bar button, 0 off, 1 on.
  int System_APM = 1;
  int System_APW = 1;
  int System_CBM = 1;
  int System_ECM = 1;
  int System_ICM = 1;
  int System_OSM = 1;
  int System_RIM = 1;
  int System_RUM = 1;
  int System_RVM = 1;
  // Altitude filters in feet.
  int System_GroundMode_AltFilter_AAL = 5000;
  int System_TowerMode_AltFilter_Low = -1000;
  int System_TowerMode_AltFilter_High = 99900;
  // Top-bar items.
  bool System_GlobalMenu_Pin = true;
  bool System_GlobalMenu_QNH = true;
  bool System_GlobalMenu_Time = true;
  bool System_GlobalMenu_Date = true;
  FontSpec System_GlobalMenu_Font{"EuroScope", -13};
  FontSpec System_Lists_Font{"EuroScope", -13};
  FontSpec System_Windows_Font{"EuroScope", -13};
};

// Labels, taken at creation and at every load of the main file.
struct LabelSettings {
  // The rows of each label kind and traffic category (the Label key).
  LabelLayoutSlots LabelLayouts = DefaultLabelLayouts();
  bool Label_Use_Assumed_Other_Colors = false;
  // The ground display draws its traffic.
  bool GroundLabel = true;
  FontSpec GroundLabel_Font{"Lucida Sans Unicode", -13};
  FontSpec AppLabel_Font{"Lucida Sans Unicode", -13};
  FontSpec ApwLabel_Font{"Lucida Sans Unicode", -13};
  FontSpec TowerLabel_Font{"EuroScope", -13};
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
};

// Tracks and the fonts of the text notes and the maps, taken at creation and
// at every load of the main file; Track_HistoryDots_APW and
// Track_HistoryDots_TWR_Type only at creation.
struct TrackSettings {
  int Track_PredictionLine_APP = 0;  // minutes
  // Minute marks, dashes or a plain line (0 to 2).
  int Track_PredictionLine_APP_Type = 0;
  int Track_PredictionLine_APW_sec = 0;
  int Track_PredictionLine_TWR = 0;  // minutes
  int Track_HistoryDots_GND = 5;
  int Track_HistoryDots_APP = 5;
  int Track_HistoryDots_APW = 5;
  int Track_HistoryDots_TWR = 5;
  int Track_HistoryDots_TWR_Type = 0;  // 0 crosses, 1 squares
  bool Track_Heading_Line = false;
  FontSpec TextNotes_Font{"Lucida Sans Unicode", -10};
  FontSpec Maps_Font{"EuroScope", -11};
};

// Raw video, taken at creation and at every load of the main file.
struct RawVideoSettings {
  bool RawVideo = true;
  int RawVideo_MaxHistory = 10;
  bool RawVideo_Gradient = false;
  int RawVideo_Brightness = 100;  // percent
  int RawVideo_Afterglow = 30;
};

// The blocks a display keeps in DisplayData.
struct DisplayCopiedSettings : ColourSettings,
                               SystemDisplaySettings,
                               LabelSettings,
                               TrackSettings,
                               RawVideoSettings {};

// ---- Copies in the display's window state (DisplayWindowState) ----

// Options of the map selection, QNH and approach-path windows, taken at
// creation and at every load of the main file.
struct ToolWindowOptions {
  int Window_Maps_Items = 12;
  int Window_Maps_Sorting = 0;
  int Window_QNH_Units = 3;
  bool Window_QNH_SwitchUnits = false;
  int Window_QNH_DisplayUnits = 0;
  bool Window_QNH_ShowQFE = false;
  // Distance range of the approach-path windows, NM.
  int Window_APW_MaxDist = 8;
};

// ---- Copies in the display's ViewSettings block ----

// How ground-state names and alerts read, taken at creation and at every
// load of the main file.
struct ViewTextSettings {
  // The arrival and departure lists show ground-state names in capitals.
  bool System_State_CAPS_Lists = false;
  // The ground-state menus show the names in capitals.
  bool System_State_CAPS_Menus = false;
  // The window and label texts of the alert kinds, then the stand-check
  // text (alert_texts.h).
  AlertTextBlock AlertTexts = DefaultAlertTexts();
};

// Units of the wind-rose windows, taken at creation and at every load of the
// main file: wind (0 as reported, 1 kt, 2 m/s, 3 km/h), cloud heights in
// metres, pressure (0 as reported, 1 hPa, 2 inHg, 3 mmHg).
struct WindRoseUnitSettings {
  int Window_WindRose_Units_Wind = 0;
  bool Window_WindRose_Units_Clouds = false;
  int Window_WindRose_Units_QFE = 0;
};

// Keyboard shortcuts (virtual-key codes; 0 none), taken at creation and at
// every load of the main file: the map-selection window key and its
// modifier (18 is Alt), and the ten slots with their modifiers, keys and
// targets (a slot has a map or a transfer target).
struct ShortcutSettings {
  int Shortcut_Maps_Combo = 18;
  int Shortcut_Maps = 0;
  std::array<int, 10> Shortcut_Map_Xfr_Combo{18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
  std::array<int, 10> Shortcut_Map_Xfr_Key{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
  std::array<std::string, 10> Shortcut_Map_Target;
  std::array<std::string, 10> Shortcut_Xfr_Target;
};

// Runway-conflict and conformance thresholds, taken only when a display is
// created; the _LVP ones apply under low-visibility procedures, the _Info
// ones to the information level.
struct RunwayAlertThresholds {
  int System_RMCA_RWY_Closure = 50;  // knots of closing speed
  int System_RMCA_RWY_Closure_Info = 20;
  int System_RMCA_RWY_Closure_LVP = 40;
  int System_RMCA_RWY_Closure_LVP_Info = 20;
  double System_RMCA_APP_Distance = 0.7;  // nautical miles
  double System_RMCA_APP_Distance_Info = 1.2;
  double System_RMCA_APP_Distance_LVP = 1.2;
  double System_RMCA_APP_Distance_LVP_Info = 1.7;
  int System_RMCA_APP_Time = 20;  // seconds
  int System_RMCA_APP_Time_Info = 35;
  int System_RMCA_APP_Time_LVP = 35;
  int System_RMCA_APP_Time_LVP_Info = 50;
  int System_RMCA_rwy_div = 5;  // knots
  int System_RMCA_rwy_div_LVP = 10;
  // Nautical miles beyond a runway end in which centrelines still cross.
  double System_RMCA_X_extension = 2.0;
  bool System_RMCA_NoLineUpState = false;
  int System_CMAC_HighSpeed = 55;  // knots of ground speed
  int System_CMAC_HighSpeed_Info = 40;
  int System_CMAC_NoTakeOffClr_Speed = 20;
  int System_CMAC_NoTaxiClr_Speed_Info = 10;
  double System_CMAC_NoContact_Distance_Info = 4.0;  // nautical miles
  int System_CMAC_NoContact_Time_Info = 120;  // seconds
};

// What a display builds its APP and TSW windows with, taken only when it is
// created: how many, runway extensions (NM) and tick half width (NM),
// altitude filter (feet), rotation, pixels per NM, and what the APP windows
// draw. Color_BlackAndWhite writes the degrees of Window_APP_Rotation. The
// TSW scale is not here: its global and a ViewSettings block start at
// different values (SettingsState, ViewSettings).
struct InsetWindowSettings {
  int Window_APP_Number = 1;
  int Window_APP_Extensions = 0;
  double Window_APP_Extensions_TickWidth = 0.2;
  int Window_APP_AltFilter = 99900;
  WindowRotation Window_APP_Rotation;
  double Window_APP_Scale = 10.0;
  bool Window_APP_Draw_Runways = true;
  bool Window_APP_Draw_Scale = true;
  bool Window_APP_Draw_NorthRef = true;
  int Window_TSW_Number = 1;
  WindowRotation Window_TSW_Rotation{true, 0.0};
};

// The blocks a display keeps in its ViewSettings block.
struct ViewCopiedSettings : ViewTextSettings,
                            WindRoseUnitSettings,
                            ShortcutSettings,
                            RunwayAlertThresholds,
                            InsetWindowSettings {};
