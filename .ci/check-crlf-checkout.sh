#!/usr/bin/env bash
# A checkout made with core.autocrlf=true, as on Windows, builds a page that
# computes in a browser. .gitattributes keeps its text files LF; and should an
# editor still save the page's files and hosted part with CRLF, the build
# hashes the scripts as a browser sees them, LF. The page and its hosted copy
# are then checked in Chromium: every script runs, and it computes.
# Usage: .ci/check-crlf-checkout.sh CONSOLE_PROGRAM TABLE_RUNNER PAGE_LINES
set -euo pipefail
source_tree=$(realpath "$(dirname "$0")/..")
console=$(realpath "$1")
runner=$(realpath "$2")
page_lines=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q -c core.autocrlf=true "$source_tree" "$work/clone"
cd "$work/clone"
if grep -lq $'\r' web/page/* packaging/build-all.sh; then
  echo "a core.autocrlf=true checkout has CRLF line ends"; exit 1
fi
sed -i 's/$/\r/' web/page/* web/hosted.html
cmake --preset web -DWINDING_CALCULATOR_DEVELOPER_MODE=OFF >/dev/null
cmake --build --preset web >/dev/null
/usr/bin/python3 "$source_tree/tests/web_test.py" chromium build/web/winding_calculator.html build/web/site \
  build/web/web/page-texts.bin "$console" "$runner" "$page_lines" "$work/screenshots" \
  Page.test_only_its_own_scripts_run \
  Page.test_the_working_step_by_step Hosted.test_works_offline_after_the_first_visit
echo "a core.autocrlf=true checkout, its page saved with CRLF, builds a page that computes"
