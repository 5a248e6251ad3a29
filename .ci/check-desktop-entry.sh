#!/usr/bin/env bash
# Checks the web page's package as a desktop user meets it: its one menu
# entry and its software centres' listing are valid (desktop-file-validate,
# appstreamcli), the entry names an icon the package holds and opens the
# release's page, which carries the entry's Polish comment as its description
# for search engines, as the site's page does, beside a robots.txt; then the
# entry is opened as a desktop opens it, under Xvfb, with the package's files
# in place for that run alone (in a chroot, installed for it), and the page it
# shows computes.
# Usage: .ci/check-desktop-entry.sh DIST_DIR SCREENSHOT
set -euo pipefail
shopt -s nullglob
dist=$(realpath "$1")
screenshot=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")
mkdir -p "$(dirname "$screenshot")"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$dist"/winding-calculator-web_*_all.deb "$root"
share=$root/usr/share

entries=("$share"/applications/*.desktop)
((${#entries[@]} == 1)) || { echo "the package has ${#entries[@]} menu entries, not one"; exit 1; }
entry=${entries[0]}
complaints=$(desktop-file-validate "$entry" 2>&1) || true
[[ -z $complaints ]] || { echo "desktop-file-validate: $complaints"; exit 1; }
# The listing as software centres take it from the installed tree, with the
# entry it launches.
appstreamcli validate-tree --no-net "$root"
appstreamcli validate --no-net --pedantic "$share"/metainfo/*.metainfo.xml

key() { sed -n "s/^$1=//p" "$entry"; }
icon=$(key Icon)
for size in scalable/apps/"$icon".svg {16x16,32x32,48x48,256x256}/apps/"$icon".png; do
  test -s "$share/icons/hicolor/$size" || { echo "the entry's icon has no $size"; exit 1; }
done
page=$(key Exec)
[[ $page == "xdg-open /usr/share/winding-calculator/winding_calculator.html" ]] ||
  { echo "the entry's command line is $page"; exit 1; }
cmp "$root${page#xdg-open }" "$dist/winding_calculator.html"
dpkg-deb --field "$dist"/winding-calculator-web_*_all.deb Depends | grep -qw xdg-utils

description="<meta name=\"description\" content=\"$(key 'Comment\[pl\]')\">"
for html in "$share"/winding-calculator/winding_calculator.html "$share"/winding-calculator/site/index.html; do
  grep -qF "$description" "$html" || { echo "${html#"$root"} has no $description"; exit 1; }
done
grep -qx "User-agent: \*" "$share"/winding-calculator/site/robots.txt
echo "the menu entry and the listing are valid; the page and the site's page describe themselves"

opened=(/usr/bin/python3 "$here/open-desktop-entry.py" "/usr/share/applications/$(basename "$entry")" "$screenshot")
if mountpoint -q /; then
  # In a mount namespace of its own, where the package's files lie over
  # /usr/share as if installed, and a process namespace, which ends every
  # process the run started (the display, the browser) when it does. Anyone
  # but root makes them in a user namespace, as root of its own.
  as_root=()
  ((EUID == 0)) || as_root=(--map-root-user)
  # shellcheck disable=SC2016 # the inner shell expands its arguments
  unshare "${as_root[@]}" --mount --propagation private --pid --fork --mount-proc bash -euc '
    mount -t overlay overlay -o "ro,lowerdir=$1/usr/share:/usr/share" /usr/share
    "${@:2}"' _ "$root" "${opened[@]}"
else
  # In a chroot, whose root is no mount point, a mount namespace's mounts
  # cannot be made private, and the overlay would reach the host's
  # /usr/share: root installs the package for the run (dpkg's triggers run
  # for it) and purges it after, and touches none that is installed already.
  # The process namespace still ends what the run started.
  ((EUID == 0)) || { echo "in a chroot only root can open the menu entry"; exit 1; }
  if dpkg-query --status winding-calculator-web >/dev/null 2>&1; then
    echo "winding-calculator-web is known to dpkg here already: not replacing it" \
      "(remove it with: dpkg --purge winding-calculator-web)"
    exit 1
  fi
  trap 'rm -rf "$root"; dpkg --purge winding-calculator-web >/dev/null' EXIT
  dpkg --install "$dist"/winding-calculator-web_*_all.deb >/dev/null
  unshare --pid --fork "${opened[@]}"
fi
echo "the menu entry opens the page, which computes: $screenshot"
