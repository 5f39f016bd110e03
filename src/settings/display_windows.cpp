/*
 * Implements the display's window records: an off-screen buffer that owns a memory DC and its
 * bitmap, the starting records of APP and TSW windows placed at the global default positions, and
 * small helpers for saturating pixel sizes, comparing points and scanning maps. Moves leave the
 * source buffer empty, so the handles are released by one owner only.
 */
#include "settings/display_windows.h"

#include <algorithm>
#include <limits>

#include "settings/settings_state.h"

// Starts equal to the global generation, so a new display counts as loaded for the settings
// current when it was made.
DisplayWindowState::DisplayWindowState() : SettingsGenerationSeen(gSettings.SettingsGeneration) {}

// Each exchange leaves the source with null handles and zero size, so its destructor releases
// nothing.
OffscreenBuffer::OffscreenBuffer(OffscreenBuffer&& other) noexcept
    : Dc(std::exchange(other.Dc, nullptr)),
      Bitmap(std::exchange(other.Bitmap, nullptr)),
      PreviousObject(std::exchange(other.PreviousObject, nullptr)),
      Width(std::exchange(other.Width, 0)),
      Height(std::exchange(other.Height, 0)) {}

OffscreenBuffer& OffscreenBuffer::operator=(OffscreenBuffer&& other) noexcept {
  // The self-check keeps a self-move from releasing its own handles and then taking back nulls.
  if (this != &other) {
    // The old handles are freed before being overwritten.
    Release();
    Dc = std::exchange(other.Dc, nullptr);
    Bitmap = std::exchange(other.Bitmap, nullptr);
    PreviousObject = std::exchange(other.PreviousObject, nullptr);
    Width = std::exchange(other.Width, 0);
    Height = std::exchange(other.Height, 0);
  }
  return *this;
}

OffscreenBuffer::~OffscreenBuffer() { Release(); }

void OffscreenBuffer::Release() {
  if (Dc) {
    // The old object is selected back first, because GDI will not delete a bitmap that is still
    // selected into a DC. Width and Height are kept.
    SelectObject(Dc, PreviousObject);
    DeleteObject(Bitmap);
    DeleteDC(Dc);
  }
  Dc = nullptr;
  Bitmap = nullptr;
  PreviousObject = nullptr;
}

void OffscreenBuffer::Create(int width, int height) {
  Release();
  Width = width;
  Height = height;
  HDC screen = GetDC(nullptr);
  Dc = CreateCompatibleDC(screen);
  // The bitmap is made compatible with the screen DC, not the memory DC, which would give a
  // monochrome bitmap.
  Bitmap = CreateCompatibleBitmap(screen, Width, Height);
  PreviousObject = SelectObject(Dc, static_cast<HGDIOBJ>(Bitmap));
  ReleaseDC(nullptr, screen);
}

DisplayWindow DisplayWindow::Approach(int number) {
  DisplayWindow window;
  window.Number = number;
  // APP windows start without traffic or raw video.
  window.ShowTraffic = false;
  window.RawVideo = false;
  window.Left = gSettings.Window_APP_DefPos.x;
  window.Top = gSettings.Window_APP_DefPos.y;
  return window;
}

DisplayWindow DisplayWindow::Tower(int number) {
  DisplayWindow window;
  window.Number = number;
  // TSW windows start rotated with the main display.
  window.AutoRotation = true;
  window.Left = gSettings.Window_TSW_DefPos.x;
  window.Top = gSettings.Window_TSW_DefPos.y;
  return window;
}

RunwayEndWindow::RunwayEndWindow(int index, POINT defaultPosition)
    : Index(index), Left(defaultPosition.x), Top(defaultPosition.y) {}

WindRoseWindow::WindRoseWindow(std::string runwayEnd, double heading)
    : RunwayEnd(std::move(runwayEnd)), Heading(heading) {}

int ScaledPixels(double value) {
  // Only NaN compares unequal to itself.
  if (value != value) return 0;
  // Both bounds are exact doubles; casting a value outside the int range is undefined, so 3e9
  // gives INT_MAX, while -7.9 truncates to -7.
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

int SaturateToInt(std::int64_t value) {
  // For example, 5000000000 becomes 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool PointsEqual(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
bool PointsDiffer(POINT a, POINT b) { return !PointsEqual(a, b); }

bool HasMappedValue(const std::unordered_map<std::string, std::string>& map, const std::string& text) {
  // A linear scan over the values.
  return std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.second == text; });
}

int EraseUnmarked(std::unordered_map<std::string, int>& map) {
  // std::erase_if returns the number erased.
  return static_cast<int>(std::erase_if(map, [](const auto& entry) { return entry.second == 0; }));
}
