#!/usr/bin/env bash
# Writes BUILDINFO for a release: the source it was built from, the exact
# version of every tool and library that shaped its bytes, with the Debian
# package each comes from, and every package installed on the machine that
# built it. Another builder with these gets the same bytes.
# Usage: packaging/buildinfo.sh VERSION SOURCE_REVISION_FILE
# (the file a package build writes: the commit's hash, if known, and its time)
set -euo pipefail
export LC_ALL=C
read -r commit time <"$2" || true
if [[ -z ${time:-} ]]; then time=$commit commit=""; fi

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
echo "commit: ${commit:-unknown}"
echo "commit time: $time ($(date -u -d "@$time" '+%Y-%m-%d %H:%M:%S UTC'))"
echo "built on: $(sed -n 's/^PRETTY_NAME="\(.*\)"$/\1/p' /etc/os-release), Debian $(cat /etc/debian_version), $(dpkg --print-architecture)"
echo
tool "g++" g++ --version
library "  C library (static)" g++ libc.a
library "  C++ library (static)" g++ libstdc++.a
tool "g++ for arm64" aarch64-linux-gnu-g++ --version
library "  C library" aarch64-linux-gnu-g++ libc.so
tool "g++ for armhf" arm-linux-gnueabihf-g++ --version
library "  C library" arm-linux-gnueabihf-g++ libc.so
tool "MinGW-w64 g++" x86_64-w64-mingw32-g++-posix --version
library "  C++ library (static)" x86_64-w64-mingw32-g++-posix libstdc++.a
library "  Windows runtime" x86_64-w64-mingw32-g++-posix libmsvcrt.a
tool "MinGW-w64 windres" x86_64-w64-mingw32-windres --version
tool "Emscripten" emcc --version
tool "  its Clang" "$(em-config LLVM_ROOT)/clang" --version
tool "  its Binaryen" "$(em-config BINARYEN_ROOT)/bin/wasm-opt" --version
tool "  its Node.js" "$(em-config NODE_JS | tr -d "[]'" | cut -d , -f 1)" --version
tool "CMake" cmake --version
tool "binutils" ld --version
tool "dpkg" dpkg --version
tool "strip-nondeterminism" strip-nondeterminism --version
tool "rsvg-convert" rsvg-convert --version
tool "icotool" icotool --version
tool "gzip" gzip --version
tool "tar" tar --version
tool "Python" python3 --version

# Everything else that could shape the bytes (zlib under dpkg-deb and the
# .zip, the libraries under rsvg-convert, the ARM C libraries whose symbols
# give the ARM packages' Depends), as Debian's .buildinfo does: every
# installed package, with its architecture and version.
echo
echo "installed packages:"
dpkg-query --show --showformat='${db:Status-Status} ${Package}:${Architecture} (= ${Version})\n' |
  sed -n 's/^installed / /p' | sort
