// The mouse hook on the host's user-interface thread: wheel turns over a
// plug-in window or list become whole notches for the wheel worker.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/core_state.h"
#include "core/plugin.h"
#include "interaction/wheel_worker.h"
#include "platform/user.h"
#include "platform/worker.h"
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
  // The busy flag is taken before the worker starts, so a quick second
  // wheel event cannot start a second worker.
  if (notches != 0 && !gShared.WheelBusy.exchange(true)) {
    const bool started = platform::StartDetachedWorker(reinterpret_cast<const void*>(&MouseHookProc),
                                                       [notches](const platform::StopToken&) { WheelWorker(notches); });
    if (!started) gShared.WheelBusy = false;
    gCore.WheelDeltaSum -= notches * kWheelDelta;
  }
  return 1;
}
