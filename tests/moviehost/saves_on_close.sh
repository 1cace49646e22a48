#!/usr/bin/env bash
# Zolm keeps the game at a close that the desktop asks for. On an X display of
# its own, in a folder of its own: starts Zolm, shoots twice,
# closes it one way and checks that it ends within the deadline with exit
# status 0 and has saved a played board; starts it again, waits until the
# game runs, closes it the same way and checks that this second save is the
# first one unchanged: the board and the score came back.
# Usage: saves_on_close.sh <Zolm> <zolm_save_print> <deadline in ms> <alt-f4|TERM|HUP|INT>
#   alt-f4 runs openbox and presses Alt+F4 over the window; the others send
#   that signal.
set -euo pipefail
program="$1"
printer="$2"
deadline="$3"
way="$4"

. "$(dirname "$0")/../support/x_display.sh"
. "$(dirname "$0")/../support/x11_windows.sh"
start_x_display
new_folder run
pid=""
cp -r "$program" "$(dirname "$program")"/sounds "$run"/
zolm="$run/$(basename "$program")"
save="$run/Zolm.sav"
instance=$(basename "$program")

[ "$way" != alt-f4 ] || start_openbox "$run"

alive() { still_runs "$pid"; }
sounding() { grep -qs '^SDLAudio' /proc/"$pid"/task/*/comm; }

# Starts Zolm and waits for its window. SIGINT as a terminal's foreground
# program has it: a script's background job would ignore it. A sanitised
# build's leak check would add seconds to the end that are not the program's.
start_zolm() {
  QT_QPA_PLATFORM=xcb TMPDIR="$run" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    env --default-signal=INT "$zolm" &
  pid=$!
  await_mapped_window "$instance" 60 "$pid" > /dev/null || exit 1
}

# Clicks the stage point (800 x 600, shape kept in the window). The window may
# still take its saved size and place, so each click looks again where it is.
click_stage() { xdotool mousemove $(stage_point "$instance" "$1" "$2") click 1; }

# Clicks the stage point until Zolm plays a sound: the game has started and
# taken the click.
click_until_sound() {
  for _ in $(seq 300); do
    sounding && return 0
    alive || { echo "Zolm ended before it played a sound" >&2; exit 1; }
    click_stage "$1" "$2"
    sleep 0.1
  done
  echo "Zolm played no sound" >&2
  exit 1
}

# Closes Zolm the chosen way and checks the time and the exit status.
close_zolm() {
  local start elapsed status=0
  if [ "$way" = alt-f4 ]; then
    xdotool windowactivate --sync "$(mapped_window "$instance")"
    start=$(date +%s%N)
    xdotool key alt+F4
  else
    start=$(date +%s%N)
    kill -"$way" "$pid"
  fi
  while alive; do
    elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
    [ "$elapsed" -lt "$deadline" ] || { echo "Zolm still runs ${elapsed} ms after the close" >&2; exit 1; }
    sleep 0.02
  done
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  wait "$pid" || status=$?
  pid=""
  echo "ended after ${elapsed} ms with status $status"
  [ "$elapsed" -le "$deadline" ] || { echo "Zolm ended only after ${elapsed} ms" >&2; exit 1; }
  [ "$status" -eq 0 ] || { echo "exit status $status" >&2; exit 1; }
}

# The launcher, at (296, 552) of the stage, shows this colour while it is
# empty: from a shot's start until the ball lands and the next one comes in.
empty_launcher="192,192,255"
shot="$run/shot.png"
# Takes a screenshot; sets launcher to the colour at the launcher.
look() {
  import -window root "$shot"
  launcher=$(screen_pixel "$shot" $(stage_point "$instance" 296 552))
}
# await_landing [COLOUR]: until the launcher is empty or no longer shows the
# ball of that colour (the shot flies or has landed; a short flight may pass
# between two screenshots, so 3 s at most), then until it holds a ball again:
# the shot has landed (a ball in flight is not saved).
await_landing() {
  local deadline=$((SECONDS + 3))
  while [ "$SECONDS" -lt "$deadline" ]; do
    look
    [ "$launcher" != "$empty_launcher" ] && [ "$launcher" = "${1:-$launcher}" ] || break
  done
  deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    alive || { echo "Zolm ended during a shot" >&2; exit 1; }
    look
    [ "$launcher" = "$empty_launcher" ] || return 0
  done
  echo "the shot did not land" >&2
  exit 1
}

# Two shots into the field; the first is clicked until its sound plays.
start_zolm
click_until_sound 300 300
await_landing
click_stage 420 300
await_landing "$launcher"
close_zolm
[ -f "$save" ] || { echo "the close saved nothing" >&2; exit 1; }
first=$("$printer" "$save")
board=$(sed -n 's/^vZolm=//p' <<< "$first")
echo "saved $(sed -n 's/^vSC=/score /p' <<< "$first"), board $board"
# A new board fills rows 1 to 9 of the 17 x 19 cells inside the frame; two
# shots leave another.
fresh=$(awk 'BEGIN { for (i = 0; i < 323; ++i) { r = int(i / 19); c = i % 19
  printf "%s", (r >= 1 && r <= 9 && c >= 1 && c <= 17) ? "x" : "0" } }')
[ "${#board}" -eq 323 ] || { echo "the saved board has ${#board} cells" >&2; exit 1; }
[ "$(tr '1-6' 'x' <<< "$board")" != "$fresh" ] || { echo "the saved board is a new one" >&2; exit 1; }

# The next start resumes it: its own save, once the game runs (HELP sounds),
# is the first one unchanged.
start_zolm
click_until_sound 736 64
close_zolm
second=$("$printer" "$save")
if [ "$second" != "$first" ]; then
  echo "the next start did not resume the saved game:" >&2
  diff <(echo "$first") <(echo "$second") >&2
  exit 1
fi
echo "the next start resumed the board and the score"
