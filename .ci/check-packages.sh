#!/usr/bin/env bash
# Checks what packaging/build-all.sh made: lintian finds no error and no
# warning in any .deb, each packaged program (the ARM ones under qemu-user)
# passes the whole end-to-end table, and every package holds the web page.
# Usage: .ci/check-packages.sh DIST_DIR TABLE_RUNNER
set -euo pipefail
dist=$1
runner=$(realpath "$2")
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
page=winding-calculator/winding_calculator.html

# Informational tags are shown; errors and warnings fail.
lintian --fail-on error,warning --display-info "$dist"/*.deb

declare -A emulator=(
  [amd64]=""
  [arm64]="qemu-aarch64 -L /usr/aarch64-linux-gnu"
  [armhf]="qemu-arm -L /usr/arm-linux-gnueabihf"
)
for deb in "$dist"/*.deb; do
  architecture=$(dpkg-deb --field "$deb" Architecture)
  dpkg-deb --extract "$deb" "$unpacked/$architecture"
  cmp "$unpacked/$architecture/usr/share/$page" "$dist/winding_calculator.html"
  echo "--- the table against the $architecture program from $(basename "$deb")"
  # shellcheck disable=SC2086 # the emulator is a command and its arguments
  "$runner" --gtest_brief=1 ${emulator[$architecture]} "$unpacked/$architecture/usr/bin/winding_calculator"
done

tar --extract --gzip --file "$dist"/*.tar.gz --directory "$unpacked"
cmp "$unpacked"/winding_calculator-*/share/$page "$dist/winding_calculator.html"
echo "the page is in every package"
