#!/bin/sh
# Compiler launcher: runs a compile command for its syntax only, then leaves
# an empty object file, so that the build counts the source as done until it
# or a header it includes changes.
#
#   syntax_only.sh [--compiler CXX] COMMAND...
#
# With --compiler, CXX takes the place of the build's compiler and the
# sanitizer options are left out (they do not change the syntax, and each
# compiler has its own), so a clang build checks the sources with g++ too.
if [ "$1" = --compiler ]; then
  compiler=$2
  shift 3  # --compiler CXX and the build's compiler
  for arg; do
    shift
    case $arg in
      -fsanitize* | -fno-sanitize*) ;;
      *) set -- "$@" "$arg" ;;
    esac
  done
  set -- "$compiler" "$@"
fi
out=
prev=
for arg; do
  [ "$prev" = -o ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only && : > "$out"
