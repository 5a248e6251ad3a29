#!/usr/bin/env bash
# Checks what packaging/build-all.sh made: lintian, pedantic, finds no error
# and no warning in the source package or any binary package, reading each
# .changes; each packaged program (the ARM ones under qemu-user) passes the
# whole end-to-end table; every package of the program holds both manual
# pages and no web page, the web page's package holds the release's page and
# its site folder, and so does the .tar.gz; and the Windows .zip holds the
# program, its licence and the Polish guide, with Windows line ends, and the
# release's page, which the guide names.
# Usage: .ci/check-packages.sh DIST_DIR TABLE_RUNNER
set -euo pipefail
dist=$(realpath "$1")
runner=$(realpath "$2")
cases=$(realpath "$(dirname "$0")/../tests/dialogue_cases.txt")
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
page=winding-calculator/winding_calculator.html

# Informational tags are shown (docs/building.md says why each stays);
# errors and warnings fail.
for changes in "$dist"/*.changes; do
  echo "--- lintian --pedantic ${changes##*/}"
  lintian --pedantic --display-info --fail-on error,warning "$changes"
done

declare -A emulator=(
  [amd64]=""
  [arm64]="qemu-aarch64 -L /usr/aarch64-linux-gnu"
  [armhf]="qemu-arm -L /usr/arm-linux-gnueabihf"
)
dpkg-deb --extract "$dist"/winding-calculator-web_*_all.deb "$unpacked/all"
cmp "$unpacked/all/usr/share/$page" "$dist/winding_calculator.html"
grep -q '<link rel="manifest" href="manifest.webmanifest">' \
  "$unpacked/all/usr/share/winding-calculator/site/index.html"
for deb in "$dist"/winding-calculator_*.deb; do
  architecture=$(dpkg-deb --field "$deb" Architecture)
  dpkg-deb --extract "$deb" "$unpacked/$architecture"
  [[ ! -e $unpacked/$architecture/usr/share/winding-calculator ]]
  test -s "$unpacked/$architecture/usr/share/man/man1/winding_calculator.1.gz"
  test -s "$unpacked/$architecture/usr/share/man/pl/man1/winding_calculator.1.gz"
  echo "--- the table against the $architecture program from $(basename "$deb")"
  # shellcheck disable=SC2086 # the emulator is a command and its arguments
  "$runner" --gtest_brief=1 "$cases" ${emulator[$architecture]} "$unpacked/$architecture/usr/bin/winding_calculator"
done

tar --extract --gzip --file "$dist"/*.tar.gz --directory "$unpacked"
test -s "$unpacked"/winding_calculator-*/share/man/pl/man1/winding_calculator.1
diff -r "$unpacked/all/usr/share/winding-calculator" "$unpacked"/winding_calculator-*/share/winding-calculator
echo "both manual pages are in each package of the program, the page and the site folder in the web"
echo "page's package and in the .tar.gz"

mkdir "$unpacked/windows"
(cd "$unpacked/windows" && cmake -E tar xf "$dist"/winding_calculator-*-windows-x86_64.zip)
cmp "$unpacked"/windows/*/winding_calculator.exe "$dist/winding_calculator.exe"
cmp "$unpacked"/windows/*/winding_calculator.html "$dist/winding_calculator.html"
grep -q "winding_calculator.html" "$unpacked"/windows/*/CZYTAJ.txt
for text in LICENSE.txt CZYTAJ.txt; do
  if grep -qv $'\r$' "$unpacked"/windows/*/"$text"; then
    echo "$text in the .zip has a line without a Windows line end"; exit 1
  fi
done
echo "the .zip holds the Windows program, LICENSE.txt and CZYTAJ.txt with Windows line ends, and the"
echo "release's page"
