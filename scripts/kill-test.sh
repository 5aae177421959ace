#!/usr/bin/env bash
# Kills a process writing stored settings with SIGKILL at random moments, ROUNDS times (default
# 10000) on one file, and checks after each kill that every write it had acknowledged is there and
# that the file passes its integrity check. Builds the default preset's storage tests first.
#   scripts/kill-test.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10000}
cmake --preset default >/dev/null
cmake --build --preset default --target engine_storage_tests
start=$SECONDS
RLR_KILL_ROUNDS="$rounds" build/default/tests/engine_storage_tests \
  --gtest_filter='SettingsCrashTest.ReportedWritesSurviveSigkill' --gtest_brief=1
echo "kill test: $rounds rounds in $((SECONDS - start)) s"
