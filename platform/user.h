// Window, input and message-box services of the original platform, under
// their original names: the host's windows with replaceable window
// procedures, the active and focused window, the cursor position and the key
// state, thread mouse hooks and message boxes. The host simulator owns the
// windows and the input: it sets the cursor and keys, delivers mouse messages
// through the installed hooks and key messages to a window's current
// procedure, and receives every message box (the "for the host" section).
#pragma once

#include <functional>
#include <string>

#include "platform/types.h"

#ifdef _WIN32

// On Windows these services are user32's own (platform/types.h includes
// <windows.h>). Key messages: bit 29 of lParam is the Alt bit, bit 30 the
// repeat (key was down) bit.
constexpr LPARAM KF_ALT_BIT = LPARAM{1} << 29;
constexpr LPARAM KF_REPEAT_BIT = LPARAM{1} << 30;
// 64-bit Windows names the window procedure's index only GWLP_WNDPROC.
#ifndef GWL_WNDPROC
constexpr int GWL_WNDPROC = GWLP_WNDPROC;
#endif

#else

// ---- Messages and keys -------------------------------------------------------

constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MOUSEHWHEEL = 0x020E;
constexpr int WHEEL_DELTA = 120;

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr SHORT GET_WHEEL_DELTA_WPARAM(WPARAM w) { return static_cast<SHORT>(HIWORD(w)); }

// Key messages: bit 29 of lParam is the Alt bit, bit 30 the repeat (key was down) bit.
constexpr LPARAM KF_ALT_BIT = LPARAM{1} << 29;
constexpr LPARAM KF_REPEAT_BIT = LPARAM{1} << 30;

// Virtual-key codes; letters and digits are their upper-case ASCII codes.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;  // Alt
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_NUMPAD9 = 0x69;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;
constexpr int VK_F12 = 0x7B;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;

// ---- Windows ---------------------------------------------------------------------

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

constexpr int GWLP_WNDPROC = -4;
constexpr int GWL_WNDPROC = GWLP_WNDPROC;

// Replaces a window's procedure (index GWLP_WNDPROC, value a WNDPROC cast to
// LONG_PTR) and returns the previous one; 0 on failure.
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND window, int index);
LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam);
HWND GetActiveWindow();
HWND GetFocus();
// Copies the title (at most size - 1 bytes and a terminating zero); returns its length.
int GetWindowTextA(HWND window, char* buffer, int size);
// The topmost window whose screen rectangle holds the point, or null.
HWND WindowFromPoint(POINT point);
BOOL ScreenToClient(HWND window, POINT* point);

// ---- Input state ------------------------------------------------------------------

BOOL GetCursorPos(POINT* point);
// Negative while the key is held down.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

// ---- Hooks -------------------------------------------------------------------------

class HookRecord;
using HHOOK = HookRecord*;
using HINSTANCE = void*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

constexpr int WH_MOUSE = 7;
constexpr int HC_ACTION = 0;

struct MOUSEHOOKSTRUCT {
  POINT pt;
  HWND hwnd = nullptr;
  UINT wHitTestCode = 0;
  ULONG_PTR dwExtraInfo = 0;
};
// What a mouse hook's lParam points to; mouseData holds the wheel delta in its high word.
struct MOUSEHOOKSTRUCTEX : MOUSEHOOKSTRUCT {
  DWORD mouseData = 0;
};

DWORD GetCurrentThreadId();
// Installs a hook (WH_MOUSE only) for the given thread; the module handle is ignored.
HHOOK SetWindowsHookExA(int idHook, HOOKPROC procedure, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Passes the event to the next hook of the chain (the hook handle is not needed);
// 0 when no hook is left.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

// ---- Message boxes --------------------------------------------------------------

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr int IDOK = 1;

// Hands the box to the host's sink (see below) and returns its answer.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

#endif  // _WIN32

// ---- For the host ----------------------------------------------------------------

namespace platform {

// A top-level window of the host: title (Windows-1252), screen rectangle of its
// client area and its window procedure. Later windows lie above earlier ones.
HWND CreateHostWindow(const std::string& title, RECT screenRect, WNDPROC procedure);
void DestroyHostWindow(HWND window);
void SetActiveHostWindow(HWND window);
void SetFocusWindow(HWND window);

void SetCursorPosition(POINT screenPoint);
void SetKeyDown(int virtualKey, bool down);
void ReleaseAllKeys();

// Runs a mouse message through the hooks installed for the calling thread,
// newest first. True when the message reaches the window (no hook swallowed it).
bool DeliverMouseMessage(UINT message, POINT screenPoint, DWORD mouseData, HWND window);
// A wheel turn of delta units (120 a notch, positive away from the user).
bool DeliverMouseWheel(int delta, POINT screenPoint, HWND window);
#ifdef _WIN32
// Notes the mouse hooks a loaded module (its handle) installs, so that the
// deliveries above reach them directly, and answers its cursor reads with the
// position set above: under a display-less Wine, input sent through the
// system reaches no hook and the cursor does not stay where it is set. Only a
// host program calls it.
void WatchModuleInput(void* module);
#endif

// Calls the window's current procedure with a key message. lParam for a key:
// KeyLParam(alt, repeat).
LRESULT SendKeyMessage(HWND window, UINT message, WPARAM virtualKey, LPARAM lParam);
constexpr LPARAM KeyLParam(bool alt, bool repeat) {
  return 1 | (alt ? KF_ALT_BIT : 0) | (repeat ? KF_REPEAT_BIT : 0);
}

// Every MessageBoxA call, from any thread, goes to the sink; its result is the
// box's answer. Without a sink the box is printed to standard error and
// answered IDOK.
struct MessageBoxCall {
  std::string text;
  std::string caption;
  UINT type = 0;
  bool hasOwner = false;
};
using MessageBoxSink = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxSink(MessageBoxSink sink);

// Forgets windows, hooks, input state and the sink (for tests).
void ResetUserState();

}  // namespace platform
