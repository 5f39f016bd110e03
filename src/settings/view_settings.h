// The per-display settings block. Each display keeps its own (`View` of
// DisplayData); `CurrentViewSettings` (in gSettings) is a copy of the block of
// the display that was set up or loaded last, read by the periodic driver, the
// tag items and stand assignment.
//
// The traffic rows that the periodic driver collects (arrival, departure,
// approach-sequence and departed rows) are kept outside this block, so that
// copying a display's settings into CurrentViewSettings never drops them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "settings/alert_texts.h"
#include "settings/list_settings.h"
#include "settings/runway_records.h"
#include "settings/setting_types.h"

// The List_ values taken at creation come from their block (list_settings.h).
struct ViewSettings : ListCreationSettings {
  // Number of the airport set-up that filled this block (0: none yet).
  int SetupId = 0;
  // The display's airport (ICAO code); empty until its airport is set up.
  std::string AirportIcao;
  // The airport (its section's airport keys): reference point, the centre
  // of the airport area of radius Airport_Radius (NM); elevation; the
  // display's transition altitude (-1: the host's); magnetic variation
  // (degrees); whether the top bar offers the LVP switch; the sources of
  // raw video, primary tracks, Mode A/C and Mode S (0 to 2).
  EuroScopePlugIn::CPosition Airport_Refpoint;
  int Airport_Elevation = 0;  // feet
  int Airport_TransAlt = -1;  // feet
  double Airport_MagVar = 0.0;
  double Airport_Radius = 0.0;
  bool Airport_LVP = true;
  int Airport_SMR_Raw = 1;
  int Airport_SMR_Track = 1;
  int Airport_ModeA = 1;
  int Airport_ModeS = 2;
  // Made at the airport set-up; the runway keys change their fields.
  std::vector<AirportRunway> Runways;
  std::vector<RunwayIntersection> Intersections;
  // The airport is in low-visibility procedures (set by the refresh).
  bool lvpActive = false;
  // Runway ends of the airport that the host has active for arrivals and
  // for departures; rebuilt by the refresh, emptied on a runway change.
  std::vector<std::string> ArrivalRunwayNames;
  std::vector<std::string> DepartureRunwayNames;

  // The arrival and departure lists show ground-state names in capitals.
  bool System_State_CAPS_Lists = false;
  // The ground-state menus show the names in capitals.
  bool System_State_CAPS_Menus = false;
  // Runway-conflict and conformance thresholds, taken from the globals only
  // when the display is created; the _LVP ones apply under low-visibility
  // procedures, the _Info ones to the information level.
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

  // The window and label texts of the alert kinds, then the stand-check
  // text (alert_texts.h).
  AlertTextBlock AlertTexts = DefaultAlertTexts();

  // A departure is due for transfer beyond this distance from the
  // reference point (NM) or this height above the airport (feet).
  double Airport_Dep_Transfer_Dist = 999.9;
  int Airport_Dep_Transfer_Height = 99999;

  // What the display's APP and TSW windows are built with (creation copies):
  // how many, runway extensions (NM) and tick half width (NM), altitude
  // filter (feet), rotation, pixels per NM, and what the APP windows draw.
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
  double Window_TSW_Scale = 100.0;
  // Units of the wind-rose windows: wind (0 as reported, 1 kt, 2 m/s,
  // 3 km/h), cloud heights in metres, pressure (0 as reported, 1 hPa,
  // 2 inHg, 3 mmHg).
  int Window_WindRose_Units_Wind = 0;
  bool Window_WindRose_Units_Clouds = false;
  int Window_WindRose_Units_QFE = 0;

  // The display's keyboard shortcuts (virtual-key codes; 0 none): the
  // map-selection window key and its modifier, and the ten slots with their
  // modifiers, keys and targets (a slot has a map or a transfer target).
  int Shortcut_Maps_Combo = 18;
  // Virtual-key code of the map-selection window key; 0 none.
  int Shortcut_Maps = 0;
  std::array<int, 10> Shortcut_Map_Xfr_Combo{18, 18, 18, 18, 18, 18, 18, 18, 18, 18};
  std::array<int, 10> Shortcut_Map_Xfr_Key{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
  std::array<std::string, 10> Shortcut_Map_Target;
  std::array<std::string, 10> Shortcut_Xfr_Target;
};
