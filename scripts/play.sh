#!/usr/bin/env bash
# Installs what is missing, builds the games and starts one of them.
# Usage: bash scripts/play.sh [zolm]
set -euo pipefail
cd "$(dirname "$0")/.."

game="${1:-zolm}"
case "$game" in
  zolm) target=Zolm; program=build/moviehost/Zolm ;;
  *) echo "usage: bash scripts/play.sh [zolm]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANA_BENCHMARKS=OFF
cmake --build build --target "$target"
exec "$program"
