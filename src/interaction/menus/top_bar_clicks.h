// Clicks on the top bar and its menus (object type 15). The top bar's
// buttons and the SETTINGS menu are in top_bar_clicks.cpp; the WINDOW,
// FUNCTIONS and DEV menus and the "open_" entries of the WINDOW submenus in
// top_bar_menu_clicks.cpp.
#pragma once

#include "interaction/input/click_dispatch.h"
#include "interaction/input/click_handlers.h"
#include "settings/display_windows.h"

// One click and what it works on.
struct TopBarClick {
  EuroScopePlugIn::CRadarScreen& Screen;
  DisplayData& Display;
  const ScreenClick& Click;

  bool LeftButton() const { return Click.Button == EuroScopePlugIn::BUTTON_LEFT; }
  // Opens a number edit over the clicked entry with the top bar's character
  // width; its answer is display function `functionId`.
  void OpenEdit(int functionId, const std::string& text) const;
};

// Opens a fixed window and brings it to the front.
template <class Window>
void OpenFixedWindow(DisplayWindowState& display, Window DisplayWindowState::*window, int id) {
  (display.*window).Open = true;
  BringWindowToFront(display, id);
}

// The WINDOW, FUNCTIONS and DEV entries and the "open_" entries: a left
// click while the SETTINGS menu is closed, or any right click. Does
// nothing for other ids.
void RunTopBarMenuClick(const TopBarClick& click);
