#!/usr/bin/env bash
# Starts the real Dropla on an X display of its own, waits for its
# main window, takes a screenshot and checks the window's hexagonal shape and
# frame on it. Usage: dropla_screenshot.sh <Dropla> <screenshot.png>
set -euo pipefail
program="$1"

. "$(dirname "$0")/../support/x_display.sh"
. "$(dirname "$0")/../support/x11_windows.sh"
start_x_display
# A folder of its own, so the settings the run writes stay out of the build.
new_folder run
# The screenshot it reads is its own, since a run beside it may write the one it keeps.
shot="$run/shot.png"
cp -r "$program" "$(dirname "$program")"/{WAV,MUSIC,Vorlain.html} "$run"/
printf '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=0\nMusicOn=0\n' > "$run/dropla.ini"

# The real display, whatever the tests around it use; its own temporary folder, so
# that a Dropla running elsewhere for the same user does not take the single instance.
QT_QPA_PLATFORM=xcb TMPDIR="$run" SDL_AUDIODRIVER=dummy "$run/Dropla" &
pid=$!

# The main window: the mapped top-level of Dropla's class, with its geometry.
window=$(await_mapped_window Dropla 20 "$pid")
geometry=$(geometry_of_window "$window")
IFS='x+' read -r w h x y <<< "$geometry"

pixel() { screen_pixel "$shot" "$1" "$2"; }
frame="255,200,118"
# Until the frame has been painted (slow under the sanitizers).
for _ in $(seq 150); do
  import -window root "$shot"
  [ "$(pixel $((x + w / 2)) "$y")" = "$frame" ] && break
  sleep 0.1
done

cp "$shot" "$2"
echo "window $geometry"
top_edge=$(pixel $((x + w / 2)) "$y")
corner=$(pixel "$x" "$y")
middle_left=$(pixel "$x" $((y + h / 2)))
echo "top edge $top_edge, corner $corner, left corner $middle_left"
# The outermost ring of the frame runs along the top edge; the corner of the
# window's rectangle lies outside the hexagon and shows the desktop.
[ "$top_edge" = "$frame" ] || { echo "no frame on the top edge" >&2; exit 1; }
[ "$middle_left" = "$frame" ] || { echo "no frame at the left corner" >&2; exit 1; }
[ "$corner" = "0,0,0" ] || { echo "the window is not cut to its hexagon" >&2; exit 1; }
