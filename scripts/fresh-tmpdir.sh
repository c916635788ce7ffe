#!/usr/bin/env bash
# Runs a command with TMPDIR set to a fresh, empty folder of its own, and fails, naming what is left, when
# anything is left in that folder once the command has ended: every test removes the files and folders
# it makes, in a death test's child too. The folder is removed either way.
# Usage: scripts/fresh-tmpdir.sh COMMAND [ARGUMENT...]
# The exit code is the command's, or 1 when it passed and left something.
set -uo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
fresh=$(mktemp -d "${TMPDIR:-/tmp}/talvesk-tmpdir-XXXXXX") || {
    echo "fresh-tmpdir: cannot make a temporary folder in ${TMPDIR:-/tmp}" >&2
    exit 2
}
# Interrupted, the command ends too (it is in the same process group); its folder goes with it.
trap 'rm -rf "$fresh"; exit 130' INT TERM

TMPDIR=$fresh "$@"
code=$?

# Everything left, by its path below the folder: the folders and files at its top, and what they hold
# (two levels down), so that a name tells which test made it.
left=$(cd "$fresh" && find . -mindepth 1 -maxdepth 3 -printf '%y %P\n' | LC_ALL=C sort -k 2)
if [ -n "$left" ]; then
    top=$(find "$fresh" -mindepth 1 -maxdepth 1 | wc -l)
    echo "fresh-tmpdir: '$*' left what follows in its TMPDIR ($fresh, $top at its top), removed now" \
        "(d folder, f file):"
    awk '{ if (++n <= 60) print "  " $0 } END { if (n > 60) print "  and " n - 60 " more" }' <<< "$left"
    [ "$code" -ne 0 ] || code=1
fi
rm -rf "$fresh"
exit "$code"
