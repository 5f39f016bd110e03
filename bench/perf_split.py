#!/usr/bin/env python3
"""Splits a perf profile of bench_full_refresh into rasterising and the rest.

Input: `perf script -F ip,sym,dso` of a `perf record --call-graph dwarf` run
(the commands are in docs/performance.md). Only samples taken
inside a timed frame (FrameWorld::TimedFrame) count. A sample is rasterising
when its call chain passes through the drawing layer's painting
(PaintPending, PaintRecord, CopyPixels); everything else is the refresh's
own work: the plug-in, its host calls and the drawing calls' bookkeeping.
Prints both shares, the library split, the own work by owner (the simulated
host's calls, the drawing layer's calls, the plug-in: the innermost frame of
the three that a sample's chain passes, library code counting for its
caller) and the largest parts of the rest.
"""
import collections
import sys

PAINTING = ("platform::PaintPending", "platform::PaintRecord", "platform::CopyPixels")


def samples(path):
    chain = []
    with open(path, errors="replace") as lines:
        for line in lines:
            line = line.strip()
            if not line:
                if chain:
                    yield chain
                chain = []
                continue
            parts = line.split(" ", 1)
            if len(parts) == 2:
                symbol, _, dso = parts[1].rpartition(" (")
                chain.append((symbol, dso.rstrip(")").rsplit("/", 1)[-1]))
    if chain:
        yield chain


# Library code (the standard library's templates, inlined into whichever
# binary uses them, and fmt) belongs to the frame that called it.
LIBRARY = ("std::", "__gnu_cxx::", "fmt::")


def owner(chain):
    for symbol, dso in chain:
        if symbol.startswith(LIBRARY):
            continue
        if symbol.startswith(("EuroScopePlugIn::", "hostsim::")):
            return "simulated host"
        if dso.startswith("libapronis_platform"):
            return "drawing layer"
        if dso.startswith("bench_full_refresh"):
            return "plug-in"
    return "other"


def main(path):
    frame = [c for c in samples(path) if any("TimedFrame" in s for s, _ in c)]
    if not frame:
        sys.exit("no samples inside FrameWorld::TimedFrame")
    rest = [c for c in frame if not any(s.startswith(PAINTING) for s, _ in c)]
    print(f"samples in frames {len(frame)}, outside rasterising {len(rest)} ({len(rest) / len(frame):.1%})")
    libraries = collections.Counter(c[0][1] for c in frame)
    print("by library (leaf):")
    for dso, n in libraries.most_common(8):
        print(f"  {n / len(frame):6.1%}  {dso}")
    owners = collections.Counter(owner(c) for c in rest)
    print("outside rasterising, by owner (share of the frame):")
    for name, n in owners.most_common():
        print(f"  {n / len(frame):6.1%}  {name}")
    parts = collections.Counter()
    for c in rest:
        for symbol in {s for s, _ in c}:
            parts[symbol] += 1
    print("outside rasterising, by function on the call chain (share of the frame):")
    for symbol, n in parts.most_common(40):
        if n == len(rest) or symbol in ("main", "_start", "[unknown]") or "libc_start" in symbol:
            continue  # the frames every sample passes
        print(f"  {n / len(frame):6.1%}  {symbol[:100]}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/dev/stdin")
