// Parts of the refresh not built yet: each draws nothing until it is.
#include "display/refresh_parts.h"

void DrawStandsList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawArrivalsList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawDeparturesList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawAlertsList(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawInboundWindow(HDC, int, CAXscreen&, WindowDrawingSet&) {}
void DrawOutboundWindow(HDC, int, CAXscreen&, WindowDrawingSet&) {}
