// Installed font families on Windows: the system's list (EnumFontFamiliesExA
// on the screen), or a fixed list that tests and the host simulator set;
// a watched module enumerates that list too.
#include <windows.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/fonts.h"
#include "platform/win32/imports.h"

namespace platform {

namespace {

struct FontState {
  std::mutex mutex;
  std::optional<std::vector<std::string>> fixed;
};

FontState& State() {
  static FontState* state = new FontState;  // lives as long as the process
  return *state;
}

int CALLBACK AddFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  // Vertical variants ("@Face") are not families of their own.
  if (font->lfFaceName[0] != '@')
    reinterpret_cast<std::vector<std::string>*>(data)->emplace_back(font->lfFaceName);
  return 1;
}

std::vector<std::string> SystemFamilies() {
  std::vector<std::string> families;
  HDC screen = GetDC(nullptr);
  LOGFONTA filter{};
  filter.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(screen, &filter, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, screen);
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

}  // namespace

std::vector<std::string> InstalledFontFamilies() {
  {
    std::lock_guard lock(State().mutex);
    if (State().fixed) return *State().fixed;
  }
  return SystemFamilies();
}

void SetInstalledFontFamilies(std::vector<std::string> families) {
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  std::lock_guard lock(State().mutex);
  State().fixed = std::move(families);
}

// A module's font enumeration lists the fixed families when the host set
// them, as the Linux layer does (every family once, its face name alone).
int WINAPI ListedEnumFontFamiliesExA(HDC dc, LPLOGFONTA filter, FONTENUMPROCA callback, LPARAM data, DWORD flags) {
  std::optional<std::vector<std::string>> fixed;
  {
    std::lock_guard lock(State().mutex);
    fixed = State().fixed;
  }
  if (!fixed) return EnumFontFamiliesExA(dc, filter, callback, data, flags);
  if (!callback) return 0;
  int result = 1;
  for (const std::string& family : *fixed) {
    LOGFONTA font{};
    lstrcpynA(font.lfFaceName, family.c_str(), LF_FACESIZE);
    TEXTMETRICA metrics{};
    result = callback(&font, &metrics, TRUETYPE_FONTTYPE, data);
    if (result == 0) break;
  }
  return result;
}

void UseSystemFontFamilies() {
  std::lock_guard lock(State().mutex);
  State().fixed.reset();
}

}  // namespace platform
