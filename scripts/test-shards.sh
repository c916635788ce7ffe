#!/usr/bin/env bash
# Runs every test of a test program in one shuffled process per shard, SHARDS shards side by side: no test
# may lean on what an earlier one in its process left behind, and the cores all take part.
# Usage: scripts/test-shards.sh TEST_PROGRAM SHARDS (the tests run in the program's folder, as under ctest)
set -uo pipefail
cd "$(dirname "$1")" || exit 1
program=./$(basename "$1")
shards=$2
# One seed for every shard, printed so that a failing order can be played again.
seed=$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))
echo "test-shards: $shards shuffled shards, --gtest_random_seed=$seed"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for ((i = 0; i < shards; i++)); do
    # A shard that hangs is stopped after SHARD_TIMEOUT seconds (default 50 minutes) and fails.
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i timeout "${SHARD_TIMEOUT:-3000}" "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
        > "$logs/$i.log" 2>&1 &
    pids+=($!)
done
failed=0
for ((i = 0; i < shards; i++)); do
    if wait "${pids[$i]}"; then
        echo "shard $((i + 1))/$shards: $(grep -h -E '^\[  PASSED  \]' "$logs/$i.log")"
    else
        failed=1
        echo "shard $((i + 1))/$shards FAILED:"
        cat "$logs/$i.log"
    fi
done
exit $failed
