#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target for SECONDS (default 30) on a copy of its
# seed corpus, as many at once as there are processors (FUZZ_JOBS overrides). Exits non-zero when a
# target finds a crash, a leak, a time-out or runs out of memory.
#   scripts/run-fuzzers.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
jobs=${FUZZ_JOBS:-$(nproc)}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/Fuzz*.cpp; do
    [ -e "$source" ] || continue
    name=$(basename "$source" .cpp)
    targets+=("${name#Fuzz}")
  done
fi

# One target: its log in $work/<Name>.log, its exit status in $work/<Name>.status.
fuzz_one() {
  local name=$1 lower corpus status=0
  lower=$(echo "$name" | tr '[:upper:]' '[:lower:]')
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$corpus/"; fi
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build/fuzz/fuzz/fuzz_$lower" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$work/$name-" "$corpus" \
    >"$work/$name.log" 2>&1 || status=$?
  echo "$status" >"$work/$name.status"
}

echo "== ${#targets[@]} fuzz targets for $seconds s each, $jobs at a time"
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$name" &
  running=$((running + 1))
done
wait

failed=0
for name in "${targets[@]}"; do
  lower=$(echo "$name" | tr '[:upper:]' '[:lower:]')
  status=$(cat "$work/$name.status" 2>/dev/null || echo 1)
  echo "== fuzz_$lower for $seconds s"
  tail -n 12 "$work/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$lower found a problem (exit $status); artifacts:"; ls "$work/$name-"* 2>/dev/null || true
    for artifact in "$work/$name-"*; do [ -e "$artifact" ] && cp "$artifact" build/fuzz/; done
    [ "$failed" -ne 0 ] || failed=$status
  fi
done
exit "$failed"
