#!/bin/sh
# Runs the program in a real terminal (tmux), types as a person would, and
# checks what the screen shows at each step.
# Usage: terminal_test.sh PROGRAM
set -u
program=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux not found"; exit 77; }

socket=''
runs=0
tmux_() { tmux -L "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null' EXIT
failures=0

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

start() {
  scenario=$1
  tmux_ kill-server 2>/dev/null
  runs=$((runs + 1))
  socket="winding-terminal-test-$$-$runs"
  TERM=${TERM:-xterm} tmux_ new-session -d -s dialogue -x 120 -y 20 -e "PROGRAM=$program" \
    '"$PROGRAM"; status=$?; echo; echo "[status $status]"; sleep 600'
}

results='grubosc drutu na uzw. pierwotnym: 0.378475
grubosc drutu na uzw. wtornym: 1.382
liczba zwojow na uzw. pierwotnym: 5.3
liczba zwojow na uzw. wtornym: 0.3975
[status 0]'

start "answers one at a time"
wait_for "podaj moc przetwornicy:" && absent "podaj przkroj"
tmux_ send-keys -t dialogue 100 Enter
wait_for "podaj przkroj rdzenia w cm kw:" && absent "podaj napiecie"
tmux_ send-keys -t dialogue 10 Enter
wait_for "podaj napiecie na uzw. wtornym:" && absent "grubosc"
tmux_ send-keys -t dialogue 12 Enter
wait_for "[status" && expect_screen "podaj moc przetwornicy:100
podaj przkroj rdzenia w cm kw:10
podaj napiecie na uzw. wtornym:12

$results"

start "three answers on one line"
wait_for "podaj moc przetwornicy:"
tmux_ send-keys -t dialogue "100 10 12" Enter
# The Enter key has already moved to a new line, so no empty line here.
wait_for "[status" && expect_screen "podaj moc przetwornicy:100 10 12
podaj przkroj rdzenia w cm kw:podaj napiecie na uzw. wtornym:
$results"

start "an answer with a decimal comma"
wait_for "podaj moc przetwornicy:"
tmux_ send-keys -t dialogue 100 Enter
wait_for "podaj przkroj rdzenia w cm kw:"
tmux_ send-keys -t dialogue 12,5 Enter
wait_for "[status" && expect_screen "podaj moc przetwornicy:100
podaj przkroj rdzenia w cm kw:12,5

blad: przekroj rdzenia: \"12,5\" nie jest liczba (uzyj kropki dziesietnej)

[status 1]"

if [ "$failures" -ne 0 ]; then
  echo "$failures terminal check(s) failed"
  exit 1
fi
echo "terminal checks passed"
