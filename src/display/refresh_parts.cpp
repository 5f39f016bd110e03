// Parts of the refresh not built yet: each draws nothing until it is.
#include "display/refresh_parts.h"

void DrawTopBar(CAXscreen&, PhaseObjects&) {}
void DrawSettingsMenu(HDC, CAXscreen&, WindowDrawingSet&, int) {}
void DrawTopBarMenus(HDC, CAXscreen&, WindowDrawingSet&, int) {}
