#!/usr/bin/env bash
# When the sound of a player's input reaches the sink after the game has
# waited since its last sound, played by the real program on an X display of
# its own (with openbox) through a PulseAudio daemon of its own
# (bench/monitor_onsets): Zolm's second shot into the field, the wait after the
# first, or Dropla's key with the music off, the wait spent paused so that no
# fall step sounds in it.
# Prints the delay from the input to the sound's first loud sample on the
# sink's monitor; SOUND_BENCH_VERBOSE=1 prints every onset as well.
# Usage: bash bench/sound_after_wait.sh BUILD_FOLDER zolm|dropla [WAIT_SECONDS] (a Release build; default 10 s)
set -euo pipefail
build=$(realpath "${1:-build-release}")
game=${2:-zolm}
pause=${3:-10}
. "$(dirname "$0")/../tests/support/x_display.sh"
. "$(dirname "$0")/../tests/support/x11_windows.sh"
start_x_display
new_folder folder
now() { date +%s.%N; }

command -v openbox > /dev/null && start_openbox "$folder"
# It records from before the program starts until well after the input. Its
# daemon's folder is in the script's own, so that it goes with it.
TMPDIR="$folder" "$build/bench/monitor_onsets" $((pause + 15)) > "$folder/onsets" &
monitor=$!
for _ in $(seq 100); do grep -q '^live' "$folder/onsets" && break; sleep 0.1; done
grep -q '^live' "$folder/onsets" || { echo "the PulseAudio daemon or parec did not start" >&2; exit 1; }
server=$(sed -n 's/^server //p' "$folder/onsets")

case "$game" in
  zolm)
    cp "$build/moviehost/Zolm" "$folder/"
    cp -r "$build/moviehost/sounds" "$folder/"
    "$build/bench/zolm_idle_save" "$folder" true
    program=Zolm
    ;;
  dropla)
    cp "$build/app/Dropla" "$folder/"
    cp -r "$build/app/WAV" "$folder/"
    printf '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=1\nMusicOn=0\n' > "$folder/dropla.ini"
    program=Dropla
    ;;
  *) echo "unknown game $game" >&2; exit 2 ;;
esac
# A folder of its own for the single-instance socket.
TMPDIR="$folder" SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="$server" "$folder/$program" &
pid=$!
sleep 3  # past Zolm's splash; Dropla's new game has sounded
window=$(await_mapped_window "$program")
eval "$(xdotool getwindowgeometry --shell "$window")"
# One xdotool reads the inputs as they come, so that none waits for it to start
# (tens of milliseconds on a busy machine).
mkfifo "$folder/input"
xdotool - < "$folder/input" &
input=$!
exec 3> "$folder/input"
if [ "$game" = zolm ]; then
  # The first shot is the process's first sound; the second one is measured.
  echo "mousemove --window $window $((WIDTH * 300 / 800)) $((HEIGHT * 250 / 600))" >&3
  first=$(now)
  echo "click 1" >&3
  sleep "$pause"
  before=$(now)
  echo "mousedown 1" >&3
  echo "mouseup 1" >&3
else
  # Paused, the game stands still and keys but the pause key do nothing. The
  # pause button animates before the game goes on, so the key waits for it;
  # the fall step that was due meanwhile sounds just before the key.
  echo "windowactivate --sync $window" >&3
  echo "key p" >&3
  sleep "$pause"
  echo "key p" >&3
  sleep 0.3
  before=$(now)
  echo "keydown Left" >&3
  echo "keyup Left" >&3
fi
wait "$monitor" || true
[ -n "${SOUND_BENCH_VERBOSE:-}" ] && awk -v before="$before" '$1 == "onset" { printf "onset %+.1f ms\n", ($2 - before) * 1000 }' "$folder/onsets"
awk -v first="${first:-}" -v before="$before" -v game="$game" -v pause="$pause" '
  $1 == "onset" && first != "" && $2 >= first && !heard { heard = $2 }
  $1 == "onset" && $2 >= before && !found { found = $2 }
  END {
    if (heard) printf "%s: the first shot of the process reached the monitor %.1f ms after it\n", game, (heard - first) * 1000
    if (!found) { printf "%s: no sound on the monitor after the input\n", game; exit 1 }
    printf "%s after %d s of waiting: the sound reached the monitor %.1f ms after the input was sent\n",
           game, pause, (found - before) * 1000 }' "$folder/onsets"
