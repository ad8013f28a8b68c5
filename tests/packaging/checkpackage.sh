#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks what it holds:
# exactly the program, its menu entry and icons and the udev rule; a menu
# entry that desktop-file-validate accepts; dependencies on the Qt libraries
# the program links and on the fonts of its layout; the udev reload script.
#   checkpackage.sh <cpack> <build folder>
set -euo pipefail
cpack=$1
build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package and cpack's staging go to a temporary folder, so the check
# leaves the build folder as it was.
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
debs=("$work"/brennick_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one brennick_*.deb, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}
failed=0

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
for package in fonts-liberation fonts-inconsolata libqt5widgets5 libqt5serialport5; do
    if ! grep -q "\b$package\b" <<<"$depends"; then
        echo "Depends lacks $package: $depends"
        failed=1
    fi
done

dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - ./postinst | grep -q '^-rwxr-xr-x' || {
    echo "the package has no executable postinst"
    failed=1
}

[ $failed -eq 0 ] && echo "$(basename "$deb"): contents, menu entry, dependencies and postinst as expected"
exit $failed
