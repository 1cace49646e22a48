#!/usr/bin/env bash
# Starts the real Dropla under openbox on an X display of its own
# with a slow training game of squares and holds its drop keys through XTEST,
# so that the X server repeats them: Space held for 6 s lands one piece, and
# Down held for 4 s after it lands one more; the repeats of a key held through
# a landing never reach the next piece. The display may hand a repeat over in
# a way the program misreads only now and then, so it plays several rounds.
# Usage: dropla_held_drop_key.sh <Dropla>
set -euo pipefail
program="$1"
rounds=4

. "$(dirname "$0")/../support/x_display.sh"
. "$(dirname "$0")/../support/x11_windows.sh"
start_x_display
# No preview: the only cells on the window are the board's.
start_dropla "$program" \
  '[StartUp]\nDoNotShow=1\n[Common]\nSoundOn=0\nMusicOn=0\nGameType=2\n[GameType2]\nTournament=0\nSpeed=1\nShowNext=0\n'
id=$(await_mapped_window Dropla 20 "$pid")
geometry=$(geometry_of_window "$id")
echo "window $geometry"

# The pixels of the window in the brightest blue of a filled cell, which
# every cell shows alike.
shot="$run/shot.png"
cell_pixels() {
  import -window "$id" "$shot"
  convert "$shot" -fill black +opaque "rgb(134,181,255)" -fill white -opaque "rgb(134,181,255)" \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}

# The falling piece of the first game: its four cells give the pixels of one.
first_piece_pixels() {
  local now
  for _ in $(seq 100); do
    now=$(cell_pixels)
    [ "$now" -gt 0 ] && { echo "$now"; return 0; }
    sleep 0.1
  done
  echo "no piece falls" >&2
  return 1
}

# expect_cells <cells> <what>: the board comes to hold that many cells, the
# falling piece's among them. Pieces only add cells here: no line fills up.
expect_cells() {
  local cells=0
  for _ in $(seq 50); do
    cells=$(($(cell_pixels) * 4 / piece))
    [ "$cells" -eq "$1" ] && return 0
    sleep 0.1
  done
  echo "round $round, $2: the board holds $cells cells, not $1 ($((cells / 4 - 1)) pieces landed, not $(($1 / 4 - 1)))" >&2
  exit 1
}

round=1
piece=$(first_piece_pixels)
for round in $(seq "$rounds"); do
  # A new game asks nothing while its score is 0.
  [ "$round" -eq 1 ] || xdotool key F2
  expect_cells 4 "a new game"

  xdotool keydown space
  sleep 6
  xdotool keyup space
  expect_cells 8 "Space held for 6 s"

  xdotool keydown Down
  sleep 4
  xdotool keyup Down
  expect_cells 12 "Down held for 4 s"
  echo "round $round: Space held lands one piece, Down held one more"
done
