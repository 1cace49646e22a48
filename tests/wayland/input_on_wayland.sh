#!/usr/bin/env bash
# Runs a real game on weston inside an X display of its own, so
# that xdotool's pointer and keys reach the game through the compositor: the
# window follows a drag; in Dropla a held drop key drops one piece only; Dropla's
# hide key and Zolm's minimise button hide the window until a second start
# brings it back.
# Skipped (exit 77) where weston cannot run.
# Usage: input_on_wayland.sh <Dropla|Zolm> <program> <screenshot.png>
set -euo pipefail
shot="$3"
source "$(dirname "$0")/weston.sh"
. "$(dirname "$0")/../support/x_display.sh"

start_x_display
start_weston x11-backend.so
prepare_game "$1" "$2"
[ "$game" = Dropla ] && dropla_in_manual_speed
park_pointer
(start_game) > "$run/first.log" 2>&1 &
first=$!
wait_for_window "$first"
echo "window $box"

# A drag from a place where the window shows no button, towards the middle of the screen.
case "$game" in
  Dropla) grab_x=$((w / 2)); grab_y=6 ;;  # the frame at the top edge
  Zolm) grab_x=560; grab_y=448 ;;  # the stage's bottom right, off the playing field
esac
if [ $((x + w / 2)) -lt 640 ]; then dx=10; else dx=-10; fi
if [ $((y + h / 2)) -lt 512 ]; then dy=4; else dy=-4; fi
before="$box"
from_x=$((x + grab_x)) from_y=$((y + grab_y))
pointer_to "$from_x" "$from_y"
sleep 0.3
xdotool mousedown 1
for i in $(seq 15); do
  xdotool mousemove $((from_x + i * dx)) $((from_y + i * dy))
  sleep 0.05
done
xdotool mouseup 1
park_pointer
sleep 0.5
moved="${w}x${h}+$((x + 15 * dx))+$((y + 15 * dy))"
for _ in $(seq 50); do
  screenshot && window_box && [ "$box" = "$moved" ] && break
  sleep 0.1
done
echo "window after the drag $box"
[ "$box" = "$moved" ] || { echo "the window at $before did not follow the drag to $moved" >&2; exit 1; }

if [ "$game" = Dropla ]; then
  # A drop key held through a landing: its repeats do not reach the next piece.
  # In full manual speed nothing falls by itself, so the board changes by the
  # keys only and each state below is awaited on the screen, until it stands
  # still. The pieces' red is counted in the upper and the lower half of the
  # board of the default size: a piece waits in the upper one and lands in the
  # lower; the upper half may show only a part of a piece.
  halves() {
    read -r upper lower <<< "$(convert "$shot" -crop "210x432+$((x + 194))+$((y + 51))" +repage \
      -fx '(r > 0.6 && g < 0.45 && b < 0.5) ? 1 : 0' -crop 1x2@ +repage -format '%[fx:round(mean * w * h)] ' info:)"
  }
  # await_landed N WHAT: until the lower half holds N pieces of $one pixels
  # and the board stands still (two screenshots alike); 60 s at most.
  await_landed() {
    local before="" deadline=$((SECONDS + 60))
    upper="" lower=""
    while [ "$SECONDS" -lt "$deadline" ]; do
      if screenshot; then
        halves
        [ "$upper $lower" = "$before" ] && [ $((2 * lower)) -ge $(((2 * $1 - 1) * one)) ] &&
          [ $((2 * lower)) -le $(((2 * $1 + 1) * one)) ] && return
        before="$upper $lower"
      fi
      sleep 0.2
    done
    echo "$2: the lower half of the board holds $lower pixels of pieces, not $1 pieces of $one" >&2
    exit 1
  }
  # The first piece lands; its red is one piece's.
  xdotool key space
  one=0
  deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if screenshot; then
      halves
      [ "$lower" -gt 0 ] && [ "$lower" -eq "$one" ] && break
      one=$lower
    fi
    sleep 0.2
  done
  [ "$one" -gt 0 ] && [ "$lower" -eq "$one" ] || { echo "the first drop landed no piece" >&2; exit 1; }
  echo "one piece $one pixels"
  xdotool keydown space
  await_landed 2 "while a drop key is held"
  # The key stays down a while after the landing and repeats; then the next
  # piece moves aside, so that it shows where it waits.
  sleep 1
  xdotool keyup space
  xdotool key Left
  await_landed 2 "after a held drop"
  # One piece waits in the upper half, perhaps a part of it above the board.
  [ "$upper" -gt 0 ] && [ $((2 * upper)) -le $((3 * one)) ] ||
    { echo "the upper half of the board holds $upper pixels of pieces after a held drop, not one piece of $one" >&2; exit 1; }
  echo "after a drop and a held drop: $upper pixels in the upper half of the board, $lower in the lower"
fi

# Dropla's hide key and Zolm's minimise button (at (758, 16) on the 800 x 600
# stage that fills the window) minimise the window; the compositor alone could
# bring it back, or a second start.
minimise() {
  case "$game" in
    Dropla) xdotool key F9 ;;
    Zolm)
      pointer_to $((x + 758 * w / 800)) $((y + 16 * h / 600))
      sleep 0.3
      xdotool click 1
      park_pointer
      ;;
  esac
}
minimised() { screenshot && window_box && [ "$w" -lt 100 ]; }
# On a busy machine the compositor may take the click before the pointer's
# move, beside the button: the window is then minimised once more.
deadline=$((SECONDS + 90))
until [ "$SECONDS" -ge "$deadline" ]; do
  minimise
  for _ in $(seq 30); do
    minimised && break 2
    sleep 0.1
  done
done
[ "$w" -lt 100 ] || { echo "minimising left the window on the screen ($box)" >&2; exit 1; }
(start_game) > "$run/second.log" 2>&1 &
wait_for_exit $! "the second start"
wait_for_window "$first"
echo "window after the second start $box"
