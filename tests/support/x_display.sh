# An X display of the script's own, for the tests and benchmarks that drive a
# real game. Source it, then start the display:
#   . tests/support/x_display.sh
#   start_x_display
# It brings in cleanup.sh: the server ends with the script.

. "$(dirname "${BASH_SOURCE[0]}")/cleanup.sh"

# start_x_display [SCREEN]: starts Xvfb with one screen (default
# 1280x1024x24) and exports DISPLAY once it takes clients; the server's pid in
# $x_server. The server picks a free display number itself and reports it
# (-displayfd), so that scripts starting at the same moment never race for
# one. A parent-death signal ends it with the script's shell even where the
# shell is killed and cannot run its trap; SIGTERM lets it remove its lock.
start_x_display() {
  local log fd number=""
  new_folder log
  log="$log/xvfb.log"
  exec {fd}< <(exec setpriv --pdeathsig TERM Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1280x1024x24}" \
                 3>&1 > "$log" 2>&1)
  x_server=$!
  # The number comes once the server is ready; nothing comes when it fails.
  read -r -t 60 -u "$fd" number || true
  exec {fd}<&-
  if [ -z "$number" ]; then
    cat "$log" >&2
    echo "Xvfb reported no display" >&2
    return 1
  fi
  export DISPLAY=":$number"
}
