// The texts drawn on each device context, for the host's transcript: on
// Windows the plug-in draws with the system's GDI, which keeps no records,
// so the host watches the calls a module makes to draw and blit text by
// binding the module's imports of them to the wrappers below, which call the
// system and note what was drawn where. A blit carries the source's texts to
// the destination, moved by the blit's offset, as the Linux layer's records do.
// The same binding puts the fixed-metrics measuring (text_measure.cpp) in
// front of the module's measuring calls.
#include <windows.h>

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include "platform/surface.h"
#include "platform/win32/imports.h"

namespace platform {

namespace {

struct CaptureState {
  std::mutex mutex;
  std::map<HDC, std::vector<DrawnText>> texts;
  // Contexts whose texts are not noted: memory contexts made from the screen
  // while the screen has pixels or discards its drawing, as a Linux bitmap
  // made compatible with such a screen keeps no records, and the host's
  // surfaces that discard their drawing.
  std::set<HDC> unnoted;
};

CaptureState& Capture() {
  static CaptureState* state = new CaptureState;  // lives as long as the process
  return *state;
}

void* WrapperFor(std::span<const ImportBinding> bindings, const char* dll, const char* name) {
  for (const ImportBinding& b : bindings)
    if (_stricmp(b.dll, dll) == 0 && std::strcmp(b.name, name) == 0) return b.wrapper;
  return nullptr;
}

BOOL WINAPI WatchedTextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  const BOOL drawn = TextOutA(dc, x, y, text, length);
  // An empty text is noted too: the Linux layer records it.
  if (drawn && text && length >= 0) NoteDrawnText(dc, x, y, std::string_view(text, static_cast<std::size_t>(length)));
  return drawn;
}

HDC WINAPI WatchedCreateCompatibleDC(HDC from) {
  HDC dc = CreateCompatibleDC(from);
  if (!dc) return dc;
  const bool fromScreen = !from || GetObjectType(from) == OBJ_DC;
  std::lock_guard lock(Capture().mutex);
  if (fromScreen && ScreenBackend() != Backend::Recording) Capture().unnoted.insert(dc);
  else Capture().unnoted.erase(dc);
  return dc;
}

BOOL WINAPI WatchedBitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX,
                          int sourceY, DWORD rop) {
  const BOOL copied = BitBlt(dest, x, y, width, height, source, sourceX, sourceY, rop);
  if (!copied || dest == source) return copied;
  std::lock_guard lock(Capture().mutex);
  if (Capture().unnoted.count(dest)) return copied;
  auto found = Capture().texts.find(source);
  if (found == Capture().texts.end()) return copied;
  const std::vector<DrawnText> carried = found->second;
  auto& into = Capture().texts[dest];
  for (DrawnText t : carried) {
    t.at.x += x - sourceX;
    t.at.y += y - sourceY;
    ++t.blitDepth;
    into.push_back(std::move(t));
  }
  return copied;
}

BOOL WINAPI WatchedDeleteDC(HDC dc) {
  ForgetDrawnTexts(dc);
  {
    std::lock_guard lock(Capture().mutex);
    Capture().unnoted.erase(dc);
  }
  return DeleteDC(dc);
}

const ImportBinding kBindings[] = {
    {"gdi32.dll", "TextOutA", reinterpret_cast<void*>(&WatchedTextOutA)},
    {"gdi32.dll", "BitBlt", reinterpret_cast<void*>(&WatchedBitBlt)},
    {"gdi32.dll", "DeleteDC", reinterpret_cast<void*>(&WatchedDeleteDC)},
    {"gdi32.dll", "CreateCompatibleDC", reinterpret_cast<void*>(&WatchedCreateCompatibleDC)},
    {"gdi32.dll", "GetTextExtentPoint32A", reinterpret_cast<void*>(&MeasuredGetTextExtentPoint32A)},
    {"gdi32.dll", "GetTextMetricsA", reinterpret_cast<void*>(&MeasuredGetTextMetricsA)},
    {"gdi32.dll", "EnumFontFamiliesExA", reinterpret_cast<void*>(&ListedEnumFontFamiliesExA)},
    {"user32.dll", "DrawTextA", reinterpret_cast<void*>(&MeasuredDrawTextA)},
};

}  // namespace

void NoteDrawnText(HDC dc, int x, int y, std::string_view text) {
  std::lock_guard lock(Capture().mutex);
  if (Capture().unnoted.count(dc)) return;
  Capture().texts[dc].push_back(DrawnText{POINT{x, y}, std::string(text), GetTextColor(dc), 0});
}

void BindImports(void* module, std::span<const ImportBinding> bindings) {
  auto* base = static_cast<unsigned char*>(module);
  if (!base) return;
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return;
  for (auto* imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp) {
    const char* dll = reinterpret_cast<const char*>(base + imp->Name);
    if (!imp->OriginalFirstThunk) continue;
    auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      void* wrapper = WrapperFor(bindings, dll, reinterpret_cast<const char*>(byName->Name));
      if (!wrapper) continue;
      DWORD old = 0;
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(wrapper);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
    }
  }
}

void WatchModuleDrawing(void* module) { BindImports(module, kBindings); }

std::vector<DrawnText> DrawnTexts(HDC dc) {
  std::lock_guard lock(Capture().mutex);
  auto found = Capture().texts.find(dc);
  return found == Capture().texts.end() ? std::vector<DrawnText>{} : found->second;
}

void LeaveTextsUnnoted(HDC dc) {
  std::lock_guard lock(Capture().mutex);
  Capture().unnoted.insert(dc);
}

void ForgetDrawnTexts(HDC dc) {
  std::lock_guard lock(Capture().mutex);
  Capture().texts.erase(dc);
  Capture().unnoted.erase(dc);
}

}  // namespace platform
