#!/usr/bin/env bash
# The README's test command, on a compiler that warns about something this
# code does not pass yet, as a newer compiler does: -Wfloat-equal stands for
# its new warning. The warning is shown, and the build and the tests go on.
# From a source archive of the commit, in a folder of its own.
set -euo pipefail
source_tree=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$source_tree" archive HEAD | tar -x -C "$work"
cd "$work"
if ! output=$(CXXFLAGS=-Wfloat-equal cmake --workflow --preset test 2>&1); then
  printf '%s\n' "$output" | tail -n 30
  echo "a warning stopped the README's test command"
  exit 1
fi
if ! grep -q -- "-Wfloat-equal" <<<"$output"; then
  echo "no -Wfloat-equal warning was shown: choose a flag this code does not pass yet"
  exit 1
fi
echo "the README's test command passed, showing $(grep -c -- "-Wfloat-equal" <<<"$output") warning(s) of -Wfloat-equal"
