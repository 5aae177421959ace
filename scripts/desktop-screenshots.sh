#!/usr/bin/env bash
# Plays the program on private X screens as a desktop player would and keeps what each screen
# shows: for every screen size, in a window and in full screen, the menu, a run, the run paused by
# P and going on after P, paused again by the window losing the focus (another window takes it),
# then Alt+Enter switching full screen and Alt+Enter switching back. Each step's picture is
# OUT/SIZE-MODE-STEP.png; the window's place and size after each step go to OUT/geometry.txt, and
# the script fails when the window reaches beyond its screen.
# Usage: scripts/desktop-screenshots.sh [OUT] [PROGRAM]   (default: build/desktop-shots and
# build/default/app/redlightrun). Needs Xvfb, xdotool and ImageMagick (scripts/install-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/desktop-shots}
program=${2:-$root/build/default/app/redlightrun}
sizes=${SIZES:-"1920x1080 1366x768 1080x1920"}
mkdir -p "$out"
: >"$out/geometry.txt"

shoot() {  # shoot NAME: the whole X screen, and where the game's window is
  DISPLAY=":$disp" import -window root "$out/$1.png"
  local win
  win=$(DISPLAY=":$disp" xdotool search --pid "$app" 2>/dev/null | tail -n 1 || true)
  if [ -n "$win" ]; then
    local x y w h
    eval "$(DISPLAY=":$disp" xdotool getwindowgeometry --shell "$win")"
    x=$X y=$Y w=$WIDTH h=$HEIGHT
    local fits=inside
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "${size%x*}" ] || [ $((y + h)) -gt "${size#*x}" ]; then
      fits="CUT OFF"
      failed=1
    fi
    echo "$1 window at $x,$y size ${w}x$h on ${size}: $fits" >>"$out/geometry.txt"
  fi
}
failed=0
key() { DISPLAY=":$disp" xdotool key "$@"; sleep 1.5; }

for size in $sizes; do
  for mode in window fullscreen; do
    disp=""
    for n in $(seq 120 160); do [ -e "/tmp/.X$n-lock" ] || { disp=$n; break; }; done
    [ -n "$disp" ] || { echo "desktop-screenshots: no free X display" >&2; exit 1; }
    Xvfb ":$disp" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$disp" ] && break; sleep 0.1; done
    data=$(mktemp -d)
    flag=--windowed
    [ "$mode" = fullscreen ] && flag=--fullscreen
    DISPLAY=":$disp" "$program" "$flag" --data-dir "$data" --seed 5 >/dev/null 2>&1 &
    app=$!
    sleep 4
    name="$size-$mode"
    shoot "$name-1-menu"
    key Return   # the menu's play button
    key Return   # the first run's tutorial: start
    sleep 2
    shoot "$name-2-run"
    key p
    shoot "$name-3-paused-by-p"
    key p
    shoot "$name-4-going-on-after-p"
    # Another window takes the focus.
    DISPLAY=":$disp" display -geometry 240x120+0+0 -title other "$root/packaging/icons/48/redlightrun.png" &
    other=$!
    sleep 1.5
    DISPLAY=":$disp" xdotool search --name '^other$' 2>/dev/null | tail -n 1 | xargs -r -I{} env DISPLAY=":$disp" xdotool windowfocus {} || true
    sleep 1.5
    kill "$other" 2>/dev/null || true
    wait "$other" 2>/dev/null || true
    shoot "$name-5-paused-by-focus-loss"
    DISPLAY=":$disp" xdotool search --pid "$app" 2>/dev/null | tail -n 1 | xargs -r -I{} env DISPLAY=":$disp" xdotool windowfocus {} || true
    key alt+Return
    shoot "$name-6-alt-enter"
    key alt+Return
    shoot "$name-7-alt-enter-again"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$data"
  done
done
echo "$out"
[ "$failed" -eq 0 ] || { echo "desktop-screenshots: a window went off its screen (see geometry.txt)" >&2; exit 1; }
