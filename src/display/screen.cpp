/*
 * Holds the single global display state, and clears its current display whenever a display is
 * destroyed or closed.
 */
#include "display/screen.h"

#include "display/display_state.h"

DisplayState gDisplay;

void ResetDisplayState() { gDisplay = DisplayState{}; }

CAXscreen::CAXscreen() = default;

CAXscreen::~CAXscreen() { gDisplay.CurrentScreen = nullptr; }

void CAXscreen::OnAsrContentToBeClosed() {
  gDisplay.CurrentScreen = nullptr;
  delete this;
}
