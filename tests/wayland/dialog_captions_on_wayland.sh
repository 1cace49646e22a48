#!/usr/bin/env bash
# Runs the real Dropla on weston inside an X display of its own
# and reads the title bars that it draws around its dialogs itself
# (weston draws none) on screenshots: the options dialog's shows no button and
# moves the dialog by a drag, a confirmation box's shows a close box only,
# which answers as Esc does.
# Skipped (exit 77) where weston cannot run.
# Usage: dialog_captions_on_wayland.sh <Dropla> <screenshot.png>
set -euo pipefail
shot="$2"
source "$(dirname "$0")/weston.sh"
. "$(dirname "$0")/../support/x_display.sh"

start_x_display
start_weston x11-backend.so
prepare_game Dropla "$1"
# Nothing on the board moves while the dialogs are up.
dropla_in_manual_speed
park_pointer
(start_game) > "$run/first.log" 2>&1 &
first=$!
wait_for_window "$first"
echo "window $box"
# The screen without a dialog, once it stands still.
for _ in $(seq 50); do
  screenshot
  cp "$shot" "$run/before.png"
  sleep 0.2
  screenshot && convert "$run/before.png" "$shot" -compose difference -composite -format '%[fx:maxima]' info: |
    grep -qx 0 && break
done
cp "$shot" "$run/main.png"

# The box of the largest connected area that differs from the screen without
# a dialog, as the main window's own changes (a button shown pressed) lie
# apart from the dialog: sets box, w, h, x and y (all 0 when nothing differs).
changed_box() {
  box=$(convert "$run/main.png" "$shot" -compose difference -composite -separate -evaluate-sequence max \
        -threshold 0 -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" && $4 > most { most = $4; box = $2 } END { print (box == "" ? "0x0+0+0" : box) }')
  IFS='x+' read -r w h x y <<< "$box"
}
# await_dialog WHAT: until a dialog shows and stands still (two screenshots alike).
await_dialog() {
  local before="" deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$first" 2>/dev/null || { echo "Dropla ended" >&2; exit 1; }
    if screenshot; then
      changed_box
      [ "$w" -gt 100 ] && [ "$box" = "$before" ] && { echo "$1 $box"; return; }
      before="$box"
    fi
    sleep 0.2
  done
  echo "no $1 came" >&2
  exit 1
}
# await_no_dialog WHAT: until the screen is as it was without a dialog.
await_no_dialog() {
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    screenshot && changed_box && [ "$w" -lt 100 ] && return
    sleep 0.2
  done
  echo "the $1 stayed ($box)" >&2
  exit 1
}

fail=0
# A title bar 30 pixels high inside a frame of 3; its buttons are 18 pixels
# wide, 5 apart and 8 from the right edge, from the right: close, maximise,
# minimise. A place without its button shows the bar's own colour only, as
# the bar does beside the frame at the left.
expect_buttons() {
  local what="$1" wanted="$2" bar place name colours shown=""
  bar=$(pixel $((x + 4)) $((y + 15)))
  for place in 0 1 2; do
    name=$(echo close maximise minimise | cut -d' ' -f$((place + 1)))
    colours=$(convert "$shot" -crop "18x24+$((x + w - 8 - 18 - 23 * place))+$((y + 3))" +repage -unique-colors \
              -format '%w' info:)
    if [ "$colours" -eq 1 ] && [ "$(pixel $((x + w - 8 - 9 - 23 * place)) $((y + 15)))" = "$bar" ]; then
      :
    else
      shown="$shown $name"
    fi
  done
  shown="${shown# }"
  cp "$shot" "$(dirname "$shot")/$(basename "$shot" .png)-$(echo "$what" | tr ' ' -).png"
  if [ "$shown" = "$wanted" ]; then
    echo "$what: buttons '$shown'"
  else
    echo "$what: the title bar shows the buttons '$shown', not '$wanted'" >&2
    fail=1
  fi
}

xdotool key F3
await_dialog "options dialog"
expect_buttons "options dialog" ""
# Dragged by its title bar, the dialog follows.
from_x=$((x + 40)) from_y=$((y + 15))
moved="${w}x${h}+$((x - 60))+$((y + 60))"
pointer_to "$from_x" "$from_y"
sleep 0.3
xdotool mousedown 1
for i in $(seq 15); do
  xdotool mousemove $((from_x - 4 * i)) $((from_y + 4 * i))
  sleep 0.05
done
xdotool mouseup 1
park_pointer
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
  screenshot && changed_box && [ "$box" = "$moved" ] && break
  sleep 0.2
done
[ "$box" = "$moved" ] || { echo "the options dialog did not follow a drag of its title bar to $moved ($box)" >&2; fail=1; }
echo "options dialog after a drag of its title bar $box"
xdotool key Escape
await_no_dialog "options dialog"

# A game runs from the start, so closing the window asks first.
xdotool key F10
await_dialog "confirmation box"
expect_buttons "confirmation box" "close"
# Its close box answers as Esc does: neither, and the game goes on.
pointer_to $((x + w - 8 - 9)) $((y + 15))
sleep 0.3
xdotool click 1
park_pointer
await_no_dialog "confirmation box"
kill -0 "$first" 2>/dev/null || { cat "$run/first.log"; echo "the close box of the confirmation box ended Dropla" >&2; exit 1; }
echo "the close box closed the confirmation box; Dropla runs on"
exit "$fail"
