#!/usr/bin/env bash
# After a lost game Zolm fires no ball that nobody shot. On an X display and
# in a folder of its own: starts Zolm on a saved board of 15
# full rows in which no two touching balls share a colour, so that the first
# shot sticks in the bottom row without a match, a foul that loses. OK in the
# game-over dialog at once, while the balls explode; a name and OK, then Play
# in the top table, or Cancel in the name dialog, each clicked once or
# double-clicked (the second click is the button's). The new game's ball then
# stays in the launcher for 3 s, and the board that SIGTERM saves after them
# is the new game's, untouched: no ball was shot before the launcher was
# watched either.
# Usage: no_shot_after_loss.sh <Zolm> <zolm_save_write> <zolm_save_print> <play|cancel> [single|double]
set -euo pipefail
program="$1"
writer="$2"
printer="$3"
way="$4"
clicks=1
[ "${5:-}" = double ] && clicks=2

. "$(dirname "$0")/../support/x_display.sh"
start_x_display
new_folder run
cp -r "$program" "$(dirname "$program")"/sounds "$run"/
zolm="$run/$(basename "$program")"

. "$(dirname "$0")/../support/x11_windows.sh"
instance=$(basename "$program")

# Cell 19 r + c of row r, column c; the half-ball steps of the staggered rows
# give every ball two neighbours of each of the other two colours.
board=$(awk 'BEGIN { for (i = 0; i < 323; ++i) { r = int(i / 19); c = i % 19
  if (r >= 1 && r <= 15 && c >= 1 && c <= 17) printf "%d", 1 + int((2 * c + (r % 2 == 0) + 3 * r + 1) / 2) % 3
  else printf "0" } }')
"$writer" "$run/Zolm.sav" "vZolm=$board" vSC=100

QT_QPA_PLATFORM=xcb TMPDIR="$run" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$zolm" &
pid=$!
await_mapped_window "$instance" 60 "$pid" > /dev/null || exit 1

alive() { still_runs "$pid"; }
sounding() { grep -qs '^SDLAudio' /proc/"$pid"/task/*/comm; }
click_stage() { xdotool mousemove $(stage_point "$instance" "$1" "$2") click 1; }
# The colour of a stage point on the screen now.
pixel() {
  import -window root "$run/shot.png"
  screen_pixel "$run/shot.png" $(stage_point "$instance" "$1" "$2")
}
# await WHAT DEADLINE_S COMMAND...: until the command succeeds.
await() {
  local what="$1" until=$(( $(date +%s) + $2 ))
  shift 2
  until "$@"; do
    alive || { echo "Zolm ended while waiting for $what" >&2; exit 1; }
    [ "$(date +%s)" -lt "$until" ] || { echo "no $what" >&2; exit 1; }
  done
}

# The shot, clicked until its sound plays (the game takes clicks once its
# splash has ended). The point lies beside every dialog.
for _ in $(seq 300); do
  sounding && break
  alive || { echo "Zolm ended before it played a sound" >&2; exit 1; }
  click_stage 100 300
  sleep 0.1
done
sounding || { echo "Zolm played no sound" >&2; exit 1; }

# OK of the game-over dialog as soon as it shows: clicked until the name
# dialog's empty field is there. Before the loss the click finds a ball in
# flight; once the name dialog is open it finds no button there.
name_dialog() { click_stage 400 395; [ "$(pixel 380 242)" = "255,255,255" ]; }
await "name dialog" 30 name_dialog
echo "the name dialog is open"

empty=$(pixel 296 552)  # the launcher, empty since the shot
xdotool type Ann
# The button that starts the new game, clicked once or double-clicked.
click_to_start() { xdotool mousemove $(stage_point "$instance" "$1" "$2") click --repeat "$clicks" --delay 80 1; }
if [ "$way" = play ]; then
  click_stage 330 403  # OK: the top table opens
  click_to_start 330 468  # Play
else
  click_to_start 470 403  # Cancel
fi
loaded() { ball=$(pixel 296 552); [ "$ball" != "$empty" ]; }
await "ball in the launcher" 30 loaded
echo "the new game's ball is in the launcher"

start=$(date +%s%N)
while [ $(( $(date +%s%N) - start )) -lt 3000000000 ]; do
  now=$(pixel 296 552)
  [ "$now" = "$ball" ] || { echo "a ball left the launcher (its colour $ball became $now)" >&2; exit 1; }
done
echo "no ball left the launcher for 3 s"

kill -TERM "$pid"
until=$(( $(date +%s) + 30 ))
while alive; do
  [ "$(date +%s)" -lt "$until" ] || { echo "Zolm still runs 30 s after SIGTERM" >&2; exit 1; }
  sleep 0.05
done
wait "$pid" || { echo "Zolm ended with status $?" >&2; exit 1; }
saved=$("$printer" "$run/Zolm.sav" | sed -n 's/^vZolm=//p')
# A new board fills rows 1 to 9 of the 17 x 19 cells inside the frame.
fresh=$(awk 'BEGIN { for (i = 0; i < 323; ++i) { r = int(i / 19); c = i % 19
  printf "%s", (r >= 1 && r <= 9 && c >= 1 && c <= 17) ? "x" : "0" } }')
[ "$(tr '1-6' 'x' <<< "$saved")" = "$fresh" ] || { echo "a shot changed the new board: $saved" >&2; exit 1; }
echo "the new game's board is untouched"
