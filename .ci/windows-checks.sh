#!/usr/bin/env bash
# Runs the end-to-end table and the console test (tmux) against the Windows
# program under Wine, in a Wine prefix of its own: made afresh, fully set up
# before the first case, and its server ended on the way out, whether the
# checks passed or not.
# Usage: .ci/windows-checks.sh TABLE_RUNNER PROGRAM.exe PREFIX_DIR
set -euo pipefail
runner=$1
program=$2
# shellcheck source=.ci/wine.sh
source "$(dirname "$0")/wine.sh"

wine_use_prefix "$3"
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
wine_new_prefix

# Wine's server and its services inherit the standard streams of whatever
# starts them, and the runner waits for those streams to close. So start them
# here: a server that stays, and one run that brings the services up.
"$WINESERVER" -p
wine_run "$program" </dev/null >/dev/null 2>&1 || true

cases=$(dirname "$0")/../tests/dialogue_cases.txt
without_aslr "$runner" --gtest_brief=1 --windows-console "$cases" "$wine_loader" "$program"
sh "$(dirname "$0")/../tests/windows_console_test.sh" "$program" "${wine_command[@]}"
