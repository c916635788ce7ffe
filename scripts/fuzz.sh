#!/usr/bin/env bash
# Runs every fuzz target: first over its seed corpus (files the game itself writes, and the built data
# set's scripts, pictures, sounds and texts), then for SECONDS more seconds of fuzzing each.
# Usage: scripts/fuzz.sh FUZZ_BUILD NORMAL_BUILD SECONDS [PARALLEL [SEED]]
# A SEED fixes the fuzzer's own random choices (the short run of `make test` uses one).
# The corpus each target grows stays in FUZZ_BUILD/corpus/<target>; a crash, a leak or a broken
# promise of a reader stops that target and leaves its input in FUZZ_BUILD/findings/<target>/.
set -euo pipefail
fuzz_build=$1
normal_build=$2
seconds=$3
parallel=${4:-1}
seed_option=()
if [ -n "${5:-}" ]; then seed_option=(-seed="$5"); fi

seeds=$fuzz_build/seeds
rm -rf "$seeds"
mkdir -p "$seeds"
"$normal_build/fuzzseeds" "$seeds"

# Seeds from the built data set: the smallest files of each kind keep the fuzzer's inputs short.
game=$normal_build/game
pick_from() {  # pick_from ROOT TARGET MAX_BYTES FIND_ARGS...
    local root=$1 target=$2 max=$3
    shift 3
    mkdir -p "$seeds/$target"
    # Named after the path below ROOT: files of one name in several folders (stage.txt) all stay.
    # The whole list is read before any is taken: a reader that stops early (head) would kill the writer
    # with SIGPIPE, which pipefail turns into a failure of the run.
    local files
    mapfile -d '' -t files < <(find "$root" -type f \( "$@" \) -size -"${max}"c -print0 | sort -z)
    for f in "${files[@]:0:12}"; do
        cp "$f" "$seeds/$target/$(echo "${f#"$root"/}" | tr -c 'A-Za-z0-9._\n-' '_')"
    done
}
pick() { pick_from "$game" "$@"; }
pick enemyscript 65536 -name '*.csv'
pick image 8192 -name '*.png'
pick sound 32768 -name '*.wav'
# The stage files as shipped and as the tests hold them; the stage editor writes the same layout.
fixtures=$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures
pick stagefile 65536 -path '*/dat2/xml/*'
pick_from "$fixtures" stagefile 65536 -path '*/dat2/xml/*'
pick editormap 65536 -path '*/dat2/xml/*' -name 'stage.txt'
pick_from "$fixtures" editormap 65536 -path '*/dat2/xml/*' -name 'stage.txt'
# The stage-file layer reads the layout the editor writes as well.
cp "$seeds/editormap/editor-written" "$seeds/stagefile/"
pick model 65536 -name '*.mqo'
pick_from "$fixtures" model 65536 -name '*.mqo'
# Story pages and music-room comments, the smallest of each folder.
pick textlines 4096 -path '*/dat/txt/story/*'
pick textlines 4096 -path '*/dat/txt/musicroom/*'
# The replay list reads the head of the same files the replays are.
mkdir -p "$seeds/replaylist"
cp "$seeds"/replay/* "$seeds/replaylist/"
# The music is longer than an input may be: the head of the shortest piece (its headers and first pages).
ogg=$(find "$game" -type f -name '*.ogg' -printf '%s %p\n' | sort -n | sed -n '1s/^[0-9]* //p')
if [ -n "$ogg" ]; then head -c 24000 "$ogg" > "$seeds/sound/music-head.ogg"; fi

# The stage files and the editor's map name pictures and models of the data set: those targets read them.
TALVESK_FUZZ_GAME=$(cd "$game" && pwd)
export TALVESK_FUZZ_GAME

failed=()
run_one() {
    local exe=$1 name
    name=$(basename "$exe")
    name=${name#fuzz_}
    mkdir -p "$fuzz_build/corpus/$name" "$fuzz_build/findings/$name" "$seeds/$name"
    # Leaks are not checked: a fatal report stops a reader by an exception, which may leave an open file.
    if ! ASAN_OPTIONS=detect_leaks=0 "$exe" "${seed_option[@]}" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$fuzz_build/findings/$name/" \
        "$fuzz_build/corpus/$name" "$seeds/$name" > "$fuzz_build/findings/$name.log" 2>&1; then
        echo "fuzz: $name FAILED (see $fuzz_build/findings/$name.log)"
        return 1
    fi
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz_build/findings/$name.log" | grep -o '[0-9]*$' || true)
    echo "fuzz: $name ok, ${runs:-?} runs in ${seconds}s, corpus $(ls "$fuzz_build/corpus/$name" | wc -l) inputs"
}

targets=("$fuzz_build"/fuzz/fuzz_*)
running=0
pids=()
names=()
for exe in "${targets[@]}"; do
    run_one "$exe" &
    pids+=($!)
    names+=("$(basename "$exe")")
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait "${pids[0]}" || failed+=("${names[0]}")
        pids=("${pids[@]:1}")
        names=("${names[@]:1}")
        running=$((running - 1))
    fi
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed+=("${names[$i]}")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: failures in ${failed[*]}"
    exit 1
fi
