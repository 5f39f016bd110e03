// A mouse message run through a chain of hook procedures on the calling
// thread, CallNextHookEx stepping to the next one: the Linux layer's hooks,
// and on Windows the hooks a watched module installed, delivered alike.
#pragma once

#include <vector>

#include "platform/user.h"

namespace platform {

// Calls the first hook of the chain (newest first) with the message; true
// when the message gets through (the hooks answered 0).
bool RunMouseHookChain(const std::vector<HOOKPROC>& chain, UINT message, POINT screenPoint, DWORD mouseData,
                       HWND window);

// Inside a run on this thread: the next hook's answer (0 past the last one)
// in *result, and true; false outside a run.
bool CallNextInChain(int code, WPARAM wParam, LPARAM lParam, LRESULT* result);

}  // namespace platform
