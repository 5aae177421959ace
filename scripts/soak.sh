#!/usr/bin/env bash
# The soak: RUNS headless runs of the real game (default 200) under AddressSanitizer and
# UndefinedBehaviorSanitizer, steered from a seeded random pattern of the player's controls, spread
# over JOBS processes (default 8) that each play their share one after the other. Fails on any
# sanitizer report; prints each process's resident memory after its first run, halfway and after its
# last run. The sanitizer keeps 32 MiB of freed memory in quarantine, so memory grows until that is
# full (about 10 runs) and is flat from then on when nothing leaks.
#   scripts/soak.sh [RUNS] [JOBS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
jobs=${2:-8}
seed=${3:-1}
cmake --preset asan >/dev/null
cmake --build --preset asan --target soak
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$SECONDS
status=0
for ((job = 0; job < jobs; job++)); do
  share=$(((runs + jobs - 1 - job) / jobs))
  [ "$share" -gt 0 ] || continue
  mkdir -p "$work/data-$job"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=32 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build/asan/tools/soak --runs "$share" --seed $((seed + job * 100000)) --data-dir "$work/data-$job" \
    > "$work/soak-$job.log" 2>&1 &
done
for job in $(jobs -p); do wait "$job" || status=1; done
reports=$(grep -l -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work"/soak-*.log | wc -l || true)
grep -h '^soak:' "$work"/soak-*.log || true
played=$(grep -h -c '^run ' "$work"/soak-*.log | awk '{ n += $1 } END { print n }')
over=$(grep -h '^run ' "$work"/soak-*.log | grep -c 'game over' || true)
echo "soak under asan: $played runs ($over ended by the game) in $((SECONDS - start)) s over $jobs processes; processes with a sanitizer report: $reports"
if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
  for log in "$work"/soak-*.log; do grep -A 30 -E 'ERROR: |runtime error:' "$log" | head -n 60 || true; done
  exit 1
fi
