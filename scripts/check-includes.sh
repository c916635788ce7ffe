#!/usr/bin/env bash
# Checks how the game's headers are included and draws the includes between the rooms (folders) of src/.
# The rooms from the bottom up:
#   app                    services every room uses (the run's values, saves, sound, input, the looper)
#   background             the stage backgrounds
#   play                   the game scene and what lives in it
#   barrage                the barrages; play -> barrage is the one arrow allowed upwards, since the boss
#                          builds its barrage by level
#   menu, editor           the menu scenes and the stage editor, side by side (neither includes the other)
#   program                the wiring: App, main and the scene catalog
# The kit (kit/) sits below them all and includes nothing of src/.
#
# It fails on
#   - a file of src/ outside the rooms above (a file's room is the first folder under src/, however deep it lies);
#   - an include of a game header that does not name its room from src/ ("Boss.h", <Boss.h>, "../play/Boss.h",
#     "sub/Deep.h" from src/play/): in src/, tests/, bench/, fuzz/ and tools/, quoted or angle-bracketed;
#   - an include from a lower room to a higher one or sideways (play -> barrage excepted);
#   - the kit including anything of src/.
# A game header is any header file under src/, at any depth.
# Usage: scripts/check-includes.sh [ROOT]   (ROOT holds src/ and kit/; default the repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

declare -A rank=([app]=0 [background]=1 [play]=2 [barrage]=3 [menu]=4 [editor]=4 [program]=5)
allowed_up="play>barrage"
# Every suffix of a source or header file the build compiles or a file may include.
suffix_regex='.*\.(h|hh|hpp|hxx|inl|ipp|tpp|c|cc|cpp|cxx)'

sources() {  # the source and header files under the given folders, one a line
    local dirs=()
    for d in "$@"; do [ -d "$d" ] && dirs+=("$d"); done
    [ ${#dirs[@]} -eq 0 ] || find "${dirs[@]}" -type f -regextype posix-extended -regex "$suffix_regex" | sort
}

# Every include, checked in one pass: awk reads the files known to exist (to resolve a quoted include
# beside its file), then the includes, and prints one line per fault ("FAIL ...") and per arrow between
# two rooms ("EDGE from>to").
report=$(
    {
        sources src tests bench fuzz tools kit | sed 's@^@EXISTS\t@'
        sources src | sed 's@^@SOURCE\t@'
        # FILE:LINE of every include, then made INCLUDE<TAB>FILE<TAB>FORM<TAB>PATH.
        sources src tests bench fuzz tools kit | tr '\n' '\0' |
            xargs -0 -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' /dev/null |
            sed -E 's@^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">].*@INCLUDE\t\1\t\2\t\3@' || true
    } | awk -F'\t' -v ranks="$(for r in "${!rank[@]}"; do printf '%s=%s ' "$r" "${rank[$r]}"; done)" \
        -v allowed="$allowed_up" '
        BEGIN {
            n = split(ranks, pairs, " ")
            for (i = 1; i <= n; i++) { split(pairs[i], kv, "="); rank[kv[1]] = kv[2] }
            header_re = "[.](h|hh|hpp|hxx|inl|ipp|tpp)$"
        }
        # The room of a path under src/: its first folder ("play" for src/play/sub/Deep.cpp), else "".
        function room_of(path, parts) {
            if (substr(path, 1, 4) != "src/") return ""
            if (split(substr(path, 5), parts, "/") < 2) return ""
            return parts[1]
        }
        # dir/path with "." and ".." taken out.
        function normal(dir, path, parts, out, n, m, i) {
            n = split(dir "/" path, parts, "/")
            m = 0
            for (i = 1; i <= n; i++) {
                if (parts[i] == "" || parts[i] == ".") continue
                if (parts[i] == "..") { if (m > 0) m--; continue }
                out[++m] = parts[i]
            }
            path = ""
            for (i = 1; i <= m; i++) path = path (i > 1 ? "/" : "") out[i]
            return path
        }
        function base(path) { sub(/.*\//, "", path); return path }
        $1 == "EXISTS" {
            exists[$2] = 1
            if ($2 ~ /^src\// && $2 ~ header_re) { game[substr($2, 5)] = 1; game_name[base($2)] = 1 }
            next
        }
        $1 == "SOURCE" {
            r = room_of($2)
            if (r == "" || !(r in rank))
                print "FAIL\t" $2 " lies in room \x27" (r == "" ? "src/" : r) "\x27, which has no place in the order"
            next
        }
        $1 == "INCLUDE" {
            file = $2; form = $3; path = $4
            kind = "other"
            beside = ""
            if (form == "\"") {
                dir = file; sub(/\/[^\/]*$/, "", dir)
                beside = normal(dir, path)
                if (!(beside in exists)) beside = ""
            }
            # A quoted include is looked for beside its file first: a game header found there is included
            # by its place, not by its room, even when the path looks like a room name.
            if (beside != "" && beside ~ /^src\// && beside != "src/" path) kind = "bare"
            else if (beside != "" && beside !~ /^src\//) kind = "other"
            else if (path in game) { kind = "game"; to = room_of("src/" path) }
            else if (base(path) in game_name) kind = "bare"
            shown = (form == "<") ? "<" path ">" : "\"" path "\""
            if (file ~ /^kit\//) {
                if (kind != "other") print "FAIL\t" file " includes " shown " of src/: the kit includes nothing of the game"
                next
            }
            if (kind == "bare") {
                print "FAIL\t" file " includes " shown ", a game header, without naming its room from src/ (as in \"play/Boss.h\")"
                next
            }
            if (kind != "game" || file !~ /^src\//) next
            from = room_of(file)
            if (from == "" || !(from in rank) || !(to in rank) || to == from) next
            print "EDGE\t" from ">" to
            if (rank[to] + 0 >= rank[from] + 0 && from ">" to != allowed)
                print "FAIL\t" file " includes " path " of " to "/, a room at or above " from "/"
        }'
)

bad=0
while IFS=$'\t' read -r what text; do
    [ "$what" = FAIL ] && { echo "check-includes: $text" >&2; bad=1; }
done <<< "$report"
declare -A count
while IFS=$'\t' read -r what edge; do
    [ "$what" = EDGE ] && count[$edge]=$((${count[$edge]-0} + 1))
done <<< "$report"

echo "check-includes: includes between rooms (from > to: count)"
for edge in $(printf '%s\n' "${!count[@]}" | sort); do
    echo "  $edge: ${count[$edge]}"
done
if ((bad)); then
    echo "check-includes: FAILED" >&2
    exit 1
fi
echo "check-includes: every game header is included by its room, and every include runs down the rooms (play > barrage excepted)"
