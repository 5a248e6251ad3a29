#!/usr/bin/env bash
# Builds every release file a second time with Debian's reprotest, as someone
# else would, and checks that it gives the same bytes as the first build,
# which is reprotest's control. An unprivileged user runs reprotest, which
# varies the umask, the time zone, the order in which each folder lists its
# files (disorderfs) and the build path. (Its own variation of the user calls
# sudo with -h, which Debian 12's sudo refuses.) The source is an archive of
# the commit (no .git: the commit is the one git archive wrote into it), on
# another file system (a tmpfs). Debian's .buildinfo and .changes files are
# not compared: they say when and where their build ran; nor is SHA256SUMS,
# which lists them. Run as root: it makes the builder's user, and removes it
# afterwards if it made it, and the mount.
# Usage: .ci/second-build.sh FIRST_DIST_DIR
set -euo pipefail
first=$(realpath "$1")
source_tree=$(realpath "$(dirname "$0")/..")
builder=winding-builder
made_builder=false
if ! id -u "$builder" >/dev/null 2>&1; then
  useradd --system --user-group --no-create-home --home-dir /nonexistent \
    --shell /usr/sbin/nologin "$builder"
  made_builder=true
fi

work=$(mktemp -d)
chmod 755 "$work"
mkdir "$work/disk"
# Whatever is still mounted is left, not emptied through its mount point.
cleanup() {
  umount "$work/disk" 2>/dev/null || true
  rm -rf --one-file-system "$work"
  if $made_builder; then userdel "$builder"; fi
}
trap cleanup EXIT
mount -t tmpfs -o mode=0755 tmpfs "$work/disk"
mkdir "$work/disk/source"
git -C "$source_tree" archive HEAD | tar -x -C "$work/disk/source"
install -d -o "$builder" -g "$builder" "$work/disk/reprotest"

# The first build's files, but for those three, laid out as reprotest keeps
# a build's files: under source-root/, by their paths in the source tree.
control=$work/control/source-root
mkdir -p "$control/dist"
find "$first" -maxdepth 1 -type f ! -name '*.buildinfo' ! -name '*.changes' ! -name SHA256SUMS \
  -exec cp -t "$control/dist" {} +
compared=$(cd "$control" && echo dist/*)

# Every CPU, as the first build had: reprotest would otherwise pin the build to one.
runuser -u "$builder" -- env -i PATH="$PATH" TMPDIR="$work/disk/reprotest" \
  reprotest --verbosity=0 --no-diffoscope --min-cpus="$(nproc)" \
  --variations=-all,+umask,+timezone,+fileordering,+build_path \
  --control-build "${control%/*}" --source-root "$work/disk/source" \
  'bash packaging/build-all.sh dist >/dev/null' "$compared" -- null
echo "both builds match: $(wc -w <<<"$compared") files, the .deb files and BUILDINFO among them"
