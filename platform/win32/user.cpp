// The host's side of windows and input on Windows: real windows whose
// procedure the plug-in may replace, the cursor and key state set through
// user32, mouse messages handed straight to a watched module's mouse hooks
// and the cursor position read from the host's own (as the Linux layer does:
// under a display-less Wine input sent through the system does not reach the
// hooks, nor does the cursor stay where it is set), and message boxes answered by the host's
// sink as soon as they open.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/impl/hook_chain.h"
#include "platform/user.h"
#include "platform/win32/imports.h"

namespace platform {

namespace {

constexpr const char* kWindowClass = "ApronisHostWindow";
constexpr const char* kProcedureProperty = "ApronisHostProcedure";
constexpr const char* kMessageBoxClass = "#32770";

struct NotedHook {
  HHOOK handle;
  HOOKPROC procedure;
  DWORD threadId;  // 0: every thread
};

struct UserState {
  std::mutex mutex;
  MessageBoxSink sink;
  HHOOK boxHook = nullptr;
  bool classRegistered = false;
  // The mouse hooks watched modules installed, oldest first.
  std::vector<NotedHook> hooks;
  // Where the host put the cursor last; a watched module reads it from here,
  // since a display-less Wine does not keep the system's cursor where it is set.
  POINT cursor{};
};

UserState& State() {
  static UserState* state = new UserState;  // lives as long as the process
  return *state;
}

HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const char*>(&State), &module);
  return module;
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// Every host window starts with this procedure (the plug-in may put its own
// in front). Key messages go to the procedure the host gave, as on Linux;
// the system's own messages (hit tests, texts, activation) get the system's
// answers, so the window's title reads back and the host sees keys alone.
LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto procedure = reinterpret_cast<WNDPROC>(GetPropA(window, kProcedureProperty));
  if (procedure && IsKeyMessage(message)) return procedure(window, message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterHostClass() {
  std::lock_guard lock(State().mutex);
  if (State().classRegistered) return true;
  WNDCLASSA wc{};
  wc.lpfnWndProc = HostWindowProcedure;
  wc.hInstance = ThisModule();
  wc.lpszClassName = kWindowClass;
  State().classRegistered = RegisterClassA(&wc) != 0;
  return State().classRegistered;
}

std::string WindowText(HWND window) {
  char text[4096];
  const int n = GetWindowTextA(window, text, sizeof text);
  return std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Answers a message box as it opens. Its text is its static control 0xFFFF;
// the type it was shown with cannot be read back from the window, so the sink
// sees 0.
LRESULT CALLBACK MessageBoxHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    char className[16] = {};
    GetClassNameA(box, className, sizeof className);
    if (std::string(className) == kMessageBoxClass) {
      MessageBoxCall call;
      call.caption = WindowText(box);
      call.text = WindowText(GetDlgItem(box, 0xFFFF));
      call.hasOwner = GetWindow(box, GW_OWNER) != nullptr;
      MessageBoxSink sink;
      {
        std::lock_guard lock(State().mutex);
        sink = State().sink;
      }
      int answer = IDOK;
      if (sink) {
        answer = sink(call);
      } else {
        std::fprintf(stderr, "message box \"%s\": %s\n", call.caption.c_str(), call.text.c_str());
      }
      EndDialog(box, answer);
      return 0;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A watched module's hooks are installed in the system as asked and noted,
// so that DeliverMouseMessage can call them; inside such a delivery the next
// hook is the next noted one.
HHOOK WINAPI NotedSetWindowsHookExA(int idHook, HOOKPROC procedure, HINSTANCE instance, DWORD threadId) {
  HHOOK hook = SetWindowsHookExA(idHook, procedure, instance, threadId);
  if (hook && idHook == WH_MOUSE && procedure) {
    std::lock_guard lock(State().mutex);
    State().hooks.push_back(NotedHook{hook, procedure, threadId});
  }
  return hook;
}

BOOL WINAPI NotedUnhookWindowsHookEx(HHOOK hook) {
  {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().hooks, [hook](const NotedHook& h) { return h.handle == hook; });
  }
  return UnhookWindowsHookEx(hook);
}

LRESULT WINAPI NotedCallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (CallNextInChain(code, wParam, lParam, &result)) return result;
  return CallNextHookEx(hook, code, wParam, lParam);
}

BOOL WINAPI NotedGetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  std::lock_guard lock(State().mutex);
  *point = State().cursor;
  return TRUE;
}

const ImportBinding kInputBindings[] = {
    {"user32.dll", "GetCursorPos", reinterpret_cast<void*>(&NotedGetCursorPos)},
    {"user32.dll", "SetWindowsHookExA", reinterpret_cast<void*>(&NotedSetWindowsHookExA)},
    {"user32.dll", "UnhookWindowsHookEx", reinterpret_cast<void*>(&NotedUnhookWindowsHookEx)},
    {"user32.dll", "CallNextHookEx", reinterpret_cast<void*>(&NotedCallNextHookEx)},
};

}  // namespace

