#!/usr/bin/env bash
# Starts a script that runs real programs in a session and a temporary folder
# of its own, sends it SIGTERM at a random point of its first SECONDS, and
# checks that it leaves no process of its session running and nothing in its
# temporary folder. The point is printed, to run it again there.
# Usage: tidy_when_killed.sh SECONDS <script> [arguments...]
#   QUORVANA_KILL_AFTER=S kills it after S seconds instead.
set -euo pipefail
. "$(dirname "$0")/cleanup.sh"
most="$1"
shift

new_folder box
mkdir "$box/tmp"
after=${QUORVANA_KILL_AFTER:-$(awk -v r="$RANDOM" -v most="$most" 'BEGIN { printf "%.1f", r / 32767 * most }')}

# Not a process group's leader, so setsid runs the script itself in the new session.
TMPDIR="$box/tmp" setsid bash "$@" > "$box/log" 2>&1 &
script=$!
sleep "$after"
echo "SIGTERM after $after s (QUORVANA_KILL_AFTER=$after)"
kill -TERM "$script" 2>/dev/null || echo "the script had ended"
status=0
wait "$script" || status=$?
echo "the script ended with status $status; its output:"
sed 's/^/  /' "$box/log"

# The processes of its session that still run, as "pid name".
left_over() {
  local dir stat fields
  for dir in /proc/[0-9]*; do
    { read -r stat < "$dir/stat"; } 2>/dev/null || continue
    read -ra fields <<< "${stat##*) }"  # state, parent, group, session, ...
    [ "${fields[3]}" = "$script" ] && [ "${fields[0]}" != Z ] && echo "${dir#/proc/} $(tr '\0' ' ' < "$dir/cmdline")"
  done
  return 0
}
# What ended with it may take a moment to go.
deadline=$((SECONDS + 10))
while [ -n "$(left_over)" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
fail=0
if [ -n "$(left_over)" ]; then
  echo "processes still run:" >&2
  left_over >&2
  for pid in $(left_over | cut -d ' ' -f 1); do kill -KILL "$pid" 2>/dev/null || true; done
  fail=1
fi
if [ -n "$(ls -A "$box/tmp")" ]; then
  echo "left in its temporary folder:" >&2
  ls -lA "$box/tmp" >&2
  fail=1
fi
exit "$fail"
