// Windows, input state, thread mouse hooks and message boxes, with the
// host's side that creates the windows and delivers the input.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/impl/hook_chain.h"
#include "platform/user.h"

namespace platform {

// The window owns its title, its client rectangle in screen coordinates and its current procedure.
// State().windows holds it, and it is deleted on destroy or reset.
class Window {
 public:
  std::string title;
  RECT rect{};
  WNDPROC procedure = nullptr;
};

}  // namespace platform

class HookRecord {
 public:
  HOOKPROC procedure = nullptr;
  // A threadId of 0 makes the hook apply to every thread.
  DWORD threadId = 0;
};

namespace platform {

namespace {

struct UserState {
  std::mutex mutex;
  // WindowFromPoint scans this list from the back, so later windows win.
  std::vector<Window*> windows;  // bottom to top
  HWND active = nullptr;
  HWND focus = nullptr;
  POINT cursor{};
  // Delivery walks this list in reverse, so the newest hook runs first.
  std::vector<HookRecord*> hooks;  // oldest first
  MessageBoxSink sink;
};

UserState& State() {
  // The state is heap-allocated and never deleted here, so it stays usable while other statics are
  // destroyed.
  static UserState* state = new UserState;
  return *state;
}

std::array<std::atomic<bool>, 256>& Keys() {
  // The key flags are atomics, so SetKeyDown and GetKeyState need no mutex.
  static auto* keys = new std::array<std::atomic<bool>, 256>{};
  return *keys;
}

// The caller must hold the mutex. A null or destroyed handle gives false, so stale handles are
// never dereferenced.
bool LiveWindow(HWND w) {
  const auto& ws = State().windows;
  return w && std::find(ws.begin(), ws.end(), w) != ws.end();
}

// Adds an object to one of the state's lists, or takes it out (false when absent).
template <typename T>
T* AddTo(std::vector<T*>& list, T* object) {
  // AddTo takes the non-recursive mutex itself, so callers must not already hold it.
  std::lock_guard lock(State().mutex);
  list.push_back(object);
  return object;
}

template <typename T>
bool TakeFrom(std::vector<T*>& list, T* object) {
  std::lock_guard lock(State().mutex);
  auto it = std::find(list.begin(), list.end(), object);
  if (it == list.end()) return false;
  list.erase(it);
  // Removing a window that is active or focused clears that state. The void comparison lets this
  // one template serve the hook list too.
  if (State().active == static_cast<const void*>(object)) State().active = nullptr;
  if (State().focus == static_cast<const void*>(object)) State().focus = nullptr;
  return true;
}

// Ids start at 1, which leaves 0 free to mean "every thread" for hooks.
std::atomic<DWORD> gNextThreadId{1};

}  // namespace

HWND CreateHostWindow(const std::string& title, RECT screenRect, WNDPROC procedure) {
  return AddTo(State().windows, new Window{title, screenRect, procedure});
}

void DestroyHostWindow(HWND window) {
  // Only a handle that is still listed is deleted, so a double destroy does nothing.
  if (TakeFrom(State().windows, window)) delete window;
}

void SetActiveHostWindow(HWND window) {
  std::lock_guard lock(State().mutex);
  // An unknown handle clears the active window rather than storing a dangling pointer.
  State().active = LiveWindow(window) ? window : nullptr;
}

void SetFocusWindow(HWND window) {
  std::lock_guard lock(State().mutex);
  State().focus = LiveWindow(window) ? window : nullptr;
}

void SetCursorPosition(POINT screenPoint) {
  std::lock_guard lock(State().mutex);
  State().cursor = screenPoint;
}

void SetKeyDown(int virtualKey, bool down) {
  if (virtualKey >= 0 && virtualKey < 256) Keys()[static_cast<std::size_t>(virtualKey)] = down;
}

void ReleaseAllKeys() {
  for (auto& k : Keys()) k = false;
}

bool DeliverMouseMessage(UINT message, POINT screenPoint, DWORD mouseData, HWND window) {
  std::vector<HOOKPROC> chain;
  {
    std::lock_guard lock(State().mutex);
    const DWORD me = ::GetCurrentThreadId();
    for (auto it = State().hooks.rbegin(); it != State().hooks.rend(); ++it)
      if ((*it)->threadId == 0 || (*it)->threadId == me) chain.push_back((*it)->procedure);
  }
  return RunMouseHookChain(chain, message, screenPoint, mouseData, window);
}

bool DeliverMouseWheel(int delta, POINT screenPoint, HWND window) {
  // The delta is narrowed to 16 bits and placed in the high word. Example: -120 becomes 0xFF88,
  // giving 0xFF880000.
  const auto high = static_cast<DWORD>(static_cast<WORD>(static_cast<SHORT>(delta)));
  return DeliverMouseMessage(WM_MOUSEWHEEL, screenPoint, high << 16, window);
}

LRESULT SendKeyMessage(HWND window, UINT message, WPARAM virtualKey, LPARAM lParam) {
  WNDPROC procedure;
  {
    std::lock_guard lock(State().mutex);
    if (!LiveWindow(window)) return 0;
    // The procedure is copied under the lock and called after releasing it, so it may call
    // SetWindowLongPtrA or other locking functions.
    procedure = window->procedure;
  }
  return procedure ? procedure(window, message, virtualKey, lParam) : 0;
}

void SetMessageBoxSink(MessageBoxSink sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

void ResetUserState() {
  std::vector<Window*> windows;
  std::vector<HookRecord*> hooks;
  {
    std::lock_guard lock(State().mutex);
    // The lists are swapped out under the lock and deleted after it is released.
    windows.swap(State().windows);
    hooks.swap(State().hooks);
    State().active = nullptr;
    State().focus = nullptr;
    State().cursor = POINT{};
    State().sink = nullptr;
  }
  for (Window* w : windows) delete w;
  for (HookRecord* h : hooks) delete h;
  ReleaseAllKeys();
}

}  // namespace platform

using namespace platform;

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  std::lock_guard lock(State().mutex);
  // Only GWLP_WNDPROC is supported, and a zero value is refused, so a window keeps a procedure.
  if (!LiveWindow(window) || index != GWLP_WNDPROC || value == 0) return 0;
  const auto previous = reinterpret_cast<LONG_PTR>(window->procedure);
  window->procedure = reinterpret_cast<WNDPROC>(value);
  return previous;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  std::lock_guard lock(State().mutex);
  if (!LiveWindow(window) || index != GWLP_WNDPROC) return 0;
  return reinterpret_cast<LONG_PTR>(window->procedure);
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure ? procedure(window, message, wParam, lParam) : 0;
}

