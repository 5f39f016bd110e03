#include "display/screen.h"

#include "display/display_state.h"

DisplayState gDisplay;

void ResetDisplayState() { gDisplay = DisplayState{}; }

CAXscreen::CAXscreen() = default;

CAXscreen::~CAXscreen() { gDisplay.CurrentScreen = nullptr; }

void CAXscreen::OnRefresh(HDC hDC, int Phase) {
  if (Phase == EuroScopePlugIn::REFRESH_PHASE_BEFORE_TAGS) {
    gDisplay.CurrentScreen = this;
    TimerCounterAtRefresh = TimerCounterSeen;
  }
}

void CAXscreen::OnAsrContentToBeClosed() {
  gDisplay.CurrentScreen = nullptr;
  delete this;
}
