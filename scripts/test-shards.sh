#!/usr/bin/env bash
# Runs every test of a test program in one shuffled process per shard, SHARDS shards side by side: no test
# may lean on what an earlier one in its process left behind, and the cores all take part.
# Usage: scripts/test-shards.sh TEST_PROGRAM SHARDS (the tests run in the program's folder, as under ctest)
#
# A shard passes only when it ran every test it was given and each of them passed: a skipped test fails
# it (CI installs everything the tests need), and so does a program that ends without gtest's summary,
# even with exit 0. The shards together must be given every test the program lists.
# A shard still running after SHARD_TIMEOUT seconds (default 50 minutes) gets SIGTERM, and SIGKILL
# SHARD_GRACE seconds later (default 30): the kit takes a first SIGTERM as a request to quit, which a
# test stuck in a loop never reads.
set -uo pipefail

die() {
    echo "test-shards: $*" >&2
    exit 2
}

[ $# -eq 2 ] || die "usage: $0 TEST_PROGRAM SHARDS"
limit=${SHARD_TIMEOUT:-3000}
grace=${SHARD_GRACE:-30}
shards=$2
for value in "$shards" "$limit" "$grace"; do
    [[ $value =~ ^[1-9][0-9]*$ ]] || die "'$value' is not a whole number above 0 (SHARDS, SHARD_TIMEOUT, SHARD_GRACE)"
done
# The shards choose gtest's options themselves: a filter or shard setting from outside would narrow or
# split the run without a word.
outside=$(compgen -e | grep '^GTEST_' | tr '\n' ' ')
[ -z "$outside" ] || die "refusing to run with ${outside% } set in the environment: unset it"
cd "$(dirname "$1")" || exit 2
program=./$(basename "$1")

# Every test the program has; gtest leaves out the disabled ones (a DISABLED_ part of the name) when it runs.
listing=$(timeout -k "$grace" "$limit" "$program" --gtest_list_tests) || die "$1 --gtest_list_tests failed (exit $?)"
read -r listed disabled < <(awk '
    /^[^ ]/ { suite = $1 }
    /^  [^ ]/ {
        if (suite ~ /(^|\/)DISABLED_/ || $1 ~ /(^|\/)DISABLED_/) off++
        else on++
    }
    END { print on + 0, off + 0 }' <<< "$listing")
[ "$listed" -gt 0 ] || die "$1 lists no tests"

# One seed for every shard, printed so that a failing order can be played again.
seed=$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))
echo "test-shards: $listed tests in $shards shuffled shards, --gtest_random_seed=$seed"
[ "$disabled" -eq 0 ] || echo "test-shards: not run, being disabled: $disabled of the tests listed"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
declare -A shard_of  # timeout's pid -> shard
# Stopped from outside (an interrupt, a cancelled CI job), the shards stop too: they are not in our group.
trap 'kill -TERM "${!shard_of[@]}" 2> /dev/null; exit 130' INT TERM
start=$SECONDS
for ((i = 0; i < shards; i++)); do
    # timeout runs the shard in a process group of its own, and ends the whole group (a test's children too).
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i timeout -k "$grace" "$limit" "$program" --gtest_shuffle \
        --gtest_random_seed="$seed" --gtest_brief=0 --gtest_color=no > "$logs/$i.log" 2>&1 &
    shard_of[$!]=$i
done

codes=() times=()
for ((n = 0; n < shards; n++)); do
    wait -n -p pid
    code=$?
    codes[${shard_of[$pid]}]=$code
    times[${shard_of[$pid]}]=$((SECONDS - start))
done

# The output of each test of the log whose end line is `want` (SKIPPED or FAILED), or of the one that had
# no end line (OPEN: the test running when the program ended), under its name; the last 200 lines of each.
tests_ending() {
    awk -v want="$1" '
        function flush(status, k) {
            if (status == want) {
                print "  " name ":"
                if (count > 200) print "    (" count - 200 " earlier lines left out)"
                for (k = (count > 200 ? count - 199 : 1); k <= count; k++) print "    " lines[k]
            }
            open = 0
        }
        /^\[ RUN      \] / { name = substr($0, 14); open = 1; count = 0; next }
        open && /^\[ +(OK|SKIPPED|FAILED) +\] / && index(substr($0, 14), name) == 1 {
            status = substr($0, 2, 10)
            gsub(/ /, "", status)
            flush(status)
            next
        }
        open { lines[++count] = $0 }
        END { if (open) flush("OPEN") }' "$2"
}

