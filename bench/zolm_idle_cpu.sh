#!/usr/bin/env bash
# Zolm's CPU over 20 s while it waits for a shot with the idle sparkle off,
# under Xvfb: bash bench/zolm_idle_cpu.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "${1:-build-release}")
if [ -z "${ZOLM_BENCH_IN_XVFB:-}" ]; then
  ZOLM_BENCH_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$build"
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/moviehost/Zolm" "$folder/"
cp -r "$build/moviehost/sounds" "$folder/"
"$build/bench/zolm_idle_save" "$folder"
SDL_AUDIODRIVER=dummy "$folder/Zolm" &
pid=$!
sleep 3  # past the splash
ticks=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 20
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
kill "$pid"
awk -v used=$((after - before)) -v ticks="$ticks" \
  'BEGIN { printf "Zolm waiting for a shot: %.2f %% of a core over 20 s\n", used / ticks / 20 * 100 }'
