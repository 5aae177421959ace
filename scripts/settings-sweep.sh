#!/usr/bin/env bash
# The byte-flip sweep: flips every byte of the settings file of a finished game, one at a time, and
# checks that the store reads every value back as stored or as of its last-good copy, says when it
# found damage, leaves a sound file, and never crashes. Without DATA_DIR, a finished game is made
# first: 3 headless runs with steering (tools/soak) that end in game over, and two vehicles bought.
#   scripts/settings-sweep.sh [DATA_DIR] [JOBS] [XOR]
set -euo pipefail
cd "$(dirname "$0")/.."
data=${1:-}
jobs=${2:-8}
pattern=${3:-0xff}
cmake --preset default >/dev/null
cmake --build --preset default --target settings_sweep soak
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$data" ]; then
  data="$work/finished"
  mkdir -p "$data"
  build/default/tools/soak --runs 3 --seed 11 --data-dir "$data" --buy | tail -n 1
fi
size=$(stat -c %s "$data/settings.db")
chunk=$(((size + jobs - 1) / jobs))
start=$SECONDS
for ((job = 0; job < jobs; job++)); do
  from=$((job * chunk))
  to=$((from + chunk < size ? from + chunk : size))
  build/default/tools/settings_sweep "$data" --from "$from" --to "$to" --xor "$pattern" > "$work/sweep-$job.log" &
done
status=0
wait || status=1
for ((job = 0; job < jobs; job++)); do grep -v '^sweep of' "$work/sweep-$job.log" || true; done
cat "$work"/sweep-*.log | awk -v size="$size" -v seconds=$((SECONDS - start)) '
  /^sweep of/ {
    for (i = 1; i <= NF; i++) {
      if ($(i+1) == "untouched,") untouched += $i
      if ($(i+1) == "recovered,") recovered += $i
      if ($(i+1) == "lost,") lost += $i
      if ($(i+1) == "silent") silent += $i
      if ($(i+1) == "unsound") unsound += $i
      if ($(i+1) == "crashes") crashes += $i
      if ($i == "over") values = $(i+1)
    }
  }
  END {
    printf "settings sweep: %d bytes flipped in %d s (%d values): %d untouched, %d recovered, %d lost, %d silent changes, %d unsound afterwards, %d crashes\n",
      size, seconds, values, untouched, recovered, lost, silent, unsound, crashes
    exit (lost + silent + unsound + crashes > 0)
  }' || status=1
exit $status
