#!/usr/bin/env bash
# Checks what Explorer shows of the Windows program: its icon, at the sizes
# Windows uses, and its details, whose versions are the project's.
# Usage: .ci/check-windows-resources.sh WINDOWS_BUILD_DIR
set -euo pipefail
program=$1/winding_calculator.exe
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wrestool --list "$program"
wrestool --extract --type=group_icon --output="$work/icon.ico" "$program"
sizes=$(icotool --list "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | paste -sd ' ')
if [[ $sizes != "16 32 48 256" ]]; then
  echo "the icon has the sizes $sizes, not 16 32 48 256"; exit 1
fi

# The version information holds UTF-16 names, each followed by its value.
wrestool --extract --raw --type=version "$program" | python3 -c '
import re, sys
words = [word for word in re.split("[\x00-\x1f\ufffd]+", sys.stdin.buffer.read().decode("utf-16-le", "replace")) if word]
details = dict(zip(words, words[1:]))
expected = dict(arg.split("=", 1) for arg in sys.argv[1:])
wrong = {name: details.get(name) for name, value in expected.items() if details.get(name) != value}
for name in ["FileDescription", "LegalCopyright"]:
    if not details.get(name):
        wrong[name] = None
print("\n".join("%s: %s" % item for item in details.items() if item[0] in expected or item[0] in ["FileDescription", "LegalCopyright"]))
sys.exit("wrong or missing details: %r" % wrong if wrong else 0)
' "ProductName=winding_calculator" "OriginalFilename=winding_calculator.exe" \
  "FileVersion=$version" "ProductVersion=$version"
echo "the program carries its icon at 16, 32, 48 and 256 pixels and its details"
