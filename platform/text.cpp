// Text: Windows-1252 to UTF-8 for rasterising, and text metrics by backend
// (fixed for recording, the real face for cairo).
#include <algorithm>

#include "platform/impl/drawing.h"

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

}  // namespace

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

RecordingFontMetrics RecordingMetrics(const LOGFONTA& font) {
  long h = 16;
  if (font.lfHeight < 0) h = -static_cast<long>(font.lfHeight) + (-static_cast<long>(font.lfHeight)) / 4;
  else if (font.lfHeight > 0) h = font.lfHeight;
  h = std::min(h, 100000L);
  const int height = static_cast<int>(h);
  const int descent = height / 5;
  const int width = font.lfWidth > 0 ? static_cast<int>(std::min<long>(font.lfWidth, 100000L))
                                     : (height + 1) / 2;
  return RecordingFontMetrics{height, height - descent, descent, width};
}

FontMetrics MeasureFont(const Target& target, const LOGFONTA& font) {
  if (target.backend == Backend::Cairo && target.cr) return CairoFontMetrics(target.cr, font);
  const RecordingFontMetrics m = RecordingMetrics(font);
  return FontMetrics{m.height, m.ascent, m.descent, m.charWidth};
}

int MeasureText(const Target& target, const LOGFONTA& font, std::string_view text) {
  if (target.backend == Backend::Cairo && target.cr) return CairoTextWidth(target.cr, font, text);
  const long long w = static_cast<long long>(RecordingMetrics(font).charWidth) *
                      static_cast<long long>(text.size());
  return static_cast<int>(std::min<long long>(w, 0x3FFFFFFF));
}

}  // namespace platform
