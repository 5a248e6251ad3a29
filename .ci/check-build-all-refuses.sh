#!/usr/bin/env bash
# packaging/build-all.sh deletes nothing it did not make: it refuses the
# source tree, a folder above it and a folder holding anything but a release's
# files, before it builds anything, and leaves them as they were.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/notes"
echo "kept" >"$work/notes/notes.txt"
touch "$work/notes/SHA256SUMS"

for folder in . .. "$work/notes"; do
  if bash packaging/build-all.sh "$folder" 2>"$work/said"; then
    echo "build-all.sh wrote to $folder"; exit 1
  fi
  echo "refused $folder: $(cat "$work/said")"
done
[[ $(cat "$work/notes/notes.txt") == kept && -e $work/notes/SHA256SUMS ]]
git diff --quiet HEAD
echo "build-all.sh refused them all and left them as they were"
