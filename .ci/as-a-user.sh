#!/usr/bin/env bash
# What a user of a new machine does, in the source tree: the README's test
# command and its run command (answers on standard input), then the Debian
# package installed with apt and run against the whole end-to-end table.
# Run as root, in the source tree's root, on a machine holding only what the
# README says to install.
# Usage: .ci/as-a-user.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")

cmake --workflow --preset test

ran=$(printf '100\n10\n12\n' |
  { cmake --preset release >/dev/null && cmake --build --preset release >/dev/null &&
    ./build/release/winding_calculator; })
if [[ $ran != *"liczba zwojow na uzw. wtornym: 0.3975" ]]; then
  echo "the run command printed: $ran"; exit 1
fi
echo "the run command printed the worked example"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null
build/test/tests/dialogue_tests --gtest_brief=1 tests/dialogue_cases.txt /usr/bin/winding_calculator
