#!/usr/bin/env python3
"""Splits the peak heap of an apronis-sim run by the module that allocated it.

Input: `heaptrack_print -f FILE --print-peaks 1 --peak-limit 5000
--merge-backtraces 0` of a heaptrack run of apronis-sim (the commands are in
docs/performance.md). Each peak site counts for the first module of
its backtrace outside the C and C++ libraries: Apronis.so is the plug-in's
own heap, libapronis_platform.so the drawing layer's records, apronis-sim the
simulated host (its world, transcript and frames). What cairo, pixman and the
font libraries hold is shown apart, by whether the plug-in's code called them.
"""
import collections
import re
import sys

UNITS = {"": 1e-6, "K": 1e-3, "M": 1.0, "G": 1e3}
RUNTIME = ("libstdc++", "libc.so")
DRAWING = ("libcairo", "libpixman", "libfontconfig", "libfreetype")


def main():
    text = sys.stdin.read()
    by_owner = collections.Counter()
    for block in re.split(r"\n(?=\S)", text):
        m = re.match(r"([\d.]+)([KMG]?)B? peak memory", block)
        if not m:
            continue
        mb = float(m.group(1)) * UNITS[m.group(2)]
        owner = "?"
        for module in re.findall(r"\bin (\S+)", block):
            if any(r in module for r in RUNTIME):
                continue
            owner = module.rsplit("/", 1)[-1]
            break
        if owner.startswith(DRAWING):
            caller = "the plug-in" if "Apronis.so" in block else "the host or drawing layer"
            owner = f"cairo and fonts, called by {caller}"
        by_owner[owner] += mb
    for owner, mb in by_owner.most_common():
        print(f"{mb:8.2f} MB  {owner}")
    print(f"{sum(by_owner.values()):8.2f} MB  in all")


if __name__ == "__main__":
    main()
