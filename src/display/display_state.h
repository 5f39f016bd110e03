// Process-wide state of the display folder. One instance, `gDisplay`; tests
// call ResetDisplayState().
#pragma once

class CAXscreen;

struct DisplayState {
  // The display whose last phase-1 refresh ran; none before the first such
  // refresh and after any display closed. The periodic driver, the plug-in
  // callbacks and the wheel's requests act on it.
  CAXscreen* CurrentScreen = nullptr;
  // Number of the next airport set-up; only grows, so every set-up has its
  // own number.
  int SetupCounter = 1;
};

extern DisplayState gDisplay;

void ResetDisplayState();
