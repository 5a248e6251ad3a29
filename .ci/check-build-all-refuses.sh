#!/usr/bin/env bash
# packaging/build-all.sh deletes nothing it did not make and releases only
# commits: it refuses the source tree, a folder above it, a folder holding
# anything but a release's files and a folder inside its own build folders,
# and, in a clone, HEAD while a tracked file has uncommitted changes, and a
# commit that does not exist. Each refusal must say its own reason, and come
# before anything is built: the folders are as they were, and so are the
# source tree's build folders, each entry with its inode and time.
set -euo pipefail
cd "$(dirname "$0")/.."
source_tree=$(pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/notes"
echo "kept" >"$work/notes/notes.txt"
touch "$work/notes/SHA256SUMS"
git clone -q . "$work/clone"
echo "an edit not committed" >>"$work/clone/README.md"

# Each entry with its inode and time; none where there is no build folder yet.
build_folders() {
  if [[ -e build ]]; then find build -maxdepth 2 -printf '%p %i %T@\n' | sort; fi
}
before=$(build_folders)

refused() {  # WHY CLONE REASON DIST [COMMIT]: build-all.sh in CLONE refuses DIST, saying REASON
  local why=$1 clone=$2 reason=$3 said
  shift 3
  if bash "$clone/packaging/build-all.sh" "$@" 2>"$work/said"; then
    echo "build-all.sh built $why"
    exit 1
  fi
  said=$(cat "$work/said")
  if [[ $said != "build-all.sh: $reason" ]]; then
    printf 'build-all.sh refused %s, but not saying "%s":\n%s\n' "$why" "$reason" "$said"
    exit 1
  fi
  echo "refused $why: $said"
}
refused "into the source tree" . "not writing to $source_tree: it holds the source tree" .
refused "into a folder above it" . "not writing to ${source_tree%/*}: it holds the source tree" ..
refused "into a folder of other files" . \
  "not writing to $work/notes: it holds notes.txt, which is not a release file" "$work/notes"
afresh="it is inside build/release-build, which each release makes afresh"
refused "into its own build folders" . "not writing to $source_tree/build/release-build/dist: $afresh" \
  build/release-build/dist
uncommitted="which a release of HEAD would not hold: commit them, or name the commit to release"
refused "HEAD with an uncommitted edit" "$work/clone" "tracked files have uncommitted changes, $uncommitted" \
  "$work/dist"
refused "a commit that does not exist" . "there is no commit no-such-commit" "$work/dist" no-such-commit

[[ $(cat "$work/notes/notes.txt") == kept && -e $work/notes/SHA256SUMS ]]
[[ ! -e $work/dist && ! -e $work/clone/build ]]
if [[ $(build_folders) != "$before" ]]; then
  echo "the source tree's build folders changed:"
  diff <(echo "$before") <(build_folders) || true
  exit 1
fi
git diff --quiet HEAD
echo "build-all.sh refused them all, each for its reason, and left everything as it was"
