#!/usr/bin/env bash
# Frames per second of the release `play` on the software renderer (Mesa llvmpipe through SDL's
# offscreen driver) for every built scene of the build list, on one and on two cores, with the
# peak memory of each run. Frame rates depend on the machine and its load: quote them with both.
# "CPU ms" is the CPU time of all the process's threads a frame, which other work on the machine
# does not inflate: on one core, 1000 / CPU ms is the frame rate a quiet machine gives.
#   bench/play_fps.sh [--quality LEVEL] [--frames N] [--size WxH] [--cores "1 2"] [--first-cpu K] [SCENE...]
# The runs are pinned to the cores K, K+1, ... (from 0): pick ones no other work is using.
# PLAY names another build of play to measure (default build/release/apps/play/play).
# Without --quality the game's own start level is measured (0, what a new player gets).
# Goals: at least 60 frames/s on 2 cores and 45 on 1 at 1280x720; peak memory under 150 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
quality=""; frames=240; size=1280x720; cores="1 2"; first=0; scenes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --quality) quality="--quality $2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --cores) cores="$2"; shift 2 ;;
    --first-cpu) first="$2"; shift 2 ;;
    *) scenes+=("$1"); shift ;;
  esac
done
play=${PLAY:-build/release/apps/play/play}
[ -x "$play" ] || { echo "build the release preset first: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
if [ ${#scenes[@]} -eq 0 ]; then
  # Every scene whose file is there, in build order.
  mapfile -t scenes < <(python3 -c '
import json, os
for s in json.load(open("content/build.json"))["scenes"]:
    if "file" in s and os.path.exists(os.path.join("content", s["file"])): print(s["name"])')
fi
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-22s %6s %9s %9s %8s %8s\n" scene cores "frames/s" "ms/frame" "CPU ms" "peak MB"
for scene in "${scenes[@]}"; do
  for n in $cores; do
    cpus=$(seq -s, "$first" $((first + n - 1)))
    out=$(XDG_DATA_HOME="$data" SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=$n \
          /usr/bin/time -f "peak %M" taskset -c "$cpus" "$play" --content content --start "name:$scene" \
          --windowed "$size" --after-frames "$frames" --stats $quality 2>&1 >/dev/null || true)
    fps=$(sed -n 's/.*: \([0-9.]*\) frames\/s (\([0-9.]*\) ms.*/\1 \2/p' <<<"$out" | tail -1)
    cpu=$(sed -n 's/.*; \([0-9.]*\) ms CPU a frame.*/\1/p' <<<"$out" | tail -1)
    peak=$(sed -n 's/^peak \([0-9]*\)/\1/p' <<<"$out" | tail -1)
    printf "%-22s %6s %9s %9s %8s %8s\n" "$scene" "$n" ${fps:-"- -"} "${cpu:--}" "$(( ${peak:-0} / 1024 ))"
  done
done
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
