// What the display refresh and the mouse, keyboard and function-id handlers
// of the displays hand each other: the refresh writes the per-refresh
// values (radar area, cursor, mode, character widths), the handlers leave
// hover, drag, menu and note state and deferred tag functions for the next
// refresh. One instance, `gInteraction`; tests call ResetInteractionState().
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/types.h"
#include "settings/display_windows.h"

struct InteractionState {
  // ---- Written by the refresh ----
  // The display's radar area, its bottom taken down to the chat area's.
  RECT RadarArea{};
  // The cursor in client coordinates of the window under it (phase 1).
  POINT CursorPoint{};
  // The wheel target that the window under the cursor offers (set while
  // phase 3 draws; 0 none).
  int HoverKind = 0;
  // The display of the last phase 1 has "GroundMode", has "TowerMode",
  // has neither; and the airport that item names.
  bool GroundModeActive = false;
  bool TowerModeActive = false;
  bool DisplayInactive = false;
  std::string CurrentScreenAirport;
  // Mean character widths of the list and window fonts (phase 3).
  double ListCharWidth = 0.0;
  double WindowCharWidth = 0.0;
  // Mean character widths of the top bar's menu font and small font, the
  // layout units of the top-bar menus and their edits (set whenever the bar
  // is drawn).
  double MenuCharWidth = 0.0;
  double MenuSmallCharWidth = 0.0;

  // ---- Left by the handlers ----
  // The label under the pointer (callsign and field) and the object under it.
  std::string HoveredCallsign;
  std::string HoveredLabelItem;
  std::string MouseOverId;
  POINT LastOverPoint{};
  int WindowUnderCursor = 0;
  // A drag is under way; while a label is dragged, its side (-1 or 1).
  bool DragActive = false;
  int DragSide = 0;
  // Cursor minus label offset minus aircraft when a label drag began.
  POINT LabelDragGrab{};
  bool TopBarHoverCleared = false;
  // A tag function to start at the next phase-1 refresh: above 0 a
  // function of the plug-in, below 0 minus a host function, 0 none.
  int PendingTagFunctionId = 0;
  std::string PendingTagFunctionCallsign;
  POINT PendingTagFunctionPoint{};
  RECT PendingTagFunctionArea{};
  // Airports in low-visibility procedures.
  std::unordered_set<std::string> LvpAirports;
  // Text notes of all displays.
  std::vector<TextNote> TextNotes;
  bool NoteCreateRequest = false;
  std::string PendingNoteText;
  bool NoteDeleteMode = false;
  bool ShowAirportData = false;
  // The open right-click menu of an inset or approach-path window.
  int WindowMenuOwner = 0;
  POINT WindowMenuPos{};
  bool DisplaySubmenuOpen = false;
  bool LabelsSubmenuOpen = false;
  bool RawVideoSubmenuOpen = false;
};

extern InteractionState gInteraction;

void ResetInteractionState();

// The airport code is not empty and is part of the display's airport text
// (which may name more than one airport).
inline bool IsDisplayAirportCode(std::string_view airport) {
  return !airport.empty() && gInteraction.CurrentScreenAirport.find(airport) != std::string::npos;
}
