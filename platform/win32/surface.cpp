// The host's side of drawing on Windows: a surface is a memory device context
// with a 32-bit top-down DIB section selected, and PNG files are written with
// GDI+'s encoder. The plug-in draws on it with the system's GDI and GDI+.
#include <windows.h>

#include <gdiplus.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/win32/imports.h"

namespace platform {

namespace {

struct SurfaceState {
  std::mutex mutex;
  Backend screen = Backend::Recording;
  ULONG_PTR gdiplusToken = 0;
  bool gdiplusStarted = false;
};

SurfaceState& Surfaces() {
  static SurfaceState* state = new SurfaceState;  // lives as long as the process
  return *state;
}

HBITMAP SelectedBitmap(HDC dc) { return static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)); }

// GDI+ is started once, on first use, and left running: the plug-in starts
// and stops its own session independently.
bool StartGdiplus() {
  std::lock_guard lock(Surfaces().mutex);
  if (!Surfaces().gdiplusStarted) {
    Gdiplus::GdiplusStartupInput input;
    Surfaces().gdiplusStarted =
        Gdiplus::GdiplusStartup(&Surfaces().gdiplusToken, &input, nullptr) == Gdiplus::Ok;
  }
  return Surfaces().gdiplusStarted;
}

bool PngEncoder(CLSID* clsid) {
  UINT count = 0;
  UINT bytes = 0;
  if (Gdiplus::DllExports::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0)
    return false;
  std::vector<unsigned char> buffer(bytes);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::DllExports::GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i)
    if (std::wstring(codecs[i].MimeType) == L"image/png") {
      *clsid = codecs[i].Clsid;
      return true;
    }
  return false;
}

std::wstring Wide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

}  // namespace

HDC CreateSurfaceDC(int width, int height, Backend backend, bool) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width > 0 ? width : 1;
  info.bmiHeader.biHeight = -(height > 0 ? height : 1);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) {
    DeleteDC(dc);
    return nullptr;
  }
  SelectObject(dc, bitmap);
  RECT all{0, 0, info.bmiHeader.biWidth, -info.bmiHeader.biHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ForgetDrawnTexts(dc);  // of an earlier context with the same handle
  if (backend == Backend::Discard) LeaveTextsUnnoted(dc);
  return dc;
}

BOOL DeleteSurfaceDC(HDC dc) {
  if (!dc) return FALSE;
  HBITMAP bitmap = SelectedBitmap(dc);
  ForgetDrawnTexts(dc);
  const BOOL deleted = DeleteDC(dc);
  if (deleted) DeleteObject(bitmap);
  return deleted;
}

Backend SurfaceBackend(HDC) { return Backend::Cairo; }

SIZE SurfaceSize(HDC dc) {
  BITMAP bitmap{};
  SIZE size{0, 0};
  if (GetObjectA(SelectedBitmap(dc), sizeof bitmap, &bitmap) == sizeof bitmap)
    size = SIZE{bitmap.bmWidth, bitmap.bmHeight};
  return size;
}

bool WritePng(HDC dc, const std::string& path) {
  CLSID png{};
  if (!StartGdiplus() || !PngEncoder(&png)) return false;
  Gdiplus::GpBitmap* image = nullptr;
  if (Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(SelectedBitmap(dc), nullptr, &image) !=
      Gdiplus::Ok)
    return false;
  const bool ok =
      Gdiplus::DllExports::GdipSaveImageToFile(image, Wide(path).c_str(), &png, nullptr) == Gdiplus::Ok;
  Gdiplus::DllExports::GdipDisposeImage(image);
  return ok;
}

void SetScreenBackend(Backend backend) {
  std::lock_guard lock(Surfaces().mutex);
  Surfaces().screen = backend;
}

Backend ScreenBackend() {
  std::lock_guard lock(Surfaces().mutex);
  return Surfaces().screen;
}

}  // namespace platform
