#!/usr/bin/env bash
# Builds the Debian package BUILD/talvesk_<version>-1_<arch>.deb (`make package`) from the install step
# of the build folder BUILD, the one `make install` runs, with the prefix /usr:
#   1. the install step stages the game under BUILD/package/debian/talvesk (its own component, so that
#      BUILD/uninstall_manifest.txt, which `make uninstall` reads, stays the user's); its manifest of
#      what it put is kept as BUILD/package/install-manifest.txt;
#   2. the Debian files go beside it: copyright, changelog.Debian.gz, lintian's overrides, md5sums;
#   3. dpkg-shlibdeps computes the libraries the program needs, dpkg-gencontrol writes the control data
#      (Depends, Installed-Size, the version of the changelog, which must be the one the program prints);
#   4. dpkg-deb packs it, every file owned by root.
# With --check, then lints the package (any error or warning fails) and checks it against the install
# step (scripts/check-package.sh).
set -euo pipefail

usage() {
    echo "usage: $0 BUILD [--check]" >&2
    exit 2
}
[ $# -ge 1 ] && [ $# -le 2 ] || usage
check=0
if [ $# -eq 2 ]; then
    [ "$2" = --check ] || usage
    check=1
fi
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
debian="$build/packaging/debian"
if [ ! -f "$debian/control" ]; then
    echo "make-package: $debian/control is missing: configure $build first" >&2
    exit 1
fi

umask 022
work="$build/package"
root="$work/debian/talvesk"
rm -rf "$work"
mkdir -p "$work/debian"

DESTDIR="$root" cmake --install "$build" --component talvesk --prefix /usr --strip >"$work/install.log"
record="$build/uninstall_manifest_talvesk.txt"
if [ "$(head -n 1 "$record")" != "DESTDIR=$root" ]; then
    echo "make-package: $record is not the record of this install" >&2
    exit 1
fi
cp "$record" "$work/install-manifest.txt"

doc="$root/usr/share/doc/talvesk"
install -d "$doc" "$root/usr/share/lintian/overrides" "$root/DEBIAN"
install -m 0644 "$debian/copyright" "$doc/copyright"
gzip -9n <"$debian/changelog" >"$doc/changelog.Debian.gz"
chmod 0644 "$doc/changelog.Debian.gz"
install -m 0644 "$here/packaging/debian/lintian-overrides" "$root/usr/share/lintian/overrides/talvesk"

cp "$debian/control" "$debian/changelog" "$work/debian/"
(
    cd "$work"
    dpkg-shlibdeps -Tdebian/substvars debian/talvesk/usr/games/talvesk
    dpkg-gencontrol -ptalvesk -Pdebian/talvesk -Tdebian/substvars -fdebian/files
    cd debian/talvesk
    find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | LC_ALL=C sort -z |
        xargs -0 md5sum >DEBIAN/md5sums
)
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

field() { sed -n "s/^$1: //p" "$root/DEBIAN/control"; }
version=$(field Version)
arch=$(field Architecture)
printed=$("$build/talvesk" --version)
if [ "$printed" != "Talvesk ${version%-*}" ]; then
    echo "make-package: the changelog's version $version is not the program's (\"$printed\")" >&2
    exit 1
fi

deb="$build/talvesk_${version}_${arch}.deb"
rm -f "$build"/talvesk_*.deb # an older version's package too: one package in the build folder
# Every file dated at most the release day, owned by root.
SOURCE_DATE_EPOCH=$(cat "$debian/source-date-epoch") \
    dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "make-package: wrote $deb ($(du -k "$deb" | cut -f1) KiB)"
echo "Depends: $(field Depends)"

if [ $check -eq 1 ]; then
    # lintian leaves a cache file of its own in its TMPDIR: it gets a folder of its own, removed after.
    lint_tmp=$(mktemp -d "${TMPDIR:-/tmp}/talvesk-lintian-XXXXXX")
    status=0
    TMPDIR=$lint_tmp lintian --fail-on error,warning "$deb" || status=$?
    rm -rf "$lint_tmp"
    [ $status -eq 0 ] || exit $status
    bash "$here/scripts/check-package.sh" "$deb" "$work/install-manifest.txt"
fi
