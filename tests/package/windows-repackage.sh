#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages made again by packages.sh, elsewhere and later:
#   windows-repackage.sh WINDOWS_DIR PACKAGES_DIR VERSION EXE LICENCE QT_LICENCES_DIR
# - unsigned, they are byte for byte the build's own;
# - signed with a throwaway certificate, osslsigncode verifies the program
#   (in the zip and in the MSI), the installer, the uninstaller it installs
#   and the MSI against that certificate, and no other; a file changed
#   after signing fails; the key shows nowhere, in the output or the files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec "$here/../../scripts/private-display" "$0" "$@"
fi
windows_dir=$1 packages=$2 version=$3 exe=$4 licence=$5 qt_licences=$6
make_packages="$here/../../packaging/windows/packages.sh"
test_name=windows-repackage
# shellcheck source=../support/wine-sandbox.sh
. "$here/../support/wine-sandbox.sh"
names=("quadrivel-$version-windows-x64.zip" "quadrivel-$version-installer.exe" "quadrivel-$version.msi")
# Makes the packages in a folder of their own, from the build's sources.
repackage() {
    local folder=$1
    mkdir -p "$folder/out"
    cp -r "$windows_dir"/{installer.nsi,installer.wxs,quadrivel.ico,source-date-epoch,policies} "$folder/"
    "$make_packages" "$folder" "$version" "$exe" "$licence" "$qt_licences" \
        "${names[@]/#/$folder/out/}" >"$folder/log" 2>&1 || { cat "$folder/log" >&2; fail "packages.sh failed in $folder"; }
}
unset QUADRIVEL_SIGNING_CERT QUADRIVEL_SIGNING_KEY QUADRIVEL_SIGNING_TIMESTAMP

# Unsigned, in another folder, at another time: the same bytes.
repackage "$work/again"
if [ "$(cat "$windows_dir/signing")" = unsigned ]; then
    for name in "${names[@]}"; do
        cmp "$packages/$name" "$work/again/out/$name" || fail "$name made again is not the same"
    done
    echo "windows-repackage: made again elsewhere, the packages are the same bytes"
else
    echo "windows-repackage: the build's packages are signed: not compared with unsigned ones"
fi

# Signed with a throwaway certificate, as a school's authority gives one.
mkdir "$work/certificate"
certificate() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$1" -addext extendedKeyUsage=codeSigning \
        -keyout "$work/certificate/$2.key" -out "$work/certificate/$2.pem" 2>/dev/null
}
certificate "École de test" school
certificate "Someone else" other
export QUADRIVEL_SIGNING_CERT="$work/certificate/school.pem" QUADRIVEL_SIGNING_KEY="$work/certificate/school.key"
repackage "$work/signed"
signed="$work/signed/out"
verify() {  # FILE [CERTIFICATE]
    osslsigncode verify -CAfile "$work/certificate/${2:-school}.pem" -in "$1" >"$work/verify.log" 2>&1
}
mkdir "$work/zip" "$work/msi"
(cd "$work/zip" && cmake -E tar xf "$signed/${names[0]}")
msiextract -C "$work/msi" "$signed/${names[2]}" >/dev/null
in_msi=$(find "$work/msi" -name quadrivel.exe)
for file in "$work/zip/quadrivel/quadrivel.exe" "$in_msi" "$signed/${names[1]}" "$signed/${names[2]}"; do
    verify "$file" || { cat "$work/verify.log" >&2; fail "${file#"$work"/} is not signed by the certificate"; }
    ! verify "$file" other || fail "${file#"$work"/} passes as signed by another certificate"
done
# The uninstaller exists once installed.
wineboot --init >/dev/null 2>&1
wine "$signed/${names[1]}" /S /CurrentUser
wineserver -w
folder=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')\\Programs\\QUADRIVEL")
for file in uninstall.exe quadrivel.exe; do
    verify "$folder/$file" || { cat "$work/verify.log" >&2; fail "the installed $file is not signed"; }
done
# One byte changed after signing, in the program's code and in the MSI.
for file in "$work/zip/quadrivel/quadrivel.exe" "$signed/${names[2]}"; do
    cp "$file" "$work/changed"
    size=$(stat -c %s "$work/changed")
    printf '\xff' | dd of="$work/changed" bs=1 seek=$((size / 2)) conv=notrunc status=none
    cmp -s "$file" "$work/changed" && printf '\x00' | dd of="$work/changed" bs=1 seek=$((size / 2)) conv=notrunc status=none
    ! verify "$work/changed" || fail "${file#"$work"/}, changed after signing, still passes"
done
# The key is read where it is, never printed nor copied.
key_line=$(sed -n 2p "$QUADRIVEL_SIGNING_KEY")
! grep -rqF -- "$key_line" "$work/signed" || fail "the key shows in the output or the files of the packages"
echo "windows-repackage: signed, every file passes against its certificate, and fails once changed"
