// The host's side of windows and input on Windows: real windows whose
// procedure the plug-in may replace, the cursor and key state set through
// user32, wheel turns sent as input so the thread's mouse hooks see them, and
// message boxes answered by the host's sink as soon as they open.
#include <windows.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/user.h"

namespace platform {

namespace {

constexpr const char* kWindowClass = "ApronisHostWindow";
constexpr const char* kProcedureProperty = "ApronisHostProcedure";
constexpr const char* kMessageBoxClass = "#32770";

struct UserState {
  std::mutex mutex;
  MessageBoxSink sink;
  HHOOK boxHook = nullptr;
  bool classRegistered = false;
  // Set by a host window when a mouse message reaches it.
  bool mouseReached = false;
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

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// Every host window starts with this procedure; it hands messages to the
// procedure the host gave, which the plug-in may have replaced since.
LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsMouseMessage(message)) {
    std::lock_guard lock(State().mutex);
    State().mouseReached = true;
  }
  auto procedure = reinterpret_cast<WNDPROC>(GetPropA(window, kProcedureProperty));
  if (procedure) return procedure(window, message, wParam, lParam);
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

void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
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

}  // namespace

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

void SetCursorPosition(POINT screenPoint) { SetCursorPos(screenPoint.x, screenPoint.y); }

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
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.mouseData = mouseData;
  switch (message) {
    case WM_MOUSEWHEEL: input.mi.dwFlags = MOUSEEVENTF_WHEEL; input.mi.mouseData = HIWORD(mouseData); break;
    case WM_LBUTTONDOWN: input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN; break;
    case WM_LBUTTONUP: input.mi.dwFlags = MOUSEEVENTF_LEFTUP; break;
    case WM_RBUTTONDOWN: input.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN; break;
    case WM_RBUTTONUP: input.mi.dwFlags = MOUSEEVENTF_RIGHTUP; break;
    default: input.mi.dwFlags = MOUSEEVENTF_MOVE; break;
  }
  SetCursorPos(screenPoint.x, screenPoint.y);
  if (window) SetFocus(window);
  {
    std::lock_guard lock(State().mutex);
    State().mouseReached = false;
  }
  SendInput(1, &input, sizeof input);
  PumpMessages();
  std::lock_guard lock(State().mutex);
  return State().mouseReached;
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
  }
  ReleaseAllKeys();
}

}  // namespace platform
