#!/usr/bin/env bash
# The source package's own tests (debian/tests) against the amd64 packages,
# built on Debian 12, as autopkgtest runs them: in a new minimal root of
# Debian 12 and one of Debian 13 (made with mmdebstrap), through its chroot
# runner, which installs there the package and what its tests need. Each root
# is made afresh and removed. Run as root.
# Usage: .ci/autopkgtest.sh DIST_DIR
set -euo pipefail
dist=$(realpath "$1")
work=$(mktemp -d /var/tmp/autopkgtest.XXXXXX)
# Removed without crossing into anything mounted inside it.
trap 'rm -rf --one-file-system "$work"' EXIT

# shellcheck source=.ci/mirrors.sh
source "$(dirname "$0")/mirrors.sh"

for release in bookworm trixie; do
  echo "--- autopkgtest in Debian $release"
  # autopkgtest's runner needs apt-ftparchive in the root for the package under test.
  mmdebstrap --quiet --variant=apt --mode=root --include=apt-utils \
    --aptopt='Acquire::Check-Valid-Until "false"' "$release" "$work/$release" \
    "deb $main $release $release-updates main" "deb $security $release-security main"
  log=$work/$release.log
  if ! autopkgtest --setup-commands='apt-get update -qq' "$dist"/winding-calculator_*_amd64.deb \
    "$dist"/winding-calculator-web_*_all.deb "$dist"/winding-calculator_*.dsc \
    -- chroot "$work/$release" >"$log" 2>&1; then
    tail -n 60 "$log"
    exit 1
  fi
  grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$log" | sort -u
  rm -rf --one-file-system "${work:?}/$release"
done
echo "debian/tests pass against the amd64 package in Debian 12 and Debian 13"
