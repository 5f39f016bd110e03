// The mouse hook on the host's user-interface thread: wheel turns over a
// plug-in window or list become whole notches of a wheel request, which the
// display serves at its next refresh (interaction/input/mouse_wheel.h).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/core_state.h"
#include "core/plugin.h"
#include "display/display_state.h"
#include "display/screen.h"
#include "platform/user.h"
#include "settings/settings_state.h"
#include "shared/state.h"

namespace {

constexpr int kWheelDelta = 120;

LRESULT PassOn(int code, WPARAM wParam, LPARAM lParam) { return CallNextHookEx(nullptr, code, wParam, lParam); }

// Adds without leaving the 32-bit range (a long busy spell cannot overflow).
std::int32_t AddDelta(std::int32_t sum, int delta) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{sum} + delta,
                                                            std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

LRESULT MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code != HC_ACTION || wParam != WM_MOUSEWHEEL || !gSettings.System_UseMouseWheel || lParam == 0) {
    return PassOn(code, wParam, lParam);
  }
  const std::int32_t target = gShared.WheelTarget;
  if (target <= 0) {
    gCore.WheelDeltaSum = 0;
    return target < 0 ? 1 : PassOn(code, wParam, lParam);
  }
  const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(lParam);
  const int delta = GET_WHEEL_DELTA_WPARAM(mouse->mouseData);
  gCore.WheelDeltaSum = AddDelta(gCore.WheelDeltaSum, delta);
  const int notches = gCore.WheelDeltaSum / kWheelDelta;
  // While a request waits, further notches stay in the sum and go with the
  // next request. The display is asked for the redraw that serves it.
  if (notches != 0 && !gShared.WheelBusy.exchange(true)) {
    gShared.WheelRequestTarget = target;
    gShared.WheelRequestNotches = notches;
    gCore.WheelDeltaSum -= notches * kWheelDelta;
    if (CAXscreen* screen = gDisplay.CurrentScreen) screen->RequestRefresh();
  }
  return 1;
}
