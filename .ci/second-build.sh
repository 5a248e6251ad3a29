#!/usr/bin/env bash
# Builds every release file a second time from a clone in another folder, on
# another file system (a tmpfs), read through disorderfs, which lists every
# folder in a shuffled order, and checks that it gives the same bytes as the
# first build.
# Usage: .ci/second-build.sh FIRST_DIST_DIR
set -euo pipefail
first=$(realpath "$1")
elsewhere=$(mktemp -d)
mkdir "$elsewhere/disk" "$elsewhere/shuffled"
cleanup() {
  fusermount -u "$elsewhere/shuffled" 2>/dev/null || true
  umount "$elsewhere/disk" 2>/dev/null || true
  rm -rf "$elsewhere"
}
trap cleanup EXIT
mount -t tmpfs tmpfs "$elsewhere/disk"
git clone -q "$(dirname "$0")/.." "$elsewhere/disk/winding_calculator"
disorderfs --quiet --shuffle-dirents=yes "$elsewhere/disk" "$elsewhere/shuffled"

bash "$elsewhere/shuffled/winding_calculator/packaging/build-all.sh" "$elsewhere/shuffled/dist" >/dev/null
diff "$first/SHA256SUMS" "$elsewhere/shuffled/dist/SHA256SUMS"
echo "both builds match"
