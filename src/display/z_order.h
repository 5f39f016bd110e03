// The order in which a display draws its windows (ZOrder, last on top).
#pragma once

struct DisplayData;

// A z-order holding more ids than the display has windows of every family
// (+ 10 fixed ones), or none, starts again from the fixed windows.
void CheckZOrder(DisplayData& display);

// Every open window has its id in the z-order (appended on top when it was
// missing), so an opened window is always drawn; a closed APP, TSW,
// approach-path, runway-end or wind-rose window loses its id unless it
// follows its runway end's activity, and ids of windows that do not exist
// are dropped. The fixed windows keep their ids while closed.
void SyncZOrderWithWindows(DisplayData& display);
