// Small vector drawings shared by the map renderer and the display refresh:
// symbol programs (the maps file's SYMBOLDEF symbols and the target symbols
// of the symbols file) and the tick mark of chosen menu entries.
//
// A symbol program (SymbolProgram, map_records.h) holds operations: the code
// and its operands, offsets in pixels from the anchor, y growing downwards,
// angles in whole degrees counter-clockwise from the positive x axis. An
// operation with too few operands, or of an unknown code, is skipped.
#pragma once

#include <vector>

#include "maps/map_records.h"
#include "platform/gdi.h"

// Runs `ops` at anchor (x, y) with a pen of width 1 in `lineColour` and, for
// the filled operations, a solid brush in `fillColour`; the routine makes and
// deletes its own pen and brushes and leaves the context's pen and brush as
// it found them.
void DrawMapSymbol(HDC dc, const SymbolProgram& ops, COLORREF lineColour, COLORREF fillColour, int x, int y);

// DrawMapSymbol for a caller that has selected the pen and `fillBrush` itself
// (and keeps them over a run of symbols).
void RunMapSymbol(HDC dc, const SymbolProgram& ops, COLORREF lineColour, HBRUSH fillBrush, int x, int y);

// Runs `ops` at anchor (x, y) with the caller's pen and brush; pixels are set
// in `pixelColour`. The caller owns both and finds them selected afterwards.
void DrawTargetSymbol(HDC dc, const SymbolProgram& ops, HPEN pen, HBRUSH brush, COLORREF pixelColour, int x,
                      int y);

// The tick beside a chosen menu entry, its lowest point at (x, y), drawn with
// `pen`, which stays selected.
void DrawTick(HDC dc, HPEN pen, int x, int y, double scale);
