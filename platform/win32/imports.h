// Inside the Windows layer: binding a loaded module's imports of system
// functions to wrappers of ours, which the host uses to watch what a module
// draws, to measure its texts with fixed metrics when asked, and to deliver
// wheel turns to its mouse hooks. Only a host program binds; a module in the
// real host calls the system directly.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

namespace platform {

struct ImportBinding {
  const char* dll;   // "gdi32.dll", "user32.dll"
  const char* name;  // the function imported by name
  void* wrapper;
};

// Points the module's import slots of these functions at the wrappers.
void BindImports(void* module, std::span<const ImportBinding> bindings);

// Notes a text drawn on a context for DrawnTexts (text_capture.cpp).
void NoteDrawnText(HDC dc, int x, int y, std::string_view text);
// Notes no text drawn on the context or carried onto it by a blit, as a
// Linux surface that discards its drawing keeps no records, until
// ForgetDrawnTexts.
void LeaveTextsUnnoted(HDC dc);

// Wrappers of the measuring calls (text_measure.cpp, fonts.cpp): with fixed
// metrics asked for they answer as the Linux layer does, else the system does.
BOOL WINAPI MeasuredGetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL WINAPI MeasuredGetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
int WINAPI MeasuredDrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
int WINAPI ListedEnumFontFamiliesExA(HDC dc, LPLOGFONTA filter, FONTENUMPROCA callback, LPARAM data, DWORD flags);

}  // namespace platform
