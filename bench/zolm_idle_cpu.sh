#!/usr/bin/env bash
# Zolm's CPU while it waits for a shot, with the idle sparkle on and off, on
# an X display of its own at 1024 x 768, with the X server's CPU beside it and the load average
# of the machine: over 20 s from 7 s after a shot, while the mixer's device is
# still open, and over 30 s from 35 s after it, once the device has rested
# (30 s after the last sound).
# Usage: bash bench/zolm_idle_cpu.sh BUILD_FOLDER (a Release build).
set -euo pipefail
build=$(realpath "${1:-build-release}")
. "$(dirname "$0")/../tests/support/x_display.sh"
. "$(dirname "$0")/../tests/support/x11_windows.sh"
start_x_display
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# span SPARKLE PID SECONDS SIZE WHAT: the CPU of Zolm and of the X server over the next SECONDS
span() {
  local zolm_before x_before zolm_after x_after audio=no
  zolm_before=$(cpu_ticks "$2") x_before=$(cpu_ticks "$x_server")
  sleep "$3"
  zolm_after=$(cpu_ticks "$2") x_after=$(cpu_ticks "$x_server")
  grep -qs '^SDLAudio' /proc/"$2"/task/*/comm && audio=yes
  awk -v zolm=$((zolm_after - zolm_before)) -v x=$((x_after - x_before)) -v ticks="$ticks" -v sparkle="$1" \
    -v seconds="$3" -v size="$4" -v what="$5" -v audio="$audio" -v load="$(cut -d ' ' -f 1-3 /proc/loadavg)" \
    'BEGIN { printf "Zolm waiting for a shot at %s, sparkle %s, %s: %.2f %% of a core over %d s (X server %.2f %%; audio thread %s), load %s\n",
             size, sparkle == "true" ? "on" : "off", what, zolm / ticks / seconds * 100, seconds, x / ticks / seconds * 100, audio, load }'
}

# measure SPARKLE (true or false)
measure() {
  local folder pid window width height
  new_folder folder
  cp "$build/moviehost/Zolm" "$folder/"
  cp -r "$build/moviehost/sounds" "$folder/"
  "$build/bench/zolm_idle_save" "$folder" "$1"
  # A folder of its own for the single-instance socket, so that another Zolm
  # of the same user does not take this one's start.
  TMPDIR="$folder" SDL_AUDIODRIVER=dummy "$folder/Zolm" &
  pid=$!
  sleep 3  # past the splash
  window=$(await_mapped_window Zolm)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH height=$HEIGHT
  # A shot into the field plays its sounds; then the game waits again.
  xdotool mousemove --window "$window" $((width * 300 / 800)) $((height * 250 / 600)) click 1
  sleep 7
  span "$1" "$pid" 20 "${width}x$height" "device open"
  sleep 8
  span "$1" "$pid" 30 "${width}x$height" "device rested"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$folder"
}

measure true
measure false
