#!/usr/bin/env bash
# Starts the real Dropla under openbox on an X display of its own
# and drags its window with xdotool's pointer: clicks that come at once, on the
# glass, beside it, and on the empty cell amid the honeycomb of picture
# buttons, leave the window where it is when the pointer moves on; a
# press, a move and a release, slow or at once, move it by the pointer's way,
# and it stays there when the pointer moves on. A release lost to a dialog
# that opened meanwhile leaves no drag behind: the next press reaches its
# button, and the next drag goes only its own way.
# Usage: dropla_window_drag.sh <Dropla>
set -euo pipefail
program="$1"

. "$(dirname "$0")/../support/x_display.sh"
. "$(dirname "$0")/../support/x11_windows.sh"
start_x_display
start_dropla "$program" '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=0\nMusicOn=0\n'

# The main window by its id: a tooltip is a window of the same class.
id=$(await_mapped_window Dropla 20 "$pid")
geometry=$(geometry_of_window "$id")
IFS='x+' read -r w h x y <<< "$geometry"

# Until the frame has been painted (slow under the sanitizers): the window then takes the mouse.
shot="$run/shot.png"
pixel() { screen_pixel "$shot" "$1" "$2"; }
for _ in $(seq 150); do
  import -window root "$shot"
  [ "$(pixel $((x + w / 2)) "$y")" = "255,200,118" ] && break
  sleep 0.1
done
echo "window $geometry"

# Client points of the default hexagonal game, where the window shows no button.
glass="$((w / 2)) $((h / 2))"
beside="470 330"  # right of the glass, below the next piece
honeycomb="84 259"  # the empty cell amid the picture buttons
options="48 238"  # the options button, left of that cell

# expect_window <x> <y> <what>: the window comes there and stays while the pointer rests.
expect_window() {
  local now="" want="${w}x${h}+$1+$2"
  for _ in $(seq 20); do
    sleep 0.1
    now=$(geometry_of_window "$id")
    [ "$now" = "$want" ] && break
  done
  sleep 0.5
  now=$(geometry_of_window "$id")
  [ "$now" = "$want" ] || { echo "$3: the window is at $now, not at $want" >&2; exit 1; }
}

for place in glass beside honeycomb; do
  read -r px py <<< "${!place}"
  xdotool mousemove $((x + px)) $((y + py)) click 1
  sleep 0.3
  xdotool mousemove $((x + px + 60)) $((y + py + 45))
  expect_window "$x" "$y" "after a click at $place ($px, $py)"
  echo "a click at $place ($px, $py) leaves the window in place"
done

# A drag from the glass: slow, in steps, then all at once; the pointer moves on after the release.
read -r px py <<< "$glass"
from_x=$((x + px)) from_y=$((y + py))
xdotool mousemove "$from_x" "$from_y"
sleep 0.3
xdotool mousedown 1
for i in $(seq 15); do
  xdotool mousemove $((from_x + 8 * i)) $((from_y + 6 * i))
  sleep 0.05
done
xdotool mouseup 1
sleep 0.3
xdotool mousemove $((from_x + 200)) $((from_y + 150))
x=$((x + 120)) y=$((y + 90))
expect_window "$x" "$y" "after a drag by (120, 90)"
echo "a drag by (120, 90) moves the window to $(geometry_of_window "$id")"

from_x=$((x + px)) from_y=$((y + py))
xdotool mousemove "$from_x" "$from_y"
sleep 0.3
xdotool mousedown 1 mousemove $((from_x - 90)) $((from_y - 70)) mouseup 1
sleep 0.3
xdotool mousemove $((from_x + 100)) $((from_y + 80))
x=$((x - 90)) y=$((y - 70))
expect_window "$x" "$y" "after a drag by (-90, -70) at once"
echo "a drag by (-90, -70) at once moves the window to $(geometry_of_window "$id")"

# await_options <shown|gone> <what>: the options dialog comes up or goes.
await_options() {
  for _ in $(seq 50); do
    if xdotool search --onlyvisible --name '^Game options$' > /dev/null 2>&1; then
      [ "$1" = shown ] && return 0
    else
      [ "$1" = gone ] && return 0
    fi
    sleep 0.1
  done
  echo "$2: the options dialog is not $1" >&2
  exit 1
}

# A press on the glass, F3 with the button held (the options dialog opens),
# the release (to the dialog, which blocks the window), Esc.
lose_release() {
  xdotool mousemove $((x + px)) $((y + py))
  sleep 0.3
  xdotool mousedown 1 key F3
  await_options shown "F3 with the button held"
  xdotool mouseup 1 key Escape
  await_options gone "Esc"
}

lose_release
read -r bx by <<< "$options"
xdotool mousemove $((x + bx)) $((y + by)) click 1
await_options shown "a click on the options button after a lost release"
xdotool key Escape
await_options gone "Esc"
expect_window "$x" "$y" "after a lost release and a click on the options button"
echo "after a lost release a click on the options button opens the options"

lose_release
from_x=$((x + px + 100)) from_y=$((y + py))
xdotool mousemove "$from_x" "$from_y"
sleep 0.3
xdotool mousedown 1
for i in $(seq 10); do
  xdotool mousemove $((from_x + 5 * i)) "$from_y"
  sleep 0.05
done
xdotool mouseup 1
x=$((x + 50))
expect_window "$x" "$y" "after a lost release and a drag by (50, 0) from 100 pixels beside the press"
echo "after a lost release a drag by (50, 0) moves the window to $(geometry_of_window "$id")"