HWND GetActiveWindow() {
  std::lock_guard lock(State().mutex);
  return State().active;
}

HWND GetFocus() {
  std::lock_guard lock(State().mutex);
  return State().focus;
}

int GetWindowTextA(HWND window, char* buffer, int size) {
  std::lock_guard lock(State().mutex);
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  if (!LiveWindow(window)) return 0;
  // Example: size 4 and the title "Hello" copy "Hel" and return 3.
  const std::size_t n = std::min(window->title.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, window->title.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

HWND WindowFromPoint(POINT p) {
  std::lock_guard lock(State().mutex);
  const auto& ws = State().windows;
  for (auto it = ws.rbegin(); it != ws.rend(); ++it) {
    const RECT& r = (*it)->rect;
    // Right and bottom edges are exclusive.
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return *it;
  }
  return nullptr;
}

BOOL ScreenToClient(HWND window, POINT* point) {
  std::lock_guard lock(State().mutex);
  if (!LiveWindow(window) || !point) return FALSE;
  // The rectangle is the client area in screen coordinates, so subtracting its top-left corner
  // gives client coordinates.
  point->x -= window->rect.left;
  point->y -= window->rect.top;
  return TRUE;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  std::lock_guard lock(State().mutex);
  *point = State().cursor;
  return TRUE;
}

SHORT GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= 256) return 0;
  // 0x8000 as a SHORT is negative, which marks a held key; no toggle bit is reported.
  return Keys()[static_cast<std::size_t>(virtualKey)] ? static_cast<SHORT>(0x8000) : SHORT{0};
}

SHORT GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

DWORD GetCurrentThreadId() {
  // A thread gets its id on its first call and keeps it.
  thread_local DWORD id = gNextThreadId++;
  return id;
}

HHOOK SetWindowsHookExA(int idHook, HOOKPROC procedure, HINSTANCE, DWORD threadId) {
  if (idHook != WH_MOUSE || !procedure) return nullptr;
  return AddTo(State().hooks, new HookRecord{procedure, threadId});
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  // Only a listed hook is deleted, so a second unhook returns FALSE.
  if (!TakeFrom(State().hooks, hook)) return FALSE;
  delete hook;
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  platform::CallNextInChain(code, wParam, lParam, &result);
  return result;
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  // Null strings become empty strings, and the owner is kept only as a flag.
  MessageBoxCall call{text ? text : "", caption ? caption : "", type, owner != nullptr};
  MessageBoxSink sink;
  {
    std::lock_guard lock(State().mutex);
    // The sink is copied and called outside the lock, so it may block or call back into these
    // functions.
    sink = State().sink;
  }
  if (sink) return sink(call);
  std::fprintf(stderr, "[message box] %s: %s\n", call.caption.c_str(), call.text.c_str());
  return IDOK;
}
