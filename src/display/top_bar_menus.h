// What the top-bar menus of phase 3 (SETTINGS in settings_menu.cpp; WINDOW,
// FUNCTIONS and DEV in top_bar_menus.cpp) share.
#pragma once

#include "display/drawing_objects.h"
#include "interaction/menus/menu_engine.h"

class CAXscreen;

// The global-menu scale, the character width the top bar measured, type 15
// entries and type 99 panels, and the phase's menu pens and brushes.
MenuLook TopBarMenuLook(const CAXscreen& display, const WindowDrawingSet& set);
