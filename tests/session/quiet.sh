#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that the program keeps to itself: over a short session under
# strace it may open no file for writing and create nothing outside the
# system's own caches, read no setting of its own but the teacher's choices
# (which it never writes, though the user's file is there), and open no
# network socket. Only Unix-domain connections (the display, the desktop
# bus) pass.
#   quiet.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
# The teacher's choices, as the design has them: read, and left alone.
mkdir -p "$HOME/.config"
printf '[General]\nquestions=10\nrectangles=12,15,16,20\n' > "$HOME/.config/quadrivel.conf"
choices_before=$(stat -c '%Y %s' "$HOME/.config/quadrivel.conf")
log="$work/strace.log"

calls=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,link,linkat,symlink,symlinkat,truncate,socket,connect,bind,sendto
# One log a thread (-ff): a call that another thread interrupts would
# otherwise be split over two lines, its result apart from its path.
"$here/../../scripts/private-display" "$here/session.sh" strace -ff -qq -s 256 -o "$log" -e trace=$calls "$program"
cat "$log".* > "$log"

# The system's own caches, which fontconfig and Mesa may refresh.
allowed="^(/dev/|$HOME/\.cache/(fontconfig|mesa_shader_cache)/|/var/cache/fontconfig/)"
failures=$(awk -v allowed="$allowed" -v home="$HOME" '
    / = -1 / { next }                                  # a call that failed did nothing
    {
        line = $0
        path = ""
        if (match(line, /"[^"]*"/)) path = substr(line, RSTART + 1, RLENGTH - 2)
    }
    line ~ /(open|openat|openat2)\(/ && line ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/ && path !~ allowed {
        print "opened for writing: " line; next
    }
    line ~ /(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate)\(/ && path !~ allowed {
        print "changed the file system: " line; next
    }
    line ~ /socket\(/ && line !~ /socket\(AF_UNIX/ { print "network socket: " line; next }
    line ~ /(connect|bind|sendto)\(/ && line ~ /sa_family=/ && line !~ /sa_family=AF_UNIX/ {
        print "network use: " line; next
    }
    line ~ /(open|openat|openat2)\(/ && path == home "/.config/quadrivel.conf" { choices = 1; next }
    line ~ /(open|openat|openat2)\(/ && path == "/etc/xdg/quadrivel.conf" { next }
    line ~ /(open|openat|openat2)\(/ && tolower(path) ~ /quadrivel/ && (path ~ /\/\.config\// || path ~ /^\/etc\//) {
        print "read a setting: " line; next
    }
    END { if (!choices) print "never read the teacher'"'"'s choices in " home "/.config/quadrivel.conf" }
' "$log")
[ "$(stat -c '%Y %s' "$HOME/.config/quadrivel.conf")" = "$choices_before" ] \
    || failures+=$'\nchanged the teacher'"'"'s choices'


calls_seen=$(wc -l < "$log")
if [ -n "$failures" ]; then
    echo "$failures"
    exit 1
fi
echo "quiet: $calls_seen traced calls, no file written, no setting read but the teacher's choices, no network socket"
