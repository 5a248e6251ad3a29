#!/bin/sh
# The Windows program in a real terminal (tmux), under a launcher such as Wine:
# started on a console of its own, as a double-click starts it, it asks for
# Enter before it ends, after results and after an error line alike; started
# from cmd, whose console it shares, it does not.
# Usage: windows_console_test.sh PROGRAM.exe LAUNCHER [ARGS...]
# Each scenario's command is expanded by the shell in the terminal, not here.
# shellcheck disable=SC2016
set -u
PROGRAM=$(realpath "$1")
shift
LAUNCHER=$*
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/tmux_screen.sh"
# The screen shows the program's own output only.
export WINEDEBUG=-all
press_enter='nacisnij enter, aby zakonczyc'

start "a console of its own: results stay until Enter" '$LAUNCHER "$PROGRAM"'
wait_for "podaj moc przetwornicy:"
type_keys "100 10 12" Enter
wait_for "$press_enter" && absent "[status"
expect_screen "podaj moc przetwornicy:100 10 12
podaj przkroj rdzenia w cm kw:podaj napiecie na uzw. wtornym:
grubosc drutu na uzw. pierwotnym: 0.378475
grubosc drutu na uzw. wtornym: 1.382
liczba zwojow na uzw. pierwotnym: 5.3
liczba zwojow na uzw. wtornym: 0.3975

$press_enter"
type_keys Enter
wait_for "[status 0]"

start "a console of its own: an error line stays until Enter" '$LAUNCHER "$PROGRAM"'
wait_for "podaj moc przetwornicy:"
type_keys 100 Enter
wait_for "podaj przkroj rdzenia w cm kw:"
type_keys 12,5 Enter
wait_for "$press_enter" && absent "[status"
expect_screen "podaj moc przetwornicy:100
podaj przkroj rdzenia w cm kw:12,5

blad: przekroj rdzenia: \"12,5\" nie jest liczba (uzyj kropki dziesietnej)

$press_enter"
type_keys Enter
wait_for "[status 1]"

# cmd wants the program's Windows path; Wine shows the root as drive Z:.
WINDOWS_PATH="Z:$(printf '%s' "$PROGRAM" | tr / "\\\\")"
export WINDOWS_PATH
start "started from cmd /c: no waiting" '$LAUNCHER cmd /c "$WINDOWS_PATH"'
wait_for "podaj moc przetwornicy:"
type_keys "100 10 12" Enter
wait_for "[status" && expect_screen "podaj moc przetwornicy:100 10 12
podaj przkroj rdzenia w cm kw:podaj napiecie na uzw. wtornym:
grubosc drutu na uzw. pierwotnym: 0.378475
grubosc drutu na uzw. wtornym: 1.382
liczba zwojow na uzw. pierwotnym: 5.3
liczba zwojow na uzw. wtornym: 0.3975
[status 0]"

finish
