#!/usr/bin/env bash
# Builds everything that is published, from one commit, and gathers it in
# DIST_DIR with BUILDINFO and the checksums of all: the Debian source package
# (.dsc and its tarball), the .deb of the program for amd64, built by
# dpkg-buildpackage with the project's tests, and for arm64 and armhf,
# cross-built, and the .deb of the web page for all of them, each build with
# Debian's own .buildinfo and .changes; the web page alone, as that package
# holds it; the .tar.gz of the static Linux program, with the page; and the
# Windows program, bare and in a .zip with its licence, a Polish guide and the
# page.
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
# did not make. Timestamps are the time of debian/changelog's first entry, as
# dpkg-buildpackage takes it, so two builds of one commit with the tools
# BUILDINFO and the .buildinfo files name give the same bytes.
# Usage: packaging/build-all.sh DIST_DIR [COMMIT]
set -euo pipefail

# A release is built with the tools Debian installs, which BUILDINFO names by
# their packages, and in an environment of its own: a tool first on the
# caller's PATH (a Python of one's own, a compiler in /usr/local) or a
# variable such as CXXFLAGS would make bytes that BUILDINFO does not explain.
# Only HOME and TZ come through, the time zone to show that it changes nothing.
if [[ ${WINDING_CALCULATOR_RELEASE_ENVIRONMENT:-} != 1 ]]; then
  exec env -i WINDING_CALCULATOR_RELEASE_ENVIRONMENT=1 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    ${HOME+"HOME=$HOME"} ${TZ+"TZ=$TZ"} bash "$0" "$@"
fi
export LC_ALL=C
source_tree=$(cd "$(dirname "$0")/.." && pwd -P)
dist=$(realpath -m "${1:?usage: packaging/build-all.sh DIST_DIR [COMMIT]}")
commit=${2:-}
builds=$source_tree/build/release-build

refuse() { echo "build-all.sh: $*" >&2; exit 1; }
# The names of the files a release has, of any version.
release_file='^(winding-calculator(-web)?_[0-9][0-9A-Za-z.+~]*(_[a-z0-9]+\.(deb|buildinfo|changes)|\.(dsc|tar\.xz))|winding_calculator-[0-9][0-9A-Za-z.+~]*-[A-Za-z0-9_-]+\.(tar\.gz|zip)|winding_calculator\.(exe|html)|SHA256SUMS|BUILDINFO)$'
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
# Every build on every core, as dpkg-buildpackage's are by default.
jobs=$(nproc)
version=$(dpkg-parsechangelog -SVersion)
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -STimestamp)
export SOURCE_DATE_EPOCH

# The Debian packages, by dpkg-buildpackage in a copy of this source named as
# Debian names it, with modes that do not depend on the umask: the source
# package, the amd64 package, its tests run, and the web page's package, then
# the ARM ones cross-built, which need nothing of the page's. No packages of
# debugging symbols: a release holds the packages people install.
debian=$builds/debian/winding-calculator-$version
mkdir -p "$debian"
tar --create --file=- --exclude=./build --exclude="./${dist#"$source_tree"/}" . |
  tar --extract --file=- --directory "$debian"
chmod -R u+rwX,go=u-w "$debian"
(cd "$debian" && DEB_BUILD_OPTIONS=noautodbgsym step dpkg-buildpackage --no-sign)
for architecture in arm64 armhf; do
  (cd "$debian" && DEB_BUILD_OPTIONS="noautodbgsym nocheck" \
    step dpkg-buildpackage --no-sign -B -a "$architecture" -Pcross,nocheck)
done

# The page is built once, for its package: the page alone, the .tar.gz's and
# the .zip's are the one that package holds.
web_deb=$builds/debian/winding-calculator-web_${version}_all.deb
step dpkg-deb --extract "$web_deb" "$builds/web"
web=$builds/web/usr/share/winding-calculator

# The .tar.gz: the static program and its manual pages, installed, with the
# page and its site folder, packed in name order, owned by root, 0644 or 0755.
tarball=winding_calculator-$version-Linux-x86_64
step cmake --preset tarball -B "$builds/tarball"
step cmake --build "$builds/tarball" --parallel "$jobs"
step cmake --install "$builds/tarball" --prefix "$builds/tarball/stage/$tarball" --strip
cp -R "$web" "$builds/tarball/stage/$tarball/share/"
tar --create --directory "$builds/tarball/stage" --sort=name --format=gnu --owner=0 --group=0 \
  --numeric-owner --mode=u+rw,go=u-w --mtime="@$SOURCE_DATE_EPOCH" "$tarball" |
  gzip -9n >"$builds/tarball/$tarball.tar.gz"

# The Windows program, and its .zip, with the page, with times and attributes
# set right.
step cmake --preset windows -B "$builds/windows" -DWINDING_CALCULATOR_WEB_PAGE="$web/winding_calculator.html"
step cmake --build "$builds/windows" --parallel "$jobs"
step cpack --config "$builds/windows/CPackConfig.cmake" -B "$builds/windows"
zip=$builds/windows/winding_calculator-$version-windows-x86_64.zip
step strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$zip"

files=(
  "$web/winding_calculator.html"
  "$builds/debian/winding-calculator_$version.dsc"
  "$builds/debian/winding-calculator_$version.tar.xz"
  "$web_deb"
)
for architecture in amd64 arm64 armhf; do
  files+=("$builds/debian/winding-calculator_${version}_$architecture".{deb,buildinfo,changes})
done
files+=("$builds/tarball/$tarball.tar.gz" "$builds/windows/winding_calculator.exe" "$zip")
bash packaging/buildinfo.sh "$version" >"$builds/BUILDINFO"

# Into DIST_DIR, only now: checked again, since minutes have passed, and only
# the release files in it replaced.
check_dist
mkdir -p "$dist"
find "$dist" -mindepth 1 -maxdepth 1 -type f -regextype posix-extended \
  -regex ".*/${release_file#^}" -delete
cp -- "${files[@]}" "$builds/BUILDINFO" "$dist"
(cd "$dist" && sha256sum -- "${files[@]##*/}" BUILDINFO >SHA256SUMS && cat SHA256SUMS)
