/*
 * Lays out and draws the menus. MenuLook turns pixel and character multiples into scaled integers.
 * The panel builders derive the first row, baseline, text x and tick x from the panel rectangle.
 * DrawMenu draws the panel and then each entry one row height lower, registering the panel and
 * every enabled entry with the host as screen objects. The edit helpers open the host's popup edit
 * at a rectangle derived from the clicked entry, and the format helpers give menus and edits the
 * same number texts.
 */
#include "interaction/menus/menu_engine.h"

#include <fmt/format.h>

#include <cmath>

#include "maps/symbol_programs.h"
#include "settings/display_windows.h"

// Each multiple is scaled and converted on its own; for example, Pixels(12) at S = 1.25 passes
// 15.0 to ScaledPixels.
int MenuLook::Pixels(double k) const { return ScaledPixels(k * Scale); }
int MenuLook::Chars(double k) const { return ScaledPixels(k * CharWidth); }
int MenuLook::RowHeight() const { return Pixels(15); }
int MenuLook::Stroke() const { return Pixels(1); }

MenuEntry MenuHeading(std::string text) {
  MenuEntry entry;
  entry.Text = std::move(text);
  return entry;
}

MenuEntry MenuItem(std::string text, std::string id) {
  MenuEntry entry;
  entry.Text = std::move(text);
  entry.Id = std::move(id);
  return entry;
}

MenuPanel PlainMenuPanel(const MenuLook& look, RECT area, double textChars) {
  MenuPanel panel;
  panel.Area = area;
  // The row is inset one pixel from the panel and is H + s high, while DrawMenuEntries steps by H,
  // so neighbouring rows overlap by s. At S = 1 the first row spans top+1 to top+17 and the next
  // top+16 to top+32.
  panel.FirstRow = {area.left + 1, area.top + 1, area.right - 1, area.top + 1 + look.RowHeight() + look.Stroke()};
  panel.FirstBaseline = area.top + look.Pixels(12) + 1;
  panel.TextX = area.left + look.Chars(textChars);
  TickBeforeText(look, panel);
  return panel;
}

MenuPanel ValueMenuPanel(const MenuLook& look, RECT area, double textChars) {
  MenuPanel panel;
  panel.Area = area;
  // At S = 1 the first row spans top+3 to top+18 and the first baseline is top+15.
  const int top = area.top + look.Pixels(2) + 1;
  panel.FirstRow = {area.left + 1, top, area.right - 1, top + look.RowHeight()};
  panel.FirstBaseline = area.top + look.Pixels(14) + 1;
  panel.TextX = area.left + look.Chars(textChars);
  panel.TickX = panel.TextX + look.Chars(2.5);
  return panel;
}

void TickBeforeText(const MenuLook& look, MenuPanel& panel) { panel.TickX = panel.TextX - look.Chars(1.5); }

int ValueBoxRight(const MenuLook& look, const MenuPanel& panel) { return panel.FirstRow.right - look.Chars(0.5); }

void NarrowToValueBoxes(const MenuLook& look, MenuPanel& panel, double fromChars) {
  // Narrows only the highlight and click rectangle; the text x stays at TextX.
  panel.EntrySpan = std::pair{panel.TextX + look.Chars(fromChars), ValueBoxRight(look, panel)};
}

void DrawMenuPanel(EuroScopePlugIn::CRadarScreen& screen, HDC dc, const MenuLook& look, RECT area) {
  SelectObject(dc, look.PanelPen);
  SelectObject(dc, look.PanelBrush);
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
  if (look.DisplayStyle == 0) DrawEdge(dc, &area, BDR_RAISEDOUTER, BF_RECT);
  // Copied into a std::string because a string_view need not end in a null, and AddScreenObject
  // takes a C string.
  const std::string id(look.PanelId);
  screen.AddScreenObject(look.PanelType, id.c_str(), area, false, "");
}