# gtest's counts in the log: "given run passed skipped failed", given being the tests it started with; "-"
# for what the log lacks (no summary: the program ended part-way, or it is not a gtest program). The
# first header and the last summary count: a test may print another gtest program's output in between.
counts() {
    awk '
        /^\[==========\] Running [0-9]+ tests? from / && given == "" { given = $3 }
        /^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\./ {
            run = $2
            passed = skipped = failed = 0
        }
        run != "" && /^\[  PASSED  \] [0-9]+ tests?\./ { passed = $4 }
        run != "" && /^\[  SKIPPED \] [0-9]+ tests?[,.]/ { skipped = $4 }
        run != "" && /^\[  FAILED  \] [0-9]+ tests?[,.]/ { failed = $4 }
        END {
            if (given == "") given = "-"
            if (run == "") print given, "- - - -"
            else print given, run, passed, skipped, failed
        }' "$1"
}

# The test a shard was in when it ended, else the end of its output.
show_open() {
    local open
    open=$(tests_ending OPEN "$1")
    if [ -n "$open" ]; then
        echo "$open"
    else
        echo "  (in no test) the end of its output:"
        tail -n 40 "$1" | sed 's/^/    /'
    fi
}

failed=0
given_sum=0
for ((i = 0; i < shards; i++)); do
    log=$logs/$i.log
    code=${codes[$i]}
    name="shard $((i + 1))/$shards"
    read -r given ran passed skipped bad < <(counts "$log")
    [ "$given" = - ] || given_sum=$((given_sum + given))
    if [ "$ran" != - ]; then
        echo "$name: $given given, $ran run, $passed passed, $skipped skipped, $bad failed (${times[$i]} s)"
    else
        echo "$name: ${given/-/?} given, no summary (${times[$i]} s)"
    fi
    bad_shard=1
    if { [ "$code" -eq 124 ] || [ "$code" -eq 137 ]; } && [ "${times[$i]}" -ge "$limit" ]; then
        how="SIGTERM"
        [ "$code" -eq 137 ] && how="SIGTERM, and SIGKILL $grace s later"
        echo "$name TIMED OUT: still running after $limit s (SHARD_TIMEOUT), ended by $how; the test it was in:"
        show_open "$log"
    elif [ "$ran" = - ] || [ "$given" = - ]; then
        echo "$name ended (exit $code) without gtest's summary; the test it was in:"
        show_open "$log"
    else
        bad_shard=0
        if [ "$ran" -ne "$given" ]; then
            echo "$name ran $ran of the $given tests it was given"
            bad_shard=1
        fi
        if [ "$skipped" -ne 0 ]; then
            echo "$name: a skipped test fails here (CI installs everything the tests need); skipped, with the reason:"
            tests_ending SKIPPED "$log"
            bad_shard=1
        fi
        if [ "$bad" -ne 0 ]; then
            echo "$name FAILED:"
            tests_ending FAILED "$log"
            bad_shard=1
        fi
        if [ "$bad_shard" -eq 0 ] && { [ "$code" -ne 0 ] || [ "$passed" -ne "$given" ]; }; then
            echo "$name: exit $code with $passed of its $given tests passed; the end of its output:"
            tail -n 40 "$log" | sed 's/^/    /'
            bad_shard=1
        fi
    fi
    [ "$bad_shard" -eq 0 ] || failed=1
done
if [ "$given_sum" -ne "$listed" ]; then
    echo "test-shards: the shards were given $given_sum tests between them, the program lists $listed"
    failed=1
fi
echo "test-shards: $( ((failed)) && echo FAILED || echo passed) in $((SECONDS - start)) s"
exit $failed
