#!/usr/bin/env bash
# Starts the real Dropla under openbox on an X display of its own
# and reads the caption hints (_MOTIF_WM_HINTS) that each of its dialog
# windows gives the window manager: the start-up window asks for a title with
# a close box only, the options dialog for a title without any button, and a
# confirmation box for a title with a close box only. Each asks by its
# decorations too, not by its functions alone. Openbox draws its buttons on a
# dialog's title all the same, so the options dialog that it minimises comes
# back at once, and its close answers as Esc does.
# Usage: dropla_caption_buttons.sh <Dropla>
set -euo pipefail
program="$1"

. "$(dirname "$0")/../support/x_display.sh"
. "$(dirname "$0")/../support/x11_windows.sh"
start_x_display
start_dropla "$program" '[Common]\nSoundOn=0\nMusicOn=0\n'

# Motif hints: flags (functions 0x1, decorations 0x2), functions (move 0x4,
# close 0x20), decorations (border 0x2, title 0x8, menu 0x10).
close_only="0x3, 0x24, 0x1a, 0x0, 0x0"
no_buttons="0x3, 0x4, 0xa, 0x0, 0x0"

# other_window EXCEPT [SECONDS]: the id of a mapped Dropla window other than
# EXCEPT, once one comes; fails when none comes within the time (default 30 s).
other_window() {
  local id tries=$((${2:-30} * 10))
  while [ "$tries" -gt 0 ]; do
    for id in $(LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -F ': ("Dropla" "' | awk '{print $1}'); do
      [ "$((id))" -eq "$(($1))" ] && continue
      xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && { echo "$id"; return 0; }
    done
    still_runs "$pid" || { echo "Dropla ended" >&2; return 1; }
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# await_gone ID: until the window is no longer mapped.
await_gone() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  echo "window $1 stayed" >&2
  return 1
}

fail=0
# expect_hints ID WHAT WANTED
expect_hints() {
  local hints
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = //p')
  if [ "$hints" = "$3" ]; then
    echo "$2: $hints"
  else
    echo "$2: the hints are '$hints', not '$3'" >&2
    fail=1
  fi
  echo "  openbox allows: $(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/^.*= //')"
}

title=$(await_mapped_window Dropla 30 "$pid")
expect_hints "$title" "start-up window" "$close_only"
xdotool windowactivate --sync "$title" key Return
await_gone "$title"

main=$(other_window "$title")
for _ in $(seq 100); do
  [ "$(geometry_of_window "$main" | cut -dx -f1)" -gt 100 ] && break
  sleep 0.1
done
xdotool windowactivate --sync "$main"

# A game runs from the start, so closing the window asks first; Esc answers
# neither, and the game goes on.
xdotool key F10
box=$(other_window "$main") || { echo "no confirmation box" >&2; exit 1; }
expect_hints "$box" "confirmation box" "$close_only"
xdotool key Escape
await_gone "$box"

xdotool windowactivate --sync "$main" key F3
options=$(other_window "$main") || { echo "no options dialog" >&2; exit 1; }
expect_hints "$options" "options dialog" "$no_buttons"

# Minimised by the window manager, as by openbox's button, it comes back, and
# the game's window with it.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
xdotool windowminimize "$options"
for _ in $(seq 50); do
  viewable "$options" || break
  sleep 0.1
done
for _ in $(seq 100); do
  viewable "$options" && viewable "$main" && break
  sleep 0.1
done
if viewable "$options" && viewable "$main"; then
  echo "the minimised options dialog came back"
else
  echo "the minimised options dialog stayed out of sight" >&2
  fail=1
fi

# Openbox's close button, at the right end of the title bar over the window.
IFS='x+' read -r w h x y <<< "$(geometry_of_window "$options")"
xdotool mousemove $((x + w - 8)) $((y - 10)) click 1
await_gone "$options"
echo "openbox's close closed the options dialog"
still_runs "$pid" || { echo "Dropla ended" >&2; exit 1; }

exit "$fail"
