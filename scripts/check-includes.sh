#!/usr/bin/env bash
# Draws the includes between the rooms (folders) of src/ and fails on any include from a lower room to a
# higher one. The rooms from the bottom up:
#   app                    services every room uses (the run's values, saves, sound, input, the looper)
#   background             the stage backgrounds
#   play                   the game scene and what lives in it
#   barrage                the barrages; play -> barrage is the one arrow allowed upwards, since the boss
#                          builds its barrage by level
#   menu, editor           the menu scenes and the stage editor, side by side (neither includes the other)
#   program                the wiring: App, main and the scene catalog
# The kit (kit/) sits below them all and includes nothing of src/.
# Usage: scripts/check-includes.sh [ROOT]   (ROOT holds src/ and kit/; default the repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

declare -A rank=([app]=0 [background]=1 [play]=2 [barrage]=3 [menu]=4 [editor]=4 [program]=5)
allowed_up="play>barrage"

# Which room each header of src/ lives in (header names are unique across rooms).
declare -A room_of
for header in src/*/*.h; do
    [ -e "$header" ] || continue
    room=${header#src/}
    name=${header##*/}
    room_of[$name]=${room%%/*}
done

declare -A count
bad=0
for file in src/*/*.h src/*/*.cpp; do
    [ -e "$file" ] || continue
    from=${file#src/}
    from=${from%%/*}
    if [ -z "${rank[$from]+set}" ]; then
        echo "check-includes: $file lies in room '$from', which has no place in the order" >&2
        bad=1
    fi
done

# One line per include: FILE:HEADER.
includes() {
    grep -sHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" |
        sed -E 's/^([^:]*):[^"]*"([^"]+)".*/\1:\2/' || true
}

while IFS=: read -r file header; do
    from=${file#src/}
    from=${from%%/*}
    [ -n "${rank[$from]+set}" ] || continue
    to=${room_of[${header##*/}]-}
    [ -n "$to" ] && [ "$to" != "$from" ] || continue
    count["$from>$to"]=$((${count["$from>$to"]-0} + 1))
    if ((rank[$to] >= rank[$from])) && [ "$from>$to" != "$allowed_up" ]; then
        echo "check-includes: $file includes $header of $to/, a room at or above $from/" >&2
        bad=1
    fi
done < <(includes src/*/*.h src/*/*.cpp)

while IFS=: read -r file header; do
    if [ -n "${room_of[${header##*/}]-}" ]; then
        echo "check-includes: $file includes $header of src/: the kit includes nothing of the game" >&2
        bad=1
    fi
done < <([ -d kit ] && includes -r --include=*.h --include=*.cpp kit)

echo "check-includes: includes between rooms (from > to: count)"
for edge in $(printf '%s\n' "${!count[@]}" | sort); do
    echo "  $edge: ${count[$edge]}"
done
if ((bad)); then
    echo "check-includes: FAILED" >&2
    exit 1
fi
echo "check-includes: every include runs down the rooms (play > barrage excepted)"
