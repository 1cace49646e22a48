#!/usr/bin/env bash
# Runs a real game on weston inside the X display it is given (xvfb-run), so
# that xdotool's pointer and keys reach the game through the compositor: the
# window follows a drag; in Dropla a held drop key drops one piece only, and the
# hide key minimises the window until a second start brings it back.
# Skipped (exit 77) where weston cannot run.
# Usage: input_on_wayland.sh <Dropla|Zolm> <program> <screenshot.png>
set -euo pipefail
shot="$3"
source "$(dirname "$0")/weston.sh"

start_weston x11-backend.so
prepare_game "$1" "$2"
# Weston's pointer follows the X pointer's moves, from where it stood: at the
# top-left corner both stand at (0, 0).
pointer_to() { xdotool mousemove 0 0 mousemove "$1" "$2"; }
park_pointer() { pointer_to 1279 1023; }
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

[ "$game" = Dropla ] || exit 0
# A drop key held through a landing: its repeats do not reach the next piece,
# which waits at the top. Every piece has four cells; the pieces' red is counted
# on the board of the default size, where the first piece still falls alone.
pieces() {
  convert "$shot" -crop "210x432+$((x + 194))+$((y + 51))" +repage -fx '(r > 0.6 && g < 0.45 && b < 0.5) ? 1 : 0' \
    -format '%[fx:round(mean * w * h)]' info:
}
one=$(pieces)
xdotool key space
sleep 1.5
xdotool keydown space
sleep 2.5
xdotool keyup space
sleep 1.5
screenshot
held=$(pieces)
echo "one piece $one pixels, after a drop and a held drop $held"
[ $((2 * held)) -gt $((5 * one)) ] && [ $((2 * held)) -lt $((7 * one)) ] ||
  { echo "holding the drop key left $held pixels of pieces, not three pieces of $one" >&2; exit 1; }

# F9 minimises; the compositor alone could bring the window back, or a second start.
xdotool key F9
for _ in $(seq 50); do
  screenshot && window_box && [ "$w" -lt 100 ] && break
  sleep 0.1
done
[ "$w" -lt 100 ] || { echo "F9 left the window on the screen ($box)" >&2; exit 1; }
(start_game) > "$run/second.log" 2>&1 &
wait_for_exit $! "the second start"
wait_for_window "$first"
echo "window after the second start $box"
