#!/usr/bin/env bash
# Makes the README's desktop pictures with the program itself (headless, a fresh data folder each,
# a fixed seed): the main menu, a run, a boss fight, the shop and the ending, at 960 x 540.
# Usage: scripts/readme-screenshots.sh [OUT] [PROGRAM]   (default: docs and
# build/default/app/redlightrun).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
program=${2:-$root/build/default/app/redlightrun}
mkdir -p "$out"

shot() {  # shot NAME FRAMES [OPTION...]
  local name=$1 frames=$2
  shift 2
  local data
  data=$(mktemp -d)
  "$program" --headless --data-dir "$data" --seed 3 --size 960x540 --frames "$frames" \
    --screenshot "$out/desktop-$name.png" "$@"
  rm -rf "$data"
}

shot menu 90
shot run 900 --play
shot boss 1260 --boss 1
shot shop 120 --screen shop
shot ending 1500 --screen ending
