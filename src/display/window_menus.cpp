// Phase 3, last: the right-click menu of an APP, TSW or approach-path
// window, beside the point where it was opened and kept inside the radar
// area, with its Display, Labels and Raw Video submenus. The menu engine
// draws the panels and entries; the entries are registered under the menu's
// owner id, the Labels entries under the SETTINGS menu's type and ids.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "display/drawing_objects.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/interaction_state.h"
#include "interaction/menus/label_fields_menu.h"
#include "interaction/menus/menu_engine.h"
#include "interaction/menus/window_menu_clicks.h"
#include "maps/map_store.h"
#include "settings/settings_state.h"
#include "shared/host_ids.h"
#include "shared/state.h"

namespace {

// The open menu: its window's family, its object type and the index of its
// window in the family.
struct OpenMenu {
  WindowFamily Kind;
  int Owner;
  std::size_t Index;
};

// Whether the window of the menu still exists.
bool WindowExists(const CAXscreen& d, const OpenMenu& menu) {
  switch (menu.Kind) {
    case WindowFamily::ApproachInset: return menu.Index < d.ApproachWindows.size();
    case WindowFamily::TowerInset: return menu.Index < d.TowerWindows.size();
    case WindowFamily::ApproachPath: return menu.Index < d.ApproachPathWindows.size();
    default: return false;
  }
}

// Moves `area` (its size kept) up and left into the radar area, never past
// its top or left edge.
void KeepInside(RECT& area, const RECT& radar) {
  const int height = area.bottom - area.top;
  const int width = area.right - area.left;
  if (area.bottom > radar.bottom) {
    area.top = std::max<LONG>(radar.bottom - height, static_cast<int>(radar.top));
    area.bottom = area.top + height;
  }
  if (area.right > radar.right) {
    area.left = std::max<LONG>(radar.right - width, static_cast<int>(radar.left));
    area.right = area.left + width;
  }
}

class WindowMenuDrawing {
 public:
  WindowMenuDrawing(HDC dc, CAXscreen& display, WindowDrawingSet& set, const OpenMenu& menu)
      : dc_(dc), d_(display), menu_(menu), radar_(gInteraction.RadarArea) {
    const double sw = gSettings.System_GUI_Scale_Windows;
    look_.Scale = sw;
    look_.CharWidth = gInteraction.WindowCharWidth;
    look_.DisplayStyle = display.DisplayStyle;
    look_.EntryType = menu.Owner;
    look_.PanelType = menu.Owner;
    look_.PanelId = WindowMenuPanelId;
    look_.MouseOverId = gInteraction.MouseOverId;
    look_.PanelPen = set.ThinBackgroundPen;
    look_.PanelBrush = set.BackgroundBrush;
    look_.HighlightBrush = set.SelectedItemBrush;
    look_.TickPen = set.WindowForegroundPen;
    look_.GreyTickPen = set.WindowForeground2Pen;
    look_.Foreground = display.Color_WForeground;
    look_.Foreground2 = display.Color_WForeground2;
    SelectObject(dc, set.WindowFont);
    SetTextColor(dc, display.Color_WForeground);
  }

  void Draw() {
    DrawMain();
    InteractionState& ui = gInteraction;
    if (ui.DisplaySubmenuOpen) DrawDisplaySubmenu();
    if (ui.LabelsSubmenuOpen) DrawLabelsSubmenu();
    if (ui.RawVideoSubmenuOpen) DrawRawVideoSubmenu();
    SetTextColor(dc_, d_.Color_WForeground);
  }

 private:
  int H() const { return look_.RowHeight(); }
  WindowMenuView View() const { return {d_, look_, menu_.Index}; }

