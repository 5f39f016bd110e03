// Installed font families from fontconfig (or a fixed list for tests), and
// the family that draws a requested face.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/fonts.h"
#include "platform/gdi.h"
#include "platform/impl/drawing.h"

namespace platform {

namespace {

struct FontState {
  std::mutex mutex;
  std::optional<std::vector<std::string>> fixed;           // set by tests
  std::optional<std::vector<std::string>> system;          // fontconfig, read once
  std::optional<std::set<std::string>> systemLowerUtf8;    // for face look-ups
  std::map<std::string, std::string> drawingFamily;        // face -> family
};

// Allocated on first call and never freed, so the state stays usable at process exit; the
// function-local static makes the first allocation happen once even when threads race.
FontState& State() {
  static FontState* state = new FontState;
  return *state;
}

// Lowercases byte by byte with std::tolower; the cast through unsigned char keeps bytes of 0x80
// and above from reaching tolower as negative values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// UTF-8 to Windows-1252; nothing when a character has no byte there.
std::optional<std::string> Cp1252FromUtf8(const std::string& s) {
  std::string out;
  // Only one- and two-byte sequences can pass; for example "é" (C3 A9) decodes as (0x03 << 6) |
  // 0x29 = 0xE9, which is kept because Windows-1252 holds U+00A0..U+00FF at the same byte values,
  // while a three-byte sequence returns nothing.
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < s.size()) {
      const unsigned cp = ((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
      if (cp < 0xA0 || cp > 0xFF) return std::nullopt;
      out += static_cast<char>(cp);
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// Every family name fontconfig knows (UTF-8), each family's first name.
std::vector<std::string> FontconfigFamilies() {
  ReleaseFontCachesAtExit();
  std::vector<std::string> names;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  // An empty pattern matches every font and the object set asks only for families; the inner loop
  // adds each family name a font carries (index k = 0, 1, ...), so names repeat across fonts until
  // LoadSystemLocked removes duplicates.
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      for (int k = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k)
        names.emplace_back(reinterpret_cast<const char*>(family));
    }
    // The strings belong to the font set's patterns, so they are copied into names before the set
    // is destroyed.
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return names;
}

// Runs with the mutex held and fills the lists once; an empty result from fontconfig is cached
// too, and the lowercase set also keeps names that have no Windows-1252 form.
void LoadSystemLocked(FontState& s) {
  if (s.system) return;
  std::vector<std::string> utf8 = FontconfigFamilies();
  std::set<std::string> lower;
  std::vector<std::string> cp1252;
  for (const std::string& n : utf8) {
    lower.insert(Lower(n));
    if (auto c = Cp1252FromUtf8(n)) cp1252.push_back(*c);
  }
  std::sort(cp1252.begin(), cp1252.end());
  cp1252.erase(std::unique(cp1252.begin(), cp1252.end()), cp1252.end());
  s.system = std::move(cp1252);
  s.systemLowerUtf8 = std::move(lower);
}

}  // namespace

std::vector<std::string> InstalledFontFamilies() {
  FontState& s = State();
  std::lock_guard lock(s.mutex);
  // A fixed list wins over fontconfig's; the caller receives a copy.
  if (s.fixed) return *s.fixed;
  LoadSystemLocked(s);
  return *s.system;
}

void SetInstalledFontFamilies(std::vector<std::string> families) {
  // Sorted and deduplicated like the system list, but the names are not checked against
  // Windows-1252.
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  FontState& s = State();
  std::lock_guard lock(s.mutex);
  s.fixed = std::move(families);
}

void UseSystemFontFamilies() {
  FontState& s = State();
  std::lock_guard lock(s.mutex);
  s.fixed.reset();
}

// A null face counts as empty, and an empty face always draws with "sans-serif"; a face that
// matches an installed family ignoring case keeps the caller's spelling. The check always uses
// fontconfig's names, even while a fixed list is set, and each answer is cached per face.
std::string DrawingFamily(const char* face) {
  const std::string wanted = Utf8FromCp1252(face ? face : "");
  FontState& s = State();
  std::lock_guard lock(s.mutex);
  if (auto it = s.drawingFamily.find(wanted); it != s.drawingFamily.end()) return it->second;
  LoadSystemLocked(s);
  std::string family = !wanted.empty() && s.systemLowerUtf8->count(Lower(wanted)) ? wanted : "sans-serif";
  s.drawingFamily.emplace(wanted, family);
  return family;
}

}  // namespace platform

int EnumFontFamiliesExA(HDC, const LOGFONTA*, FONTENUMPROCA callback, LPARAM data, DWORD) {
  // With no families the loop never runs and 1 is returned.
  if (!callback) return 0;
  int result = 1;
  for (const std::string& family : platform::InstalledFontFamilies()) {
    LOGFONTA font;
    // The LOGFONTA members are zero-initialised, so copying at most 31 bytes leaves the name
    // terminated; the metrics passed along stay all zero.
    std::strncpy(font.lfFaceName, family.c_str(), LF_FACESIZE - 1);
    TEXTMETRICA metrics;
    result = callback(&font, &metrics, TRUETYPE_FONTTYPE, data);
    if (result == 0) break;
  }
  return result;
}
