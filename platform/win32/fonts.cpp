// Installed font families on Windows: the system's list (EnumFontFamiliesExA
// on the screen), or a fixed list that tests set.
#include <windows.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/fonts.h"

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

void UseSystemFontFamilies() {
  std::lock_guard lock(State().mutex);
  State().fixed.reset();
}

}  // namespace platform
