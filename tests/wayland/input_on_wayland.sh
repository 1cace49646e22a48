#!/usr/bin/env bash
# Runs a real game on weston inside the X display it is given (xvfb-run), so
# that xdotool's pointer and keys reach the game through the compositor: the
# window follows a drag, and Dropla's hide key minimises it until a second start
# brings it back. Skipped (exit 77) where weston cannot run.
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
