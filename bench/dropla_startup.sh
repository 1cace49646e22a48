#!/usr/bin/env bash
# Dropla beside the smallest Qt Widgets program of the same build, on an X
# display of its own: time from exec to the first mapped window, resident
# memory 5 s later, and CPU over 20 s while a game waits in full manual speed.
# Usage: bash bench/dropla_startup.sh BUILD_FOLDER (a Release build)
set -euo pipefail
build=$(realpath "${1:-build-release}")
. "$(dirname "$0")/../tests/support/x_display.sh"
. "$(dirname "$0")/../tests/support/x11_windows.sh"
start_x_display
new_folder folder
cp -r "$build/app/Dropla" "$build/app/WAV" "$build/app/MUSIC" "$build/app/Vorlain.html" "$build/bench/minimal_widget" "$folder/"
printf '[StartUp]\nDoNotShow=1\n[Common]\nGameType=0\nSoundOn=0\nMusicOn=0\n[GameType0]\nTournament=0\nSize=1\nSpeed=0\nShowNext=1\n' \
  > "$folder/dropla.ini"

now_us() { echo $(( $(date +%s%N) / 1000 )); }

# measure NAME PROGRAM
measure() {
  local name=$1 program=$2 start mapped ticks before after rss pid deadline=$((SECONDS + 60))
  start=$(now_us)
  # Qt's runtime folder, without XDG_RUNTIME_DIR, and the single-instance
  # socket go in the script's own folder.
  TMPDIR="$folder" SDL_AUDIODRIVER=dummy "$program" &
  pid=$!
  # Looks again at once: a pause would count in the start-up time.
  until [ -n "$(mapped_window "${program##*/}")" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$name ended before its window showed" >&2; exit 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "$name showed no window within 60 s" >&2; exit 1; }
  done
  mapped=$(now_us)
  sleep 5
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  ticks=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 20
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v ms=$(( (mapped - start) / 1000 )) -v rss="$rss" -v used=$((after - before)) -v t="$ticks" \
    'BEGIN { printf "%-15s start-up %5d ms   resident %7.1f MiB   CPU %.2f %% of a core over 20 s\n", n, ms, rss / 1024, used / t / 20 * 100 }'
}

measure "minimal widget" "$folder/minimal_widget"
measure "Dropla" "$folder/Dropla"

