#!/usr/bin/env bash
# Builds everything that is published, from this source tree, and gathers it
# in one folder with its checksums: the web page, the .tar.gz of the static
# Linux program, the .deb for amd64, arm64 and armhf, and the Windows program,
# bare and in a .zip with its licence and a Polish guide.
# Timestamps come from the last commit, so two builds of one commit match.
# Usage: packaging/build-all.sh DIST_DIR
set -euo pipefail
dist=$(realpath -m "${1:?usage: packaging/build-all.sh DIST_DIR}")
cd "$(dirname "$0")/.."

mkdir -p build
step() {
  echo "--- $*"
  "$@" >build/build-all.log 2>&1 || { cat build/build-all.log; exit 1; }
}
# The web page first: the packages include it.
step cmake --preset web
step cmake --build --preset web
for preset in tarball deb deb-arm64 deb-armhf windows; do
  step cmake --workflow --preset "$preset"
done

rm -rf "$dist"
mkdir -p "$dist"
cp build/web/winding_calculator.html build/tarball/*.tar.gz build/deb*/*.deb \
   build/windows/winding_calculator.exe build/windows/*.zip "$dist"
(cd "$dist" && sha256sum -- * >SHA256SUMS && cat SHA256SUMS)
