// The settings a display carries: its ViewSettings block and its own copies
// of the per-display settings. The display class (CAXscreen) derives from it
// and adds its run-time fields; the settings loader works on this part only.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/types.h"
#include "settings/approach_path.h"
#include "settings/display_windows.h"
#include "settings/label_layout.h"
#include "settings/setting_types.h"
#include "settings/view_settings.h"

struct DisplayData : DisplayWindowState {
  // Takes the current global values (the display's creation copy).
  DisplayData();

  ViewSettings View;
  // The display's System_GUI_Version: 0 classic drawing style, 1 flat.
  int DisplayStyle = 0;

  // The display's copies of the colour, system, label, track and raw-video
  // settings; the constructor fills each from its global.
  COLORREF Color_APP_Background{}, Color_APP_Runway{}, Color_APP_RunwayExtension{}, Color_APP_Scale{};
  COLORREF Color_AppPath_Background{}, Color_AppPath_Grid{}, Color_AppPath_Grid5{}, Color_AppPath_Path{},
      Color_AppPath_Fill_H{}, Color_AppPath_Fill_V{}, Color_AppPath_Track{};
  COLORREF Color_Caution{}, Color_CautionText{}, Color_Departure{}, Color_Information{}, Color_InformationText{},
      Color_Mixed{}, Color_New_Stand{}, Color_RawVideo{}, Color_RawVideoHistory{}, Color_Selected{};
  COLORREF Color_SelectedLabelBorder_App{}, Color_SelectedLabelBorder_APW{}, Color_SelectedLabelBorder_Gnd{},
      Color_SelectedLabelBorder_Twr{};
  COLORREF Color_SelectedLabelFill_App{}, Color_SelectedLabelFill_APW{}, Color_SelectedLabelFill_Gnd{},
      Color_SelectedLabelFill_Twr{};
  COLORREF Color_SelectedFieldFill_App{}, Color_SelectedFieldFill_APW{}, Color_SelectedFieldFill_Gnd{},
      Color_SelectedFieldFill_Twr{};
  COLORREF Color_SelectedItemFill{}, Color_Text_Notes{}, Color_TSW_Background{}, Color_Unknown{}, Color_Warning{},
      Color_WarningText{};
  COLORREF Color_WBackground{}, Color_WBackground2{}, Color_WBackground3{}, Color_WBackground4{},
      Color_WForeground{}, Color_WForeground2{}, Color_WForeground3{};
  COLORREF Color_WRW_Background{}, Color_WRW_Runway{}, Color_WRW_WindDir{}, Color_WRW_WindVar{};
  COLORREF Color_WSlider_Bg{}, Color_WTitleBar{}, Color_WTitleButton{}, Color_WTitleText{}, Color_CW_DimText{};
  // Selected-symbol colours of the APP, tower and approach-path kinds.
  std::array<COLORREF, 3> SelectedSymbolColors{};

  // Monitor switches (-1 no button, 0 off, 1 on) and altitude filters.
  int System_APM{}, System_APW{}, System_CBM{}, System_ECM{}, System_OSM{}, System_RVM{}, System_RUM{},
      System_ICM{};
  int System_GroundMode_AltFilter_AAL{}, System_TowerMode_AltFilter_Low{}, System_TowerMode_AltFilter_High{};
  // Top-bar items.
  bool System_GlobalMenu_Pin{}, System_GlobalMenu_QNH{}, System_GlobalMenu_Time{}, System_GlobalMenu_Date{};
  FontSpec System_GlobalMenu_Font, System_Lists_Font, System_Windows_Font;

  // Tracks; Track_HistoryDots_APW and Track_HistoryDots_TWR_Type are taken
  // only when the display is created.
  int Track_PredictionLine_APP{}, Track_PredictionLine_APW_sec{}, Track_PredictionLine_TWR{};
  int Track_HistoryDots_TWR{}, Track_HistoryDots_TWR_Type{}, Track_HistoryDots_APP{}, Track_HistoryDots_GND{},
      Track_HistoryDots_APW{};
  bool Track_Heading_Line{}, GroundLabel{};
  FontSpec TextNotes_Font, Maps_Font;

  // Labels: default offsets per kind (ground, APP, tower, APW), filters of
  // stationary ground traffic, fonts and highlights per kind, the per-field
  // flag sets (LabelFieldsIndex) and the layout slots.
  LabelOffsetSet LabelOffsets{};
  bool GroundLabel_Filter_Stby{}, GroundLabel_Filter_Squawk_Error{}, GroundLabel_Filter_NoState{},
      GroundLabel_Filter_OnFreq{}, GroundLabel_Filter_Parked{}, Label_Use_Assumed_Other_Colors{};
  FontSpec AppLabel_Font, TowerLabel_Font, ApwLabel_Font;
  std::array<LabelFieldFlags, LabelFieldsCount> LabelFields{};
  bool GroundLabel_UseSelColor{}, AppLabel_UseSelColor{}, TowerLabel_UseSelColor{}, ApwLabel_UseSelColor{};
  int GroundLabel_Transparency_Bg{}, GroundLabel_Transparency_Bd{}, GroundLabel_Field_Transparency_Bg{};
  int AppLabel_Transparency_Bg{}, AppLabel_Transparency_Bd{}, AppLabel_Field_Transparency_Bg{};
  int TowerLabel_Transparency_Bg{}, TowerLabel_Transparency_Bd{}, TowerLabel_Field_Transparency_Bg{};
  int ApwLabel_Transparency_Bg{}, ApwLabel_Transparency_Bd{}, ApwLabel_Field_Transparency_Bg{};
  LabelLayoutSlots LabelLayouts;

  // The screen-specific maps shown on the display (folder\name); starts as
  // DefaultActiveMaps, changed by Setup_LoadMap and Setup_HideMap lines of
  // its section and by map actions, never by the display copy.
  std::set<std::string> ActiveMaps;

  // Raw video.
  bool RawVideo{};
  int RawVideo_MaxHistory{};
  bool RawVideo_Gradient{};
  int RawVideo_Brightness{}, RawVideo_Afterglow{};

  COLORREF Color_Arrival = RGB(255, 255, 64);
  COLORREF Color_WBorder = RGB(160, 160, 160);
  int System_RIM = 1;
  FontSpec GroundLabel_Font{"Lucida Sans Unicode", -13};
  int Track_PredictionLine_APP_Type = 0;

  // One approach path window per record: a copy of ApproachPaths, taken at
  // creation and again by TakeApproachPathWindows after a settings reload.
  std::vector<ApproachPath> ApproachPathWindows;
  // The default approach paths that the airport set-up made for this
  // display's airport (MakeDefaultApproachPaths); put back into
  // ApproachPaths before each copy.
  std::vector<ApproachPath> DefaultApproachPaths;
};
