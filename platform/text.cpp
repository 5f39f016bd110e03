// Text: Windows-1252 to UTF-8 for rasterising, and text metrics by backend
// (fixed for recording and when the host asks, the real face for cairo).
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/impl/drawing.h"
#include "platform/text_metrics.h"

namespace platform {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep their value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// What cairo measured for a font and its texts. Laying out labels and lists
// measures the same texts with the same few fonts in every refresh, and a
// cairo measurement (font selection, glyph look-up) costs far more than the
// look-up. The results depend on the font alone: every cairo surface has the
// same font options and no transformation.
// Bounds on what is kept, so that ever new texts (a clock, a changing list)
// cannot make the cache grow without end: past them it starts afresh.
constexpr std::size_t kMeasuredFontsKept = 256;
constexpr std::size_t kMeasuredWidthsKept = 16384;

// The widths of one font's texts in one open-addressed table of 32-byte
// slots: a label text is short and sits in its slot, so a look-up, thousands
// of them per refresh, touches one cache line. A longer text is kept apart.
class TextWidths {
 public:
  // The width kept for the text, or -1.
  int Find(std::string_view text, std::size_t hash) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.length == kFree) return -1;
      if (slot.hash == hash && TextOf(slot) == text) return slot.width;
    }
  }

  void Add(std::string_view text, std::size_t hash, int width) {
    if (size_ >= kMeasuredWidthsKept) Clear();
    if (2 * (size_ + 1) > slots_.size()) Grow();
    std::size_t i = hash & mask_;
    while (slots_[i].length != kFree) i = (i + 1) & mask_;
    Slot& slot = slots_[i];
    slot.hash = hash;
    slot.width = width;
    if (text.size() <= kInline) {
      slot.length = static_cast<std::uint8_t>(text.size());
      std::memcpy(slot.text, text.data(), text.size());
    } else {
      slot.length = kLong;
      const auto at = static_cast<std::uint32_t>(longTexts_.size());
      longTexts_.emplace_back(text);
      std::memcpy(slot.text, &at, sizeof at);
    }
    ++size_;
  }

 private:
  static constexpr std::size_t kInline = 19;
  static constexpr std::uint8_t kFree = 0xFF;  // a slot's length: no text
  static constexpr std::uint8_t kLong = 0xFE;  // the text is in longTexts_
  // Aligned, so that no slot straddles two cache lines.
  struct alignas(32) Slot {
    std::uint64_t hash = 0;
    std::int32_t width = 0;
    std::uint8_t length = kFree;  // of the text in `text`, or kFree or kLong
    char text[kInline] = {};      // the text, or a kLong text's index
  };
  static_assert(sizeof(Slot) == 32);

  std::string_view TextOf(const Slot& slot) const {
    if (slot.length != kLong) return {slot.text, slot.length};
    std::uint32_t at = 0;
    std::memcpy(&at, slot.text, sizeof at);
    return longTexts_[at];
  }

  void Clear() {
    slots_.clear();
    longTexts_.clear();
    size_ = 0;
    mask_ = 0;
  }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(64, 2 * old.size()), Slot{});
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.length == kFree) continue;
      std::size_t i = slot.hash & mask_;
      while (slots_[i].length != kFree) i = (i + 1) & mask_;
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<std::string> longTexts_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
};

struct MeasuredFont {
  bool metricsKnown = false;
  FontMetrics metrics;
  TextWidths widths;
};

struct MeasureCache {
  // Held for one look-up at a time, by every text a refresh measures.
  SpinLock mutex;
  std::unordered_map<std::string, MeasuredFont> fonts;
  // The font measured last: texts mostly come in runs of one font. A font
  // object never changes, so its serial alone tells it again.
  LOGFONTA lastFont{};
  std::uint64_t lastSerial = 0;
  MeasuredFont* last = nullptr;
};

MeasureCache& Measured() {
  static MeasureCache* cache = new MeasureCache;  // lives as long as the process
  return *cache;
}

