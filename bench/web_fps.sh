#!/usr/bin/env bash
# Frames per second of the browser build in headless chromium with software WebGL, 5 s per
# scene at 960x540 after a tap to start, for the scenes named (the biggest levels by default).
# Figures depend on the machine and its load: quote them with both.
#   bench/web_fps.sh [SCENE...]        (scripts/web --build first)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/game.wasm ] || { echo "build the page first: scripts/web --build" >&2; exit 2; }
[ -d tests/web/node_modules ] || (cd tests/web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(fishing seal_shore coconut_beach arrival)
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for scene in "${scenes[@]}"; do
  node tests/web/run.js build/web --fps "$scene" | grep '^fps'
done
