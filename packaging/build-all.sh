#!/usr/bin/env bash
# Builds everything that is published, from this source tree, and gathers it
# in DIST_DIR with BUILDINFO and the checksums of both: the web page, the
# .tar.gz of the static Linux program, the .deb for amd64, arm64 and armhf,
# and the Windows program, bare and in a .zip with its licence and a Polish
# guide.
#
# Every build folder is made afresh under build/release-build/, which no
# developer build uses, so nothing set by hand in a build folder reaches a
# release. DIST_DIR may be new, empty, or hold the files of an earlier
# release, which are replaced; a folder that holds anything else, or the
# source tree itself, is refused, so that nothing is deleted that this script
# did not make. Timestamps come from the commit (see cmake/SourceRevision.cmake),
# so two builds of one commit with the tools BUILDINFO names give the same bytes.
# Usage: packaging/build-all.sh DIST_DIR
set -euo pipefail

# A release is built with the tools Debian installs, which BUILDINFO names by
# their packages, and in an environment of its own: a tool first on the
# caller's PATH (a Python of one's own, a compiler in /usr/local) or a
# variable such as CXXFLAGS would make bytes that BUILDINFO does not explain.
# Only the release's time and HOME (Emscripten's cache) come through.
if [[ ${WINDING_CALCULATOR_RELEASE_ENVIRONMENT:-} != 1 ]]; then
  exec env -i WINDING_CALCULATOR_RELEASE_ENVIRONMENT=1 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    ${HOME+"HOME=$HOME"} ${SOURCE_DATE_EPOCH+"SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"} \
    bash "$0" "$@"
fi
export LC_ALL=C
source_tree=$(cd "$(dirname "$0")/.." && pwd -P)
dist=$(realpath -m "${1:?usage: packaging/build-all.sh DIST_DIR}")

refuse() { echo "build-all.sh: not writing to $dist: $*" >&2; exit 1; }
[[ $source_tree/ != "${dist%/}"/* ]] || refuse "it holds the source tree"
# The names of the files a release has, of any version.
release_file='^(winding-calculator_[0-9.]+_[a-z0-9]+\.deb|winding_calculator-[0-9.]+-[A-Za-z0-9_-]+\.(tar\.gz|zip)|winding_calculator\.(exe|html)|SHA256SUMS|BUILDINFO)$'
if [[ -e $dist || -L $dist ]]; then
  [[ -d $dist && ! -L $dist ]] || refuse "it is not a folder"
  while IFS= read -r -d '' entry; do
    name=${entry##*/}
    [[ -f $entry && ! -L $entry && $name =~ $release_file ]] ||
      refuse "it holds $name, which is not a release file"
  done < <(find "$dist" -mindepth 1 -maxdepth 1 -print0)
fi

cd "$source_tree"
builds=build/release-build
rm -rf "$builds"
mkdir -p "$builds"
log=$builds/build-all.log
step() {
  echo "--- $*"
  "$@" >"$log" 2>&1 || { cat "$log"; exit 1; }
}
# The web page first: the packages include it.
step cmake --preset web -B "$builds/web" -DWINDING_CALCULATOR_DEVELOPER_MODE=OFF
step cmake --build "$builds/web"
page=-DWINDING_CALCULATOR_WEB_PAGE=$source_tree/$builds/web/winding_calculator.html
site=-DWINDING_CALCULATOR_WEB_SITE=$source_tree/$builds/web/site
step cmake --preset tarball -B "$builds/tarball" "$page" "$site"
for preset in deb deb-arm64 deb-armhf; do
  step cmake --preset "$preset" -B "$builds/$preset" "$page"
done
step cmake --preset windows -B "$builds/windows"
declare -A generator=([tarball]=TGZ [deb]=DEB [deb-arm64]=DEB [deb-armhf]=DEB [windows]=ZIP)
for preset in tarball deb deb-arm64 deb-armhf windows; do
  step cmake --build "$builds/$preset"
  step cpack --config "$builds/$preset/CPackConfig.cmake" -B "$builds/$preset" -G "${generator[$preset]}"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$builds/web/CMakeCache.txt")
files=(
  "$builds/web/winding_calculator.html"
  "$builds/tarball/winding_calculator-$version-Linux-x86_64.tar.gz"
  "$builds/deb/winding-calculator_${version}_amd64.deb"
  "$builds/deb-arm64/winding-calculator_${version}_arm64.deb"
  "$builds/deb-armhf/winding-calculator_${version}_armhf.deb"
  "$builds/windows/winding_calculator.exe"
  "$builds/windows/winding_calculator-$version-windows-x86_64.zip"
)
bash packaging/buildinfo.sh "$version" "$builds/tarball/source-revision.txt" >"$builds/BUILDINFO"

mkdir -p "$dist"
find "$dist" -mindepth 1 -maxdepth 1 -type f -delete
cp -- "${files[@]}" "$builds/BUILDINFO" "$dist"
(cd "$dist" && sha256sum -- "${files[@]##*/}" BUILDINFO >SHA256SUMS && cat SHA256SUMS)
