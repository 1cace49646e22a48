# Shared by the tests that run a real game on weston, sourced first: a fresh
# folder of the test's own in $run, and every game and weston ended when the
# test ends (cleanup.sh). Both are started with a parent-death signal, so that
# they end with the test's shell even when it is killed and cannot run its
# trap.
. "$(dirname "${BASH_SOURCE[0]}")/../support/cleanup.sh"

# A test that cannot run says why and is skipped.
skip() { echo "skipped: $*"; exit 77; }
new_folder run
# The screenshots it reads are its own, since a test beside it may write the
# one it keeps.
kept_shot="$shot"
shot="$run/shot.png"
weston_pid=""
first=""

# A plain desktop of one colour: no panel, no animations, no screen saver.
desktop="48,80,112"
frame="255,200,118"  # the outermost ring of Dropla's hexagonal frame

# start_weston <backend> [options...]: weston on a runtime folder and a socket
# of the test's own, so that tests side by side never meet; sets weston_pid. Skips the test where weston cannot run.
start_weston() {
  command -v weston >/dev/null || skip "weston is not installed"
  command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"
  export XDG_RUNTIME_DIR="$run/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  mkdir -p "$run/shots" "$run/game"
  socket="quorvana-$$"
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
  local renderer=--use-pixman
  weston --help 2>&1 | grep -q -- '--renderer=' && renderer=--renderer=pixman
  env -u WAYLAND_DISPLAY setpriv --pdeathsig KILL weston --config="$run/weston.ini" --backend="$1" "$renderer" --socket="$socket" \
    --width=1280 --height=1024 --debug "${@:2}" > "$run/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$run/weston.log"; skip "weston could not start"; }
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$run/weston.log"; skip "weston opened no socket"; }
  for _ in $(seq 100); do
    screenshot && [ "$(pixel 1279 0)" = "$desktop" ] && return
    sleep 0.1
  done
  skip "weston showed no desktop"
}

screenshot() {
  rm -f "$run"/shots/*.png
  (cd "$run/shots" && WAYLAND_DISPLAY="$socket" weston-screenshooter >/dev/null 2>&1) || return 1
  mv "$run"/shots/*.png "$shot"
  cp "$shot" "$kept_shot"
}
# A pixel as "r,g,b" whatever colour space ImageMagick picks for the picture.
pixel() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info:; }
# The bounding box of everything that is not the desktop, nor the pointer
# where park_pointer left it: sets box (WxH+X+Y), w, h, x and y.
window_box() {
  box=$(convert "$shot" -alpha off -fill "rgb($desktop)" -draw "rectangle 1240,984 1279,1023" \
        -fill white +opaque "rgb($desktop)" -fill black -opaque "rgb($desktop)" -format '%@' info: 2>/dev/null)
  IFS='x+' read -r w h x y <<< "$box"
}

# prepare_game <Dropla|Zolm> <program>: the game in a folder of its own, with
# settings that start it straight into its window (Zolm's at 640 x 480).
prepare_game() {
  game="$1"
  local folder
  folder=$(dirname "$2")
  case "$game" in
    Dropla)
      cp -r "$2" "$folder"/{WAV,MUSIC,Vorlain.html} "$run/game"/
      printf '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=0\nMusicOn=0\n' > "$run/game/dropla.ini"
      ;;
    Zolm)
      cp -r "$2" "$folder"/sounds "$run/game"/
      printf '[SYSTEM]\nACCELERATION=1\n[WINDOW]\nWindowWidth=640\nWindowHeight=480\n' > "$run/game/Zolm.ini"
      ;;
    *) echo "unknown game $game" >&2; exit 2 ;;
  esac
}

# Dropla in full manual speed on the default board: pieces move by the keys only.
dropla_in_manual_speed() {
  printf '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=0\nMusicOn=0\nGameType=0\n[GameType0]\nTournament=0\nSize=1\nSpeed=0\n' \
    > "$run/game/dropla.ini"
}

# On weston's X11 backend, weston's pointer follows the X pointer's moves, from
# where it stood: at the top-left corner both stand at (0, 0).
pointer_to() { xdotool mousemove 0 0 mousemove "$1" "$2"; }
park_pointer() { pointer_to 1279 1023; }

# The game on weston; the game's own temporary folder holds its single-instance
# socket. Run it in the background as (start_game): the pid is the game's own.
start_game() {
  exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" TMPDIR="$run/game" HOME="$run/game" \
    SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    setpriv --pdeathsig KILL "$run/game/$game"
}

# wait_for_window <pid>: until the game's window has come and been painted
# (slow under the sanitizers); sets box, w, h, x and y.
wait_for_window() {
  for _ in $(seq 300); do
    kill -0 "$1" 2>/dev/null || { echo "$game ended before its window showed" >&2; exit 1; }
    if screenshot; then
      window_box
      if [ "$w" -gt 100 ] && [ "$h" -gt 100 ]; then
        case "$game" in
          Dropla) [ "$(pixel $((x + w / 2)) "$y")" = "$frame" ] && return ;;
          Zolm) [ "$w" -eq 640 ] && [ "$h" -eq 480 ] && [ "$(pixel $((x + w / 2)) $((y + h / 2)))" != "$desktop" ] && return ;;
        esac
      fi
    fi
    sleep 0.2
  done
  echo "no window of $game came" >&2
  exit 1
}

# wait_for_exit <pid> <what>: a start that must end by itself, with status 0.
wait_for_exit() {
  for _ in $(seq 300); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    kill "$1"
    echo "$2 did not end" >&2
    exit 1
  fi
  wait "$1" || { echo "$2 failed" >&2; exit 1; }
}
