#include "interaction/wheel_worker.h"

#include "shared/state.h"

void WheelWorker(int notches) {
  // The zoom and scroll work lands with the inset windows and lists.
  gShared.WheelBusy = false;
}
