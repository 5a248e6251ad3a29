#!/usr/bin/env bash
# Runs the end-to-end table against the Windows program under Wine, in a Wine
# prefix of its own: made afresh, fully set up before the first case, and its
# server ended on the way out, whether the table passed or not.
# Usage: .ci/windows-table.sh TABLE_RUNNER PROGRAM.exe PREFIX_DIR
set -euo pipefail
runner=$1
program=$2
WINEPREFIX=$(realpath -m "$3")
# Wine's own errors stay on, so that a case Wine fails says why.
export WINEPREFIX WINEDEBUG=-all,err+all
# No Mono or Gecko: a console program needs neither, and set-up stays offline.
# No menu entries either, which Wine would write into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Debian's 64-bit Wine has no preloader to reserve the fixed addresses Windows
# programs expect, so with address-space randomisation about one start in a
# few hundred fails ("failed to map the shared user data", status 1, no
# output). Every Wine process here starts without it.
without_aslr() { setarch "$(uname -m)" --addr-no-randomize "$@"; }

rm -rf "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT

# Create the prefix, then wait until set-up has finished and every Wine
# process it started has ended.
without_aslr wineboot --init >/dev/null 2>&1
wineserver --wait

# Wine's server and its services inherit the standard streams of whatever
# starts them, and the runner waits for those streams to close. So start them
# here: a server that stays, and one run that brings the services up.
wineserver -p
without_aslr wine "$program" </dev/null >/dev/null 2>&1 || true

without_aslr "$runner" --gtest_brief=1 --windows-console wine "$program"
