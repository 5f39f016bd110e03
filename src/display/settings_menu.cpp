// The SETTINGS menu of the top bar: Display, Labels, Lists (with its seven
// pages) and Raw Video, each a submenu beside the main menu showing the
// display's own copies of the settings. Its rows, and what clicks on them
// do, are in interaction/menus/top_bar_clicks.cpp.
#include <string>
#include <vector>

#include "display/refresh_parts.h"
#include "display/screen.h"
#include "display/top_bar_menus.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/label_fields_menu.h"
#include "interaction/menus/list_settings_pages.h"
#include "interaction/menus/top_bar_clicks.h"
#include "settings/settings_state.h"
#include "shared/state.h"

namespace {

// A submenu may be open only inside the open menu, a list page only inside
// the open Lists submenu, and Lists and Raw Video only where they are offered.
void ClosePagesOutOfPlace(CAXscreen& d) {
  if (!d.SetMenuOpen) {
    d.SetDisplayPageOpen = d.SetLabelsPageOpen = d.SetListsPageOpen = d.SetRawVideoPageOpen = false;
    d.SetListsPage = 0;
  }
  if (!d.SetListsPageOpen) d.SetListsPage = 0;
  if (d.SetListsPageOpen && !gInteraction.GroundModeActive) d.SetListsPageOpen = false;
  if (d.SetRawVideoPageOpen && !SettingsRawVideoOffered(d)) d.SetRawVideoPageOpen = false;
}

class SettingsMenu {
 public:
  SettingsMenu(HDC dc, CAXscreen& display, WindowDrawingSet& set, int menuTop)
      : dc_(dc), d_(display), look_(TopBarMenuLook(display, set)), top_(menuTop) {}

  void Draw() {
    const int left = gInteraction.RadarArea.left + look_.Pixels(22);
    const RECT main{left, top_, left + look_.Chars(13), top_ + 4 * H() + look_.Stroke() + 2};
    DrawMenu(d_, dc_, look_, PlainMenuPanel(look_, main), MenuEntriesOf(SettingsMenuRows(), View()));
    subLeft_ = main.right - 1;
    if (d_.SetDisplayPageOpen) DrawDisplayPage();
    if (d_.SetLabelsPageOpen) DrawLabelsPage();
    if (d_.SetListsPageOpen) DrawListsPages();
    if (d_.SetRawVideoPageOpen) DrawRawVideoPage();
  }

 private:
  int H() const { return look_.RowHeight(); }
  TopBarMenuView View() const { return {d_, look_}; }

  // A value submenu `rows` lines high whose top is level with row `k` of
  // the menu it opens from; its entry rows run from 1.5 C to the boxes.
  MenuPanel ValuePage(int left, int k, double widthChars, int rows) const {
    const int top = top_ + k * H() + 1;
    MenuPanel panel =
        ValueMenuPanel(look_, RECT{left, top, left + look_.Chars(widthChars), top + rows * H() + look_.Pixels(6)});
    NarrowToValueBoxes(look_, panel, 1.5);
    return panel;
  }

  void DrawDisplayPage() {
    const bool ground = gInteraction.GroundModeActive;
    const bool tower = gInteraction.TowerModeActive && !ground;
    const MenuPanel panel = ValuePage(subLeft_, 0, ground ? 20 : 18, ground ? 13 : 6);
    const std::vector<MenuEntry> entries = ground  ? MenuEntriesOf(GroundDisplayPageRows(), View())
                                           : tower ? MenuEntriesOf(TowerDisplayPageRows(), View())
                                                   : std::vector<MenuEntry>{};
    DrawMenu(d_, dc_, look_, panel, entries);
  }

  void DrawLabelsPage() {
    const bool ground = gInteraction.GroundModeActive;
    const bool tower = gInteraction.TowerModeActive && !ground;
    const std::vector<LabelFieldCode> fields = LabelMenuFields(d_, ground ? LayoutKindGnd : LayoutKindTwr);
    const MenuPanel panel = ValuePage(subLeft_, 1, 11, static_cast<int>(fields.size()) + 4);
    std::vector<MenuEntry> entries;
    if (ground || tower) {
      const LabelOffset offset = d_.LabelOffsets[ground ? 0 : 2];
      const double scale = gSettings.System_GUI_Scale_Tracks;
      const LabelsPageView page{ground ? "Gnd" : "Twr", ground ? LabelKindGnd : LabelKindTwr,
                                ScaledPixels(offset.dx * scale), ScaledPixels(offset.dy * scale),
                                ground && !d_.GroundLabel};
      entries = LabelsPageEntries(d_, look_, fields, page);
    }
    DrawMenu(d_, dc_, look_, panel, entries);
  }

  void DrawListsPages() {
    if (!gInteraction.GroundModeActive) return;
    const int top = top_ + 2 * H() + 1;
    const RECT area{subLeft_, top, subLeft_ + look_.Chars(13), top + 7 * H() + look_.Stroke() + 2};
    std::vector<MenuEntry> rows;
    int page = 0;
    for (const ListSettingsPage& p : ListSettingsPages()) {
      ++page;
      rows.push_back(MenuItem(std::string(p.Title), std::string(p.TabId)).OpensSubmenu(d_.SetListsPage == page));
    }
    DrawMenu(d_, dc_, look_, PlainMenuPanel(look_, area), rows);
    if (d_.SetListsPage >= 1 && d_.SetListsPage <= 7) DrawListsPage(area.right - 1, d_.SetListsPage);
  }

  void DrawListsPage(int left, int page) {
    const ListSettingsPage& p = ListSettingsPages()[static_cast<std::size_t>(page - 1)];
    const int at = look_.Chars(4);
    std::vector<MenuEntry> entries;
    if (!p.ItemsId.empty()) {
      entries.push_back(MenuHeading("Display------"));
      entries.push_back(MenuItem("Items", std::string(p.ItemsId)).At(at).WithValue(MenuCountText(d_.*p.Items)));
    }
    if (!p.Columns.empty()) entries.push_back(MenuHeading("Fields-------"));
    for (const ListColumnEntry& column : p.Columns)
      entries.push_back(MenuItem(std::string(column.Text), std::string(column.Id)).At(at).Tick(d_.*column.Flag));
    MenuPanel panel = ValuePage(left, page + 1, 15, static_cast<int>(entries.size()));
    // Without a count the rows end half a character inside the panel.
    if (p.ItemsId.empty()) panel.EntrySpan->second = panel.Area.right - look_.Chars(0.5);
    DrawMenu(d_, dc_, look_, panel, entries);
  }

  void DrawRawVideoPage() {
    const int top = top_ + 3 * H() + 1;
    MenuPanel panel =
        ValueMenuPanel(look_, RECT{subLeft_, top, subLeft_ + look_.Chars(19), top + 4 * H() + look_.Pixels(6)}, 3.0);
    TickBeforeText(look_, panel);
    NarrowToValueBoxes(look_, panel, -0.5);
    DrawMenu(d_, dc_, look_, panel, MenuEntriesOf(RawVideoPageRows(), View()));
  }

  HDC dc_;
  CAXscreen& d_;
  MenuLook look_;
  int top_;
  int subLeft_ = 0;
};

}  // namespace

void DrawSettingsMenu(HDC dc, CAXscreen& display, WindowDrawingSet& set, int menuTop) {
  ClosePagesOutOfPlace(display);
  if (!display.SetMenuOpen) return;
  SettingsMenu(dc, display, set, menuTop).Draw();
}
