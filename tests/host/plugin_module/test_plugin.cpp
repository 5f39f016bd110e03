// A small plug-in module that exercises the host simulator's paths through a
// real module load: registration, displays and their refresh phases, screen
// objects, popups opened by either object, tag functions, tag items,
// scratch-pad writes, messages, message boxes, the mouse hook and window
// subclassing. Its behaviour is what tests/host and tests/e2e expect.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "host/api/EuroScopePlugIn.h"
#include "platform/gdi.h"
#include "platform/module.h"
#include "platform/user.h"

using namespace EuroScopePlugIn;

namespace {

constexpr const char* kName = "Test plugin";
constexpr const char* kDisplayType = "Test display";

CPlugIn* gPlugin = nullptr;
HHOOK gHook = nullptr;
HWND gWindow = nullptr;
WNDPROC gPreviousProc = nullptr;

void Say(const std::string& text) {
  if (gPlugin) gPlugin->DisplayUserMessage("Test", "", text.c_str(), true, true, true, true, false);
}

// Swallows wheel turns (and says so), lets every other mouse message pass.
LRESULT MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == WM_MOUSEWHEEL) {
    const auto* data = reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(lParam);
    const int delta = static_cast<SHORT>(HIWORD(data->mouseData));
    if (delta > 0) {
      Say("wheel " + std::to_string(delta));
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Keeps F1 for itself, passes every other key on.
LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == static_cast<WPARAM>(VK_F1)) {
    Say("F1");
    return 0;
  }
  return CallWindowProcA(gPreviousProc, window, message, wParam, lParam);
}

class TestScreen final : public CRadarScreen {
 public:
  void OnRefresh(HDC dc, int phase) override {
    if (phase == REFRESH_PHASE_BACK_BITMAP) {
      TextOutA(dc, 5, 5, "background");
      return;
    }
    if (phase == REFRESH_PHASE_BEFORE_TAGS) {
      if (!gPreviousProc) {
        gWindow = GetActiveWindow();
        gPreviousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(gWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)));
      }
      const RECT button{10, 30, 60, 50};
      HBRUSH brush = CreateSolidBrush(RGB(60, 60, 90));
      FillRect(dc, &button, brush);
      DeleteObject(brush);
      AddScreenObject(1, "button", button, false, "a button");
      AddScreenObject(3, "handle", RECT{100, 100, 120, 120}, true, "");
      return;
    }
    if (phase == REFRESH_PHASE_AFTER_TAGS) {
      HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
      HGDIOBJ oldPen = SelectObject(dc, pen);
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      SetTextColor(dc, RGB(0, 255, 0));
      SetBkMode(dc, TRANSPARENT);
      for (CRadarTarget t = GetPlugIn()->RadarTargetSelectFirst(); t.IsValid();
           t = GetPlugIn()->RadarTargetSelectNext(t)) {
        const POINT p = ConvertCoordFromPositionToPixel(t.GetPosition().GetPosition());
        AddScreenObject(2, t.GetCallsign(), RECT{p.x - 5, p.y - 5, p.x + 5, p.y + 5}, false, "");
        Rectangle(dc, p.x - 4, p.y - 4, p.x + 5, p.y + 5);
        TextOutA(dc, p.x, p.y + 8, t.GetCallsign());
      }
      SelectObject(dc, oldBrush);
      SelectObject(dc, oldPen);
      DeleteObject(pen);
    }
  }

  void OnClickScreenObject(int type, const char* id, POINT pt, RECT area, int button) override {
    if (type == 1) {
      // A list opened by the display whose entries belong to both objects.
      GetPlugIn()->OpenPopupList(area, "Display menu", 1);
      GetPlugIn()->AddPopupListElement("One", "", 1);
      GetPlugIn()->AddPopupListElement("Two", "", 101);
      GetPlugIn()->AddPopupListElement("Off", "", 0, false, POPUP_ELEMENT_NO_CHECKBOX, true);
    } else if (type == 2) {
      StartTagFunction(id, nullptr, 0, id, kName, button == 1 ? 1 : 3, pt, area);
    }
    RequestRefresh();
  }

  void OnMoveScreenObject(int, const char* id, POINT pt, RECT, bool released) override {
    if (released)
      Say(std::string("moved ") + id + " to " + std::to_string(pt.x) + "," + std::to_string(pt.y));
  }

  void OnFunctionCall(int id, const char* text, POINT, RECT) override {
    Say("display function " + std::to_string(id) + " " + text);
    if (id == 101) RefreshMapContent();
  }

  void OnAsrContentToBeClosed() override { delete this; }
};

