# shellcheck shell=bash
# Wine for the Windows program, sourced by the scripts that run it.
#
# Debian's 64-bit loader and server are named directly, where its wine64
# package put them: /usr/bin/wine prefers a 32-bit loader wherever one is
# installed, even one of another architecture.
wine_files=$(dpkg-query --listfiles wine64)
wine_loader=$(sed -n '\|/wine64$|{p;q}' <<<"$wine_files")
WINESERVER=$(sed -n '\|/wineserver64$|{p;q}' <<<"$wine_files")
export WINELOADER=$wine_loader WINESERVER
# Wine's own errors stay on, so that a run Wine fails says why.
export WINEDEBUG=-all,err+all
# No Mono or Gecko: a console program needs neither, and set-up stays offline.
# No menu entries either, which Wine would write into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Debian's 64-bit Wine has no preloader to reserve the fixed addresses Windows
# programs expect, so with address-space randomisation about one start in a
# few hundred fails ("failed to map the shared user data", status 1, no
# output). Every Wine process here starts without it.
aslr_off=(setarch "$(uname -m)" --addr-no-randomize)
without_aslr() { "${aslr_off[@]}" "$@"; }
# A Windows program's command line starts with these words.
wine_command=("${aslr_off[@]}" "$wine_loader")
wine_run() { "${wine_command[@]}" "$@"; }

# Every Wine process from here on works in the prefix $1, never in the home folder.
wine_use_prefix() {
  WINEPREFIX=$(realpath -m "$1")
  export WINEPREFIX
}

# A prefix these scripts made carries this file; no other folder is removed.
wine_prefix_marker=made-by-winding-calculator-ci

# Makes the prefix afresh and waits until its set-up has finished and every
# Wine process it started has ended. A folder already at its path is removed
# only if these scripts made it; any other is left as it is, and refused.
wine_new_prefix() {
  if [[ -e $WINEPREFIX || -L $WINEPREFIX ]]; then
    if [[ -L $WINEPREFIX || ! -f $WINEPREFIX/$wine_prefix_marker ]]; then
      echo "wine.sh: $WINEPREFIX is not a Wine prefix these scripts made: not removing it" >&2
      return 1
    fi
    rm -rf "$WINEPREFIX"
  fi
  mkdir -p "$WINEPREFIX"
  touch "$WINEPREFIX/$wine_prefix_marker"
  wine_run wineboot --init >/dev/null 2>&1
  "$WINESERVER" --wait
}
