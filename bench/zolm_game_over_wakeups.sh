#!/usr/bin/env bash
# How often Zolm's UI thread wakes at the end of a game, on an X display of
# its own with openbox: the voluntary context switches of its main thread per
# second over 10 s each, while it waits for a shot, with the game-over dialog
# open after a lost game once its last balls have exploded, then with the name
# dialog and with the top table. The saved game has the idle sparkle on, a score of 100
# and one column of balls down to the row above the bottom one, under which
# the first shot sticks: a foul in the bottom row, which loses.
# Usage: bash bench/zolm_game_over_wakeups.sh BUILD_FOLDER (a Release build
# with Zolm and zolm_idle_save).
set -euo pipefail
build=$(realpath "${1:-build-release}")
. "$(dirname "$0")/../tests/support/x_display.sh"
. "$(dirname "$0")/../tests/support/x11_windows.sh"
start_x_display
new_folder folder
start_openbox "$folder"

switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }
# span WHAT: the main thread's wake-ups per second over the next 10 s
span() {
  local before after
  before=$(switches)
  sleep 10
  after=$(switches)
  awk -v n=$((after - before)) -v what="$1" -v load="$(cut -d ' ' -f 1-3 /proc/loadavg)" \
    'BEGIN { printf "Zolm %s: %.1f wake-ups a second of the UI thread over 10 s, load %s\n", what, n / 10, load }'
}
# at X Y: the window point of a stage point (the stage fills the 4:3 window)
at() { echo $(($1 * width / 800)) $(($2 * height / 600)); }

cp "$build/moviehost/Zolm" "$folder/"
cp -r "$build/moviehost/sounds" "$folder/"
# Row r, column c is character 19 r + c: a column of two colours in turn
# from row 1 to row 15 above the launcher (column 9).
board=""
for i in $(seq 0 322); do
  r=$((i / 19)) c=$((i % 19))
  if [ "$c" = 9 ] && [ "$r" -ge 1 ] && [ "$r" -le 15 ]; then board+=$((2 - r % 2)); else board+=0; fi
done
"$build/bench/zolm_idle_save" "$folder" true "vZolm=$board" vSC=100
# A folder of its own for the single-instance socket.
TMPDIR="$folder" SDL_AUDIODRIVER=dummy "$folder/Zolm" &
pid=$!
window=$(await_mapped_window Zolm 30 "$pid")
IFS='x+' read -r width height _ _ <<< "$(geometry_of_window "$window")"
sleep 3  # past the splash
span "waiting for a shot, sparkle on"

xdotool mousemove --window "$window" $(at 296 300) click 1
sleep 40  # the 16 balls explode at random, in about 12 s on average
span "with the game-over dialog open after a lost game, its balls gone"

xdotool mousemove --window "$window" $(at 400 395) click 1  # OK
sleep 1
span "with the name dialog open"

xdotool key --window "$window" Return
sleep 1
span "with the top table open"
