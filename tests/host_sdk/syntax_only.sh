#!/bin/sh
# Compiler launcher: runs a compile command for its syntax only, then leaves
# an empty object file, so that the build counts the source as done until it
# or a header it includes changes.
out=
prev=
for arg; do
  [ "$prev" = -o ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only && : > "$out"
