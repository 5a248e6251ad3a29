#!/usr/bin/env bash
# The README's two commands on Debian 13, as a user there runs them: in a new
# minimal Debian 13 root (made with mmdebstrap) holding only what the
# README's "sudo apt install" lines install, with apt's default of taking
# recommended packages too, and no git, from a source archive of the commit.
# Then the release build once libc.a is deleted, which the script that
# deletes it refuses until the root is marked as the throwaway one it is.
# (The .deb built on Debian 12 is installed and tested there by
# .ci/autopkgtest.sh.) Run as root.
# Usage: .ci/debian13.sh
set -euo pipefail
source_tree=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d /var/tmp/debian13.XXXXXX)
# mmdebstrap mounts /dev, /proc and /sys into the root while its hooks run;
# should one be left, the root is removed around it, never through it.
trap 'rm -rf --one-file-system "$work"' EXIT
git -C "$source_tree" archive --format=tar --output="$work/source.tar" HEAD

# This machine's own mirrors, for the other release.
release=trixie
# shellcheck source=.ci/mirrors.sh
source "$(dirname "$0")/mirrors.sh"

readme=$(sed -n 's/^sudo apt install //p' "$source_tree/README.md" | tr ' ' '\n' | sort -u | paste -sd ,)

# shellcheck disable=SC2016 # each hook's shell expands $1, the root being made
mmdebstrap --quiet --variant=apt --mode=root --include="$readme" \
  --aptopt='APT::Install-Recommends "true"' --aptopt='Acquire::Check-Valid-Until "false"' \
  --customize-hook="mkdir \"\$1/src\" && tar -C \"\$1/src\" -xf '$work/source.tar'" \
  --customize-hook='chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent \
                      LANG=C.UTF-8 bash -c "cd /src && bash .ci/as-a-user.sh" </dev/null' \
  --customize-hook='chroot "$1" bash /src/.ci/without-static-libc.sh </dev/null 2>"$1/tmp/refused" && exit 1;
                    grep "not deleting this system" "$1/tmp/refused" && test -f "$1"/usr/lib/*-linux-gnu/libc.a' \
  --customize-hook='touch "$1/etc/winding-calculator-throwaway-root"' \
  --customize-hook='chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent \
                      LANG=C.UTF-8 bash -c "cd /src && bash .ci/without-static-libc.sh" </dev/null' \
  "$release" "$work/root" "deb $main $release $release-updates main" "deb $security $release-security main"
echo "Debian 13: the README's commands pass, and without libc.a the release build links dynamically"
