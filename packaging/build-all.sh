#!/usr/bin/env bash
# Builds everything that is published, from this source tree, and gathers it
# in DIST_DIR with its checksums: the web page, the .tar.gz of the static
# Linux program, the .deb for amd64, arm64 and armhf, and the Windows program,
# bare and in a .zip with its licence and a Polish guide.
#
# DIST_DIR may be new, empty, or hold the files of an earlier release, which
# are replaced; a folder that holds anything else, or the source tree itself,
# is refused, so that nothing is deleted that this script did not make.
# Timestamps come from the last commit, or from SOURCE_DATE_EPOCH in a source
# tree without its history, so two builds of one commit match.
# Usage: packaging/build-all.sh DIST_DIR
set -euo pipefail
export LC_ALL=C
source_tree=$(cd "$(dirname "$0")/.." && pwd -P)
dist=$(realpath -m "${1:?usage: packaging/build-all.sh DIST_DIR}")

refuse() { echo "build-all.sh: not writing to $dist: $*" >&2; exit 1; }
[[ $source_tree/ != "${dist%/}"/* ]] || refuse "it holds the source tree"
# The names of the files a release has, of any version.
release_file='^(winding-calculator_[0-9.]+_[a-z0-9]+\.deb|winding_calculator-[0-9.]+-[A-Za-z0-9_-]+\.(tar\.gz|zip)|winding_calculator\.(exe|html)|SHA256SUMS)$'
if [[ -e $dist || -L $dist ]]; then
  [[ -d $dist && ! -L $dist ]] || refuse "it is not a folder"
  while IFS= read -r -d '' entry; do
    name=${entry##*/}
    [[ -f $entry && ! -L $entry && $name =~ $release_file ]] ||
      refuse "it holds $name, which is not a release file"
  done < <(find "$dist" -mindepth 1 -maxdepth 1 -print0)
fi

cd "$source_tree"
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

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/web/CMakeCache.txt)
files=(
  build/web/winding_calculator.html
  "build/tarball/winding_calculator-$version-Linux-x86_64.tar.gz"
  "build/deb/winding-calculator_${version}_amd64.deb"
  "build/deb-arm64/winding-calculator_${version}_arm64.deb"
  "build/deb-armhf/winding-calculator_${version}_armhf.deb"
  build/windows/winding_calculator.exe
  "build/windows/winding_calculator-$version-windows-x86_64.zip"
)

mkdir -p "$dist"
find "$dist" -mindepth 1 -maxdepth 1 -type f -delete
cp -- "${files[@]}" "$dist"
(cd "$dist" && sha256sum -- "${files[@]##*/}" >SHA256SUMS && cat SHA256SUMS)
