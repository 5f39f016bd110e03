// The background picture of a display (phase 0): its maps, the text notes
// and the pictures of the inset windows; in phase 1
// a requested note placed at the cursor, and the outlines of the notes while
// the delete mode is on.
#include <string>

#include "display/airport_setup.h"
#include "display/refresh_parts.h"
#include "display/screen.h"
#include "interaction/windows/inset_pictures.h"
#include "interaction/interaction_state.h"
#include "maps/map_renderer.h"
#include "maps/projection.h"
#include "settings/settings_state.h"
#include "shared/geodesy.h"
#include "shared/host_ids.h"

namespace {

// The note font of the display, at the screen scale.
HFONT CreateNoteFont(const CAXscreen& d) {
  // The pixel height is the note font size times the screen GUI scale, and the other attributes
  // come from the display's note font. The caller owns the returned handle and must delete it
  // after selecting it out.
  const FontSpec& f = d.TextNotes_Font;
  return CreateFontA(ScaledPixels(f.size * gSettings.System_GUI_Scale_Screen), 0, 0, 0, f.weight, f.italic,
                     f.underline, f.strikeout, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH, f.face.c_str());
}

void DrawTextNotes(CAXscreen& d, HDC dc) {
  const std::vector<TextNote>& notes = gInteraction.TextNotes;
  // Returning before any GDI call means no font is created when there are no notes, and front()
  // below always has an element.
  if (notes.empty()) return;
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  HFONT font = CreateNoteFont(d);
  HFONT previousFont = SelectObject(dc, font);
  SetTextColor(dc, d.Color_Text_Notes);
  // With TA_TOP the y coordinate is the top of the text, so subtracting half the height centres
  // the text on its position; for example, with a height of 16 at pixel y 200 the text top is at
  // 192.
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  // Every note is placed with the height of the first.
  SIZE first{};
  GetTextExtentPoint32A(dc, notes.front().Text, &first);
  for (const TextNote& note : notes) {
    const POINT p = d.ConvertCoordFromPositionToPixel(note.Position);
    TextOutA(dc, p.x, p.y - first.cy / 2, note.Text);
  }
  // The old font goes back in first, because the created font must not be deleted while it is
  // selected.
  SelectObject(dc, previousFont);
  DeleteObject(font);
  SetBkMode(dc, previousMode);
}

}  // namespace

void RenderInsetPictures(CAXscreen& d) {
  const RECT& area = gInteraction.RadarArea;
  const int middle = (area.left + area.right) / 2;
  // The top-middle and the centre of the radar area are converted to positions. The negated
  // bearing between them gives the rotation that auto-rotating insets copy from the main view; for
  // example, a bearing of 30 gives a rotation of -30.
  const EuroScopePlugIn::CPosition top = d.ConvertCoordFromPixelToPosition(POINT{middle, area.top});
  const EuroScopePlugIn::CPosition centre =
      d.ConvertCoordFromPixelToPosition(POINT{middle, (area.top + area.bottom) / 2});
  const double rotation = -InitialBearing(centre, top, true);
  for (DisplayWindow& w : d.ApproachWindows) {
    // Windows being panned or resized keep their last picture, and the inset drawing shifts that
    // picture until the drag ends.
    if (!w.Open || w.Panning || w.Resizing) continue;
    if (w.AutoRotation) w.Rotation = rotation;
    SizeInsetWindow(w, true);
    // Each window renders into its own slot of InsetMapPixels, which is indexed by the kind base
    // plus the window number, so approach and tower windows never share a slot.
    RenderApproachWindow(d, d, w, &d.InsetMapPixels[DrawingKindApproachBase + w.Number]);
  }
  for (DisplayWindow& w : d.TowerWindows) {
    if (!w.Open || w.Panning || w.Resizing) continue;
    if (w.AutoRotation) w.Rotation = rotation;
    SizeInsetWindow(w, false);
    RenderTowerWindow(d, d, w, &d.InsetMapPixels[DrawingKindTowerBase + w.Number]);
  }
}

void DrawBackgroundProducts(CAXscreen& display, HDC dc) {
  const bool ground = ReadDisplayAirportItem(display).Ground;
  // The maps are drawn first so the notes lie on top of them; inset pictures are rendered only
  // when the airport item is in ground mode.
  DrawMaps(display, display, ground, dc, 0, gInteraction.RadarArea, 0, 0, &display.BackgroundMapPixels);
  DrawTextNotes(display, dc);
  if (ground) RenderInsetPictures(display);
}

void HandleTextNotes(CAXscreen& display, HDC dc) {
  InteractionState& ui = gInteraction;
  if (ui.NoteCreateRequest) {
    // A pending request becomes a note at the cursor position with the pending text. Clearing the
    // flag at once makes sure it is added only once. The map refresh lets the phase-0 picture
    // include the new note.
    ui.TextNotes.emplace_back(display.ConvertCoordFromPixelToPosition(ui.CursorPoint), ui.PendingNoteText);
    ui.NoteCreateRequest = false;
    display.RefreshMapContent();
  }
  if (!ui.NoteDeleteMode) return;
  HFONT font = CreateNoteFont(display);
  HPEN pen = CreatePen(PS_SOLID, 1, display.Color_Text_Notes);
  HFONT previousFont = SelectObject(dc, font);
  HPEN previousPen = SelectObject(dc, pen);
  for (std::size_t i = 0; i < ui.TextNotes.size(); ++i) {
    const TextNote& note = ui.TextNotes[i];
    SIZE size{};
    GetTextExtentPoint32A(dc, note.Text, &size);
    const POINT p = display.ConvertCoordFromPositionToPixel(note.Position);
    // The half sizes centre the box on the note. For text 40 by 14 at (100,50), w=20 and h=7, so
    // the outline runs from x 78 to 121 and y 43 to 57, and the hit rectangle from x 80 to 120.
    const int w = size.cx / 2;
    const int h = size.cy / 2;
    const POINT outline[] = {{p.x - w - 2, p.y - h}, {p.x + w + 1, p.y - h}, {p.x + w + 1, p.y + h},
                             {p.x - w - 2, p.y + h}, {p.x - w - 2, p.y - h}};
    // Five points, with the last one repeating the first, close the rectangle.
    Polyline(dc, outline, 5);
    // Each screen object is named by the note's index in TextNotes, so a click finds the note by
    // its position in the list.
    display.AddScreenObject(NoteObjectType, std::to_string(i).c_str(), RECT{p.x - w, p.y - h, p.x + w, p.y + h}, false,
                            "");
  }
  // Font and pen are selected back before they are deleted, since selected objects must not be
  // deleted.
  SelectObject(dc, previousFont);
  SelectObject(dc, previousPen);
  DeleteObject(font);
  DeleteObject(pen);
}
