#!/usr/bin/env bash
# Builds every release file a second time, as someone else would, and checks
# that it gives the same bytes as the first build: an unprivileged user with
# umask 0002, in a time zone far from UTC, builds from a source archive of the
# commit (no .git: the commit is the one git archive wrote into it), in
# another folder on another file system (a tmpfs), read through disorderfs,
# which lists every folder in a shuffled order. Debian's .buildinfo and
# .changes files are not compared: they say when and where their build ran.
# Run as root: it makes the user, and removes it afterwards if it made it,
# and the mounts.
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

elsewhere=$(mktemp -d)
chmod 755 "$elsewhere"
mkdir "$elsewhere/disk" "$elsewhere/shuffled"
# Whatever is still mounted is left, not emptied through its mount point.
cleanup() {
  fusermount -u "$elsewhere/shuffled" 2>/dev/null || true
  umount "$elsewhere/disk" 2>/dev/null || true
  rm -rf --one-file-system "$elsewhere"
  if $made_builder; then userdel "$builder"; fi
}
trap cleanup EXIT
mount -t tmpfs -o mode=0755 tmpfs "$elsewhere/disk"
install -d -o "$builder" -g "$builder" "$elsewhere/disk/work"
git -C "$source_tree" archive --format=tar --output="$elsewhere/source.tar" HEAD
chmod 644 "$elsewhere/source.tar"
disorderfs --quiet --multi-user=yes --shuffle-dirents=yes "$elsewhere/disk" "$elsewhere/shuffled"

work=$elsewhere/shuffled/work
# shellcheck disable=SC2016 # the inner shell expands its own arguments
runuser -u "$builder" -- env -i PATH="$PATH" HOME="$work" TZ=Pacific/Kiritimati \
  bash -euo pipefail -c 'umask 0002
    cd "$1" && mkdir source && tar --extract --file "$2" --directory source
    bash source/packaging/build-all.sh dist >/dev/null' build "$work" "$elsewhere/source.tar"
compared() { grep -Ev '\.(buildinfo|changes)$' "$1/SHA256SUMS"; }
diff <(compared "$first") <(compared "$work/dist") ||
  { diff "$first/BUILDINFO" "$work/dist/BUILDINFO"; exit 1; }
echo "both builds match: $(compared "$first" | wc -l) files, the .deb files and BUILDINFO among them"
