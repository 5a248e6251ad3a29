# shellcheck shell=sh
# Helpers for tests that run a program in a real terminal (tmux), type as a
# person would and check what the screen shows. Sourced by the terminal tests.
command -v tmux >/dev/null 2>&1 || { echo "tmux not found"; exit 77; }

socket=''
runs=0
failures=0
tmux_() { tmux -L "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null' EXIT

screen() { tmux_ capture-pane 2>/dev/null -p -t dialogue | sed -e 's/[[:space:]]*$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

# Polls the screen until it shows $1 (a fixed string); gives up after ten seconds.
wait_for() {
  tries=0
  until screen | grep -qF -- "$1"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
      echo "FAIL ($scenario): never saw '$1'; the screen:"; screen
      failures=$((failures + 1))
      return 1
    fi
    sleep 0.05
  done
}

absent() {
  if screen | grep -qF -- "$1"; then
    echo "FAIL ($scenario): '$1' is on the screen too early:"; screen
    failures=$((failures + 1))
  fi
}

expect_screen() {
  if [ "$(screen)" != "$1" ]; then
    echo "FAIL ($scenario): the screen shows"; screen; echo "instead of"; printf '%s\n' "$1"
    failures=$((failures + 1))
  fi
}

type_keys() { tmux_ send-keys -t dialogue "$@"; }

# Starts scenario $1: the sh command $2 in a new terminal of 120 by 20, with
# $PROGRAM and $LAUNCHER set as here; its exit status is shown as "[status N]"
# when it ends. The terminal runs sh itself, not the user's login shell,
# which may be fish, csh or none at all.
start() {
  scenario=$1
  tmux_ kill-server 2>/dev/null
  runs=$((runs + 1))
  socket="winding-terminal-test-$$-$runs"
  # shellcheck disable=SC2016 # expanded by the shell in the terminal
  TERM=${TERM:-xterm} tmux_ new-session -d -s dialogue -x 120 -y 20 -e "RUN=$2" \
    -e "PROGRAM=$PROGRAM" -e "LAUNCHER=${LAUNCHER:-}" -e "WINDOWS_PATH=${WINDOWS_PATH:-}" \
    sh -c 'eval "$RUN"; status=$?; echo; echo "[status $status]"; sleep 600'
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures terminal check(s) failed"
    exit 1
  fi
  echo "terminal checks passed"
}
