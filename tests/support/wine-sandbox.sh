# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the Windows packages: a throwaway folder ($work)
# with a fresh Wine prefix in it, removed at exit, and fail(), which says
# what failed, under the test's name.
#   test_name=windows-packages; . wine-sandbox.sh
work=$(mktemp -d)
# Wine copies every shortcut into the desktop's menus: into the test's own.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$test_name: $*" >&2
    exit 1
}
