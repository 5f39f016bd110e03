// The display object: one per display of the plug-in's type that the host
// opens. Its settings, windows and lists are its DisplayData; the refresh
// draws it in four phases.
#pragma once

#include <map>

#include "host/api/EuroScopePlugIn.h"
#include "maps/map_pixel_cache.h"
#include "settings/display_data.h"

class CAXscreen final : public EuroScopePlugIn::CRadarScreen, public DisplayData {
 public:
  // Takes the creation copy of the current global settings.
  CAXscreen();
  // Leaves no current display, whichever display was current. The host never
  // deletes a display: it deletes itself when closed.
  ~CAXscreen();

  void OnRefresh(HDC hDC, int Phase) override;
  // The host closes the display: it stops being current and deletes itself.
  void OnAsrContentToBeClosed() override;
  // Clicks on the display's screen objects and its function ids 101 to 146
  // (src/interaction: click_dispatch.h, display_functions.h).
  void OnClickScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area, int Button) override;
  void OnFunctionCall(int FunctionId, const char* sItemString, POINT Pt, RECT Area) override;
  // Hover, double click and drag (src/interaction: hover.h, double_click.h,
  // screen_object_drag.h).
  void OnOverScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area) override;
  void OnDoubleClickScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area, int Button) override;
  void OnMoveScreenObject(int ObjectType, const char* sObjectId, POINT Pt, RECT Area, bool Released) override;

  // The pixels of the maps' points in this display's background, kept while
  // the view stays the same.
  MapPixelCache BackgroundMapPixels;
  // The same for the pictures of the inset windows, by drawing kind.
  std::map<int, MapPixelCache> InsetMapPixels;

 private:
  void RefreshBackground(HDC dc);
  void RefreshBeforeTags(HDC dc);
  void RefreshAfterTags(HDC dc);
  void RefreshAfterLists(HDC dc);
  // A settings reload of the plug-in reaches this display.
  void ReloadSettings();
  void SubclassHostWindow();
  void StartPendingTagFunction();
};

// The window procedure a display puts on the host's window: shortcut keys
// go to the current display's shortcuts (interaction/input/hotkeys.h); what they
// do not take goes on to the procedure the window had before
// (gShared.HostWindowProc).
LRESULT DisplayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
