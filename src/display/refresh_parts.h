// What each refresh phase draws beyond its frame. Every function draws only
// when its own conditions hold (open flags, display mode) and leaves the
// phase's saved objects as they are; each fills in as its part is built.
#pragma once

#include "platform/gdi.h"
#include "shared/alerts.h"

class CAXscreen;
class PhaseObjects;
struct WindowDrawingSet;

// Phase 0, after the map geometry: the maps, the text notes and the
// pictures of the inset windows.
void DrawBackgroundProducts(CAXscreen& display, HDC dc);
// The pictures of the open inset windows that are not being panned or
// resized, those that follow the display's orientation turned first.
void RenderInsetPictures(CAXscreen& display);

// Phase 1, last steps.
void DrawAirportDataOverlay(CAXscreen& display, HDC dc);
// A requested note is placed at the cursor; notes in delete mode get marks.
void HandleTextNotes(CAXscreen& display, HDC dc);
void DrawRawVideo(CAXscreen& display, HDC dc);

// Phase 2: before the aircraft, the hidden top bar's hover strip and the
// closing of an opened bar the pointer has left; every aircraft with its
// symbol and label; then the top bar.
void PrepareTopBar(CAXscreen& display);
void DrawAircraft(CAXscreen& display, PhaseObjects& objects);
void DrawTopBar(CAXscreen& display, PhaseObjects& objects);

// Phase 3, one call per id of the z-order.
void DrawStandsList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawArrivalsList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawDeparturesList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawAlertsList(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawMapSelectionWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
// Runway configuration, RVR, QNH, METAR and clock (23 to 27).
void DrawToolWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
// Adds the approach-path monitoring alerts it finds to `apmAlerts`.
void DrawApproachPathWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set, AlertMap& apmAlerts);
void DrawInboundWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawOutboundWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawApproachInsetWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawTowerInsetWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);
void DrawWindRoseWindow(HDC dc, int windowId, CAXscreen& display, WindowDrawingSet& set);

// Phase 3, after the windows: the SETTINGS menu, the WINDOW, FUNCTIONS and
// DEV menus, and the right-click menus of the windows. `menuTop` is the top
// edge of the top-bar menus (the bar's bottom).
void DrawSettingsMenu(HDC dc, CAXscreen& display, WindowDrawingSet& set, int menuTop);
void DrawTopBarMenus(HDC dc, CAXscreen& display, WindowDrawingSet& set, int menuTop);
void DrawWindowMenus(HDC dc, CAXscreen& display, WindowDrawingSet& set);
