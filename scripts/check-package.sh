#!/usr/bin/env bash
# Checks a Debian package of the game against the install step it was made from (`make test`, through
# scripts/make-package.sh --check):
#   1. its files are the install step's (MANIFEST: the install step's record, a first line DESTDIR=... and
#      then every path it put) and the package's own (copyright, changelog.Debian.gz, lintian's overrides),
#      each once: a file left out, one the install step did not put or a path listed twice fails, and the
#      program is not started; the menu entries start the package's program;
#   2. extracted into a temporary folder (dpkg-deb -x), its program (usr/games/talvesk), started from an
#      empty folder without a display (SDL's offscreen and dummy drivers) and with a temporary save folder,
#      finds its data beside itself, runs until it catches SIGTERM, ends on it with exit code 0 and writes
#      its progress.
# Nothing is installed and nothing outside the temporary folder is written. PACKAGE_CHECK_SECONDS (default
# 120) bounds the wait for the program to start and to end.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 PACKAGE.deb MANIFEST" >&2
    exit 2
fi
deb=$1
manifest=$2
limit=${PACKAGE_CHECK_SECONDS:-120}
failures=0
fail() {
    echo "check-package: $*" >&2
    failures=$((failures + 1))
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/talvesk-package-XXXXXX")
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

name=$(dpkg-deb --field "$deb" Package)
doc="usr/share/doc/$name"

# ---- 1. the file list ----------------------------------------------------------------------------------
# Sorted and compared byte by byte, whatever the locale.
sorted() { LC_ALL=C sort; }
twice() { LC_ALL=C uniq -d "$1"; }
only_in_first() { LC_ALL=C comm -23 <(LC_ALL=C uniq "$1") <(LC_ALL=C uniq "$2"); }
# The package's files and links (not its folders), without the leading "./".
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./||' -e '/\/$/d' -e '/^$/d' | sorted >"$tmp/package"
# The install step's, without the DESTDIR line and the prefix's leading "/", and the package's own files.
{
    sed -e '1{/^DESTDIR=/d}' -e 's|^/||' -e '/^$/d' "$manifest"
    printf '%s\n' "$doc/copyright" "$doc/changelog.Debian.gz"
} | sorted >"$tmp/expected"

while IFS= read -r path; do fail "the package holds $path more than once"; done < <(twice "$tmp/package")
while IFS= read -r path; do fail "the install step lists $path more than once"; done < <(twice "$tmp/expected")
while IFS= read -r path; do
    fail "missing from the package: $path"
done < <(only_in_first "$tmp/expected" "$tmp/package")
while IFS= read -r path; do
    case "$path" in
        "usr/share/lintian/overrides/$name") ;; # lintian's notes on the package: not for `make install`
        *) fail "in the package but not put by the install step: $path" ;;
    esac
done < <(only_in_first "$tmp/package" "$tmp/expected")
if [ $failures -ne 0 ]; then
    echo "check-package: the package's files are not the install step's: its program is not started" >&2
    exit 1
fi
echo "check-package: $(wc -l <"$tmp/package") files in $deb, the install step's and the package's own"

# ---- 2. the extracted program --------------------------------------------------------------------------
dpkg-deb -x "$deb" "$tmp/root"
# The program: in usr/games/ when the package was installed with the prefix /usr, else in usr/bin/.
program=
for candidate in "$tmp/root/usr/games/talvesk" "$tmp/root/usr/bin/talvesk"; do
    [ -z "$program" ] && [ -x "$candidate" ] && program=$candidate
done
if [ -z "$program" ]; then
    fail "the package has no program usr/games/talvesk or usr/bin/talvesk"
    exit 1
fi
# The menu entries start that program by its path once installed.
for entry in "$tmp/root/usr/share/applications/"*.desktop; do
    [ -e "$entry" ] || continue
    grep -qx "Exec=${program#"$tmp/root"}" "$entry" ||
        fail "${entry#"$tmp/root/"} does not start ${program#"$tmp/root"}: $(grep '^Exec=' "$entry")"
done
mkdir "$tmp/work" "$tmp/saves"

# Whether the process still runs (an ended child stays a zombie until it is waited for).
running() {
    local state
    state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}
# Whether it catches SIGTERM: the game's handler is set once its window is up.
catches_sigterm() {
    local mask
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}

(cd "$tmp/work" && exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TALVESK_SAVE_ROOT="$tmp/saves" \
    "$program") >"$tmp/out" 2>"$tmp/err" &
pid=$!
up=0
for ((tenths = 0; tenths < limit * 10; tenths++)); do
    if catches_sigterm "$pid"; then
        up=1
        break
    fi
    running "$pid" || break
    sleep 0.1
done
if [ $up -eq 1 ]; then
    sleep 2  # a few frames of the game
    kill -TERM "$pid"
    for ((tenths = 0; tenths < limit * 10; tenths++)); do
        running "$pid" || break
        sleep 0.1
    done
fi
# A program that did not start or end within the limit is killed, and that is a failure.
if running "$pid"; then
    kill -KILL "$pid"
    touch "$tmp/killed"
fi
code=0
wait "$pid" || code=$?
pid=

saved="$tmp/saves/Kestrune/Talvesk/SavedData"
if [ -e "$tmp/killed" ]; then
    fail "the extracted program did not $([ $up -eq 1 ] && echo end || echo start) within $limit seconds"
elif [ $up -eq 0 ]; then
    fail "the extracted program ended with exit code $code before its window was up"
elif [ "$code" -ne 0 ]; then
    fail "the extracted program ended on SIGTERM with exit code $code"
fi
for file in SavedData.dat SavedDataBarrage.dat; do
    [ -s "$saved/$file" ] || fail "the extracted program did not save $file"
done
if [ $failures -ne 0 ]; then
    echo "check-package: the program's standard error:" >&2
    sed 's/^/  /' "$tmp/err" >&2
    exit 1
fi
echo "check-package: the extracted program found its data, ended on SIGTERM and saved its progress"
