#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder, checks the list of files, and
# validates the installed desktop entry and AppStream metainfo.
#   install.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

expected="/usr/bin/quadrivel
/usr/share/applications/org.quadrivel.Quadrivel.desktop
/usr/share/icons/hicolor/128x128/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/16x16/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/22x22/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/24x24/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/256x256/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/32x32/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/48x48/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/64x64/apps/org.quadrivel.Quadrivel.png
/usr/share/icons/hicolor/scalable/apps/org.quadrivel.Quadrivel.svg
/usr/share/man/en/man6/quadrivel.6.gz
/usr/share/man/man6/quadrivel.6.gz
/usr/share/metainfo/org.quadrivel.Quadrivel.metainfo.xml"
actual=$(cd "$stage" && find . -type f | sed 's|^\.||' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") || true
    echo "install: the staged files differ from the expected list"
    exit 1
fi

[ -x "$stage/usr/bin/quadrivel" ] || { echo "install: the program is not executable"; exit 1; }
# Each PNG is the size its folder names.
for png in "$stage"/usr/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file "$png" | grep -q "${size/x/ x }," || { echo "install: $png is not $size"; file "$png"; exit 1; }
done

entry="$stage/usr/share/applications/org.quadrivel.Quadrivel.desktop"
# The menu shows the icon the entry names, which must be installed under
# that name: a PNG at every size and the scalable one.
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] \
        || { echo "install: the entry's icon $icon is not installed at ${size}x${size}"; exit 1; }
done
[ -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] \
    || { echo "install: the entry's icon $icon has no scalable picture"; exit 1; }
desktop-file-validate "$entry"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.quadrivel.Quadrivel.metainfo.xml"
echo "install: $(echo "$actual" | wc -l) files staged; desktop entry and metainfo valid"
