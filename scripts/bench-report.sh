#!/usr/bin/env bash
# Builds the bench preset, runs every benchmark pinned to one core (BENCH_CORE, default 2) and the
# program's start-up in a private X server, and prints each performance measure with its aim. Each
# benchmark's figure is the fastest of its repetitions (interleaved at random), the one least
# disturbed by other work on a shared machine; the start-up's is the median of seven launches.
#   scripts/bench-report.sh                the table (about five minutes)
#   BENCH_REPS=9 scripts/bench-report.sh   more repetitions per benchmark (default 5)
#   BENCH_DIR=DIR BENCH_BUILD=0 scripts/bench-report.sh   the programs of another build folder as
#                                          they are (DIR/bench/bench_*, DIR/app/redlightrun)
set -euo pipefail
cd "$(dirname "$0")/.."
core=${BENCH_CORE:-2}
reps=${BENCH_REPS:-5}
dir=${BENCH_DIR:-build/bench}
if [ "${BENCH_BUILD:-1}" != 0 ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench >/dev/null
fi
out=$(mktemp -d)
xpid=""
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$out"' EXIT

# Runs $dir/bench/bench_NAME with the given filter; for each benchmark the repetition with
# the lowest real time goes to NAME.csv.
run() {
  local name=$1 filter=$2
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c "$core" "$dir/bench/bench_$name" \
    --benchmark_filter="$filter" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR == 1 { print; next } $1 ~ /_(mean|median|stddev|cv)"$/ { next }
             !($1 in best) || $3 + 0 < time[$1] { best[$1] = $0; time[$1] = $3 + 0; if (!($1 in seen)) { order[++n] = $1; seen[$1] = 1 } }
             END { for (i = 1; i <= n; i++) print best[order[i]] }' >"$out/$name.csv"
}

# The value of a column ("real_time", "bytes_per_second" or a counter) in the row of a benchmark,
# in the unit the benchmark reports (times are converted to microseconds).
value() {
  awk -F, -v row="\"$2\"" -v col="$3" '
    NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); index_of[$i] = i } next }
    $1 == row {
      v = $(index_of[col])
      if (col == "real_time" || col == "cpu_time") {
        unit = $(index_of["time_unit"])
        if (unit == "ns") v /= 1000; else if (unit == "ms") v *= 1000; else if (unit == "s") v *= 1e6
      }
      print v; exit
    }' "$out/$1.csv"
}

line() { printf '%-62s %-22s %-12s %s\n' "$1" "$2" "$3" "$4"; }
# verdict VALUE AIM le|ge
verdict() { awk -v v="$1" -v a="$2" -v op="$3" 'BEGIN { ok = (op == "le") ? v <= a : v >= a; print ok ? "met" : "gap" }'; }
fmt() { awk -v v="$1" -v d="${2:-2}" 'BEGIN { printf "%.*f", d, v }'; }

echo "Benchmarks on core $core, the fastest of $reps repetitions"
run scaling 'BM_SceneFrame'
run physics 'BM_PhysicsStep'
run runframe 'BM_BusyRunFrame'
run sprites 'BM_LayerAllBut100Outside'
run email 'BM_IsValidEmail'
run encodings 'BM_Base64(Encode|Decode)$'
run engineframe 'BM_PlainVirtualLoop|BM_UpdatePass'

line "Measure" "Aim" "Now" ""
for n in 100 1000 10000; do
  v=$(value scaling "BM_SceneFrame/$n/min_time:2.000" per_object_us)
  line "Scene frame, cost per object beyond physics, $n objects" "<= 1 us" "$(fmt "$v") us" "$(verdict "$v" 1 le)"
done
f1k=$(value scaling "BM_SceneFrame/1000/min_time:2.000" frame_us)
f10k=$(value scaling "BM_SceneFrame/10000/min_time:2.000" frame_us)
r=$(awk -v a="$f10k" -v b="$f1k" 'BEGIN { print a / b }')
line "Scene frame, 10,000 objects against 1,000" "<= 12 x" "$(fmt "$r") x" "$(verdict "$r" 12 le)"
for n in 500 10000; do
  e=$(value physics "BM_PhysicsStepEngine/$n" real_time)
  p=$(value physics "BM_PhysicsStepPlainBox2D/$n" real_time)
  aim=1.1; [ "$n" = 10000 ] && aim=1.2
  r=$(awk -v a="$e" -v b="$p" 'BEGIN { print a / b }')
  line "Physics layer against plain Box2D, $n bodies" "<= $aim x" "$(fmt "$r") x" "$(verdict "$r" "$aim" le)"
