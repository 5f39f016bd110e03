// The few Windows declarations the plug-in interface uses, with the layouts
// and tag names of the system's own header (they are part of the linker
// names of the host's functions).
#pragma once

typedef long LONG;
typedef unsigned long DWORD;
typedef DWORD COLORREF;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT;

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT;

struct HDC__ {
  int unused;
};
typedef struct HDC__* HDC;
