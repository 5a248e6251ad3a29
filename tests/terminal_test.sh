#!/bin/sh
# Runs the program in a real terminal (tmux), types as a person would, and
# checks what the screen shows at each step.
# Usage: terminal_test.sh PROGRAM
# Each scenario's command is expanded by the shell in the terminal, not here.
# shellcheck disable=SC2016
set -u
PROGRAM=$1
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/tmux_screen.sh"

results='grubosc drutu na uzw. pierwotnym: 0.378475
grubosc drutu na uzw. wtornym: 1.382
liczba zwojow na uzw. pierwotnym: 5.3
liczba zwojow na uzw. wtornym: 0.3975
[status 0]'

start "answers one at a time" '"$PROGRAM"'
wait_for "podaj moc przetwornicy:" && absent "podaj przkroj"
type_keys 100 Enter
wait_for "podaj przkroj rdzenia w cm kw:" && absent "podaj napiecie"
type_keys 10 Enter
wait_for "podaj napiecie na uzw. wtornym:" && absent "grubosc"
type_keys 12 Enter
wait_for "[status" && expect_screen "podaj moc przetwornicy:100
podaj przkroj rdzenia w cm kw:10
podaj napiecie na uzw. wtornym:12

$results"

start "three answers on one line" '"$PROGRAM"'
wait_for "podaj moc przetwornicy:"
type_keys "100 10 12" Enter
# The Enter key has already moved to a new line, so no empty line here.
wait_for "[status" && expect_screen "podaj moc przetwornicy:100 10 12
podaj przkroj rdzenia w cm kw:podaj napiecie na uzw. wtornym:
$results"

start "an answer with a decimal comma" '"$PROGRAM"'
wait_for "podaj moc przetwornicy:"
type_keys 100 Enter
wait_for "podaj przkroj rdzenia w cm kw:"
type_keys 12,5 Enter
wait_for "[status" && expect_screen "podaj moc przetwornicy:100
podaj przkroj rdzenia w cm kw:12,5

blad: przekroj rdzenia: \"12,5\" nie jest liczba (uzyj kropki dziesietnej)

[status 1]"

finish
