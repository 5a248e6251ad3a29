#!/usr/bin/env bash
# Sets up one of CI's throwaway machines: installs what the checks need that a
# new Debian machine lacks, the same set whatever an earlier run left behind,
# then checks that each tool runs. It changes the system for good, so it runs
# only where CI=true, or when told --on-this-machine.
set -euo pipefail
cd "$(dirname "$0")"
if [[ ${CI:-} != true && ${1:-} != --on-this-machine ]]; then
  cat >&2 <<'EOF'
.ci/install-tools.sh sets up a throwaway CI machine. On this one it would:
  - add the foreign architectures arm64 and armhf to dpkg, and keep apt from
    taking anything of theirs but the C and C++ runtimes, with a pin in
    /etc/apt/preferences.d/winding-calculator-ci that stays;
  - purge any Wine of those architectures;
  - install some fifty packages: compilers and cross compilers, Debian's
    packaging tools, Wine, QEMU, Emscripten, three browsers and their drivers,
    Xvfb, linters;
  - install axe-core with npm into tests/node_modules.
To install only what you need, see the package lists in docs/building.md.
To go ahead all the same: bash .ci/install-tools.sh --on-this-machine
EOF
  exit 1
fi

packages=(cmake g++ clang clang-tidy clang-format cppcheck libgtest-dev googletest
          libc++-dev libc++abi-dev libclang-rt-dev tmux valgrind hyperfine
          shellcheck pyflakes3 strip-nondeterminism icoutils poppler-utils
          g++-mingw-w64-x86-64-posix wine64 man-db groff-base dpkg-dev debhelper lintian autopkgtest
          g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user
          libc6:arm64 libstdc++6:arm64 libc6:armhf libstdc++6:armhf mmdebstrap
          emscripten esbuild chromium chromium-driver python3-selenium disorderfs librsvg2-bin
          firefox-esr python3-websocket webkit2gtk-driver xvfb
          desktop-file-utils appstream xdg-utils libglib2.0-bin)
# Node's package manager comes with some builds of Node and not with Debian's.
command -v npm >/dev/null || packages+=(npm)
# Installed without what they recommend: reprotest's diffoscope, every locale
# and sudo, none of which the second build uses.
bare_packages=(reprotest)

# The ARM architectures are there only for the ARM runtime libraries (the
# Depends of the ARM packages come from their metadata). Nothing else may come
# from them: wine64 recommends wine32, and apt would otherwise take the armhf
# one, whose loader /usr/bin/wine then prefers and this machine cannot run.
install -m 644 apt-preferences /etc/apt/preferences.d/winding-calculator-ci
update=false
for architecture in arm64 armhf; do
  if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
    dpkg --add-architecture "$architecture"
    update=true
  fi
done
# An earlier install may have taken Wine of another architecture already.
foreign_wine=$(dpkg-query -W -f='${binary:Package}\n' 'wine*:arm*' 'libwine:arm*' 2>/dev/null || true)
if [[ -n $foreign_wine ]]; then
  echo "removing Wine of another architecture: $foreign_wine"
  # shellcheck disable=SC2086 # one package a word
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $foreign_wine >/dev/null
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }
missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
missing_bare=()
for package in "${bare_packages[@]}"; do
  installed "$package" || missing_bare+=("$package")
done
if ((${#missing[@]} + ${#missing_bare[@]})); then
  echo "installing: ${missing[*]} ${missing_bare[*]}"
  update=true
fi
if $update; then
  apt-get update -qq
fi
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if ((${#missing_bare[@]})); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing_bare[@]}" >/dev/null
fi

# The browser tests' own packages, exactly as locked, installed by whoever
# owns the checkout, so that nothing in it belongs to root; npm's cache stays
# out of every home folder. Node trusts the machine's certificate
# authorities, not only those it was built with.
owner=$(stat -c %U ../tests)
npm_cache=$(mktemp -d)
as_owner=()
if [[ $owner != root ]]; then
  chown "$owner" "$npm_cache"
  as_owner=(runuser -u "$owner" --)
fi
"${as_owner[@]}" env NODE_EXTRA_CA_CERTS="${NODE_EXTRA_CA_CERTS:-/etc/ssl/certs/ca-certificates.crt}" \
  npm ci --prefix ../tests --cache "$npm_cache" --no-audit --no-fund --update-notifier=false --loglevel=error
rm -rf "$npm_cache"

bash check-tools.sh
