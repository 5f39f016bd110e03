// The clicks of the numbered window families, one handler each, as
// HandleInsetWindowClick hands them on by object type. Each handler gets
// every click of its family's range: frame objects, buttons and bodies
// (window id = base + index) and, for the window menus, their entries.
#pragma once

#include "interaction/input/click_handlers.h"

// Approach-path windows 99000 + i.
void HandleApproachPathWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display,
                                   const ScreenClick& click);
// Inbound windows 99100 + i and outbound windows 99200 + i.
void HandleInboundWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
void HandleOutboundWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display,
                               const ScreenClick& click);
// APP windows 99300 + i and TSW windows 99400 + i.
void HandleApproachInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
void HandleTowerInsetClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
// Wind-rose windows 99500 + i.
void HandleWindRoseWindowClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display,
                               const ScreenClick& click);
// Entries of the right-click menus of APP (99390 + i), TSW (99490 + i) and
// approach-path windows (99900 + i).
void HandleWindowMenuClick(EuroScopePlugIn::CRadarScreen& screen, DisplayData& display, const ScreenClick& click);
