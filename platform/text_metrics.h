// Fixed text metrics: sizes that depend on the font's height and the text's
// byte count alone, not on the fonts a machine has. The recording backend
// always measures so; a host program may ask that every device context
// measures so (SetFixedTextMetrics), so that what a plug-in lays out is the
// same on every machine and system. Without that request a system's own fonts
// measure (cairo on Linux, GDI on Windows).
#pragma once

#include <string_view>

#include "platform/gdi.h"

namespace platform {

// Cell height H: -lfHeight for a negative height plus a quarter of it
// (rounded down), lfHeight for a positive one, 16 for 0. Descent H / 5 (rounded
// down), ascent H - descent. Every character is lfWidth wide when that is
// positive, else (H + 1) / 2; a text is as wide as its byte count times that.
struct RecordingFontMetrics {
  int height;
  int ascent;
  int descent;
  int charWidth;
};
RecordingFontMetrics RecordingMetrics(const LOGFONTA& font);
int RecordingTextWidth(const LOGFONTA& font, std::string_view text);

// Set by a host program (the simulator): every context measures texts with
// the fixed metrics above. Off until set; the real host never sets it.
void SetFixedTextMetrics(bool fixed);
bool FixedTextMetrics();

}  // namespace platform
