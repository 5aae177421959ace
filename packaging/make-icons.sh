#!/usr/bin/env bash
# Renders the program's icon (icons/redlightrun.svg) at the sizes a desktop asks for, into
# icons/SIZE/redlightrun.png, and the window's own (128 px) into the resources. Run it again after changing the picture; needs rsvg-convert
# (Debian's librsvg2-bin, installed by scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 48 64 128 256 512; do
  mkdir -p "$size"
  rsvg-convert -w "$size" -h "$size" redlightrun.svg -o "$size/redlightrun.png"
done
mkdir -p ../../Assets/Resources/Icon
cp 128/redlightrun.png ../../Assets/Resources/Icon/redlightrun.png
