#!/usr/bin/env bash
# The README's run command where the static C library is not installed, as on
# Fedora, RHEL or openSUSE: the release build links dynamically, says so in
# one line, and runs. It deletes the system's libc.a, so it runs only in the
# throwaway root that .ci/debian13.sh makes and marks as such, and refuses,
# saying so, anywhere else. Run as root, in the source tree's root.
# Usage: .ci/without-static-libc.sh
set -euo pipefail
marker=/etc/winding-calculator-throwaway-root
if [[ ! -f $marker ]]; then
  echo "without-static-libc.sh: not deleting this system's libc.a: it runs only in the throwaway root" \
    "that .ci/debian13.sh makes, which holds $marker" >&2
  exit 1
fi
rm -f /usr/lib/*-linux-gnu/libc.a
said=$(cmake --preset release -B build/without-libc.a)
grep -x -- "-- Linking the program dynamically: the static C and C++ libraries do not link here" <<<"$said"
cmake --build build/without-libc.a >/dev/null
# The whole of ldd's list is read first: a grep -q that stops at its match
# can kill ldd's writer, and pipefail then fails a right answer.
linked=$(ldd build/without-libc.a/winding_calculator)
[[ $linked == *libstdc++* ]] || { echo "not linked dynamically: $linked"; exit 1; }
ran=$(echo "100 10 12" | build/without-libc.a/winding_calculator)
[[ $ran == *"liczba zwojow na uzw. wtornym: 0.3975" ]] || { echo "it printed: $ran"; exit 1; }
echo "without libc.a, the release build linked dynamically, said so, and ran"
