// The menus of a display, drawn by one set of rules and answered by one kind
// of table: the top-bar menus (SETTINGS, WINDOW, FUNCTIONS, DEV) and the
// right-click menus of the inset windows. A menu is a panel with lines below
// each other; a line is a heading or an entry. An entry has a row (its
// highlight and its clickable rectangle), a text, and may show a submenu
// arrow, a tick or a number in a value box. The caller describes the lines as
// a list of MenuEntry and the panel as a MenuPanel; DrawMenu draws them and
// registers the panel and every enabled entry with the host.
//
// A menu whose lines do not depend on the data of the moment is described
// once as a table of MenuRow, which its drawing turns into MenuEntry lines
// and its click handler looks the clicked id up in. Click handlers use the
// popup-edit and number-format helpers below, so that every menu opens its
// edits at the same place and writes numbers the same way.
#pragma once

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"
#include "shared/host_ids.h"

// What the menus of one family share: their scale, font width, look, object
// types and drawing objects. The top-bar menus use the global-menu scale, the
// top bar's character width, top-bar entries and background panels; the
// window menus their own.
struct MenuLook {
  double Scale = 1.0;      // S: pixel sizes are int(k x S)
  double CharWidth = 0.0;  // C: columns are int(k x C)
  int DisplayStyle = 0;    // 0 classic raised edges, 1 flat with filled highlights
  int EntryType = TopBarObjectType;     // object type of the entries
  int PanelType = BackgroundObjectType;  // object type of the panels
  std::string_view PanelId;
  // The id of the object under the pointer; that entry is highlighted.
  std::string_view MouseOverId;
  HPEN PanelPen = nullptr;          // selected for every panel (1 pixel, background colour)
  HBRUSH PanelBrush = nullptr;      // fills every panel
  HBRUSH HighlightBrush = nullptr;  // style 1 highlight
  HPEN TickPen = nullptr;
  HPEN GreyTickPen = nullptr;
  COLORREF Foreground = 0;
  COLORREF Foreground2 = 0;  // disabled and greyed lines

  // int(k x S) and int(k x C), each truncated toward zero on its own.
  int Pixels(double k) const;
  int Chars(double k) const;
  // H: the entry height int(15 x S); s: int(S).
  int RowHeight() const;
  int Stroke() const;
};

// One line of a menu.
struct MenuEntry {
  std::string Text;
  // Empty for a heading: a text on a line of its own, with no row, highlight
  // or object.
  std::string Id;
  int Indent = 0;  // pixels right of the menu's text x
  // Drawn in Foreground2 and not registered.
  bool Disabled = false;
  // Text, value and tick in Foreground2 and the grey tick pen; still registered.
  bool Grey = false;
  // Draws ">"; in style 0 the row is raised also while the submenu is open.
  bool Submenu = false;
  bool SubmenuOpen = false;
  bool Ticked = false;
  // A value box with this text.
  std::optional<std::string> Value;
  int ValueBoxChars = 4;  // box width int(n x C)
  bool ValueGrey = false;
  // Object type of this entry; 0 for the look's EntryType.
  int ObjectType = 0;

  // Modifiers, so that a menu reads as a table of lines.
  MenuEntry At(int indent) && {
    Indent = indent;
    return std::move(*this);
  }
  MenuEntry DisabledIf(bool disabled) && {
    Disabled = disabled;
    return std::move(*this);
  }
  MenuEntry GreyIf(bool grey) && {
    Grey = grey;
    return std::move(*this);
  }
  MenuEntry OpensSubmenu(bool open) && {
    Submenu = true;
    SubmenuOpen = open;
    return std::move(*this);
  }
  MenuEntry Tick(bool ticked) && {
    Ticked = ticked;
    return std::move(*this);
  }
  MenuEntry WithValue(std::string value) && {
    Value = std::move(value);
    return std::move(*this);
  }
  MenuEntry OfType(int type) && {
    ObjectType = type;
    return std::move(*this);
  }
};

MenuEntry MenuHeading(std::string text);
MenuEntry MenuItem(std::string text, std::string id);

// Where a menu's lines go: the panel, the first line's row and baseline
// (each next line one entry height lower), the x of texts and ticks, and the
// span that entry rows are narrowed to.
struct MenuPanel {
  RECT Area{};
  RECT FirstRow{};
  int FirstBaseline = 0;
  int TextX = 0;
  int TickX = 0;
  // Left and right of every entry row when set (value menus).
  std::optional<std::pair<int, int>> EntrySpan;
};

