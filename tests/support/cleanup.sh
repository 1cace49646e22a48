# Tidy ends for the tests and benchmarks that start programs and make folders.
# Source it: . tests/support/cleanup.sh
# However the script ends (its own exit, a failure under errexit, SIGTERM,
# SIGHUP, SIGINT), every program it started ends and every folder it made with
# new_folder goes. Programs need no registration: the trap ends every
# descendant of the script's shell, the latest started first, so that a game
# ends before its window manager and both before their X server. Nothing in
# the trap can stop it half-way.

# Sourced again (by two helpers of one script), it keeps the folders listed.
[ -v cleanup_folders ] || cleanup_folders=()

# new_folder NAME: a new private folder under $TMPDIR, its path in the
# variable NAME, removed when the script ends.
new_folder() {
  local path
  while :; do
    path=$(mktemp -u -p "${TMPDIR:-/tmp}" quorvana.XXXXXXXXXX)
    # Listed before it exists, so that an end in between leaves nothing behind.
    cleanup_folders+=("$path")
    mkdir -m 0700 "$path" 2>/dev/null && break
    unset 'cleanup_folders[-1]'
    [ -d "${TMPDIR:-/tmp}" ] || { echo "no folder ${TMPDIR:-/tmp} to make a folder in" >&2; return 1; }
  done
  printf -v "$1" %s "$path"
}

# The pids of the shell's descendants, the latest started first. Read with
# builtins only, so that the list holds no process of its own making but the
# subshell that runs it.
cleanup_descendants() {
  local - dir stat pid i j
  local -A parent start
  local -a fields found=() queue=("$$") dirs=(/proc/[0-9]*)
  set -f
  for dir in "${dirs[@]}"; do
    { read -r stat < "$dir/stat"; } 2>/dev/null || continue
    fields=(${stat##*) })  # state, parent, ..., start time as the 20th
    pid=${dir#/proc/}
    [ "$pid" != "$BASHPID" ] || continue
    parent[$pid]=${fields[1]}
    start[$pid]=${fields[19]}
  done
  while [ "${#queue[@]}" -gt 0 ]; do
    for pid in "${!parent[@]}"; do
      [ "${parent[$pid]}" = "${queue[0]}" ] && { found+=("$pid"); queue+=("$pid"); }
    done
    queue=("${queue[@]:1}")
  done
  for ((i = 1; i < ${#found[@]}; ++i)); do
    for ((j = i; j > 0 && start[${found[j - 1]}] < start[${found[j]}]; --j)); do
      pid=${found[j]} found[j]=${found[j - 1]} found[j - 1]=$pid
    done
  done
  echo "${found[@]}"
}

# still_runs PID: the process has neither ended nor only waits for its parent
# to collect it.
still_runs() {
  local state
  { read -r state < "/proc/$1/stat"; } 2>/dev/null || return 1
  state=${state##*) }
  [ "${state:0:1}" != Z ]
}

# cleanup_end PID: SIGTERM, and SIGKILL when it still runs 5 s later.
cleanup_end() {
  local deadline=$((SECONDS + 5))
  kill -TERM "$1" 2>/dev/null || return 0
  while still_runs "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || { kill -KILL "$1" 2>/dev/null; return 0; }
    sleep 0.05
  done
  return 0
}

cleanup_run() {
  # A signal that comes while it runs would end the shell half-way.
  trap '' TERM HUP INT
  set +e +u
  local pid
  for pid in $(cleanup_descendants); do cleanup_end "$pid"; done
  [ "${#cleanup_folders[@]}" -eq 0 ] || rm -rf -- "${cleanup_folders[@]}"
  return 0
}

# Bash runs it on SIGTERM and SIGHUP too, at once, even while it waits for a
# command.
trap cleanup_run EXIT
