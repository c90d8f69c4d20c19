#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a school gets them, checked under Wine:
#   windows-packages.sh PACKAGES_DIR
# - the zip holds the program and the licences;
# - the program needs no DLL beyond Windows' own, and carries its icon in
#   every size, its version and its licence;
# - the installer, silent, installs for all users and for the current one:
#   the program, its Start-menu entry, its entry among the installed
#   programs; the installed program opens its window, titled QUADRIVEL;
#   the silent uninstaller then leaves none of it behind.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec "$here/../scripts/private-display" "$0" "$@"
fi
packages=$1
zip=$(ls "$packages"/quadrivel-*-windows-x64.zip)
installer=$(ls "$packages"/quadrivel-*-installer.exe)
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "windows-packages: $*" >&2
    exit 1
}

# The zip.
listing=$(cmake -E tar tf "$zip")
for file in quadrivel/quadrivel.exe quadrivel/Licence.txt \
    "quadrivel/Licences de Qt/copyright.txt" "quadrivel/Licences de Qt/LGPL-3.0-only.txt"; do
    grep -qxF "$file" <<<"$listing" || fail "the zip has no $file"
done
(cd "$work" && cmake -E tar xf "$zip")
exe="$work/quadrivel/quadrivel.exe"

# The program: its DLLs, its icon, its version and its licence.
wineboot --init >/dev/null 2>&1
wineserver -w
system32="$WINEPREFIX/drive_c/windows/system32"
for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p'); do
    # API sets, which Windows 10's loader maps to its own DLLs.
    case ${dll,,} in api-ms-win-*) continue ;; esac
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ] || fail "quadrivel.exe needs $dll, which Windows does not have"
done
wrestool -x --type=14 "$exe" >"$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | xargs)
[ "$sizes" = "16 24 32 48 64 128 256" ] || fail "the icon comes in sizes '$sizes'"
version=$(wrestool -x --raw --type=16 "$exe" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n')
for value in QUADRIVEL 1.0.0 quadrivel.exe "L'équipe Quadrivel" "GNU GPL, version 3 ou ultérieure"; do
    grep -qF "$value" <<<"$version" || fail "the version information has no '$value'"
done
wrestool -x --raw --type=10 --name=LICENCE "$exe" | cmp -s - "$work/quadrivel/Licence.txt" \
    || fail "the licence inside quadrivel.exe is not the one beside it"

# The installer, for each kind of installation.
windows_path() { winepath -u "$1"; }
for mode in AllUsers CurrentUser; do
    wine "$installer" /S "/$mode"
    wineserver -w
    if [ "$mode" = AllUsers ]; then
        folder=$(windows_path 'C:\Program Files\QUADRIVEL')
        menu=$(windows_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
        registry="$WINEPREFIX/system.reg"
    else
        folder=$(windows_path "$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')\\Programs\\QUADRIVEL")
        menu=$(windows_path "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
        registry="$WINEPREFIX/user.reg"
    fi
    for file in quadrivel.exe uninstall.exe Licence.txt "Licences de Qt/LGPL-3.0-only.txt"; do
        [ -f "$folder/$file" ] || fail "$mode: $folder/$file was not installed"
    done
    [ -f "$menu/QUADRIVEL.lnk" ] || fail "$mode: no QUADRIVEL in the Start menu ($menu)"
    grep -qF '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QUADRIVEL]' "$registry" \
        || fail "$mode: QUADRIVEL is not among the installed programs"

    # The installed program opens its window.
    wine "$folder/quadrivel.exe" &
    program=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^QUADRIVEL$' >/dev/null \
        || fail "$mode: the installed program showed no window titled QUADRIVEL in 60 s"
    wineserver -k
    wait "$program" || true

    wine "$folder/uninstall.exe" /S
    wineserver -w
    [ ! -e "$folder" ] || fail "$mode: the uninstaller left $folder"
    [ ! -e "$menu/QUADRIVEL.lnk" ] || fail "$mode: the uninstaller left the Start-menu entry"
    ! grep -qF 'Uninstall\\QUADRIVEL]' "$registry" || fail "$mode: QUADRIVEL is still among the installed programs"
    echo "windows-packages: $mode: installed, started and removed"
done
echo "windows-packages: the zip, the program and the installer are as a school needs them"