// Everything of the font up to its face name, and the face name itself.
std::string FontKey(const LOGFONTA& font) {
  std::string key(reinterpret_cast<const char*>(&font), offsetof(LOGFONTA, lfFaceName));
  key.append(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
  return key;
}

bool SameFont(const LOGFONTA& a, const LOGFONTA& b) {
  return std::memcmp(&a, &b, offsetof(LOGFONTA, lfFaceName)) == 0 &&
         std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

MeasuredFont& MeasuredFontLocked(MeasureCache& cache, const LOGFONTA& font, std::uint64_t serial) {
  if (cache.last && serial != 0 && serial == cache.lastSerial) return *cache.last;
  if (!cache.last || !SameFont(cache.lastFont, font)) {
    if (cache.fonts.size() >= kMeasuredFontsKept) cache.fonts.clear();
    cache.last = &cache.fonts[FontKey(font)];
    cache.lastFont = font;
  }
  cache.lastSerial = serial;
  return *cache.last;
}

// Label texts are a few bytes long, where a call to the library's hash costs
// more than hashing them here: eight bytes at a time, then the last four, two
// and one, each piece mixed in with one multiplication.
std::size_t TextHash(std::string_view text) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = text.size() * kMix;
  const char* p = text.data();
  std::size_t n = text.size();
  const auto mix = [&h](std::uint64_t piece) { h = (h ^ piece) * kMix; h ^= h >> 29; };
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    mix(w);
  }
  std::uint64_t tail = 0;
  if (n & 4) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    tail = w;
    p += 4;
  }
  if (n & 2) {
    std::uint16_t w;
    std::memcpy(&w, p, 2);
    tail = tail << 16 | w;
    p += 2;
  }
  if (n & 1) tail = tail << 8 | static_cast<unsigned char>(*p);
  mix(tail);
  return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace

FontMetrics FixedFontMetrics(const LOGFONTA& font) {
  const RecordingFontMetrics m = RecordingMetrics(font);
  return FontMetrics{m.height, m.ascent, m.descent, m.charWidth};
}

std::string Utf8FromCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    // Control characters would make cairo draw nothing at all; show a blank.
    if (b < 0x20) out += ' ';
    else if (b >= 0x80 && b < 0xA0) AppendUtf8(out, kHighControls[b - 0x80]);
    else AppendUtf8(out, b);
  }
  return out;
}

namespace {

// With the cache's lock held.
const FontMetrics& CachedMetricsLocked(MeasuredFont& measured, const Target& target, const LOGFONTA& font) {
  if (!measured.metricsKnown) {
    measured.metrics = CairoFontMetrics(target.cr, font);
    measured.metricsKnown = true;
  }
  return measured.metrics;
}

// A text not measured yet: apart, so that a look-up that finds its text
// does not pay for cairo's call.
[[gnu::noinline]] int MeasureAndKeepLocked(MeasuredFont& measured, const Target& target, const LOGFONTA& font,
                                           std::string_view text, std::size_t hash) {
  const int width = CairoTextWidth(target.cr, font, text);
  measured.widths.Add(text, hash, width);
  return width;
}

int CachedWidthLocked(MeasuredFont& measured, const Target& target, const LOGFONTA& font, std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t hash = TextHash(text);
  if (const int kept = measured.widths.Find(text, hash); kept >= 0) return kept;
  return MeasureAndKeepLocked(measured, target, font, text, hash);
}

// Cairo measures with the real fonts unless the host asked for fixed metrics.
bool CairoMeasures(const Target& target) {
  return target.backend == Backend::Cairo && target.cr && !FixedTextMetrics();
}

}  // namespace

FontMetrics MeasureFont(const Target& target, const LOGFONTA& font) {
  if (CairoMeasures(target)) {
    MeasureCache& cache = Measured();
    std::lock_guard lock(cache.mutex);
    return CachedMetricsLocked(MeasuredFontLocked(cache, font, 0), target, font);
  }
  return FixedFontMetrics(font);
}

int MeasureText(const Target& target, const LOGFONTA& font, std::string_view text) {
  if (CairoMeasures(target)) {
    MeasureCache& cache = Measured();
    std::lock_guard lock(cache.mutex);
    return CachedWidthLocked(MeasuredFontLocked(cache, font, 0), target, font, text);
  }
  return RecordingTextWidth(font, text);
}

TextMeasure MeasureFontAndText(const Target& target, const LOGFONTA& font, std::string_view text,
                               std::uint64_t fontSerial) {
  if (CairoMeasures(target)) {
    MeasureCache& cache = Measured();
    std::lock_guard lock(cache.mutex);
    MeasuredFont& measured = MeasuredFontLocked(cache, font, fontSerial);
    return TextMeasure{CachedMetricsLocked(measured, target, font), CachedWidthLocked(measured, target, font, text)};
  }
  return TextMeasure{FixedFontMetrics(font), RecordingTextWidth(font, text)};
}

}  // namespace platform
