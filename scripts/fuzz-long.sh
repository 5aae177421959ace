#!/usr/bin/env bash
# Long fuzzing: every target (or the named ones) at once, SECONDS each (default 300; 12 targets x
# 300 s is one CPU-hour on 12 cores), each on a copy of its seed corpus, with the library's own log
# lines kept out of the logs. Prints each target's runs and exits non-zero when one finds a problem;
# findings are left as /tmp/fuzz-long/<Name>-crash-... (run the target on that file to see it again).
#   scripts/fuzz-long.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
out=/tmp/fuzz-long
rm -rf "$out"
mkdir -p "$out"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/Fuzz*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#Fuzz}")
  done
fi
start=$SECONDS
for name in "${targets[@]}"; do
  lower=$(echo "$name" | tr '[:upper:]' '[:lower:]')
  mkdir -p "$out/$name"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$out/$name/"; fi
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build/fuzz/fuzz/fuzz_$lower" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$out/$name-" "$out/$name" > "$out/$name.log" 2>&1 &
done
status=0
for job in $(jobs -p); do wait "$job" || status=1; done
for name in "${targets[@]}"; do
  runs=$(grep -h '^stat::number_of_executed_units' "$out/$name.log" | awk '{ print $2 }')
  found=$(find "$out" -maxdepth 1 -name "$name-*" | wc -l)
  echo "$name: ${runs:-?} runs, $found findings"
done
echo "fuzzing: ${#targets[@]} targets x $seconds s in parallel, $((SECONDS - start)) s in all"
exit $status
