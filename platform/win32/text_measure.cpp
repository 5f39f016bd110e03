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
  const RecordingFontMetrics m = RecordingMetrics(font);
  const int room = rect->right - rect->left;
  const std::vector<TextLine> lines =
      LayOutText(all, room, format, [&](std::string_view s) { return RecordingTextWidth(font, s); });
  const int height = static_cast<int>(lines.size()) * m.height;
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }
  int y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - m.height) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - m.height;
  }
  const bool clipToRect = !(format & DT_NOCLIP);
  const int saved = SaveDC(dc);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  if (clipToRect) IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
  for (const TextLine& line : lines) {
    if (clipToRect && y >= rect->bottom) break;
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (room - line.width) / 2;
    else if (format & DT_RIGHT) x = rect->right - line.width;
    TextOutA(dc, x, y, line.text.data(), static_cast<int>(line.text.size()));
    NoteDrawnText(dc, x, y, line.text);
    y += m.height;
  }
  RestoreDC(dc, saved);
  return height;
}

}  // namespace platform
