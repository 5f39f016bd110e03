// The right-click menus of the APP, TSW and approach-path windows as their
// drawing (display/window_menus.cpp) and their clicks both read them: the
// rows of each family's main menu, Display page and (TSW) Raw Video page.
// The Labels page is the SETTINGS menu's (label_fields_menu.h).
#pragma once

#include <cstddef>
#include <span>

#include "interaction/input/click_handlers.h"
#include "interaction/menus/menu_engine.h"
#include "settings/display_data.h"
#include "shared/host_ids.h"

// One click on an entry of the menu of window `Index` of its family.
struct WindowMenuClick {
  EuroScopePlugIn::CRadarScreen& Screen;
  DisplayData& Display;
  const ScreenClick& Click;
  std::size_t Index;
};

// What the rows read to show the state of the moment: the window of the
// open menu exists while they are drawn.
struct WindowMenuView {
  const DisplayData& Display;
  const MenuLook& Look;
  std::size_t Index;
};

using WindowMenuRow = MenuRow<WindowMenuClick, WindowMenuView>;

// The id of the menus' panels, which take clicks without an action.
inline constexpr const char* WindowMenuPanelId = "wmbg";

std::span<const WindowMenuRow> WindowMenuMainRows(WindowFamily family);
std::span<const WindowMenuRow> WindowMenuDisplayRows(WindowFamily family);
std::span<const WindowMenuRow> WindowMenuRawVideoRows();

// A TSW window offers raw video unless pro mode shows the traffic without it.
bool WindowRawVideoOffered(const DisplayData& display);
