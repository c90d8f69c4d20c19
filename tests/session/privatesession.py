# SPDX-License-Identifier: GPL-3.0-or-later
"""The start of a session in which an assistive tool reads the program, on
the private X server of scripts/private-display: the accessibility bus, the
program with its accessibility on, and its window once it shows."""

import re
import subprocess
import time

# The accessibility bus that Qt and the assistive tools meet on.
BUS = ['/usr/libexec/at-spi-bus-launcher', '--launch-immediately']

# What the program needs to be read: accessibility on from the start, on the
# X server rather than Qt's offscreen platform.
ACCESSIBLE = {'QT_ACCESSIBILITY': '1', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
              'QT_QPA_PLATFORM': 'xcb'}


class Failure(Exception):
    pass


def accessible(env):
    """The environment env, with the program's accessibility on."""
    return dict(env, **ACCESSIBLE)


def find_window(title, env=None, timeout=30):
    """The X window titled exactly so, once it shows; Failure after timeout
    seconds."""
    deadline = time.time() + timeout
    while True:
        found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^%s$' % re.escape(title)],
                               capture_output=True, text=True, env=env).stdout.split()
        if found:
            return found[0]
        if time.time() > deadline:
            raise Failure('no window %s in %d s' % (title, timeout))
        time.sleep(0.1)
