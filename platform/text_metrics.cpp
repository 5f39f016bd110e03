// Fixed text metrics, on every system.
#include "platform/text_metrics.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {

// A relaxed atomic is enough because only this flag is read and written; no other data is
// published with it.
std::atomic<bool> gFixedTextMetrics{false};

}  // namespace

RecordingFontMetrics RecordingMetrics(const LOGFONTA& font) {
  long h = 16;
  // A negative height adds a quarter of its magnitude, rounded down. Example: -12 gives 12 + 3 =
  // 15.
  if (font.lfHeight < 0) h = -static_cast<long>(font.lfHeight) + (-static_cast<long>(font.lfHeight)) / 4;
  else if (font.lfHeight > 0) h = font.lfHeight;
  // The cap keeps the int conversion and the later products bounded.
  h = std::min(h, 100000L);
  const int height = static_cast<int>(h);
  const int descent = height / 5;
  const int width = font.lfWidth > 0 ? static_cast<int>(std::min<long>(font.lfWidth, 100000L))
                                     : (height + 1) / 2;
  return RecordingFontMetrics{height, height - descent, descent, width};
}

int RecordingTextWidth(const LOGFONTA& font, std::string_view text) {
  // The product is formed in 64 bits and clamped to 0x3FFFFFFF, so a huge text cannot overflow the
  // int result.
  const long long w = static_cast<long long>(RecordingMetrics(font).charWidth) *
                      static_cast<long long>(text.size());
  return static_cast<int>(std::min<long long>(w, 0x3FFFFFFF));
}

void SetFixedTextMetrics(bool fixed) { gFixedTextMetrics.store(fixed, std::memory_order_relaxed); }

bool FixedTextMetrics() { return gFixedTextMetrics.load(std::memory_order_relaxed); }

}  // namespace platform
