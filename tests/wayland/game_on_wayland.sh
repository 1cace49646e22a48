#!/usr/bin/env bash
# Starts weston headless (pixman renderer) and a real game there with Qt's
# wayland platform, and checks on a screenshot that the desktop shows outside
# the window's shape and the game inside it; then that a second start on the
# same Wayland display ends at once and brings the first window back.
# Skipped (exit 77) where weston cannot run.
# Usage: game_on_wayland.sh <Dropla|Zolm> <program> <screenshot.png>
set -euo pipefail
shot="$3"
source "$(dirname "$0")/weston.sh"

start_weston headless-backend.so
prepare_game "$1" "$2"
# The first instance logs its Wayland requests, to show when it maps its window.
(WAYLAND_DEBUG=client start_game) > "$run/first.log" 2>&1 &
first=$!
wait_for_window "$first"
echo "window $box"

fail=0
outside() { [ "$(pixel "$1" "$2")" = "$desktop" ] || { echo "($1,$2) outside the shape is $(pixel "$1" "$2"), not the desktop" >&2; fail=1; }; }
inside() { [ "$(pixel "$1" "$2")" != "$desktop" ] || { echo "($1,$2) inside the shape shows the desktop" >&2; fail=1; }; }
is() { [ "$(pixel "$1" "$2")" = "$3" ] || { echo "($1,$2) is $(pixel "$1" "$2"), not $3" >&2; fail=1; }; }
check_shape() {
  local r=$((x + w - 1)) b=$((y + h - 1))
  case "$game" in
    Dropla)
      # The hexagon touches its box at the middle of the top and bottom edges
      # and at the left and right corners; the box's corners lie outside it.
      [ "$w" -eq 598 ] && [ "$h" -eq 518 ] || { echo "the window's box is $box, not the hexagon's 598x518" >&2; fail=1; }
      is $((x + w / 2)) "$y" "$frame"
      is "$x" $((y + h / 2)) "$frame"
      inside $((x + w / 2)) $((y + h / 2))
      inside $((x + w / 2)) "$b"
      for corner in "$x $y" "$r $y" "$x $b" "$r $b" "$((x + 60)) $((y + 60))" "$((r - 60)) $((b - 60))"; do
        outside $corner
      done
      ;;
    Zolm)
      # Corners of 24 pixels: a pixel in from each corner is cut, five in is not.
      [ "$w" -eq 640 ] && [ "$h" -eq 480 ] || { echo "the window's box is $box, not 640x480" >&2; fail=1; }
      for corner in "$x $y" "$((x + 1)) $((y + 1))" "$r $y" "$((r - 1)) $((y + 1))" "$x $b" "$((x + 1)) $((b - 1))" \
                    "$r $b" "$((r - 1)) $((b - 1))"; do
        outside $corner
      done
      for near in "$((x + 5)) $((y + 5))" "$((r - 5)) $((y + 5))" "$((x + 5)) $((b - 5))" "$((r - 5)) $((b - 5))" \
                  "$((x + w / 2)) $y" "$x $((y + h / 2))"; do
        inside $near
      done
      ;;
  esac
}
check_shape
[ "$fail" -eq 0 ] || exit 1

# A second start on the same display hands over to the first and ends.
mapped() { grep -c 'get_toplevel(' "$run/first.log" || true; }
mapped_before=$(mapped)
(start_game) > "$run/second.log" 2>&1 &
wait_for_exit $! "the second start"
kill -0 "$first" 2>/dev/null || { echo "the first instance ended" >&2; exit 1; }
# The first instance shows its window anew: Wayland knows no other way back
# from the minimised state.
for _ in $(seq 100); do
  [ "$(mapped)" -gt "$mapped_before" ] && break
  sleep 0.1
done
[ "$(mapped)" -gt "$mapped_before" ] || { echo "the first instance did not bring its window back" >&2; exit 1; }
wait_for_window "$first"
echo "window after the second start $box"
check_shape
exit "$fail"
