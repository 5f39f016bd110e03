// The WINDOW, FUNCTIONS and DEV menus of the top bar, drawn after the
// SETTINGS menu. The WINDOW menu lists the display's windows with a tick for
// the open ones and opens submenus for the window families; FUNCTIONS offers
// the flight-plan search, the text notes and the map selection; DEV the
// reloads and the airport-data overlay. Their rows, and what clicks on them
// do, are in interaction/menus/top_bar_menu_clicks.cpp.
#include "display/top_bar_menus.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/top_bar_clicks.h"
#include "maps/map_store.h"
#include "settings/settings_state.h"
#include "shared/state.h"

MenuLook TopBarMenuLook(const CAXscreen& display, const WindowDrawingSet& set) {
  MenuLook look;
  look.Scale = gSettings.System_GUI_Scale_GlobalMenu;
  // MenuCharWidth is set while the top bar is drawn, so the menus take their width from the bar's
  // most recent drawing.
  look.CharWidth = gInteraction.MenuCharWidth;
  look.DisplayStyle = display.DisplayStyle;
  look.MouseOverId = gInteraction.MouseOverId;
  look.PanelPen = set.ThinBackgroundPen;
  look.PanelBrush = set.BackgroundBrush;
  look.HighlightBrush = set.SelectedItemBrush;
  look.TickPen = set.MenuForegroundPen;
  look.GreyTickPen = set.MenuForeground2Pen;
  look.Foreground = display.Color_WForeground;
  look.Foreground2 = display.Color_WForeground2;
  return look;
}

namespace {

// The WINDOW menu exists in ground mode only, its submenus only inside it.
void CloseWindowPagesOutOfPlace(CAXscreen& d) {
  // Closing the WINDOW menu, or leaving ground mode, also closes every WINDOW submenu, so none
  // reopens by itself with the menu.
  if (!d.WinMenuOpen || !gInteraction.GroundModeActive) {
    d.WinMenuOpen = d.WinApproachPathPageOpen = d.WinInboundPageOpen = d.WinDepTimerPageOpen = d.WinListsPageOpen =
        d.WinWindRosePageOpen = false;
  }
  // The text-notes page stays open only while FUNCTIONS is open.
  if (!d.FuncMenuOpen) d.FuncTextNotesPageOpen = false;
}

// Style 0 "2nd", "3rd", "4th" …; style 1 with " Traffic window".
std::string TowerWindowTitle(int number, int style) {
  // Numbering starts at 2: 2 gives "2nd", 3 gives "3rd", and any other number gets "th", so 4
  // gives "4th".
  std::string title = number == 2 ? "2nd" : number == 3 ? "3rd" : fmt::format("{}th", number);
  if (style == 1) title += " Traffic window";
  return title;
}

class TopBarMenus {
 public:
  TopBarMenus(HDC dc, CAXscreen& display, WindowDrawingSet& set, int menuTop)
      : dc_(dc), d_(display), look_(TopBarMenuLook(display, set)), top_(menuTop) {}

