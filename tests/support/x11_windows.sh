# Shell functions for the tests and benchmarks that drive a real game on an X
# display. Source it after x_display.sh, whose cleanup.sh it uses:
# . tests/support/x11_windows.sh

# The id of the mapped top-level window of a program's class (Qt names the
# instance after the program file), or nothing. By class, as a title may hold
# text that xwininfo prints only in a UTF-8 locale; mapped only, since Qt
# creates some windows of the class that are never shown.
mapped_window() {
  local id
  for id in $(LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -F ": (\"$1\" \"" | awk '{print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" && { echo "$id"; return; }
  done
  return 0
}

# The geometry of that window as "WxH+X+Y" in root coordinates, or nothing.
mapped_window_geometry() {
  local id
  id=$(mapped_window "$1")
  [ -n "$id" ] || return 0
  geometry_of_window "$id"
}

# The geometry of the window with that id, as mapped_window_geometry gives it
# (for a program that may show more windows of its class, such as tooltips).
geometry_of_window() {
  LC_ALL=C.UTF-8 xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END { if (w != "") printf "%dx%d+%d+%d\n", w, h, x, y }'
}

# await_mapped_window CLASS [SECONDS] [PID]: the id of that window once it is
# mapped at a size of its own (wider than 100 pixels); fails when none comes
# within the time (default 30 s), or at once when the process PID has ended.
await_mapped_window() {
  local id="" geometry tries=$((${2:-30} * 10))
  while [ "$tries" -gt 0 ]; do
    id=$(mapped_window "$1")
    if [ -n "$id" ]; then
      geometry=$(geometry_of_window "$id")
      [ -n "$geometry" ] && [ "${geometry%%x*}" -gt 100 ] && { echo "$id"; return 0; }
    fi
    if [ -n "${3:-}" ] && ! still_runs "$3"; then
      echo "$1 ended before its window showed" >&2
      return 1
    fi
    tries=$((tries - 1))
    sleep 0.1
  done
  echo "no mapped window of $1" >&2
  return 1
}

# start_openbox FOLDER: starts openbox as the window manager, its pid in $wm,
# with FOLDER for its home and its log, and waits until it manages the screen.
start_openbox() {
  HOME="$1" openbox --sm-disable > "$1/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || { cat "$1/openbox.log" >&2; echo "openbox ended" >&2; return 1; }
    sleep 0.1
  done
  echo "openbox manages no screen" >&2
  return 1
}

# start_dropla PROGRAM INI: a copy of Dropla with its sounds, music and help in
# a new folder of the script's ($run), the settings file "dropla.ini" holding
# INI (backslash escapes taken), under openbox; its pid in $pid. Its own
# temporary folder holds the single-instance socket. Needs cleanup.sh.
start_dropla() {
  new_folder run
  cp -r "$1" "$(dirname "$1")"/{WAV,MUSIC,Vorlain.html} "$run"/
  printf '%b' "$2" > "$run/dropla.ini"
  start_openbox "$run"
  QT_QPA_PLATFORM=xcb TMPDIR="$run" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$run/Dropla" &
  pid=$!
}

# stage_point CLASS SX SY: the screen point "x y" of the point (SX, SY) of
# Zolm's 800 x 600 stage, which fills the mapped window with its shape kept.
stage_point() {
  local w h x y
  IFS='x+' read -r w h x y <<< "$(mapped_window_geometry "$1")"
  awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v sx="$2" -v sy="$3" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d\n", x + (w - 800 * s) / 2 + sx * s, y + (h - 600 * s) / 2 + sy * s }'
}

# screen_pixel SHOT X Y: the pixel of a screenshot as "r,g,b", whatever colour
# space ImageMagick picks for the picture (an all-black screen comes back as
# grey otherwise).
screen_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
