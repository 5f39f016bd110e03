// The mouse-wheel worker: zooms an inset window or scrolls a list by a
// number of wheel notches, on its own short-lived thread. The mouse hook
// sets WheelBusy before it starts one; the worker clears it when it ends.
#pragma once

// notches: signed, positive away from the user.
void WheelWorker(int notches);
