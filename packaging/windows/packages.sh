#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages from the built program, in a folder WINDOWS_DIR
# (the build's windows folder, or a copy) that holds installer.nsi,
# installer.wxs, quadrivel.ico, source-date-epoch and policies/ (the Group
# Policy template):
#   packages.sh WINDOWS_DIR VERSION EXE LICENCE QT_LICENCES_DIR ZIP INSTALLER MSI
# The same sources give the same bytes, wherever and whenever they are
# built: every date is the last commit's, every list sorted. With
# QUADRIVEL_SIGNING_CERT and QUADRIVEL_SIGNING_KEY set, the program is
# signed before it is packed, then the installer, its uninstaller and the
# MSI (see the script sign beside this one).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=$2
windows_dir=$(realpath "$1") exe=$(realpath "$3") licence=$(realpath "$4") qt_licences=$(realpath "$5")
zip=$(realpath -m "$6") installer=$(realpath -m "$7") msi=$(realpath -m "$8")
epoch=$(cat "$windows_dir/source-date-epoch")
export SOURCE_DATE_EPOCH=$epoch TZ=UTC LC_ALL=C
umask 022
signing=false
if [ -n "${QUADRIVEL_SIGNING_CERT:-}" ] || [ -n "${QUADRIVEL_SIGNING_KEY:-}" ]; then
    signing=true
fi

stage="$windows_dir/stage/quadrivel"
rm -rf "$windows_dir/stage"
mkdir -p "$stage/Licences de Qt" "$(dirname "$zip")"
cp "$exe" "$stage/quadrivel.exe"
cp "$licence" "$stage/Licence.txt"
cp "$qt_licences"/*.txt "$stage/Licences de Qt/"
cp -r "$windows_dir/policies" "$stage/PolicyDefinitions"
if $signing; then
    "$here/sign" "$stage/quadrivel.exe"
fi
find "$windows_dir/stage" -type d -exec chmod 755 {} +
find "$windows_dir/stage" -type f -exec chmod 644 {} +
find "$windows_dir/stage" -exec touch -h -d "@$epoch" {} +

# The zip: entries in order, dated, without the owner and the extra times
# of the build machine (-X).
rm -f "$zip"
(cd "$windows_dir/stage" && find quadrivel | sort | zip -q -X -@ "$zip")

# The installer; the uninstaller it writes is signed when makensis makes it.
nsis_options=("-DOUTFILE=$installer")
if $signing; then
    nsis_options+=("-DSIGN=$here/sign")
fi
makensis -V2 -INPUTCHARSET UTF8 "${nsis_options[@]}" "$windows_dir/installer.nsi"
if $signing; then
    "$here/sign" "$installer"
fi

# The MSI. wixl dates the package and draws its package code at random:
# the date is the commit's, frozen, and the package code is made from the
# version and that date.
date=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
hash=$(printf 'quadrivel-msi-%s-%s' "$version" "$epoch" | sha1sum)
package_code=$(printf '%s-%s-5%s-%x%s-%s' "${hash:0:8}" "${hash:8:4}" "${hash:13:3}" \
    $(( (0x${hash:16:1} & 3) | 8 )) "${hash:17:3}" "${hash:20:12}" | tr a-f A-F)
rm -f "$msi"
(cd "$windows_dir" && faketime -f "$date" wixl -a x64 -D "PackageCode=$package_code" -o "$msi" installer.wxs)
faketime -f "$date" msibuild "$msi" -s "QUADRIVEL $version" "$(msiinfo suminfo "$msi" | sed -n 's/^Author: //p')" \
    "x64;1036" "{$package_code}"
if $signing; then
    "$here/sign" "$msi"
fi
