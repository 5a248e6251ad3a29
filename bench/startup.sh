#!/bin/sh
# Start-up cost of one whole run, answers on standard input, against /bin/true.
# Builds nothing: give it the executable to measure.
# Usage: bench/startup.sh [--print-only] PATH/TO/winding_calculator
# Prints user-space instruction counts (valgrind's callgrind: the same from run
# to run, however busy the machine), their ratio, and a wall-time comparison
# with hyperfine. Fails when a run costs more instructions than /bin/true,
# unless --print-only (for a dynamically linked program, which loads the C++
# runtime first).
set -eu
bounded=true
if [ "${1:-}" = --print-only ]; then
  bounded=false
  shift
fi
program=${1:?usage: bench/startup.sh [--print-only] PATH/TO/winding_calculator}
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
printf '100\n10\n12\n' > "$answers"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" < "$answers" 2>&1 >/dev/null |
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
}

program_count=$(instructions "$program")
true_count=$(instructions /bin/true)
echo "instructions, one run of $program: $program_count"
echo "instructions, one run of /bin/true: $true_count"
awk -v a="$program_count" -v b="$true_count" 'BEGIN { printf "ratio to /bin/true: %.2f\n", a / b }'

if command -v hyperfine >/dev/null 2>&1; then
  # This hyperfine has no --input, so the shell feeds the answers; hyperfine
  # subtracts the shell's own start-up.
  hyperfine --warmup 20 --runs 300 --style basic "$program < $answers" "/bin/true < $answers"
else
  echo "hyperfine not found: no wall-time comparison"
fi

if $bounded && [ "$program_count" -gt "$true_count" ]; then
  echo "one run costs more than /bin/true"
  exit 1
fi