  void DrawMain() {
    POINT& pos = gInteraction.WindowMenuPos;
    const double rows = menu_.Kind == WindowFamily::TowerInset      ? 5.5
                        : menu_.Kind == WindowFamily::ApproachInset ? 4.5
                                                                    : 3.5;
    RECT area;
    area.top = std::max<LONG>(pos.y - H() / 2, static_cast<int>(radar_.top));
    area.bottom = area.top + static_cast<int>(std::lround(H() * rows)) + look_.Stroke() + 2;
    area.left = std::max<LONG>(pos.x - look_.Chars(6.5), static_cast<int>(radar_.left));
    area.right = area.left + look_.Chars(13);
    KeepInside(area, radar_);
    pos = POINT{area.left + look_.Chars(6.5), area.top + H() / 2};
    main_ = area;

    MenuPanel panel = PlainMenuPanel(look_, area);
    DrawMenuPanel(d_, dc_, look_, area);
    // Title and a line of dashes, centred.
    const RECT& row = panel.FirstRow;
    SetTextAlign(dc_, TA_BASELINE | TA_CENTER);
    SetTextColor(dc_, d_.Color_WForeground);
    const int middle = (row.left + row.right) / 2;
    int baseline = panel.FirstBaseline;
    TextOutA(dc_, middle, baseline, Title());
    baseline += static_cast<int>(std::lround(0.6 * H()));
    TextOutA(dc_, middle, baseline, "-----------");
    SetTextAlign(dc_, TA_BASELINE | TA_LEFT);

    OffsetRect(&panel.FirstRow, 0, static_cast<int>(std::lround(1.5 * H())));
    panel.FirstBaseline = baseline + static_cast<int>(std::lround(0.9 * H()));
    DrawMenuEntries(d_, dc_, look_, panel, MenuEntriesOf(WindowMenuMainRows(menu_.Kind), View()));
  }

  std::string Title() const {
    const int number = static_cast<int>(menu_.Index);
    switch (menu_.Kind) {
      case WindowFamily::TowerInset:
        return fmt::format(fmt::runtime(d_.DisplayStyle == 0 ? "TSW{:d}" : "CTR({:d})"), number + 2);
      case WindowFamily::ApproachInset:
        if (d_.ApproachWindows.size() == 1) return "APP";
        return fmt::format(fmt::runtime(d_.DisplayStyle == 0 ? "APP{:d}" : "APP({:d})"), number + 1);
      default: return "App Path";
    }
  }

  // A submenu beside the entry that opened it (k rows below the menu's
  // top), on the left of the menu where the right side has no room.
  RECT SubmenuArea(double k, int width, int height) const {
    RECT area;
    area.left = main_.right - 1;
    area.top = gInteraction.WindowMenuPos.y - H() / 2 + static_cast<int>(std::lround(k * H()));
    area.right = area.left + width;
    area.bottom = area.top + height;
    if (area.bottom > radar_.bottom) {
      area.top = std::max<LONG>(radar_.bottom - height, static_cast<int>(radar_.top));
      area.bottom = area.top + height;
    }
    if (area.right > radar_.right) {
      area.left = std::max<LONG>(main_.left + 1 - width, static_cast<int>(radar_.left));
      area.right = area.left + width;
    }
    return area;
  }

  int SubmenuHeight(int lines) const { return lines * H() + look_.Pixels(6); }

  void DrawDisplaySubmenu() {
    const bool tower = menu_.Kind == WindowFamily::TowerInset;
    const int lines = tower ? 13 : menu_.Kind == WindowFamily::ApproachInset ? 7 : 3;
    const RECT area = SubmenuArea(1.5, look_.Chars(tower ? 20 : 18), SubmenuHeight(lines));
    DrawMenuPanel(d_, dc_, look_, area);
    if (!WindowExists(d_, menu_)) {
      gInteraction.DisplaySubmenuOpen = false;
      return;
    }
    MenuPanel panel = ValueMenuPanel(look_, area);
    NarrowToValueBoxes(look_, panel, 1.5);
    if (tower) panel.TickX = panel.TextX + look_.Chars(2.5);
    DrawMenuEntries(d_, dc_, look_, panel, MenuEntriesOf(WindowMenuDisplayRows(menu_.Kind), View()));
  }

