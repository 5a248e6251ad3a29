#!/usr/bin/env bash
# What a user of a new machine does, in the source tree: the README's test
# command, then its run command, answers on standard input. Run in the source
# tree's root, on a machine holding only what the README says to install.
# Usage: .ci/as-a-user.sh
set -euo pipefail

cmake --workflow --preset test

ran=$(printf '100\n10\n12\n' |
  { cmake --preset release >/dev/null && cmake --build --preset release >/dev/null &&
    ./build/release/winding_calculator; })
if [[ $ran != *"liczba zwojow na uzw. wtornym: 0.3975" ]]; then
  echo "the run command printed: $ran"; exit 1
fi
echo "the run command printed the worked example"
