#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks what it holds:
# exactly the program, its menu entry and icons and the udev rule; a menu
# entry that desktop-file-validate accepts; dependencies on the Qt libraries
# the program links and on the fonts of its layout; the udev reload script;
# a version that is the title's with the source's commit count behind it, and
# no package at all where that count cannot be known.
#   checkpackage.sh <cpack> <build folder>
set -euo pipefail
cpack=$1
build=$2
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# make_package <log> [VAR=value ...]: the package and cpack's staging go to a
# temporary folder, so the check leaves the build folder as it was.
make_package() {
    local log=$1
    shift
    rm -rf "$work/out"
    env "$@" "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$log" 2>&1
}

# Without the source's history the package is not made, and cpack says why.
if make_package "$work/nohistory.log" GIT_DIR="$work/no-such-repository" BRENNICK_PACKAGE_REVISION=; then
    echo "a package was made although the commits could not be counted"
    failed=1
elif ! grep -q "BRENNICK_PACKAGE_REVISION=<commits> cpack -G DEB" "$work/nohistory.log"; then
    cat "$work/nohistory.log"
    echo "cpack failed without saying how to give the commit count"
    failed=1
fi

if [ "$(git -C "$source_dir" rev-parse --is-shallow-repository 2>/dev/null)" = false ]; then
    revision=$(git -C "$source_dir" rev-list --count HEAD)
    environment=(BRENNICK_PACKAGE_REVISION=)
else
    # This source has no whole history: the documented fallback.
    revision=7
    environment=(BRENNICK_PACKAGE_REVISION=$revision)
fi
if ! make_package "$work/cpack.log" "${environment[@]}"; then
    cat "$work/cpack.log"
    exit 1
fi
debs=("$work"/out/brennick_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one brennick_*.deb, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# The title's "[version x.y.z]" is a UTF-16 string in the program.
title=$(strings -e l "$build/bin/brennick" | sed -n 's/^\[version \([0-9.]*\)\]$/\1/p' | head -n 1)
version=$(dpkg-deb --field "$deb" Version)
if [ -z "$title" ] || [ "$version" != "$title+$revision" ]; then
    echo "package version $version, expected the title's version '$title' with +$revision"
    failed=1
fi
# The packages made before the version carried the commit count were 0.1.
dpkg --compare-versions "$version" gt 0.1 || { echo "version $version does not upgrade 0.1"; failed=1; }

expected="./usr/bin/brennick
./usr/lib/udev/rules.d/60-brennick-dongle.rules
./usr/share/applications/brennick.desktop"
for size in 16 22 24 32 48 64 128 256; do
    expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/brennick.png"
done
actual=$(dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep -v '/$' | sort)
if ! diff -u <(sort <<<"$expected") <(echo "$actual"); then
    echo "the package's files differ from the expected list (- expected, + in the package)"
    failed=1
fi

dpkg-deb --extract "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/brennick.desktop" || failed=1

depends=$(dpkg-deb --field "$deb" Depends)
for package in fonts-liberation fonts-inconsolata fonts-dejavu-core libqt5widgets5 libqt5serialport5; do
    if ! grep -q "\b$package\b" <<<"$depends"; then
        echo "Depends lacks $package: $depends"
        failed=1
    fi
done

recommends=$(dpkg-deb --field "$deb" Recommends)
grep -q '\bxdg-utils\b' <<<"$recommends" || { echo "Recommends lacks xdg-utils: $recommends"; failed=1; }

dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - ./postinst | grep -q '^-rwxr-xr-x' || {
    echo "the package has no executable postinst"
    failed=1
}

[ $failed -eq 0 ] && echo "$(basename "$deb"): version, contents, menu entry, dependencies and postinst as expected"
exit $failed