// Plain menus: rows H + s high, overlapping by s; first baseline top +
// int(12 S) + 1; text x area.left + int(textChars x C), ticks int(1.5 C)
// left of it.
MenuPanel PlainMenuPanel(const MenuLook& look, RECT area, double textChars = 1.0);
// Value menus: rows H high from top + int(2 S) + 1; first baseline top +
// int(14 S) + 1; text x area.left + int(textChars x C), ticks at text x +
// int(2.5 C) (TickBeforeText moves them).
MenuPanel ValueMenuPanel(const MenuLook& look, RECT area, double textChars = 1.0);
// Ticks int(1.5 C) left of the text x.
void TickBeforeText(const MenuLook& look, MenuPanel& panel);
// Right edge of the value boxes: the full row's right - int(0.5 C).
int ValueBoxRight(const MenuLook& look, const MenuPanel& panel);
// Narrows the entry rows from text x + int(fromChars x C) to the value
// boxes' right edge.
void NarrowToValueBoxes(const MenuLook& look, MenuPanel& panel, double fromChars);

// The panel: filled and outlined with the look's pen and brush, raised in
// style 0, registered as a background object.
void DrawMenuPanel(EuroScopePlugIn::CRadarScreen& screen, HDC dc, const MenuLook& look, RECT area);
// The lines from the panel's first row down. A tick leaves its pen selected.
// The text colour is Foreground afterwards.
void DrawMenuEntries(EuroScopePlugIn::CRadarScreen& screen, HDC dc, const MenuLook& look, const MenuPanel& panel,
                     std::span<const MenuEntry> entries);
// Both.
void DrawMenu(EuroScopePlugIn::CRadarScreen& screen, HDC dc, const MenuLook& look, const MenuPanel& panel,
              std::span<const MenuEntry> entries);

// ---- Menus described once ----

// One line of a menu as its drawing and its click handling both read it:
// its text and the id its entry is registered under (none for a heading),
// how it looks in the state of the moment (tick, value, indent, greying …)
// and what a click on it does. Adding an entry to a menu is adding a row.
template <class Context, class View>
struct MenuRow {
  std::string_view Text;
  std::string_view Id;                      // empty for a heading
  void (*Run)(Context& context) = nullptr;  // the click on an entry
  MenuEntry (*Look)(MenuEntry entry, const View& view) = nullptr;
};

// The lines of `rows` as `view` shows them.
template <class Rows, class View>
std::vector<MenuEntry> MenuEntriesOf(const Rows& rows, const View& view) {
  std::vector<MenuEntry> entries;
  entries.reserve(std::size(rows));
  for (const auto& row : rows) {
    MenuEntry entry =
        row.Id.empty() ? MenuHeading(std::string(row.Text)) : MenuItem(std::string(row.Text), std::string(row.Id));
    entries.push_back(row.Look ? row.Look(std::move(entry), view) : std::move(entry));
  }
  return entries;
}

// `rows` have an entry of `id`.
template <class Rows>
bool HasMenuEntry(const Rows& rows, std::string_view id) {
  for (const auto& row : rows) {
    if (!row.Id.empty() && row.Id == id) return true;
  }
  return false;
}

// Runs the entry of `id`; false when `rows` have none.
template <class Rows, class Context>
bool RunMenuClick(const Rows& rows, std::string_view id, Context& context) {
  for (const auto& row : rows) {
    if (!row.Id.empty() && row.Id == id) {
      row.Run(context);
      return true;
    }
  }
  return false;
}

// The popup edit of a number: over the last four characters of the clicked
// entry's area (left = right - int(4 C), top + 1, bottom - 2), after moving
// the right edge by int(shiftChars x C).
RECT MenuEditArea(RECT entry, double charWidth, double shiftChars = 0.0);
// Opens the host's popup edit there with the start text; its answer comes
// back as display function `functionId`.
void OpenMenuEdit(EuroScopePlugIn::CRadarScreen& screen, RECT entry, double charWidth, int functionId,
                  const std::string& text, double shiftChars = 0.0);

// Number texts of the menus and their edits.
std::string MenuCountText(int value);      // "%3i"
std::string MenuEditText(int value);       // "%i"
std::string MenuHundredsOfFeet(int feet);  // "%03li" of the feet / 100 rounded, halves away from 0
