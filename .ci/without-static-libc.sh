#!/usr/bin/env bash
# The README's run command where the static C library is not installed, as on
# Fedora, RHEL or openSUSE: the release build links dynamically, says so in
# one line, and runs. Run as root on a throwaway machine, in the source tree's
# root: it deletes the machine's libc.a.
# Usage: .ci/without-static-libc.sh
set -euo pipefail
rm -f /usr/lib/*-linux-gnu/libc.a
said=$(cmake --preset release -B build/without-libc.a)
grep -x -- "-- Linking the program dynamically: the static C and C++ libraries do not link here" <<<"$said"
cmake --build build/without-libc.a >/dev/null
ldd build/without-libc.a/winding_calculator | grep -q libstdc++
ran=$(echo "100 10 12" | build/without-libc.a/winding_calculator)
[[ $ran == *"liczba zwojow na uzw. wtornym: 0.3975" ]] || { echo "it printed: $ran"; exit 1; }
echo "without libc.a, the release build linked dynamically, said so, and ran"
