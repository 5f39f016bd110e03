#!/usr/bin/env bash
# scripts/check-floors on small trees, one planted include each: the
# includes it must refuse and those it must let through.
#
#   check_floors_test.sh SOURCE_DIR WORK_DIR
set -uo pipefail
check=$1/scripts/check-floors
work=$2/check_floors_tree
failures=0

# file | its include | expected: "refused" or "allowed"
cases=(
  "src/shared/text.h|display/screen.h|refused"
  "src/shared/text.h|../display/screen.h|refused"
  "src/interaction/labels/item.h|display/lists/list.h|refused"
  "src/interaction/labels/item.h|interaction/lists/row.h|allowed"
  "src/display/lists/list.h|interaction/labels/item.h|allowed"
  "src/display/lists/list.h|core/plugin.h|refused"
  "src/core/plugin.h|shared/text.h|allowed"
  "src/maps/store.h|host/sim/simulator.h|refused"
  "src/shared/text.h|host/api/EuroScopePlugIn.h|allowed"
  "platform/gdi.h|shared/text.h|refused"
  "platform/gdi.h|host/api/EuroScopePlugIn.h|allowed"
  "host/api/EuroScopePlugIn.h|platform/types.h|allowed"
  "host/sim/simulator.h|shared/text.h|refused"
  "host/sim/simulator.h|platform/gdi.h|allowed"
  "host/sim/world.cpp|simulator.h|allowed"
  "src/settings/loader.cpp|loader.h|allowed"
)
headers=(src/shared/text.h src/display/screen.h src/display/lists/list.h src/interaction/labels/item.h
         src/interaction/lists/row.h src/core/plugin.h src/maps/store.h src/settings/loader.h
         host/sim/simulator.h host/api/EuroScopePlugIn.h platform/types.h platform/gdi.h)

rm -rf "$work"
for h in "${headers[@]}"; do mkdir -p "$work/${h%/*}" && : >"$work/$h"; done
for entry in "${cases[@]}"; do
  IFS='|' read -r file header expected <<<"$entry"
  mkdir -p "$work/${file%/*}"
  printf '#pragma once\n#include "%s"\n' "$header" >"$work/$file"
  output=$("$check" "$work" 2>&1) && got=allowed || got=refused
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $file including \"$header\" was $got, expected $expected:"
    echo "$output"
    failures=$((failures + 1))
  elif [ "$got" = refused ] && ! grep -q "^$file:2: " <<<"$output"; then
    echo "FAILED: $file including \"$header\" was refused without naming the file and line:"
    echo "$output"
    failures=$((failures + 1))
  fi
  : >"$work/$file"
done
rm -rf "$work"
echo "$((${#cases[@]} - failures)) passed, $failures failed"
((failures == 0))
