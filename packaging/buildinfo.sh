#!/usr/bin/env bash
# Writes BUILDINFO for a release: what Debian's .buildinfo files do not say,
# for the files they do not cover (the .tar.gz, which holds the web page's
# package's page, and the Windows program): the commit they were built from,
# the exact version of every tool and library that shaped their bytes, with
# the Debian package each comes from, and every package installed on the
# machine that built them. Another builder with these gets the same bytes.
# Usage: packaging/buildinfo.sh VERSION, in the source tree, with
# SOURCE_DATE_EPOCH the release's time
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
# The commit, as git archive wrote it into the source, or from the clone.
read -r commit _ <packaging/source-revision.txt || true
[[ $commit =~ ^[0-9a-f]{40}$ ]] || commit=$(git rev-parse HEAD 2>/dev/null) || commit=unknown

# The Debian package that holds a file, and its version. dpkg may know a
# program in /usr/bin by its older name in /bin.
package_of() {
  local file package
  file=$(realpath "$1")
  package=$( (dpkg-query --search "$file" || dpkg-query --search "${file#/usr}") 2>/dev/null |
    sed -n '1s/: .*//p')
  [[ -n $package ]] || { echo "not from a Debian package"; return; }
  echo "$package $(dpkg-query --show --showformat='${Version}' "$package")"
}
tool() {  # NAME COMMAND VERSION-ARGUMENTS...
  printf '%-34s %s\n%-34s   [%s]\n' "$1:" "$("${@:2}" 2>&1 | head -n 1)" "" "$(package_of "$(command -v "$2")")"
}
library() {  # NAME COMPILER FILE: the file the compiler links with
  printf '%-34s [%s]\n' "$1:" "$(package_of "$("$2" -print-file-name="$3")")"
}

echo "winding_calculator $1"
echo "commit: $commit"
echo "release time: $SOURCE_DATE_EPOCH ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC'), debian/changelog)"
echo "built on: $(sed -n 's/^PRETTY_NAME="\(.*\)"$/\1/p' /etc/os-release), Debian $(cat /etc/debian_version), $(dpkg --print-architecture)"
echo
tool "g++" g++ --version
library "  C library (static)" g++ libc.a
library "  C++ library (static)" g++ libstdc++.a
tool "MinGW-w64 g++" x86_64-w64-mingw32-g++-posix --version
library "  C++ library (static)" x86_64-w64-mingw32-g++-posix libstdc++.a
library "  Windows runtime" x86_64-w64-mingw32-g++-posix libmsvcrt.a
tool "MinGW-w64 windres" x86_64-w64-mingw32-windres --version
tool "Emscripten" emcc --version
tool "  its Clang" "$(em-config LLVM_ROOT)/clang" --version
tool "  its Binaryen" "$(em-config BINARYEN_ROOT)/bin/wasm-opt" --version
tool "  its Node.js" "$(em-config NODE_JS | tr -d "[]'" | cut -d , -f 1)" --version
tool "esbuild" esbuild --version
tool "CMake" cmake --version
tool "binutils" ld --version
tool "strip-nondeterminism" strip-nondeterminism --version
tool "rsvg-convert" rsvg-convert --version
tool "icotool" icotool --version
tool "gzip" gzip --version
tool "tar" tar --version
tool "Python" python3 --version

# Everything else that could shape the bytes (zlib under the .zip, the
# libraries under rsvg-convert), as a .buildinfo does for its build: every
# installed package, with its architecture and version.
echo
echo "installed packages:"
dpkg-query --show --showformat='${db:Status-Status} ${Package}:${Architecture} (= ${Version})\n' |
  sed -n 's/^installed / /p' | sort
