# An X display of the script's own, for the tests and benchmarks that drive a
# real game. Source it, then start the display:
#   . tests/support/x_display.sh
#   start_x_display
# It brings in cleanup.sh: the server ends with the script.

. "$(dirname "${BASH_SOURCE[0]}")/cleanup.sh"

# start_x_display [SCREEN]: starts Xvfb with one screen (default
# 1280x1024x24) and exports DISPLAY once it takes clients; the server's pid in
# $x_server. A server takes its display number with a lock file that only one
# can make, and ends at once where another holds it; the next number is then
# tried, so that scripts starting at the same moment never share one. Started
# with SIGUSR1 ignored, the server sends it to its parent once it is ready,
# and again at each reset, which -noreset rules out: a program's end leaves
# the display as it was for the next one of the script. A parent-death signal ends it with the script's shell even where the shell is
# killed and cannot run its trap; SIGTERM lets it remove its lock.
start_x_display() {
  local log try first=$((100 + RANDOM % 800)) deadline
  new_folder log
  log="$log/xvfb.log"
  x_ready=""
  trap 'x_ready=1' USR1
  for ((try = first; try < first + 100; ++try)); do
    (trap '' USR1; exec setpriv --pdeathsig TERM Xvfb ":$try" -noreset -nolisten tcp -screen 0 "${1:-1280x1024x24}") \
      > "$log" 2>&1 &
    x_server=$!
    deadline=$((SECONDS + 60))
    while [ -z "$x_ready" ] && still_runs "$x_server" && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    [ -z "$x_ready" ] && grep -q "already active" "$log" || break
  done
  # Harmless should one come after all; a child starts with the default.
  trap : USR1
  if [ -z "$x_ready" ]; then
    cat "$log" >&2
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$try"
}
