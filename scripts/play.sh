#!/usr/bin/env bash
# Installs what is missing, builds the games and starts one of them.
# Usage: bash scripts/play.sh [dropla|zolm]   (Dropla by default)
set -euo pipefail
cd "$(dirname "$0")/.."

game="${1:-dropla}"
case "$game" in
  dropla) target=Dropla; program=build/app/Dropla ;;
  zolm) target=Zolm; program=build/moviehost/Zolm ;;
  *) echo "usage: bash scripts/play.sh [dropla|zolm]" >&2; exit 2 ;;
esac

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: $target is a desktop game and needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  exit 1
fi

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANA_BENCHMARKS=OFF
cmake --build build --target "$target"
exec "$program"
