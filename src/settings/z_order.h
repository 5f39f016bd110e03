// The order in which a display draws its windows (ZOrder: window ids, the
// last on top), and its upkeep: where a new display starts, the clicks
// that bring a window forward or send it back, and the refresh's check
// that every open window, and only an existing one, is in it.
#pragma once

#include <vector>

struct DisplayData;
struct DisplayWindowState;

// The z-order of a new display: the fixed windows, the clock on top.
std::vector<int> InitialZOrder();

// Puts `id` on top of the z-order unless it is in it already.
void ShowWindowId(std::vector<int>& zOrder, int id);
// Removes every occurrence of `id`.
void HideWindowId(std::vector<int>& zOrder, int id);
// ShowWindowId or HideWindowId.
void SetWindowIdShown(std::vector<int>& zOrder, int id, bool shown);

// Moves the window to the top of the z-order (the end of the list).
void BringWindowToFront(DisplayWindowState& display, int windowId);
// Moves the window to the bottom of the z-order (the start of the list).
void SendWindowToBack(DisplayWindowState& display, int windowId);

// A z-order holding more ids than the display has windows of every family
// (+ 10 fixed ones), or none, starts again from the fixed windows.
void CheckZOrder(DisplayData& display);

// Every open window has its id in the z-order (appended on top when it was
// missing), so an opened window is always drawn; a closed APP, TSW,
// approach-path, runway-end or wind-rose window loses its id unless it
// follows its runway end's activity, and ids of windows that do not exist
// are dropped. The fixed windows keep their ids while closed.
void SyncZOrderWithWindows(DisplayData& display);
