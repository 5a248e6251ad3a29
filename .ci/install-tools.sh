#!/usr/bin/env bash
# Installs what the checks need that a new Debian 12 machine lacks, the ARM
# runtime libraries among them (Depends of the ARM packages come from them).
set -euo pipefail
packages=(cmake g++ clang clang-tidy clang-format cppcheck libgtest-dev googletest
          libc++-14-dev libc++abi-14-dev libclang-rt-14-dev tmux valgrind hyperfine
          g++-mingw-w64-x86-64-posix wine wine64 man-db groff-base dpkg-dev lintian
          g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user
          libc6:arm64 libstdc++6:arm64 libc6:armhf libstdc++6:armhf
          emscripten chromium chromium-driver python3-selenium)

update=false
for architecture in arm64 armhf; do
  if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
    dpkg --add-architecture "$architecture"
    update=true
  fi
done
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  update=true
fi
if $update; then
  apt-get update -qq
fi
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