void WatchModuleInput(void* module) { BindImports(module, kInputBindings); }

HWND CreateHostWindow(const std::string& title, RECT screenRect, WNDPROC procedure) {
  if (!RegisterHostClass()) return nullptr;
  HWND window = CreateWindowExA(0, kWindowClass, title.c_str(), WS_POPUP | WS_VISIBLE,
                                screenRect.left, screenRect.top, screenRect.right - screenRect.left,
                                screenRect.bottom - screenRect.top, nullptr, nullptr, ThisModule(),
                                nullptr);
  if (window) SetPropA(window, kProcedureProperty, reinterpret_cast<HANDLE>(procedure));
  return window;
}

void DestroyHostWindow(HWND window) {
  if (!IsWindow(window)) return;
  RemovePropA(window, kProcedureProperty);
  DestroyWindow(window);
}

void SetActiveHostWindow(HWND window) {
  SetForegroundWindow(window);
  SetActiveWindow(window);
}

void SetFocusWindow(HWND window) { SetFocus(window); }

void SetCursorPosition(POINT screenPoint) {
  {
    std::lock_guard lock(State().mutex);
    State().cursor = screenPoint;
  }
  SetCursorPos(screenPoint.x, screenPoint.y);
}

void SetKeyDown(int virtualKey, bool down) {
  if (virtualKey < 0 || virtualKey > 255) return;
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[virtualKey] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

void ReleaseAllKeys() {
  BYTE keys[256] = {};
  SetKeyboardState(keys);
}

bool DeliverMouseMessage(UINT message, POINT screenPoint, DWORD mouseData, HWND window) {
  std::vector<HOOKPROC> chain;
  {
    std::lock_guard lock(State().mutex);
    const DWORD me = GetCurrentThreadId();
    for (auto it = State().hooks.rbegin(); it != State().hooks.rend(); ++it)
      if (it->threadId == 0 || it->threadId == me) chain.push_back(it->procedure);
  }
  return RunMouseHookChain(chain, message, screenPoint, mouseData, window);
}

bool DeliverMouseWheel(int delta, POINT screenPoint, HWND window) {
  const auto high = static_cast<DWORD>(static_cast<WORD>(static_cast<SHORT>(delta)));
  return DeliverMouseMessage(WM_MOUSEWHEEL, screenPoint, high << 16, window);
}

LRESULT SendKeyMessage(HWND window, UINT message, WPARAM virtualKey, LPARAM lParam) {
  return IsWindow(window) ? SendMessageA(window, message, virtualKey, lParam) : 0;
}

void SetMessageBoxSink(MessageBoxSink sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
  // Every thread of the process: workers show boxes too.
  if (!State().boxHook) State().boxHook = SetWindowsHookExA(WH_CBT, MessageBoxHook, ThisModule(), 0);
}

void ResetUserState() {
  {
    std::lock_guard lock(State().mutex);
    State().sink = nullptr;
    State().hooks.clear();
    State().cursor = POINT{};
  }
  ReleaseAllKeys();
}

}  // namespace platform