  void DrawLabelsSubmenu() {
    // Per menu kind (approach, tower, approach path): the label kind's
    // entry ids and flag, its layouts and its default offset.
    struct LabelsKind {
      std::string_view Ids;
      int Flag;
      int Layout;
      int Offsets;
    };
    static constexpr LabelsKind Approach{"App", LabelKindApp, LayoutKindApp, ApproachOffsets};
    static constexpr LabelsKind Tower{"Gnd", LabelKindGnd, LayoutKindGnd, GroundOffsets};
    static constexpr LabelsKind ApproachPathKind{"Apw", LabelKindApw, LayoutKindApw, ApproachPathOffsets};
    const LabelsKind& kind = menu_.Kind == WindowFamily::ApproachInset ? Approach
                             : menu_.Kind == WindowFamily::TowerInset  ? Tower
                                                                       : ApproachPathKind;
    LabelsPageView page;
    page.Kind = kind.Ids;
    page.FlagKind = kind.Flag;
    const int layoutKind = kind.Layout;
    const int offsets = kind.Offsets;
    const std::vector<LabelFieldCode> fields = LabelMenuFields(d_, layoutKind);
    const RECT area =
        SubmenuArea(2.5, look_.Chars(11), SubmenuHeight(static_cast<int>(fields.size()) + 4));
    DrawMenuPanel(d_, dc_, look_, area);
    if (menu_.Kind == WindowFamily::TowerInset && !WindowExists(d_, menu_)) {
      gInteraction.LabelsSubmenuOpen = false;
      return;
    }
    // The labels are drawn with their offsets at the track scale in every
    // kind of window; the page shows them so.
    const double scale = gSettings.System_GUI_Scale_Tracks;
    const LabelOffset& offset = d_.LabelOffsets[static_cast<std::size_t>(offsets)];
    page.X = ScaledPixels(offset.dx * scale);
    page.Y = ScaledPixels(offset.dy * scale);
    page.Grey = menu_.Kind == WindowFamily::TowerInset && !d_.TowerWindows[menu_.Index].ShowTraffic;
    MenuPanel panel = ValueMenuPanel(look_, area);
    NarrowToValueBoxes(look_, panel, 1.5);
    // The entries are the SETTINGS menu's: type 15, answered by the top bar.
    std::vector<MenuEntry> entries = LabelsPageEntries(d_, look_, fields, page);
    for (MenuEntry& entry : entries) entry.ObjectType = TopBarObjectType;
    DrawMenuEntries(d_, dc_, look_, panel, entries);
  }

  void DrawRawVideoSubmenu() {
    if (!WindowRawVideoOffered(d_) || !WindowExists(d_, menu_)) {
      gInteraction.RawVideoSubmenuOpen = false;
      return;
    }
    const RECT area = SubmenuArea(3.5, look_.Chars(19), SubmenuHeight(4));
    MenuPanel panel = ValueMenuPanel(look_, area, 3.0);
    TickBeforeText(look_, panel);
    NarrowToValueBoxes(look_, panel, -0.5);
    DrawMenu(d_, dc_, look_, panel, MenuEntriesOf(WindowMenuRawVideoRows(), View()));
  }

  HDC dc_;
  CAXscreen& d_;
  const OpenMenu menu_;
  const RECT radar_;
  MenuLook look_;
  RECT main_{};
};

}  // namespace

void DrawWindowMenus(HDC dc, CAXscreen& display, WindowDrawingSet& set) {
  InteractionState& ui = gInteraction;
  const int owner = ui.WindowMenuOwner;
  const std::optional<WindowObject> open = DecodeWindowObject(owner);
  if (!open || open->Part != WindowPart::Menu) {
    ui.DisplaySubmenuOpen = ui.LabelsSubmenuOpen = ui.RawVideoSubmenuOpen = false;
    return;
  }
  const OpenMenu menu{open->Family, owner, static_cast<std::size_t>(open->Index)};
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  WindowMenuDrawing(dc, display, set, menu).Draw();
  SetBkMode(dc, previousMode);
}
