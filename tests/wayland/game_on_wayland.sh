#!/usr/bin/env bash
# Starts weston headless (pixman renderer) on a private runtime folder and
# socket, starts a real game there with Qt's wayland platform, and checks on a
# screenshot that the desktop shows outside the window's shape and the game
# inside it; then that a second start on the same Wayland display ends at once
# and brings the first window back. Skipped (exit 77) where weston cannot run.
# Usage: game_on_wayland.sh <Dropla|Zolm> <program> <screenshot.png>
set -euo pipefail
game="$1"
program="$2"
shot="$3"
skip() { echo "skipped: $*"; exit 77; }

command -v weston >/dev/null || skip "weston is not installed"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"

run=$(mktemp -d)
weston_pid=""
first=""
trap 'for p in $first $weston_pid; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null; rm -rf "$run"' EXIT
export XDG_RUNTIME_DIR="$run/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$run/shots" "$run/game"
socket="quorvana-$$"

# A plain desktop of one colour: no panel, no animations, no screen saver.
desktop="48,80,112"
cat > "$run/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-image=
background-color=0xff305070
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
# Weston 10 names the pixman renderer by a flag of its own, later ones by --renderer.
if weston --help 2>&1 | grep -q -- '--renderer='; then renderer=--renderer=pixman; else renderer=--use-pixman; fi
env -u DISPLAY -u WAYLAND_DISPLAY weston --config="$run/weston.ini" --backend=headless-backend.so "$renderer" \
  --socket="$socket" --width=1280 --height=1024 --debug > "$run/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$run/weston.log"; skip "weston could not start"; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$run/weston.log"; skip "weston opened no socket"; }

screenshot() {
  rm -f "$run"/shots/*.png
  (cd "$run/shots" && WAYLAND_DISPLAY="$socket" weston-screenshooter >/dev/null 2>&1) || return 1
  mv "$run"/shots/*.png "$shot"
}
# A pixel as "r,g,b" whatever colour space ImageMagick picks for the picture.
pixel() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info:; }
# The bounding box of everything that is not the desktop, as WxH+X+Y.
window_box() {
  convert "$shot" -alpha off -fill white +opaque "rgb($desktop)" -fill black -opaque "rgb($desktop)" -format '%@' info: 2>/dev/null
}
for _ in $(seq 100); do
  screenshot && [ "$(pixel 0 0)" = "$desktop" ] && break
  sleep 0.1
done
[ "$(pixel 0 0)" = "$desktop" ] || skip "weston showed no desktop"

folder=$(dirname "$program")
case "$game" in
  Dropla)
    cp -r "$program" "$folder"/{WAV,MUSIC,Vorlain.html} "$run/game"/
    printf '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=0\nMusicOn=0\n' > "$run/game/dropla.ini"
    ;;
  Zolm)
    cp -r "$program" "$folder"/sounds "$run/game"/
    printf '[SYSTEM]\nACCELERATION=1\n[WINDOW]\nWindowWidth=640\nWindowHeight=480\n' > "$run/game/Zolm.ini"
    ;;
  *) echo "unknown game $game" >&2; exit 2 ;;
esac

# The game's own temporary folder holds the single-instance socket; the first
# instance logs its Wayland requests, to show when it maps its window.
# Run in the background, the pid is the game's own.
start() {
  exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" TMPDIR="$run/game" HOME="$run/game" \
    SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" "$run/game/$game"
}
(WAYLAND_DEBUG=client start) > "$run/first.log" 2>&1 &
first=$!

# Until the window has come and been painted (slow under the sanitizers).
frame="255,200,118"
box=""
for _ in $(seq 300); do
  kill -0 "$first" 2>/dev/null || { tail -20 "$run/first.log"; echo "$game ended before its window showed" >&2; exit 1; }
  if screenshot; then
    box=$(window_box)
    IFS='x+' read -r w h x y <<< "$box"
    if [ "$w" -gt 100 ] && [ "$h" -gt 100 ]; then
      case "$game" in
        Dropla) [ "$(pixel $((x + w / 2)) "$y")" = "$frame" ] && break ;;
        Zolm) [ "$w" -eq 640 ] && [ "$h" -eq 480 ] && [ "$(pixel $((x + w / 2)) $((y + h / 2)))" != "$desktop" ] && break ;;
      esac
    fi
  fi
  sleep 0.2
done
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
mapped_before=$(grep -c 'get_toplevel(' "$run/first.log" || true)
(start) > "$run/second.log" 2>&1 &
second=$!
for _ in $(seq 300); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$second" 2>/dev/null; then
  kill "$second"
  echo "the second start did not end" >&2
  exit 1
fi
wait "$second" || { cat "$run/second.log"; echo "the second start failed" >&2; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first instance ended" >&2; exit 1; }
# The first instance shows its window anew: Wayland knows no other way back
# from the minimised state.
for _ in $(seq 100); do
  [ "$(grep -c 'get_toplevel(' "$run/first.log" || true)" -gt "$mapped_before" ] && break
  sleep 0.1
done
[ "$(grep -c 'get_toplevel(' "$run/first.log" || true)" -gt "$mapped_before" ] ||
  { echo "the first instance did not bring its window back" >&2; exit 1; }
for _ in $(seq 100); do
  screenshot && box=$(window_box) && IFS='x+' read -r w h x y <<< "$box" && [ "$w" -gt 100 ] && break
  sleep 0.2
done
echo "window after the second start $box"
sleep 1
screenshot
box=$(window_box)
IFS='x+' read -r w h x y <<< "$box"
check_shape
exit "$fail"
