# shellcheck shell=bash
# CI's sections, for .ci/run. Each says how long it took, and whatever stops
# CI says where.
#   section NAME          starts the section NAME here; the one before ends
#   beside NAME COMMAND   runs COMMAND as the section NAME in the background,
#                         while the sections after it run: its output is kept
#                         in a file of its own
#   joined NAME           waits for it, then shows its output whole, under
#                         its name, and its time
# A section run beside that fails stops CI, named, at the next section or
# join; one still running when CI stops is ended, with all it started.
current=""
took() { [[ -z $current ]] || printf '(%s: %d s)\n' "$current" $((SECONDS - started)); }
section() {
  took
  current=""
  stop_if_one_beside_failed
  current=$*
  started=$SECONDS
  printf '\n=== %s ===\n' "$*"
}
trap 'echo "CI stopped in the section \"$current\" with exit status $?" >&2' ERR

kept=$(mktemp -d)
declare -A beside_pid=() beside_log=()
beside() {
  local name=$1 log
  shift
  log=$kept/${#beside_log[@]}
  beside_log[$name]=$log
  took
  current=""
  printf '\n=== %s: started, beside what follows ===\n' "$name"
  # A session of its own, which can be ended with all it started. Its own
  # shell notes its exit status and how long it ran.
  # shellcheck disable=SC2016 # that shell expands its arguments
  setsid bash -c '"${@:2}" >"$1.log" 2>&1; echo "$? $SECONDS" >"$1.status"' _ "$log" "$@" </dev/null &
  beside_pid[$name]=$!
}
joined() {
  local name=$1 log=${beside_log[$1]} status=1 seconds=0
  took
  current=""
  wait "${beside_pid[$name]}" || true
  unset "beside_pid[$name]"
  [[ -s $log.status ]] && read -r status seconds <"$log.status"
  printf '\n=== %s ===\n' "$name"
  cat "$log.log"
  printf '(%s: %d s, beside the sections after it)\n' "$name" "$seconds"
  if ((status != 0)); then
    echo "CI stopped in the section \"$name\", run beside, with exit status $status" >&2
    exit "$status"
  fi
}
stop_if_one_beside_failed() {
  local name status
  for name in "${!beside_pid[@]}"; do
    if [[ -s ${beside_log[$name]}.status ]]; then
      read -r status _ <"${beside_log[$name]}.status"
      ((status == 0)) || joined "$name"
    fi
  done
}
# On the way out: anything still running beside is ended and waited for, so
# that its own clean-up has run before CI's files go.
end_sections() {
  took
  local pid
  # (One that has not made its session yet is ended alone: it has started nothing.)
  for pid in "${beside_pid[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true; done
  wait
  rm -rf "$kept"
}
