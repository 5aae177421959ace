#!/bin/sh
# The autoplay bot over many seeds, headless and in parallel: one run per seed, each in a data folder
# of its own; every run's summary line goes to a file, then the median run length and stage are shown.
#   scripts/autoplay-seeds.sh [SEEDS (50)] [PROGRAM (build/default/app/redlightrun)]
set -eu
seeds=${1:-50}
program=${2:-build/default/app/redlightrun}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
seq 1 "$seeds" | xargs -P "$(nproc)" -I{} sh -c '
    mkdir -p "$1/{}" &&
    "$2" --headless --autoplay --seed {} --runs 1 --data-dir "$1/{}" --summary "$1/{}/summary.jsonl" \
        >"$1/{}/out.txt" 2>&1 || echo "seed {}: exit status $?" >>"$1/failures"
' sh "$work" "$program"
if [ -f "$work/failures" ]; then
    cat "$work/failures" >&2
    failed=1
fi
cat "$work"/*/summary.jsonl >"$work/all.jsonl"
python3 - "$work/all.jsonl" "$seeds" <<'PY'
import json, statistics, sys
runs = [json.loads(line) for line in open(sys.argv[1])]
print(f"{len(runs)} of {sys.argv[2]} seeds ended their run")
if runs:
    seconds = sorted(r["seconds"] for r in runs)
    stages = sorted(tuple(int(x) for x in r["stage"].split("-")) for r in runs)
    median_stage = stages[(len(stages) - 1) // 2]
    print(f"run length: median {statistics.median(seconds):.1f} s, shortest {seconds[0]:.1f} s, longest {seconds[-1]:.1f} s")
    print(f"stage reached: median {median_stage[0]}-{median_stage[1]}, furthest {stages[-1][0]}-{stages[-1][1]}")
    print(f"score: median {statistics.median(r['score'] for r in runs):.0f}")
PY
exit $failed