  void DrawWindowMenu() {
    // This must run before the approach-path page is drawn, because it sets pathWidth_. An empty
    // list closes that page.
    const std::vector<int> paths = ApproachPathList();
    if (paths.empty()) d_.WinApproachPathPageOpen = false;
    const int towers = static_cast<int>(d_.TowerWindows.size());
    const int approaches = static_cast<int>(d_.ApproachWindows.size());
    // Starts 22 scaled px plus 10 small menu characters from the radar area's left; FUNCTIONS adds
    // 8 more.
    const int left =
        gInteraction.RadarArea.left + look_.Pixels(22) + ScaledPixels(10 * gInteraction.MenuSmallCharWidth);
    // One row per tower and approach window, plus nine further rows.
    const RECT area{left, top_, left + look_.Chars(23), top_ + (towers + approaches + 9) * H() + look_.Stroke() + 2};
    std::vector<MenuEntry> rows;
    for (int i = 0; i < towers; ++i) {
      rows.push_back(
          MenuItem(TowerWindowTitle(i + 2, d_.DisplayStyle), fmt::format("{}{}", TowerWindowEntryPrefix, i + 2))
              .Tick(d_.TowerWindows[static_cast<std::size_t>(i)].Open));
    }
    for (int i = 0; i < approaches; ++i) {
      // A single approach window is labelled "APP"; with several they are "APP1", "APP2" and so
      // on.
      rows.push_back(MenuItem(approaches == 1 ? std::string("APP") : fmt::format("APP{}", i + 1),
                              fmt::format("{}{}", ApproachWindowEntryPrefix, i + 1))
                         .Tick(d_.ApproachWindows[static_cast<std::size_t>(i)].Open));
    }
    // The fixed rows follow the per-window rows, so their positions shift with the window counts.
    for (MenuEntry& row : MenuEntriesOf(WindowMenuRows(), View())) rows.push_back(std::move(row));
    DrawMenu(d_, dc_, look_, PlainMenuPanel(look_, area, 3.0), rows);

    // Submenus overlap the menu's right border by one pixel.
    const int subLeft = area.right - 1;
    const int windows = towers + approaches;
    // Each submenu's row index is offset by the per-window rows, so it opens level with its fixed
    // row: approach paths at +0, inbound +1, departure timers +2, lists +3, wind roses +8.
    if (d_.WinApproachPathPageOpen) DrawApproachPathPage(subLeft, windows, paths);
    if (d_.WinInboundPageOpen) DrawRunwayEndPage(subLeft, windows + 1, d_.InboundWindows, InboundWindowIdBase);
    if (d_.WinDepTimerPageOpen) DrawRunwayEndPage(subLeft, windows + 2, d_.OutboundWindows, OutboundWindowIdBase);
    if (d_.WinListsPageOpen) DrawListsPage(subLeft, windows + 3);
    if (d_.WinWindRosePageOpen) DrawWindRosePage(subLeft, windows + 8);
  }

  void DrawFunctionsMenu() {
    const double small = gInteraction.MenuSmallCharWidth;
    const int left =
        gInteraction.RadarArea.left + look_.Pixels(22) + ScaledPixels(10 * small) + ScaledPixels(8 * small);
    const RECT area{left, top_, left + look_.Chars(17), top_ + 3 * H() + look_.Stroke() + 2};
    DrawMenu(d_, dc_, look_, PlainMenuPanel(look_, area), MenuEntriesOf(FunctionsMenuRows(), View()));
    if (!d_.FuncTextNotesPageOpen) return;
    const int subLeft = area.right - 1;
    // The text-notes page opens level with the menu's second row.
    const int top = top_ + H() + 1;
    DrawMenu(d_, dc_, look_,
             PlainMenuPanel(look_, RECT{subLeft, top, subLeft + look_.Chars(12), top + 3 * H() + look_.Stroke() + 2}),
             MenuEntriesOf(TextNotesPageRows(), View()));
  }

  void DrawDevMenu() {
    // The right edge, 20 scaled px plus half a character from the radar area's right, matches the
    // DEV opener's right end in the top bar.
    const int right = gInteraction.RadarArea.right - look_.Pixels(20) + look_.Chars(0.5);
    const RECT area{right - look_.Chars(19), top_, right, top_ + 3 * H() + look_.Stroke() + 2};
    DrawMenu(d_, dc_, look_, PlainMenuPanel(look_, area), MenuEntriesOf(DevMenuRows(), View()));
  }

 private:
  int H() const { return look_.RowHeight(); }
  TopBarMenuView View() const { return {d_, look_}; }

  // The approach paths of the current airport, by their index.
  std::vector<int> ApproachPathList() {
    std::vector<int> list;
    const std::string& airport = gSettings.CurrentViewSettings.AirportIcao;
    pathWidth_ = 7;
    for (std::size_t i = 0; i < d_.ApproachPathWindows.size(); ++i) {
      const ApproachPath& path = d_.ApproachPathWindows[i];
      if (path.airport != airport) continue;
      list.push_back(static_cast<int>(i));
      // The width is the longest runway name plus 4 characters, and never less than 7.
      pathWidth_ = std::max(pathWidth_, static_cast<int>(path.runway.size()) + 4);
    }
    return list;
  }