class TestPlugin : public CPlugIn {
 public:
  TestPlugin() : CPlugIn(COMPATIBILITY_CODE, kName, "1.0", "Tester", "none") {
    gPlugin = this;
    RegisterTagItemType("Callsign", 1);
    RegisterTagItemType("Long", 2);
    RegisterTagItemFunction("Open menu", 1);
    RegisterDisplayType(kDisplayType, false, true, true, false);
    gHook = SetWindowsHookExA(WH_MOUSE, &MouseHook, nullptr, GetCurrentThreadId());
    // A data file next to the module shows that the data folder was found.
    std::ifstream data(platform::ModuleFolder(reinterpret_cast<const void*>(&Say)) +
                       "test-plugin.txt");
    std::string line;
    if (std::getline(data, line)) Say(line);
  }
  ~TestPlugin() override { gPlugin = nullptr; }

  CRadarScreen* OnRadarScreenCreated(const char* name, bool, bool, bool, bool) override {
    return std::strcmp(name, kDisplayType) == 0 ? new TestScreen : nullptr;
  }

  void OnFunctionCall(int id, const char* text, POINT pt, RECT area) override {
    Say("plugin function " + std::to_string(id) + " " + text);
    CFlightPlan fp = FlightPlanSelectASEL();
    if (id == 1) {
      // A list opened by the plug-in object whose entries belong to both objects.
      OpenPopupList(area, fp.IsValid() ? fp.GetCallsign() : "none", 1);
      AddPopupListElement("Write", "", 2);
      AddPopupListElement("Edit", "", 3);
      AddPopupListElement("Display", "", 102);
    } else if (id == 2 && fp.IsValid()) {
      // Broadcast a message and put the old text back, as the plug-in's senders do.
      const std::string old = fp.GetControllerAssignedData().GetScratchPadString();
      fp.GetControllerAssignedData().SetScratchPadString("TEST/1");
      fp.GetControllerAssignedData().SetScratchPadString(old.c_str());
    } else if (id == 3) {
      OpenPopupEdit(area, 103, fp.IsValid() ? fp.GetCallsign() : "");
    }
  }

  void OnFlightPlanControllerAssignedDataUpdate(CFlightPlan fp, int type) override {
    if (type == CTR_DATA_TYPE_SCRATCH_PAD_STRING)
      Say(std::string("scratch pad ") + fp.GetCallsign() + " \"" +
          fp.GetControllerAssignedData().GetScratchPadString() + "\"");
  }

  void OnGetTagItem(CFlightPlan fp, CRadarTarget, int code, int, char text[16], int* colour,
                    COLORREF* rgb, double*) override {
    if (code == 1) {
      std::snprintf(text, 16, "%s", fp.GetCallsign());
      *colour = TAG_COLOR_RGB_DEFINED;
      *rgb = RGB(0, 255, 0);
    } else if (code == 2) {
      // A text longer than the item's buffer, cut to what fits.
      const std::string longText = "ABCDEFGHIJKLMNOPQRST";
      std::snprintf(text, 16, "%.15s", longText.c_str());
    }
  }

  void OnNewMetarReceived(const char* station, const char*) override {
    Say(std::string("metar ") + station);
    if (std::strcmp(station, "BOX") == 0) MessageBoxA(nullptr, "hello", kName, MB_OK);
  }

  void OnTimer(int counter) override {
    if (counter == 3) Say("tick 3");
  }
};

}  // namespace

void EuroScopePlugInInit(CPlugIn** instance) { *instance = new TestPlugin; }

void EuroScopePlugInExit() {
  if (gPreviousProc)
    SetWindowLongPtrA(gWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gPreviousProc));
  gPreviousProc = nullptr;
  if (gHook) UnhookWindowsHookEx(gHook);
  gHook = nullptr;
  delete gPlugin;
}
