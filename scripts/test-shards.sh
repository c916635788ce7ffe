#!/usr/bin/env bash
# Runs every test of a test program in one shuffled process per shard, SHARDS shards side by side: no test
# may lean on what an earlier one in its process left behind, and the cores all take part.
# Usage: scripts/test-shards.sh TEST_PROGRAM SHARDS (the tests run in the program's folder, as under ctest)
#
# What a shard ran is read from gtest's own report of each test (--gtest_output=xml, written when the
# program ends its run), not from its printed output, which a test can imitate. A shard passes only when
# its report is whole, every test it was given started and passed (a skipped test fails it: CI installs
# everything the tests need; so does a skip in a global set-up, which starts none of them) and the
# program exits 0. Together the shards must have run every test the program lists, each exactly once.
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
# split the run (and the listing with it) without a word. gtest takes every flag from a GTEST_ variable,
# and from the TESTBRIDGE_ variables of build systems a filter (TESTBRIDGE_TEST_ONLY) and a stop at the
# first failure (TESTBRIDGE_TEST_RUNNER_FAIL_FAST); all of both are refused.
outside=$(compgen -e | grep -E '^(GTEST_|TESTBRIDGE_)' | tr '\n' ' ')
[ -z "$outside" ] || die "refusing to run with ${outside% } set in the environment: unset it"
cd "$(dirname "$1")" || exit 2
program=./$(basename "$1")

logs=$(mktemp -d) || die "cannot make a temporary folder for the shards' output"
trap 'rm -rf "$logs"' EXIT

# Every test the program has, by its full name; gtest leaves out the disabled ones (a DISABLED_ part of
# the name) when it runs, so they are counted apart.
listing=$(timeout -k "$grace" "$limit" "$program" --gtest_list_tests) || die "$1 --gtest_list_tests failed (exit $?)"
awk -v off="$logs/disabled" '
    /^[^ ]/ { suite = $1 }
    /^  [^ ]/ {
        if (suite ~ /(^|\/)DISABLED_/ || $1 ~ /(^|\/)DISABLED_/) print suite $1 > off
        else print suite $1
    }' <<< "$listing" | LC_ALL=C sort > "$logs/listed"
listed=$(wc -l < "$logs/listed")
disabled=$(cat "$logs/disabled" 2> /dev/null | wc -l)
[ "$listed" -gt 0 ] || die "$1 lists no tests"

# One seed for every shard, printed so that a failing order can be played again.
seed=$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))
echo "test-shards: $listed tests in $shards shuffled shards, --gtest_random_seed=$seed"
[ "$disabled" -eq 0 ] || echo "test-shards: not run, being disabled: $disabled of the tests listed"

declare -A shard_of  # timeout's pid -> shard
# Stopped from outside (an interrupt, a cancelled CI job), the shards stop too: they are not in our group.
trap 'kill -TERM "${!shard_of[@]}" 2> /dev/null; exit 130' INT TERM
start=$SECONDS
for ((i = 0; i < shards; i++)); do
    # timeout runs the shard in a process group of its own, and ends the whole group (a test's children too).
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i timeout -k "$grace" "$limit" "$program" --gtest_shuffle \
        --gtest_random_seed="$seed" --gtest_brief=0 --gtest_color=no --gtest_output="xml:$logs/$i.xml" \
        > "$logs/$i.log" 2>&1 &
    shard_of[$!]=$i
done

# Each shard's exit code and time, taken as it ends. `wait -n` names the shard that ended; should it name
# none (bash can lose track of a job that ended while it was busy), the shards still running are waited for
# one by one, by pid, so that no shard's code is lost or taken for another's.
codes=() times=()
pending=("${!shard_of[@]}")
while [ ${#pending[@]} -gt 0 ]; do
    pid=
    wait -n -p pid "${pending[@]}"
    code=$?
    if [ -z "$pid" ] || [ -z "${shard_of[$pid]+set}" ]; then
        for pid in "${pending[@]}"; do
            wait "$pid"
            code=$?
            codes[${shard_of[$pid]}]=$code
            times[${shard_of[$pid]}]=$((SECONDS - start))
        done
        break
    fi
    codes[${shard_of[$pid]}]=$code
    times[${shard_of[$pid]}]=$((SECONDS - start))
    left=()
    for other in "${pending[@]}"; do [ "$other" = "$pid" ] || left+=("$other"); done
    pending=("${left[@]}")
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

# The tests of a shard's XML report, a line "state suite.name" each, state being
#   notrun     not this shard's to run (a disabled test, or one of another shard that gtest reports here)
#   unstarted  the shard's, but never started: no start time (a skip or failure in a global set-up)
#   failed, skipped, passed
# and last "whole" when the report is complete. gtest writes a test's line with its attributes in a fixed
# form, values escaped (no quote inside), and its failures and skips as elements below it; their text, in
# CDATA sections, may span lines and is passed over.
report_tests() {
    [ -f "$1" ] || return 0
    awk '
        function attr(key, at, rest) {
            at = index($0, " " key "=\"")
            if (at == 0) return ""
            rest = substr($0, at + length(key) + 3)
            return substr(rest, 1, index(rest, "\"") - 1)
        }
        function flush() {
            if (name != "") print state, name
            name = ""
        }
        text {
            if ($0 ~ /\]\]><\/(failure|skipped)>$/) text = 0
            next
        }
        /^    <testcase / {
            flush()
            name = attr("classname") "." attr("name")
            stamp = attr("timestamp")
            if (attr("status") != "run") state = "notrun"
            else if (stamp == "" || stamp ~ /^(1969|1970)-/) state = "unstarted"
            else if (attr("result") == "skipped") state = "skipped"
            else state = "passed"
            next
        }
        /^      <(failure|skipped) message="/ {
            if ($0 ~ /^      <failure/) state = "failed"
            else if (state == "passed") state = "skipped"
            if ($0 !~ /\]\]><\/(failure|skipped)>$/) text = 1
            next
        }
        { flush(); last = $0 }
        END {
            flush()
            if (last == "</testsuites>") print "whole"
        }' "$1"
}

