// Cost of one frame of 300 labelled aircraft symbols drawn through the
// drawing layer, with the recording and with the cairo backend: per frame a
// font, pens and brushes are made and released, and per aircraft a symbol,
// a leader line and a two-line label are measured and drawn.
//
// Run: build/release/bench/bench_drawing (docs/performance.md).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gdi.h"
#include "platform/surface.h"

namespace {

void DrawFrame(HDC dc) {
  HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "EuroScope");
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
  HGDIOBJ oldFont = SelectObject(dc, font);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  for (int i = 0; i < 300; ++i) {
    const int x = 40 + (i % 20) * 60;
    const int y = 40 + (i / 20) * 50;
    Ellipse(dc, x - 4, y - 4, x + 5, y + 5);
    MoveToEx(dc, x, y, nullptr);
    LineTo(dc, x + 15, y + 15);
    const std::string callsign = "SAS" + std::to_string(1000 + i);
    const std::string second = "B738 A12 " + std::to_string(i % 40);
    SIZE a, b;
    GetTextExtentPoint32A(dc, callsign, &a);
    GetTextExtentPoint32A(dc, second, &b);
    TextOutA(dc, x + 16, y + 13, callsign);
    TextOutA(dc, x + 16, y + 13 + a.cy, second);
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(font);
  DeleteObject(pen);
  DeleteObject(brush);
}

void Frame(benchmark::State& state, platform::Backend backend) {
  HDC dc = platform::CreateSurfaceDC(1280, 800, backend);
  for (auto _ : state) {
    DrawFrame(dc);
    platform::ClearRecords(dc);
  }
  DeleteDC(dc);
}

void BM_Recording300Symbols(benchmark::State& state) { Frame(state, platform::Backend::Recording); }
void BM_Cairo300Symbols(benchmark::State& state) { Frame(state, platform::Backend::Cairo); }

BENCHMARK(BM_Recording300Symbols)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cairo300Symbols)->Unit(benchmark::kMicrosecond);

}  // namespace
