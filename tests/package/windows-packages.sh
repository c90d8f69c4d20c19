#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a school gets them, checked under Wine:
#   windows-packages.sh PACKAGES_DIR PUBLISHER
# - the zip holds the program and the licences;
# - the program needs no DLL beyond Windows' own, and carries its icon in
#   every size, its version, its publisher and its licence, but no folder
#   of the machine that built it;
# - started from a read-only folder, as from a network share, the zip's
#   program opens its window and writes nothing, there or in the profile;
# - the installer, silent, installs for all users and for the current one:
#   the program, its Start-menu entry, its entry among the installed
#   programs; the installed program opens its window, titled QUADRIVEL;
#   the silent uninstaller then leaves none of it behind;
# - the MSI, in a fresh Wine prefix, installs with msiexec /qn, is replaced
#   by a later version, and is removed with msiexec /x, leaving no file and
#   no registry value behind.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec "$here/../../scripts/private-display" "$0" "$@"
fi
packages=$1 publisher=$2
zip=$(ls "$packages"/quadrivel-*-windows-x64.zip)
installer=$(ls "$packages"/quadrivel-*-installer.exe)
msi=$(ls "$packages"/quadrivel-*.msi)
version=${msi##*/quadrivel-}
version=${version%.msi}
test_name=windows-packages
# shellcheck source=../support/wine-sandbox.sh
. "$here/../support/wine-sandbox.sh"

[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "no version in the MSI's name: $msi"

# The zip.
listing=$(cmake -E tar tf "$zip")
for file in quadrivel/quadrivel.exe quadrivel/Licence.txt \
    "quadrivel/Licences de Qt/copyright.txt" "quadrivel/Licences de Qt/LGPL-3.0-only.txt" \
    quadrivel/PolicyDefinitions/quadrivel.admx quadrivel/PolicyDefinitions/fr-FR/quadrivel.adml \
    quadrivel/PolicyDefinitions/en-US/quadrivel.adml; do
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
resources=$(wrestool -x --raw --type=16 "$exe" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n')
for value in QUADRIVEL "$version" quadrivel.exe "$publisher" "GNU GPL, version 3 ou ultérieure"; do
    grep -qF "$value" <<<"$resources" || fail "the version information has no '$value'"
done
wrestool -x --raw --type=10 --name=LICENCE "$exe" | cmp -s - "$work/quadrivel/Licence.txt" \
    || fail "the licence inside quadrivel.exe is not the one beside it"
# Nothing of the machine that built it: no folder of the source, of the
# build, or of the home folder that holds Qt's cache (and the builder's name).
folders=("$(cd "$here/../.." && pwd)" "$(cd "$packages/.." && pwd)")
[ "${HOME:-/}" = / ] || folders+=("$HOME")
x86_64-w64-mingw32-strings -a "$exe" >"$work/strings"
for folder in "${folders[@]}"; do
    named=$(grep -F -m 1 -- "$folder/" "$work/strings" || true)
    [ -z "$named" ] || fail "quadrivel.exe names a folder of the build machine: $named"
done

windows_path() { winepath -u "$1"; }
# What the registry holds, without Wine's own settings and the times Wine
# writes beside each key.
registry_values() {
    sed -E 's/^(\[.*\]) [0-9]+$/\1/; /^#time=/d' "$1" | awk '/^\[/ {wine = /^\[Software\\\\Wine/} !wine'
}
# Starts a program, waits for its window titled QUADRIVEL, then closes it as
# a user would.
open_and_close() {
    local what=$1 program=$2
    wine "$program" &
    local pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name '^QUADRIVEL$' >/dev/null \
        || fail "$what: the program showed no window titled QUADRIVEL in 60 s"
    wine taskkill /IM quadrivel.exe >/dev/null 2>&1 || true
    timeout 60 wineserver -w || fail "$what: the program did not close in 60 s when asked"
    wait "$pid" || true
}

# The zip's program from a read-only folder, as schools run it from a
# network share: it works, and writes nothing there or in the user's profile
# (files or registry).
profile=$(windows_path "$(wine cmd /c 'echo %USERPROFILE%' | tr -d '\r')")
wineserver -w
chmod -R a-w "$work/quadrivel"
snapshot() {
    (cd "$work/quadrivel" && find . -printf '%p %s %T@\n' | sort)
    (cd "$profile" && find . -printf '%p %s %T@\n' | sort)
    registry_values "$WINEPREFIX/user.reg"
}
snapshot >"$work/before"
open_and_close "from a read-only folder" "$exe"
snapshot >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the zip's program wrote in its folder or in the user's profile"
chmod -R u+w "$work/quadrivel"
echo "windows-packages: the zip's program runs from a read-only folder and writes nothing"

# The installer, for each kind of installation.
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
    for file in quadrivel.exe uninstall.exe Licence.txt "Licences de Qt/LGPL-3.0-only.txt" \
        PolicyDefinitions/quadrivel.admx PolicyDefinitions/de-DE/quadrivel.adml; do
        [ -f "$folder/$file" ] || fail "$mode: $folder/$file was not installed"
    done
    [ -f "$menu/QUADRIVEL.lnk" ] || fail "$mode: no QUADRIVEL in the Start menu ($menu)"
    grep -qF '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QUADRIVEL]' "$registry" \
        || fail "$mode: QUADRIVEL is not among the installed programs"

    # The installed program opens its window.
    open_and_close "$mode" "$folder/quadrivel.exe"

    wine "$folder/uninstall.exe" /S
    wineserver -w
    [ ! -e "$folder" ] || fail "$mode: the uninstaller left $folder"
    [ ! -e "$menu/QUADRIVEL.lnk" ] || fail "$mode: the uninstaller left the Start-menu entry"
    ! grep -qF 'Uninstall\\QUADRIVEL]' "$registry" || fail "$mode: QUADRIVEL is still among the installed programs"
    echo "windows-packages: $mode: installed, started and removed"
done

# The MSI's tables: what Group Policy, WAPT and the installed programs show
# of it, and what makes a later version replace it.
upgrade_code='{87E903A9-102F-49F8-BEE3-51C5BE56BCD4}'
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name {print $2}'; }
for row in "ProductName=QUADRIVEL" "ProductVersion=$version" "Manufacturer=$publisher" \
    "UpgradeCode=$upgrade_code" "ALLUSERS=1"; do
    value=$(property "$msi" "${row%%=*}")
    [ "$value" = "${row#*=}" ] || fail "the MSI's ${row%%=*} is '$value', not '${row#*=}'"
done
product_code=$(property "$msi" ProductCode)
grep -q '^Template: x64;1036' <<<"$(msiinfo suminfo "$msi")" || fail "the MSI is not a 64-bit package in French"
grep -qF "$upgrade_code" <<<"$(msiinfo export "$msi" Upgrade)" || fail "the MSI does not replace earlier versions"

# A later version of it, as the next release will be: another product code
# and package code, the same upgrade code.
# Windows Installer compares the first three parts of a version only.
later_version=${version%.*}.$(( ${version##*.} + 1 ))
later="$work/quadrivel-later.msi"
cp "$msi" "$later"
chmod u+w "$later"
later_code='{11111111-2222-4333-8444-555555555555}'
# The versions in the Upgrade table are keys, which SQL cannot change: the
# table is exported, changed and imported.
mkdir "$work/tables"
msiinfo export "$msi" Upgrade | sed "s/\t$version\t/\t$later_version\t/g" >"$work/tables/Upgrade.idt"
msibuild "$later" -q "UPDATE Property SET Value = '$later_version' WHERE Property = 'ProductVersion'" \
    -q "UPDATE Property SET Value = '$later_code' WHERE Property = 'ProductCode'" \
    -i "$work/tables/Upgrade.idt" \
    -s "QUADRIVEL $later_version" "$publisher" "x64;1036" '{66666666-7777-4888-9999-AAAAAAAAAAAA}'

# Installed, replaced and removed with msiexec, silently, in a fresh prefix.
wineserver -k 2>/dev/null || true
export WINEPREFIX="$work/msi-prefix"
wineboot --init >/dev/null 2>&1
wineserver -w
# Windows Installer's own folder, made at its first use, aside.
files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -path ./users -prune -o -print) \
        | grep -vx './windows/Installer' | sort
}
files >"$work/files-before"
registry_keys() { registry_values "$1" | grep '^\[' | sort; }
registry_keys "$WINEPREFIX/system.reg" >"$work/keys-before"
folder=$(windows_path 'C:\Program Files\QUADRIVEL')
# Wine puts a per-machine MSI's shortcut in the user's Start menu, Windows
# in everyone's.
menus=("$(windows_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')"
       "$(windows_path "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")")
shortcut() { ls "${menus[0]}/QUADRIVEL.lnk" "${menus[1]}/QUADRIVEL.lnk" 2>/dev/null || true; }
entries() {  # the installed programs named QUADRIVEL, with their version
    awk '/^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\/ {key = $0; next}
         /^\[/ {key = ""} key && /^"DisplayName"="QUADRIVEL"$/ {n++} key && /^"DisplayVersion"=/ {v = v $0}
         END {print n + 0, v}' "$WINEPREFIX/system.reg"
}
msiexec() { wine msiexec "$@"; local status=$?; wineserver -w; return "$status"; }

msiexec /i "$(winepath -w "$msi")" /qn || fail "msiexec /i failed"
for file in quadrivel.exe Licence.txt "Licences de Qt/LGPL-3.0-only.txt" \
    PolicyDefinitions/quadrivel.admx PolicyDefinitions/nb-NO/quadrivel.adml; do
    [ -f "$folder/$file" ] || fail "MSI: $folder/$file was not installed"
done
[ -n "$(shortcut)" ] || fail "MSI: no QUADRIVEL in the Start menu"
grep -qF "Uninstall\\\\$product_code]" "$WINEPREFIX/system.reg" || fail "MSI: its product code is not among the installed programs"
[ "$(entries)" = "1 \"DisplayVersion\"=\"$version\"" ] || fail "MSI: the installed programs show $(entries)"
# Wine's registry file writes each letter beyond ASCII as \x and its code.
publisher_in_registry=$(perl -CSA -pe 's/([^\x00-\x7f])/sprintf("\\x%x", ord $1)/ge' <<<"$publisher")
grep -qxF "\"Publisher\"=\"$publisher_in_registry\"" "$WINEPREFIX/system.reg" \
    || fail "MSI: the installed programs do not name the publisher"
open_and_close "MSI" "$folder/quadrivel.exe"
echo "windows-packages: MSI: installed and started"

msiexec /i "$(winepath -w "$later")" /qn || fail "msiexec /i of a later version failed"
[ "$(entries)" = "1 \"DisplayVersion\"=\"$later_version\"" ] || fail "MSI: after the later version, the installed programs show $(entries)"
[ -f "$folder/quadrivel.exe" ] || fail "MSI: the later version left no quadrivel.exe"
! msiexec /i "$(winepath -w "$msi")" /qn || fail "MSI: an earlier version was installed over a later one"
[ "$(entries)" = "1 \"DisplayVersion\"=\"$later_version\"" ] || fail "MSI: the earlier version changed the installed programs: $(entries)"
echo "windows-packages: MSI: replaced by a later version, never by an earlier one"

msiexec /x "$(winepath -w "$later")" /qn || fail "msiexec /x failed"
[ ! -e "$folder" ] || fail "MSI: the removal left $folder"
[ -z "$(shortcut)" ] || fail "MSI: the removal left the Start-menu entry"
files | diff "$work/files-before" - >&2 || fail "MSI: the removal left files behind"
# Windows Installer keeps its own empty keys: no key it adds keeps a value,
# and no value names the program.
registry_values "$WINEPREFIX/system.reg" | awk -v before="$work/keys-before" '
    BEGIN {while ((getline line < before) > 0) old[line] = 1}
    /^\[/ {key = $0; next}
    NF && key != "" && !(key in old) {print key " " $0; left = 1}
    END {exit left}' >&2 || fail "MSI: the removal left registry values behind"
! { registry_values "$WINEPREFIX/system.reg"; registry_values "$WINEPREFIX/user.reg"; } | grep -i quadrivel >&2 || fail "MSI: the removal left QUADRIVEL in the registry"
echo "windows-packages: MSI: removed without a trace"
echo "windows-packages: the zip, the program, the installer and the MSI are as a school needs them"
