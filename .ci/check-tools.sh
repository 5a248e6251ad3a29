#!/usr/bin/env bash
# One short real run of every tool CI relies on, so that a tool that is
# missing or cannot run stops CI here, named, with what it printed, and not
# halfway through a check that would fail without saying why. Most of the
# time goes in waiting for a tool to start (Wine, the browsers, lintian), so
# the checks run in chains at once: those of a chain one after another, a
# check using what the one before it made; each chain's lines shown whole.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
# shellcheck source=.ci/wine.sh
source wine.sh
wine_use_prefix "$work/wineprefix"
trap '"$WINESERVER" -k 2>/dev/null || true; rm -rf "$work"' EXIT

check() {  # NAME COMMAND [ARGS...]
  local name=$1 output
  shift
  if ! output=$("$@" 2>&1); then
    echo "tool check failed: $name: $*"
    printf '%s\n' "$output" | tail -n 20
    exit 1
  fi
  echo "ok: $name"
}
chains=()
chain() {  # FUNCTION [ARGS...]: its checks, beside the other chains, their lines kept
  local said=$work/chain-${#chains[@]}.said
  "$@" >"$said" 2>&1 &
  chains+=("$! $said")
}
expect() {  # WANTED COMMAND [ARGS...]: the command prints WANTED
  local wanted=$1 got
  shift
  got=$("$@")
  [[ $got == "$wanted" ]] || { echo "printed '$got' instead of '$wanted'"; return 1; }
}

printf '#include <cstdio>\nint main() { std::puts("ok"); }\n' >"$work/ok.cpp"

native() {
  check "g++" g++ -o "$work/ok" "$work/ok.cpp"
  check "clang++ with libc++" clang++ -stdlib=libc++ -o "$work/ok-libcxx" "$work/ok.cpp"
  check "clang-format" clang-format --dry-run --Werror "$work/ok.cpp"
  check "clang-tidy" clang-tidy --quiet "$work/ok.cpp" --
  check "cppcheck" cppcheck --quiet --error-exitcode=1 "$work/ok.cpp"
  printf '#!/bin/sh\necho ok\n' >"$work/ok.sh"
  check "shellcheck" shellcheck "$work/ok.sh"
  printf 'print("ok")\n' >"$work/ok.py"
  check "pyflakes" pyflakes3 "$work/ok.py"
  check "valgrind" valgrind --error-exitcode=1 -q "$work/ok"
  check "hyperfine" hyperfine --runs 2 --style none "$work/ok"
  check "tmux" bash -c "tmux -L tool-check-$$ new-session -d 'sleep 5' &&
                        tmux -L tool-check-$$ capture-pane -p >/dev/null &&
                        tmux -L tool-check-$$ kill-server"
  check "man" bash -c "printf '.TH OK 1\n.SH NAME\nok \\\\- ok\n' >'$work/ok.1' && man --warnings -l '$work/ok.1' >/dev/null"
}

arm() {
  check "aarch64 cross compiler" aarch64-linux-gnu-g++ -o "$work/ok-arm64" "$work/ok.cpp"
  check "qemu-aarch64" expect ok qemu-aarch64 -L /usr/aarch64-linux-gnu "$work/ok-arm64"
  check "armhf cross compiler" arm-linux-gnueabihf-g++ -o "$work/ok-armhf" "$work/ok.cpp"
  check "qemu-arm" expect ok qemu-arm -L /usr/arm-linux-gnueabihf "$work/ok-armhf"
}

windows() {
  check "MinGW-w64" x86_64-w64-mingw32-g++-posix -static -o "$work/ok.exe" "$work/ok.cpp"
  check "Wine, a new prefix" wine_new_prefix
  check "Wine, a Windows program" expect $'ok\r' wine_run "$work/ok.exe"
}

debian() {
  # A package of nothing, built by dpkg-buildpackage with debhelper's dh.
  mkdir -p "$work/nothing/debian"
  printf 'Source: ok\nMaintainer: ok <ok@example.org>\nBuild-Depends: debhelper-compat (= 13)\n\n%s\n' \
    'Package: ok
Architecture: all
Description: ok
 ok' >"$work/nothing/debian/control"
  printf 'ok (1) unstable; urgency=medium\n\n  * ok\n\n -- ok <ok@example.org>  %s\n' \
    'Thu, 17 Dec 2026 08:00:00 +0000' >"$work/nothing/debian/changelog"
  printf '#!/usr/bin/make -f\n%%:\n\tdh $@\n' >"$work/nothing/debian/rules"
  chmod +x "$work/nothing/debian/rules"
  check "dpkg-buildpackage and debhelper" bash -c "cd '$work/nothing' && dpkg-buildpackage -b --no-sign"
  check "lintian" lintian --fail-on none "$work/ok_1_all.deb"
  check "autopkgtest" test -x /usr/bin/autopkgtest-virt-chroot
}

reproducible() {
  check "strip-nondeterminism" bash -c "cd '$work' && printf ok >ok.txt && cmake -E tar cf ok.zip --format=zip ok.txt &&
    strip-nondeterminism --type zip --timestamp 1 ok.zip"
  check "reprotest" bash -c "mkdir '$work/reprotest' && cd '$work/reprotest' &&
    reprotest --verbosity=0 --no-diffoscope --variations=-all,+umask,+fileordering -s . 'echo ok >made' made -- null"
  check "disorderfs" bash -c "mkdir '$work/listed' '$work/shuffled' &&
    disorderfs --quiet --shuffle-dirents=yes '$work/listed' '$work/shuffled' && fusermount -u '$work/shuffled'"
}

page() {
  check "emcc" emcc -O1 -o "$work/ok.js" "$work/ok.cpp"
  check "rsvg-convert" rsvg-convert --width 16 --height 16 --output "$work/ok.png" ../web/icon.svg
  check "icotool" icotool --create --output "$work/ok.ico" "$work/ok.png"
  check "wrestool" bash -c "x86_64-w64-mingw32-windres --version >/dev/null && wrestool --version"
  check "poppler" bash -c "pdfinfo -v && pdftotext -v && pdftoppm -v"
  printf '[Desktop Entry]\nType=Application\nName=ok\nExec=xdg-open ok\n' >"$work/ok.desktop"
  check "desktop-file-validate" desktop-file-validate "$work/ok.desktop"
  check "appstreamcli" appstreamcli --version
  check "gio and xdg-open" bash -c "gio help launch && xdg-open --version"
}

browser() {  # ENGINE
  check "$1 and its driver" expect ok /usr/bin/python3 -c "
import sys; sys.path.insert(0, '../tests')
from browsers import ENGINES
with ENGINES['$1']() as browser:
    browser.open('data:text/html,<title>ok</title>')
    print(browser.run('return document.title'))"
}

for checks in native arm windows debian reproducible page; do
  chain "$checks"
done
for engine in chromium firefox webkit; do
  chain browser "$engine"
done
failed=false
for started in "${chains[@]}"; do
  read -r pid said <<<"$started"
  wait "$pid" || failed=true
  cat "$said"
done
if $failed; then exit 1; fi
