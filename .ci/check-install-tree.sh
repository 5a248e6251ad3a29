#!/usr/bin/env bash
# What `cmake --install` puts in place, from the console program's build and
# the web page's: the program, stripped, runs; the page is the one built, with
# its site folder; both manual pages render without a warning, and a Polish
# reader finds the Polish one by language.
# Usage: .ci/check-install-tree.sh PROGRAM_BUILD_DIR WEB_BUILD_DIR
set -euo pipefail
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$1" --prefix "$stage/usr" --strip
cmake --install "$2" --prefix "$stage/usr"
test -x "$stage/usr/bin/winding_calculator"
cmp "$stage/usr/share/winding-calculator/winding_calculator.html" "$2/winding_calculator.html"
test -s "$stage/usr/share/winding-calculator/site/sw.js"
for page in man1 pl/man1; do
  warnings=$(man --warnings -l "$stage/usr/share/man/$page/winding_calculator.1" 2>&1 >/dev/null)
  if [[ -n $warnings ]]; then
    echo "the manual page $page renders with warnings:"; echo "$warnings"; exit 1
  fi
done
# A Polish reader asks for it by language.
polish=$(LANG=C.UTF-8 MANPATH="$stage/usr/share/man" man -L pl winding_calculator)
grep -q "^STATUS ZAKOŃCZENIA" <<<"$polish"
echo "100 10 12" | "$stage/usr/bin/winding_calculator"; echo