done
v=$(awk -v t="$(value runframe "BM_BusyRunFrame/min_time:3.000" real_time)" 'BEGIN { print t / 1000 }')
line "Busy run frame (car, 50 police, 50 missiles, 200 items)" "<= 0.2 ms" "$(fmt "$v" 3) ms" "$(verdict "$v" 0.2 le)"
sprite_row=$(awk -F, 'NR > 1 { gsub(/"/, "", $1); print $1; exit }' "$out/sprites.csv")
v=$(awk -v t="$(value sprites "$sprite_row" real_time)" 'BEGIN { print t / 1000 }')
line "35,000 sprites, all but 100 outside the camera" "<= 1 ms" "$(fmt "$v" 3) ms" "$(verdict "$v" 1 le)"
emails=$(awk -F, 'NR > 1 { print $3 * ($5 == "ns" ? 0.001 : 1) }' "$out/email.csv" | sort -n)
median=$(echo "$emails" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
slowest=$(echo "$emails" | tail -n 1)
line "E-mail check, median of 50 addresses" "<= 1 us" "$(fmt "$median") us" "$(verdict "$median" 1 le)"
line "E-mail check, the slowest of 50" "<= 5 us" "$(fmt "$slowest") us" "$(verdict "$slowest" 5 le)"
v=$(awk -v b="$(value encodings BM_Base64Encode bytes_per_second)" 'BEGIN { print b / 1e9 }')
line "Base64 encode of 1 MiB" ">= 3 GB/s" "$(fmt "$v") GB/s" "$(verdict "$v" 3 ge)"
v=$(awk -v b="$(value encodings BM_Base64Decode bytes_per_second)" 'BEGIN { print b / 1e9 }')
line "Base64 decode of 1 MiB" ">= 2.5 GB/s" "$(fmt "$v") GB/s" "$(verdict "$v" 2.5 ge)"
u=$(value engineframe BM_UpdatePass real_time)
p=$(value engineframe BM_PlainVirtualLoop real_time)
r=$(awk -v a="$u" -v b="$p" 'BEGIN { print a / b }')
line "Hook dispatch over 10,000 components against a virtual loop" "<= 1.2 x" "$(fmt "$r") x" "$(verdict "$r" 1.2 le)"

# Start-up: launch to the first present in a window of a private X server, the median of seven runs
# with the fastest beside it, on every processor (as a player starts it; its pictures are made on
# worker threads); warm is a data folder used before, cold an empty one. The same again on the one
# core of the benchmarks, where no worker threads start and the figure depends less on the load of
# the other cores (the load average is printed beside them).
if command -v Xvfb >/dev/null; then
  disp=""
  for n in $(seq 150 199); do [ -e "/tmp/.X$n-lock" ] || { disp=$n; break; }; done
  Xvfb ":$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$disp" ] && break; sleep 0.1; done
  # start DATA_DIR [COMMAND ARGUMENTS...]: the program run through the command (taskset), if any.
  start() {
    local data=$1
    shift
    RLR_LAUNCH_NS=$(date +%s%N) DISPLAY=":$disp" SDL_AUDIODRIVER=dummy "$@" \
      "$dir/app/redlightrun" --frames 1 --data-dir "$data" 2>&1 >/dev/null |
      sed -n 's/.*presented \([0-9.]*\) ms.*/\1/p'
  }
  # The median of the times read, then the fastest.
  summary() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)], a[1] }'; }
  # startup NAME LABEL [COMMAND ARGUMENTS...]: the warm and the cold lines.
  startup() {
    local base="$out/$1" label=$2 warm warm_fastest cold cold_fastest load
    shift 2
    mkdir -p "$base/warm"
    start "$base/warm" "$@" >/dev/null
    read -r warm warm_fastest < <(for _ in $(seq 7); do start "$base/warm" "$@"; done | summary)
    read -r cold cold_fastest < <(for i in $(seq 7); do mkdir -p "$base/cold$i"; start "$base/cold$i" "$@"; done | summary)
    load=$(cut -d ' ' -f 1 /proc/loadavg)
    line "Start to first present in a window, warm data folder$label" "<= 200 ms" "$(fmt "$warm" 0) ms" \
      "$(verdict "$warm" 200 le) (fastest $(fmt "$warm_fastest" 0) ms, load $load)"
    line "Start to first present in a window, cold data folder$label" "<= 300 ms" "$(fmt "$cold" 0) ms" \
      "$(verdict "$cold" 300 le) (fastest $(fmt "$cold_fastest" 0) ms, load $load)"
  }
  startup every ""
  startup one ", core $core" taskset -c "$core"
else
  line "Start to first present in a window" "<= 200 / 300 ms" "no Xvfb" ""
fi
line ".ci/run on a clean clone with 2 cores" "<= 25 min" "see README" "taskset -c 0,1 bash .ci/run"
