#!/usr/bin/env bash
# Builds the .deb and checks its contents and run-time dependencies.
#   package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: $(basename "$deb"): Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-comic-neue libc6; do
    echo "$depends" | grep -qE "(^|, )$needed( |,|$)" || { echo "package: $needed missing from Depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/bin/quadrivel$' <<<"$contents" || { echo "package: no program"; exit 1; }
grep -q '/usr/share/applications/org.quadrivel.Quadrivel.desktop$' <<<"$contents" || { echo "package: no desktop entry"; exit 1; }
grep -q '/usr/share/metainfo/org.quadrivel.Quadrivel.metainfo.xml$' <<<"$contents" || { echo "package: no metainfo"; exit 1; }