  // A WINDOW submenu level with row `k` of the WINDOW menu, `rows` rows high.
  MenuPanel Page(int left, int k, double widthChars, int rows) const {
    // The top of row k plus one pixel, so the submenu lines up with that row of the WINDOW menu.
    const int top = top_ + k * H() + 1;
    return PlainMenuPanel(look_, RECT{left, top, left + look_.Chars(widthChars), top + rows * H() + look_.Stroke() + 2},
                          3.0);
  }

  // A family submenu; "N/A" and nothing to click when it has no window.
  void DrawFamilyPage(const MenuPanel& panel, const std::vector<MenuEntry>& rows) {
    // An empty family shows only "N/A", with no row registered for clicks.
    if (!rows.empty()) return DrawMenu(d_, dc_, look_, panel, rows);
    DrawMenuPanel(d_, dc_, look_, panel.Area);
    TextOutA(dc_, panel.TextX, panel.FirstBaseline, "N/A");
  }

  void DrawApproachPathPage(int left, int k, const std::vector<int>& paths) {
    std::vector<MenuEntry> rows;
    for (int index : paths) {
      const ApproachPath& path = d_.ApproachPathWindows[static_cast<std::size_t>(index)];
      rows.push_back(MenuItem(path.runway, fmt::format("{}{}", OpenWindowEntryPrefix, ApproachPathWindowIdBase + index))
                         .Tick(path.windowOpen));
    }
    DrawMenu(d_, dc_, look_, Page(left, k, pathWidth_, static_cast<int>(rows.size())), rows);
  }

  void DrawRunwayEndPage(int left, int k, const std::map<std::string, RunwayEndWindow>& windows, int idBase) {
    std::vector<MenuEntry> rows;
    for (const auto& [designator, window] : windows) {
      rows.push_back(MenuItem(designator, fmt::format("{}{}", OpenWindowEntryPrefix, idBase + window.Index))
                         .Tick(window.Open || window.AutoOpen));
    }
    // At least one row high, so the "N/A" text fits when the family is empty.
    DrawFamilyPage(Page(left, k, 7, std::max(1, static_cast<int>(rows.size()))), rows);
  }

  void DrawListsPage(int left, int k) {
    DrawMenu(d_, dc_, look_, Page(left, k, 10, 3), MenuEntriesOf(WindowListsPageRows(), View()));
  }

  void DrawWindRosePage(int left, int k) {
    std::vector<MenuEntry> rows;
    for (std::size_t i = 0; i < d_.WindRoseWindows.size(); ++i) {
      const WindRoseWindow& rose = d_.WindRoseWindows[i];
      rows.push_back(MenuItem(rose.RunwayEnd,
                              fmt::format("{}{}", OpenWindowEntryPrefix, WindRoseWindowIdBase + static_cast<int>(i)))
                         .Tick(rose.AutoArrival || rose.AutoDeparture || rose.Open));
    }
    DrawFamilyPage(Page(left, k, 7, std::max(1, static_cast<int>(rows.size()))), rows);
  }

  HDC dc_;
  CAXscreen& d_;
  MenuLook look_;
  int top_;
  int pathWidth_ = 7;
};

}  // namespace

void DrawTopBarMenus(HDC dc, CAXscreen& display, WindowDrawingSet& set, int menuTop) {
  CloseWindowPagesOutOfPlace(display);
  TopBarMenus menus(dc, display, set, menuTop);
  if (display.WinMenuOpen) menus.DrawWindowMenu();
  if (display.FuncMenuOpen) menus.DrawFunctionsMenu();
  if (display.DevMenuOpen) menus.DrawDevMenu();
  // Leaves the thin background pen selected once the menus are done.
  SelectObject(dc, set.ThinBackgroundPen);
}