namespace {

// The row of the entry, highlighted: raised in style 0 while the pointer is
// on it or its submenu is open, filled in style 1 while the pointer is on it.
void DrawHighlight(HDC dc, const MenuLook& look, const MenuEntry& entry, RECT row) {
  // Headings never get here, because DrawEntry returns before highlighting an entry with an empty
  // id.
  const bool hovered = look.MouseOverId == entry.Id;
  if (look.DisplayStyle == 0) {
    if (hovered || (entry.Submenu && entry.SubmenuOpen)) DrawEdge(dc, &row, BDR_RAISEDOUTER, BF_RECT);
  } else if (hovered) {
    FillRect(dc, &row, look.HighlightBrush);
  }
}

// The highlight is drawn before the text so that a style-1 fill does not cover it. The value box
// edge is drawn before the entry is registered.
void DrawEntry(EuroScopePlugIn::CRadarScreen& screen, HDC dc, const MenuLook& look, const MenuPanel& panel,
               const MenuEntry& entry, RECT row, int baseline) {
  const int textX = panel.TextX + entry.Indent;
  const bool grey = entry.Disabled || entry.Grey;
  // A heading gets only its text: no row, highlight, object, tick or value.
  if (entry.Id.empty()) {
    SetTextColor(dc, grey ? look.Foreground2 : look.Foreground);
    TextOutA(dc, textX, baseline, entry.Text);
    return;
  }
  if (panel.EntrySpan) {
    row.left = panel.EntrySpan->first;
    row.right = panel.EntrySpan->second;
  }
  DrawHighlight(dc, look, entry, row);
  RECT box{};
  if (entry.Value) {
    const int right = ValueBoxRight(look, panel);
    // At C = 8 a 4-character box spans 32 pixels left of the value boxes' right edge, from s - 1
    // below the row top to s + 1 below the baseline.
    box = {right - look.Chars(entry.ValueBoxChars), row.top + look.Stroke() - 1, right, baseline + look.Stroke() + 1};
    DrawEdge(dc, &box, BDR_SUNKENINNER, BF_RECT);
  }
  // Disabled entries get no object, so clicks on them never reach a handler; grey entries still
  // do.
  if (!entry.Disabled) {
    screen.AddScreenObject(entry.ObjectType != 0 ? entry.ObjectType : look.EntryType, entry.Id.c_str(), row, false, "");
  }
  if (entry.Ticked) DrawTick(dc, grey ? look.GreyTickPen : look.TickPen, panel.TickX, baseline, look.Scale);
  SetTextColor(dc, grey ? look.Foreground2 : look.Foreground);
  TextOutA(dc, textX, baseline, entry.Text);
  // Uses the row after any EntrySpan narrowing, so the arrow sits 2 characters inside the narrowed
  // right edge.
  if (entry.Submenu) TextOutA(dc, row.right - look.Chars(2), baseline, ">");
  if (entry.Value) {
    SetTextColor(dc, grey || entry.ValueGrey ? look.Foreground2 : look.Foreground);
    TextOutA(dc, box.left + look.Chars(0.5), baseline, *entry.Value);
  }
}

}  // namespace

// Every entry, headings included, takes one row height. Entries may leave the text colour grey, so
// it is reset at the end.
void DrawMenuEntries(EuroScopePlugIn::CRadarScreen& screen, HDC dc, const MenuLook& look, const MenuPanel& panel,
                     std::span<const MenuEntry> entries) {
  RECT row = panel.FirstRow;
  int baseline = panel.FirstBaseline;
  const int step = look.RowHeight();
  for (const MenuEntry& entry : entries) {
    DrawEntry(screen, dc, look, panel, entry, row, baseline);
    OffsetRect(&row, 0, step);
    baseline += step;
  }
  SetTextColor(dc, look.Foreground);
}

// The panel comes first so the entries draw on top of its fill.
void DrawMenu(EuroScopePlugIn::CRadarScreen& screen, HDC dc, const MenuLook& look, const MenuPanel& panel,
              std::span<const MenuEntry> entries) {
  DrawMenuPanel(screen, dc, look, panel.Area);
  DrawMenuEntries(screen, dc, look, panel, entries);
}

// At C = 8 with shiftChars -0.5, an entry right edge of 200 becomes int(-4.0) = -4 pixels lower,
// 196, and the left edge is 196 - 32 = 164.
RECT MenuEditArea(RECT entry, double charWidth, double shiftChars) {
  const int right = entry.right + ScaledPixels(charWidth * shiftChars);
  return {right - ScaledPixels(charWidth * 4.0), entry.top + 1, right, entry.bottom - 2};
}

void OpenMenuEdit(EuroScopePlugIn::CRadarScreen& screen, RECT entry, double charWidth, int functionId,
                  const std::string& text, double shiftChars) {
  // Without a plug-in object no edit opens and nothing reports it.
  EuroScopePlugIn::CPlugIn* plugin = screen.GetPlugIn();
  if (!plugin) return;
  plugin->OpenPopupEdit(MenuEditArea(entry, charWidth, shiftChars), functionId, text.c_str());
}

// Pads to width 3, so 7 becomes "  7".
std::string MenuCountText(int value) { return fmt::format("{:3d}", value); }
std::string MenuEditText(int value) { return fmt::format("{:d}", value); }
// std::lround rounds halves away from zero, so 3450 feet gives 34.5, then 35 and "035", and -50
// gives -1 and "-01".
std::string MenuHundredsOfFeet(int feet) { return fmt::format("{:03d}", std::lround(feet / 100.0)); }
