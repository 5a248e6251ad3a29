#!/usr/bin/env bash
# packaging/build-all.sh deletes nothing it did not make and releases only
# commits: it refuses the source tree, a folder above it, a folder holding
# anything but a release's files and a folder inside its own build folders,
# and, in a clone, HEAD while a tracked file has uncommitted changes, and a
# commit that does not exist. Each before it builds anything, leaving
# everything as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/notes"
echo "kept" >"$work/notes/notes.txt"
touch "$work/notes/SHA256SUMS"
git clone -q . "$work/clone"
echo "an edit not committed" >>"$work/clone/README.md"

refused() {  # WHY CLONE DIST [COMMIT]: build-all.sh in CLONE refuses DIST
  local why=$1 clone=$2
  shift 2
  if bash "$clone/packaging/build-all.sh" "$@" 2>"$work/said"; then
    echo "build-all.sh built $why"
    exit 1
  fi
  echo "refused $why: $(cat "$work/said")"
}
refused "into the source tree" . .
refused "into a folder above it" . ..
refused "into a folder of other files" . "$work/notes"
refused "into its own build folders" . build/release-build/dist
refused "HEAD with an uncommitted edit" "$work/clone" "$work/dist"
refused "a commit that does not exist" . "$work/dist" no-such-commit

[[ $(cat "$work/notes/notes.txt") == kept && -e $work/notes/SHA256SUMS ]]
[[ ! -e $work/dist && ! -e $work/clone/build ]]
git diff --quiet HEAD
echo "build-all.sh refused them all and left everything as it was"
