#!/usr/bin/env bash
# Where there is no /dev/full (macOS, the BSDs), the test that writes the
# results to it is skipped and says so, and the rest of the table runs. Shown
# here in a mount namespace of its own whose /dev is an empty tmpfs: the
# machine's /dev is never touched. Where no private mount namespace can be
# made (inside a chroot, whose / is no mount point), it says so and shows
# nothing. Run as root.
# Usage: .ci/check-without-dev-full.sh TABLE_RUNNER PROGRAM
set -euo pipefail
if ! unshare --mount --propagation private true 2>/dev/null; then
  echo "no private mount namespace can be made here: a table without /dev/full is not shown"
  exit 0
fi
cases=$(realpath "$(dirname "$0")/../tests/dialogue_cases.txt")
said=$(unshare --mount --propagation private sh -ec \
  'mount -t tmpfs tmpfs /dev && exec "$@"' sh "$(realpath "$1")" --gtest_brief=0 "$cases" "$(realpath "$2")")
grep -q "no /dev/full on this system" <<<"$said" || { printf '%s\n' "$said" | tail -n 20; exit 1; }
grep -q "^\[  SKIPPED \] Output.UnwritableResultsAreAnError" <<<"$said"
grep -q "^\[  PASSED  \]" <<<"$said"
echo "without /dev/full, its test is skipped and says so, and the rest passes"
