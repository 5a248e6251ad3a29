#!/usr/bin/env bash
# Builds everything that is published, from one commit, and gathers it in
# DIST_DIR with BUILDINFO and the checksums of both: the web page, the .tar.gz
# of the static Linux program, the .deb for amd64, arm64 and armhf, and the
# Windows program, bare and in a .zip with its licence and a Polish guide.
#
# A release is built from a commit, never from a working tree. In a clone,
# the commit (HEAD, or the one given) is unpacked from git archive into a
# fresh folder, build/release-build/source, and that copy of this script
# builds it there, as it builds any source archive: exactly as a second
# builder does. HEAD is refused while tracked files have uncommitted changes,
# which its release would not hold. A source archive builds itself, in its
# own build/release-build/.
#
# Every build folder is made afresh, so nothing set by hand in a build folder
# reaches a release. DIST_DIR is written only at the end. It may be new,
# empty, or hold the files of an earlier release, which are replaced; a folder
# that holds anything else, the source tree, or a folder inside
# build/release-build is refused, so that nothing is deleted that this script
# did not make. Timestamps come from the commit (see cmake/SourceRevision.cmake),
# so two builds of one commit with the tools BUILDINFO names give the same bytes.
# Usage: packaging/build-all.sh DIST_DIR [COMMIT]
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
dist=$(realpath -m "${1:?usage: packaging/build-all.sh DIST_DIR [COMMIT]}")
commit=${2:-}
builds=$source_tree/build/release-build

refuse() { echo "build-all.sh: $*" >&2; exit 1; }
# The names of the files a release has, of any version.
release_file='^(winding-calculator_[0-9.]+_[a-z0-9]+\.deb|winding_calculator-[0-9.]+-[A-Za-z0-9_-]+\.(tar\.gz|zip)|winding_calculator\.(exe|html)|SHA256SUMS|BUILDINFO)$'
check_dist() {
  [[ $source_tree/ != "${dist%/}"/* ]] || refuse "not writing to $dist: it holds the source tree"
  [[ ${dist%/}/ != "$builds"/* ]] ||
    refuse "not writing to $dist: it is inside build/release-build, which each release makes afresh"
  if [[ -e $dist || -L $dist ]]; then
    [[ -d $dist && ! -L $dist ]] || refuse "not writing to $dist: it is not a folder"
    while IFS= read -r -d '' entry; do
      name=${entry##*/}
      [[ -f $entry && ! -L $entry && $name =~ $release_file ]] ||
        refuse "not writing to $dist: it holds $name, which is not a release file"
    done < <(find "$dist" -mindepth 1 -maxdepth 1 -print0)
  fi
}
check_dist

# In a clone (this tree itself, not a tree inside another clone): build the
# commit from a source archive of it. A clone that git cannot read (another
# user's, say) is refused rather than built as it stands.
if [[ -e $source_tree/.git ]]; then
  toplevel=$(git -C "$source_tree" rev-parse --show-toplevel) || refuse "git cannot read the clone $source_tree"
  [[ $toplevel -ef $source_tree ]] || refuse "git takes $source_tree for a part of $toplevel"
  changed=$(git -C "$source_tree" status --porcelain --untracked-files=no)
  if [[ -z $commit ]]; then
    commit=HEAD
    [[ -z $changed ]] ||
      refuse "tracked files have uncommitted changes, which a release of HEAD would not hold:" \
        "commit them, or name the commit to release"
  elif [[ -n $changed ]]; then
    echo "--- the uncommitted changes to tracked files are not in this release of $commit"
  fi
  resolved=$(git -C "$source_tree" rev-parse --quiet --verify "$commit^{commit}") ||
    refuse "there is no commit $commit"
  rm -rf "$builds"
  mkdir -p "$builds/source"
  git -C "$source_tree" archive "$resolved" | tar -x -C "$builds/source"
  echo "--- commit $resolved, from a source archive of it in $builds/source"
  exec bash "$builds/source/packaging/build-all.sh" "$dist"
fi
[[ -z $commit ]] || refuse "$source_tree is a source archive, not a clone: it builds only itself"

cd "$source_tree"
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
page=-DWINDING_CALCULATOR_WEB_PAGE=$builds/web/winding_calculator.html
site=-DWINDING_CALCULATOR_WEB_SITE=$builds/web/site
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

# Into DIST_DIR, only now: checked again, since minutes have passed, and only
# the release files in it replaced.
check_dist
mkdir -p "$dist"
find "$dist" -mindepth 1 -maxdepth 1 -type f -regextype posix-extended \
  -regex ".*/${release_file#^}" -delete
cp -- "${files[@]}" "$builds/BUILDINFO" "$dist"
(cd "$dist" && sha256sum -- "${files[@]##*/}" BUILDINFO >SHA256SUMS && cat SHA256SUMS)
