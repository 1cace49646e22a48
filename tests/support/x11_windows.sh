# Shell functions for the tests and benchmarks that drive a real game on an X
# display. Source it: . tests/support/x11_windows.sh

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

# await_mapped_window CLASS [SECONDS]: the id of that window once it is mapped;
# fails when none comes within the time (default 30 s).
await_mapped_window() {
  local id="" tries=$((${2:-30} * 10))
  while [ "$tries" -gt 0 ]; do
    id=$(mapped_window "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    tries=$((tries - 1))
    sleep 0.1
  done
  echo "no mapped window of $1" >&2
  return 1
}