# The full names of a report's tests in `state`, at most 20, on one line each, indented.
names_in() {
    awk -v want="$1" '
        $1 == want {
            if (++n <= 20) print "  " ($2 == "." ? "(outside every test: a global set-up or tear-down)" : $2)
        }
        END { if (n > 20) print "  and " n - 20 " more" }' "$2"
}

# Full names, one a line, at most 20 of them, indented, then how many more.
first_names() {
    awk '{ if (++n <= 20) print "  " $0 } END { if (n > 20) print "  and " n - 20 " more" }'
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
whole_reports=1
: > "$logs/ran"
for ((i = 0; i < shards; i++)); do
    log=$logs/$i.log
    tests=$logs/$i.tests
    code=${codes[$i]}
    name="shard $((i + 1))/$shards"
    report_tests "$logs/$i.xml" > "$tests"
    bad_shard=1
    if [ "$(tail -n 1 "$tests")" != whole ]; then
        whole_reports=0
        # What gtest printed it would run, for the record: the report never came.
        header=$(awk '/^\[==========\] Running [0-9]+ tests? from / { print $3; exit }' "$log")
        echo "$name: ${header:-?} given, no report of its tests (${times[$i]} s)"
        if { [ "$code" -eq 124 ] || [ "$code" -eq 137 ]; } && [ "${times[$i]}" -ge "$limit" ]; then
            how="SIGTERM"
            [ "$code" -eq 137 ] && how="SIGTERM, and SIGKILL $grace s later"
            echo "$name TIMED OUT: still running after $limit s (SHARD_TIMEOUT), ended by $how; the test it was in:"
        else
            echo "$name ended (exit $code) without gtest's report of its tests, which gtest writes at the end" \
                "of its run; the test it was in:"
        fi
        show_open "$log"
    else
        read -r given run passed skipped bad < <(awk '
            $1 == "whole" || $1 == "notrun" { next }
            { given++ }
            $1 != "unstarted" { run++ }
            $1 == "passed" { passed++ }
            $1 == "skipped" { skipped++ }
            $1 == "failed" { bad++ }
            END { print given + 0, run + 0, passed + 0, skipped + 0, bad + 0 }' "$tests")
        awk '$1 != "whole" && $1 != "notrun" { print $2 }' "$tests" >> "$logs/ran"
        echo "$name: $given given, $run run, $passed passed, $skipped skipped, $bad failed (${times[$i]} s)"
        bad_shard=0
        if [ "$run" -ne "$given" ]; then
            echo "$name ran $run of the $given tests it was given; never started (a skip or failure in a" \
                "global set-up starts none):"
            names_in unstarted "$tests"
            echo "  the end of its output:"
            tail -n 40 "$log" | sed 's/^/    /'
            bad_shard=1
        fi
        if [ "$skipped" -ne 0 ]; then
            echo "$name: a skipped test fails here (CI installs everything the tests need); skipped, with the reason:"
            shown=$(tests_ending SKIPPED "$log")
            if [ -n "$shown" ]; then echo "$shown"; else names_in skipped "$tests"; fi
            bad_shard=1
        fi
        if [ "$bad" -ne 0 ]; then
            echo "$name FAILED:"
            shown=$(tests_ending FAILED "$log")
            if [ -n "$shown" ]; then echo "$shown"; else names_in failed "$tests"; fi
            bad_shard=1
        fi
        if [ "$bad_shard" -eq 0 ] && [ "$code" -ne 0 ]; then
            echo "$name: exit $code with $passed of its $given tests passed; the end of its output:"
            tail -n 40 "$log" | sed 's/^/    /'
            bad_shard=1
        fi
    fi
    [ "$bad_shard" -eq 0 ] || failed=1
done

# The shards' reports against the listing: every listed test run once, and nothing else. Without a whole
# report of every shard the shards above have failed already, and the comparison would only repeat it.
if ((whole_reports)); then
    LC_ALL=C sort "$logs/ran" > "$logs/ran.sorted"
    given_sum=$(wc -l < "$logs/ran.sorted")
    if [ "$given_sum" -ne "$listed" ]; then
        echo "test-shards: the shards were given $given_sum tests between them, the program lists $listed"
        failed=1
    fi
    missing=$(LC_ALL=C comm -23 "$logs/listed" <(LC_ALL=C sort -u "$logs/ran.sorted"))
    twice=$(LC_ALL=C uniq -d "$logs/ran.sorted")
    unlisted=$(LC_ALL=C comm -13 "$logs/listed" <(LC_ALL=C sort -u "$logs/ran.sorted"))
    if [ -n "$missing" ]; then
        echo "test-shards: listed, and run by no shard ($(wc -l <<< "$missing")):"
        first_names <<< "$missing"
        failed=1
    fi
    if [ -n "$twice" ]; then
        echo "test-shards: run by more than one shard ($(wc -l <<< "$twice")):"
        first_names <<< "$twice"
        failed=1
    fi
    if [ -n "$unlisted" ]; then
        echo "test-shards: run, and not listed ($(wc -l <<< "$unlisted")):"
        first_names <<< "$unlisted"
        failed=1
    fi
fi
echo "test-shards: $( ((failed)) && echo FAILED || echo passed) in $((SECONDS - start)) s"
exit $failed
