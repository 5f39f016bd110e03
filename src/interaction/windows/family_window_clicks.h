// The clicks of the numbered window families, one handler each, as
// HandleInsetWindowClick hands them on by object type (host_ids.h): each
// family's handler gets the clicks on its windows' own objects (frames,
// buttons and bodies), HandleWindowMenuClick those on the entries of the
// APP, TSW and approach-path windows' right-click menus.
#pragma once

#include "interaction/input/click_handlers.h"

// Approach-path windows.
bool HandleApproachPathWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display,
                                   const ScreenClick& click);
// Inbound and outbound windows.
bool HandleInboundWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
bool HandleOutboundWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display,
                               const ScreenClick& click);
// APP and TSW windows.
bool HandleApproachInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
bool HandleTowerInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
// Wind-rose windows.
bool HandleWindRoseWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display,
                               const ScreenClick& click);
// Entries of the right-click menus of APP, TSW and approach-path windows.
bool HandleWindowMenuClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
