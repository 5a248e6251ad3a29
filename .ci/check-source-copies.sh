#!/usr/bin/env bash
# Every copy of the source builds as the README says, with no SOURCE_DATE_EPOCH
# given, and knows the release's date, debian/changelog's: a source archive
# made by git archive, a clone reached through a symbolic link, and an archive
# unpacked inside another git repository. Each builds and runs the program,
# and dates its manual page with the changelog's date.
set -euo pipefail
source_tree=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH
date=$(date -u -d "@$(dpkg-parsechangelog -l "$source_tree/debian/changelog" -STimestamp)" +%F)

mkdir "$work/archive" "$work/outer"
git -C "$source_tree" archive HEAD | tar -x -C "$work/archive"
git clone -q "$source_tree" "$work/clone"
ln -s "$work/clone" "$work/linked"
git -C "$work/outer" init -q
git -C "$source_tree" archive --prefix=winding_calculator/ HEAD | tar -x -C "$work/outer"

for copy in archive linked outer/winding_calculator; do
  echo "--- $copy"
  cd "$work/$copy"
  cmake --preset release >/dev/null
  cmake --build --preset release >/dev/null
  echo "100 10 12" | ./build/release/winding_calculator | tail -n 1; echo
  grep -q "^\.TH WINDING_CALCULATOR 1 \"$date\" " build/release/man/man1/winding_calculator.1 ||
    { echo "the manual page is not dated $date:"; head -n 1 build/release/man/man1/winding_calculator.1; exit 1; }
  echo "built and ran, dated $date"
done
