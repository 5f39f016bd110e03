// The module's measuring calls when the host asked for fixed text metrics
// (SetFixedTextMetrics): sizes from the selected font's height and the text's
// byte count, as the Linux layer gives them, so a plug-in lays out alike on
// both systems whatever fonts the machine has. DrawTextA then breaks and
// places the lines itself, as the Linux layer does, and draws each with
// TextOutA. Without the request each call goes to the system unchanged.
#include <windows.h>

#include <cstring>
#include <string_view>

#include "platform/impl/text_layout.h"
#include "platform/text_metrics.h"
#include "platform/win32/imports.h"

namespace platform {

namespace {

bool SelectedFont(HDC dc, LOGFONTA* font) {
  HGDIOBJ selected = GetCurrentObject(dc, OBJ_FONT);
  return selected && GetObjectA(selected, sizeof *font, font) == sizeof *font;
}

}  // namespace

BOOL WINAPI MeasuredGetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
  if (!FixedTextMetrics()) return GetTextExtentPoint32A(dc, text, length, size);
  LOGFONTA font;
  if (!text || length < 0 || !size || !SelectedFont(dc, &font)) return FALSE;
  size->cx = RecordingTextWidth(font, std::string_view(text, static_cast<std::size_t>(length)));
  size->cy = RecordingMetrics(font).height;
  return TRUE;
}

BOOL WINAPI MeasuredGetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) {
  if (!FixedTextMetrics()) return GetTextMetricsA(dc, metrics);
  LOGFONTA font;
  if (!metrics || !SelectedFont(dc, &font)) return FALSE;
  const RecordingFontMetrics m = RecordingMetrics(font);
  *metrics = TEXTMETRICA{};
  metrics->tmHeight = m.height;
  metrics->tmAscent = m.ascent;
  metrics->tmDescent = m.descent;
  metrics->tmAveCharWidth = m.charWidth;
  metrics->tmMaxCharWidth = m.charWidth * 2;
  metrics->tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
  return TRUE;
}

int WINAPI MeasuredDrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
  if (!FixedTextMetrics()) return DrawTextA(dc, text, length, rect, format);
  LOGFONTA font;
  if (!text || !rect || !SelectedFont(dc, &font)) return 0;
  const std::string_view all(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
  const int lineHeight = RecordingMetrics(font).height;
  std::vector<PlacedLine> placed;
  const int height = PlanDrawText(
      all, rect, format, lineHeight, [&](std::string_view s) { return RecordingTextWidth(font, s); }, &placed);
  if (format & DT_CALCRECT) return height;
  const int saved = SaveDC(dc);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  if (!(format & DT_NOCLIP)) IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
  for (const PlacedLine& line : placed) {
    TextOutA(dc, line.at.x, line.at.y, line.text.data(), static_cast<int>(line.text.size()));
    NoteDrawnText(dc, line.at.x, line.at.y, line.text);
  }
  RestoreDC(dc, saved);
  return height;
}

}  // namespace platform
