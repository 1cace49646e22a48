#!/usr/bin/env bash
# Starts a real game on an X display of its own, in a folder of its own, waits until it has played a sound (SDL's audio thread runs), sends
# SIGTERM and checks that it ends within the deadline with exit status 0.
# Usage: ends_on_sigterm.sh <Dropla|Zolm> <program> <deadline in ms> [music]
#   Dropla starts straight into its main window, whose new game sounds at
#   once, or with "music" plays its background music instead; Zolm sounds
#   when its NEW button is clicked.
set -euo pipefail
game="$1"
program="$2"
deadline="$3"
music="${4:-}"

. "$(dirname "$0")/../support/x_display.sh"
. "$(dirname "$0")/../support/x11_windows.sh"
start_x_display
new_folder run
folder=$(dirname "$program")
case "$game" in
  Dropla)
    cp -r "$program" "$folder"/{WAV,MUSIC,Vorlain.html} "$run"/
    if [ "$music" = music ]; then musicOn=1; else musicOn=0; fi
    printf '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=1\nMusicOn=%s\n' "$musicOn" > "$run/dropla.ini"
    ;;
  Zolm)
    cp -r "$program" "$folder"/sounds "$run"/
    ;;
  *) echo "unknown game $game" >&2; exit 2 ;;
esac

# The real display, and a temporary folder of its own for the single instance.
# A sanitised build's leak check would add seconds to the end that are not the
# program's own.
QT_QPA_PLATFORM=xcb TMPDIR="$run" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$run/$(basename "$program")" &
pid=$!

sounding() { grep -qs '^SDLAudio' /proc/"$pid"/task/*/comm; }
alive() { still_runs "$pid"; }

# The mapped window of the program's class (Qt names the instance after the
# program file).
instance=$(basename "$program")
window=$(await_mapped_window "$instance" 60 "$pid")
echo "window $(geometry_of_window "$window")"

# Until a sound has played; Zolm's NEW button is clicked until one does (it
# takes clicks only once its splash has ended).
for _ in $(seq 300); do
  sounding && break
  alive || { echo "$game ended before it played a sound" >&2; exit 1; }
  if [ "$game" = Zolm ]; then
    # The window may still take its saved size and place while the program
    # starts, so each click looks again where it is. NEW is at (632, 80).
    xdotool mousemove $(stage_point "$instance" 632 80) click 1
  fi
  sleep 0.1
done
sounding || { echo "$game played no sound" >&2; exit 1; }
echo "sound played"

kill -TERM "$pid"
start=$(date +%s%N)
while alive; do
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$elapsed" -lt "$deadline" ] || { echo "$game still runs ${elapsed} ms after SIGTERM" >&2; exit 1; }
  sleep 0.02
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -le "$deadline" ] || { echo "$game ended only after ${elapsed} ms" >&2; exit 1; }
status=0
wait "$pid" || status=$?
pid=""
echo "ended after ${elapsed} ms with status $status"
[ "$status" -eq 0 ] || { echo "exit status $status" >&2; exit 1; }
