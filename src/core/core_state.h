// Process-wide state of the plug-in core that no lower floor reads. One
// instance, `gCore`; tests call ResetCoreState().
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/user.h"

struct CoreState {
  // Returned by GdiplusStartup, handed back at unload.
  ULONG_PTR GdiplusToken = 0;
  // The mouse hook on the host's user-interface thread.
  HHOOK MouseHook = nullptr;
  // Wheel movement over a wheel target not yet made a request, in
  // wheel-delta units (120 a notch).
  std::int32_t WheelDeltaSum = 0;
};

extern CoreState gCore;

void ResetCoreState();
