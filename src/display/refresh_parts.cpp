// Parts of the refresh not built yet: each draws nothing until it is.
#include "display/refresh_parts.h"

void DrawTopBar(CAXscreen&, PhaseObjects&) {}
void DrawStandsList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawArrivalsList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawDeparturesList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawAlertsList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawInboundWindow(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawOutboundWindow(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawApproachInsetWindow(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawTowerInsetWindow(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawSettingsMenu(HDC, CAXscreen&, WindowDrawingSet&, int) {}
void DrawTopBarMenus(HDC, CAXscreen&, WindowDrawingSet&, int) {}
void DrawWindowMenus(HDC, CAXscreen&, WindowDrawingSet&) {}
